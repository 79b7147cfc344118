/*
 * Loads the connections from storage and passes each request to the connection it names.
 * booCargarConexiones has to run before the other calls, since they look names up in conexiones_,
 * which it alone fills. The public CARGA lists decide what it reads and may be changed between
 * construction and load. Exceptions are caught here: the methods show them and return false or
 * just end, except strNombreCampoBas, which stays silent.
 */
#include "data/sql/clsGestorConexSQL.h"

#include <vector>

#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"

clsGestorConexSQL::clsGestorConexSQL() {
    for (const char* campo : {"CONEXION", "TABLA", "CAMPO", "CLAVE", "OBJETO", "PROPIEDAD", "TIPO_BAS"})
        CARGA_Conexiones_Campos.add(campo);
    CARGA_Conexiones_Tablas.add("INTERFACES_BAS");
    // The order by CONEXION is what the load relies on to find the rows of one connection side by
    // side; CAMPO last gives the fields of a table their name order.
    for (const char* campo : {"CONEXION", "TABLA", "CAMPO"}) CARGA_Conexiones_Campos_Orden.add(campo);
}

// The old connections are dropped before the read, so a failed read leaves none. A connection that
// fails to load ends the call, and those added before it stay.
bool clsGestorConexSQL::booCargarConexiones(InterfazAlmacenamiento& p_InterfazAlmacenamiento) {
    try {
        conexiones_.clear();
        ResultadoConsulta filas;
        if (!p_InterfazAlmacenamiento.booRecuperarDatos(CARGA_Conexiones_Campos, CARGA_Conexiones_Tablas,
                                                        CARGA_Conexiones_Opciones, CARGA_Conexiones_Campos_Orden,
                                                        filas))
            return false;
        long next = 1;
        while (next <= filas.count()) {
            // A copy, not a reference, because the row it comes from is moved away in the inner
            // loop.
            const std::string nombre = vb::UCase(vb::Trim(filas.item(next).item(1)));
            std::vector<FilaConsulta> run;
            // Takes the run of rows with the same folded name. For the names A, a, B the first
            // pass takes rows 1 and 2, the second takes row 3, and next ends at 4, past the count.
            while (next <= filas.count() && vb::UCase(vb::Trim(filas.item(next).item(1))) == nombre) {
                FilaConsulta fila = std::move(filas.item(next++));
                // Removing CONEXION shifts the rest down by one: TABLA is now at position 1 and
                // CAMPO at 2.
                fila.remove(1);
                run.push_back(std::move(fila));
            }
            clsConexion conexion;
            if (!conexion.booCargarConexion(nombre, std::move(run))) return false;
            // Copied first, as the move in the next call may empty the name.
            const std::string key = conexion.strNombre();
            conexiones_.add(std::move(conexion), key);
        }
        return true;
    } catch (...) {
        ui::showFailure("Cargar Conexiones", ui::describeCurrentException());
        return false;
    }
}

// Common path of the four statement methods below, which differ only in the type code and the
// title. The name is used as given, without trimming.
bool clsGestorConexSQL::booGenerar(const std::string& p_strConexion, const DatosObjetos& p_Datos,
                                   const clsgestorObjetos& p_GestorObjetos, vb::Collection<std::string>& p_SQL,
                                   std::int16_t p_intTipoSQL, const std::string& p_strTitulo) {
    try {
        const clsConexion* conexion = nullptr;
        // The lookup has its own trap, so a name that is not found is reported under "Generar SQL"
        // and a later failure under the caller's title.
        try {
            conexion = &conexiones_.item(p_strConexion);
        } catch (...) {
            ui::showFailure("Generar SQL", ui::describeCurrentException());
            return false;
        }
        return conexion->booGenerarSQL(p_Datos, p_GestorObjetos, p_SQL, p_intTipoSQL);
    } catch (...) {
        ui::showFailure(p_strTitulo, ui::describeCurrentException());
        return false;
    }
}

bool clsGestorConexSQL::booGenerarINSERT(const std::string& p_strConexion, const DatosObjetos& p_Datos,
                                         const clsgestorObjetos& p_GestorObjetos, vb::Collection<std::string>& p_SQL) {
    return booGenerar(p_strConexion, p_Datos, p_GestorObjetos, p_SQL, TipoSQL::Insert, "Generar INSERT");
}

bool clsGestorConexSQL::booGenerarSELECT(const std::string& p_strConexion, const DatosObjetos& p_Datos,
                                         const clsgestorObjetos& p_GestorObjetos, vb::Collection<std::string>& p_SQL) {
    return booGenerar(p_strConexion, p_Datos, p_GestorObjetos, p_SQL, TipoSQL::Select, "Generar SELECT");
}

bool clsGestorConexSQL::booGenerarUPDATE(const std::string& p_strConexion, const DatosObjetos& p_Datos,
                                         const clsgestorObjetos& p_GestorObjetos, vb::Collection<std::string>& p_SQL) {
    return booGenerar(p_strConexion, p_Datos, p_GestorObjetos, p_SQL, TipoSQL::Update, "Generar UPDATE");
}

bool clsGestorConexSQL::booGenerarDELETE(const std::string& p_strConexion, const DatosObjetos& p_Datos,
                                         const clsgestorObjetos& p_GestorObjetos, vb::Collection<std::string>& p_SQL) {
    return booGenerar(p_strConexion, p_Datos, p_GestorObjetos, p_SQL, TipoSQL::Delete, "Generar DELETE");
}

// Returns a single text, not a collection. When the lookup of the connection fails, p_strSQL keeps
// what it held before the call, so test the result before using it.
bool clsGestorConexSQL::booGenerarCONSULTA(const std::string& p_strConexion, const DatosObjetos& p_Valores,
                                           const CamposOrden& p_CamposOrden, const CamposWhere& p_CamposWhere,
                                           const clsgestorObjetos& p_GestorObjetos, std::string& p_strSQL) {
    try {
        return conexiones_.item(p_strConexion)
            .booGenerarCONSULTA(p_Valores, p_CamposOrden, p_CamposWhere, p_GestorObjetos, p_strSQL);
    } catch (...) {
        ui::showFailure("Generar CONSULTA", ui::describeCurrentException());
        return false;
    }
}

void clsGestorConexSQL::DiseñoBaseDatos(ListaDiseño& p_Lista) {
    try {
        p_Lista.clear();
        // The same list goes through all connections and collects their entries; if one throws,
        // those already added remain.
        for (const auto& conexion : conexiones_) conexion.DiseñoBaseDatos(p_Lista, colTablasExternas);
    } catch (...) {
        ui::showFailure("Diseño Base Datos", ui::describeCurrentException());
    }
}

bool clsGestorConexSQL::booBAS_MEM(const std::string& p_strConexion, const FilaConsulta& p_BAS, DatosObjetos& p_MEM,
                                   const clsgestorObjetos& p_GestorObjetos) {
    try {
        // The collection compares its keys without regard to case.
        return conexiones_.item(vb::Trim(p_strConexion)).booBAS_MEM(p_BAS, p_MEM, p_GestorObjetos);
    } catch (...) {
        ui::showFailure("BAS->MEM", ui::describeCurrentException());
        return false;
    }
}

std::string clsGestorConexSQL::strNombreCampoBas(const std::string& p_strConexion, const std::string& p_StrObjeto,
                                                 const std::string& p_strPropiedad) {
    // An unknown connection gives an empty string without a message, so callers can ask for a name
    // that may not be mapped.
    try {
        return conexiones_.item(p_strConexion).strNombreCampoBas(p_StrObjeto, p_strPropiedad);
    } catch (...) {
        return {};
    }
}
