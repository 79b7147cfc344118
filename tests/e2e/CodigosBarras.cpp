#include "e2e/CodigosBarras.h"

#include <gtest/gtest.h>

#include <QImage>
#include <ZXing/ReadBarcode.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

#include "platform/compress/Dcl.h"
#include "platform/os/Process.h"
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
    int numero = 0;
    for (const auto& imagen : testing_support::pdfImages(pdf.string())) {
        if (imagen.page != pagina) continue;
        if (imagen.background) {
            char nombre[32];
            std::snprintf(nombre, sizeof nombre, "p%d-%03d.png", pagina, numero);
            fondos.insert(nombre);
        }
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
        bloques[std::max(0, leido.sequenceIndex())] = {leido.bytes().begin(), leido.bytes().end()};
    }
    return bloques;
}

}  // namespace

std::string payloadPagina(const fs::path& pdf, int pagina, const fs::path& trabajo) {
    std::vector<std::uint8_t> flujo;
    for (auto& [i, b] : bloquesPagina(pdf, pagina, trabajo)) flujo.insert(flujo.end(), b.begin(), b.end());
    if (flujo.empty()) return {};
    const auto datos = compress::explode(flujo);
    return {datos.begin(), datos.end()};
}

std::string cargaCertificado10T(const fs::path& pdf, int pagina, const fs::path& trabajo) {
    const auto bloques = bloquesPagina(pdf, pagina, trabajo);
    EXPECT_EQ(bloques.size(), 1u) << "one barcode block on the certificate page";
    if (bloques.empty()) return {};
    const auto datos = compress::explode(bloques.begin()->second);
    const std::string carga(datos.begin(), datos.end());
    return carga.size() > 100 ? carga.substr(100) : std::string();
}

}  // namespace e2e
