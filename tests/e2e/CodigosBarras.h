#pragma once
// The PDF417 symbols of a printed PDF page read back with zxing, as a reader at the
// administration reads the barcode sheet of a declaration or the box of a certificate, and the
// records they carry cut into fields by the catalogue's layouts.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace e2e {

// The barcode blocks of one PDF page (from 1), each of which must decode, in their sequence
// order, joined and exploded; empty when the page has none. Its images go to `trabajo`.
std::string payloadPagina(const std::filesystem::path& pdf, int pagina, const std::filesystem::path& trabajo);

// The one block of a printed form-10T certificate page, exploded and stripped of its control
// record; fails the test unless the page holds exactly one block that decodes.
std::string cargaCertificado10T(const std::filesystem::path& pdf, int pagina, const std::filesystem::path& trabajo);

// A symbol found on a page rendered as a scanner sees it.
struct SimboloImpreso {
    std::vector<std::uint8_t> bytes;
    int indice = -1;  // place in a Macro PDF417 sequence, from 0; -1 outside one
    double izquierda = 0, arriba = 0, derecha = 0, abajo = 0;  // twips from the page's top-left corner
};

// The symbols of one page (from 1) of the PDF rendered at `ppp` pixels per inch (the page image
// goes to `trabajo`).
std::vector<SimboloImpreso> simbolosImpresos(const std::filesystem::path& pdf, int pagina, int ppp,
                                             const std::filesystem::path& trabajo);
// The payload the symbols carry, control record in front: joined in sequence order and exploded.
std::string cargaSimbolos(std::vector<SimboloImpreso> simbolos);

// One field of a record cut by a format table of a catalogue.
struct CampoRegistro {
    std::string nombre;
    long contador = 0;
    std::string tipo;   // TIPO_DATO
    std::string texto;  // as it stands in the record
};

// The layouts of a format table (MI_FORMATO_ENTRADA, MI_FORMATO_PDF) read from the catalogue.
class Disposicion {
public:
    Disposicion(const std::string& catalogo, const std::string& tabla);
    // The fields of a record of `formato`, in order; fails the test when the record's length is
    // not the layout's.
    std::vector<CampoRegistro> cortar(const std::string& formato, const std::string& registro) const;
    // The field of that name; fails the test when there is none.
    static const CampoRegistro& campo(const std::vector<CampoRegistro>& campos, const std::string& nombre);

private:
    struct Fila {
        std::string nombre;
        long contador;
        std::string tipo;
        long longitud;
    };
    std::map<std::string, std::vector<Fila>> formatos_;
};

// A signed amount in cents from a field of type CENT+- (sign, digits, two decimals implied) or
// from the cents of a record's amount field and its sign field ("N" negative).
std::int64_t centimosCampo(const std::string& texto);
std::int64_t centimosRegistro(const std::string& cifras, const std::string& signo);
// Cents of an amount printed in the regional form ("-1.234,56").
std::int64_t centimosImpresos(const std::string& texto);

}  // namespace e2e
