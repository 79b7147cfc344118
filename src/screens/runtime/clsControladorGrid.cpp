/*
 * Loads query results into Datos and shows them in the bound grid, keeping both in the same order
 * so that a position in one leads to the other. Conditions, columns, dependent controls and
 * selection fields are registered first; Inicializar then binds the managers and applies the
 * columns, and it must run before CargarGrid. CargarGrid chains the query, the filling of the
 * grid, the reselection and the enabling of dependent controls. Printing works from the instances
 * it is given and takes only widths and alignments from a grid. Positions in Datos and in the
 * property lists count from 1, grid columns from 0.
 */
#include "screens/runtime/clsControladorGrid.h"

#include <QCoreApplication>
#include <QWidget>

#include "common/UTL_STR.h"
#include "data/db/FuncConversionYColecciones.h"
#include "data/objects/clsgestorObjetos.h"
#include "platform/print/Printer.h"
#include "platform/ui/DialogService.h"
#include "platform/qtui/FormControls.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "screens/runtime/FlexGrid.h"
#include "screens/runtime/UTL_IMP.h"
#include "screens/runtime/clsGestorPantallas.h"

namespace {

// Texts compared exactly, numbers by value.
bool mismoValor(const vb::Variant& a, const vb::Variant& b) {
    auto numero = [](const vb::Variant& v) {
        switch (v.type()) {
            case vb::VarType::Integer:
            case vb::VarType::Long:
            case vb::VarType::Currency:
            case vb::VarType::Double:
            case vb::VarType::Single:
            case vb::VarType::Byte: return true;
            default: return false;
        }
    };
    // An Integer 5 matches a Double 5.0 because both become doubles. When either side is not a
    // number, the comparison of vb::Variant decides.
    if (numero(a) && numero(b)) return a.toDouble() == b.toDouble();
    return a == b;
}

// Zero and a text of blanks are not empty and do filter; only an unset, Null or zero-length value
// counts as empty.
bool valorVacio(const vb::Variant& v) {
    return v.isEmpty() || v.type() == vb::VarType::Null || (v.type() == vb::VarType::String && v.toString().empty());
}

// Runs pending events in the middle of a load, which keeps the window painting. Handlers may
// therefore run while Datos and the grid are only partly filled.
void ceder() { QCoreApplication::processEvents(); }

}  // namespace

// Values pair by order with the fields of AddCampoSeleccion. They survive a load, so reset them
// before adding the next set: leftovers make the counts differ and nothing is reselected.
void clsControladorGrid::ValoresSeleccion_ADD(const vb::Variant& p_varValor) { valoresSeleccion_.push_back(p_varValor); }

void clsControladorGrid::ValoresSeleccion_RESET() { valoresSeleccion_.clear(); }

// Only stored here; Inicializar applies the list to the grid, so a column added later has no
// effect until it runs again.
void clsControladorGrid::AddColumna(std::int32_t p_lngColumna, std::int32_t p_lngAncho, std::int32_t p_lngAlineacion) {
    columnas_.push_back({p_lngColumna, p_lngAncho, p_lngAlineacion});
}

void clsControladorGrid::Inicializar(const clsGestorPantallas* p_GestorPantallas,
                                     InterfazConexSQL* p_GestorConexionesSQL,
                                     InterfazAlmacenamiento* p_GestorAlmacenamiento,
                                     const clsgestorObjetos* p_GestorObjetos, QWidget* p_Form,
                                     const std::string& p_strConexion, const std::string& p_strItem,
                                     const std::string&, FlexGrid* p_Grid) {
    gestorPantallas_ = p_GestorPantallas;
    gestorConexiones_ = p_GestorConexionesSQL;
    gestorAlmacenamiento_ = p_GestorAlmacenamiento;
    gestorObjetos_ = p_GestorObjetos;
    form_ = p_Form;
    strConexion_ = p_strConexion;
    strItem_ = p_strItem;
    grid_ = p_Grid;
    for (CondicionConsulta& c : condiciones_) {
        ui::trappedBool("Inicialización del Grid ...", [&] {
            // Raised before the lookup, so a column name that is already set is not replaced.
            if (!c.CAMPO.empty()) vb::raise(vb::err::DuplicateKey);
            c.CAMPO = gestorConexiones_->strNombreCampoBas(strConexion_, strItem_, c.PROPIEDAD);
            return true;
        });
    }
    for (const Columna& c : columnas_) {
        ui::trappedBool("Columnas del grid", [&] {
            // Registered columns count from 1 and grid columns from 0: column 1 sets grid column
            // 0.
            grid_->setColWidth(c.columna - 1, c.ancho);
            grid_->setColAlignment(c.columna - 1, c.alineacion);
            return true;
        });
    }
}

