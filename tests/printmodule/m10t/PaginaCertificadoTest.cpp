// The certificate's page 1001 against its backgrounds and the module's objects: every field sits
// inside its own box, no two boxes overlap, every value the barcode carries by box number has a
// field on the page as long as its property, and the signature has room beside its label.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

#include "common/UTL_BAS.h"
#include "platform/db/Database.h"
#include "support/qt/CajasFondo.h"
#include "support/qt/QtTestApplication.h"

namespace {

namespace fs = std::filesystem;

constexpr int TwipsPixel = 10;
constexpr int PaginaAncho = 11906, PaginaAlto = 16838;

// What a background prints, a pixel to 10 twips: its drawing, with every field's box filled in as
// the room its value may take.
class Tinta {
public:
    Tinta(const fs::path& svg, const std::map<long, testing_support::Caja>& cajas)
        : ancho_(PaginaAncho / TwipsPixel), alto_(PaginaAlto / TwipsPixel) {
        QImage imagen(ancho_, alto_, QImage::Format_Grayscale8);
        imagen.fill(Qt::white);
        QPainter pintor(&imagen);
        QSvgRenderer dibujo(QString::fromStdString(svg.string()));
        EXPECT_TRUE(dibujo.isValid()) << svg;
        dibujo.render(&pintor);
        pintor.scale(1.0 / TwipsPixel, 1.0 / TwipsPixel);
        for (const auto& [contador, c] : cajas) pintor.fillRect(QRect(c.x, c.y, c.w, c.h), Qt::black);
        pintor.end();
        suma_.assign(static_cast<std::size_t>((ancho_ + 1) * (alto_ + 1)), 0);
        for (int y = 0; y < alto_; ++y)
            for (int x = 0; x < ancho_; ++x)
                suma_[indice(x + 1, y + 1)] = (qGray(imagen.pixel(x, y)) < 250) + suma_[indice(x, y + 1)] +
                                              suma_[indice(x + 1, y)] - suma_[indice(x, y)];
    }

    // Ink pixels in the rectangle of pixels [x0, x1) x [y0, y1), clipped to the page.
    long en(int x0, int y0, int x1, int y1) const {
        x0 = std::clamp(x0, 0, ancho_), x1 = std::clamp(x1, 0, ancho_);
        y0 = std::clamp(y0, 0, alto_), y1 = std::clamp(y1, 0, alto_);
        if (x0 >= x1 || y0 >= y1) return 0;
        return suma_[indice(x1, y1)] - suma_[indice(x0, y1)] - suma_[indice(x1, y0)] + suma_[indice(x0, y0)];
    }

    // The bounds, in pixels, of the ink of a word that begins at (x, baseline) in twips: the
    // columns of ink from x up to the first blank of 100 twips, the rows of ink over them.
    QRect palabra(long x, long base, long cuerpo) const {
        const int arriba = static_cast<int>((base - cuerpo) / TwipsPixel);
        const int abajo = static_cast<int>((base + cuerpo / 3) / TwipsPixel);
        int izquierda = static_cast<int>(x / TwipsPixel), derecha = izquierda;
        for (int blanco = 0, c = izquierda; blanco < 100 / TwipsPixel && c < ancho_; ++c)
            if (en(c, arriba, c + 1, abajo) > 0) derecha = c, blanco = 0;
            else ++blanco;
        int y0 = abajo, y1 = arriba;
        for (int f = arriba; f < abajo; ++f)
            if (en(izquierda, f, derecha + 1, f + 1) > 0) y0 = std::min(y0, f), y1 = std::max(y1, f);
        return QRect(QPoint(izquierda, y0), QPoint(derecha, y1));
    }

private:
    std::size_t indice(int x, int y) const { return static_cast<std::size_t>(y * (ancho_ + 1) + x); }
    int ancho_, alto_;
    std::vector<long> suma_;
};

struct Texto {
    long x = 0, y = 0, cuerpo = 0;  // its start, baseline and font size, in twips
};

// Where a background writes a text of its own.
std::vector<Texto> textosDeFondo(const fs::path& svg, const QString& texto) {
    QFile f(QString::fromStdString(svg.string()));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << svg;
    QXmlStreamReader xml(&f);
    std::vector<Texto> hallados;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QStringLiteral("text")) continue;
        const auto a = xml.attributes();
        const Texto t{a.value("x").toLong(), a.value("y").toLong(), a.value("font-size").toLong()};
        if (xml.readElementText() == texto) hallados.push_back(t);
    }
    return hallados;
}

