/*
 * Turns one PDF page into the text its barcode carries: pdfimages extracts the page's images as
 * PNG files, zxing decodes them and explode decompresses the bytes.
 */
#include "e2e/Barras10T.h"

#include <gtest/gtest.h>

#include <QImage>
#include <ZXing/ReadBarcode.h>

#include "platform/compress/Dcl.h"
#include "platform/os/Process.h"

namespace e2e {

namespace fs = std::filesystem;

std::string cargaCertificado10T(const fs::path& pdf, int pagina, const fs::path& trabajo) {
    fs::create_directories(trabajo);
    const std::string prefijo = (trabajo / ("p" + std::to_string(pagina))).string();
    // First and last page are both `pagina`, so other pages leave no images in the folder.
    os::runProcess("pdfimages", {"-png", "-f", std::to_string(pagina), "-l", std::to_string(pagina), pdf.string(), prefijo});
    std::string carga;
    int imagenes = 0;
    for (const auto& e : fs::directory_iterator(trabajo)) {
        // The dash after the number matters: without it page 1 would also pick up p10-000.png left
        // by a run on page 10.
        if (e.path().filename().string().rfind("p" + std::to_string(pagina) + "-", 0) != 0) continue;
        ++imagenes;
        QImage imagen;
        if (!imagen.load(QString::fromStdString(e.path().string()))) continue;
        imagen = imagen.convertToFormat(QImage::Format_Grayscale8);
        ZXing::DecodeHints hints;
        hints.setFormats(ZXing::BarcodeFormat::PDF417);
        hints.setTryHarder(true);
        // QImage pads its rows to four bytes, so the row stride is passed too: a 101-pixel row
        // takes 104 bytes.
        const ZXing::ImageView vista(imagen.constBits(), imagen.width(), imagen.height(), ZXing::ImageFormat::Lum,
                                     static_cast<int>(imagen.bytesPerLine()));
        const ZXing::Result leido = ZXing::ReadBarcode(vista, hints);
        EXPECT_TRUE(leido.isValid()) << e.path();
        const auto datos = compress::explode({leido.bytes().begin(), leido.bytes().end()});
        carga.assign(datos.begin(), datos.end());
    }
    EXPECT_EQ(imagenes, 1) << "one barcode block on the certificate page";
    // A payload of 100 bytes or fewer gives an empty string; 101 bytes give one character.
    return carga.size() > 100 ? carga.substr(100) : std::string();
}

}  // namespace e2e