// Counts the instances and not the grid's rows, since an empty list still shows one blank row.
std::int32_t clsControladorGrid::lngFilas() const { return static_cast<std::int32_t>(Datos.count()); }

// With one fixed row the result is also the position of the row's instance in Datos. No selection
// (-1), no grid and an error all give 0.
std::int32_t clsControladorGrid::lngFilaSeleccionada() const {
    try {
        return grid_ ? std::max(0, grid_->RowSel()) : 0;
    } catch (...) {
        return 0;
    }
}

// Inicializar fills in the column only for conditions present when it runs. One added afterwards
// keeps p_strCampo as given, even if empty.
void clsControladorGrid::AddCondicionConsulta(const std::string& p_strCampoItem, const std::string& p_strOperando,
                                              const vb::Variant& p_varValor, const std::string& p_strCampo) {
    condiciones_.push_back(CondicionConsulta{p_strCampo, p_strOperando, p_strCampoItem, p_varValor});
}

// Removes the first condition on that property and leaves any later ones. The return must follow
// the erase, which invalidates the iterator.
void clsControladorGrid::RemoveCondicionConsulta(const std::string& p_strCampoItem) {
    for (auto it = condiciones_.begin(); it != condiciones_.end(); ++it)
        if (it->PROPIEDAD == p_strCampoItem) {
            condiciones_.erase(it);
            return;
        }
}

void clsControladorGrid::AddControlDependiente(const std::string& p_strNombre, std::int16_t p_intIndex) {
    dependientes_.push_back({p_strNombre, p_intIndex});
}

// The number is the position, from 1, of the value within an instance, not a grid column.
void clsControladorGrid::AddCampoSeleccion(std::int16_t p_intNumero) { camposSeleccion_.push_back(p_intNumero); }

void clsControladorGrid::CargarGrid(const CamposOrden& p_CamposOrden, bool p_booFilaTopRow) {
    ui::StepRunner pasos("Cargar Grid");
    pasos.step([&] { Datos = vb::Collection<ValoresObjeto>(); });
    pasos.step([&] { booCargarDatos(p_CamposOrden); });
    pasos.step([&] { CargarFlexGrid(grid_, Datos, *gestorObjetos_, strItem_, strIdioma); });
    // Read after the load step, so it reflects the new rows; both the reselection and the
    // dependent controls rely on it.
    const bool hayFilas = !Datos.empty();
    pasos.step([&] {
        if (!hayFilas) return;
        const std::int32_t fila = lngFilaAReseleccionar();
        if (fila == 0) return;
        SeleccionarFilaGrid(grid_, fila);
        // Turns a position in Datos into a grid row: position 3 is grid row 3 with a header and 2
        // without. The grid scrolls only when asked to and the row is out of view.
        const int filaGrid = fila + grid_->FixedRows() - 1;
        if (p_booFilaTopRow && !grid_->RowIsVisible(filaGrid)) grid_->setTopRow(filaGrid);
    });
    for (const ControlDependiente& d : dependientes_) {
        try {
            // A name that is not found on the form is passed over, and an error on one control
            // does not keep the others from being set.
            if (QWidget* control = qtui::findControl(*form_, d.nombre, d.indice)) control->setEnabled(hayFilas);
        } catch (...) {
        }
    }
}

// Returns the position in Datos of the first row whose selection fields all match, or 0 for none.
// Fields and values must be equal in number; with no fields registered nothing is ever reselected,
// where an empty comparison would otherwise match the first row.
std::int32_t clsControladorGrid::lngFilaAReseleccionar() const {
    if (camposSeleccion_.empty() || camposSeleccion_.size() != valoresSeleccion_.size()) return 0;
    for (long i = 1; i <= Datos.count(); ++i) {
        const ValoresObjeto& fila = Datos.item(i);
        bool coincide = true;
        for (std::size_t n = 0; coincide && n < camposSeleccion_.size(); ++n) {
            const long posicion = camposSeleccion_[n];
            // The range test must come before the item access: a field number beyond the
            // instance's values counts as a mismatch.
            coincide = posicion >= 1 && posicion <= fila.count() && mismoValor(fila.item(posicion), valoresSeleccion_[n]);
        }
        if (coincide) return static_cast<std::int32_t>(i);
    }
    return 0;
}

