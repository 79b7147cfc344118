/*
 * Serves message texts from two groups held in memory, falling back to a cache and then to
 * single-message queries for other groups. booInicializar must run first: it opens the connection
 * that later loads and queries share, and fills both tables. strMensaje picks the source by
 * comparing the normalised group name with the names of the two tables, and strMensajeInmediato
 * covers the rest. Read failures end in an empty text or false rather than an exception.
 */
#include "data/catalogs/clsGestorMensajes.h"

#include "platform/db/Database.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"

namespace {

std::string normalizado(const std::string& texto) { return vb::UCase(vb::Trim(texto)); }

// A column's value; NULL is an invalid use of Null, as the runtime reported it.
vb::Variant valorNoNulo(const db::Recordset& registros, const std::string& columna) {
    vb::Variant valor = registros.value(columna);
    if (valor.isNull()) vb::raise(vb::err::InvalidUseOfNull);
    return valor;
}

}  // namespace

// Defined here because the header only declares db::Database, and the unique_ptr needs the full
// type to destroy it.
clsGestorMensajes::clsGestorMensajes() = default;

// CerrarConexion swallows failures, so nothing from closing escapes the destructor.
clsGestorMensajes::~clsGestorMensajes() {
    colCache.clear();
    CerrarConexion();
}

void clsGestorMensajes::CerrarConexion() {
    try {
        if (objBaseDatos) objBaseDatos->close();
    } catch (...) {
    }
    // Outside the try, so the pointer is dropped even when close() failed.
    objBaseDatos.reset();
}

bool clsGestorMensajes::booInicializar(const std::string& p_strBaseDatos, const std::string& p_strTablaGlobal,
                                       const std::string& p_strTablaLocal) {
    try {
        const std::string global = normalizado(p_strTablaGlobal);
        const std::string local = normalizado(p_strTablaLocal);
        // The old connection goes first, so if opening fails no connection is left and later
        // queries raise ObjectVariableNotSet.
        CerrarConexion();
        try {
            objBaseDatos = db::Database::open(p_strBaseDatos, db::OpenMode::ReadOnly);
        } catch (...) {
            ui::showFailure("Conectar Servidor de Mensajes", ui::describeCurrentException());
            return false;
        }
        // A failed global load leaves the local table as it was and the connection open.
        if (!booCargarTabla(global, objTablaGlobal)) return false;
        if (!booCargarTabla(local, objTablaLocal)) return false;
        colCache.clear();
        return true;
    } catch (...) {
        ui::showFailure("Inicializar gestor Mensajes", ui::describeCurrentException());
        return false;
    }
}

bool clsGestorMensajes::booCargarTabla(const std::string& p_strNombre, clsTablaMensajes& p_objTabla) {
    const std::string titulo = "Cargar Tabla";
    p_objTabla.Inicializar();
    // The name is set before reading: it goes into the WHERE clause and is what strMensaje
    // compares groups with.
    p_objTabla.strNombre = normalizado(p_strNombre);
    std::unique_ptr<db::Recordset> registros;
    try {
        if (!objBaseDatos) vb::raise(vb::err::ObjectVariableNotSet);
        registros = objBaseDatos->openRecordset("SELECT * FROM " + strTabla + " WHERE " + strCampoObjeto + "=" +
                                                    db::quoteText(p_objTabla.strNombre),
                                                db::options::Snapshot260);
    } catch (...) {
        ui::showFailure(titulo, ui::describeCurrentException());
        return false;
    }
    bool ok = true;
    try {
        // A bad row, such as one with a NULL text, is shown and skipped; moveNext sits in the loop
        // header, so it runs after a caught failure too.
        for (; !registros->eof(); registros->moveNext()) {
            try {
                const std::int32_t numero = valorNoNulo(*registros, strCampoCodigo).toLong();
                const std::string castellano = valorNoNulo(*registros, strCampoCas).toString();
                const std::string euskera = valorNoNulo(*registros, strCampoEus).toString();
                if (!p_objTabla.booAgregarMensaje(numero, castellano, euskera)) ok = false;
            } catch (...) {
                ui::showFailure(titulo, ui::describeCurrentException());
                ok = false;
            }
        }
        registros->close();
    } catch (...) {
        ui::showFailure(titulo, ui::describeCurrentException());
        ok = false;
    }
    return ok;
}

bool clsGestorMensajes::booCargarTablaMensajes(const std::string& p_strNombre) {
    try {
        const std::string grupo = normalizado(p_strNombre);
        if (grupo.empty()) return false;
        if (grupo == objTablaLocal.strNombre) return true;
        // The new group replaces the one in the local table; the global table is not touched.
        return booCargarTabla(grupo, objTablaLocal);
    } catch (...) {
        return false;
    }
}

std::string clsGestorMensajes::strMensaje(const std::string& p_strObjeto, std::int32_t p_lngCodigo,
                                          const std::string& p_strIdioma) {
    std::string texto;
    try {
        const std::string grupo = normalizado(p_strObjeto);
        const std::string idioma = strCodigoIdioma(p_strIdioma);
        // The global table wins when both tables hold the same group.
        if (grupo == objTablaGlobal.strNombre)
            texto = objTablaGlobal.strMensaje(p_lngCodigo, idioma);
        else if (grupo == objTablaLocal.strNombre)
            texto = objTablaLocal.strMensaje(p_lngCodigo, idioma);
        else
            texto = strMensajeInmediato(grupo, p_lngCodigo, idioma);
    } catch (...) {
        ui::showFailure("Obtener Mensaje", ui::describeCurrentException());
    }
    return vb::Trim(texto);
}

std::string clsGestorMensajes::strMensajeInmediato(const std::string& p_strObjeto, std::int32_t p_lngCodigo,
                                                   const std::string& p_strIdioma) {
    std::string texto;
    try {
        const std::string grupo = normalizado(p_strObjeto);
        const std::string idioma = normalizado(p_strIdioma);
        // The language is part of the key, so the two texts of a message are cached apart.
        const std::string clave = grupo + "_" + strNumeroSeisCifras(p_lngCodigo) + "_" + idioma;
        if (const std::string* enCache = colCache.find(clave); enCache && !enCache->empty()) return vb::Trim(*enCache);

        if (!objBaseDatos) vb::raise(vb::err::ObjectVariableNotSet);
        auto registros = objBaseDatos->openRecordset("SELECT * FROM " + strTabla + " WHERE " + strCampoObjeto + "=" +
                                                         db::quoteText(grupo) + " AND " + strCampoCodigo + "=" +
                                                         std::to_string(p_lngCodigo),
                                                     db::options::Snapshot260);
        // The first row decides; no row leaves the text empty, and a NULL raises, so AgregarCache
        // is skipped.
        if (!registros->eof())
            texto = valorNoNulo(*registros, idioma == "E" ? strCampoEus : strCampoCas).toString();
        registros->close();
        AgregarCache(clave, texto);
    } catch (...) {
        ui::showFailure("Mensaje Inmediato", ui::describeCurrentException());
    }
    return vb::Trim(texto);
}

// Failures are dropped because the caller already has its text and can do without the cache.
void clsGestorMensajes::AgregarCache(const std::string& p_strClave, const std::string& p_strTexto) {
    try {
        const std::string texto = vb::Trim(p_strTexto);
        if (texto.empty()) return;  // missing and blank texts are read again next time
        // With 500 texts held, entry 1, the oldest, goes before the new one is added, so the count
        // stays at 500.
        if (colCache.count() >= TamanoCache) colCache.remove(1);
        colCache.add(texto, p_strClave);
    } catch (...) {
    }
}
