/*
 * Reads PDF417 symbols back from a PDF page in two ways and turns their contents into fields and
 * amounts. One way extracts the images embedded in the page, the other renders the whole page and
 * also reports where each symbol stands. Both put the blocks in sequence order and join them
 * before a single explode, since one compressed stream may span several symbols. Disposicion then
 * cuts a record by a layout read from the catalogue, and the centimos functions bring differently
 * written amounts to signed cents so that they can be compared.
 */
#include "e2e/CodigosBarras.h"

#include <gtest/gtest.h>

#include <QImage>
#include <ZXing/ReadBarcode.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "common/UTL_BAS.h"
#include "platform/compress/Dcl.h"
#include "platform/db/Database.h"
#include "platform/os/Process.h"
#include "platform/vb/Strings.h"
#include "support/PdfInspection.h"

namespace e2e {

namespace fs = std::filesystem;

namespace {

// The decoded PDF417 blocks of one page by their sequence number; each image must decode.
std::map<int, std::vector<std::uint8_t>> bloquesPagina(const fs::path& pdf, int pagina, const fs::path& trabajo) {
    fs::create_directories(trabajo);
    const std::string prefijo = (trabajo / ("p" + std::to_string(pagina))).string();
    os::runProcess("pdfimages", {"-png", "-f", std::to_string(pagina), "-l", std::to_string(pagina), pdf.string(), prefijo});
    // The page's background is an image too; the files are numbered from 0 on the page.
    std::set<std::string> fondos;
    // Counts the page's images, background or not, to follow the numbering of the extracted files.
    // If the background comes first on page 2, it is p2-000.png and the first barcode is
    // p2-001.png.
    int numero = 0;
    for (const auto& imagen : testing_support::pdfImages(pdf.string())) {
        if (imagen.page != pagina) continue;
        if (imagen.background) {
            char nombre[32];
            std::snprintf(nombre, sizeof nombre, "p%d-%03d.png", pagina, numero);
            fondos.insert(nombre);
        }
        // Advances for barcodes as well as backgrounds; counting backgrounds alone would exclude
        // the wrong file.
        ++numero;
    }
    std::map<int, std::vector<std::uint8_t>> bloques;
    for (const auto& e : fs::directory_iterator(trabajo)) {
        if (e.path().filename().string().rfind("p" + std::to_string(pagina) + "-", 0) != 0) continue;
        if (fondos.count(e.path().filename().string())) continue;
        QImage imagen;
        if (!imagen.load(QString::fromStdString(e.path().string()))) continue;
        imagen = imagen.convertToFormat(QImage::Format_Grayscale8);
        ZXing::DecodeHints hints;
        hints.setFormats(ZXing::BarcodeFormat::PDF417);
        hints.setTryHarder(true);
        const ZXing::ImageView vista(imagen.constBits(), imagen.width(), imagen.height(), ZXing::ImageFormat::Lum,
                                     static_cast<int>(imagen.bytesPerLine()));
        const ZXing::Result leido = ZXing::ReadBarcode(vista, hints);
        EXPECT_TRUE(leido.isValid()) << e.path();
        // A symbol outside a sequence has index -1 and is stored under 0. The directory is listed
        // in no particular order, so it is the map's keys that put the blocks in sequence; two
        // images with the same index leave one entry.
        bloques[std::max(0, leido.sequenceIndex())] = {leido.bytes().begin(), leido.bytes().end()};
    }
    return bloques;
}

}  // namespace

std::string payloadPagina(const fs::path& pdf, int pagina, const fs::path& trabajo) {
    std::vector<std::uint8_t> flujo;
    for (auto& [i, b] : bloquesPagina(pdf, pagina, trabajo)) flujo.insert(flujo.end(), b.begin(), b.end());
    // A page without barcodes is a valid case and returns before explode is given an empty stream.
    if (flujo.empty()) return {};
    const auto datos = compress::explode(flujo);
    return {datos.begin(), datos.end()};
}

std::string cargaCertificado10T(const fs::path& pdf, int pagina, const fs::path& trabajo) {
    const auto bloques = bloquesPagina(pdf, pagina, trabajo);
    EXPECT_EQ(bloques.size(), 1u) << "one barcode block on the certificate page";
    // EXPECT does not stop the function, so the empty map must be left here before begin() is
    // dereferenced.
    if (bloques.empty()) return {};
    const auto datos = compress::explode(bloques.begin()->second);
    const std::string carga(datos.begin(), datos.end());
    return carga.size() > 100 ? carga.substr(100) : std::string();
}

std::vector<SimboloImpreso> simbolosImpresos(const fs::path& pdf, int pagina, int ppp, const fs::path& trabajo) {
    fs::create_directories(trabajo);
    const fs::path prefijo = trabajo / ("pagina" + std::to_string(pagina) + "_" + std::to_string(ppp));
    const std::string n = std::to_string(pagina);
    // With -singlefile the output is exactly the prefix plus .png, without a page number, which is
    // the name loaded below. The resolution is part of the prefix, so renderings of one page at
    // several resolutions can share the folder.
    os::runProcess("pdftoppm", {"-r", std::to_string(ppp), "-f", n, "-l", n, "-gray", "-png", "-singlefile", pdf.string(),
                                prefijo.string()});
    QImage imagen;
    EXPECT_TRUE(imagen.load(QString::fromStdString(prefijo.string() + ".png"))) << pdf << " page " << pagina;
    imagen = imagen.convertToFormat(QImage::Format_Grayscale8);
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::PDF417);
    hints.setTryHarder(true);
    // Rotated readings are not tried, so a symbol printed sideways on the page is not searched
    // for.
    hints.setTryRotate(false);
    const ZXing::ImageView vista(imagen.constBits(), imagen.width(), imagen.height(), ZXing::ImageFormat::Lum,
                                 static_cast<int>(imagen.bytesPerLine()));
    std::vector<SimboloImpreso> simbolos;
    // An inch has 1440 twips, so at 300 pixels per inch one pixel is 4.8 twips and pixel 100 lies
    // at 480.
    const double twips = 1440.0 / ppp;
    for (const ZXing::Result& r : ZXing::ReadBarcodes(vista, hints)) {
        if (!r.isValid()) continue;
        SimboloImpreso s{{r.bytes().begin(), r.bytes().end()}, r.sequenceIndex()};
        const auto& q = r.position();
        // The four corners need not form an upright rectangle, so each side takes the outermost of
        // its two corners and the result is the enclosing box.
        s.izquierda = std::min(q.topLeft().x, q.bottomLeft().x) * twips;
        s.derecha = std::max(q.topRight().x, q.bottomRight().x) * twips;
        s.arriba = std::min(q.topLeft().y, q.topRight().y) * twips;
        s.abajo = std::max(q.bottomLeft().y, q.bottomRight().y) * twips;
        simbolos.push_back(std::move(s));
    }
    return simbolos;
}

