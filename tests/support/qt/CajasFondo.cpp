/*
 * Parses an SVG background into a map of boxes by counter, the form the pairwise separation check
 * takes, and checks boxes and print fields with expectations that let the test go on, so one run
 * can report several misfits.
 */
#include "support/qt/CajasFondo.h"

#include <gtest/gtest.h>

#include <QString>
#include <QXmlStreamReader>
#include <fstream>
#include <sstream>

namespace testing_support {

std::map<long, Caja> cajasDeFondo(const std::filesystem::path& svg) {
    std::ifstream entrada(svg);
    std::stringstream texto;
    texto << entrada.rdbuf();
    QXmlStreamReader xml(QString::fromStdString(texto.str()));
    std::map<long, Caja> resultado;
    while (!xml.atEnd()) {
        // A counter met twice keeps the box read last; a coordinate that is missing or no whole
        // number reads as 0.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.attributes().hasAttribute("data-contador")) {
            const auto a = xml.attributes();
            resultado[a.value("data-contador").toLong()] = {a.value("data-x").toLong(), a.value("data-y").toLong(),
                                                           a.value("data-w").toLong(), a.value("data-h").toLong()};
        }
    }
    // A file that can't be opened gives empty text, which the reader reports as a premature end,
    // so it fails here too.
    EXPECT_FALSE(xml.hasError()) << svg;
    return resultado;
}

void esperarCajasSeparadas(const std::map<long, Caja>& cajas, const std::string& donde, long hueco) {
    for (auto a = cajas.begin(); a != cajas.end(); ++a)
        for (auto b = std::next(a); b != cajas.end(); ++b) {
            const Caja& p = a->second;
            const Caja& q = b->second;
            // Being clear on one axis is enough: with p.x 100, p.w 200 and hueco 20, q passes from
            // x 320 on, whatever its y. With hueco 0 the edges may touch.
            const bool separadas = p.x + p.w + hueco <= q.x || q.x + q.w + hueco <= p.x || p.y + p.h + hueco <= q.y ||
                                   q.y + q.h + hueco <= p.y;
            EXPECT_TRUE(separadas) << donde << ": boxes " << a->first << " and " << b->first
                                   << (hueco > 0 ? " stand closer than " + std::to_string(hueco) + " twips" : " overlap");
        }
}

void esperarCampoEnSuCaja(const FilaConsulta& campo, const Caja& caja, const std::string& donde) {
    const long px = std::stol(campo["PX"]), py = std::stol(campo["PY"]), num = std::stol(campo["NUM"]);
    EXPECT_GE(px, caja.x) << donde;
    EXPECT_LE(px + num * 96, caja.x + caja.w) << donde;
    // Vertically, type B need only start above the bottom edge. Other types must fit their text
    // line: in a box at y 1000 with height 300, PY may run from 1110 to 1129.
    if (campo["TIPO"] == "B") {
        EXPECT_LT(py, caja.y + caja.h) << donde;
    } else {
        EXPECT_GE(py - 10, caja.y + 100) << donde;
        EXPECT_LE(py + 171, caja.y + caja.h) << donde;
    }
}

}  // namespace testing_support
