/*
 * Collects reported errors checked against a catalogue and picks the one to show first.
 * booAgregarError adds a record only when its code, object and fields are known to the catalogue,
 * apart from pseudo-fields. Selection narrows in steps by the catalogue's order numbers: first the
 * object, then the field within it, then the error on that field. Definitions are looked up again
 * each time, so the catalogue must still hold them.
 */
#include "data/catalogs/clsListaErrores.h"

#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace {

const std::string TituloPrimerObjeto = "Primer Objeto Erróneo";
const std::string TituloPrimerError = "Primer Error";
// Field order of the pseudo-fields: after every real field of the object.
constexpr std::int32_t OrdenPseudoCampo = 9999;

std::string normalizado(std::string_view texto) { return vb::UCase(vb::Trim(texto)); }

// Trimmed and upper case unless all blank.
void normalizarSiNoVacio(std::string& texto) {
    if (!vb::Trim(texto).empty()) texto = normalizado(texto);
}

template <class T>
const T& requerido(const T* definicion) {
    // A missing definition becomes a raised error, so the surrounding trap ends the whole
    // selection instead of skipping the record.
    if (!definicion) vb::raise(vb::err::ObjectVariableNotSet);
    return *definicion;
}

}  // namespace

// Starts with an empty catalogue of its own so that the pointer is not null; objCrearListaErrores
// swaps in the shared one. Until a loaded catalogue is set, every code is reported as unknown.
clsListaErrores::clsListaErrores() : objGestorErrores(std::make_shared<clsGestorErrores>()) {}

bool clsListaErrores::booAgregarError(std::int32_t p_lngCodigo, std::string& p_strObjeto, std::int32_t p_lngObjetoNdx,
                                      std::string& p_strCampo, std::string& p_strCampoAdicional,
                                      std::int32_t p_lngNdxCampo, std::int32_t p_lngNdxCampoAdicional,
                                      std::string& p_strValorCampo, std::string& p_strValorCampoAdicional,
                                      std::string& p_strTextoComplementario) {
    return ui::trappedBool("Agregar Error", [&] {
        p_strObjeto = normalizado(p_strObjeto);
        p_strCampo = normalizado(p_strCampo);
        // Blank optional texts keep their spaces for now; they become empty only after the checks
        // pass, so a rejected call hands them back unchanged.
        normalizarSiNoVacio(p_strCampoAdicional);
        normalizarSiNoVacio(p_strValorCampo);
        normalizarSiNoVacio(p_strValorCampoAdicional);
        normalizarSiNoVacio(p_strTextoComplementario);

        // The checks run from code to object to field and stop at the first failure, so the user
        // is told of one missing item per rejected call.
        if (!booExisteError(p_lngCodigo)) return false;
        if (!booExisteObjeto(p_strObjeto)) return false;
        // Pseudo-fields skip the catalogue check; an additional field gets no such exception and
        // must be a real field of the object.
        if (!booEsPseudoCampo(p_strCampo) && !booExisteCampo(p_strObjeto, p_strCampo)) return false;
        const bool conAdicional = !vb::Trim(p_strCampoAdicional).empty();
        if (conAdicional && !booExisteCampo(p_strObjeto, p_strCampoAdicional)) return false;

        std::shared_ptr<clsRegError> registro;
        // Has its own trap so that a failure while building is shown under its own title; registro
        // then stays empty and the call returns false.
        try {
            p_strObjeto = normalizado(p_strObjeto);
            p_strTextoComplementario = normalizado(p_strTextoComplementario);
            p_strCampo = normalizado(p_strCampo);
            p_strCampoAdicional = normalizado(p_strCampoAdicional);
            p_strValorCampo = normalizado(p_strValorCampo);
            p_strValorCampoAdicional = normalizado(p_strValorCampoAdicional);
            auto nuevo = std::make_shared<clsRegError>();
            nuevo->lngCodigo = p_lngCodigo;
            nuevo->strObjeto = p_strObjeto;
            nuevo->lngObjetoNdx = p_lngObjetoNdx;
            nuevo->strTextoComplementario = p_strTextoComplementario;
            nuevo->objCampo = clsCampoRegError{p_strCampo, p_lngNdxCampo, p_strValorCampo};
            // objCampoAdicional is left at its default when no additional field was given, even if
            // its index or value was.
            if (conAdicional)
                nuevo->objCampoAdicional = clsCampoRegError{p_strCampoAdicional, p_lngNdxCampoAdicional,
                                                            p_strValorCampoAdicional};
            registro = std::move(nuevo);
        } catch (...) {
            ui::showFailure("Crear Objeto RegError", ui::describeCurrentException());
        }
        if (!registro) {
            ui::msgBox("Error en la creación del Registro de Error", ui::style::Information, "Agregar Error");
            return false;
        }
        // No key is given, so the same error can be listed more than once, and list order is the
        // order of reporting.
        colErrores.add(std::move(registro));
        return true;
    });
}

