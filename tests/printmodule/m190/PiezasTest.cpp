// The module's small pieces: the seal, the word counter, the label address, the amount
// text of the ceiling rule and the code-description lists.
#include <gtest/gtest.h>

#include <set>

#include "platform/db/Database.h"
#include "platform/vb/Clock.h"
#include "printmodule/m190/FuncionesEspecialesObjetos.h"
#include "printmodule/m190/clsLstDescrip.h"
#include "printmodule/m190/clsReferencia.h"
#include "printmodule/m190/clsValidaciones190.h"
#include "support/ScopedScriptedDialogs.h"

namespace {

using namespace m190;

TEST(Sello, ClockCharactersPrefixAndLength) {
    // While this clock lives the time stands still at 31 December 2006, 00:07:09, so the
    // characters taken from hour, day, month and year can be checked against known values.
    vb::FixedClock reloj(vb::Date::fromYMDHMS(2006, 12, 31, 0, 7, 9));
    clsReferencia referencia;
    std::set<std::string> distintos;
    // Each time part has two valid characters, a letter or a digit, so a single seal would show
    // only one of them. Fifty seals at the same instant must all fit the pattern, and at least two
    // must differ although the clock does not move.
    for (int i = 0; i < 50; ++i) {
        const std::string sello = referencia.strValor();
        ASSERT_EQ(sello.size(), 13u);
        EXPECT_EQ(sello.substr(0, 4), "QVD ");
        EXPECT_TRUE(sello[5] == 'A' || sello[5] == '9') << sello;   // hour 0
        EXPECT_TRUE(sello[6] == 'J' || sello[6] == '8') << sello;   // day 31
        EXPECT_TRUE(sello[7] == 'M' || sello[7] == '7') << sello;   // December
        EXPECT_TRUE(sello[9] == 'E' || sello[9] == '3') << sello;   // 2006
        for (char c : sello.substr(4)) EXPECT_TRUE((c >= 'A' && c <= 'V') || (c >= '0' && c <= '9')) << sello;
        distintos.insert(sello);
    }
    EXPECT_GT(distintos.size(), 1u);
    // A length of 10 still gives 13 characters, while 20 is honoured below: the requested length
    // can extend the seal but not shorten it to 10.
    referencia.intLongitud(10);
    EXPECT_EQ(referencia.strValor().size(), 13u);
    referencia.intLongitud(20);
    // The prefix always fills four places: "AB" is padded with two blanks, and "ABCDEF" further
    // down is cut to "ABCD".
    referencia.strPrefijo("AB");
    const std::string largo = referencia.strValor();
    EXPECT_EQ(largo.size(), 20u);
    EXPECT_EQ(largo.substr(0, 4), "AB  ");
    referencia.strPrefijo("ABCDEF");
    EXPECT_EQ(referencia.strValor().substr(0, 4), "ABCD");
}

TEST(Palabras, BlanksAndCommasEndWords) {
    // Separators in a row count once, so the comma and blank in "GARCIA LOPEZ, ANA" do not produce
    // an empty word. A tab is not a separator, which makes the last text one word.
    const std::pair<const char*, int> casos[] = {{"", 0},       {" ", 0},           {",,", 0},
                                                {"A,B", 2},    {"GARCIA LOPEZ, ANA", 3}, {"UNO\tDOS\tTRES", 1}};
    for (const auto& [texto, esperado] : casos)
        EXPECT_EQ(clsValidaciones190::intObtenerNumeroPalabras(texto), esperado) << texto;
}

TEST(Domicilio, PiecesFitTwentyThreeCharacters) {
    using FuncionesEspecialesObjetos::strAnadirDomicilio;
    // The arguments are the address so far, the piece to add, the separator and whether the piece
    // may be cut. The separator appears only between two texts that are not empty.
    EXPECT_EQ(strAnadirDomicilio("", "CLMAYOR", "", true), "CLMAYOR");
    EXPECT_EQ(strAnadirDomicilio("CLMAYOR", "", " ", false), "CLMAYOR");
    EXPECT_EQ(strAnadirDomicilio("CLMAYOR", "7", " ", false), "CLMAYOR 7");
    EXPECT_EQ(strAnadirDomicilio("CLMAYOR 7", "48001", ",", false), "CLMAYOR 7,48001");
    // Too long: dropped without the cut, cut to 23 (22 before a comma) with it.
    EXPECT_EQ(strAnadirDomicilio("CLAVENIDA DE LAS AMERIC", "7", " ", false), "CLAVENIDA DE LAS AMERIC");
    // The address has 15 characters and the comma makes 16, which leaves 7 of the 23 for the
    // piece: "VITORIA".
    EXPECT_EQ(strAnadirDomicilio("CLMAYOR 7,48001", "VITORIA-GASTEIZ", ",", true), "CLMAYOR 7,48001,VITORIA");
    EXPECT_EQ(strAnadirDomicilio("CLAVENIDA PRINCIPAL 100", "X", ",", true), "CLAVENIDA PRINCIPAL 100");
    // With 22 characters the comma would take the last place and leave none for the piece, so
    // neither is added and the address does not end in a comma.
    EXPECT_EQ(strAnadirDomicilio("CLAVENIDA PRINCIPAL 10", "BILBAO", ",", true), "CLAVENIDA PRINCIPAL 10");
}

TEST(ValorFichero, AmountsGetTheirDecimalPoint) {
    using FuncionesEspecialesObjetos::strConvertirValorFIC;
    // The type is recognised despite its blanks and lower case. The point goes before the last two
    // digits and the leading zeros stay, so the text grows from 7 to 8 characters. Other types
    // return the text unchanged.
    EXPECT_EQ(strConvertirValorFIC(" importe ", "0001234"), "00012.34");
    EXPECT_EQ(strConvertirValorFIC("TEXTO", "0001234"), "0001234");
}

TEST(ListaDescripciones, AProvinceIsFoundByItsTwoDigitsAndAFailedQueryFailsTheLoadOnce) {
    testing_support::ScopedScriptedDialogs dialogos;
    auto base = db::Database::open(std::string(TELVO_DATA_DIR) + "/DIVIVE06.MDB", db::OpenMode::ReadOnly);
    clsLstDescrip lista(base.get());
    std::string descripcion;
    ASSERT_TRUE(lista.booCargar_Descripciones("MI_PROVINCIAS", "VALOR"));
    EXPECT_TRUE(lista.booObtenerDescripcion("48", descripcion));
    EXPECT_FALSE(descripcion.empty());
    // The row reader reports the query it could not run; the list is then empty, and its load
    // has failed, since no code of it could be looked up.
    dialogos->expectMessage("").titled("booBAS_CargarColeccion");
    // This reuses the list that held the provinces, so the lookup below also shows that the failed
    // load left none of the earlier codes behind.
    EXPECT_FALSE(lista.booCargar_Descripciones("NO_EXISTE", "VALOR"));
    EXPECT_FALSE(lista.booObtenerDescripcion("48", descripcion));
    // The variable still held the text found for "48", so a failed lookup must empty it rather
    // than leave the old description.
    EXPECT_EQ(descripcion, "");
    EXPECT_EQ(dialogos->messages().size(), 1u);
}

}  // namespace
