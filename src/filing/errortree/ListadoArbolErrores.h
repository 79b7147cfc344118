#pragma once
// The printed listing of an error tree: one line per entry, indented by its depth, long
// entries wrapped at 110 characters after the entry's first colon, at most 5000 entries, and
// pages of 78 lines under an eight-line header.
#include <string>
#include <vector>

namespace ListadoArbolErrores {

inline constexpr long AnchoCorte = 110;
inline constexpr long MaximoEntradas = 5000;
inline constexpr long LineasPorPagina = 85 - 7;

// One entry of the tree, in the order it was added.
struct Entrada {
    std::string texto;
    long nivel = 0;  // number of ancestors
};

// The position of the last blank at or before `inicio` (1-based); `inicio` when there is none.
long CalcularPosicionCorte(const std::string& texto, long inicio);
// Appends the pieces of `texto` cut at blanks to `ancho` characters.
void SepararEnTrozos(const std::string& texto, long ancho, std::vector<std::string>& trozos);
// Every line of the listing.
std::vector<std::string> ComponerListado(const std::vector<Entrada>& entradas);
// The eight header lines of a page; Castilian labels for the language "C", Basque otherwise.
std::vector<std::string> Cabeceras(const std::string& fecha, const std::string& hora, const std::string& titulo,
                                   long pagina, long paginas, const std::string& modelo, const std::string& idioma);
long NumeroPaginas(long lineas);
// Prints the listing on the process printer (portrait), a header on every page.
void Imprimir(const std::vector<std::string>& lineas, const std::string& titulo, const std::string& modelo,
              const std::string& idioma, long tamañoLetra);

}  // namespace ListadoArbolErrores
