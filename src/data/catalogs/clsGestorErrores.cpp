/*
 * Loads error definitions and the reported objects with their fields from three tables into keyed
 * collections, then answers look-ups from memory. booInicializar opens the database read-only,
 * runs both loaders and closes it, so no look-up touches the database afterwards. Objects are read
 * one by one, and each triggers its own query for its fields. Failures are shown where they occur
 * and travel up as false, while rows added before a failure stay in the collections. Look-ups
 * expect loading to have happened first; otherwise they report the item as missing.
 */
#include "data/catalogs/clsGestorErrores.h"

#include <optional>

#include "common/UTL_BAS.h"
#include "common/UTL_COL.h"
#include "data/catalogs/clsListaErrores.h"
#include "platform/db/Database.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"

namespace {

void aviso(const std::string& texto, const std::string& titulo) {
    ui::msgBox(texto, ui::style::Information, titulo);
}

bool existeTabla(db::Database& p_Dtb, const std::string& p_strTabla) {
    try {
        return p_Dtb.hasTable(p_strTabla);
    } catch (...) {
        return false;  // any failure counts as absence
    }
}

std::string textoConsultaFallida(const std::string& sql) {
    return "No se ha podido ejecutar la consulta [ " + sql + " ] en la base de datos";
}

std::int32_t entero(const std::string& texto) { return vb::Variant(texto).toLong(); }

}  // namespace

const clsDefError* clsGestorErrores::objDefError(std::int32_t p_lngCodigoError) const {
    // The key is the plain decimal code, so 12 is looked up as "12", with no padding, exactly as
    // booCargarErrores files it.
    if (const clsDefError* definicion = colErrores.find(std::to_string(p_lngCodigoError))) return definicion;
    aviso("No existe el error con código " + std::to_string(p_lngCodigoError) + " en la tabla de errores " +
              vb::UCase(strTablaErrores),
          "Propiedad Obtener Error");
    return nullptr;
}

const clsDefObjeto* clsGestorErrores::objDefObjeto(std::string& p_strNombreObjeto) const {
    p_strNombreObjeto = vb::UCase(vb::Trim(p_strNombreObjeto));
    if (const clsDefObjeto* objeto = colObjetos.find(p_strNombreObjeto)) return objeto;
    // The message names the object definition table, as users have always read it.
    aviso("No existe el objeto " + p_strNombreObjeto + " en la tabla de objetos " + vb::UCase(strTablaObjetos),
          "Propiedad Obtener Objeto");
    return nullptr;
}

const clsDefObjeto* clsGestorErrores::objDefObjeto(std::string_view p_strNombreObjeto) const {
    std::string nombre(p_strNombreObjeto);
    return objDefObjeto(nombre);
}

const clsDefCampo* clsGestorErrores::objDefCampo(std::string& p_strNombreObjeto, std::string& p_strNombreCampo) const {
    // Both names are normalised before any look-up, so the caller gets them back trimmed and in
    // upper case even when the object is missing.
    p_strNombreObjeto = vb::UCase(vb::Trim(p_strNombreObjeto));
    p_strNombreCampo = vb::UCase(vb::Trim(p_strNombreCampo));
    const clsDefObjeto* objeto = objDefObjeto(p_strNombreObjeto);
    // With no object the field is not looked up, so the user sees one message rather than two.
    return objeto ? objeto->objCampo(p_strNombreCampo) : nullptr;
}

const clsDefCampo* clsGestorErrores::objDefCampo(std::string_view p_strNombreObjeto,
                                                 std::string_view p_strNombreCampo) const {
    std::string objeto(p_strNombreObjeto);
    std::string campo(p_strNombreCampo);
    return objDefCampo(objeto, campo);
}

