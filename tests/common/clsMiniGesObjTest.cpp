#include "common/clsMiniGesObj.h"

#include <gtest/gtest.h>

#include "support/ScopedScriptedDialogs.h"

namespace {

using testing_support::ScopedScriptedDialogs;
using Valores = clsMiniGesObj::ValoresObjeto;

// Declares PER(NOMBRE STR mandatory, EDAD LNG mandatory, ACTIVO BOO mandatory, NOTA STR).
void declarar(clsMiniGesObj& store) {
    ASSERT_TRUE(store.booAgregarObjeto(" per ", "Persona", "PERSONAS"));
    auto add = [&](const char* nombre, const std::string& tipo, bool obligatorio, const char* defecto) {
        std::string campo, separador = clsMiniGesObj::SinDefinir;
        ASSERT_TRUE(store.booAgregarPropiedad("PER", nombre, "Desc " + std::string(nombre), tipo, obligatorio, defecto,
                                              campo, separador)
                        .toBoolean());
    };
    add("nombre", clsMiniGesObj::strTipoString(), true, " x ");
    add("edad", clsMiniGesObj::strTipoLong(), true, " ");
    add("activo", " boo ", true, "s");
    add("nota", clsMiniGesObj::strTipoString(), false, "");
}

TEST(clsMiniGesObj, DeclaresObjectsAndPropertiesWithTheirDefaults) {
    ScopedScriptedDialogs scoped;
    clsMiniGesObj store;
    declarar(store);
    EXPECT_EQ(store.strObjetoTabla("per"), "PERSONAS");
    EXPECT_EQ(store.strPropiedadValorDefecto("PER", "EDAD"), "0");
    EXPECT_EQ(store.strPropiedadSeparadorBD("PER", "NOMBRE"), "'");
    EXPECT_EQ(store.strPropiedadSeparadorBD("PER", "EDAD"), "");
    EXPECT_EQ(store.strPropiedadSeparadorBD("PER", "ACTIVO"), "'");
    EXPECT_EQ(store.strPropiedadCampoBD("PER", "NOMBRE"), "NOMBRE");
    EXPECT_EQ(store.booPropiedadObligatorio("per", "nombre"), "True");
    EXPECT_EQ(store.strPropiedadDescripcion("PER", 2L), "Desc edad");

    Valores valores;
    valores.add(vb::Variant("resto"), "OTRO");
    ASSERT_TRUE(store.booCrearObjeto("Per", valores));
    EXPECT_EQ(valores.count(), 4);
    EXPECT_EQ(store.strValor(valores, "per", " nombre "), " x ");
    EXPECT_TRUE(store.booValor(valores, "PER", "ACTIVO"));

    // Definition getters use the name as passed: blanks matter there.
    scoped->expectMessage("").titled("Tabla del objeto");
    EXPECT_EQ(store.strObjetoTabla(" PER "), "");
}

TEST(clsMiniGesObj, RefusalsOfTheDeclarations) {
    ScopedScriptedDialogs scoped;
    clsMiniGesObj store;
    declarar(store);
    std::string campo, separador = clsMiniGesObj::SinDefinir;

    scoped->expectMessage("Esta clave ya está asociada").titled("Agregar Objeto");
    EXPECT_FALSE(store.booAgregarObjeto("PER", "otra", ""));

    scoped->expectMessage("").titled("Agregar Propiedad");
    scoped->expectMessage("Antes de agregar la propiedad 'P', debe crear el objeto 'NADA'.");
    EXPECT_FALSE(store.booAgregarPropiedad("nada", "p", "", "STR", false, "", campo, separador).toBoolean());

    scoped->expectMessage("La propiedad 'P' tiene un tipo desconocido: 'INT'.");
    EXPECT_FALSE(store.booAgregarPropiedad("PER", "p", "", "int", false, "", campo, separador).toBoolean());

    scoped->expectMessage("No coinciden los tipos").titled("Agregar Propiedad");
    EXPECT_FALSE(store.booAgregarPropiedad("PER", "p", "", "LNG", false, "abc", campo, separador).toBoolean());

    scoped->expectMessage("Esta clave ya está asociada").titled("Agregar Propiedad");
    EXPECT_FALSE(store.booAgregarPropiedad("PER", " Nombre", "", "LNG", false, "", campo, separador).toBoolean());
    EXPECT_EQ(campo, "NOMBRE");  // set although the declaration failed
    EXPECT_EQ(separador, clsMiniGesObj::SinDefinir);
    EXPECT_EQ(store.strPropiedadTipo("PER", "NOMBRE"), "STR");

    Valores valores;
    valores.add(vb::Variant(1));
    scoped->expectMessage("").titled("Crear Objeto");
    scoped->expectMessage("No se encuentra la definición del objeto 'NADA'");
    EXPECT_FALSE(store.booCrearObjeto("nada", valores));
    EXPECT_TRUE(valores.empty());
}

TEST(clsMiniGesObj, BooleanDefaultsAndSeparatorsOfTheTwoBuilds) {
    ScopedScriptedDialogs scoped;
    for (auto variante : {clsMiniGesObj::Variante::Biblioteca, clsMiniGesObj::Variante::ProgramaPrincipal}) {
        const bool principal = variante == clsMiniGesObj::Variante::ProgramaPrincipal;
        clsMiniGesObj store(variante);
        store.booAgregarObjeto("O", "", "");
        std::string campo, separador;
        // The library reads "S" and "X" as true; the main program's build converts the text.
        if (principal) scoped->expectMessage("No coinciden los tipos").titled("Agregar Propiedad");
        EXPECT_EQ(store.booAgregarPropiedad("O", "V", "", "BOO", false, " x ", campo, separador).toBoolean(), !principal);
        EXPECT_TRUE(store.booAgregarPropiedad("O", "T", "", "BOO", false, "True", campo, separador).toBoolean());
        EXPECT_TRUE(store.booAgregarPropiedad("O", "E", "", "BOO", false, "", campo, separador).toBoolean());
        separador.clear();
        EXPECT_TRUE(store.booAgregarPropiedad("O", "S", "", "STR", false, "", campo, separador).toBoolean());
        EXPECT_EQ(separador, principal ? "'" : "");
        EXPECT_EQ(store.strPropiedadSeparadorBD("O", "S"), principal ? "'" : "");
        Valores valores;
        store.booCrearObjeto("O", valores);
        if (!principal) {
            EXPECT_TRUE(valores["V"].toBoolean());
        }
        EXPECT_EQ(valores["T"].toBoolean(), principal);
        EXPECT_FALSE(valores["E"].toBoolean());
    }
}

TEST(clsMiniGesObj, TypedAccessChecksTheDeclaredType) {
    ScopedScriptedDialogs scoped;
    clsMiniGesObj store;
    declarar(store);
    Valores valores;
    store.booCrearObjeto("PER", valores);

    scoped->expectMessage("El tipo de la propiedad 'EDAD' del objeto 'PER' es 'LNG' pretende utilizarla como 'STR'");
    EXPECT_EQ(store.strValor(valores, "PER", "EDAD"), "");
    scoped->expectMessage("pretende utilizarla como 'LNG'");
    store.lngValor(valores, "PER", "NOMBRE", 5);
    EXPECT_EQ(store.strValor(valores, "PER", "NOMBRE"), " x ");

    store.lngValor(valores, "PER", "EDAD", -42);
    EXPECT_EQ(store.lngValor(valores, "per", "edad"), -42);
    EXPECT_EQ(valores.keyAt(valores.count()), "EDAD");  // an assigned value moves to the end

    Valores ajeno;
    scoped->expectMessage("").titled("Property Let strValor");
    scoped->expectMessage("No se encuentra la propiedad 'NOTA' del objeto 'PER'.");
    store.strValor(ajeno, "PER", "NOTA", "x");
    EXPECT_TRUE(ajeno.empty());

    scoped->expectMessage("La propiedad 'NADA' del objeto 'PER' no se encuentra definida.");
    scoped->expectMessage("").titled("Tipo Correcto");
    EXPECT_FALSE(store.booValor(valores, "PER", "NADA"));
}

TEST(clsMiniGesObj, SqlTextDoublesQuotesAndMandatoryCheck) {
    ScopedScriptedDialogs scoped;
    clsMiniGesObj store;
    declarar(store);
    Valores valores;
    store.booCrearObjeto("PER", valores);
    store.strValor(valores, "PER", "NOMBRE", "  O'Brien ");
    EXPECT_EQ(store.strValorSQL(valores, "PER", "NOMBRE"), "O''Brien");
    std::string campo, comillas = "\"";
    store.booAgregarPropiedad("PER", "ALIAS", "", "STR", false, "", campo, comillas);
    store.booCrearObjeto("PER", valores);
    store.strValor(valores, "PER", "ALIAS", "el \"Jefe\" O'Neil");
    EXPECT_EQ(store.strValorSQL(valores, "PER", "ALIAS"), "el \"\"Jefe\"\" O'Neil");
    store.strValor(valores, "PER", "NOMBRE", "  O'Brien ");
    EXPECT_EQ(store.strValorSQL(valores, "PER", "ACTIVO"), "S");
    store.booValor(valores, "PER", "ACTIVO", false);
    EXPECT_EQ(store.strValorSQL(valores, "PER", "ACTIVO"), "");
    store.lngValor(valores, "PER", "EDAD", -7);
    EXPECT_EQ(store.strValorSQL(valores, "PER", "EDAD"), "-7");

    clsMiniGesObj::ListaErrores errores{{"VIEJO", "", ""}};
    EXPECT_TRUE(store.booValidarDatosObligatorios("PER", valores, errores));
    EXPECT_TRUE(errores.empty());

    store.strValor(valores, "PER", "NOMBRE", "   ");
    store.lngValor(valores, "PER", "EDAD", 0);
    EXPECT_FALSE(store.booValidarDatosObligatorios("PER", valores, errores));
    ASSERT_EQ(errores.size(), 2u);
    EXPECT_EQ(errores[0].campo, "NOMBRE");
    EXPECT_EQ(errores[0].descripcion, "Desc nombre");
    EXPECT_EQ(errores[1].error, "Falta dato obligatorio.");

    scoped->expectMessage("Campo: Desc nombre\r\nError: Falta dato obligatorio.").titled("Validar");
    store.MostrarError("Validar", errores[0]);
    scoped->expectMessage("Error: x").titled("T");
    store.MostrarError("T", {"C", "", "x"});

    scoped->expectMessage("Agregar Valor  (a,Uno).\r\nEsta clave ya está asociada");
    EXPECT_TRUE(store.booAgregarValorPosible("PER", "NOTA", "A", "Uno"));
    EXPECT_FALSE(store.booAgregarValorPosible("PER", "NOTA", "a", "Uno"));
    EXPECT_EQ(store.colValoresPosibles("PER", "NOTA")->count(), 1);
}

TEST(clsMiniGesObj, AValueThatDoesNotConvertIsReportedLikeAMissingOne) {
    ScopedScriptedDialogs scoped;
    clsMiniGesObj store;
    declarar(store);
    Valores valores;
    valores.add(vb::Variant("abc"), "EDAD");
    scoped->expectMessage("").titled("Property get lngValor");
    scoped->expectMessage("No se encuentra la propiedad 'EDAD' del objeto 'PER'.");
    EXPECT_EQ(store.lngValor(valores, " per ", "edad"), 0);
}

TEST(clsMiniGesObj, SqlTextOfAnUndeclaredPropertyReadsNoValue) {
    ScopedScriptedDialogs scoped;
    clsMiniGesObj store;
    declarar(store);
    Valores valores;
    store.booCrearObjeto("PER", valores);
    scoped->expectMessage("").titled("Tipo de Propiedad");
    EXPECT_EQ(store.strValorSQL(valores, "PER", "NADA"), "");
}

}  // namespace
