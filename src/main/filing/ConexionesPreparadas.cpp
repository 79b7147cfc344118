#include "main/filing/ConexionesPreparadas.h"

#include <algorithm>

#include "data/db/clsSGBD.h"
#include "main/model/TELVO_MAIN.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"

namespace {

// A whole number the mapping writes as a numeric literal, small enough to bind as one.
bool booEnteroPlano(const std::string& p_strTexto) {
    return !p_strTexto.empty() && p_strTexto.size() <= 9 &&
           std::all_of(p_strTexto.begin(), p_strTexto.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

ConexionesPreparadas::Consulta& ConexionesPreparadas::consulta(const std::string& p_strConexion) {
    const auto hallada = consultas_.find(p_strConexion);
    if (hallada != consultas_.end()) return hallada->second;
    Consulta& c = consultas_[p_strConexion];
    TELVO_MAIN::SelectPorClaves select = TELVO_MAIN::SelectConexionPorClaves(s.GestorConexSQL, p_strConexion);
    c.strSQL = std::move(select.strSQL);
    c.Claves = std::move(select.Claves);
    c.booPreparable = !c.strSQL.empty();
    if (const clsConexionTabla* tabla = c.booPreparable ? tablaUnica(p_strConexion) : nullptr) {
        const auto& campos = tabla->Campos();
        c.lngCampos = static_cast<std::size_t>(campos.count());
        for (const clsConexionCampo* clave : c.Claves)
            for (std::size_t i = 0; i < c.lngCampos; ++i)
                if (&campos.item(static_cast<long>(i + 1)) == clave) c.PosicionesClave.push_back(i);
    }
    return c;
}

const clsConexionTabla* ConexionesPreparadas::tablaUnica(const std::string& p_strConexion) const {
    const clsConexion* conexion = s.GestorConexSQL.Conexiones().find(p_strConexion);
    if (conexion == nullptr || conexion->Tablas().count() != 1) return nullptr;
    return &conexion->Tablas().item(1);
}

std::string ConexionesPreparadas::strColumnas(const std::string& p_strConexion, const std::string& p_strTabla,
                                              const std::string& p_strAlias, std::size_t& p_lngColumnas) {
    p_lngColumnas = 0;
    if (!consulta(p_strConexion).booPreparable) return {};
    const clsConexionTabla* tabla = tablaUnica(p_strConexion);
    if (tabla == nullptr || !vb::EqualText(tabla->strNombre(), p_strTabla)) return {};
    std::string columnas;
    long posicion = 0;
    for (const clsConexionCampo& campo : tabla->Campos()) {
        if (!columnas.empty()) columnas += ", ";
        columnas += p_strAlias + "." + campo.strNombreSQL() + " AS " + p_strAlias + "_" + std::to_string(++posicion);
    }
    p_lngColumnas = static_cast<std::size_t>(posicion);
    return columnas;
}

bool ConexionesPreparadas::booValoresClave(const Consulta& p_Consulta, const DatosObjetos& p_Datos,
                                           std::vector<db::Parameter>& p_Valores) const {
    p_Valores.clear();
    for (std::size_t i = 0; i < p_Consulta.Claves.size(); ++i) {
        const clsConexionCampo& campo = *p_Consulta.Claves[i];
        // A type the conversion does not take is left to the general way, which reports it
        // once; so are an empty key, a date and a number it does not write as a plain literal.
        const std::optional<std::string> clave = TELVO_MAIN::strTextoClave(campo, p_Datos, s.GestorObjetos);
        if (!clave) return false;
        const std::string& texto = *clave;
        if (texto.empty() || campo.strTipo() == "FEC") return false;
        if (campo.strTipo() == "NUM") {
            const std::string numero = vb::Trim(texto);
            if (!booEnteroPlano(numero)) return false;
            p_Valores.push_back({TELVO_MAIN::strParametroClave(i), vb::Variant(static_cast<std::int32_t>(std::stol(numero)))});
        } else {
            p_Valores.push_back({TELVO_MAIN::strParametroClave(i), vb::Variant(texto)});
        }
    }
    return true;
}

bool ConexionesPreparadas::booRecuperarDe(const std::string& p_strConexion, std::span<const vb::Variant> p_Fila,
                                          DatosObjetos& p_Datos) {
    Consulta& c = consulta(p_strConexion);
    bool propia = false;
    try {
        propia = c.booPreparable && c.lngCampos > 0 && p_Fila.size() >= c.lngCampos &&
                 c.PosicionesClave.size() == c.Claves.size() && booValoresClave(c, p_Datos, c.Valores);
    } catch (...) {
        propia = false;  // the read meets the same fault and shows it
    }
    // Equal values, of one type: the read's condition holds for the row under any collation.
    for (std::size_t i = 0; propia && i < c.PosicionesClave.size(); ++i)
        propia = c.Valores[i].value == p_Fila[c.PosicionesClave[i]];
    if (!propia) return booRecuperar(p_strConexion, p_Datos);
    return ui::trappedBool("Recuperar datos conexion", [&] {
        // The values as the read gives them (trimmed, empty for NULL).
        {
            FilaConsulta::Refill fila(c.Fila);
            for (std::size_t i = 0; i < c.lngCampos; ++i) {
                const vb::Variant& valor = p_Fila[i];
                std::string& texto = fila.next();
                if (valor.isNull()) texto.clear();
                else if (const std::string* leido = valor.text()) texto = vb::Trim(*leido);
                else texto = vb::Trim(valor.toString());
            }
        }
        s.GestorConexSQL.booBAS_MEM(p_strConexion, c.Fila, p_Datos, s.GestorObjetos);
        return true;
    });
}

bool ConexionesPreparadas::booRecuperar(const std::string& p_strConexion, DatosObjetos& p_Datos) {
    Consulta& c = consulta(p_strConexion);
    std::vector<db::Parameter>& valores = c.Valores;
    bool enlazados = false;
    try {
        enlazados = c.booPreparable && booValoresClave(c, p_Datos, valores);
    } catch (...) {
        enlazados = false;  // the general way meets the same fault and shows it
    }
    if (!enlazados)
        return TELVO_MAIN::booRecuperarDatosConexion(p_strConexion, p_Datos, s.GestorConexSQL, s.GestorObjetos,
                                                     s.BDEscritura);
    return ui::trappedBool("Recuperar datos conexion", [&] {
        FilaConsulta& fila = c.Fila;
        {
            auto rst = s.BDEscritura.Dtb()->openRecordset(c.strSQL, valores, db::options::Snapshot260);
            if (rst->eof()) return false;
            // The same text on the same tables: its columns do not change during the run.
            if (!c.booCampos) {
                c.Campos.clear();
                for (int i = 0; i < rst->fieldCount(); ++i) c.Campos.add(rst->fieldInfo(i).name);
                c.booCampos = true;
            }
            // The values as the general way reads them (trimmed, empty for NULL).
            clsSGBD().booObtenerValores_Extendida(*rst, c.Campos, fila, false);
            rst->close();
        }
        s.GestorConexSQL.booBAS_MEM(p_strConexion, fila, p_Datos, s.GestorObjetos);
        return true;
    });
}
