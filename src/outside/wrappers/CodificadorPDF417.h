#pragma once
// PDF417 symbols through libzint: a payload cut into a Macro PDF417 sequence of symbols, each
// drawn as an image. A format number fixes the geometry of its symbols or the bounds within
// which each payload takes the smallest symbol that holds it; a symbol that zint draws at
// another geometry than the one asked for is refused.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <QImage>

struct zint_symbol;

namespace wrappers {

struct GeometriaPDF417 {
    int filas;     // rows of every symbol
    int columnas;  // data columns of every symbol
    int nivelECC;  // error-correction level (2^(level+1) codewords)
    friend bool operator==(const GeometriaPDF417&, const GeometriaPDF417&) = default;
};

// What the print modules ask for by number: symbols of one size (rows by the minimum columns), or
// symbols chosen by payload: the fewest columns, and then rows, that hold the payload in one
// symbol within the bounds; a payload that no such symbol holds is cut into symbols of the
// largest size.
struct FormatoPDF417 {
    int numero;
    int filas;                     // rows of every symbol; of the tallest where chosen
    int columnasMin, columnasMax;  // equal where every symbol has one size
    bool elegido;                  // each payload takes the smallest symbol that holds it
};

class CodificadorPDF417 {
public:
    static constexpr int PixelesModulo = 2;  // image pixels to a module
    // Printed width of a module (0.01 inch, the usual 10-mil X dimension): the images carry
    // the resolution that gives it, so a page draws them at a size that scans and fits its box.
    static constexpr double PulgadasModulo = 0.01;
    static constexpr int ModulosMargen = 2;     // quiet zone on every side
    static constexpr int ModulosFila = 3;       // height of a row
    static constexpr int MaximoPalabras = 928;  // codewords of the largest symbol

    static std::optional<FormatoPDF417> formato(int numero);
    // The lowest error-correction level whose codewords reach the percentage of a symbol of
    // `palabras` codewords; none when even the highest does not.
    static std::optional<int> nivelECC(int palabras, int porcentajeECC);
    // Whether every symbol the format can draw reaches the percentage.
    static bool admite(const FormatoPDF417& formato, int porcentajeECC);

    CodificadorPDF417(FormatoPDF417 formato, int porcentajeECC) : formato_(formato), porcentaje_(porcentajeECC) {}

    struct Particion {
        GeometriaPDF417 geometria;
        std::vector<std::vector<std::uint8_t>> bloques;
    };
    // The geometry of the payload's symbols and the payload cut into the blocks of a Macro
    // PDF417 sequence, each the longest part that fits one symbol. An empty payload is one
    // empty block.
    Particion dividir(std::span<const std::uint8_t> datos) const;
    // The image of block `indice` (from 1) of `total`; raises vb::Error when zint refuses
    // the block or changes the geometry.
    QImage imagen(const GeometriaPDF417& geometria, std::span<const std::uint8_t> bloque, int indice, int total) const;

private:
    // The encoded symbol, its image when asked for, or why zint refused it. A geometry of 0 rows
    // takes as many rows as the block needs; `hecha` receives the geometry drawn.
    bool codificar(const GeometriaPDF417& geometria, std::span<const std::uint8_t> bloque, int indice, int total,
                   QImage* imagen, std::string* error, GeometriaPDF417* hecha = nullptr) const;
    // The image of an encoded symbol.
    static bool dibujar(zint_symbol* simbolo, QImage* imagen, std::string* error);
    // The smallest symbol within the bounds that holds the whole payload.
    std::optional<GeometriaPDF417> unSimbolo(std::span<const std::uint8_t> datos) const;
    // The largest symbol within the bounds.
    GeometriaPDF417 mayor() const;
    std::vector<std::vector<std::uint8_t>> cortar(const GeometriaPDF417& geometria,
                                                  std::span<const std::uint8_t> datos) const;

    FormatoPDF417 formato_;
    int porcentaje_;
    // The last block found to fit, with its symbol: drawing that block does not encode it again.
    struct Ultimo;
    mutable std::shared_ptr<Ultimo> ultimo_;
};

}  // namespace wrappers
