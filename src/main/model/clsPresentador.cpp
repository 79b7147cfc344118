/*
 * Handles the single presenter and its person row on instances that the caller owns, keeping no
 * data between calls. Since the presenter's key is a fixed text, storing a "new" presenter over an
 * existing one turns into an update instead of an error. Store and delete generate all their SQL
 * first and then run it in one transaction, so a failed generation touches nothing. Rendering
 * builds records "0" and "6" from one shared set of texts.
 */
#include "main/model/clsPresentador.h"

#include "main/model/FuncionesEntidad.h"
#include "main/model/TELVO_MAIN.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"

using namespace modelo;

namespace {
const std::string OBJ = "PRESENTADOR";
const std::string CON_PERSONA = "DATOS_PERSONA_PRESENTADOR";
const std::string CON_PRESENTADOR = "DATOS_PRESENTADOR";
}  // namespace

bool clsPresentador::booNUEVO(ValoresObjeto& p_Datos) {
    return ui::trappedBool("Nuevo Presentador", [&] {
        VaciarYCrear(s, OBJ, p_Datos);
        return true;
    });
}

bool clsPresentador::booBAS_MEM(ValoresObjeto& p_Datos) {
    return ui::trappedBool("(Presentador) BAS->MEM", [&] {
        booNUEVO(p_Datos);
        // booNUEVO has just emptied the instance, so the fixed key must be set after it and before
        // the load that searches by it.
        Asignar(s, OBJ, "COD_PRESENTADOR", vb::Variant(CodPresentador), p_Datos);
        DatosPrestados d;
        d.prestar(OBJ, p_Datos);
        // The presenter row comes first: until then the instance holds little more than the fixed
        // code, and the person connection works with what this load has filled in.
        if (!TELVO_MAIN::booRecuperarDatosConexion(CON_PRESENTADOR, d.datos(), s.GestorConexSQL, s.GestorObjetos,
                                                   s.BDEscritura))
            return false;
        return TELVO_MAIN::booRecuperarDatosConexion(CON_PERSONA, d.datos(), s.GestorConexSQL, s.GestorObjetos,
                                                     s.BDEscritura);
    });
}

bool clsPresentador::booMEM_BAS(DatosObjetos& p_Datos, bool p_booAlta, const std::string& /*p_strIdioma*/,
                                bool& p_booImportacion) {
    return ui::trappedBool("(Presentador) MEM->BAS", [&] {
        vb::Collection<std::string> sql;
        auto& sqlMap = s.GestorConexSQL;
        // Used by position below: 1 inserts the person, 2 inserts the presenter, 3 updates the
        // presenter, 4 updates the person.
        if (!sqlMap.booGenerarINSERT(CON_PERSONA, p_Datos, s.GestorObjetos, sql) ||
            !sqlMap.booGenerarINSERT(CON_PRESENTADOR, p_Datos, s.GestorObjetos, sql) ||
            !sqlMap.booGenerarUPDATE(CON_PRESENTADOR, p_Datos, s.GestorObjetos, sql) ||
            !sqlMap.booGenerarUPDATE(CON_PERSONA, p_Datos, s.GestorObjetos, sql))
            return false;
        if (!p_booAlta) {
            return booEnTransaccion(s, [&] {
                return booEjecutar(s, sql.item(3), Mensajes::SinDuplicado) &&
                       booEjecutar(s, sql.item(4), Mensajes::Todos);
            });
        }
        // An import runs without messages for these statements; otherwise errors are shown, except
        // a duplicate key, which is an expected case here.
        const Mensajes salvoImportando = p_booImportacion ? Mensajes::Ninguno : Mensajes::SinDuplicado;
        // On an empty database statements 1 and 2 are enough. With a presenter stored and a new
        // person, 1 succeeds, 2 is refused and 3 runs. With both rows present, 1 and 2 are refused
        // and 3 and 4 run.
        return booEnTransaccion(s, [&] {
            bool personaExistente = false;
            if (!booEjecutar(s, sql.item(1), salvoImportando)) {
                // Has to be asked right after the refused statement, before another one runs.
                // Anything but a duplicate key ends the store.
                if (!s.BDEscritura.booClaveDuplicada()) return false;
                personaExistente = true;
            }
            if (!booEjecutar(s, sql.item(2), salvoImportando)) {
                // The single presenter row exists already: it takes this presenter.
                if (!s.BDEscritura.booClaveDuplicada()) return false;
                if (!booEjecutar(s, sql.item(3), salvoImportando)) return false;
            }
            // Only a person that was there before needs the update; a row inserted above already
            // has these values.
            if (personaExistente && !booEjecutar(s, sql.item(4), Mensajes::Todos)) return false;
            return true;
        });
    });
}

