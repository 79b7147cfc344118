/*
 * Fills the import manager's collections and opens the wizard on them. booInicializar loads the
 * messages and then the entities, using strNombre, strIdioma and strModelo, so those must be set
 * first. Lists and formats are added by separate calls, and since the wizard works on this same
 * object, they have to be in place before MostrarVentana, which returns once it has closed.
 * Databases opened here are read-only and closed after loading.
 */
#include "tools/import/clsVorEduortacion.h"

#include "platform/db/Database.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Paths.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "tools/import/F_IMPORTAR.h"

namespace {

constexpr const char* Seccion = "Importacion";

// Names are stored and compared in this form, so " nif " and "NIF" are the same key.
std::string clave(const std::string& t) { return vb::UCase(vb::Trim(t)); }

}  // namespace

clsVorEduortacion::clsVorEduortacion()
    : StrFicheroINI(os::joinPath(os::programFolder().string(), "Gestor Importaciones.INI")),
      strCarpetaLog(os::userTempFolder().string()) {}

bool clsVorEduortacion::booAgregarListaCOL(const FilasConsulta& p_Lista, const std::string& p_strNombre) {
    const bool ok = ui::trappedBool("Agregar Lista COL", [&] {
        colListas.add(p_Lista, clave(p_strNombre));
        return true;
    });
    if (!ok) ui::msgBox("Error al agregar la lista '" + p_strNombre + "'");
    return ok;
}

bool clsVorEduortacion::booAgregarListaSQL(const std::string& p_strSQL, const std::string& p_strBD,
                                           const std::string& p_strNombre) {
    return ui::trappedBool("Agregar Lista SQL", [&] {
        auto base = db::Database::open(os::nativePath(p_strBD), db::OpenMode::ReadOnly);
        FilasConsulta filas;
        const bool leidas = UTL_BAS::booBAS_CargarColeccion(*base, filas, p_strSQL, 0);
        base->close();
        // A query that loads no list adds nothing and still counts as success. Otherwise
        // booAgregarListaCOL reports its own failure under the list's name.
        return !leidas || booAgregarListaCOL(filas, p_strNombre);
    });
}

bool clsVorEduortacion::booInicializar(const std::string& p_strBDL) {
    return ui::trappedBool("Inicializar", [&] {
        auto base = db::Database::open(os::nativePath(p_strBDL), db::OpenMode::ReadOnly);
        // With the default strNombre this is the table IMPORTACION_MENSAJES.
        objGestorMensajes.strTabla = strNombre + "_MENSAJES";
        objGestorMensajes.strIdioma = strIdioma;
        bool ok = objGestorMensajes.booCargar(*base);
        // Entities are loaded only after the messages have loaded; either failure makes the result
        // false, but the database is closed and the model passed on all the same.
        if (ok) ok = booCargarEntidades(*base);
        base->close();
        objArbolErrores.strModelo(strModelo);
        return ok;
    });
}

bool clsVorEduortacion::booCargarEntidades(db::Database& p_Dtb) {
    return ui::trappedBool("Cargar Entidades", [&] {
        bool ok = true;
        FilasConsulta filas;
        if (UTL_BAS::booBAS_CargarColeccion(p_Dtb, filas, "SELECT * FROM IMPORTACION_ENTIDADES ORDER BY ORDEN", 0)) {
            for (const FilaConsulta& fila : filas) {
                auto entidad = std::make_shared<clsEntidad>();
                // The language has to be set before booCargar, which picks the text columns by it.
                entidad->strIdioma = strIdioma;
                // The first entity that fails ends the loading; those already added stay in the
                // collection and are still linked below.
                if (!entidad->booCargar(fila)) {
                    ui::msgBox("Error al cargar la entidad '" + entidad->strNombre + "'");
                    ok = false;
                    break;
                }
                colEntidades.add(entidad, entidad->strNombre);
            }
        }
        // Links are made in a second pass because an entity may name one that comes later in
        // ORDEN. If A lists B as associated, B receives A as a dependent.
        for (const auto& entidad : colEntidades)
            for (const std::string& nombre : entidad->colEntidadesAsociadas)
                colEntidades[nombre]->colEntidadesDependientes.add(entidad->strNombre, entidad->strNombre);
        return ok;
    });
}

bool clsVorEduortacion::booAgregarFormato(const std::string& p_strNombre, const std::string& p_strBDL,
                                          const std::string& p_strTablaFormato, const std::string& p_strDescripcion,
                                          bool p_booEditable, const std::string& p_strAvisoFormato) {
    const bool ok = ui::trappedBool("Agregar Formato", [&] {
        auto formato = std::make_shared<clsFtoImportacion>();
        auto base = db::Database::open(os::nativePath(p_strBDL), db::OpenMode::ReadOnly);
        // The format enters the collection only when its layouts have loaded, and its key is the
        // normalised name.
        const bool cargado = formato->objGesFicheros->booFormatos_Cargar(*base, p_strTablaFormato);
        base->close();
        if (cargado) {
            formato->strNombre = clave(p_strNombre);
            formato->strFichero = p_strTablaFormato;
            formato->strDescripcion = p_strDescripcion;
            formato->booEditable = p_booEditable;
            formato->strNotaAviso = p_strAvisoFormato;
            colFormatosImportacion.add(formato, formato->strNombre);
        }
        return true;
    });
    if (!ok)
        ui::msgBox("Error al agregar el formato '" + p_strDescripcion + "' - " + p_strNombre + ".->" + p_strTablaFormato);
    return ok;
}

void clsVorEduortacion::MostrarVentana() {
    ui::trappedBool("MostrarVentana", [&] {
        F_IMPORTAR ventana(*this);
        // The lambda refers to the local window, so it must not be called once that window is
        // gone; hence it is cleared as soon as Mostrar returns.
        preguntaVentana = [&ventana](const std::string& m) { return ventana.PreguntaSiNo(m); };
        ventana.Mostrar();
        preguntaVentana = nullptr;
        return true;
    });
    // Repeated outside the trap for the case where Mostrar raises and the inner clearing is
    // skipped.
    preguntaVentana = nullptr;
}

std::string clsVorEduortacion::strParametroIni(const std::string& p_strNombre) const {
    try {
        // A failed read gives the same empty text as a missing value, so callers cannot tell them
        // apart.
        return vb::Trim(ini::readString(StrFicheroINI, Seccion, p_strNombre, "", ini::MaxValueLength));
    } catch (...) {
        return {};
    }
}

void clsVorEduortacion::strParametroIni(const std::string& p_strNombre, const std::string& p_strValor) const {
    try {
        // A failed write is dropped silently: the caller goes on, and the setting is simply not
        // kept.
        ini::writeString(StrFicheroINI, Seccion, p_strNombre, p_strValor);
    } catch (...) {
    }
}

// Positions count from 1 in loading order, so 0 is free to mean not found. For entities AA, BB and
// CC, " bb " gives 2.
long clsVorEduortacion::lngNumeroEntidad(const std::string& p_strNombre) const {
    long n = 0;
    for (const auto& entidad : colEntidades) {
        ++n;
        if (entidad->strNombre == clave(p_strNombre)) return n;
    }
    return 0;
}

long clsVorEduortacion::PreguntaSiNo(const std::string& p_strMensaje) {
    try {
        // An exception while asking also gives 0, so callers must treat 0 as no answer rather than
        // as a No.
        return preguntaVentana ? preguntaVentana(p_strMensaje) : 0;
    } catch (...) {
        return 0;
    }
}
