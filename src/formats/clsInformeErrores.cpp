/*
 * Gathers the notes of one record's verification and builds the corrected record along the way.
 * One of the two initialisers must run before the notes come in, since corrections start from the
 * record it sets. The corrected copy is made at the first correction and later ones are applied on
 * top of it.
 */
#include "formats/clsInformeErrores.h"

#include "formats/Avisos.h"
#include "formats/ClsCampo.h"
#include "platform/vb/Strings.h"

namespace formats {

void clsInformeErrores::Inicializar(const std::string& p_strFormato, const std::string& p_strRegistro) {
    // Kept in a member so that the view set next does not depend on the caller's string.
    propio_ = p_strRegistro;
    InicializarSobre(p_strFormato, propio_);
}

void clsInformeErrores::InicializarSobre(const std::string& /*p_strFormato*/, std::string_view p_strRegistro) {
    strRegistro_ = p_strRegistro;
    strRegistroCorregido_.clear();
    corregido_ = false;
    colNotas_.clear();
}

void clsInformeErrores::AgregarNota(const ClsCampo& p_objCampo, std::int32_t p_lngFila, const std::string& p_strValor,
                                    std::int32_t p_lngError, const std::string& p_strDesCas,
                                    const std::string& p_strDesEus) {
    clsInformeNota nota;
    try {
        nota.strCampo = p_objCampo.strNombreCampo();
        nota.strDescripcionCampo = p_objCampo.strCampoDescripcion();
        nota.lngFila = p_lngFila;
        nota.strValor = p_strValor;
        nota.lngContador = p_objCampo.lngContador();
        nota.lngError = p_lngError;
        nota.strDesCas = vb::Trim(p_strDesCas);
        nota.strDesEus = vb::Trim(p_strDesEus);
        // Level 1, missing obligatory data, is noted without putting a default in.
        if (p_lngError != 1) {
            // A default that its own type refuses is not put in: the note stays uncorrected.
            if (auto corregido = p_objCampo.strValorFichero_ValDefect()) {
                // Copied once: a second copy here would lose the corrections already placed.
                if (!corregido_) strRegistroCorregido_ = strRegistro_;
                corregido_ = true;
                // The note counts as corrected only when the default could be written into the
                // record.
                if (p_objCampo.booColocarTextoFichero(strRegistroCorregido_, *corregido, p_lngFila)) {
                    nota.strValorCorregido = *corregido;
                    nota.booCorregido = true;
                }
            }
        }
    } catch (...) {
        avisos::mostrarExcepcion("Agregar Nota");
    }
    // Outside the try, so a note that failed halfway is kept with the data it got.
    colNotas_.push_back(std::move(nota));
}

// ClsProcesadorFicheros uses a count of zero to keep the record as it came.
std::int32_t clsInformeErrores::lngCorregidos() const {
    std::int32_t corregidos = 0;
    for (const auto& nota : colNotas_)
        if (nota.booCorregido) ++corregidos;
    return corregidos;
}

void clsInformeErrores::InformeModificaciones(Valores& p_colAvisos) const {
    try {
        for (const auto& nota : colNotas_) {
            if (!nota.booCorregido || nota.lngContador == 0) continue;
            auto aviso = nuevosValores();
            aviso->add(vb::Variant("Contenido no numérico, se asume '" + nota.strValorCorregido + "'."),
                       "ERROR_DESCRIPCION");
            aviso->add(vb::Variant(nota.strDescripcionCampo), "CAMPO_DESCRIPCION");
            aviso->add(vb::Variant(nota.strValor), "CAMPO_VALOR");
            p_colAvisos.add(comoVariant(aviso));
        }
    } catch (...) {
    }
}

}  // namespace formats