bool clsPresentador::booELIMINAR(ValoresObjeto& p_Datos, const std::string& /*p_strIdioma*/) {
    return ui::trappedBool("(Presentador) ELIMINAR", [&] {
        vb::Collection<std::string> sql;
        {
            DatosPrestados d;
            d.prestar(OBJ, p_Datos);
            if (!s.GestorConexSQL.booGenerarDELETE(CON_PERSONA, d.datos(), s.GestorObjetos, sql) ||
                !s.GestorConexSQL.booGenerarDELETE(CON_PRESENTADOR, d.datos(), s.GestorObjetos, sql))
                return false;
        }
        // Deletes the person row as well as the presenter's, unlike the delete of a declarant or a
        // recipient; if either fails, neither is deleted.
        return booEnTransaccion(s, [&] {
            return booEjecutar(s, sql.item(1), Mensajes::Todos) && booEjecutar(s, sql.item(2), Mensajes::Todos);
        });
    });
}

bool clsPresentador::booObtenerRegistros(const ValoresObjeto& p_Presentador, const ValoresObjeto& p_Otros,
                                         vb::Collection<std::string>& p_Registros) {
    return ui::trappedBool("(Presentador) ObtenerRegistros", [&] {
        MAC mac;
        ObtenerMAC_FIC(s, mac, OBJ, p_Presentador);
        ObtenerMAC_FIC(s, mac, "OTROS", p_Otros);
        TELVO_MAIN::AgregarDatosDuplicados(mac, s.GestorObjetos, OBJ);
        TELVO_MAIN::AgregarDatosDuplicados(mac, s.GestorObjetos, "OTROS");
        // Record "6" is not tried when "0" fails. When only "6" fails, "0" is already in
        // p_Registros, so on false the caller should not use the list as it stands.
        return booAgregarRegistro(s, "0", mac, p_Registros) && booAgregarRegistro(s, "6", mac, p_Registros);
    });
}

bool clsPresentador::booValidar(DatosObjetos& p_Datos, std::string& p_strProp, const std::string& p_strIdioma) {
    return ui::trappedBool("(Presentador) Validar", [&] {
        const ValoresObjeto& presentador = p_Datos.item(OBJ);
        return booValidarConReglas(
            s,
            [&](clsListaErrores& lista) { return s.GesVal190.booValidarPresentador(presentador, p_strIdioma, lista); },
            p_strProp, p_strIdioma);
    });
}

void clsPresentador::Calcular(ValoresObjeto& p_Datos) {
    ui::trapped<bool>("Calcular", false, [&] {
        // For contact type "P", in either case, the contact is the presenter in person and takes
        // its name; other types keep the contact name they have. clsRetenedor::Calcular copies
        // this NOM_CONTACTO, so this one should run first.
        if (vb::UCase(strValor(s, OBJ, "TIPO_CONTACTO", p_Datos)) == "P")
            Asignar(s, OBJ, "NOM_CONTACTO", vb::Variant(strValor(s, OBJ, "NOMBRE", p_Datos)), p_Datos);
        return true;
    });
}
