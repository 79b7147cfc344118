// The main module's look-ups: code lists, existence tests and error lists as texts.
#include <gtest/gtest.h>

#include "support/main/EntornoModelo.h"
#include "main/model/TELVO_MAIN.h"
#include "support/ScopedScriptedDialogs.h"

namespace {

// The order matters: code 20 stands before 2, and DOS before "Dos mil", so a search matching by
// the wrong rule would stop at another entry. Each entry holds code, Castilian and Basque text.
colListas listaDePrueba() {
    ListaCodigos lista;
    lista.add({"20", "VEINTE", "HOGEI"}, "K_20");
    lista.add({"2", "DOS", "BI"}, "K_2");
    lista.add({"3", "Dos mil", "Bi mila"}, "K_3");
    colListas listas;
    listas.add(lista, "PRUEBA");
    return listas;
}

TEST(BuscarCampo, ByCodeTheWholeCodeMatchesByDescriptionItsBeginning) {
    const colListas listas = listaDePrueba();
    // BuscarCampo writes its answer into the text and the code it is given. Both are copies here,
    // so no search sees the result of the one before.
    const auto buscar = [&](std::string texto, std::int32_t codigo, bool porCodigo, const std::string& idioma = "C") {
        TELVO_MAIN::BuscarCampo(listas, texto, "PRUEBA", idioma, codigo, porCodigo);
        return texto + "|" + std::to_string(codigo);
    };
    EXPECT_EQ(buscar("", 2, true), "DOS|2");  // not VEINTE, whose code begins with 2
    EXPECT_EQ(buscar("", 0, true), "|0");
    EXPECT_EQ(buscar(" dos ", 0, false), "DOS|2");
    // Blanks around the text and its case do not count, and the description comes back in
    // capitals: "dos m" skips DOS and gives "Dos mil" as DOS MIL.
    EXPECT_EQ(buscar("dos m", 0, false), "DOS MIL|3");
    EXPECT_EQ(buscar("bi m", 0, false, "E"), "BI MILA|3");
    // An empty text matches no description, although every description begins with it, and the 7
    // passed in is reset to 0.
    EXPECT_EQ(buscar("", 7, false), "|0");
    EXPECT_EQ(buscar("", 7, true), "|0");
}

// A description is looked for in the language first and in the other language only when the
// language has none that begins so: typed Castilian names are still found in Basque.
TEST(BuscarCampo, TheOtherLanguagesDescriptionsAnswerOnlyWhenTheLanguagesHaveNone) {
    ListaCodigos provincias;
    provincias.add({"1", "ALAVA", "ARABA"}, "K_1");
    provincias.add({"2", "ALBACETE", "ALBACETE"}, "K_2");
    provincias.add({"48", "VIZCAYA", "BIZKAIA"}, "K_48");
    colListas listas;
    listas.add(provincias, "PROVINCIAS");
    const auto buscar = [&](std::string texto, const std::string& idioma) {
        std::int32_t codigo = 0;
        TELVO_MAIN::BuscarCampo(listas, texto, "PROVINCIAS", idioma, codigo, false);
        return texto + "|" + std::to_string(codigo);
    };
    EXPECT_EQ(buscar("AL", "C"), "ALAVA|1");
    EXPECT_EQ(buscar("AL", "E"), "ALBACETE|2") << "the language's own first, though ALAVA comes first in the list";
    // No Basque name begins with VIZ, so VIZCAYA answers, but the text handed back is still the
    // Basque one.
    EXPECT_EQ(buscar("viz", "E"), "BIZKAIA|48");
    EXPECT_EQ(buscar("ARA", "C"), "ALAVA|1");
    EXPECT_EQ(buscar("NARNIA", "E"), "|0");
}

TEST(ExistenciaEnLaBase, NifsTravelAsValues) {
    testing_support::ScopedScriptedDialogs cuadros;
    modelo_test::EntornoModelo e;
    EXPECT_EQ(TELVO_MAIN::lngNumeroRetenedores(e.base()), 0);
    EXPECT_FALSE(TELVO_MAIN::booExistePresentador(e.base()));
    // The doubled quote is SQL notation for one quote, so the stored NIF is B4800000' and the
    // searches below pass it with a single one.
    e.base().execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('B4800000''', 'X')");
    e.base().execute("INSERT INTO RETENEDOR (NIF) VALUES ('B4800000''')");
    EXPECT_EQ(TELVO_MAIN::lngNumeroRetenedores(e.base()), 1);
    EXPECT_TRUE(TELVO_MAIN::booExisteRetenedorNif(e.base(), "B4800000'"));
    // Pasted into the SQL this text would make the condition true for every row; as a value it
    // equals no stored NIF.
    EXPECT_FALSE(TELVO_MAIN::booExisteRetenedorNif(e.base(), "' OR ''='"));
    EXPECT_FALSE(TELVO_MAIN::booExistePerceptor(e.base(), "B4800000'"));
}

}  // namespace
