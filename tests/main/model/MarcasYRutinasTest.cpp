// Validation marks of the recipient list, and the main-module routines the entities use.
#include <gtest/gtest.h>

#include "support/main/EntornoModelo.h"
#include "main/model/ClsAlmacenarMarcas.h"
#include "main/model/ClsPersona.h"
#include "main/model/TELVO_MAIN.h"
#include "main/model/clsGestorMarcas.h"
#include "support/ScopedScriptedDialogs.h"

namespace {

using modelo_test::EntornoModelo;

// In both classes a second mark for the same code is refused with a message and the first one
// stays. They differ for a code without a mark: clsGestorMarcas answers with its default,
// ClsAlmacenarMarcas returns false and a blank.
TEST(Marcas, CodesWithoutAMarkGiveTheDefaultAndStoredMarksStayPut) {
    testing_support::ScopedScriptedDialogs dialogos;
    clsGestorMarcas gestor;
    gestor.AgregarMarca(2, "*");
    EXPECT_EQ(gestor.strObtenerMarca(2), "*");
    EXPECT_EQ(gestor.strObtenerMarca(20), "@");
    // The default is applied when a mark is looked up, so changing it also changes the answer for
    // code 20, asked before.
    gestor.strMarcaDefecto = "#";
    EXPECT_EQ(gestor.strObtenerMarca(20), "#");
    dialogos->expectMessage("").titled("");
    gestor.AgregarMarca(2, "+");
    EXPECT_EQ(gestor.strObtenerMarca(2), "*");

    ClsAlmacenarMarcas marcas;
    // Any text but a blank will do: it shows that a failed search overwrites the variable.
    std::string marca = "x";
    EXPECT_FALSE(marcas.booRecuperarMarca("17", marca));
    EXPECT_EQ(marca, " ");
    marcas.AsignarMarca("17", "*");
    dialogos->expectMessage("").titled("Asignar Marca");
    marcas.AsignarMarca("17", "@");
    EXPECT_TRUE(marcas.booRecuperarMarca("17", marca));
    EXPECT_EQ(marca, "*");
    marcas.Vaciar();
    EXPECT_FALSE(marcas.booRecuperarMarca("17", marca));
    EXPECT_EQ(marca, " ");
}

// The check letter decides: 12345678 mod 23 is 14, which gives Z. With Z the name loses its comma,
// full stop and extra blanks; with A it is only put in capitals.
TEST(Rutinas, NamesAreFormattedOnlyForAValidNaturalPersonsNif) {
    EXPECT_EQ(TELVO_MAIN::strFormatearNombre("  garcia,  ana.  ", "12345678Z"), "GARCIA ANA");
    EXPECT_EQ(TELVO_MAIN::strFormatearNombre("garcia,  ana", "12345678A"), "GARCIA,  ANA");
    EXPECT_EQ(TELVO_MAIN::strFormatearNombre("   ", "12345678Z"), "");
}

TEST(Rutinas, AmountsLoseTheirDotsAndTaggedCountersAreRepeated) {
    testing_support::ScopedScriptedDialogs dialogos;
    EntornoModelo e;
    // OTROS.EJERCICIO (counter 104) is repeated under 4, 604, 804 and 204;
    // DEC_190.ENERO (counter 820) is an amount.
    MAC mac;
    // This call and the next fill the same collection, and the second must not empty it: K_104 is
    // still read from it below.
    ASSERT_TRUE(e.objetos.booObtenerMAC_FIC(e.nuevo("OTROS"), "OTROS", mac, vb::Variant(false)));
    ASSERT_TRUE(e.objetos.booObtenerMAC_FIC(e.nuevo("DEC_190"), "DEC_190", mac, vb::Variant(false)));
    mac.remove("K_820");
    mac.add("1.234,56", "K_820");
    // Only the thousands dot goes and the decimal comma stays: "1.234,56" becomes "1234,56".
    TELVO_MAIN::ConvertirImportes(mac, e.objetos, "DEC_190");
    EXPECT_EQ(mac.item("K_820"), "1234,56");
    EXPECT_EQ(mac.item("K_104"), "2006");
    // Copies the value under K_104 to its four other counters, so K_104 must already be filled.
    TELVO_MAIN::AgregarDatosDuplicados(mac, e.objetos, "OTROS");
    for (const char* clave : {"K_4", "K_604", "K_804", "K_204"}) EXPECT_EQ(mac.item(clave), "2006") << clave;
}

// The person has to be loaded first; the copy then goes into the object inside the collection, and
// so the checks read it from there and not from r.
TEST(Persona, ALoadedPersonIsCopiedIntoTheRoleItemsBothObjectsHave) {
    testing_support::ScopedScriptedDialogs dialogos;
    EntornoModelo e;
    e.base().execute("INSERT INTO PERSONAS (NIF, NOMBRE, VIA, NUMERO) VALUES ('12345678Z', 'ANE', 'KALEA', 7)");
    ClsPersona persona(*e.s);
    ValoresObjeto p;
    EXPECT_FALSE(persona.booBAS_MEM(p, "99999999R"));
    ASSERT_TRUE(persona.booBAS_MEM(p, "12345678Z"));
    DatosObjetos pantalla;
    ValoresObjeto r = e.nuevo("RETENEDOR");
    e.poner("RETENEDOR", r, "TIPO_CONTACTO", "R");
    pantalla.add(r, "RETENEDOR");
    persona.TraspasarDatosPersonales(p, pantalla, "RETENEDOR");
    const ValoresObjeto& copia = pantalla.item("RETENEDOR");
    EXPECT_EQ(copia.item("NOMBRE").toString(), "ANE");
    EXPECT_EQ(copia.item("VIA").toString(), "KALEA");
    EXPECT_EQ(copia.item("NUMERO").toLong(), 7);
    // The contact kind is no item of the person, so the copy must leave it as it was.
    EXPECT_EQ(copia.item("TIPO_CONTACTO").toString(), "R");
}

}  // namespace
