#include "main/model/clsDeclaracion.h"

#include "main/model/FuncionesEntidad.h"
#include "main/model/TELVO_MAIN.h"
#include "platform/db/Database.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"

using namespace modelo;

namespace {
const std::string OBJ = "DEC_190";
const std::string CON_DECLARACION = "DATOS_DEC_190";
}  // namespace

const char* const clsDeclaracion::Meses[12] = {"ENERO", "FEBRERO", "MARZO",      "ABRIL",   "MAYO",      "JUNIO",
                                               "JULIO", "AGOSTO",  "SEPTIEMBRE", "OCTUBRE", "NOVIEMBRE", "DICIEMBRE"};

bool clsDeclaracion::booNUEVA(ValoresObjeto& p_Datos) {
    return ui::trappedBool("Declaración NUEVA", [&] {
        VaciarYCrear(s, OBJ, p_Datos);
        return true;
    });
}

bool clsDeclaracion::booBAS_MEM(ValoresObjeto& p_Datos, ValoresObjeto& p_Retenedor) {
    return ui::trappedBool("(Declaración) BAS->MEM", [&] {
        booNUEVA(p_Datos);
        DatosPrestados d;
        d.prestar(OBJ, p_Datos).prestar("RETENEDOR", p_Retenedor);
        return TELVO_MAIN::booRecuperarDatosConexion(CON_DECLARACION, d.datos(), s.GestorConexSQL, s.GestorObjetos,
                                                     s.BDEscritura);
    });
}

bool clsDeclaracion::booMEM_BAS(DatosObjetos& p_Datos, bool p_booAlta, const std::string& /*p_strIdioma*/) {
    return ui::trappedBool("(Declaración) MEM->BAS", [&] {
        vb::Collection<std::string> sql;
        if (!p_booAlta && !s.GestorConexSQL.booGenerarUPDATE(CON_DECLARACION, p_Datos, s.GestorObjetos, sql))
            return false;
        // A new declaration has no statement of its own: reading it raises, as it always did.
        return booEjecutar(s, sql.item(1), Mensajes::Todos);
    });
}

bool clsDeclaracion::booELIMINAR(ValoresObjeto& p_Datos, ValoresObjeto& p_Retenedor,
                                 const std::string& /*p_strIdioma*/) {
    return ui::trappedBool("(Declaración) ELIMINAR", [&] {
        vb::Collection<std::string> sql;
        {
            DatosPrestados d;
            d.prestar(OBJ, p_Datos).prestar("RETENEDOR", p_Retenedor);
            if (!s.GestorConexSQL.booGenerarDELETE(CON_DECLARACION, d.datos(), s.GestorObjetos, sql)) return false;
        }
        return booEjecutar(s, sql.item(1), Mensajes::Todos);
    });
}

bool clsDeclaracion::booValidar(DatosObjetos& p_Datos, std::string& p_strProp, const std::string& p_strIdioma) {
    return ui::trappedBool("(Declaración) Validar", [&] {
        const ValoresObjeto& declaracion = p_Datos.item(OBJ);
        // Without the months nothing would be checked: that is a failure, not a pass.
        const ListaCodigos* meses = s.Listas.find("MESES");
        if (!meses || meses->empty()) vb::raise(vb::err::InvalidCall, "No se encuentra la lista de códigos MESES.");
        return booValidarConReglas(
            s,
            [&](clsListaErrores& lista) {
                return s.GesVal190.booValidarDeclaracion(declaracion, *meses, p_strIdioma, lista);
            },
            p_strProp, p_strIdioma);
    });
}

void clsDeclaracion::Calcular(ValoresObjeto& p_Datos, bool p_booSinMarca) {
    ui::trapped<bool>("Calcular", false, [&] {
        const std::string tipo = strValor(s, OBJ, "TIPO_RESUMEN", p_Datos);
        vb::Currency meses[12];
        bool algunMes = false;
        for (int i = 0; i < 12; ++i) {
            meses[i] = curValor(s, OBJ, Meses[i], p_Datos);
            if (meses[i] != vb::Currency()) algunMes = true;
        }
        if (!p_booSinMarca && vb::Trim(tipo).empty() && algunMes)
            Asignar(s, OBJ, "TIPO_RESUMEN", vb::Variant("S"), p_Datos);
        vb::Currency total;
        try {
            for (const auto& mes : meses) total += mes;
        } catch (...) {
            Asignar(s, OBJ, "TOTAL", vb::Variant(vb::Currency()), p_Datos);
            throw;
        }
        Asignar(s, OBJ, "TOTAL", vb::Variant(total), p_Datos);
        return true;
    });
}

namespace {

std::string strSQLPerceptores(const std::string& p_strNifRet) {
    return "SELECT NIF, COD_REP, COD_PER, NOMBRE, CLAVE_PER, SUBCLAVE FROM LST02 WHERE NIF_RET = " +
           db::quoteText(p_strNifRet) + " ORDER BY NOMBRE";
}

}  // namespace

bool clsDeclaracion::booObtenerPerceptores(const std::string& p_strNifRet, ResultadoConsulta& p_Datos) {
    return ui::trappedBool("Obtener Perceptores", [&] {
        return s.BDEscritura.booRecuperarDatosSQL(strSQLPerceptores(p_strNifRet), p_Datos, false);
    });
}

bool clsDeclaracion::booRecorrerPerceptores(const std::string& p_strNifRet, const std::string& p_strColumnas,
                                            const FilaPerceptor& p_Fila) {
    return ui::trappedBool("Obtener Perceptores", [&] {
        // LST02's rows of the declarant in its order, read from its two tables so that more of
        // their columns come with them.
        std::string sql =
            "SELECT E.NIF, E.COD_REP, E.COD_PER, CASE WHEN E.COD_REP = '0' THEN P.NOMBRE ELSE E.NOMBRE_REP END AS "
            "NOMBRE, E.CLAVE_PER, CASE WHEN COALESCE(E.SUBCLAVE, 0) = 0 THEN '' ELSE printf('%02d', E.SUBCLAVE) END "
            "AS SUBCLAVE";
        if (!p_strColumnas.empty()) sql += ", " + p_strColumnas;
        sql += " FROM PERCEPTOR AS E LEFT JOIN PERSONAS AS P ON P.NIF = E.NIF WHERE E.NIF_RET = " +
               db::quoteText(p_strNifRet) + " ORDER BY NOMBRE";
        auto rst = s.BDEscritura.Dtb()->openRecordset(sql, db::options::Snapshot260);
        constexpr int Propias = 6;
        FilaConsulta fila;
        std::vector<vb::Variant> mas;
        for (; !rst->eof(); rst->moveNext()) {
            mas.clear();
            {
                FilaConsulta::Refill propias(fila);
                for (int i = 0; i < rst->fieldCount(); ++i) {
                    const db::Field campo = rst->field(i);
                    if (i < Propias) propias.next() = campo.text();
                    else mas.push_back(campo.value());
                }
            }
            if (!p_Fila(fila, mas)) break;
        }
        return true;
    });
}