// Whether a rectangle of ancho x alto twips free of ink starts within 300 twips to the right of
// the word or below it, level with it or across it.
bool sitioJunto(const Tinta& tinta, const QRect& palabra, long ancho, long alto) {
    const int w = static_cast<int>((ancho + TwipsPixel - 1) / TwipsPixel);
    const int h = static_cast<int>((alto + TwipsPixel - 1) / TwipsPixel);
    const int holgura = 300 / TwipsPixel;
    auto libre = [&](int x, int y) { return tinta.en(x, y, x + w, y + h) == 0; };
    for (int x = palabra.right() + 1; x <= palabra.right() + holgura; ++x)
        for (int y = palabra.bottom() - h + 1; y <= palabra.top(); ++y)
            if (libre(x, y)) return true;
    for (int y = palabra.bottom() + 1; y <= palabra.bottom() + holgura; ++y)
        for (int x = palabra.right() - w + 1; x <= palabra.left(); ++x)
            if (libre(x, y)) return true;
    return false;
}

class PaginaCertificado : public ::testing::Test {
protected:
    PaginaCertificado() : base(db::Database::open(std::string(TELVO_DATA_DIR) + "/TELKAR06.MDB", db::OpenMode::ReadOnly)) {}

    FilasConsulta filas(const std::string& sql) {
        auto resultado = UTL_BAS::colConsultaDAO(*base, sql, 0);
        EXPECT_TRUE(resultado.has_value()) << sql;
        return resultado.value_or(FilasConsulta());
    }

    std::unique_ptr<db::Database> base;
};

// A text is printed as long as its property; an amount of 13 digits as its widest display text,
// "-99.999.999.999,99". Each field lies inside its own box of both backgrounds, and no two boxes
// overlap.
TEST_F(PaginaCertificado, EveryBoxOfTheBarcodeAndTheSignatureLineHaveTheirRoomOnThePage) {
    std::map<long, FilaConsulta> campos;
    for (const FilaConsulta& campo : filas("SELECT * FROM MI_DEFIMP_CAMPOS WHERE ID_PAGINA = '1001'"))
        campos[std::stol(campo["CONTADORPARTIDA"])] = campo;
    const auto propiedades = filas(
        "SELECT CAMPO, CONTADOR, NUM, TIPO_DATO FROM MI_OBJETOS "
        "WHERE OBJETO IN ('DECLARANTE', 'DEC10T') AND (PARTIDA > 0 OR CAMPO = 'IMP_FIRMA')");
    ASSERT_GT(propiedades.count(), 45);
    for (const FilaConsulta& p : propiedades) {
        SCOPED_TRACE(p["CAMPO"]);
        const auto campo = campos.find(std::stol(p["CONTADOR"]));
        ASSERT_NE(campo, campos.end()) << "no field of counter " << p["CONTADOR"];
        const bool importe = p["TIPO_DATO"] == "IMPORTE";
        EXPECT_EQ(std::stol(campo->second["NUM"]), importe ? 18 : std::stol(p["NUM"]));
    }

    for (const char* fondo : {"1001C.SVG", "1001E.SVG"}) {
        SCOPED_TRACE(fondo);
        const auto porContador = testing_support::cajasDeFondo(fs::path(TELVO_DATA_DIR) / "M10T" / "_WMF" / fondo);
        testing_support::esperarCajasSeparadas(porContador, fondo);
        EXPECT_EQ(campos.size(), porContador.size());
        for (const auto& [contador, campo] : campos) {
            const auto caja = porContador.find(contador);
            ASSERT_NE(caja, porContador.end()) << contador;
            testing_support::esperarCampoEnSuCaja(campo, caja->second, std::to_string(contador));
        }
    }
}

// A certificate is signed by hand: beside the label of the signature, to its right or below it,
// 5 by 1.8 cm that nothing is printed on, in both languages.
TEST(PaginaCertificadoFirma, TheSignatureHasRoomFreeOfPrintBesideItsLabel) {
    testing_support::qtApplication();
    for (const auto& [fondo, etiqueta] : {std::pair{"1001C.SVG", "Firma:"}, std::pair{"1001E.SVG", "Sinadura:"}}) {
        SCOPED_TRACE(fondo);
        const fs::path svg = fs::path(TELVO_DATA_DIR) / "M10T" / "_WMF" / fondo;
        const auto textos = textosDeFondo(svg, etiqueta);
        ASSERT_EQ(textos.size(), 1u);
        const Tinta tinta(svg, testing_support::cajasDeFondo(svg));
        const QRect palabra = tinta.palabra(textos[0].x, textos[0].y, textos[0].cuerpo);
        ASSERT_GT(palabra.width(), 0);
        EXPECT_TRUE(sitioJunto(tinta, palabra, 2835, 1020))
            << "no 5 x 1.8 cm beside the label at " << textos[0].x << ", " << textos[0].y;
    }
}

}  // namespace
