#pragma once
// The entry screens on copies of the built catalogue and user database: the model's
// managers, the screen manager loaded from the catalogue, scripted message boxes and the
// routines the main program hands the screens.
#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "common/ui/EnviarTecla_Tab.h"
#include "main/entry/F_RETENEDOR.h"
#include "main/entry/ServiciosPantallas.h"
#include "main/model/TELVO_MAIN.h"
#include "main/model/clsPerceptor.h"
#include "main/model/clsRetenedor.h"
#include "platform/qtui/FormControls.h"
#include "platform/qtui/MdiMainWindow.h"
#include "platform/vb/Strings.h"
#include "screens/runtime/clsGestorPantallas.h"
#include "screens/runtime/ctlTextBox.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/main/EntornoModelo.h"
#include "support/qt/QtTestApplication.h"
#include "support/qt/Screenshot.h"
#include "support/qt/Teclado.h"

namespace entrada_test {

class EntornoPantallas : public ::testing::Test {
protected:
    EntornoPantallas() {
        testing_support::qtApplication();
        EXPECT_TRUE(gestor.booCargarGestorPantallas(m.catalogo));
        p = std::make_unique<ServiciosPantallas>(ServiciosPantallas{*m.s, gestor});
        p->BuscarCampo = TELVO_MAIN::BuscarCampo;
        p->EnviarTecla_Tab = B_Utilidades_Comun::EnviarTecla_Tab;
    }

    // The text box txt(i) of a form.
    static ctlTextBox& caja(QWidget& form, int i) {
        auto* c = dynamic_cast<ctlTextBox*>(qtui::findControl(form, "txt", i));
        EXPECT_NE(c, nullptr) << "txt(" << i << ")";
        return *c;
    }
    // Types into a box as the user does: focus, text, leave.
    static void escribir(QWidget& form, int i, const std::string& texto, QWidget* siguiente = nullptr) {
        testing_support::escribir(caja(form, i), texto, siguiente);
    }
    static void salir(QWidget& form, int i, QWidget* siguiente = nullptr) {
        testing_support::salir(caja(form, i), siguiente);
    }
    std::string sql(const std::string& consulta) { return m.consulta(consulta); }

    // A list screen as the program shows it: a maximised child window of the main window, gone
    // when closed, in the active main window.
    static QMdiSubWindow* comoHija(qtui::MdiMainWindow& mdi, QWidget& lista, QMenu* menuVacio) {
        QMdiSubWindow* hija =
            mdi.addChild(&lista, {menuVacio}, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        hija->setAttribute(Qt::WA_DeleteOnClose);
        hija->showMaximized();
        activar(mdi);
        return hija;
    }
    // Focus and keys reach only the active window. A window manager activates a window that
    // is shown or clicked; without one (xvfb) the activation is asked for and arrives later.
    static void activar(QWidget& ventana) {
        ventana.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&ventana, 2000)) << "the window was never activated";
    }
    // A click on a row of a grid (from 0), which gives the grid the focus.
    static void clicFila(QTableWidget& rejilla, int fila) {
        const int y = rejilla.visualRect(rejilla.model()->index(fila, 1)).center().y();
        QTest::mouseClick(rejilla.viewport(), Qt::LeftButton, {}, QPoint(20, y));
    }
    // Alt and a letter as the window system hands them to the active window: to its focused
    // control, unless they are an access key. The button clicks a moment after the keys.
    static void teclaAcceso(QWidget& ventana, Qt::Key letra) {
        QTest::keyClick(ventana.window()->windowHandle(), letra, Qt::AltModifier);
        testing_support::processEvents(300);
    }

    // Keeps a picture of the window for review, under capturas/ of the test's folder.
    static bool captura(QWidget& ventana, const std::string& nombre) {
        const std::filesystem::path carpeta = std::filesystem::current_path() / "capturas";
        std::filesystem::create_directories(carpeta);
        return testing_support::saveScreenshot(ventana, (carpeta / nombre).string());
    }

    // The declarant's address and kinds as a user fills them.
    static void domicilioDeclarante(F_RETENEDOR& f) {
        escribir(f, 2, "CL");
        escribir(f, 3, "MAYOR");
        escribir(f, 4, "3");
        escribir(f, 9, "VIZ");
        escribir(f, 7, "BILBAO");
        escribir(f, 10, "48001");
        f.optDeclaracion[0]->click();
        f.optPersona[1]->click();
    }
    // The declarant's screen filled as a user fills it for a company of that NIF.
    static void rellenarDeclarante(F_RETENEDOR& f, const std::string& nif) {
        escribir(f, 0, nif);
        escribir(f, 1, "EMPRESA DE PRUEBAS SA");
        domicilioDeclarante(f);
        escribir(f, 12, "944000000");
        testing_support::processEvents();
    }

    // A declarant stored through the model, and its loaded instance.
    ValoresObjeto crearDeclarante(const std::string& nif, const std::string& nombre) {
        clsRetenedor r(*m.s);
        DatosObjetos d;
        ValoresObjeto v;
        r.booNUEVO(v);
        m.poner("RETENEDOR", v, "NIF", nif);
        m.poner("RETENEDOR", v, "NOMBRE", nombre);
        d.add(std::move(v), "RETENEDOR");
        bool importacion = false;
        EXPECT_TRUE(r.booMEM_BAS(d, true, "C", importacion));
        ValoresObjeto cargado;
        EXPECT_TRUE(r.booBAS_MEM(cargado, nif));
        return cargado;
    }
    // A recipient of key A stored through the model; its COD_PER.
    std::int32_t crearPerceptor(ValoresObjeto& retenedor, const std::string& nif, const std::string& nombre) {
        clsPerceptor e(*m.s);
        DatosObjetos d;
        ValoresObjeto v;
        e.booNUEVO(v);
        m.poner("PERCEPTOR", v, "NIF", nif);
        m.poner("PERCEPTOR", v, "NOMBRE", nombre);
        m.poner("PERCEPTOR", v, "CLAVE_PER", "A");
        d.add(std::move(v), "PERCEPTOR");
        d.add(ValoresObjeto(retenedor), "RETENEDOR");
        bool importacion = false;
        EXPECT_TRUE(e.booMEM_BAS(d, true, "C", importacion));
        return d.item("PERCEPTOR").item("COD_PER").toLong();
    }

    // The person's address is as a person stored without one has it: the default municipality,
    // no postal code.
    void esSinDomicilio(const std::string& nif) {
        SCOPED_TRACE(nif + " without an address");
        crearDeclarante("87654321X", "SIN DOMICILIO SA");
        const std::string donde = " FROM PERSONAS WHERE NIF = '" + nif + "'";
        EXPECT_EQ(sql("SELECT MUNICIPIO_COD" + donde),
                  sql("SELECT MUNICIPIO_COD FROM PERSONAS WHERE NIF = '87654321X'"));
        EXPECT_EQ(sql("SELECT COUNT(*)" + donde + " AND (MUNICIPIO_COD IS NULL OR MUNICIPIO_COD = 0)"), "1");
        EXPECT_EQ(sql("SELECT CP" + donde), "");
    }

    modelo_test::EntornoModelo m;
    clsGestorPantallas gestor;
    std::unique_ptr<ServiciosPantallas> p;
    testing_support::ScopedScriptedDialogs dialogos;
};

}  // namespace entrada_test
