/*
 * Loads, numbers, stores, deletes, checks and renders payment recipients, working on instances
 * that the caller owns. A load sets the three key values in a fresh instance and then fills it
 * through the named SQL connections. A store first fixes COD_REP and COD_PER, because the
 * statements generated afterwards take both from the instance, and runs everything in one
 * transaction. Rendering derives a REG_PERCEPTOR instance, gathers the file texts of four objects
 * in a member buffer and appends record "2". That buffer and the cached texts live from one record
 * to the next, so one object must not render two records at the same time.
 */
#include "main/model/clsPerceptor.h"

#include <cmath>

#include "main/model/FuncionesEntidad.h"
#include "main/model/TELVO_MAIN.h"
#include "platform/db/Database.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"

using namespace modelo;

namespace {
const std::string OBJ = "PERCEPTOR";
const std::string OBJ_RET = "RETENEDOR";
const std::string OBJ_REG = "REG_PERCEPTOR";
const std::string OBJ_OTROS = "OTROS";
const std::string CON_PERSONA = clsPerceptor::ConexionPersona;
const std::string CON_PERCEPTOR = clsPerceptor::ConexionPerceptor;
const std::string CON_REPRESENTADO = "DATOS_PERCEPTOR_REP";

// Keys built once and shared by the calls that go through Perceptor_ and Registro_, which run for
// each row or record; the less frequent paths pass plain names to strValor and Asignar.
const vb::FoldedKey K_NIF{"NIF"};
const vb::FoldedKey K_COD_REP{"COD_REP"};
const vb::FoldedKey K_COD_PER{"COD_PER"};
const vb::FoldedKey K_NOMBRE{"NOMBRE"};
const vb::FoldedKey K_NOMBRE_REP{"NOMBRE_REP"};
const vb::FoldedKey K_NIF_REP{"NIF_REP"};
const vb::FoldedKey K_NIF_PER{"NIF_PER"};
const vb::FoldedKey K_PROVINCIA_COD{"PROVINCIA_COD"};

// The first column of the first row of a query, empty when it gives no row.
bool booPrimerValor(ServiciosModelo& s, const std::string& p_strSQL, std::string& p_strValor, bool& p_booHayFila) {
    ResultadoConsulta filas;
    p_strValor.clear();
    p_booHayFila = false;
    if (!s.BDEscritura.booRecuperarDatosSQL(p_strSQL, filas, false)) return false;
    // No row is still a success: only p_booHayFila tells "nothing found" from "found, but the
    // value is empty", and booCodigoRepresentado treats the two differently.
    if (filas.empty()) return true;
    p_booHayFila = true;
    if (filas.item(1).count() > 0) p_strValor = filas.item(1).item(1);
    return true;
}
}  // namespace

clsPerceptor::clsPerceptor(ServiciosModelo& p_Servicios)
    : s(p_Servicios), Perceptor_(p_Servicios, OBJ), Registro_(p_Servicios, OBJ_REG),
      Etiquetadas(p_Servicios.GestorObjetos) {}

bool clsPerceptor::booNUEVO(ValoresObjeto& p_Datos) {
    return ui::trappedBool("Perceptor NUEVO", [&] {
        VaciarYCrear(s, OBJ, p_Datos);
        return true;
    });
}