bool clsListaErrores::booAgregarError(std::int32_t p_lngCodigo, std::string_view p_strObjeto,
                                      std::int32_t p_lngObjetoNdx, std::string_view p_strCampo,
                                      std::string_view p_strCampoAdicional, std::int32_t p_lngNdxCampo,
                                      std::int32_t p_lngNdxCampoAdicional, std::string_view p_strValorCampo,
                                      std::string_view p_strValorCampoAdicional,
                                      std::string_view p_strTextoComplementario) {
    std::string objeto(p_strObjeto), campo(p_strCampo), campoAdicional(p_strCampoAdicional),
        valor(p_strValorCampo), valorAdicional(p_strValorCampoAdicional), complementario(p_strTextoComplementario);
    return booAgregarError(p_lngCodigo, objeto, p_lngObjetoNdx, campo, campoAdicional, p_lngNdxCampo,
                           p_lngNdxCampoAdicional, valor, valorAdicional, complementario);
}

bool clsListaErrores::booExisteError(std::int32_t p_lngCodigo) const {
    // The look-up itself shows the missing-code message, so callers need not add one.
    return ui::trappedBool("Existe Error", [&] { return objGestorErrores->objDefError(p_lngCodigo) != nullptr; });
}

bool clsListaErrores::booExisteObjeto(std::string& p_strObjeto) const {
    return ui::trappedBool("Existe Objeto", [&] {
        p_strObjeto = normalizado(p_strObjeto);
        return objGestorErrores->objDefObjeto(p_strObjeto) != nullptr;
    });
}

bool clsListaErrores::booExisteCampo(std::string& p_strObjeto, std::string& p_strCampo) const {
    return ui::trappedBool("Existe Campo",
                           [&] { return objGestorErrores->objDefCampo(p_strObjeto, p_strCampo) != nullptr; });
}

std::string clsListaErrores::strPrimerObjetoErroneo() const {
    return ui::trapped<std::string>(TituloPrimerObjeto, std::string(), [&] {
        std::string primero;
        std::int32_t minimo = 0;
        bool hayMinimo = false;
        for (const auto& registro : colErrores) {
            const std::int32_t orden = requerido(objGestorErrores->objDefObjeto(registro->strObjeto)).lngOrden;
            // The strict comparison keeps the earliest record on a tie: orders 3, 1, 1 pick the
            // second. The flag, not a starting value, marks the first candidate, so zero or
            // negative orders work.
            if (!hayMinimo || orden < minimo) {
                minimo = orden;
                primero = registro->strObjeto;
                hayMinimo = true;
            }
        }
        return primero;
    });
}

std::string clsListaErrores::strPrimerCampoErroneo(const std::string& p_strObjeto) const {
    return ui::trapped<std::string>(TituloPrimerObjeto, std::string(), [&] {
        std::string primero;
        std::int32_t minimo = 0;
        bool hayMinimo = false;
        for (const auto& registro : colErrores) {
            // Compared exactly, so the argument must already be in the trimmed upper-case form the
            // records hold.
            if (registro->strObjeto != p_strObjeto) continue;
            const std::string& campo = registro->objCampo.strNombre;
            // A pseudo-field counts as 9999, so a field with order 20 wins whichever was reported
            // first.
            const std::int32_t orden = booEsPseudoCampo(campo)
                                           ? OrdenPseudoCampo
                                           : requerido(objGestorErrores->objDefCampo(p_strObjeto, campo)).lngOrden;
            if (!hayMinimo || orden < minimo) {
                minimo = orden;
                primero = campo;
                hayMinimo = true;
            }
        }
        return primero;
    });
}

std::shared_ptr<clsRegError> clsListaErrores::objPrimeroDeTipo(const std::string& p_strTipo) const {
    // With an empty list both names are empty, no record matches and the result is null.
    const std::string objeto = strPrimerObjetoErroneo();
    const std::string campo = strPrimerCampoErroneo(objeto);
    std::shared_ptr<clsRegError> elegido;
    std::int32_t minimo = 0;
    bool hayTipo = false;
    for (const auto& registro : colErrores) {
        if (registro->strObjeto != objeto || registro->objCampo.strNombre != campo) continue;
        const clsDefError& definicion = requerido(objGestorErrores->objDefError(registro->lngCodigo));
        if (!elegido || definicion.lngOrden < minimo) {
            minimo = definicion.lngOrden;
            elegido = registro;
        }
        // The type is a condition on the group, not a filter on the pick: with an AVISO of order 5
        // and a GRAVE of order 8 on the field, asking for GRAVE returns the AVISO.
        if (strTipoNormalizado(definicion) == p_strTipo) hayTipo = true;
    }
    return hayTipo ? elegido : nullptr;
}

std::shared_ptr<clsRegError> clsListaErrores::objPrimerError() const {
    return ui::trapped<std::shared_ptr<clsRegError>>(TituloPrimerError, nullptr, [&] {
        auto elegido = objPrimeroDeTipo(TipoError::Grave);
        if (!elegido)
            ui::msgBox("No existe ningún error Grave en la lista de errores", ui::style::OKOnly,
                       clsGestorErrores::TituloLibreria);
        return elegido;
    });
}

std::shared_ptr<clsRegError> clsListaErrores::objPrimerAviso() const {
    // Unlike objPrimerError, finding nothing is silent here.
    return ui::trapped<std::shared_ptr<clsRegError>>(TituloPrimerError, nullptr,
                                                     [&] { return objPrimeroDeTipo(TipoError::Aviso); });
}
