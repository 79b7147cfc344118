// Menu commands of the main window that guard on the data or on exclusive access.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMdiArea>

#include "CarpetaPrograma.h"
#include "main/shell/Mdi.h"
#include "main/shell/ProgramaPrincipal.h"
#include "platform/db/Database.h"
#include "platform/os/HeldFile.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/qt/QtTestApplication.h"

namespace {

class Menu : public ::testing::Test {
protected:
    Menu() {
        testing_support::qtApplication();
        carpeta.yaInstalado();
        programa.booMostrarEscudo = false;
        EXPECT_TRUE(programa.Main());
    }
    Mdi& ventana() { return *programa.ventana(); }
    db::Database& datos() { return *programa.goBDEscritura->Dtb(); }
    void conPresentador() {
        datos().execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'PRESENTADOR')");
        datos().execute("INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF) VALUES ('1', '11111111H')");
    }
    std::string titulo() { return ventana().windowTitle().toStdString(); }

    shell_test::CarpetaPrograma carpeta;
    testing_support::ScopedScriptedDialogs cuadros;
    ProgramaPrincipal programa{carpeta.carpeta()};
};

TEST_F(Menu, CommandsThatNeedDataSayWhatIsMissing) {
    cuadros->expectMessage("No hay ningún declarante.").titled(titulo());
    ventana().Ejecutar("mnuConsultas");
    EXPECT_EQ(cuadros->last()->icon, ui::Icon::Exclamation);
    // Without a presenter the declarant list and the import open the presenter instead.
    cuadros->expectMessage("Debe introducir primero los datos del presentador.").titled("Narvesko Foru Aldundia");
    cuadros->expectMessage("todavía no está disponible").repeated(2);
    ventana().Ejecutar("MnuRet", 1);
    cuadros->expectMessage("Antes de importar datos debe introducir los datos del presentador.");
    ventana().Ejecutar("MnuImportacion");
}

TEST_F(Menu, ExclusiveCommandsAreRefusedWhileAnotherWorkstationIsConnected) {
    conPresentador();
    auto otro = db::Database::open(carpeta.ruta("TELVON06.MDB"), db::OpenMode::Shared);
    for (const char* comando : {"MnuHacerCopia", "MnuRecuperarCopia", "MnuImportacion", "mnuImpresion"}) {
        cuadros->expectMessage("Hay otros puestos conectados a los datos.").titled(titulo());
        ventana().Ejecutar(comando);
        EXPECT_TRUE(programa.goGestorRed->booConectado()) << comando;
    }
    otro->close();
    // With the data to itself the command runs (here: says it is not available yet) and
    // gives exclusive access back.
    cuadros->expectMessage("todavía no está disponible").titled(titulo());
    ventana().Ejecutar("MnuHacerCopia");
    EXPECT_NO_THROW(db::Database::open(carpeta.ruta("TELVON06.MDB"), db::OpenMode::Shared));
}

TEST_F(Menu, ThePresenterLockedElsewhereIsNotOpened) {
    conPresentador();
    {
        auto red = db::Database::open(carpeta.ruta("TELVON06.MDB"), db::OpenMode::Shared);
        red->execute("INSERT INTO BLOQUEOS (OBJETO, VALOR, USUARIO) VALUES ('PRESENTADOR', '11111111H', "
                     "'Usuario_0002.TXT')");
    }
    // Its holder's marker is held: the holder runs.
    os::HeldFile otro(carpeta.ruta("_Usuarios/Usuario_0002.TXT"));
    cuadros->expectMessage("Los datos del presentador se están utilizando en otro puesto.")
        .titled("Narvesko Foru Aldundia");
    ventana().Ejecutar("MnuPresentador");
}

TEST_F(Menu, TheWindowDoesNotCloseWhileAChildOrALongCommandIsOpen) {
    auto* hijo = ventana().addChild(new QLabel("lista"));
    EXPECT_FALSE(ventana().close());
    hijo->close();
    ventana().mdiArea().removeSubWindow(hijo);
    delete hijo;
    ventana().booProcesando = true;
    EXPECT_FALSE(ventana().close());
    EXPECT_NE(programa.goGestorRed, nullptr);
    ventana().booProcesando = false;
    EXPECT_TRUE(ventana().close());
    EXPECT_EQ(programa.goBDEscritura, nullptr);
}

TEST_F(Menu, ChoosingTheActiveLanguageOnlyWritesItAgain) {
    const QString antes = ventana().accion("MnuRet", 3)->text();
    ventana().Ejecutar("mnuIdCas");
    EXPECT_EQ(ventana().accion("MnuRet", 3)->text(), antes);
    EXPECT_EQ(carpeta.leerIni("Opciones", "Idioma"), "C");
}

}  // namespace

