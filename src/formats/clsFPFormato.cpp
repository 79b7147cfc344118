/*
 * Keeps one record layout in step with its INI section and applies it to records. Loading fills
 * colCampos and then derives the record length and the list of key fields; splitting and
 * validating walk colCampos, while recognising a record reads the derived key list alone. After a
 * field is added, moved, resized or has its key mark changed, GenerarDatosCalculados must run
 * again before the length or the recognition is used. Failures inside the guarded steps are shown
 * to the user and turned into a false result or a skipped field.
 */
#include "formats/clsFPFormato.h"

#include "common/UTL_FINI.h"
#include "formats/Avisos.h"
#include "formats/CargaNumerada.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace formats {

std::string clsFPFormato::strClaveFormatoINI() const { return strClaveFormatoINI(lngNumero); }

std::string clsFPFormato::strClaveFormatoINI(std::int32_t p_lngNumero) {
    // Widened to 64 bits before the sign is turned, because the lowest 32-bit value has no
    // positive counterpart. Number 7 gives "Formato07", 120 gives "Formato120" and -3 gives
    // "Formato-03".
    std::string numero = std::to_string(p_lngNumero < 0 ? -static_cast<std::int64_t>(p_lngNumero) : p_lngNumero);
    if (numero.size() < 2) numero = "0" + numero;
    return "Formato" + std::string(p_lngNumero < 0 ? "-" : "") + numero;
}

bool clsFPFormato::booCargar(const std::string& p_strFichero, std::int32_t p_lngNumero) {
    const std::string titulo = "Cargar Formato Personalizado";
    bool ok = true;
    lngNumero = p_lngNumero;
    const std::string seccion = strClaveFormatoINI();
    colCampos.clear();
    try {
        strNombre = UTL_FINI::strLeerValorINI(p_strFichero, seccion, "NOMBRE", "");
        strDescripcionCAS = UTL_FINI::strLeerValorINI(p_strFichero, seccion, "DES_CAS", "");
        strDescripcionEUS = UTL_FINI::strLeerValorINI(p_strFichero, seccion, "DES_EUS", "@");
        // If this conversion raises, the catch below leaves the format with its name and
        // descriptions but without fields.
        std::int32_t campos = vb::Variant(UTL_FINI::strLeerValorINI(p_strFichero, seccion, "NUM_CAMPOS", "0")).toLong();
        ok = cargarNumerados(
            colCampos, campos, titulo, p_strFichero,
            [&](std::int32_t i) { return clsFPCampo::strClaveCampoINI(seccion, i); },
            [&](clsFPCampo& campo, std::int32_t i) { return campo.booCargar(p_strFichero, seccion, i); });
    } catch (...) {
        avisos::mostrarExcepcion(titulo);
        ok = false;
    }
    // Runs after a failed load too, so that the length and the key list describe the fields that
    // did get in and not those of the previous content.
    GenerarDatosCalculados();
    return ok;
}

bool clsFPFormato::booGuardar(const std::string& p_strFichero, std::int32_t p_lngNumero) {
    bool ok = true;
    lngNumero = p_lngNumero;
    const std::string seccion = strClaveFormatoINI();
    // Each key has its own try, so one failed write does not stop the following ones; a false
    // result can therefore mean a partly written section.
    auto escribir = [&](const char* clave, const std::string& valor) {
        try {
            if (!UTL_FINI::GuardarValorINI(p_strFichero, seccion, clave, valor)) ok = false;
        } catch (...) {
            avisos::mostrarExcepcion("Guardar Formato Personalizado");
            ok = false;
        }
    };
    escribir("NOMBRE", strNombre);
    escribir("DES_CAS", strDescripcionCAS);
    escribir("DES_EUS", strDescripcionEUS);
    escribir("NUM_CAMPOS", std::to_string(colCampos.count()));
    // Field sections are numbered by place in the collection, from 1, and not by lngNumero, so
    // they run without gaps up to NUM_CAMPOS.
    std::int32_t posicion = 0;
    for (const auto& campo : colCampos)
        if (!campo->booGuardar(p_strFichero, seccion, ++posicion)) ok = false;
    return ok;
}

bool clsFPFormato::booGuardarCampo(const std::string& p_strFichero, const clsFPCampo& p_objCampo) const {
    try {
        // The section is chosen by the field's own lngNumero, which GenerarDatosCalculados
        // assigns; a stale number would write over another field's section.
        return p_objCampo.booGuardar(p_strFichero, strClaveFormatoINI(), p_objCampo.lngNumero);
    } catch (...) {
        avisos::mostrarExcepcion("Guardar Campo");
        return false;
    }
}

