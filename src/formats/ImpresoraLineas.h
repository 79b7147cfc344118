#pragma once
// The printer as the engine's listings use it: lines of text one below the other, in
// "Courier New" at 8 points, a new page when the next line does not fit. The host
// program hands the engine its implementation.
#include <string>

namespace formats {

class ImpresoraLineas {
public:
    virtual ~ImpresoraLineas() = default;
    // Raises on a failure of the printer.
    virtual void imprimirLinea(const std::string& linea) = 0;
    // Ends the print document so that it is sent to the printer.
    virtual void finalizarDocumento() = 0;
};

}  // namespace formats
