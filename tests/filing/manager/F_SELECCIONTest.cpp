/*
 * Shows the declaration selection screen through its manager and drives it from inside its modal
 * loop: filing for print or Internet, filtering, sorting, closing and printing the list. Each test
 * passes a function to conPantalla, which builds the manager, loads the catalogue, schedules the
 * function and then blocks until the screen closes. What the screen sends on is recorded by a test
 * host, whose lists of validations and filings are checked afterwards. Rows come from the shared
 * test environment, so they must be added before the screen loads them, or before it is told to
 * reload.
 */
#include "filing/manager/F_SELECCION.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

#include "EntornoPresentacion.h"
#include "filing/manager/F_ORDEN.h"
#include "platform/ini/IniFile.h"
#include "platform/print/Printer.h"
#include "platform/qtui/FormControls.h"
#include "support/PdfInspection.h"
#include "support/qt/NextModalWindow.h"
#include "support/qt/Screenshot.h"

namespace {

using testing_support::NextModalWindow;

class Seleccion : public ::testing::Test {
protected:
    void SetUp() override {
        // Each row gives NIF, name, year, total and type. The names sort differently from the
        // NIFs, so the tests can tell the two orders apart.
        entorno.declarantes({{"11111111H", "ZUBIRI SL", "2006", "1234.5", "P"},
                             {"22222222J", "ARANA", "2006", "0", ""},
                             {"33333333P", "BIDEA", "2005", "10", "I"}});
        // With "N" the Narvesnet question is not asked, so no second modal dialog waits for an
        // answer in these tests.
        ini::writeString(entorno.ini, "Narvesnet", "Mostrar", "N");
    }
    // Shows the screen and runs `prueba` on it once it is up; the test closes it.
    void conPantalla(const std::function<void(F_SELECCION&)>& prueba,
                     const std::function<void(clsGesPresentacion&)>& preparar = {}) {
        gestor = entorno.gestor();
        // Runs before the configuration is loaded and the screen is built, so a test can set
        // manager options that the screen depends on.
        if (preparar) preparar(*gestor);
        ASSERT_TRUE(gestor->booCargarConfiguracion(EntornoPresentacion::catalogo()));
        // The call that shows the screen returns only after it closes, so the test body is queued
        // first and runs once the modal loop starts handling events. Capturing by reference is
        // sound because this function is still on the stack at that point.
        QTimer::singleShot(0, [&] {
            ASSERT_NE(gestor->frmSeleccion, nullptr);
            prueba(*gestor->frmSeleccion);
            // The body may have closed the screen already, and the manager's pointer is then null.
            // Otherwise it is closed here, or the call below would not return.
            if (gestor->frmSeleccion) gestor->frmSeleccion->close();
        });
        EXPECT_TRUE(gestor->booMostrarPantallaSeleccion());
        EXPECT_EQ(gestor->frmSeleccion, nullptr);
    }
    static void seleccionar(F_SELECCION& p, std::initializer_list<int> filas) {
        p.lista()->clearSelection();
        // Rows are numbered from 1 in the tests, while the tree widget counts from 0.
        for (int f : filas) p.lista()->topLevelItem(f - 1)->setSelected(true);
    }
    static std::vector<std::string> textos(F_SELECCION& p, int columna) {
        std::vector<std::string> v;
        for (int f = 0; f < p.lista()->topLevelItemCount(); ++f)
            v.push_back(p.lista()->topLevelItem(f)->text(columna).toStdString());
        return v;
    }

