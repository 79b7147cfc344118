// The letters of the documents component print their values whole: the texts the main menu
// hands them (the tax concept and the addressed office) fit the letters' properties and the
// fields that print them, in both languages, and every box of a person's data holds its
// property. A field prints the first characters of its value that its length holds.
#include <gtest/gtest.h>

#include <algorithm>

#include "Catalogo.h"
#include "platform/vb/Strings.h"

using namespace catalogo_test;

namespace {

struct Carta {
    const char* documento;
    const char* objeto;
    const char* prefijo;
};
const Carta cartas[] = {{"REQ", "CONTESTACION", "CONT_"}, {"REC", "RECTIFICACION", "RECT_"},
                        {"REP", "RECURSO", "RECU_"}};

TEST(CartasDelMenu, TheConceptAndTheOfficeFitTheirPropertiesAndPrintedFields) {
    auto principal = abrir("DIVIVE06.MDB");
    auto documentos = abrir("RU06.MDB");
    for (const Carta& carta : cartas) {
        for (const auto& [propiedad, mensaje] : {std::pair{"CONC_IMP", 65}, std::pair{"ORGANO", 66}}) {
            const std::string nombre = std::string(carta.prefijo) + propiedad;
            const auto definicion = filas(*documentos, "SELECT NUM, CONTADOR FROM OBJETOS WHERE OBJETO = '" +
                                                           std::string(carta.objeto) + "' AND CAMPO = '" + nombre + "'");
            ASSERT_EQ(definicion.size(), 1u) << nombre;
            long ancho = std::stol(definicion[0].at("NUM"));
            const auto impresos = filas(*documentos, "SELECT NUM FROM MI_DEFIMP_CAMPOS WHERE ID_DOCUMENTO = '" +
                                                         std::string(carta.documento) + "' AND CONTADORPARTIDA = " +
                                                         definicion[0].at("CONTADOR"));
            ASSERT_FALSE(impresos.empty()) << nombre << " is printed";
            for (const Fila& f : impresos) ancho = std::min(ancho, std::stol(f.at("NUM")));
            const auto textos = filas(*principal, "SELECT TXT_CAS, TXT_EUS FROM MENSAJES WHERE OBJETO = 'PAN' AND "
                                                  "CODIGO = " + std::to_string(mensaje));
            ASSERT_EQ(textos.size(), 1u) << mensaje;
            for (const char* idioma : {"TXT_CAS", "TXT_EUS"})
                EXPECT_LE(vb::Len(textos[0].at(idioma)), ancho) << nombre << " " << textos[0].at(idioma);
        }
    }
}

// Every property of the taxpayer and the representative (those their connections keep in
// PERSONAS) prints in a field at least as long as the property; the name and the street,
// longer than a row of boxes, in at least a line's worth of them.
TEST(CartasPersonas, EveryPersonBoxHoldsItsProperty) {
    constexpr long UnRenglon = 60;
    auto documentos = abrir("RU06.MDB");
    for (const Carta& carta : cartas) {
        const auto personas = filas(*documentos, "SELECT O.CAMPO, O.NUM AS LONGITUD, O.CONTADOR FROM INTERFACES_BAS "
                                                 "AS B JOIN OBJETOS AS O ON O.OBJETO = B.OBJETO AND O.CAMPO = "
                                                 "B.PROPIEDAD WHERE B.TABLA = 'PERSONAS' AND B.OBJETO = '" +
                                                     std::string(carta.objeto) + "'");
        ASSERT_FALSE(personas.empty()) << carta.objeto;
        for (const Fila& p : personas) {
            const auto impresos = filas(*documentos, "SELECT NUM FROM MI_DEFIMP_CAMPOS WHERE ID_DOCUMENTO = '" +
                                                         std::string(carta.documento) +
                                                         "' AND CONTADORPARTIDA = " + p.at("CONTADOR"));
            ASSERT_EQ(impresos.size(), 1u) << p.at("CAMPO") << " prints once";
            EXPECT_GE(std::stol(impresos[0].at("NUM")), std::min(std::stol(p.at("LONGITUD")), UnRenglon))
                << p.at("CAMPO") << " of " << p.at("LONGITUD") << " characters";
        }
    }
}

}  // namespace
