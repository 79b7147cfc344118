// XML field files: the fields read and turned into print records with the definition files of
// a form-190 document (packed documents' rules) and of a form-10T one (that build's rules),
// in both languages.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "print/packed/clsConversorFormatos.h"
#include "print/variant10t/Variante10T.h"

namespace {

struct Documento {
    const char* definiciones;  // folder below fuzz/support/definiciones
    const char* codigo;
    const char* version;
    const char* modelo;
    bool online;
    PoliticaXRP politica;
};

std::string definicion(const Documento& d, const char* nombre) {
    return std::string(TELVO_FUZZ_DEFINITIONS) + "/" + d.definiciones + "/" + nombre;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool preparado = (fuzz_support::isolate(), fuzz_support::quietDialogs(), true);
    (void)preparado;
    static const Documento documentos[] = {
        {"M190", "M190", "V1", "M190", false, PoliticaXRP{}},
        {"10T", "KQM10T06", "1.0", "10T", true, variante10t::PoliticaFicheroCampos},
    };
    const std::string campos = fuzz_support::fileWith("DATOS.XRP", data, size);
    for (const Documento& d : documentos) {
        for (const char* idioma : {"C", "E"}) {
            clsConversorFormatos conversor(d.politica);
            std::vector<std::string> registros;
            B_FUN_IMAGEN::Log log;
            log.emplace();
            std::string sinFichero;
            bool falta = false;
            conversor.booXRP_to_RIM(campos, definicion(d, "DOCS.TXT"), definicion(d, "PAGS.TXT"),
                                    definicion(d, "CPOS.TXT"), definicion(d, "FXML.TXT"), sinFichero, d.codigo,
                                    d.version, d.modelo, idioma, d.online, &registros, log, falta);
        }
    }
    return 0;
}