// Takes the symbols by value, so sorting them leaves the caller's list in the order in which they
// were found.
std::string cargaSimbolos(std::vector<SimboloImpreso> simbolos) {
    std::sort(simbolos.begin(), simbolos.end(), [](const auto& a, const auto& b) { return a.indice < b.indice; });
    std::vector<std::uint8_t> flujo;
    for (const auto& s : simbolos) flujo.insert(flujo.end(), s.bytes.begin(), s.bytes.end());
    if (flujo.empty()) return {};
    const auto datos = compress::explode(flujo);
    return {datos.begin(), datos.end()};
}

Disposicion::Disposicion(const std::string& catalogo, const std::string& tabla) {
    auto base = db::Database::open(catalogo, db::OpenMode::ReadOnly);
    // The ORDER BY is what makes the layouts usable: rows are appended as they come, so each
    // vector keeps its fields in record order, and `cortar` relies on that to compute positions.
    auto filas = UTL_BAS::colConsultaDAO(
        *base, "SELECT TIPO_REG, NOMBRE, CONTADOR, TIPO_DATO, LONGITUD FROM " + tabla + " ORDER BY TIPO_REG, ORDEN", 0);
    EXPECT_TRUE(filas) << tabla;
    if (!filas) return;
    // The row collection is indexed from 1.
    for (long i = 1; i <= filas->count(); ++i) {
        const auto& f = filas->item(i);
        formatos_[f.item("TIPO_REG")].push_back(
            {f.item("NOMBRE"), std::stol(f.item("CONTADOR")), f.item("TIPO_DATO"), std::stol(f.item("LONGITUD"))});
    }
}

std::vector<CampoRegistro> Disposicion::cortar(const std::string& formato, const std::string& registro) const {
    std::vector<CampoRegistro> campos;
    const auto hallado = formatos_.find(formato);
    EXPECT_NE(hallado, formatos_.end()) << formato;
    if (hallado == formatos_.end()) return campos;
    // Positions count from 1, as Mid expects. Fields of lengths 3 and 4 are cut at 1 and 4 and
    // leave `desde` at 8, so the record must be 7 characters long. A wrong length fails the test,
    // but the fields cut are still returned.
    long desde = 1;
    for (const Fila& f : hallado->second) {
        campos.push_back({f.nombre, f.contador, f.tipo, vb::Mid(registro, desde, f.longitud)});
        desde += f.longitud;
    }
    EXPECT_EQ(vb::Len(registro), desde - 1) << formato << ": " << registro;
    return campos;
}

const CampoRegistro& Disposicion::campo(const std::vector<CampoRegistro>& campos, const std::string& nombre) {
    for (const auto& c : campos)
        if (c.nombre == nombre) return c;
    ADD_FAILURE() << "no field " << nombre;
    // Static, because the function returns a reference that must outlive the call; the reported
    // failure does not stop the test, so the caller still needs an object to read.
    static const CampoRegistro ninguno;
    return ninguno;
}

// The sign is mandatory: "+1234" gives 1234 and "-50" gives -50. Text shorter than two characters
// has no digits to convert and yields 0.
std::int64_t centimosCampo(const std::string& texto) {
    EXPECT_TRUE(!texto.empty() && (texto[0] == '+' || texto[0] == '-')) << texto;
    if (texto.size() < 2) return 0;
    const std::int64_t valor = std::stoll(texto.substr(1));
    return texto[0] == '-' ? -valor : valor;
}

std::int64_t centimosRegistro(const std::string& cifras, const std::string& signo) {
    std::string_view v = cifras;
    bool negativo = vb::Trim(signo) == "N";
    if (!v.empty() && (v[0] == '+' || v[0] == '-')) {
        // The two signs combine, so a minus in the figures reverses the sign field: "500" with "N"
        // is -500, while "-500" with "N" is 500.
        negativo = negativo != (v[0] == '-');
        v.remove_prefix(1);
    }
    const std::int64_t valor = std::stoll(std::string(v));
    return negativo ? -valor : valor;
}

// Drops everything but the digits, so "-1.234,56" becomes 123456 and then -123456. The comma is
// required because the last two digits are taken as cents: "12" without decimals would read as 12
// cents.
std::int64_t centimosImpresos(const std::string& texto) {
    std::string cifras;
    for (char c : texto)
        if (c >= '0' && c <= '9') cifras += c;
    EXPECT_NE(texto.find(','), std::string::npos) << texto;
    const std::int64_t valor = cifras.empty() ? 0 : std::stoll(cifras);
    return texto.find('-') != std::string::npos ? -valor : valor;
}

}  // namespace e2e
