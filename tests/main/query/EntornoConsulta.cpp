/*
 * Builds the database rows and the bare form that the query tests work on. The constructor stores
 * two declarants and creates the controls under fixed names; agregar then adds recipients one at a
 * time, and motor returns an engine that reads from the catalogue and writes to the user data.
 * Engines taken from one object share its form, list and database, so a test can check what a
 * second engine finds after the first.
 */
#include "EntornoConsulta.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "platform/qtui/FormControls.h"
#include "screens/runtime/ctlTextBox.h"
#include "support/qt/QtTestApplication.h"

namespace consulta_test {

EntornoConsulta::EntornoConsulta(const std::function<void(db::Database&)>& cambiarCatalogo) : modelo(cambiarCatalogo) {
    testing_support::qtApplication();
    EXPECT_TRUE(pantallas.booCargarGestorPantallas(modelo.catalogo));
    db::Database& base = modelo.base();
    // A declarant takes two rows: PERSONAS holds the name, and RETENEDOR marks that NIF as a
    // declarant.
    for (const auto& [nif, nombre] : {std::pair{Declarante, "DECLARANTE UNO SA"}, {OtroDeclarante, "DECLARANTE DOS SL"}}) {
        base.execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ([n], [m])", {{"n", nif}, {"m", nombre}});
        base.execute("INSERT INTO RETENEDOR (NIF) VALUES ([n])", {{"n", nif}});
    }
    form = std::make_unique<QWidget>();
    qtui::setControlName(*form, "F_CONSULTA_PER");
    form->setWindowTitle("Consulta");
    for (int i = 0; i < 25; ++i) {
        cajas[i] = new ctlTextBox(form.get());
        qtui::setControlName(*cajas[i], "Txt", i);
    }
    // Box 0 starts on the same NIF that Perceptor uses by default, so recipients added without a
    // declarant belong to the one on the form.
    cajas[0]->Text(Declarante);
    estado = new QLabel(form.get());
    qtui::setControlName(*estado, "lblEstado", 0);
    imprimir = new QPushButton(form.get());
    qtui::setControlName(*imprimir, "Cmd", 1);
    lista = new QTreeWidget(form.get());
    qtui::setControlName(*lista, "Lis", 0);
}

void EntornoConsulta::agregar(const Perceptor& p) {
    db::Database& base = modelo.base();
    // A NIF already in PERSONAS keeps its first name and province; a second recipient with that
    // NIF only adds a PERCEPTOR row.
    if (base.openRecordset("SELECT NIF FROM PERSONAS WHERE NIF = [n]", {{"n", p.nif}})->eof())
        base.execute("INSERT INTO PERSONAS (NIF, NOMBRE, PRO_COD) VALUES ([n], [m], [p])",
                     {{"n", p.nif}, {"m", p.nombre}, {"p", p.provincia}});
    // A represented recipient gets its own number as COD_REP and its own name and province as the
    // representative's; for the first one added, COD_PER is 1 and COD_REP "1". Without a
    // representative the code is "0" and the other two are Null. The amounts must be text that
    // Currency can parse, such as "1000.50", because the result is dereferenced unchecked.
    base.execute(
        "INSERT INTO PERCEPTOR (COD_PER, NIF_RET, NIF, COD_REP, NOMBRE_REP, PRO_COD_REP, CLAVE_PER, SUBCLAVE, "
        "EJ_DEVENGO, DISCAPACIDAD, CEUTAMELILLA, IMP_PERC_INT, RETEN_PRACT) VALUES ([c], [r], [n], [cr], [nr], [pr], "
        "[k], [s], [e], [d], [cm], [i], [t])",
        {{"c", vb::Variant(static_cast<std::int32_t>(siguiente_))},
         {"r", p.declarante},
         {"n", p.nif},
         {"cr", p.representante ? std::to_string(siguiente_) : "0"},
         {"nr", p.representante ? vb::Variant(p.nombre) : vb::Variant(vb::Null{})},
         {"pr", p.representante ? vb::Variant(p.provincia) : vb::Variant(vb::Null{})},
         {"k", p.clave},
         {"s", vb::Variant(static_cast<std::int32_t>(p.subclave))},
         {"e", vb::Variant(static_cast<std::int32_t>(p.devengo))},
         {"d", p.discapacidad},
         {"cm", vb::Variant(static_cast<std::int32_t>(p.ceutaMelilla ? 1 : 0))},
         {"i", vb::Variant(*vb::Currency::parse(p.percepcion))},
         {"t", vb::Variant(*vb::Currency::parse(p.retencion))}});
    ++siguiente_;
}

// Only "C" selects the CAS query; any other language gets the EUS one. A failed connection is
// recorded as a test failure, but the engine is still returned.
std::unique_ptr<clsConsultas> EntornoConsulta::motor(const std::string& idioma) {
    auto m = std::make_unique<clsConsultas>(modelo.mensajes, modelo.objetos);
    m->strIdioma = idioma;
    m->strConsultaDatos = idioma == "C" ? "CONSULTA_PER_CAS" : "CONSULTA_PER_EUS";
    m->StrFicheroINI = "TELVO_2006.INI";
    m->strCarpetaPrograma = modelo.dir.path().string();
    m->DtbLectura = std::make_unique<clsInterfazAlmacDAO36>();
    m->DtbEscritura = std::make_unique<clsInterfazAlmacDAO36>();
    EXPECT_TRUE(m->DtbLectura->booConectar(modelo.rutaCatalogo, false, true));
    EXPECT_TRUE(m->DtbEscritura->booConectar(modelo.rutaDatos, false, true));
    form->setProperty("booDesarrollo", false);
    return m;
}

std::vector<std::string> columna(const QTreeWidget& lista, int c) {
    std::vector<std::string> textos;
    for (int i = 0; i < lista.topLevelItemCount(); ++i) textos.push_back(lista.topLevelItem(i)->text(c).toStdString());
    return textos;
}

}  // namespace consulta_test
