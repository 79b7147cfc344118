#pragma once
// Reads an XML field file: the fields between "<FIELDS>" and "</FIELDS>", each "<FIELD"
// with blank-separated NAME="value" attributes, its value between "<VALUE>" and "</VALUE>".
// NUL, tab, CR and LF are dropped wherever they stand.
#include <optional>
#include <string>

#include "platform/vb/Collection.h"
#include "print/engine/B_FUN_IMAGEN.h"
#include "print/packed/PoliticaXRP.h"
#include "print/packed/VariablesInternet.h"

struct CampoXRP {
    std::string NOMBRE;
    std::string VALOR;
    VariablesInternet PROPIEDADES;  // the attributes, NOMBRE and VALOR each
};
using CamposXRP = vb::Collection<CampoXRP>;

class clsParserXML {
public:
    explicit clsParserXML(PoliticaXRP politica = {}) : politica_(politica) {}

    // The fields keyed by name; none when the file cannot be read.
    std::optional<CamposXRP> colObtenerDatosXRP(const std::string& p_strFichero, B_FUN_IMAGEN::Log& p_colErrores);
    static bool booTerminaEn(const std::string& texto, const std::string& final);

private:
    void AgregarCampoXRP(const std::string& texto, CamposXRP& campos, B_FUN_IMAGEN::Log& log);

    PoliticaXRP politica_;
};
