#include "tools/viewer/ClsGestorTipos.h"

#include "common/UTL_BAS.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"

bool ClsGestorTipos::booCargar(db::Database& p_Dtb) {
    FilasConsulta filas;
    if (!UTL_BAS::booBAS_CargarColeccion(p_Dtb, filas, "SELECT * FROM " + strNombre + "_REGISTROS_TRATABLES", 0))
        return false;
    bool correcto = true;
    for (const FilaConsulta& fila : filas) {
        correcto &= ui::trappedBool("Cargar", [&] {
            ClsTipo tipo;
            tipo.strTipo = fila["TIPO_REG"];
            tipo.strTipoPadreColectivo = fila["PADRE_COLECTIVA"];
            tipo.strTipoPadreIndividual = fila["PADRE_INDIVIDUAL"];
            tipo.booExclusivoColectivas = vb::UCase(vb::Trim(fila["EXCLUSIVO_COLECTIVAS"])) == "S";
            tipo.strCampoContenido = fila["CAMPO_CONTENIDO"];
            tipo.strDescripcion = strIdioma == "C" ? fila["DES_CAS"] : fila["DES_EUS"];
            if (tipo.strTipoPadreColectivo == tipo.strTipo) tipo.strTipoPadreColectivo.clear();
            if (tipo.strTipoPadreIndividual == tipo.strTipo) tipo.strTipoPadreIndividual.clear();
            const std::string clave = tipo.strTipo;
            colTipos.add(std::move(tipo), clave);
            return true;
        });
    }
    return correcto;
}

std::string ClsGestorTipos::strObtenerTipoPadre(const std::string& p_strTipo) {
    return ui::trapped<std::string>("Obtener Tipo Padre", {}, [&] {
        const ClsTipo& tipo = colTipos.item(p_strTipo);
        return booFicheroColectivo ? tipo.strTipoPadreColectivo : tipo.strTipoPadreIndividual;
    });
}

std::string ClsGestorTipos::strObtenerCampoContenido(const std::string& p_strTipo) {
    return ui::trapped<std::string>("Obtener Campo Contenido", {},
                                    [&] { return colTipos.item(p_strTipo).strCampoContenido; });
}

std::string ClsGestorTipos::strObtenerDescripcion(const std::string& p_strTipo) {
    return ui::trapped<std::string>("Obtener Descripcion", {}, [&] { return colTipos.item(p_strTipo).strDescripcion; });
}

bool ClsGestorTipos::booExclusivoColectivas(const std::string& p_strTipo) {
    return ui::trappedBool("", [&] { return colTipos.item(p_strTipo).booExclusivoColectivas; });
}

std::string ClsGestorTipos::strValorUltimaInsercion(const std::string& p_strTipo) {
    return ui::trapped<std::string>("Actualizar Valor", {}, [&] { return colTipos.item(p_strTipo).strUltimoValorIns; });
}

void ClsGestorTipos::strValorUltimaInsercion(const std::string& p_strTipo, const std::string& p_strValor) {
    ui::trappedBool("Actualizar Valor", [&] {
        colTipos.item(p_strTipo).strUltimoValorIns = p_strValor;
        return true;
    });
}
