// The texts the main menu hands to the letters of the documents component (the tax concept and
// the addressed office) fit the letters' properties and the fields that print them, in both
// languages: a longer text is cut on the printed letter.
#include <gtest/gtest.h>

#include "Catalogo.h"
#include "platform/vb/Strings.h"

using namespace catalogo_test;

namespace {

TEST(CartasDelMenu, TheConceptAndTheOfficeFitTheirPropertiesAndPrintedFields) {
    auto principal = abrir("DIVIVE06.MDB");
    auto documentos = abrir("RU06.MDB");
    struct Carta {
        const char* documento;
        const char* objeto;
        const char* prefijo;
    };
    for (const Carta& carta : {Carta{"REQ", "CONTESTACION", "CONT_"}, Carta{"REC", "RECTIFICACION", "RECT_"},
                               Carta{"REP", "RECURSO", "RECU_"}}) {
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

}  // namespace
