/*
 * Feeds a filter combo from the declarations query and writes the user's choice back as a filter.
 * The code and description columns are the manager's own objects, shared by pointer, so a value
 * stored in objCampoCodigo reaches the manager's next WHERE clause directly. The calls run in the
 * order booCargar, CargarValores, CargarComboBox, and lngValorSeleccionado then relies on the box
 * entries following the order of colValores.
 */
#include "filing/manager/clsComboConsulta.h"

#include <QComboBox>

#include "filing/manager/NumeroCatalogo.h"
#include "filing/manager/clsCampoConsulta.h"
#include "filing/manager/clsGesPresentacion.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

bool clsComboConsulta::castellano() const { return !objGesPresentacion || objGesPresentacion->strIdioma == "C"; }

bool clsComboConsulta::booCargar(const FilaConsulta& p_Valores) {
    ui::StepRunner pasos("Cargar Valores de Combo");
    pasos.step([&] { strNombre = vb::UCase(vb::Trim(p_Valores["NOMBRE"])); });
    pasos.step([&] { strDescripcion = p_Valores[castellano() ? "DES_CAS" : "DES_EUS"]; });
    pasos.step([&] {
        if (!objGesPresentacion) vb::raise(vb::err::ObjectVariableNotSet);
        // Looked up by name in colCampos, so the manager must have loaded its columns before its
        // combos.
        objCampoCodigo = objGesPresentacion->colCampos.item(p_Valores["CAMPO_CODIGO"]);
        objCampoDescripcion = objGesPresentacion->colCampos.item(p_Valores["CAMPO_DESCRIPCION"]);
    });
    pasos.step([&] { booOpcionTodos = vb::UCase(vb::Trim(p_Valores["OPCION_TODOS"])) == "S"; });
    pasos.step([&] { lngAnchura = NumeroCatalogo::lngEntero(p_Valores["ANCHURA"]); });
    return pasos.ok();
}

// The query has no WHERE clause, so the values offered do not shrink with the filters already set.
void clsComboConsulta::CargarValores() {
    ui::StepRunner pasos("Cargar");
    std::string sql;
    pasos.step([&] {
        if (!objCampoCodigo || !objCampoDescripcion || !objGesPresentacion) vb::raise(vb::err::ObjectVariableNotSet);
        const std::string codigo = objCampoCodigo->strCampoTabla();
        const std::string descripcion = objCampoDescripcion->strCampoTabla();
        // A combo that shows its codes names the column once: a row cannot hold one name twice.
        const std::string columnas = vb::EqualText(codigo, descripcion) ? codigo : codigo + "," + descripcion;
        sql = "SELECT DISTINCT " + columnas + " FROM " + objGesPresentacion->strConsulta + " ORDER BY " + codigo;
    });
    // Emptied before the query runs, so a failed read does not leave the values of an earlier load
    // behind.
    colValores.clear();
    pasos.step([&] {
        if (sql.empty()) return;
        if (!objGesPresentacion->dtbW) vb::raise(vb::err::ObjectVariableNotSet);
        UTL_BAS::booBAS_CargarColeccion(*objGesPresentacion->dtbW, colValores, sql, 0);
    });
    // Runs even when the query failed; the list then still offers the no-filter entry. The entry
    // goes in front of row 1 because the query's rows are already there.
    pasos.step([&] {
        if (!booOpcionTodos) return;
        if (colValores.empty()) colValores.add(FilaConsulta());
        else colValores.addBefore(FilaConsulta(), std::nullopt, 1L);
    });
}

void clsComboConsulta::CargarComboBox(QComboBox* p_Cbo) {
    ui::StepRunner pasos("Cargar Combo Box");
    pasos.step([&] {
        if (!p_Cbo || !objCampoDescripcion) vb::raise(vb::err::ObjectVariableNotSet);
        p_Cbo->setToolTip(QString::fromStdString(objCampoDescripcion->strDescripcion));
        p_Cbo->clear();
    });
    if (!p_Cbo) return;
    bool algunoElegido = false;
    for (const FilaConsulta& fila : colValores) {
        pasos.step([&] {
            if (!objCampoCodigo || !objCampoDescripcion || !objGesPresentacion) vb::raise(vb::err::ObjectVariableNotSet);
            // Both sides are trimmed and upper-cased, so a saved filter "a1 " still finds the code
            // "A1". If one code occurs with two descriptions, both entries match and the last one
            // becomes current.
            const std::string seleccion = vb::UCase(vb::Trim(objCampoCodigo->strValorSeleccion));
            bool elegir = false;
            if (fila.empty()) {
                p_Cbo->addItem(QString::fromStdString(objGesPresentacion->objGestorMensajes->strMensaje("(TODOS)")));
                elegir = seleccion.empty();
            } else {
                p_Cbo->addItem(QString::fromStdString(fila[objCampoDescripcion->strCampoTabla()]));
                elegir = vb::UCase(vb::Trim(fila[objCampoCodigo->strCampoTabla()])) == seleccion;
            }
            if (elegir) {
                p_Cbo->setCurrentIndex(p_Cbo->count() - 1);
                algunoElegido = true;
            }
        });
    }
    // Adding to an empty list makes its first entry current: none unless one matched.
    if (!algunoElegido) p_Cbo->setCurrentIndex(-1);
}

void clsComboConsulta::lngValorSeleccionado(long p_lngIndice) {
    try {
        if (!objCampoCodigo) vb::raise(vb::err::ObjectVariableNotSet);
        std::string valor;
        // Entry 0 of the box is row 1 of colValores. Index -1 and the row without values both
        // leave valor empty, which removes the filter.
        if (p_lngIndice >= 0) {
            const FilaConsulta* fila = nullptr;
            try {
                fila = &colValores.item(p_lngIndice + 1);
            } catch (...) {
                // An index beyond the list also removes the old filter before the failure is
                // shown, so the query does not go on using a choice that is no longer valid.
                objCampoCodigo->strValorSeleccion.clear();
                throw;
            }
            if (!fila->empty()) valor = fila->item(objCampoCodigo->strCampoTabla());
        }
        objCampoCodigo->strValorSeleccion = valor;
    } catch (...) {
        ui::showFailure("Property let Valor Seleccionado", ui::describeCurrentException());
    }
}
