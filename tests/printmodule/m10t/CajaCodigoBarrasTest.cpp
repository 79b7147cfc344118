// The certificate's barcode format against the form it is printed on: its largest symbols,
// drawn at their own resolution where page 1001 places the barcode, stay inside the box of the
// form's background in both languages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/UTL_BAS.h"
#include "outside/wrappers/CodificadorPDF417.h"
#include "platform/db/Database.h"

namespace {

namespace fs = std::filesystem;
using wrappers::CodificadorPDF417;
using wrappers::GeometriaPDF417;

// The barcode's position from the catalogue and its box from the form's SVG are compared with the
// size of the tallest and the widest symbol. cajaDelFondo reads the box, the codec draws the two
// images, and their pixels are turned into twips, the unit of the other figures. The images are
// drawn once and then held against the background of each language.
struct Caja {
    double x = 0, y = 0, ancho = 0, alto = 0;
};

// Works on the plain text, not on parsed XML: it finds the element by its counter and takes the
// first data-x, data-y, data-w and data-h after that point. Those attributes must therefore follow
// data-contador in the SVG.
Caja cajaDelFondo(const fs::path& svg, long contador) {
    std::ifstream f(svg);
    std::stringstream s;
    s << f.rdbuf();
    const std::string texto = s.str();
    const auto en = texto.find("data-contador=\"" + std::to_string(contador) + "\"");
    EXPECT_NE(en, std::string::npos) << svg;
    auto atributo = [&](const std::string& nombre) {
        const auto desde = texto.find(nombre + "=\"", en) + nombre.size() + 2;
        return std::stod(texto.substr(desde, texto.find('"', desde) - desde));
    };
    return {atributo("data-x"), atributo("data-y"), atributo("data-w"), atributo("data-h")};
}

TEST(CajaCodigoBarras, TheLargestSymbolsOfTheCertificateFormatFitTheFormsBox) {
    auto base = db::Database::open(std::string(TELVO_DATA_DIR) + "/TELKAR06.MDB", db::OpenMode::ReadOnly);
    auto filas = UTL_BAS::colConsultaDAO(
        *base, "SELECT PX, PY FROM MI_DEFIMP_CAMPOS WHERE ID_PAGINA = '1001' AND CONTADORPARTIDA = 56", 0);
    ASSERT_TRUE(filas);
    ASSERT_EQ(filas->count(), 1);
    const double px = std::stod(filas->item(1).item("PX")), py = std::stod(filas->item(1).item("PY"));
    // The print engine draws a field's image a few twips below the field's position.
    const double desplazamiento = 40;

    const auto formato = CodificadorPDF417::formato(24);
    ASSERT_TRUE(formato);
    const CodificadorPDF417 codificador(*formato, 10);
    auto mayor = [&](int filas, int columnas) {
        const auto nivel = CodificadorPDF417::nivelECC(filas * columnas, 10);
        EXPECT_TRUE(nivel);
        // Rows and columns fix the size of a PDF417 symbol, so a single data byte is enough to
        // draw the largest one.
        return codificador.imagen(GeometriaPDF417{filas, columnas, nivel.value_or(0)}, std::vector<std::uint8_t>{1}, 1, 1);
    };
    const QImage alta = mayor(formato->filas, formato->columnasMin);
    // At the greatest width the rows may have to shrink: the division rounds down, so rows times
    // columns never passes MaximoPalabras.
    const QImage ancha = mayor(std::min(formato->filas, CodificadorPDF417::MaximoPalabras / formato->columnasMax),
                               formato->columnasMax);
    for (const char* fondo : {"1001C.SVG", "1001E.SVG"}) {
        SCOPED_TRACE(fondo);
        const Caja caja = cajaDelFondo(fs::path(TELVO_DATA_DIR) / "M10T" / "_WMF" / fondo, 56);
        EXPECT_GE(px, caja.x);
        EXPECT_GE(py, caja.y);
        for (const QImage* imagen : {&alta, &ancha}) {
            // Dots per metre times 0.0254 gives dots per inch, and an inch has 1440 twips: 300
            // pixels at 11811 dots per metre come to about 1440 twips.
            const double ancho = imagen->width() * 1440.0 / (imagen->dotsPerMeterX() * 0.0254);
            const double alto = imagen->height() * 1440.0 / (imagen->dotsPerMeterY() * 0.0254);
            EXPECT_LE(px + ancho, caja.x + caja.ancho) << imagen->width() << " x " << imagen->height();
            EXPECT_LE(py + desplazamiento + alto, caja.y + caja.alto) << imagen->width() << " x " << imagen->height();
        }
    }
}

}  // namespace