// Call it once per catalogue: the collections are not emptied here, so codes kept from an earlier
// call count as duplicates.
bool clsGestorErrores::booInicializar() {
    bool ok = true;
    // The loaders put the table names straight into their SQL text, so the names have to be set
    // before this call.
    strTablaErrores = vb::UCase(vb::Trim(strTablaErrores));
    strTablaObjetos = vb::UCase(vb::Trim(strTablaObjetos));
    strTablaMaestroObjetos = vb::UCase(vb::Trim(strTablaMaestroObjetos));
    // The path names a file: trimmed, never upper-cased.
    strBDL = vb::Trim(strBDL);
    std::unique_ptr<db::Database> base;
    try {
        base = db::Database::open(strBDL, db::OpenMode::ReadOnly);
    } catch (...) {
        ui::showFailure("Abrir Base Datos", ui::describeCurrentException());
        return false;
    }
    // Both loads run whatever the first returns, so one call reports the problems of errors and
    // objects together.
    if (!booCargarErrores(*base)) ok = false;
    if (!booCargarObjetos(*base)) ok = false;
    // A failed close is shown but leaves the result alone, since the data is already in memory.
    try {
        base->close();
    } catch (...) {
        ui::showFailure("CerrarBD", ui::describeCurrentException());
    }
    return ok;
}

bool clsGestorErrores::booCargarErrores(db::Database& p_Dtb) {
    const std::string titulo = "Cargar Errores";
    bool ok = true;
    try {
        // The table is tested first so that a missing one gets its own message instead of the
        // failed-query one.
        if (!existeTabla(p_Dtb, strTablaErrores)) {
            aviso("No existe la tabla de errores " + vb::UCase(strTablaErrores) + " en la base de datos", titulo);
            return false;
        }
        // The column order matters: rows are read by position from 1, so item(1) is CODIGO,
        // item(4) is TIPO and item(5) is ORDEN.
        const std::string sql = "SELECT CODIGO, TXT_CAS, TXT_EUS, TIPO, ORDEN FROM " + strTablaErrores + " ORDER BY ORDEN";
        FilasConsulta filas;
        if (!UTL_BAS::booBAS_CargarColeccion(p_Dtb, filas, sql, 0)) {
            aviso(textoConsultaFallida(sql), titulo);
            return false;
        }
        // After an unexpected failure the later rows are still checked but none is added.
        bool fallo = false;
        // An invalid type or a repeated code ends the load at once, whereas an exception only
        // spoils the result and lets the remaining rows be checked.
        for (const FilaConsulta& fila : filas) {
            try {
                // booValidarTipoError rewrites its argument, so it gets a copy; for " grave " the
                // copy becomes "GRAVE" and passes.
                std::string tipo = fila.item(4);
                clsDefError definicion;
                if (!definicion.booValidarTipoError(tipo)) {
                    aviso("El tipo de error " + vb::UCase(fila.item(4)) + " es inválido", titulo);
                    return false;
                }
                if (fallo) continue;
                definicion.lngCodigo = entero(fila.item(1));
                definicion.strDesCas = fila.item(2);
                definicion.strDesEus = fila.item(3);
                definicion.lngOrden = entero(fila.item(5));
                // The type is kept as stored, not in its checked form, which is why comparisons go
                // through strTipoNormalizado.
                definicion.strTipo = fila.item(4);
                const std::string clave = std::to_string(definicion.lngCodigo);
                if (UTL_COL::booExisteClave(clave, colErrores)) {
                    aviso("El error con código " + clave + " ya existe en la tabla de errores " +
                              vb::UCase(strTablaErrores) + " de la base de datos",
                          titulo);
                    return false;
                }
                colErrores.add(std::move(definicion), clave);
            } catch (...) {
                ui::showFailure(titulo, ui::describeCurrentException());
                fallo = true;
                ok = false;
            }
        }
    } catch (...) {
        ui::showFailure(titulo, ui::describeCurrentException());
        ok = false;
    }
    return ok;
}

