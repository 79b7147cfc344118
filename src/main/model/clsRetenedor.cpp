/*
 * Loads, stores, deletes, checks and renders the declarant, whose data are split between a person
 * row, which other roles can share, and a row of its own. The store has three paths: a silent
 * import that keeps existing rows, an edit that updates both rows, and an interactive creation
 * that refuses a declarant already there. Each path generates its SQL before opening its
 * transaction. Rendering merges the texts of declarant, declaration and filing values and appends
 * records "1" and "8".
 */
#include "main/model/clsRetenedor.h"

#include "main/model/FuncionesEntidad.h"
#include "main/model/TELVO_MAIN.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"

using namespace modelo;

namespace {
const std::string OBJ = "RETENEDOR";
const std::string CON_PERSONA = clsRetenedor::ConexionPersona;
const std::string CON_RETENEDOR = "DATOS_RETENEDOR";
}  // namespace

bool clsRetenedor::booNUEVO(ValoresObjeto& p_Datos) {
    return ui::trappedBool("NUEVO Retenedor", [&] {
        VaciarYCrear(s, OBJ, p_Datos);
        return true;
    });
}

bool clsRetenedor::booBAS_MEM(ValoresObjeto& p_Datos, const std::string& p_strNif) {
    return ui::trappedBool("(Retenedor) BAS->MEM", [&] {
        // Normalised before use, so that a NIF typed in lower case or with spaces around it finds
        // the same rows.
        const std::string nif = vb::UCase(vb::Trim(p_strNif));
        booNUEVO(p_Datos);
        if (nif.empty()) return true;
        // booNUEVO has cleared the instance, so the NIF goes in afterwards; both loads below
        // depend on it.
        Asignar(s, OBJ, "NIF", vb::Variant(nif), p_Datos);
        DatosPrestados d;
        d.prestar(OBJ, p_Datos);
        if (!TELVO_MAIN::booRecuperarDatosConexion(CON_PERSONA, d.datos(), s.GestorConexSQL, s.GestorObjetos,
                                                   s.BDEscritura))
            return false;
        return TELVO_MAIN::booRecuperarDatosConexion(CON_RETENEDOR, d.datos(), s.GestorConexSQL, s.GestorObjetos,
                                                     s.BDEscritura);
    });
}

bool clsRetenedor::booMEM_BAS(DatosObjetos& p_Datos, bool p_booAlta, const std::string& p_strIdioma,
                              bool& p_booImportacion) {
    return ui::trappedBool("(Retenedor) MEM->BAS", [&] {
        vb::Collection<std::string> sql;
        auto& sqlMap = s.GestorConexSQL;
        // Import mode matters only for a new declarant; an edit takes the update path below
        // whatever the flag says.
        if (p_booAlta && p_booImportacion) {
            // Silent: a person row that exists already stays as it is, and so does a declarant
            // that exists already; any other refusal fails the store and writes nothing.
            if (!sqlMap.booGenerarINSERT(CON_PERSONA, p_Datos, s.GestorObjetos, sql) ||
                !sqlMap.booGenerarINSERT(CON_RETENEDOR, p_Datos, s.GestorObjetos, sql))
                return false;
            return booEnTransaccion(s, [&] {
                // A duplicate person is accepted and the declarant is still inserted, so an import
                // can add the role to a known person without changing that person's data.
                if (!booEjecutar(s, sql.item(1), Mensajes::Ninguno) && !s.BDEscritura.booClaveDuplicada()) return false;
                return booEjecutar(s, sql.item(2), Mensajes::Ninguno) || s.BDEscritura.booClaveDuplicada();
            });
        }
        if (!p_booAlta) {
            if (!sqlMap.booGenerarUPDATE(CON_PERSONA, p_Datos, s.GestorObjetos, sql) ||
                !sqlMap.booGenerarUPDATE(CON_RETENEDOR, p_Datos, s.GestorObjetos, sql))
                return false;
            // Both updates stand or fall together; if the person's fails, the declarant's is not
            // tried.
            return booEnTransaccion(s, [&] {
                return booEjecutar(s, sql.item(1), Mensajes::Todos) && booEjecutar(s, sql.item(2), Mensajes::Todos);
            });
        }
        // Kept in a collection of its own, so its only statement is item 1 and the positions in
        // sql stay 1 for the person and 2 for the declarant.
        vb::Collection<std::string> actualizarPersona;
        if (!sqlMap.booGenerarINSERT(CON_PERSONA, p_Datos, s.GestorObjetos, sql) ||
            !sqlMap.booGenerarINSERT(CON_RETENEDOR, p_Datos, s.GestorObjetos, sql) ||
            !sqlMap.booGenerarUPDATE(CON_PERSONA, p_Datos, s.GestorObjetos, actualizarPersona))
            return false;
        bool retenedorExistente = false;
        const bool ok = booEnTransaccion(s, [&] {
            // For a new person two inserts complete the store; the rest of the function deals only
            // with a person that exists already.
            if (booEjecutar(s, sql.item(1), Mensajes::SinDuplicado))
                return booEjecutar(s, sql.item(2), Mensajes::Todos);
            if (!s.BDEscritura.booClaveDuplicada()) return false;
            // The person exists already, under this or another role.
            if (!booEjecutar(s, sql.item(2), Mensajes::SinDuplicado)) {
                retenedorExistente = s.BDEscritura.booClaveDuplicada();
                return false;
            }
            // The shared person row takes the values just entered, which every other role of the
            // same NIF will then see.
            return booEjecutar(s, actualizarPersona.item(1), Mensajes::Todos);
        });
        // Shown once the transaction is over, so that no lock is held while the user reads it.
        if (retenedorExistente) MostrarMensaje(s, "CLS", 1, p_strIdioma);
        return ok;
    });
}