// Gives true without reading anything when the key is incomplete, so true does not mean that a row
// was found. p_Retenedor must already hold the declarant, as the connections are read with both
// instances.
bool clsPerceptor::booBAS_MEM(ValoresObjeto& p_Datos, ValoresObjeto& p_Retenedor, const std::string& p_strNif,
                              const std::string& p_strCodRep, std::int32_t p_lngCodPer,
                              const FilaConsulta* p_FilaPerceptor, const Recuperar& p_Recuperar) {
    return ui::trappedBool("(Perceptor) BAS->MEM", [&] {
        const std::string nif = vb::UCase(vb::Trim(p_strNif));
        const std::string codRep = vb::Trim(p_strCodRep);
        booNUEVO(p_Datos);
        // The code is compared as text: an empty one sorts before "0" and so does "-1", and both
        // leave the fresh instance, while "0" (not represented) goes on to load.
        if (nif.empty() || codRep < "0" || p_lngCodPer <= 0) return true;
        Perceptor_.asignar(K_NIF, vb::Variant(nif), p_Datos);
        Perceptor_.asignar(K_COD_REP, vb::Variant(codRep), p_Datos);
        Perceptor_.asignar(K_COD_PER, vb::Variant(p_lngCodPer), p_Datos);
        // The connections work on a set of objects looked up by name, so both instances are lent
        // to one under their object names and the loaded values end up in p_Datos.
        DatosPrestados d;
        d.prestar(OBJ, p_Datos).prestar(OBJ_RET, p_Retenedor);
        auto cargar = [&](const std::string& conexion) {
            if (p_Recuperar) return p_Recuperar(conexion, d.datos());
            return TELVO_MAIN::booRecuperarDatosConexion(conexion, d.datos(), s.GestorConexSQL, s.GestorObjetos,
                                                         s.BDEscritura);
        };
        bool ok = cargar(CON_PERSONA);
        // A list that has already read the recipient rows hands its row over here, which saves one
        // query per recipient; the person row is still read.
        if (ok && p_FilaPerceptor) s.GestorConexSQL.booBAS_MEM(CON_PERCEPTOR, *p_FilaPerceptor, d.datos(), s.GestorObjetos);
        else if (ok) ok = cargar(CON_PERCEPTOR);
        // The call stands before "&& ok" so that the represented person's data are read even when
        // an earlier load failed; the result still remembers that failure.
        if (codRep > "0") ok = cargar(CON_REPRESENTADO) && ok;
        return ok;
    });
}

bool clsPerceptor::lngMaxCodRepresentante(const std::string& p_strNifRet, const std::string& p_strNif,
                                          std::string& p_strMaximo) {
    return ui::trappedBool("Funciones generales de colecciones:lngMaxCodRepresentante", [&] {
        // COD_REP is text, so the maximum is taken over VAL: as text "9" would beat "10" and the
        // next code would repeat an existing one. MAX over no rows gives one empty value, turned
        // into "0" below.
        const std::string sql = "SELECT MAX(VAL(COD_REP)) FROM PERCEPTOR WHERE NIF_RET = " + db::quoteText(p_strNifRet) +
                                " AND NIF = " + db::quoteText(p_strNif);
        bool hayFila = false;
        if (!booPrimerValor(s, sql, p_strMaximo, hayFila)) return false;
        if (vb::Trim(p_strMaximo).empty()) p_strMaximo = "0";
        return true;
    });
}

// Finds a represented person by declarant, NIF and name. A known one keeps the stored code; a new
// one gets the greatest code under that NIF plus one. With codes "1", "2" and "10" stored, a new
// name gets "11", and the first one ever gets "1".
bool clsPerceptor::booCodigoRepresentado(DatosObjetos& p_Datos) {
    const ValoresObjeto& perceptor = p_Datos.item(OBJ);
    const std::string nifRet = strValor(s, OBJ_RET, "NIF", p_Datos.item(OBJ_RET));
    const std::string nif = strValor(s, OBJ, "NIF", perceptor);
    // The name is formatted and trimmed for the comparison only; NOMBRE_REP in the instance stays
    // as the caller left it.
    const std::string nombre = vb::Trim(TELVO_MAIN::strFormatearNombre(strValor(s, OBJ, "NOMBRE_REP", perceptor), nif));
    const std::string sql = "SELECT COD_REP FROM PERCEPTOR WHERE NIF_RET = " + db::quoteText(nifRet) +
                            " AND NIF = " + db::quoteText(nif) + " AND NOMBRE_REP = " + db::quoteText(nombre);
    std::string codigo;
    bool hayFila = false;
    if (!booPrimerValor(s, sql, codigo, hayFila)) return false;
    if (hayFila) {
        if (codigo.empty()) {
            // A represented person without a code: storing it as not represented would write
            // the minor's emptied name over the representative's person row.
            ui::msgBox("Perceptor mal grabado");
            return false;
        }
    } else {
        std::string maximo;
        if (!lngMaxCodRepresentante(nifRet, nif, maximo)) return false;
        codigo = std::to_string(static_cast<long long>(std::llround(vb::Val(maximo))) + 1);
    }
    // Replaces whatever code the caller had set: on a new row any code above "0" only says that
    // the person is represented.
    Asignar(s, OBJ, "COD_REP", vb::Variant(codigo), p_Datos.item(OBJ));
    return true;
}