    testing_support::ScopedScriptedDialogs dialogos;
    EntornoPresentacion entorno;
    // Declared last and so destroyed first, while the environment and the scripted dialogs still
    // exist.
    std::unique_ptr<clsGesPresentacion> gestor;
};

TEST_F(Seleccion, FilesTheSelectedRowsForPrintAndForInternet) {
    conPantalla([&](F_SELECCION& p) {
        EXPECT_EQ(p.windowTitle().toStdString(), "Presentación de declaraciones");
        EXPECT_EQ(p.lista()->columnCount(), 8);  // the hidden column has none
        // The starting order is by name: ARANA, BIDEA, ZUBIRI.
        EXPECT_EQ(textos(p, 0), (std::vector<std::string>{"22222222J", "33333333P", "11111111H"}));
        // Index 2 is the ZUBIRI row, whose stored 1234.5 is shown with a thousands point and two
        // decimals after a comma.
        EXPECT_EQ(textos(p, 4)[2], "1.234,50");
        seleccionar(p, {3, 1});
        p.Comando(1);
        seleccionar(p, {2});
        p.Comando(2);
        EXPECT_TRUE(p.findChild<QPushButton*>("cmd")->isEnabled());  // states given back
        ASSERT_TRUE(testing_support::saveScreenshot(p, entorno.carpeta.file("seleccion.png")));
    });
    ASSERT_EQ(entorno.host->presentaciones.size(), 2u);
    EXPECT_EQ(entorno.host->presentaciones[0].tipo, "P");
    // Rows 3 and 1 were selected in that order, but the host receives them in list order, so
    // ARANA's NIF comes before ZUBIRI's.
    EXPECT_EQ(entorno.host->presentaciones[0].nifs, (std::vector<std::string>{"22222222J", "11111111H"}));
    EXPECT_EQ(entorno.host->presentaciones[1].tipo, "I");
    EXPECT_EQ(entorno.host->presentaciones[1].nifs, (std::vector<std::string>{"33333333P"}));
}

TEST_F(Seleccion, TheHostsRefusalIsShownUnderTheScreensCaption) {
    std::vector<std::vector<std::string>> muchas;
    // These 101 rows join the three from SetUp, which gives the 104 checked below and puts a full
    // selection over the limit of 100.
    for (int i = 0; i < 101; ++i) {
        const std::string nif = "X" + std::to_string(1000000 + i) + "Z";
        muchas.push_back({nif, "DECLARANTE " + std::to_string(i), "2006", "1", ""});
    }
    entorno.declarantes(muchas);
    dialogos->expectMessage("No se pueden presentar más de 100 declaraciones por Internet")
        .titled("Presentación de declaraciones");
    dialogos->expectMessage("No ha seleccionado ninguna declaración").titled("Presentación de declaraciones");
    conPantalla([&](F_SELECCION& p) {
        ASSERT_EQ(p.lista()->topLevelItemCount(), 104);
        p.lista()->selectAll();
        p.Comando(2);
        p.lista()->clearSelection();
        p.Comando(1);
    });
    // Both attempts reached the host's validation and stopped there, so two validations are
    // recorded and no filing.
    EXPECT_TRUE(entorno.host->presentaciones.empty());
    EXPECT_EQ(entorno.host->validaciones.size(), 2u);
}

TEST_F(Seleccion, AFilterChoiceReloadsTheListAndTheSortDialogReordersIt) {
    conPantalla([&](F_SELECCION& p) {
        ASSERT_EQ(p.numeroFiltros(), 2);
        QComboBox* ejercicio = p.filtro(0);
        // The entries are "(Todas)" followed by the two distinct years, 2005 and 2006, which puts
        // 2006 at index 2.
        ASSERT_EQ(ejercicio->count(), 3);
        EXPECT_EQ(ejercicio->itemText(0).toStdString(), "(Todas)");
        EXPECT_EQ(ejercicio->currentIndex(), 0);
        EXPECT_GT(p.filtro(1)->x(), ejercicio->x() + ejercicio->width());
        ejercicio->setCurrentIndex(2);  // 2006
        EXPECT_EQ(textos(p, 0), (std::vector<std::string>{"22222222J", "11111111H"}));

        // Armed before Comando(0), because that call opens the sort dialog and does not return
        // until the dialog closes.
        auto orden = NextModalWindow::act([](QWidget& w) {
            auto& dialogo = static_cast<F_ORDEN&>(w);
            EXPECT_EQ(dialogo.lista(1)->count(), 1);
            // List 1 holds the chosen order and list 0 the columns still available. Emptying list
            // 1 first makes NIF the sole sort column instead of a second one after the name.
            dialogo.Mover(3);  // "<<"
            dialogo.lista(0)->setCurrentRow(0);  // NIF
            dialogo.Mover(0);
            EXPECT_EQ(dialogo.lista(1)->item(0)->text().toStdString(), "NIF del declarante");
            dialogo.accept();
        });
        p.Comando(0);
        // The year filter survives the new sort: BIDEA of 2005 stays out and the other two rows
        // change places.
        EXPECT_EQ(textos(p, 0), (std::vector<std::string>{"11111111H", "22222222J"}));
        EXPECT_EQ(static_cast<QLabel*>(qtui::findControl(p, "lbl", 0))->text().toStdString(), "NIF del declarante");
    });
    EXPECT_EQ(gestor->strListaOrdenacion(), "NIF del declarante");
    gestor->Cerrar();
    // Cerrar writes the settings. EJERCICIO is the third catalogue column, hence "Campo 3".
    EXPECT_EQ(ini::readString(entorno.ini, "PRESENTACION - Campo 3", "Valor Seleccion"), "2006");
    // The ini keeps the column name, while the screen and strListaOrdenacion show its caption.
    EXPECT_EQ(ini::readString(entorno.ini, "Gestion de Presentaciones - PRESENTACION", "Campo Ordenacion 1"), "NIF");
}

TEST_F(Seleccion, TheScreenStaysWhileTheHostFilesAndRefreshesAfterward) {
    entorno.host->booRefrescar = true;
    bool seguiaAbierta = false;
    // Calls `durante` in the middle of a filing and then files as the ordinary test host does,
    // which lets the test act while the screen is waiting for the host.
    struct HostQueCierra : HostPrueba {
        std::function<void()> durante;
        bool booRealizarPresentacion(DatosPresentacion& d, std::string& t, bool& r, clsGesPresentacion& g) override {
            durante();
            return HostPrueba::booRealizarPresentacion(d, t, r, g);
        }
    };
    auto host = std::make_shared<HostQueCierra>();
    host->booRefrescar = true;
    // Replaced before conPantalla, which is where the manager is created from the environment.
    entorno.host = host;
    conPantalla([&](F_SELECCION& p) {
        host->durante = [&] {
            // Closing must have no effect while the host is filing. The result is kept in a
            // variable and checked after the screen has gone.
            p.close();
            seguiaAbierta = p.isVisible() && p.booActivo;
            entorno.declarantes({{"44444444A", "ALDAPA", "2006", "5", ""}});
        };
        seleccionar(p, {1});
        p.Comando(1);
        // The three original rows plus the one added during the filing. The reload also drops the
        // selection.
        EXPECT_EQ(p.lista()->topLevelItemCount(), 4);  // reloaded
        EXPECT_TRUE(p.lista()->selectedItems().isEmpty());
    });
    EXPECT_TRUE(seguiaAbierta);
}

TEST_F(Seleccion, WithoutInternetFilingItsButtonStaysHidden) {
    dialogos->expectMessage("").titled("Presentación de declaraciones");
    conPantalla([&](F_SELECCION& p) {
        EXPECT_FALSE(qtui::findControl(p, "cmd", 2)->isVisible());
        EXPECT_FALSE(qtui::findControl(p, "cmd", 3)->isVisible());  // payment method: never on here
        EXPECT_TRUE(qtui::findControl(p, "cmd", 1)->isEnabled());
        // Removed once the screen is up, so it is the filing command itself that meets a missing
        // host.
        gestor->objPresentacion.reset();
        seleccionar(p, {1});
        p.Comando(1);  // no host: refused under the caption
        // Command 4 closes the screen, so conPantalla finds nothing left to close.
        p.Comando(4);
        EXPECT_FALSE(p.isVisible());
    }, [](clsGesPresentacion& g) { g.booHabilitarInternet = false; });
}

TEST_F(Seleccion, TheListPrintoutHoldsEveryRowAndTheCount) {
    const std::string pdf = entorno.carpeta.file("lista.pdf");
    // Sends the printout to a file, so that its text can be extracted and searched after the
    // screen closes.
    print::printer().setPdfFile(pdf);
    conPantalla([&](F_SELECCION& p) { p.ImprimirLista(); });
    const std::string texto = testing_support::pdfText(pdf);
    EXPECT_NE(texto.find("Lista de declaraciones"), std::string::npos);
    EXPECT_NE(texto.find("BIDEA"), std::string::npos);
    EXPECT_NE(texto.find("Número de declaraciones: 3"), std::string::npos);
    EXPECT_NE(texto.find("1.234,50"), std::string::npos);
}

}  // namespace
