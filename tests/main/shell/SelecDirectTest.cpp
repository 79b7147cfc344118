// The folder chooser of the network installation, as the network folder's "Examinar" opens it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <functional>

#include "main/shell/F_RUTA_BD.h"
#include "main/shell/F_SELECDIRECT.h"
#include "platform/qtui/FormControls.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"
#include "support/qt/NextModalWindow.h"
#include "support/qt/QtTestApplication.h"

namespace {

namespace fs = std::filesystem;
using testing_support::NextModalWindow;

// Exercises the folder chooser through its real controls: folders are clicked in the list, buttons
// are found by index, and the outcome is read from the dialog's fields or from the caller's text
// box. Modal runs arm a NextModalWindow handler before exec() or before the click that opens the
// window, because those calls block; the drive test uses show() instead. The fixture builds a
// small folder tree that includes a hidden folder. The last test checks path shortening without
// opening a dialog.
QPushButton* boton(QWidget& w, int i) { return static_cast<QPushButton*>(qtui::findControl(w, "Cmd", i)); }

// A click on the entry of the folder list that shows `nombre`, as the user gives it.
void pulsarCarpeta(F_SELECDIRECT& d, const QString& nombre) {
    QListWidget* lista = d.listaCarpetas();
    // Entries are matched by their ending because the list text may carry leading blanks, which
    // entradas trims. Exactly one match is demanded, so the click cannot land on another folder
    // with the same ending.
    const auto items = lista->findItems(nombre, Qt::MatchEndsWith);
    ASSERT_EQ(items.size(), 1) << nombre.toStdString();
    // The rectangle is in viewport coordinates, so the viewport and not the list must receive the
    // click.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(items[0]).center());
}

QStringList entradas(const F_SELECDIRECT& d) {
    QStringList textos;
    for (int i = 0; i < d.listaCarpetas()->count(); ++i) textos << d.listaCarpetas()->item(i)->text().trimmed();
    return textos;
}

class SelecDirect : public ::testing::Test {
protected:
    SelecDirect() {
        testing_support::qtApplication();
        for (const char* c : {"datos/uno", "datos/dos", "datos/.oculta"}) fs::create_directories(dir.path() / c);
    }
    std::string datos() const { return (dir.path() / "datos").string(); }