// Draws COD_PER over the whole table, not per declarant: with 41 as the greatest, the new row gets
// 42. In an empty table a positive number already in the instance is kept. It has to run inside
// the storing transaction, or two stores could draw the same number.
bool clsPerceptor::booNumerarFila(DatosObjetos& p_Datos) {
    std::string maximo;
    bool hayFila = false;
    if (!booPrimerValor(s, "SELECT MAX(COD_PER) FROM PERCEPTOR", maximo, hayFila)) return false;
    ValoresObjeto& perceptor = p_Datos.item(OBJ);
    if (!vb::Trim(maximo).empty()) {
        Asignar(s, OBJ, "COD_PER", vb::Variant(static_cast<std::int32_t>(std::llround(vb::Val(maximo))) + 1),
                perceptor);
    } else if (lngValor(s, OBJ, "COD_PER", perceptor) <= 0) {
        // The first row of the table: a number a load accepts.
        Asignar(s, OBJ, "COD_PER", vb::Variant(std::int32_t{1}), perceptor);
    }
    return true;
}

// A new row is numbered and inserted, an existing one updated under the numbers it has. Any false
// inside the transaction function gives up the whole store.
bool clsPerceptor::booMEM_BAS(DatosObjetos& p_Datos, bool p_booAlta, const std::string& p_strIdioma,
                              bool& /*p_booImportacion*/) {
    return ui::trappedBool("(Perceptor) MEM->BAS", [&] {
        const std::string codRep = strValor(s, OBJ, "COD_REP", p_Datos.item(OBJ));
        bool duplicado = false;
        // The numbers are drawn inside the transaction, which holds the database's write
        // lock from its start: no other workstation can draw the same ones.
        const bool ok = booEnTransaccion(s, [&] {
            // A stored row keeps its represented person's code: the code is one of the keys its
            // UPDATE finds it by, so a code drawn anew would leave the row unwritten.
            if (p_booAlta && codRep > "0" && !booCodigoRepresentado(p_Datos)) return false;
            if (p_booAlta && !booNumerarFila(p_Datos)) return false;
            vb::Collection<std::string> sql;
            auto& sqlMap = s.GestorConexSQL;
            // Generated only after the numbering, so that the statements carry the new codes. They
            // are picked by position below: 1 inserts the person, 2 inserts the recipient, 3
            // updates the recipient, 4 updates the person. Changing this order means changing
            // those indexes.
            if (!sqlMap.booGenerarINSERT(CON_PERSONA, p_Datos, s.GestorObjetos, sql) ||
                !sqlMap.booGenerarINSERT(CON_PERCEPTOR, p_Datos, s.GestorObjetos, sql) ||
                !sqlMap.booGenerarUPDATE(CON_PERCEPTOR, p_Datos, s.GestorObjetos, sql) ||
                !sqlMap.booGenerarUPDATE(CON_PERSONA, p_Datos, s.GestorObjetos, sql))
                return false;
            bool personaExistente = false;
            if (p_booAlta) {
                // A duplicate key here only means that the person is already known, perhaps from
                // another payment line, so the store goes on; any other error ends it.
                if (!booEjecutar(s, sql.item(1), Mensajes::SinDuplicado)) {
                    if (!s.BDEscritura.booClaveDuplicada()) return false;
                    personaExistente = true;
                }
                if (!booEjecutar(s, sql.item(2), Mensajes::SinDuplicado)) {
                    // Noted here but reported after the transaction has ended, so that the message
                    // box does not keep the write lock while it waits for the user.
                    duplicado = s.BDEscritura.booClaveDuplicada();
                    return false;
                }
            } else if (!booEjecutar(s, sql.item(3), Mensajes::SinDuplicado)) {
                return false;
            }
            // Read again because booCodigoRepresentado may have replaced the code since codRep was
            // taken.
            const std::string codigo = strValor(s, OBJ, "COD_REP", p_Datos.item(OBJ));
            // A represented recipient never writes the person row of its NIF: it is the
            // legal representative's.
            if ((!p_booAlta || personaExistente) && codigo == "0" && !booEjecutar(s, sql.item(4), Mensajes::Todos))
                return false;
            if (codigo > "0") {
                vb::Collection<std::string> representado;
                if (!sqlMap.booGenerarUPDATE(CON_REPRESENTADO, p_Datos, s.GestorObjetos, representado)) return false;
                // Exactly one statement is expected; with none, the represented person's data
                // would be lost without notice, so the store is refused.
                if (representado.count() != 1) return false;
                if (!booEjecutar(s, representado.item(1), Mensajes::Todos)) return false;
            }
            return true;
        });
        if (duplicado) MostrarMensaje(s, "CLS", 2, p_strIdioma);
        return ok;
    });
}

