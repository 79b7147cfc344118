// The catalogue rows of the entry screens against the forms: every binding names a typed
// text box of its form, every caption row a control of it, and once captioned in either
// language no design placeholder is left on any control.
#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

#include "EntornoPantallas.h"
#include "main/entry/F_DECLARACION190.h"
#include "main/entry/F_NIF.h"
#include "main/entry/F_PERCEPTOR.h"
#include "main/entry/F_PERCEPTOR_LISTA.h"
#include "main/entry/F_PRESENTADOR.h"
#include "main/entry/F_RETENEDOR.h"
#include "main/entry/F_RETENEDOR_LISTA.h"
#include "main/entry/clsModNifPantalla.h"
#include "platform/db/Database.h"

using namespace entrada_test;

namespace {

// Checks the catalogue and the entry forms against each other in both directions. The first test
// reads the rows of DEFINICIONES_PAN and INTERFACES_PAN for each form and looks for the control
// they name, then shows the form and searches its texts for leftover markers. The second starts
// from the text boxes and asks for a row that binds each one. Both get their forms from
// formularios, which also renews the NIF dialog kept in cambio, so cambio may be used only after
// that call.
class CatalogoPantallas : public EntornoPantallas {
protected:
    CatalogoPantallas() {
        // The base constructor has already made p; these two settings are filled in before any
        // form is constructed on it.
        p->BDCatalogo = m.catalogo.Dtb();
        p->strCarpetaPrograma = m.dir.path().string();
        declarante = crearDeclarante("12345678Z", "EMPRESA UNO SA");
    }
    // Each form of the screens, new, with the instances it needs to load.
    std::vector<std::unique_ptr<QWidget>> formularios(const std::string& idioma) {
        std::vector<std::unique_ptr<QWidget>> f;
        // Every call gives the form its own copy of the declarant and a declaration loaded from
        // the model for it. The instances go in before the test shows the form.
        auto datos = [&](FormularioEntrada& e, bool perceptor) {
            e.strIdioma = idioma;
            e.Datos.add(ValoresObjeto(declarante), "RETENEDOR");
            ValoresObjeto dec;
            clsDeclaracion(*m.s).booBAS_MEM(dec, declarante);
            e.Datos.add(std::move(dec), "DEC_190");
            if (perceptor) e.Datos.add(m.nuevo("PERCEPTOR"), "PERCEPTOR");
        };
        auto r = std::make_unique<F_RETENEDOR>(*p);
        r->strIdioma = idioma;
        f.push_back(std::move(r));
        auto pr = std::make_unique<F_PRESENTADOR>(*p);
        pr->strIdioma = idioma;
        f.push_back(std::move(pr));
        auto d = std::make_unique<F_DECLARACION190>(*p);
        datos(*d, false);
        f.push_back(std::move(d));
        auto e = std::make_unique<F_PERCEPTOR>(*p);
        datos(*e, true);
        // The recipient handed over is a new instance, not one read from the database, so the form
        // is opened as an addition.
        e->booAlta = true;
        f.push_back(std::move(e));
        auto lr = std::make_unique<F_RETENEDOR_LISTA>(*p);
        lr->strIdioma = idioma;
        f.push_back(std::move(lr));
        auto lp = std::make_unique<F_PERCEPTOR_LISTA>(*p);
        lp->strIdioma = idioma;
        lp->Datos.add(ValoresObjeto(declarante), "RETENEDOR");
        f.push_back(std::move(lp));
        // The dialog is owned by this object and not by the returned list, so it stays in the
        // fixture. Each call destroys the previous dialog, and pointers taken to it must not be
        // kept from one language to the next.
        cambio = std::make_unique<clsModNifPantalla>(*p);
        cambio->frmNif->strIdioma = idioma;
        return f;
    }
    // Values come back as text in the order of the SELECT, so callers rely on CONTROL being first
    // and INDICE second. No match gives an empty list.
    std::vector<std::vector<std::string>> filas(const std::string& sql) {
        std::vector<std::vector<std::string>> out;
        auto rs = m.catalogo.Dtb()->openRecordset(sql);
        for (; !rs->eof(); rs->moveNext()) {
            std::vector<std::string> fila;
            for (int i = 0; i < rs->fieldCount(); ++i) fila.push_back(rs->field(i).text());
            out.push_back(fila);
        }
        return out;
    }
    static bool existe(QWidget& form, const std::string& control, int indice) {
        if (qtui::controlName(form) == control) return true;
        if (qtui::findControl(form, control, indice)) return true;
        // Menu entries are QAction objects, not widgets, so they need a search of their own. An
        // action without the index property reads as 0 and therefore matches a row with INDICE 0.
        for (QAction* a : form.findChildren<QAction*>())
            if (a->objectName().toStdString() == control && a->property(qtui::IndexProperty).toInt() == indice)
                return true;
        return false;
    }
    static void sinMarcadores(QWidget& form) {
        const std::string nombre = qtui::controlName(form);
        EXPECT_FALSE(form.windowTitle().endsWith('_')) << nombre;
        // Widgets that are neither label, button nor group box leave texto empty, which passes.
        // QAbstractButton takes in push buttons, check boxes and option buttons alike.
        for (QWidget* w : form.findChildren<QWidget*>()) {
            QString texto;
            if (auto* l = qobject_cast<QLabel*>(w)) texto = l->text();
            if (auto* b = qobject_cast<QAbstractButton*>(w)) texto = b->text();
            if (auto* g = qobject_cast<QGroupBox*>(w)) texto = g->title();
            EXPECT_FALSE(texto.endsWith('_')) << nombre << " " << qtui::controlName(*w) << "(" << qtui::controlIndex(*w)
                                              << "): " << texto.toStdString();
        }
        for (QAction* a : form.findChildren<QAction*>())
            EXPECT_FALSE(a->text().endsWith('_')) << nombre << " " << a->objectName().toStdString();
    }
    ValoresObjeto declarante;
    std::unique_ptr<clsModNifPantalla> cambio;
};

TEST_F(CatalogoPantallas, EveryRowNamesAControlOfItsFormAndNoPlaceholderIsLeft) {
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        // New forms for each language, so that a caption set in the first cannot cover for one
        // absent in the second.
        auto forms = formularios(idioma);
        std::vector<QWidget*> todos;
        for (auto& f : forms) todos.push_back(f.get());
        todos.push_back(cambio->frmNif.get());
        for (QWidget* f : todos) {
            const std::string nombre = qtui::controlName(*f);
            SCOPED_TRACE(nombre);
            for (const auto& fila : filas("SELECT CONTROL, INDICE FROM DEFINICIONES_PAN WHERE PANTALLA = " +
                                          db::quoteText(nombre)))
                EXPECT_TRUE(existe(*f, fila[0], std::stoi(fila[1]))) << fila[0] << "(" << fila[1] << ")";
            // The cast yields null both when the control is absent and when it is of another type,
            // so either case fails here.
            for (const auto& fila : filas("SELECT CONTROL, INDICE, PROPIEDAD FROM INTERFACES_PAN WHERE PANTALLA = " +
                                          db::quoteText(nombre)))
                EXPECT_NE(dynamic_cast<ctlTextBox*>(qtui::findControl(*f, fila[0], std::stoi(fila[1]))), nullptr)
                    << fila[2];
            // The markers are looked for after the form is shown and its pending events have run,
            // by which time the captions must be in place.
            f->show();
            testing_support::processEvents(20);
            sinMarcadores(*f);
            // Compared as a std::string because == on two char pointers would compare addresses.
            if (std::string(idioma) == "E") EXPECT_TRUE(captura(*f, nombre + "_E.png"));
            f->hide();
        }
    }
}

TEST_F(CatalogoPantallas, EveryTypedBoxOfTheEditScreensIsBound) {
    for (auto& f : formularios("C")) {
        // Forms that are not a FormularioEntrada are skipped. F_DECLARACION190 and F_PERCEPTOR are
        // checked, as datos takes them by that type. Nothing is shown here, since control names
        // and indexes are enough.
        if (!dynamic_cast<FormularioEntrada*>(f.get())) continue;
        const std::string nombre = qtui::controlName(*f);
        for (ctlTextBox* caja : f->findChildren<ctlTextBox*>()) {
            const int indice = qtui::controlIndex(*caja);
            // One row is enough and several are accepted; what fails is a box whose index has no
            // row under 'txt'.
            EXPECT_FALSE(filas("SELECT PROPIEDAD FROM INTERFACES_PAN WHERE PANTALLA = " + db::quoteText(nombre) +
                               " AND CONTROL = 'txt' AND INDICE = " + std::to_string(indice))
                             .empty())
                << nombre << " txt(" << indice << ")";
        }
    }
}

}  // namespace
