/*
 * Builds a connection from its mapping rows and passes SQL work on to the tables it holds. Loading
 * splits the rows into one table entry per run of equal table names, and the other methods read
 * those entries, so it has to come first. Statement generation and the design listing walk the
 * tables in order, while queries and row copies need exactly one table. Except for the field
 * lookup, failures end in a message here, and the methods that return bool then give false.
 */
#include "data/sql/clsConexion.h"

#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

// Looks only in the first table, since positions count from 1. With no tables it raises an error
// that reaches the caller, as there is no handler here.
std::string clsConexion::strNombreCampoBas(const std::string& p_StrObjeto, const std::string& p_strPropiedad) const {
    if (tablas_.empty()) vb::raise(vb::err::SubscriptOutOfRange);
    return tablas_.item(1).strNombreCampoBas(p_StrObjeto, p_strPropiedad);
}

bool clsConexion::booCargarConexion(const std::string& p_strConexion, std::vector<FilaConsulta> p_Valores) {
    try {
        // The old contents go before anything is read, so after a false result the object has the
        // new name and just the tables loaded before the failure.
        tablas_.clear();
        nombre_ = p_strConexion;
        std::size_t next = 0;
        while (next < p_Valores.size()) {
            const std::string tabla = vb::UCase(vb::Trim(p_Valores[next].item(1)));
            std::vector<FilaConsulta> run;
            // Only adjacent rows are grouped, so the rows must arrive sorted by table. Names
            // compare trimmed and in upper case: "Cli", "CLI ", "Dom" gives CLI with two rows and
            // DOM with one.
            while (next < p_Valores.size() && vb::UCase(vb::Trim(p_Valores[next].item(1))) == tabla) {
                FilaConsulta fila = std::move(p_Valores[next++]);
                // Drops the table name, so the table's loader sees the following value as item 1.
                fila.remove(1);
                run.push_back(std::move(fila));
            }
            clsConexionTabla entrada;
            if (!entrada.booCargarTabla(nombre_, tabla, run)) return false;
            tablas_.add(std::move(entrada), tabla);
        }
        return true;
    } catch (...) {
        ui::showFailure("Carga de Conexion", ui::describeCurrentException());
        return false;
    }
}

bool clsConexion::booGenerarSQL(const DatosObjetos& p_Datos, const clsgestorObjetos& p_GestorObjetos,
                                vb::Collection<std::string>& p_SQL, std::int16_t p_intTipoSQL) const {
    try {
        for (const auto& tabla : tablas_) {
            std::string sql;
            bool ok = false;
            switch (p_intTipoSQL) {
                case TipoSQL::Insert: ok = tabla.booGenerarINSERT(p_Datos, p_GestorObjetos, sql); break;
                case TipoSQL::Update: ok = tabla.booGenerarUPDATE(p_Datos, p_GestorObjetos, sql); break;
                case TipoSQL::Delete: ok = tabla.booGenerarDELETE(p_Datos, p_GestorObjetos, sql); break;
                case TipoSQL::Select: ok = tabla.booGenerarSELECT(p_Datos, p_GestorObjetos, sql); break;
                // Raised inside the try, so an unknown kind ends as a message and false, not as an
                // error for the caller.
                default: vb::raise(vb::err::InvalidCall);
            }
            // Stops at the first table that fails; statements already appended stay in p_SQL.
            if (!ok) return false;
            p_SQL.add(std::move(sql));
        }
        return true;
    } catch (...) {
        ui::showFailure("Generar SQL", ui::describeCurrentException());
        return false;
    }
}

void clsConexion::DiseñoBaseDatos(ListaDiseño& p_Lista, const ListaNombres& p_colTablasExternas) const {
    try {
        for (const auto& tabla : tablas_) {
            bool externa = false;
            // A listed name is trimmed, put in upper case and bracketed before the comparison, so
            // " clientes " excludes the table whose SQL name is "[CLIENTES]".
            for (const auto& nombre : p_colTablasExternas)
                if (tabla.strNombreSQL() == "[" + vb::UCase(vb::Trim(nombre)) + "]") externa = true;
            if (!externa) tabla.DiseñoBaseDatos(p_Lista);
        }
    } catch (...) {
        ui::showFailure("Diseño Base Datos", ui::describeCurrentException());
    }
}

bool clsConexion::booGenerarCONSULTA(const DatosObjetos& p_Valores, const CamposOrden& p_CamposOrden,
                                     const CamposWhere& p_CamposWhere, const clsgestorObjetos& p_GestorObjetos,
                                     std::string& p_strSQL) const {
    try {
        // Zero tables is refused as well as two or more, and p_strSQL is then left untouched.
        if (tablas_.count() != 1) {
            ui::msgBox("Solo pueden efectuarse consultas sobre conexiones con una sola tabla.", ui::style::Information,
                       "Desarrollo");
            return false;
        }
        return tablas_.item(1).booGenerarCONSULTA(p_Valores, p_CamposOrden, p_CamposWhere, p_GestorObjetos, p_strSQL);
    } catch (...) {
        ui::showFailure("Generar CONSULTA", ui::describeCurrentException());
        return false;
    }
}

bool clsConexion::booBAS_MEM(const FilaConsulta& p_BAS, DatosObjetos& p_MEM,
                             const clsgestorObjetos& p_GestorObjetos) const {
    try {
        if (tablas_.count() != 1) {
            ui::msgBox("Solo pueden efectuarse recuperaciones de datos conexiones con una sola tabla.",
                       ui::style::Information, "Desarrollo");
            return false;
        }
        return tablas_.item(1).booBAS_MEM(p_BAS, p_MEM, p_GestorObjetos);
    } catch (...) {
        ui::showFailure("BAS->MEM", ui::describeCurrentException());
        return false;
    }
}
