#pragma once
// One rendered document of a packed document file: its print records, the properties of
// its DOC record, its pages with their fields and its internet variables; saved as one
// sealed, coded and zipped file.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "print/engine/B_FUN_IMAGEN.h"
#include "print/packed/VariablesInternet.h"
#include "print/packed/clsFicIMP.h"

class clsGesDocQVD;

class clsDocQVD {
public:
    // Only the library's own classes hold one: outside hosts cannot add print records.
    class Pase {
        friend class clsGesDocQVD;
        Pase() = default;
    };

    std::string strArchivo;
    std::optional<B_FUN_IMAGEN::RegistroPropiedades> colPropiedades;
    std::vector<B_FUN_IMAGEN::Pagina> colPaginas;
    std::shared_ptr<VariablesInternet> colVariablesInternet = std::make_shared<VariablesInternet>();

    bool booGenerarFicheroRIM(std::string& p_strFichero, B_FUN_IMAGEN::Log& p_colInforme) const;
    std::int32_t lngNumRegsRIM() const { return static_cast<std::int32_t>(registros_.size()); }
    // The page images of the document in the forms library, keyed by page code; none when
    // one is missing (after a message for each).
    std::optional<PreimpresosWMF> colPreimpresosWMF(const std::string& p_strBiblioteca) const;
    bool booGuardar(const std::string& p_strFichero, clsGesDocQVD& p_objGesDoc) const;
    std::string strVariableInternet(const std::string& p_strNombre) const;
    std::string strCodigoDocumento() const;
    std::string strVersionDocumento() const;

    bool booAgregarRegistroImpresion(const std::string& p_strRegistro, Pase);

    const std::vector<std::string>& colRegistros() const { return registros_; }

private:
    std::string strTextoBorrador() const;

    std::vector<std::string> registros_;
};
