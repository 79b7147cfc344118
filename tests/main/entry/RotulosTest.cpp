// Every caption of the entry and list screens fits its control in both languages, measured
// with the screen font's metrics; the list and edit screens show the emblem; and each
// screen's picture is kept for review.
#include <QFontMetrics>
#include <QLabel>

#include "EntornoPantallas.h"
#include "main/entry/F_DECLARACION190.h"
#include "main/entry/F_NIF.h"
#include "main/entry/F_PERCEPTOR.h"
#include "main/entry/F_PERCEPTOR_LISTA.h"
#include "main/entry/F_PRESENTADOR.h"
#include "main/entry/F_RETENEDOR.h"
#include "main/entry/F_RETENEDOR_LISTA.h"
#include "main/entry/clsModNifPantalla.h"
#include "main/model/clsDeclaracion.h"
#include "main/model/clsPresentador.h"
#include "screens/runtime/F_LISTA.h"
#include "screens/runtime/FlexGrid.h"
#include "support/qt/NextModalWindow.h"
#include "support/qt/TeclasAcceso.h"
#include "support/qt/TextosQueCaben.h"
#include "platform/qtui/TwipsGeometry.h"

using namespace entrada_test;

namespace {

// Opens each screen with the data it would normally receive and measures its texts in Spanish
// ("C") and Basque ("E"). One declarant and its declaration are prepared once per test and copied
// into every screen that needs them.
class Rotulos : public EntornoPantallas {
protected:
    Rotulos() {
        p->BDCatalogo = m.catalogo.Dtb();
        p->strCarpetaPrograma = m.dir.path().string();
        declarante = crearDeclarante("12345678Z", "EMPRESA UNO SA");
        // The declaration is read with the declarant as its key, so the declarant has to be
        // created first.
        clsDeclaracion(*m.s).booBAS_MEM(declaracion, declarante);
    }
    // Each screen as its opener fills it, in the language given.
    std::unique_ptr<QWidget> pantalla(const std::string& nombre, const std::string& idioma) {
        // The name has to be one of the six handled below. For another one w would stay null and
        // the calls after the chain would have no screen to work on.
        std::unique_ptr<QWidget> w;
        // Adds the language, the declarant and the declaration to a screen of any type that takes
        // all three. The values are passed as copies, so the members still serve the next screen.
        const auto conDatos = [&](auto f) {
            f->strIdioma = idioma;
            f->Datos.add(ValoresObjeto(declarante), "RETENEDOR");
            f->Datos.add(ValoresObjeto(declaracion), "DEC_190");
            return f;
        };
        if (nombre == "F_RETENEDOR") {
            auto f = std::make_unique<F_RETENEDOR>(*p);
            f->strIdioma = idioma;
            w = std::move(f);
        } else if (nombre == "F_PRESENTADOR") {
            auto f = std::make_unique<F_PRESENTADOR>(*p);
            f->strIdioma = idioma;
            ValoresObjeto v;
            clsPresentador(*m.s).booBAS_MEM(v);
            f->Datos.add(std::move(v), "PRESENTADOR");
            w = std::move(f);
        } else if (nombre == "F_PERCEPTOR") {
            auto f = conDatos(std::make_unique<F_PERCEPTOR>(*p));
            ValoresObjeto v;
            // A new, empty recipient, marked with booAlta, so the screen opens in its mode for
            // adding one.
            clsPerceptor(*m.s).booNUEVO(v);
            f->Datos.add(std::move(v), "PERCEPTOR");
            f->booAlta = true;
            w = std::move(f);
        } else if (nombre == "F_DECLARACION190") {
            w = conDatos(std::make_unique<F_DECLARACION190>(*p));
        } else if (nombre == "F_RETENEDOR_LISTA") {
            auto f = std::make_unique<F_RETENEDOR_LISTA>(*p);
            f->strIdioma = idioma;
            w = std::move(f);
        } else if (nombre == "F_PERCEPTOR_LISTA") {
            w = conDatos(std::make_unique<F_PERCEPTOR_LISTA>(*p));
        }
        // Only the lists are given a size. At 15 twips to the pixel it comes to 570 by 382, a
        // small window in which captions have little room.
        if (nombre.ends_with("_LISTA")) w->resize(qtui::twipsToPixels(8550), qtui::twipsToPixels(5730));
        w->show();
        testing_support::processEvents(30);
        return w;
    }
    ValoresObjeto declarante, declaracion;
};

// Goes through twelve combinations, six screens in two languages. A screen without an imgEscudo
// label passes only if it is F_PRESENTADOR or F_DECLARACION190, so an emblem lost from another
// screen is noticed.
TEST_F(Rotulos, EveryCaptionFitsItsControlInBothLanguages) {
    for (const char* nombre : {"F_RETENEDOR", "F_PRESENTADOR", "F_PERCEPTOR", "F_DECLARACION190", "F_RETENEDOR_LISTA",
                               "F_PERCEPTOR_LISTA"})
        for (const char* idioma : {"C", "E"}) {
            SCOPED_TRACE(std::string(nombre) + " " + idioma);
            auto w = pantalla(nombre, idioma);
            // Joining the captions and comparing with an empty string makes a failure print the
            // ones that do not fit.
            EXPECT_EQ(testing_support::textosQueNoCaben(*w).join("\n").toStdString(), "");
            // Each access key acts on one control: two alike only move the focus between them.
            EXPECT_EQ(testing_support::teclasRepetidas(*w).join("\n").toStdString(), "");
            // The emblem beside the title of the list and edit screens.
            if (auto* escudo = w->findChild<QLabel*>("imgEscudo")) EXPECT_FALSE(escudo->pixmap().isNull());
            else EXPECT_TRUE(std::string(nombre) == "F_PRESENTADOR" || std::string(nombre) == "F_DECLARACION190");
            EXPECT_TRUE(captura(*w, std::string(nombre) + "_" + idioma + ".png"));
        }
}

// The pick lists of the recipient screen, at the widths the screen opens them with: every
// description is shown whole, in both languages.
TEST_F(Rotulos, EveryDescriptionOfThePickListsIsShownWhole) {
    struct Lista {
        const char* nombre;
        // The width handed to the list when it is opened. PROVINCIAS passes 0, the others the
        // width their descriptions need.
        std::int32_t ancho;
    };
    for (const Lista& l : {Lista{"PROVINCIAS", 0}, Lista{"CLAVEPERCEPCION", 8250}, Lista{"DISCAPACIDAD", 7250},
                           Lista{"SUBCLAVE_B", 6500}, Lista{"SUBCLAVE_F", 6500}, Lista{"SUBCLAVE_G", 6500},
                           Lista{"SUBCLAVE_H", 7000}, Lista{"SUBCLAVE_I", 6500}, Lista{"SUBCLAVE_L", 7500}})
        for (const char* idioma : {"C", "E"}) {
            SCOPED_TRACE(std::string(l.nombre) + " " + idioma);
            // The checks run inside the modal list, so they are registered before the call at the
            // end of the loop opens it.
            auto ventana = testing_support::NextModalWindow::act([&](QWidget& w) {
                auto& lista = static_cast<F_LISTA&>(w);
                testing_support::processEvents(20);
                FlexGrid& rejilla = *lista.grdLista;
                const QFontMetrics medida(rejilla.font());
                const int ancho = rejilla.columnWidth(1);
                // The description column has to end inside the visible area. Otherwise a text
                // could fit its cell and still be cut off by the window's edge.
                EXPECT_LE(rejilla.columnViewportPosition(1) + ancho, rejilla.viewport()->width());
                for (int fila = 0; fila < rejilla.rowCount(); ++fila) {
                    // A cell that was never filled has no item, so it counts as empty text.
                    const QString texto = rejilla.item(fila, 1) ? rejilla.item(fila, 1)->text() : QString();
                    // Measures the height the text takes when wrapped at the column width less 6
                    // pixels. The 10000 is only a height that never limits the result. A text that
                    // wraps into two lines of 15 pixels needs 30 and fails in a row of 20.
                    const QRect caja = medida.boundingRect(QRect(0, 0, ancho - 6, 10000), Qt::TextWordWrap, texto);
                    EXPECT_LE(caja.height(), rejilla.rowHeight(fila)) << texto.toStdString();
                }
                EXPECT_EQ(testing_support::textosQueNoCaben(lista).join("\n").toStdString(), "");
                EXPECT_TRUE(captura(w, std::string("F_LISTA_") + l.nombre + "_" + idioma + ".png"));
                // Closes the list so that the call that opened it returns. Without this the loop
                // would stop at the first list.
                lista.cmd[1]->click();
            });
            std::string codigo, descripcion;
            // Returns once the list has been closed. The code and description are not looked at,
            // since only the display is tested.
            gestor.booDesplegarListaDescripciones(m.s->Listas.item(l.nombre), idioma, codigo, descripcion, "", l.ancho);
        }
}

// The NIF change dialog, in both languages.
TEST_F(Rotulos, TheNifChangeDialogsCaptionsFitInBothLanguages) {
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        clsModNifPantalla cambio(*p);
        // Set before show, as on the other screens, so that the captions measured are those of
        // this language.
        cambio.frmNif->strIdioma = idioma;
        cambio.frmNif->show();
        testing_support::processEvents(30);
        EXPECT_EQ(testing_support::textosQueNoCaben(*cambio.frmNif).join("\n").toStdString(), "");
        EXPECT_EQ(testing_support::teclasRepetidas(*cambio.frmNif).join("\n").toStdString(), "");
        EXPECT_TRUE(captura(*cambio.frmNif, std::string("F_NIF_") + idioma + ".png"));
        cambio.frmNif->hide();
    }
}

}  // namespace
