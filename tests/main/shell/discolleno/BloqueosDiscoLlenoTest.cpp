// The record locks of the real program with its folder (a local installation's databases) on
// a full disk: a lock row that cannot be written is told as the engine's full disk with the
// folder and opens nothing; only another running workstation's lock is told as that.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QPushButton>

#include "main/entry/F_PERCEPTOR_LISTA.h"
#include "main/entry/F_RETENEDOR_LISTA.h"
#include "main/shell/CarpetaPrograma.h"
#include "main/shell/Mdi.h"
#include "main/shell/ProgramaPrincipal.h"
#include "platform/db/Database.h"
#include "platform/os/HeldFile.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/discolleno/CarpetaLlena.h"
#include "support/qt/QtTestApplication.h"

namespace {

using testing_support::CarpetaLlena;

class BloqueosDiscoLleno : public ::testing::Test {
protected:
    BloqueosDiscoLleno() {
        testing_support::qtApplication();
        carpeta.yaInstalado();
        programa.booMostrarEscudo = false;
        EXPECT_TRUE(programa.Main());
        shell_test::guardarDeclaranteConPerceptor(*programa.goBDEscritura->Dtb());
        ventana().resize(1000, 700);
        ventana().show();
        testing_support::processEvents(50);
    }
    Mdi& ventana() { return *programa.ventana(); }
    template <class Form>
    Form* hija() {
        QWidget* activa = ventana().activeChild();
        return activa && activa->isVisible() ? dynamic_cast<Form*>(activa) : nullptr;
    }
    // Opens the declarant list and asks for the recipients of its declarant.
    void perceptores() {
        if (!hija<F_RETENEDOR_LISTA>()) ventana().Ejecutar("MnuRet", 1);
        auto* retenedores = hija<F_RETENEDOR_LISTA>();
        ASSERT_NE(retenedores, nullptr);
        retenedores->Cmd[6]->click();
        testing_support::processEvents(50);
    }
    long ventanas() { return static_cast<long>(ventana().mdiArea().subWindowList().size()); }
    long bloqueos() {
        auto red = db::Database::open(carpeta.ruta("TELVON06.MDB"), db::OpenMode::ReadOnly);
        return red->openRecordset("SELECT COUNT(*) FROM BLOQUEOS")->field(0).value().toLong();
    }

    shell_test::CarpetaPrograma carpeta;
    testing_support::ScopedScriptedDialogs cuadros;
    ProgramaPrincipal programa{carpeta.carpeta()};
};

TEST_F(BloqueosDiscoLleno, ALockRowThatCannotBeWrittenIsToldAsTheFullDiskAndOpensNothing) {
    const std::string caja = "Disco lleno: " + carpeta.carpeta() + "\r\n\r\nINSERT INTO BLOQUEOS";
    ventana().Ejecutar("MnuRet", 1);
    {
        const CarpetaLlena llena(carpeta.carpeta());
        cuadros->expectMessage(caja).titled("Error de grabación en Base de Datos ");
        perceptores();
        EXPECT_EQ(ventanas(), 1) << "no recipient list";
        cuadros->expectMessage(caja).titled("Error de grabación en Base de Datos ");
        ventana().Ejecutar("MnuPresentador", 0);
    }
    EXPECT_EQ(bloqueos(), 0);
    // With room the same command opens the recipients.
    perceptores();
    EXPECT_NE(hija<F_PERCEPTOR_LISTA>(), nullptr);
    EXPECT_EQ(bloqueos(), 1);
}

// A workstation that ended without releasing its lock left its row; taking that lock over
// needs a write too, and a full disk there is told as such, not as the gone workstation's lock.
TEST_F(BloqueosDiscoLleno, ALockLeftByAWorkstationThatIsGoneIsNotToldAsAnothersWhenItCannotBeTakenOver) {
    {
        auto red = db::Database::open(carpeta.ruta("TELVON06.MDB"), db::OpenMode::Shared);
        red->execute("INSERT INTO BLOQUEOS (OBJETO, VALOR, USUARIO) VALUES ('RETENEDOR', 'A48000001', "
                     "'Usuario_0009.TXT')");
    }
    ventana().Ejecutar("MnuRet", 1);
    {
        const CarpetaLlena llena(carpeta.carpeta());
        cuadros->expectMessage("Disco lleno: " + carpeta.carpeta() + "\r\n\r\nDELETE FROM BLOQUEOS")
            .titled("Error de grabación en Base de Datos ");
        perceptores();
        EXPECT_EQ(ventanas(), 1) << "no recipient list";
    }
    for (const auto& caja : cuadros->messages()) EXPECT_EQ(caja.prompt.find("otro puesto"), std::string::npos);
    // With room the gone workstation's lock is taken over.
    perceptores();
    EXPECT_NE(hija<F_PERCEPTOR_LISTA>(), nullptr);
    EXPECT_EQ(bloqueos(), 1);
}

TEST_F(BloqueosDiscoLleno, AnotherRunningWorkstationsLockIsStillToldAsSuch) {
    {
        auto red = db::Database::open(carpeta.ruta("TELVON06.MDB"), db::OpenMode::Shared);
        red->execute("INSERT INTO BLOQUEOS (OBJETO, VALOR, USUARIO) VALUES ('RETENEDOR', 'A48000001', "
                     "'Usuario_0002.TXT'), ('PRESENTADOR', '11111111H', 'Usuario_0002.TXT')");
    }
    const os::HeldFile otro(carpeta.ruta("_Usuarios/Usuario_0002.TXT"));
    const CarpetaLlena llena(carpeta.carpeta());
    cuadros->expectMessage("Los datos del declarante se están utilizando en otro puesto.");
    perceptores();
    EXPECT_EQ(ventanas(), 1) << "no recipient list";
    cuadros->expectMessage("Los datos del presentador se están utilizando en otro puesto.");
    ventana().Ejecutar("MnuPresentador", 0);
}

}  // namespace
