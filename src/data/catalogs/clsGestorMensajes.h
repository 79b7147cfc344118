#pragma once
// The message catalogue: the text of a message by group and number in Castilian or Basque,
// from two groups held in memory, a cache of the newest texts fetched one by one, or the
// catalogue database, which it opens read-only and keeps open.
#include <cstdint>
#include <memory>
#include <string>

#include "data/catalogs/clsTablaMensajes.h"
#include "platform/vb/Collection.h"

namespace db {
class Database;
}

class clsGestorMensajes {
public:
    // Texts fetched one by one that the cache keeps; the oldest goes first, a hit moves nothing.
    static constexpr long TamanoCache = 500;

    clsGestorMensajes();
    ~clsGestorMensajes();
    clsGestorMensajes(const clsGestorMensajes&) = delete;
    clsGestorMensajes& operator=(const clsGestorMensajes&) = delete;

    // Names of the table and its columns, read each time a query is built.
    std::string strCampoCas = "TXT_CAS";
    std::string strCampoEus = "TXT_EUS";
    std::string strCampoObjeto = "OBJETO";
    std::string strCampoCodigo = "CODIGO";
    std::string strTabla = "MENSAJES";

    // Opens the database and loads the global and local groups; empties the cache when all
    // of it succeeded.
    bool booInicializar(const std::string& p_strBaseDatos, const std::string& p_strTablaGlobal,
                        const std::string& p_strTablaLocal);
    // Loads another group into the local table (none for an empty group; nothing read when
    // it is the group already held).
    bool booCargarTablaMensajes(const std::string& p_strNombre);
    // The trimmed text of the message; "E" selects Basque, anything else Castilian.
    std::string strMensaje(const std::string& p_strObjeto, std::int32_t p_lngCodigo, const std::string& p_strIdioma);
    // The trimmed text from the cache or the database; empty when there is none.
    std::string strMensajeInmediato(const std::string& p_strObjeto, std::int32_t p_lngCodigo,
                                    const std::string& p_strIdioma);

private:
    bool booCargarTabla(const std::string& p_strNombre, clsTablaMensajes& p_objTabla);
    void AgregarCache(const std::string& p_strClave, const std::string& p_strTexto);
    void CerrarConexion();

    std::unique_ptr<db::Database> objBaseDatos;
    clsTablaMensajes objTablaGlobal;
    clsTablaMensajes objTablaLocal;
    vb::Collection<std::string> colCache;  // in insertion order, keyed "PAN_000007_C"
};