bool clsControladorGrid::booCargarDatos(const CamposOrden& p_CamposOrden) {
    return ui::trappedBool("Carga de una lista", [&] {
        // Cleared up front so that each early return below leaves an empty list and no rows of an
        // earlier query.
        Datos.clear();
        ValoresObjeto criterio;
        if (!gestorObjetos_->booCrearObjeto(strItem_, criterio)) return false;
        for (const CondicionConsulta& c : condiciones_) {
            // A condition that cannot filter shows nothing rather than the whole table.
            if (valorVacio(c.VALOR)) return false;
            // The criterion object takes each value through the object manager, which can refuse
            // it; the whole load then stops before any SQL is generated.
            if (!gestorObjetos_->AsignarValor(strItem_, c.PROPIEDAD, c.VALOR, criterio)) return false;
        }
        DatosObjetos valores;
        valores.add(std::move(criterio), strItem_);
        std::string sql;
        if (!gestorConexiones_->booGenerarCONSULTA(strConexion_, valores, p_CamposOrden, condiciones_, *gestorObjetos_,
                                                   sql))
            return false;
        ResultadoConsulta filas;
        if (!gestorAlmacenamiento_->booRecuperarDatosSQL(sql, filas)) return false;
        // Each result row is converted into a fresh instance, wrapped in a one-entry DatosObjetos
        // because the conversion works on such a set, and then moved out into Datos.
        for (const FilaConsulta& fila : filas) {
            ValoresObjeto instancia;
            gestorObjetos_->booCrearObjeto(strItem_, instancia);
            DatosObjetos destino;
            destino.add(std::move(instancia), strItem_);
            gestorConexiones_->booBAS_MEM(strConexion_, fila, destino, *gestorObjetos_);
            Datos.add(std::move(destino.item(strItem_)));
            ceder();
        }
        return true;
    });
}

// Fills the grid around one spare data row: the old rows are cut down to one, the new ones are
// inserted before it, and the spare is removed at the end or blanked when there are no data. With
// a header and 3 instances the new rows take grid rows 1 to 3, the spare moves to row 4 of 5, and
// row 4 is removed.
void clsControladorGrid::CargarFlexGrid(FlexGrid* p_Grid, const vb::Collection<ValoresObjeto>& p_Datos,
                                        const clsgestorObjetos& p_GestorObjetos, const std::string& p_strObjeto,
                                        const std::string& p_strIdioma) {
    ui::StepRunner pasos("Cargar Grid");
    pasos.step([&] {
        while (p_Grid->Rows() - p_Grid->FixedRows() > 1) p_Grid->RemoveItem(p_Grid->FixedRows());
        if (p_Grid->Rows() - p_Grid->FixedRows() < 1) p_Grid->setRows(p_Grid->FixedRows() + 1);
    });
    ListaNombres propiedades;
    pasos.step([&] { p_GestorObjetos.ObtenerListaPropiedades(p_strObjeto, propiedades); });
    // Stays null when the item object's interface cannot be fetched. The rows are then skipped,
    // while the headers and the clean-up of the spare row still run.
    const clsInterfazPantalla* interfaz = nullptr;
    pasos.step([&] { interfaz = &gestorPantallas_->Interfaces.item(strItem_); });
    if (interfaz) {
        for (long i = 1; i <= p_Datos.count(); ++i) {
            pasos.step([&] {
                DatosObjetos fila;
                fila.add(p_Datos.item(i), strItem_);
                // The insert position keeps the grid in the order of p_Datos: instance 1 goes
                // directly below the fixed rows.
                p_Grid->AddItem(interfaz->strMEM_GRID(fila, p_GestorObjetos, p_strIdioma),
                                static_cast<int>(i) + p_Grid->FixedRows() - 1);
                ceder();
            });
        }
    }
    pasos.step([&] {
        // Property k heads grid column k - 1, the same pairing that ImprimirFlexGrid uses for
        // widths and alignments.
        for (long k = 1; k <= propiedades.count(); ++k)
            p_Grid->setTextMatrix(0, static_cast<int>(k) - 1,
                                  p_GestorObjetos.strDescripcion(p_strObjeto, propiedades.item(k), p_strIdioma));
    });
    // More than one data row means that at least one was inserted, so the last is the spare.
    // Otherwise the spare is all there is, and its old texts are wiped.
    pasos.step([&] {
        if (p_Grid->Rows() - p_Grid->FixedRows() > 1)
            p_Grid->RemoveItem(p_Grid->Rows() - 1);
        else
            for (int c = 0; c < p_Grid->Cols(); ++c) p_Grid->setTextMatrix(p_Grid->FixedRows(), c, {});
    });
    // The first row is the default selection; CargarGrid may move it afterwards.
    pasos.step([&] { SeleccionarFilaGrid(p_Grid, 1); });
}

