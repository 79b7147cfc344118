#include "tools/viewer/clsVisor.h"

#include <memory>

#include "common/UTL_FIC.h"
#include "platform/db/Database.h"
#include "platform/qtui/Espera.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "tools/viewer/F_PANTALLA_VISOR.h"

bool clsVisor::booValidarConfiguracion() {
    return ui::trappedBool("", [&] {
        if (vb::Trim(strMascaraFicDisquete).empty() && vb::Trim(strMascaraFicInternet).empty()) {
            ui::msgBox("Debe consignar al menos una de las máscaras.", ui::style::Information, "QVD");
            return false;
        }
        if (!UTL_FIC::booExisteFichero(strBDL)) {
            ui::msgBox("Falta (o no existe) la base de datos de lectura.'" + strBDL + "'", ui::style::Information,
                       "QVD");
            return false;
        }
        return true;
    });
}

bool clsVisor::booInicializar() {
    if (!booValidarConfiguracion()) return false;
    std::unique_ptr<db::Database> base;
    ui::StepRunner pasos("");
    pasos.step([&] { base = db::Database::open(vb::Trim(strBDL), db::OpenMode::ReadOnly); });
    const auto salvoFallo = [&](const std::function<bool()>& paso) {
        if (pasos.ok())
            pasos.step([&] {
                if (!paso()) pasos.fail();
            });
    };
    salvoFallo([&] {
        objGesMsg.strIdioma = strIdioma;
        objGesMsg.strTabla = strNombre + "_MENSAJES";
        objGesMsg.strCampoCodigo = "TAG";
        return objGesMsg.booCargar(*base);
    });
    salvoFallo([&] { return GesFicheros.booFormatos_Cargar(*base, strTablaFormatoEntrada); });
    salvoFallo([&] {
        objGesTipos.strIdioma = strIdioma;
        objGesTipos.strNombre = strNombre;
        return objGesTipos.booCargar(*base);
    });
    pasos.step([&] { base.reset(); });
    return pasos.ok();
}

void clsVisor::Mostrar() {
    try {
        F_PANTALLA_VISOR ventana(*this);
        ventana.show();
        qtui::esperarMientras([&] { return ventana.booActivo; });
    } catch (...) {
    }
}

bool clsVisor::booFTO_CamposValoresCOL(const std::string& p_strRegistro, formats::Valores& p_Col) {
    return ui::trappedBool("Campo Valor COl",
                           [&] { return GesFicheros.booFTO_CamposValoresCOL(p_strRegistro, p_Col, ""); });
}

std::string clsVisor::strObtenerCampoContenido(const std::string& p_strTipo) {
    return ui::trapped<std::string>("Obtener Campo Contenido", {},
                                    [&] { return objGesTipos.strObtenerCampoContenido(p_strTipo); });
}

std::string clsVisor::strObtenerDescripcion(const std::string& p_strTipo) {
    return ui::trapped<std::string>("Obtener Descripcion", {},
                                    [&] { return objGesTipos.strObtenerDescripcion(p_strTipo); });
}

std::string clsVisor::strObtenerTipoPadre(const std::string& p_strTipo) {
    return ui::trapped<std::string>("Obtener Tipo Padre", {},
                                    [&] { return objGesTipos.strObtenerTipoPadre(p_strTipo); });
}

bool clsVisor::booExclusivoColectivas(const std::string& p_strTipo) {
    return ui::trappedBool("Exclusivo Colectivas",
                           [&] { return objGesTipos.colTipos.item(p_strTipo).booExclusivoColectivas; });
}

std::string clsVisor::strObtenerFormato(const std::string& p_strReg) {
    return ui::trapped<std::string>("", {}, [&]() -> std::string {
        formats::Valores errores;
        std::string formato;
        if (GesFicheros.booVerificarRegistro_Extendida(p_strReg, errores, formato)) {
            const ClsTipo* tipo = objGesTipos.colTipos.find(formato);
            return tipo && tipo->strTipo == formato ? formato : std::string();
        }
        const std::string desconocido = vb::Trim(strFormatoDesconocido);
        if (desconocido.empty()) return desconocido;
        std::string copia = p_strReg;
        if (!copia.empty()) copia.replace(0, vb::Left(copia, 1).size(), vb::Left(strFormatoDesconocido, 1));
        formats::Valores otros;
        return GesFicheros.booFTO_VerificarRegistro(copia, otros, strFormatoDesconocido) ? strFormatoDesconocido
                                                                                         : std::string();
    });
}

std::string clsVisor::strObtenerValorCampo(const std::string& p_strReg, const std::string& p_strCampo) {
    return strObtenerValorCampo(p_strReg, p_strCampo, "");
}

std::string clsVisor::strObtenerValorCampo(const std::string& p_strReg, const std::string& p_strCampo,
                                           const std::string& p_strFormato) {
    return ui::trapped<std::string>(
        "", {}, [&] { return GesFicheros.strFTO_ExtraerCampo(p_strReg, p_strCampo, "", 0, p_strFormato); });
}
