#include "main/model/clsModNifPrivada.h"

#include "common/UTL_FIC.h"
#include "main/model/TELVO_MAIN.h"
#include "platform/db/Database.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"

clsModNifPrivada::clsModNifPrivada(ServiciosModelo& p_Servicios) : s(p_Servicios) {
    ui::StepRunner pasos("");
    pasos.step([&] {
        objModNifPublica.booAgregarTabla("PRESENTADOR", "NIF");
        objModNifPublica.booAgregarTabla("RETENEDOR", "NIF");
        objModNifPublica.booAgregarTabla("PERCEPTOR", "NIF");
        // What refers to a declarant's NIF follows its change.
        objModNifPublica.booAgregarTablaDependiente("RETENEDOR", "PERCEPTOR", "NIF_RET");
        objModNifPublica.booAgregarTablaDependiente("RETENEDOR", "M10T", "M10T_RET_NIF");
        objModNifPublica.booAgregarTablaDependiente("RETENEDOR", "MARCAS_IMPORTACION", "IDENTIFICADOR");
        objModNifPublica.strTablaPersonas = "PERSONAS";
        objModNifPublica.strCampoNifPersonas = "NIF";
        objModNifPublica.strCampoNombrePersonas = "NOMBRE";
        objModNifPublica.strTitulo = s.strAdministracion;
    });
    pasos.step([&] { strBaseDatos = UTL_FIC::strComponerRuta(s.strCarpetaTrabajo, "RERARI06.MDB"); });
}

bool clsModNifPrivada::booCargarMensajes() {
    ui::StepRunner pasos("Cargar Mensajes");
    auto mensaje = [&](const char* grupo, std::int32_t numero) {
        return TELVO_MAIN::strObtenerMensaje(s.GestorMensajes, grupo, numero, strIdioma);
    };
    pasos.step([&] { objModNifPublica.strMSG_NifCoincidente = mensaje("NIF", 1); });
    pasos.step([&] { objModNifPublica.strMSG_DeseaContinuar = mensaje("NIF", 2); });
    pasos.step([&] { strMSG_NoSeModificoNif = mensaje("VAL", 5); });
    pasos.step([&] { strMSG_NifIncorrecto = mensaje("VAL", 1); });
    return pasos.ok();
}

bool clsModNifPrivada::booExisteNifRetenedor(const std::string& p_strNif, bool& p_booExiste) {
    return ui::trappedBool("Existe Nif Retenedor", [&] {
        ResultadoConsulta filas;
        if (!s.BDEscritura.booRecuperarDatosSQL("SELECT NIF FROM RETENEDOR WHERE NIF = " + db::quoteText(p_strNif),
                                                filas, false))
            return false;
        p_booExiste = !filas.empty();
        return true;
    });
}

bool clsModNifPrivada::booValidarNif(const std::string& p_strObjeto, const std::string& p_strNif,
                                     std::string& p_strMensaje) {
    return ui::trappedBool("Validar Nif", [&] {
        p_strMensaje.clear();
        if (p_strObjeto == "RETENEDOR") {
            bool existe = true;
            // A look-up that failed never lets the change through.
            if (!booExisteNifRetenedor(p_strNif, existe)) return false;
            if (!existe) return true;
            p_strMensaje = TELVO_MAIN::strObtenerMensaje(s.GestorMensajes, "CLS", 1, strIdioma);
            return false;
        }
        if (p_strObjeto == "PERCEPTOR") return true;
        p_strMensaje = "No se puede modificar Nif del objeto '" + p_strObjeto + "'.";
        return false;
    });
}