// p_lngNum counts data rows from 1. Errors are swallowed, so a row that cannot be selected does
// not interrupt a load.
void clsControladorGrid::SeleccionarFilaGrid(FlexGrid* p_Grid, std::int32_t p_lngNum) {
    try {
        p_Grid->SeleccionarFila(p_lngNum + p_Grid->FixedRows() - 1);
    } catch (...) {
    }
}

// Works in two passes: the first turns all instances into cell texts and finds the widths and
// totals, the second prints. Nothing can be printed earlier, because the width of a column depends
// on its longest cell in the whole list.
void clsControladorGrid::ImprimirFlexGrid(const std::string& p_strTitulo, const std::string& p_strTitulo2,
                                          const FlexGrid* p_Grid, const vb::Collection<ValoresObjeto>& p_Datos,
                                          const clsgestorObjetos& p_GestorObjetos, const std::string& p_strObjeto,
                                          const std::string& p_strIdioma, const std::vector<std::string>& p_colTotales,
                                          bool p_booHorizontal, std::int32_t p_lngTama) {
    namespace fc = FuncConversionYColecciones;
    ui::StepRunner pasos("Cargar Grid");
    print::Printer& impresora = print::printer();
    // The printer is shared by the process, so its document name is kept here and put back after
    // the job ends.
    const std::string tituloAnterior = impresora.documentName();
    pasos.step([&] {
        if (!vb::Trim(p_strTitulo).empty())
            impresora.setDocumentName(p_strTitulo);
        else if (!vb::Trim(p_strTitulo2).empty())
            impresora.setDocumentName(p_strTitulo2);
    });
    ui::dialogs().setBusy(true);
    pasos.step([&] { impresora.setOrientation(p_booHorizontal ? 2 : 1); });

    struct Columna {
        std::string propiedad;
        long ancho = 0;
        vb::Currency total;
        bool impresa = false;
        int justificacion = UTL_STR::JustificarIzquierda;
    };
    std::vector<Columna> columnas;
    pasos.step([&] {
        ListaNombres propiedades;
        p_GestorObjetos.ObtenerListaPropiedades(p_strObjeto, propiedades);
        for (long k = 1; k <= propiedades.count(); ++k) {
            Columna c;
            c.propiedad = propiedades.item(k);
            c.ancho = p_GestorObjetos.lngNumero(p_strObjeto, c.propiedad);
            const int col = static_cast<int>(k) - 1;
            // A column of width 0 in the grid is left out of the print, and without a grid no
            // column is printed.
            c.impresa = p_Grid && p_Grid->ColWidth(col) > 0;
            const int alineacion = p_Grid ? p_Grid->ColAlignment(col) : 0;
            // Reduces the grid's nine alignment codes to three: 4 prints centred, 7 right, and
            // anything outside 3 to 8 left.
            c.justificacion = alineacion >= 3 && alineacion <= 5   ? UTL_STR::JustificarCentro
                              : alineacion >= 6 && alineacion <= 8 ? UTL_STR::JustificarDerecha
                                                                   : UTL_STR::JustificarIzquierda;
            columnas.push_back(std::move(c));
        }
    });
    std::vector<std::string> cabecera;
    pasos.step([&] {
        for (const Columna& c : columnas) cabecera.push_back(p_GestorObjetos.strDescripcion(p_strObjeto, c.propiedad, p_strIdioma));
    });
    std::vector<std::vector<std::string>> filas;
    for (const ValoresObjeto& datos : p_Datos) {
        std::vector<std::string> celdas;
        pasos.step([&] {
            DatosObjetos fila;
            fila.add(datos, strItem_);
            gestorPantallas_->Interfaces.item(strItem_).MEM_LIST(fila, p_GestorObjetos, p_strIdioma, &celdas);
        });
        // Stops at the shorter of the two lists, since a row may yield fewer cells than there are
        // properties.
        for (std::size_t k = 0; k < columnas.size() && k < celdas.size(); ++k) {
            Columna& c = columnas[k];
            // Starts from the object's declared number and only grows: a declared 10 with a
            // longest cell of 14 prints 14 wide.
            c.ancho = std::max<long>(c.ancho, vb::Len(celdas[k]));
            // Names are compared without case or outer blanks. A column named twice in
            // p_colTotales is added twice.
            for (const std::string& total : p_colTotales)
                if (vb::UCase(vb::Trim(total)) == vb::UCase(vb::Trim(c.propiedad)))
                    pasos.step([&] { c.total = c.total + fc::curPAN_MEM(celdas[k], 2); });
        }
        filas.push_back(std::move(celdas));
    }

    // Joins the printed columns, each with a leading blank. A missing cell becomes padding, so the
    // columns after it stay aligned; totals are right-justified whatever the column's own
    // alignment.
    auto textoColumnas = [&](const std::vector<std::string>& celdas, bool totales) {
        std::string texto;
        for (std::size_t k = 0; k < columnas.size(); ++k) {
            if (!columnas[k].impresa) continue;
            const std::string celda = k < celdas.size() ? celdas[k] : std::string();
            texto += " " + UTL_STR::strJustificar(celda, UTL_STR::TipoTexto,
                                                  totales ? UTL_STR::JustificarDerecha : columnas[k].justificacion,
                                                  columnas[k].ancho);
        }
        return texto;
    };
    auto linea = [&](bool negrita, const std::string& texto) { UTL_IMP::ImprimirCadena(negrita, texto, p_lngTama); };
    // Row numbers keep all their digits: the number column widens for five digits or more.
    const long anchoNumero = std::max<long>(4, static_cast<long>(std::to_string(filas.size()).size()));
    // As wide as the row number plus its dot, so the headers and totals start where the row texts
    // do. Up to 9999 rows that is 4 + 1 = 5 blanks; 12345 rows make it 6.
    const std::string margen(static_cast<std::size_t>(anchoNumero + 1), ' ');
    std::string guiones;
    pasos.step([&] {
        const std::string columnasCabecera = textoColumnas(cabecera, false);
        // The rule covers the columns plus a margin on each side: 60 characters of columns with a
        // margin of 5 give 70 dashes. The titles are centred on this same length.
        guiones = std::string(static_cast<std::size_t>(vb::Len(columnasCabecera)) + 2 * margen.size(), '-');
        linea(true, guiones);
        const long largo = vb::Len(guiones);
        // The second title is printed only together with a first one, although it can name the
        // document by itself.
        if (!p_strTitulo.empty()) {
            linea(true, "");
            linea(true, UTL_STR::strJustificar(vb::UCase(vb::Trim(p_strTitulo)), UTL_STR::TipoTexto,
                                               UTL_STR::JustificarCentro, largo));
            if (!p_strTitulo2.empty()) {
                linea(true, "");
                linea(true, UTL_STR::strJustificar(vb::UCase(vb::Trim(p_strTitulo2)), UTL_STR::TipoTexto,
                                                   UTL_STR::JustificarCentro, largo));
            }
            linea(true, "");
        }
        linea(true, margen + columnasCabecera);
        linea(true, guiones);
        linea(true, "");
    });
    for (std::size_t r = 0; r < filas.size(); ++r)
        pasos.step([&] {
            linea(false, UTL_STR::strJustificar(std::to_string(r + 1), UTL_STR::TipoTexto, UTL_STR::JustificarDerecha,
                                                anchoNumero) +
                             "." + textoColumnas(filas[r], false));
        });
    if (!filas.empty() && !p_colTotales.empty())
        pasos.step([&] {
            std::vector<std::string> totales;
            // A total of zero prints as blank, which also keeps the columns that are not totalled
            // empty. One text is added for each column, printed or not, because textoColumnas goes
            // by position.
            for (const Columna& c : columnas)
                totales.push_back(c.total.scaled() == 0 ? std::string() : fc::strCurrencyMEM_PAN(c.total, true, 2, false));
            linea(true, "");
            linea(true, guiones);
            linea(true, margen + textoColumnas(totales, true));
            linea(true, guiones);
        });
    // Ends the print job; the document name is restored only after this, so the job keeps its
    // title.
    pasos.step([&] { impresora.endDoc(); });
    ui::dialogs().setBusy(false);
    impresora.setDocumentName(tituloAnterior);
}