bool clsRetenedor::booELIMINAR(ValoresObjeto& p_Datos, const std::string& /*p_strIdioma*/) {
    return ui::trappedBool("(Retenedor) ELIMINAR", [&] {
        // Taken at the start, as the import mark is removed by NIF after the row has been deleted.
        const std::string nif = strValor(s, OBJ, "NIF", p_Datos);
        vb::Collection<std::string> sql;
        {
            DatosPrestados d;
            d.prestar(OBJ, p_Datos);
            if (!s.GestorConexSQL.booGenerarDELETE(CON_RETENEDOR, d.datos(), s.GestorObjetos, sql)) return false;
        }
        if (!booEjecutar(s, sql.item(1), Mensajes::Todos)) return false;
        // Reached only after a successful delete, and only if an unmarking function has been set
        // and a database is open. Its outcome does not change the result, since the declarant is
        // already gone.
        if (s.booDesMarcar && s.BDEscritura.Dtb()) s.booDesMarcar(nif, *s.BDEscritura.Dtb(), false);
        return true;
    });
}

bool clsRetenedor::booObtenerRegistros(const ValoresObjeto& p_Retenedor, const ValoresObjeto& p_Declaracion,
                                       const ValoresObjeto& p_Otros, vb::Collection<std::string>& p_Registros) {
    return ui::trappedBool("(Retenedor) ObtenerRegistros", [&] {
        MAC mac;
        ObtenerMAC_FIC(s, mac, OBJ, p_Retenedor);
        ObtenerMAC_FIC(s, mac, "DEC_190", p_Declaracion);
        ObtenerMAC_FIC(s, mac, "OTROS", p_Otros);
        // The literals are wrapped in std::string because a braced list in a range-for needs
        // elements of one type, and OBJ is a std::string. All amounts are converted before the
        // loop below adds the duplicated data.
        for (const std::string& objeto : {OBJ, std::string("DEC_190"), std::string("OTROS")})
            TELVO_MAIN::ConvertirImportes(mac, s.GestorObjetos, objeto);
        for (const std::string& objeto : {OBJ, std::string("DEC_190"), std::string("OTROS")})
            TELVO_MAIN::AgregarDatosDuplicados(mac, s.GestorObjetos, objeto);
        // Record "8" is tried only after "1" has been added; if it fails, "1" stays in p_Registros
        // although the result is false.
        return booAgregarRegistro(s, "1", mac, p_Registros) && booAgregarRegistro(s, "8", mac, p_Registros);
    });
}

bool clsRetenedor::booValidar(DatosObjetos& p_Datos, std::string& p_strProp, const std::string& p_strIdioma) {
    return ui::trappedBool("(Retenedor) Validar", [&] {
        const ValoresObjeto& retenedor = p_Datos.item(OBJ);
        return booValidarConReglas(
            s, [&](clsListaErrores& lista) { return s.GesVal190.booValidarRetenedor(retenedor, p_strIdioma, lista); },
            p_strProp, p_strIdioma);
    });
}

// Type "P" copies the presenter's contact name and phone, so the presenter must have been
// calculated before. Type "R" takes the declarant's own name and leaves the phone alone. The type
// is read in either case.
void clsRetenedor::Calcular(const ValoresObjeto& p_Presentador, ValoresObjeto& p_Retenedor) {
    ui::trapped<bool>("Calcular", false, [&] {
        const std::string tipo = vb::UCase(strValor(s, OBJ, "TIPO_CONTACTO", p_Retenedor));
        std::string nombre;
        if (tipo == "P") {
            nombre = strValor(s, "PRESENTADOR", "NOM_CONTACTO", p_Presentador);
            Asignar(s, OBJ, "TEL_CONTACTO", vb::Variant(strValor(s, "PRESENTADOR", "TEL_CONTACTO", p_Presentador)),
                    p_Retenedor);
        } else if (tipo == "R") {
            nombre = strValor(s, OBJ, "NOMBRE", p_Retenedor);
        } else {
            // Any other type, an empty one included, keeps the contact data already entered.
            return true;
        }
        // Formatted under the fixed natural person's NIF and not the declarant's own, so a
        // declarant that is a company still gets its contact written as a person's name.
        Asignar(s, OBJ, "NOM_CONTACTO", vb::Variant(TELVO_MAIN::strFormatearNombre(nombre, NifPersonaFisica)),
                p_Retenedor);
        return true;
    });
}
