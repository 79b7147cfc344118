#include "print/engine/clsDocumentoImpresion.h"

#include "common/UTL_STR.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"

bool clsDocumentoImpresion::booAsignarPopiedades(const FilaConsulta& p_Datos) {
    ui::StepRunner pasos("booAsignarPopiedades");
    pasos.step([&] {
        strCodigo = vb::UCase(vb::Trim(p_Datos["ID_DOCUMENTO"]));
        strDescripcion = vb::Trim(p_Datos["DESCRIPCION"]);
    });
    pasos.step([&] {
        UTL_STR::DescomponerCadena(vb::UCase(vb::Trim(p_Datos["MARCAS"])), ",", colMarcasRegistradas_, 0, true, true);
    });
    return pasos.ok();
}

bool clsDocumentoImpresion::booMarcaRegistrada(const std::string& p_strMarca) const {
    return colMarcasRegistradas_.contains(vb::UCase(vb::Trim(p_strMarca)));
}
