/*
 * Loads the rows of a message table into memory and answers text lookups from there, so the
 * database is needed only while booCargarMensajes runs. A load clears the held rows first, which
 * makes a second load replace the first. Lookups trim and upper-case the code and type before
 * asking objTabla, and a failure inside one ends as an empty text.
 */
#include "printmodule/support/clsGestorMensajes.h"

#include "common/UTL_BAS.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"

namespace mi {

bool clsGestorMensajes::booCargarMensajes(db::Database& p_Dtb, const std::string& p_strTabla) {
    ui::StepRunner pasos("Cargar Tabla");
    std::optional<FilasConsulta> filas;
    pasos.step([&] {
        objTabla.Clear();
        objTabla.strCampoCas = "DES_CAS";
        objTabla.strCampoEus = "DES_EUS";
    });
    pasos.step([&] { filas = UTL_BAS::colConsultaDAO(p_Dtb, "SELECT * FROM [" + p_strTabla + "] ORDER BY [CODIGO]", 0); });
    // Still unset when the query step failed to assign it; a result without rows passes on, and
    // the loop then adds nothing.
    if (!filas) return false;
    for (FilaConsulta& fila : *filas) {
        pasos.step([&] {
            const std::string* tipo = fila.find("TIPO");
            const std::string* codigo = fila.find("CODIGO");
            const std::string strTipo = tipo ? *tipo : std::string();
            const std::string strCodigo = codigo ? *codigo : std::string();
            if (!ui::trappedBool("Agregar Mensaje", [&] { return objTabla.booAgregarMensaje(strTipo, strCodigo, fila); }))
                pasos.fail();
        });
    }
    return pasos.ok();
}

std::string clsGestorMensajes::strMensaje(const std::string& p_strCodigo, const std::string& p_strTipo,
                                          const std::string& p_strIdioma) const {
    return ui::trapped<std::string>("Obtener Mensaje", {}, [&] {
        const std::string codigo = vb::UCase(vb::Trim(p_strCodigo));
        const std::string tipo = vb::UCase(vb::Trim(p_strTipo));
        // " e " becomes "E"; "C", "X" and an empty language all become "C".
        const std::string idioma = vb::UCase(vb::Trim(p_strIdioma)) == "E" ? "E" : "C";
        if (!objTabla.booExiste(tipo, codigo)) {
            ui::msgBox("No se encuentra el mensaje Tipo: '" + tipo + "', Código: '" + codigo + "'",
                       ui::style::Exclamation, "Mensaje");
            return std::string();
        }
        return vb::Trim(objTabla.strMensaje(tipo, codigo, idioma));
    });
}

}  // namespace mi