bool clsPerceptor::booELIMINAR(ValoresObjeto& p_Datos, ValoresObjeto& p_Retenedor, const std::string& /*p_strIdioma*/) {
    return ui::trappedBool("(Perceptor) ELIMINAR", [&] {
        vb::Collection<std::string> sql;
        {
            // The instances are lent only while the DELETE is generated; the block gives them back
            // before it runs. Only the recipient's row is deleted, and one statement needs no
            // transaction.
            DatosPrestados d;
            d.prestar(OBJ, p_Datos).prestar(OBJ_RET, p_Retenedor);
            if (!s.GestorConexSQL.booGenerarDELETE(CON_PERCEPTOR, d.datos(), s.GestorObjetos, sql)) return false;
        }
        return booEjecutar(s, sql.item(1), Mensajes::Todos);
    });
}

bool clsPerceptor::booCalcularRegPerceptor(const ValoresObjeto& p_Perceptor, ValoresObjeto& p_RegPerceptor) {
    return ui::trappedBool("Calcular Reg Perceptor", [&] {
        VaciarYCrear(s, OBJ_REG, p_RegPerceptor);
        const std::string nif = Perceptor_.str(K_NIF, p_Perceptor);
        // Tested as a number, so an empty code counts as not represented. With COD_REP "1" the
        // record gets NOMBRE_REP as its name and the NIF in NIF_REP, with NIF_PER left as created;
        // with "0" it gets NOMBRE and the NIF in NIF_PER.
        if (vb::Val(Perceptor_.str(K_COD_REP, p_Perceptor)) != 0) {
            Registro_.asignar(K_NOMBRE, vb::Variant(Perceptor_.str(K_NOMBRE_REP, p_Perceptor)), p_RegPerceptor);
            Registro_.asignar(K_NIF_REP, vb::Variant(nif), p_RegPerceptor);
        } else {
            Registro_.asignar(K_NOMBRE, vb::Variant(Perceptor_.str(K_NOMBRE, p_Perceptor)), p_RegPerceptor);
            Registro_.asignar(K_NIF_PER, vb::Variant(nif), p_RegPerceptor);
        }
        Registro_.asignar(K_PROVINCIA_COD, vb::Variant(Perceptor_.str(K_PROVINCIA_COD, p_Perceptor)), p_RegPerceptor);
        return true;
    });
}

