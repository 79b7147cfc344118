#include "print/engine/B_PRINTER.h"

#include <QImage>
#include <cmath>

#include "common/UTL_FIC.h"
#include "platform/print/Printer.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Currency.h"
#include "platform/vb/Strings.h"
#include "print/engine/ClsProcesadorImpresion.h"

namespace B_PRINTER {

namespace {
std::string normal(const std::string& texto) { return vb::UCase(vb::Trim(texto)); }
long redondeo(double valor) { return static_cast<long>(vb::roundTo(valor, 0, vb::Rounding::HalfEven)); }

// Draws the picture file of a field. A black-and-white bitmap (a barcode) comes from its file
// with white first in its colour table; with black first, the same pixels, the PDF writer
// stores it as it stands instead of widening it to 32-bit colour and compressing that.
bool pintarImagen(const std::string& ruta, long x, long y) {
    QImage imagen;
    const bool svg = vb::UCase(UTL_FIC::strExtraerExtension(ruta)) == "SVG";
    if (!svg && imagen.load(QString::fromStdString(ruta)) && imagen.format() == QImage::Format_Mono &&
        imagen.colorTable() == QList<QRgb>{qRgb(255, 255, 255), qRgb(0, 0, 0)}) {
        imagen.invertPixels();
        imagen.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        print::printer().paintImage(imagen, x, y);
        return true;
    }
    return print::printer().paintPicture(ruta, x, y);
}
}  // namespace

bool Impresora_ImprimirPreimpreso(const std::string& p_strRuta) {
    return ui::trappedBool("Impresora_ImprimirPreimpreso", [&] {
        if (!UTL_FIC::booExisteFichero(p_strRuta) || !print::printer().paintPicture(vb::Trim(p_strRuta), 0, 0)) {
            ui::msgBox("Imprimir Preimpreso: No se encuentra: '" + p_strRuta + "'.", ui::style::Information);
            return false;
        }
        return true;
    });
}

void Impresora_ImprimirImagen(const std::string& p_strRuta, long p_lngX, long p_lngY) {
    ui::trapped<bool>("Impresora_ImprimirImagen", false, [&] {
        if (!UTL_FIC::booExisteFichero(p_strRuta) || !pintarImagen(vb::Trim(p_strRuta), p_lngX, p_lngY))
            ui::msgBox("Imprimir Imagen: '" + p_strRuta + "'.", ui::style::Information);
        return true;
    });
}

void Impresora_ImprimirPictureConTransparencia(const QImage& p_picture, long p_lngX, long p_lngY) {
    ui::trapped<bool>("Impresora_ImprimirPictureConTransparencia", false, [&] {
        print::printer().paintImageAnd(p_picture, p_lngX, p_lngY);
        return true;
    });
}

void Impresora_ImprimirValor(const ClsProcesadorImpresion& p_objPi, long p_lngX, long p_lngY,
                             const std::string& p_strTipo, const std::string& p_strValor) {
    ui::trapped<bool>("Impresora_ImprimirValor", false, [&] {
        print::Printer& impresora = print::printer();
        impresora.setFontTransparent(true);
        impresora.setFontBold(false);
        impresora.setFontSize(static_cast<float>(p_objPi.dblTamanoLetra()));
        const std::string pedida = p_objPi.strTipoLetra();
        impresora.setFontName(pedida);
        // The fallback and the line adjustment depend on the font alone: measured once per font.
        static std::string ultimaPedida;
        static double ultimoTamano = -1;
        static std::string letraFinal;
        static long ajuste = 0;
        if (pedida != ultimaPedida || impresora.fontSize() != ultimoTamano) {
            letraFinal = pedida;
            if (!normal(pedida).empty() && normal(impresora.fontName()).rfind(normal(pedida), 0) != 0) letraFinal = "COURIER";
            impresora.setFontName(letraFinal);
            ajuste = redondeo(161.0 - static_cast<float>(impresora.textHeight("[")));
            ultimaPedida = pedida;
            ultimoTamano = impresora.fontSize();
        }
        impresora.setFontName(letraFinal);
        impresora.setCurrentX(p_lngX);
        impresora.setCurrentY(static_cast<double>(p_lngY) + 10 + ajuste);
        const std::string tipo = normal(p_strTipo);
        if (tipo == "MBO") {
            impresora.setForeColor(QColor(128, 128, 128));
            impresora.setFontSize(14);
            impresora.setFontName("Impact");
        }
        if (tipo == "BMP") {
            const std::string ruta = vb::Trim(p_strValor);
            if (!ruta.empty()) Impresora_ImprimirImagen(ruta, redondeo(impresora.currentX()), redondeo(impresora.currentY()));
        } else {
            impresora.printText(print_engine::valueAsDrawn(p_strValor, p_objPi.almohadilla));
        }
        if (tipo == "MBO") impresora.setForeColor(Qt::black);
        return true;
    });
}

void Impresora_NuevaPagina() {
    ui::trapped<bool>("Impresora_NuevaPagina", false, [] {
        print::printer().newPage();
        Impresora_RestablecerPropiedades();
        return true;
    });
}

bool Impresora_FinDocumento() {
    return ui::trapped<bool>("Impresora_FinDocumento", false, [] {
        print::printer().endDoc();
        return true;
    });
}

void Impresora_RestablecerPropiedades() {
    try {
        print::printer().setFontTransparent(true);
        print::printer().setFontBold(false);
    } catch (...) {
    }
}

bool booImpresora_Seleccionar(const std::string& p_strImpresora) {
    return ui::trappedBool("Error Impresora", [&] {
        // The PDF printer is always installed, so there is a printer to print on; the system's
        // list, a query to the print service, is only needed to find a printer by its name.
        if (vb::Trim(p_strImpresora).empty()) return true;
        if (normal(p_strImpresora) == normal(print::printer().deviceName())) return true;
        print::printer().selectPrinter(p_strImpresora);  // an unknown name keeps the current printer
        return true;
    });
}

bool booImpresora_Inicializar(const std::string& p_strImpresora, long p_lngOrientacion) {
    if (!booImpresora_Seleccionar(p_strImpresora)) return false;
    ui::trapped<bool>("Inicializar Impresora", false, [&] {
        // A form's background covers the sheet: its positions count from the paper's corner.
        print::printer().placeFromPaperCorner();
        Impresora_RestablecerPropiedades();
        EstablecerOrientacion(p_lngOrientacion);
        return true;
    });
    return true;
}

void EstablecerOrientacion(long p_lngOrientacion) {
    ui::trapped<bool>("EstablecerOrientacion", false, [&] {
        if ((p_lngOrientacion == 1 || p_lngOrientacion == 2) && print::printer().orientation() != p_lngOrientacion)
            print::printer().setOrientation(static_cast<int>(p_lngOrientacion));
        return true;
    });
}

}  // namespace B_PRINTER
