#pragma once
// PDF417 symbols through libzint: a payload cut into a Macro PDF417 sequence of symbols of
// one fixed geometry, each drawn as an image. The geometry of each format number is fixed
// in one table; a symbol that zint draws at another geometry is refused.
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
    int formato;       // the format number the print modules ask for
    int filas;         // rows of every symbol
    int columnas;      // data columns of every symbol
    int nivelECC;      // error-correction level (2^(level+1) codewords)
};

class CodificadorPDF417 {
public:
    static constexpr int PixelesModulo = 2;  // image pixels to a module
    // Printed width of a module (0.01 inch, the usual 10-mil X dimension): the images carry
    // the resolution that gives it, so a page draws them at a size that scans and fits its box.
    static constexpr double PulgadasModulo = 0.01;
    static constexpr int ModulosMargen = 2;  // quiet zone on every side

    // The geometry of a format number whose error correction reaches the percentage of the
    // symbol's codewords; none for an unknown format or a percentage it cannot reach.
    static std::optional<GeometriaPDF417> geometria(int formato, int porcentajeECC);

    explicit CodificadorPDF417(GeometriaPDF417 geometria) : geometria_(geometria) {}

    // The payload cut into the blocks of a Macro PDF417 sequence: each the longest part that
    // fits one symbol. An empty payload is one empty block.
    std::vector<std::vector<std::uint8_t>> dividir(std::span<const std::uint8_t> datos) const;
    // The image of block `indice` (from 1) of `total`; raises vb::Error when zint refuses
    // the block or changes the geometry.
    QImage imagen(std::span<const std::uint8_t> bloque, int indice, int total) const;

private:
    // The encoded symbol's image, or why zint refused it.
    bool codificar(std::span<const std::uint8_t> bloque, int indice, int total, QImage* imagen,
                   std::string* error) const;
    // The image of an encoded symbol.
    static bool dibujar(zint_symbol* simbolo, QImage* imagen, std::string* error);

    GeometriaPDF417 geometria_;
    // The last block found to fit, with its symbol: drawing that block does not encode it again.
    struct Ultimo;
    mutable std::shared_ptr<Ultimo> ultimo_;
};

}  // namespace wrappers