bool clsGestorErrores::booCargarObjetos(db::Database& p_Dtb) {
    const std::string titulo = "Cargar Objetos - Campos";
    try {
        if (!existeTabla(p_Dtb, strTablaMaestroObjetos)) {
            aviso("No existe la tabla maestro " + vb::UCase(strTablaMaestroObjetos) + " en la base de datos", titulo);
            return false;
        }
        const std::string sql = "SELECT OBJETO, DES_CAS, DES_EUS, ORDEN FROM " + strTablaMaestroObjetos + " ORDER BY ORDEN";
        FilasConsulta filas;
        if (!UTL_BAS::booBAS_CargarColeccion(p_Dtb, filas, sql, 0)) {
            aviso(textoConsultaFallida(sql), titulo);
            return false;
        }
        // An object is added only once its fields are loaded; a failure stops the loop, keeping
        // the objects added before it.
        for (const FilaConsulta& fila : filas) {
            clsDefObjeto objeto;
            objeto.strNombre = fila.item(1);
            objeto.strDesCas = fila.item(2);
            objeto.strDesEus = fila.item(3);
            objeto.lngOrden = entero(fila.item(4));
            // colCargarCampos normalises the name it receives, so it works on a copy and the
            // object keeps the name as stored.
            std::string nombre = fila.item(1);
            if (!colCargarCampos(p_Dtb, nombre, objeto.colCampos)) return false;
            if (UTL_COL::booExisteClave(objeto.strNombre, colObjetos)) {
                aviso("El objeto " + objeto.strNombre + " ya existe en la tabla de maestro " +
                          vb::UCase(strTablaMaestroObjetos) + " de la base de datos",
                      titulo);
                return false;
            }
            const std::string clave = objeto.strNombre;
            colObjetos.add(std::move(objeto), clave);
        }
        return true;
    } catch (...) {
        ui::showFailure(titulo, ui::describeCurrentException());
        return false;
    }
}

bool clsGestorErrores::colCargarCampos(db::Database& p_Dtb, std::string& p_strObjeto,
                                       vb::Collection<clsDefCampo>& p_colCampos) {
    const std::string titulo = "Cargar Campos";
    try {
        p_strObjeto = vb::UCase(vb::Trim(p_strObjeto));
        if (!existeTabla(p_Dtb, strTablaObjetos)) {
            aviso("No existe la tabla de objetos " + vb::UCase(strTablaObjetos) + " en la base de datos", titulo);
            return false;
        }
        // The object name is a value from the master table and goes in as quoted text; the table
        // name is inserted as it stands.
        const std::string sql = "SELECT CAMPO, DES_CAS, DES_EUS, ORDEN FROM " + strTablaObjetos +
                                " WHERE OBJETO = " + db::quoteText(p_strObjeto) + " ORDER BY ORDEN";
        FilasConsulta filas;
        if (!UTL_BAS::booBAS_CargarColeccion(p_Dtb, filas, sql, 0)) {
            aviso(textoConsultaFallida(sql), titulo);
            return false;
        }
        // Fields gather in a local collection and are handed over only when all rows passed, so a
        // failure leaves the caller's collection unchanged.
        vb::Collection<clsDefCampo> campos;
        for (const FilaConsulta& fila : filas) {
            clsDefCampo campo;
            campo.strNombre = fila.item(1);
            campo.strDesCas = fila.item(2);
            campo.strDesEus = fila.item(3);
            campo.lngOrden = entero(fila.item(4));
            // Field names need to be unique only within their object, since each object has its
            // own collection.
            if (UTL_COL::booExisteClave(campo.strNombre, campos)) {
                aviso("El campo " + campo.strNombre + " del objeto " + p_strObjeto + " ya existe en la tabla de objetos " +
                          vb::UCase(strTablaObjetos) + " de la base de datos",
                      titulo);
                return false;
            }
            const std::string clave = campo.strNombre;
            campos.add(std::move(campo), clave);
        }
        p_colCampos = std::move(campos);
        return true;
    } catch (...) {
        ui::showFailure(titulo, ui::describeCurrentException());
        return false;
    }
}

std::shared_ptr<clsListaErrores> clsGestorErrores::objCrearListaErrores() {
    return ui::trapped<std::shared_ptr<clsListaErrores>>("Crear Lista Errores", nullptr, [&] {
        // Lists share ownership of the catalogue, so the catalogue must itself be held by a
        // shared_ptr; otherwise lock() gives null and the raised error ends in a null result.
        std::shared_ptr<clsGestorErrores> propio = weak_from_this().lock();
        if (!propio) vb::raise(vb::err::ObjectVariableNotSet);
        auto lista = std::make_shared<clsListaErrores>();
        // Replaces the empty catalogue that the list's constructor made for itself.
        lista->objGestorErrores = std::move(propio);
        return lista;
    });
}