void clsFPFormato::ObtenerValores(const std::string& p_strRegistro, Valores& p_colValores,
                                  bool p_booRecuperarNoImportables, bool p_booRecuperarConNombre) const {
    try {
        // Cleared in a try of its own: if this fails, nothing may be added to the old values.
        p_colValores.clear();
    } catch (...) {
        avisos::mostrarExcepcion("Obtener Valores");
        return;
    }
    for (const auto& campo : colCampos) {
        try {
            std::string valor;
            // A field that is not importable still gets its entry, with empty text, so a caller
            // that looks for its key finds one.
            if (campo->booImportable || p_booRecuperarNoImportables) valor = campo->strExtraerValor(p_strRegistro);
            if (p_booRecuperarConNombre)
                p_colValores.add(vb::Variant(valor), campo->strNombre);
            else if (campo->lngContador > 0)
                p_colValores.add(vb::Variant(valor), "K_" + std::to_string(campo->lngContador));
        } catch (...) {
            avisos::mostrarExcepcion("Obtener Valores");
        }
    }
}

bool clsFPFormato::booIdentificarRegistro(const std::string& p_strRegistro) const {
    try {
        // Without this test the loop below would compare nothing and accept every record.
        if (colCamposClave_.empty()) return false;
        // Both the extracted text and the default go through strValorClave, so they are compared
        // in the same form.
        for (const auto& campo : colCamposClave_)
            if (campo->strValorClave(campo->strExtraerValor(p_strRegistro)) !=
                campo->strValorClave(campo->strValorDefecto))
                return false;
        return true;
    } catch (...) {
        avisos::mostrarExcepcion("Identificar Registro");
        return false;
    }
}

void clsFPFormato::GenerarDatosCalculados() {
    try {
        lnglongitud_ = 0;
        colCamposClave_.clear();
        std::int32_t numero = 0;
        for (const auto& campo : colCampos) {
            campo->lngNumero = ++numero;
            // The length is the furthest end of a field and not the sum of lengths, so gaps count
            // and overlaps do not add up: position 11 with length 5 ends at 15. The sum is made in
            // 64 bits so that large values read from the file cannot overflow it.
            std::int64_t fin = static_cast<std::int64_t>(campo->lngPosicionInicial) + campo->lnglongitud - 1;
            if (fin > lnglongitud_) lnglongitud_ = static_cast<std::int32_t>(fin);
            // The list shares the field objects with colCampos, so a changed default is seen at
            // once, while a changed booClave needs a new pass.
            if (campo->booClave) colCamposClave_.add(campo, campo->strNombre);
        }
    } catch (...) {
        avisos::mostrarExcepcion("Crear Indice Campos Clave");
    }
}

bool clsFPFormato::booValidar(const Valores& p_colDatos, Valores& p_colErrores, bool p_booValidarCamposNoImportables,
                              bool p_booValidarCamposObligatorios) const {
    bool ok = true;
    const std::string titulo = "Validar Registro Tipo '" + strNombre + "'.";
    for (const auto& campo : colCampos) {
        if (!campo->booImportable && !p_booValidarCamposNoImportables) continue;
        try {
            // If fetching the value raises, the field counts as failed and the next one is still
            // checked. Messages are appended to p_colErrores, which is not cleared here.
            std::string valor = textoValor(p_colDatos.item(campo->strNombre));
            bool errorObligatorio = false;
            bool errorTipo = false;
            if (campo->booValidar(valor, errorObligatorio, errorTipo)) continue;
            ok = false;
            if (errorObligatorio && p_booValidarCamposObligatorios)
                p_colErrores.add(vb::Variant("Campo obligatorio vacío: '" + campo->strNombre + "'."));
            if (errorTipo)
                p_colErrores.add(vb::Variant("El campo '" + campo->strNombre +
                                             "' es númerico, pero tiene contenido alfanumérico: '" + valor + "'."));
        } catch (...) {
            avisos::mostrarExcepcion(titulo);
            ok = false;
        }
    }
    return ok;
}

void clsFPFormato::ObtenerDatosFormato(Valores& p_colDatos) const {
    try {
        std::int32_t numero = 0;
        for (const auto& campo : colCampos) {
            // A row is the format name, the field's place from 1 and then the columns the field
            // adds itself. Rows are appended, so several formats can share one list.
            auto fila = nuevosValores();
            fila->add(vb::Variant(strNombre));
            fila->add(vb::Variant(++numero));
            campo->ObtenerDatosCampo(*fila);
            p_colDatos.add(comoVariant(fila));
        }
    } catch (...) {
        avisos::mostrarExcepcion("Obtener datos Formato");
    }
}

}  // namespace formats
