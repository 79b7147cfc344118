/*
 * Builds the world the grid tests run in: a temporary database with generated rows and list
 * definitions, and a list control on a host form that reads them. The constructor does the whole
 * set-up in order, from database to form to control, and can stop before the list is configured
 * and loaded so that a test can change data or connect events first. The other methods reach the
 * control's children by name and turn what they show into plain values to compare.
 */
#include "ListaPrueba.h"

#include <QLabel>
#include <filesystem>
#include <fstream>

#include "platform/qtui/FormControls.h"
#include "support/Numeros.h"
#include "support/qt/QtTestApplication.h"

namespace grid_test {

// A caller passes its own INI path to let two instances share a remembered order. The folder is
// declared first in the class, so it outlives the database and the form.
ListaPrueba::ListaPrueba(long filas, bool cargar, std::string ini) : ini_(std::move(ini)) {
    if (ini_.empty()) ini_ = dir_.file("TELVO_2006.INI");
    // Qt needs its application object before the first widget is made.
    testing_support::qtApplication();
    base_ = db::Database::create(dir_.file("DATOS.MDB"));
    std::ifstream esquema(std::filesystem::path(TELVO_SOURCE_DIR) / "catalog" / "DIVIVE06" / "schema_grid.sql");
    std::string linea, texto;
    // Comment lines are dropped first, since a semicolon inside one would end the statement early;
    // only the first statement of the schema is run.
    while (std::getline(esquema, linea))
        if (!linea.starts_with("--")) texto += linea + "\n";
    base_->execute(texto.substr(0, texto.find(';')));
    base_->execute(
        "CREATE TABLE PERC (NIF TEXT(9) COLLATE NOCASE, NOMBRE TEXT(60) COLLATE NOCASE, IMPORTE CURRENCY, COD LONG)");
    if (filas > 0)
        testing_support::porTramos(1, filas, [&](const std::string& tramo) {
            // Everything in a row follows from its number k: 14 gives 00000014Z, NOMBRE 000014,
            // 14000.5 and COD 14, so tests can work out any cell.
            base_->execute("INSERT INTO PERC SELECT printf('%08dZ', k), printf('NOMBRE %06d', k), k * 1000 + 0.5, k FROM " +
                           tramo);
        });
    const char* definiciones[] = {
        "('PRUEBA', 1, 'NIF', 'PERC', 'STR', 'X', 9, '', 'NIF', 'IFZ', 1100)",
        "('PRUEBA', 2, 'NOMBRE', 'PERC', 'STR', '', 20, '', 'Nombre', 'Izena', 2500)",
        "('PRUEBA', 3, 'IMPORTE', 'PERC', 'IMP', '', 6, '', 'Importe', 'Zenbatekoa', 1500)",
        "('PRUEBA', 4, 'COD', 'PERC', 'LNG', '', 4, '', 'Código', 'Kodea', 0)",
    };
    for (const char* d : definiciones)
        base_->execute(std::string("INSERT INTO DefGListas (dgNombre, dgPosicion, dgOrigenDato, dgTabla, dgTipoDato, "
                                   "dgClave, dgMaxLong, dgAlineacion, dgTextoCAS, dgTextoEUS, dgAncho) VALUES ") +
                       d);

    formulario_ = std::make_unique<QWidget>();
    formulario_->resize(800, 400);
    for (int i = 1; i <= 2; ++i) qtui::setControlName(*new QPushButton(formulario_.get()), "Cmd", i);
    // The form owns the control as its parent, so lista_ is a plain pointer and is not deleted
    // here.
    lista_ = new grid::ctrlLista(formulario_.get());
    grid::PropiedadesLista p;
    p.WidthLista = 6435;
    p.HeightLista = 3460;  // 15 rows of 225 twips
    lista_->LeerPropiedades(p);
    lista_->AnchoControl(6750);
    lista_->AltoControl(4770);
    lista_->FicheroINI(ini_);
    lista_->objFormulario(formulario_.get());
    lista_->AddControlDependiente("Cmd", 1);
    lista_->AddControlDependiente("Cmd", 2);
    lista_->BDRead(base_);
    lista_->BDWrite(base_);
    lista_->Rows(15);
    lista_->VisibleSel(false);
    formulario_->show();
    // Last, because configuring and loading use the database, INI and page size set above.
    if (cargar) {
        lista_->ConfigurarLista("PRUEBA");
        lista_->CargarDatos();
    }
}

grid::RejillaLista& ListaPrueba::rejilla() { return *lista_->findChild<grid::RejillaLista*>("grdLista"); }
QScrollBar& ListaPrueba::barra() { return *lista_->findChild<QScrollBar*>("scbLista"); }
QPushButton& ListaPrueba::dependiente(int i) {
    return *static_cast<QPushButton*>(qtui::findControl(*formulario_, "Cmd", i));
}
QPushButton& ListaPrueba::boton(const char* nombre) { return *lista_->findChild<QPushButton*>(nombre); }

// Zero stands for a row without a record, such as a spare row, since record numbers start at 1.
long ListaPrueba::registro(long fila) {
    const std::string t = rejilla().TextMatrix(fila, 0);
    return t.empty() ? 0 : std::stol(t);
}

std::string ListaPrueba::celda(long fila, long col) { return rejilla().TextMatrix(fila, col); }

std::string ListaPrueba::contador() {
    return static_cast<QLabel*>(qtui::findControl(*lista_, "lblNReg", 1))->text().toStdString();
}

std::string ListaPrueba::seleccionado(const std::string& campo) {
    const auto& e = lista_->colElementoSeleccionado();
    if (!e || !e->contains(campo)) return "<none>";
    return e->item(campo).toString();
}

}  // namespace grid_test
