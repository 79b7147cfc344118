// The record engine on the lines of a data file: identification, splitting by counter and
// by name, verification and correction against the form-190 formats of the catalogue.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "formats/clsProcesadorFicheros.h"
#include "platform/db/Database.h"
#include "platform/vb/CodePage.h"

namespace {

const formats::clsProcesadorFicheros& motor() {
    static const std::unique_ptr<formats::clsProcesadorFicheros> cargado = [] {
        fuzz_support::quietDialogs();
        auto base = db::Database::open(std::string(TELVO_DATA_DIR) + "/DIVIVE06.MDB", db::OpenMode::ReadOnly);
        auto m = std::make_unique<formats::clsProcesadorFicheros>();
        if (!m->booFormatos_Cargar(*base, "MI_FORMATO_ENTRADA")) std::abort();
        return m;
    }();
    return *cargado;
}

void unRegistro(const formats::clsProcesadorFicheros& m, const std::string& linea) {
    const std::string nombre = m.strFormato(linea);
    formats::Valores valores, columnas, errores, modificaciones;
    std::string formato;
    m.booFTO_MAC(linea, valores, formato);
    m.booFTO_COL(linea, columnas);
    std::string identificado;
    m.booVerificarRegistro_Extendida(linea, errores, identificado);
    if (!nombre.empty()) {
        const std::string corregido = m.strCorregirErroresFormato(linea, nombre, modificaciones);
        if (!corregido.empty()) m.booFTO_VerificarRegistro(corregido, errores, nombre);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const formats::clsProcesadorFicheros& m = motor();
    // As the data file is read: Windows-1252, one record a line.
    const std::string texto = vb::decode(std::string_view(reinterpret_cast<const char*>(data), size),
                                         vb::CodePage::Windows1252);
    std::size_t inicio = 0;
    while (inicio <= texto.size()) {
        std::size_t fin = texto.find_first_of("\r\n", inicio);
        if (fin == std::string::npos) fin = texto.size();
        unRegistro(m, texto.substr(inicio, fin - inicio));
        inicio = fin + 1;
    }
    return 0;
}
