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
    return c;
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
