#pragma once
// The findings of one validation as coded entries, each checked against the error
// catalogue when it is added; picks the first serious error or warning by the catalogue's
// object, field and error orders.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "data/catalogs/clsGestorErrores.h"
#include "data/catalogs/clsRegError.h"
#include "platform/vb/Collection.h"

class clsListaErrores {
public:
    clsListaErrores();

    vb::Collection<std::shared_ptr<clsRegError>> colErrores;  // in the order added, without keys
    vb::Collection<std::string> colIdentificadores;           // for the caller's use
    std::shared_ptr<clsGestorErrores> objGestorErrores;       // a new, empty catalogue until bound

    // Appends one entry when the catalogue knows the code, the object and the field (the
    // field "$GENERAL" or "$AVISO" stands for none) and, when given, the extra field. The
    // texts come back trimmed and in upper case.
    bool booAgregarError(std::int32_t p_lngCodigo, std::string& p_strObjeto, std::int32_t p_lngObjetoNdx,
                         std::string& p_strCampo, std::string& p_strCampoAdicional, std::int32_t p_lngNdxCampo,
                         std::int32_t p_lngNdxCampoAdicional, std::string& p_strValorCampo,
                         std::string& p_strValorCampoAdicional, std::string& p_strTextoComplementario);
    // The same for callers that keep no variables of their own.
    bool booAgregarError(std::int32_t p_lngCodigo, std::string_view p_strObjeto, std::int32_t p_lngObjetoNdx,
                         std::string_view p_strCampo, std::string_view p_strCampoAdicional = {},
                         std::int32_t p_lngNdxCampo = 0, std::int32_t p_lngNdxCampoAdicional = 0,
                         std::string_view p_strValorCampo = {}, std::string_view p_strValorCampoAdicional = {},
                         std::string_view p_strTextoComplementario = {});

    // The entry of lowest error order among those of the first object and its first field,
    // when one of them is serious; none otherwise (after the no-serious-error message).
    std::shared_ptr<clsRegError> objPrimerError() const;
    // Likewise when one of them is a warning; none otherwise, without a message.
    std::shared_ptr<clsRegError> objPrimerAviso() const;

private:
    bool booExisteError(std::int32_t p_lngCodigo) const;
    bool booExisteObjeto(std::string& p_strObjeto) const;
    bool booExisteCampo(std::string& p_strObjeto, std::string& p_strCampo) const;
    std::string strPrimerObjetoErroneo() const;
    std::string strPrimerCampoErroneo(const std::string& p_strObjeto) const;
    std::shared_ptr<clsRegError> objPrimeroDeTipo(const std::string& p_strTipo) const;
};