bool clsPerceptor::booObtenerRegistroPerceptor(const ValoresObjeto& p_Retenedor, const ValoresObjeto& p_Perceptor,
                                               const ValoresObjeto& p_Otros, vb::Collection<std::string>& p_Registros) {
    return ui::trappedBool("(Perceptor) booObtener registro de Perceptor", [&] {
        ValoresObjeto registro;
        const bool calculado = booCalcularRegPerceptor(p_Perceptor, registro);
        // Runs whatever the calculation gave, but the result is true only when both steps
        // succeeded.
        const bool generado = booGenerarRegistroPerceptor(p_Retenedor, p_Perceptor, p_Otros, registro, p_Registros);
        return calculado && generado;
    });
}

bool clsPerceptor::booGenerarRegistroPerceptor(const ValoresObjeto& p_Retenedor, const ValoresObjeto& p_Perceptor,
                                               const ValoresObjeto& p_Otros, const ValoresObjeto& p_RegPerceptor,
                                               vb::Collection<std::string>& p_Registros) {
    return ui::trappedBool("Generar registro", [&] {
        // Filled afresh for each record; its storage stays from the last one.
        MAC& mac = MAC_;
        // Without this, texts of the previous recipient could stay in the buffer and reach this
        // record.
        mac.clear();
        TextosRepetidos.booAgregar(s, OBJ_RET, p_Retenedor, mac);
        ObtenerMAC_FIC(s, mac, OBJ, p_Perceptor);
        TextosRepetidos.booAgregar(s, OBJ_OTROS, p_Otros, mac);
        ObtenerMAC_FIC(s, mac, OBJ_REG, p_RegPerceptor);
        // Amounts are converted before the duplicated data are added, so that step works on
        // converted texts. REG_PERCEPTOR is left out here because it holds only a name, NIFs and a
        // province code.
        for (const std::string& objeto : {OBJ_RET, OBJ, OBJ_OTROS})
            TELVO_MAIN::ConvertirImportes(mac, Etiquetadas.de(objeto));
        for (const std::string& objeto : {OBJ_RET, OBJ, OBJ_OTROS, OBJ_REG})
            TELVO_MAIN::AgregarDatosDuplicados(mac, Etiquetadas.de(objeto));
        return booAgregarRegistros(s.ProcesadorFicheros, {"2"}, ValoresRegistros_.valores(mac), p_Registros);
    });
}

bool clsPerceptor::booValidar(DatosObjetos& p_Datos, std::string& p_strProp, const std::string& p_strIdioma) {
    return ui::trappedBool("(Perceptor) Validar", [&] {
        const ValoresObjeto& perceptor = p_Datos.item(OBJ);
        const ValoresObjeto& retenedor = p_Datos.item(OBJ_RET);
        return booValidarConReglas(
            s,
            [&](clsListaErrores& lista) {
                return s.GesVal190.booValidarPerceptor(perceptor, retenedor, p_strIdioma, lista);
            },
            p_strProp, p_strIdioma);
    });
}

void clsPerceptor::Calcular(ValoresObjeto& p_Perceptor, const ValoresObjeto& /*p_Retenedor*/) {
    ui::trapped<bool>("Calcular", false, [&] {
        // Keeps just one of the two names. The test is on the exact text "0": with any other code
        // NOMBRE is emptied and NOMBRE_REP stays.
        if (strValor(s, OBJ, "COD_REP", p_Perceptor) == "0")
            Asignar(s, OBJ, "NOMBRE_REP", vb::Variant(std::string()), p_Perceptor);
        else
            Asignar(s, OBJ, "NOMBRE", vb::Variant(std::string()), p_Perceptor);
        // A blank value becomes "0", so later steps find an explicit code.
        if (vb::Trim(strValor(s, OBJ, "DISCAPACIDAD", p_Perceptor)).empty())
            Asignar(s, OBJ, "DISCAPACIDAD", vb::Variant("0"), p_Perceptor);
        return true;
    });
}
