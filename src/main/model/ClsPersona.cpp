/*
 * Moves a person's data between a property instance, the database and an edit screen. Loading
 * rebuilds the instance, puts the NIF in it as the look-up value and lets the connection fill in
 * the rest; the copy to the screen object then goes property by property, by name. Storing takes
 * the opposite way: SQL is generated from the instance and executed. The work runs inside traps,
 * so a failure comes back as a result instead of an exception.
 */
#include "main/model/ClsPersona.h"

#include "main/model/FuncionesEntidad.h"
#include "main/model/TELVO_MAIN.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"

using namespace modelo;

namespace {
const std::string OBJ = "PERSONA";
}  // namespace

bool ClsPersona::booNUEVO(ValoresObjeto& p_Datos) {
    return ui::trappedBool("Nuevo Persona", [&] {
        VaciarYCrear(s, OBJ, p_Datos);
        return true;
    });
}

bool ClsPersona::booMEM_BAS(DatosObjetos& p_Datos, bool p_booAlta, const std::string& p_strIdioma,
                            bool& p_booImportacion) {
    return ui::trappedBool("(Persona) MEM->BAS", [&] {
        const std::string conexion = "DATOS_PERSONA_PRESENTADOR";
        vb::Collection<std::string> sql;
        const bool generado = p_booAlta ? s.GestorConexSQL.booGenerarINSERT(conexion, p_Datos, s.GestorObjetos, sql)
                                        : s.GestorConexSQL.booGenerarUPDATE(conexion, p_Datos, s.GestorObjetos, sql);
        if (!generado) return false;
        // An import runs the statement without boxes. Otherwise the duplicate key is left out of
        // the general messages, because the next line announces it with its own.
        if (booEjecutar(s, sql.item(1), p_booImportacion ? Mensajes::Ninguno : Mensajes::SinDuplicado)) return true;
        if (!p_booImportacion && s.BDEscritura.booClaveDuplicada()) MostrarMensaje(s, "CLS", 3, p_strIdioma);
        return false;
    });
}

bool ClsPersona::booBAS_MEM(ValoresObjeto& p_Datos, const std::string& p_strNif) {
    return ui::trappedBool("(Persona) BAS->MEM", [&] {
        booNUEVO(p_Datos);
        // Has to follow booNUEVO, which empties the instance and would wipe the NIF.
        Asignar(s, OBJ, "NIF", vb::Variant(p_strNif), p_Datos);
        DatosPrestados d;
        // The instance is moved into d for the read and moved back when d is destroyed, so p_Datos
        // must not be used in between.
        d.prestar(OBJ, p_Datos);
        return TELVO_MAIN::booRecuperarDatosConexion("DATOS_PERSONA", d.datos(), s.GestorConexSQL, s.GestorObjetos,
                                                     s.BDEscritura);
    });
}

void ClsPersona::TraspasarDatosPersonales(const ValoresObjeto& p_colPersona, DatosObjetos& p_colDatosPantalla,
                                          const std::string& p_strObjeto) {
    const std::string titulo = "Traspasar Datos Personales";
    ui::trapped<bool>(titulo, false, [&] {
        ListaNombres destino, origen;
        s.GestorObjetos.ObtenerListaPropiedades(p_strObjeto, destino);
        s.GestorObjetos.ObtenerListaPropiedades(OBJ, origen);
        ValoresObjeto& instancia = p_colDatosPantalla.item(p_strObjeto);
        for (const auto& propiedad : origen) {
            // A trap of its own per property: one that fails is reported and the loop goes on with
            // the next.
            ui::trapped<bool>(titulo, false, [&] {
                if (!booExistePropiedad(propiedad, destino)) return true;
                const std::string tipo = s.GestorObjetos.strTipoDato(OBJ, propiedad);
                // The type comes from PERSONA's definition, not from the target's. A shared
                // property that is neither TEXTO nor ENTERO is not copied; its type name is shown
                // instead.
                if (tipo == "TEXTO")
                    Asignar(s, p_strObjeto, propiedad, vb::Variant(strValor(s, OBJ, propiedad, p_colPersona)),
                            instancia);
                else if (tipo == "ENTERO")
                    Asignar(s, p_strObjeto, propiedad, vb::Variant(lngValor(s, OBJ, propiedad, p_colPersona)),
                            instancia);
                else
                    ui::msgBox(tipo, ui::style::OKOnly, std::string());
                return true;
            });
        }
        return true;
    });
}

bool ClsPersona::booExistePropiedad(const std::string& p_strNombre, const ListaNombres& p_Lista) {
    try {
        // Case and outer blanks do not count: " nif " matches "NIF".
        const std::string nombre = vb::UCase(vb::Trim(p_strNombre));
        for (const auto& entrada : p_Lista)
            if (vb::UCase(vb::Trim(entrada)) == nombre) return true;
        return false;
    } catch (...) {
        ui::msgBox(ui::describeCurrentException(), ui::style::OKOnly, std::string());
        return false;
    }
}
