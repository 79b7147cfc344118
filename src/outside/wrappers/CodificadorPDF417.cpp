#include "outside/wrappers/CodificadorPDF417.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>

#include <zint.h>

#include "platform/vb/Error.h"

namespace wrappers {

namespace {

// Format numbers of the print modules. 58: the declaration's barcode sheet, whose eight boxes
// each take one symbol of 58 rows of 15 columns. 24: the certificate's barcode box on page 1001,
// which holds symbols of up to 17 columns and 54 rows at their printed size, and leaves the rest
// of its row to the signature; its largest symbol (918 codewords) holds about as much as any wider.
constexpr std::array<FormatoPDF417, 2> kFormatos = {{
    {58, 58, 15, 15, false},
    {24, 54, 15, 17, true},
}};

constexpr int kNivelMaximo = 8;

struct BorrarSimbolo {
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};

int anchoEsperado(int columnas) { return 17 * (columnas + 4) + 1; }

}  // namespace

struct CodificadorPDF417::Ultimo {
    std::vector<std::uint8_t> bloque;
    int indice = 0;
    int total = 0;
    GeometriaPDF417 pedida{}, hecha{};
    std::unique_ptr<zint_symbol, BorrarSimbolo> simbolo;
};

std::optional<FormatoPDF417> CodificadorPDF417::formato(int numero) {
    for (const FormatoPDF417& f : kFormatos)
        if (f.numero == numero) return f;
    return std::nullopt;
}

std::optional<int> CodificadorPDF417::nivelECC(int palabras, int porcentajeECC) {
    if (porcentajeECC < 0) return std::nullopt;
    for (int nivel = 0; nivel <= kNivelMaximo; ++nivel)
        if ((2 << nivel) * 100 >= porcentajeECC * palabras) return nivel;
    return std::nullopt;
}

bool CodificadorPDF417::admite(const FormatoPDF417& f, int porcentajeECC) {
    return nivelECC(std::min(f.filas * f.columnasMax, MaximoPalabras), porcentajeECC).has_value();
}

bool CodificadorPDF417::codificar(const GeometriaPDF417& g, std::span<const std::uint8_t> bloque, int indice, int total,
                                  QImage* imagen, std::string* error, GeometriaPDF417* hecha) const {
    if (ultimo_ && ultimo_->indice == indice && ultimo_->total == total &&
        (ultimo_->pedida == g || ultimo_->hecha == g) &&
        std::equal(bloque.begin(), bloque.end(), ultimo_->bloque.begin(), ultimo_->bloque.end())) {
        if (hecha) *hecha = ultimo_->hecha;
        return imagen == nullptr || dibujar(ultimo_->simbolo.get(), imagen, error);
    }
    std::unique_ptr<zint_symbol, BorrarSimbolo> simbolo(ZBarcode_Create());
    if (!simbolo) vb::raise(vb::err::OutOfMemory);
    zint_symbol* s = simbolo.get();
    s->symbology = BARCODE_PDF417;
    s->option_1 = g.nivelECC;
    s->option_2 = g.columnas;
    s->option_3 = g.filas;
    s->input_mode = DATA_MODE;
    s->show_hrt = 0;
    s->scale = PixelesModulo / 2.0f;
    s->whitespace_width = ModulosMargen;
    s->whitespace_height = ModulosMargen;
    if (total > 1) {
        s->structapp.index = indice;
        s->structapp.count = total;
    }
    const int resultado = ZBarcode_Encode(s, bloque.data(), static_cast<int>(bloque.size()));
    if (resultado != 0 || (g.filas != 0 && s->rows != g.filas) || s->width != anchoEsperado(g.columnas)) {
        if (error) *error = resultado != 0 && s->errtxt[0] ? s->errtxt : "geometría cambiada";
        return false;
    }
    auto ultimo = std::make_shared<Ultimo>();
    ultimo->bloque.assign(bloque.begin(), bloque.end());
    ultimo->indice = indice;
    ultimo->total = total;
    ultimo->pedida = g;
    ultimo->hecha = {s->rows, g.columnas, g.nivelECC};
    ultimo->simbolo = std::move(simbolo);
    ultimo_ = std::move(ultimo);
    if (hecha) *hecha = ultimo_->hecha;
    return imagen == nullptr || dibujar(s, imagen, error);
}

bool CodificadorPDF417::dibujar(zint_symbol* s, QImage* imagen, std::string* error) {
    if (ZBarcode_Buffer(s, 0) >= ZINT_ERROR) {
        if (error) *error = s->errtxt;
        return false;
    }
    // One bit a pixel straight from zint's bitmap, black where it draws a module.
    QImage mono(s->bitmap_width, s->bitmap_height, QImage::Format_Mono);
    mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int y = 0; y < s->bitmap_height; ++y) {
        const unsigned char* origen = s->bitmap + static_cast<std::size_t>(y) * 3 * s->bitmap_width;
        uchar* linea = mono.scanLine(y);
        std::memset(linea, 0, static_cast<std::size_t>(mono.bytesPerLine()));
        for (int x = 0; x < s->bitmap_width; ++x)
            if (qGray(origen[3 * x], origen[3 * x + 1], origen[3 * x + 2]) >= 128) linea[x >> 3] |= 0x80 >> (x & 7);
    }
    *imagen = std::move(mono);
    const int puntosPorMetro = static_cast<int>(std::lround(PixelesModulo / PulgadasModulo / 0.0254));
    imagen->setDotsPerMeterX(puntosPorMetro);
    imagen->setDotsPerMeterY(puntosPorMetro);
    return true;
}

