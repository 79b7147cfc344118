#pragma once
// Turns an XML field file into print records (DOC, PAG and CAM lines) with four definition
// files: documents (DOCS.TXT), pages (PAGS.TXT), field positions (CPOS.TXT) and XML field
// names (FXML.TXT); and wraps such records in the IMPRESOS lines of the XML form.
#include <string>
#include <vector>

#include "common/UTL_FIC.h"
#include "print/engine/B_FUN_IMAGEN.h"
#include "print/packed/PoliticaXRP.h"
#include "print/packed/clsParserXML.h"

class clsConversorFormatos {
public:
    explicit clsConversorFormatos(PoliticaXRP politica = {}) : politica_(politica) {}

    bool booOmitirMsgCampoNoEncontrado = false;

    bool booGenerarXML_RIM(const std::string& p_strFicXRP, const std::string& p_strCarpetaFicherosDefinicion,
                           const std::string& p_strFicResultado, const std::string& p_strCodigoAplicacion,
                           const std::string& p_strVersionAplicacion, const std::string& p_strModelo,
                           const std::string& p_strIdioma, std::vector<std::string>& p_colInforme,
                           bool& p_booFaltaAlgunDato);
    // The records go to `p_colRegsRIM` when given, else to the file `p_strFicRIM` (a new
    // temporary file, handed back, when empty).
    bool booXRP_to_RIM(const std::string& p_strFicXRP, const std::string& p_strFic_DOCS,
                       const std::string& p_strFic_PAGS, const std::string& p_strFic_CPOS,
                       const std::string& p_strFic_FXML, std::string& p_strFicRIM,
                       const std::string& p_strCodigoAplicacion, const std::string& p_strVersionAplicacion,
                       const std::string& p_strModelo, const std::string& p_strIdioma, bool p_booOnline,
                       std::vector<std::string>* p_colRegsRIM, B_FUN_IMAGEN::Log& p_colErrores,
                       bool& p_booErrorFaltaAlgunDato);
    bool booObtenerValorXRP(long p_lngContador, const UTL_FIC::FilasFichero& p_colFormatos, const CamposXRP& p_colCampos,
                            const std::string& p_strIdioma, std::string& p_strValor, B_FUN_IMAGEN::Log& p_colErrores);

private:
    PoliticaXRP politica_;
};