    testing_support::TempDir dir;
    testing_support::ScopedScriptedDialogs cuadros;
};

TEST_F(SelecDirect, ExaminarStartsAtTheFolderTypedAndGivesBackTheFolderChosenOrMadeThere) {
    F_RUTA_BD ruta;
    auto* caja = static_cast<QLineEdit*>(qtui::findControl(ruta, "Txt"));
    std::string titulo, etiqueta, inicio;
    QStringList vistas;
    auto red = NextModalWindow::act([&](QWidget& w) {
        // A folder to be made: the chooser starts at the part of it that exists.
        caja->setText(QString::fromStdString(datos() + "/nueva/red"));
        // Armed inside the outer handler, just before the click that opens the chooser and blocks
        // until it closes.
        auto carpetas = NextModalWindow::act([&](QWidget& v) {
            auto& d = dynamic_cast<F_SELECDIRECT&>(v);
            titulo = d.windowTitle().toStdString();
            inicio = d.strCarpeta();
            vistas = entradas(d);
            pulsarCarpeta(d, "uno");
            // Taken before the new folder is made, while "uno" is still the chosen one.
            etiqueta = d.etiquetaRuta()->text().toStdString();
            // The blanks around the name are dropped: the folder made is "Red 2006", inside "uno".
            cuadros->expectInput("Escriba el nombre de la nueva carpeta", std::string(" Red 2006 ")).titled("Crear Carpeta");
            boton(d, 2)->click();
            boton(d, 0)->click();
        });
        boton(w, 0)->click();
        EXPECT_TRUE(carpetas.done());
        // Leaves the outer dialog too; its text box can still be read afterwards because ruta is
        // still alive.
        boton(w, 2)->click();
    });
    ruta.exec();
    EXPECT_EQ(titulo, "Seleccionar directorio");  // the caller gives it no language
    EXPECT_EQ(inicio, datos());
    // The folders from the drive down to this one, then its own, hidden ones left out.
    ASSERT_GE(vistas.size(), 3);
    // Only the last three are compared, as the folders above "datos" depend on where the temporary
    // directory lies.
    EXPECT_EQ(vistas.mid(vistas.size() - 3), (QStringList{"datos", "dos", "uno"}));
    EXPECT_EQ(etiqueta, datos() + "/uno");
    // The new folder keeps its letters and is the one chosen.
    EXPECT_TRUE(fs::is_directory(datos() + "/uno/Red 2006"));
    EXPECT_EQ(caja->text().toStdString(), datos() + "/uno/Red 2006");
}

TEST_F(SelecDirect, LeavingWithoutSeleccionarChoosesNothing) {
    const std::vector<std::pair<const char*, std::function<void(F_SELECDIRECT&)>>> maneras = {
        {"Cancelar", [](F_SELECDIRECT& d) { boton(d, 1)->click(); }},
        {"Esc", [](F_SELECDIRECT& d) { QTest::keyClick(d.listaCarpetas(), Qt::Key_Escape); }},
        {"close box", [](F_SELECDIRECT& d) { d.close(); }},
    };
    for (const auto& [nombre, salir] : maneras) {
        F_SELECDIRECT d;
        d.strArchivoDefecto = datos();
        auto ventana = NextModalWindow::act([&](QWidget&) {
            // A folder is picked first, so there is a choice that leaving must discard.
            pulsarCarpeta(d, "dos");
            salir(d);
        });
        d.exec();
        // Without this check, a dialog that closed before the handler ran would pass.
        EXPECT_TRUE(ventana.done()) << nombre;
        EXPECT_FALSE(d.booAceptado) << nombre;
        EXPECT_TRUE(d.strPath.empty()) << nombre;
    }
}

TEST_F(SelecDirect, WithoutAFolderItStartsAtHomeAndItsDrivesAreRootHomeAndTheRemovableMedia) {
    F_SELECDIRECT d;
    d.strIdioma = "E";
    d.show();
    EXPECT_EQ(d.windowTitle().toStdString(), "Aukeratu Direktorioa");
    EXPECT_EQ(boton(d, 2)->text().toStdString(), "Sortu Karpeta");
    const std::string casa = QDir::homePath().toStdString();
    EXPECT_EQ(d.strCarpeta(), casa);
    EXPECT_EQ(d.listaUnidades()->currentText().toStdString(), casa);
    // Positions matter below: index 0 is the root and index 1 the home folder.
    ASSERT_EQ(d.listaUnidades()->itemText(0).toStdString(), "/");
    for (const std::string& unidad : F_SELECDIRECT::Unidades()) EXPECT_TRUE(fs::is_directory(unidad)) << unidad;
    // The root drive reaches folders outside home, such as /srv, by clicking.
    d.listaUnidades()->setCurrentIndex(0);
    EXPECT_EQ(d.strCarpeta(), "/");
    EXPECT_TRUE(entradas(d).contains("srv")) << entradas(d).join(",").toStdString();
    pulsarCarpeta(d, "srv");
    EXPECT_EQ(d.strCarpeta(), "/srv");
    d.close();
    // Started elsewhere, choosing the home drive shows the home folder.
    F_SELECDIRECT otra;
    otra.strArchivoDefecto = datos();
    otra.show();
    ASSERT_EQ(otra.strCarpeta(), datos());
    otra.listaUnidades()->setCurrentIndex(1);
    EXPECT_EQ(otra.strCarpeta(), casa);
    otra.close();
}

TEST(SelecDirectRuta, ALongPathGivesWayFromItsLeftFolders) {
    testing_support::qtApplication();
    const QFontMetrics medida(QFont("DejaVu Sans", 9));
    const QString ruta = "/home/ane/declaraciones/2006/red";
    const QStringList pasos = {"/home/ane/declaraciones/2006/red", "/../ane/declaraciones/2006/red",
                               "/../../declaraciones/2006/red", "/../../../2006/red", "/../../../../red"};
    // The room given is exactly the width of the expected text, so the longest form that fits must
    // come back. With room for "/../ane/declaraciones/2006/red" the full path is too wide, and
    // only "home" gives way.
    for (const QString& esperada : pasos)
        EXPECT_EQ(F_SELECDIRECT::strRutaAcortada(ruta, medida, medida.horizontalAdvance(esperada)), esperada);
    // The last folder always stays.
    EXPECT_EQ(F_SELECDIRECT::strRutaAcortada(ruta, medida, 1), pasos.last());
}

}  // namespace