std::optional<GeometriaPDF417> CodificadorPDF417::unSimbolo(std::span<const std::uint8_t> datos) const {
    for (int columnas = formato_.columnasMin; columnas <= formato_.columnasMax; ++columnas) {
        // The rows zint needs at this width, and the level that keeps the share of correction
        // codewords for the symbol those rows make; the first try guesses from byte compaction's
        // five codewords to six bytes.
        const int estimadas = static_cast<int>(datos.size() * 5 / 6 * 10 / 9) + 3;
        std::optional<int> nivel = nivelECC(estimadas, porcentaje_);
        GeometriaPDF417 hecha{};
        for (;;) {
            // zint refuses a payload beyond the largest symbol's codewords, at any width.
            if (!nivel || !codificar({0, columnas, *nivel}, datos, 1, 1, nullptr, nullptr, &hecha)) return std::nullopt;
            const std::optional<int> necesario = nivelECC(hecha.filas * columnas, porcentaje_);
            if (!necesario) return std::nullopt;
            if (*necesario <= *nivel) break;
            nivel = necesario;
        }
        if (hecha.filas <= formato_.filas) return hecha;
        // More than (rows - 1) * columns codewords: no width below that many over the tallest
        // symbol's rows holds them.
        const int desde = ((hecha.filas - 1) * columnas + formato_.filas) / formato_.filas;
        columnas = std::max(columnas, desde - 1);
    }
    return std::nullopt;
}

GeometriaPDF417 CodificadorPDF417::mayor() const {
    const int columnas = formato_.columnasMax;
    const int filas = std::min(formato_.filas, MaximoPalabras / columnas);
    const std::optional<int> nivel = nivelECC(filas * columnas, porcentaje_);
    if (!nivel) vb::raise(vb::err::InvalidCall, "PDF417: nivel de corrección no alcanzable");
    return {filas, columnas, *nivel};
}

CodificadorPDF417::Particion CodificadorPDF417::dividir(std::span<const std::uint8_t> datos) const {
    if (formato_.elegido) {
        if (const auto g = unSimbolo(datos)) return {*g, {std::vector<std::uint8_t>(datos.begin(), datos.end())}};
    }
    const GeometriaPDF417 g = mayor();
    return {g, cortar(g, datos)};
}

std::vector<std::vector<std::uint8_t>> CodificadorPDF417::cortar(const GeometriaPDF417& g,
                                                                 std::span<const std::uint8_t> datos) const {
    auto cabe = [&](std::size_t desde, std::size_t longitud, int indice, int total) {
        return codificar(g, datos.subspan(desde, longitud), indice, total, nullptr, nullptr);
    };
    // The count changes the last symbol's codewords a little; split again until it settles.
    int total = 1;
    for (int intento = 0; intento < 8; ++intento) {
        std::vector<std::vector<std::uint8_t>> bloques;
        std::vector<int> cuentas;  // the count each block was found to fit with
        std::size_t desde = 0;
        do {
            const int indice = static_cast<int>(bloques.size()) + 1;
            const int cuenta = std::max(total, indice);
            std::size_t bajo = 0;
            std::size_t alto = datos.size() - desde;
            if (!cabe(desde, alto, indice, cuenta)) {
                // Longest part that fits: cabe(bajo) holds, cabe(alto) does not.
                while (alto - bajo > 1) {
                    const std::size_t medio = bajo + (alto - bajo) / 2;
                    (cabe(desde, medio, indice, cuenta) ? bajo : alto) = medio;
                }
                alto = bajo;
                if (alto == 0) vb::raise(vb::err::InvalidCall, "El bloque no cabe en el código de barras");
            }
            bloques.emplace_back(datos.begin() + static_cast<long>(desde),
                                 datos.begin() + static_cast<long>(desde + alto));
            cuentas.push_back(cuenta);
            desde += alto;
        } while (desde < datos.size());
        const int nuevo = static_cast<int>(bloques.size());
        bool todos = true;
        for (int i = 0; i < nuevo && todos; ++i)
            todos = cuentas[i] == nuevo || codificar(g, bloques[i], i + 1, nuevo, nullptr, nullptr);
        if (todos) return bloques;
        total = nuevo + 1;
    }
    vb::raise(vb::err::InvalidCall, "No se pudo dividir el código de barras en bloques");
}

QImage CodificadorPDF417::imagen(const GeometriaPDF417& g, std::span<const std::uint8_t> bloque, int indice,
                                 int total) const {
    QImage resultado;
    std::string error;
    if (!codificar(g, bloque, indice, total, &resultado, &error)) {
        vb::raise(vb::err::InvalidCall, "PDF417: " + error);
    }
    return resultado;
}

}  // namespace wrappers
