// Row numbers and represented-person codes of recipients, their derived values, and the
// refusal of a recipient whose representative data do not hold together.
#include <gtest/gtest.h>

#include "support/main/EntornoModelo.h"
#include "main/model/clsPerceptor.h"
#include "support/ScopedScriptedDialogs.h"

namespace {

using modelo_test::EntornoModelo;

// Declarants are put straight into the tables, while most recipients go through booMEM_BAS, so
// that numbers and codes come from the code under test. Rows that booMEM_BAS would not write are
// inserted by SQL.
class Perceptor : public ::testing::Test {
protected:
    void SetUp() override {
        e.base().execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'DECLARANTE'), "
                         "('44444444A', 'OTRO DECLARANTE')");
        e.base().execute("INSERT INTO RETENEDOR (NIF) VALUES ('12345678Z'), ('44444444A')");
        // Carries just the NIF on top of the defaults; that is what ties stored recipients to the
        // declarant row above.
        retenedor = e.nuevo("RETENEDOR");
        e.poner("RETENEDOR", retenedor, "NIF", "12345678Z");
    }
    // Stores a new recipient; hands back its COD_PER and COD_REP as stored.
    bool grabar(const std::string& nif, const std::string& codRep, const std::string& nombre,
                const std::string& nombreRep, std::int32_t codPer, std::int32_t& codPerGrabado,
                std::string& codRepGrabado, const ValoresObjeto* otroRetenedor = nullptr) {
        ValoresObjeto p = e.nuevo("PERCEPTOR");
        e.poner("PERCEPTOR", p, "NIF", nif);
        e.poner("PERCEPTOR", p, "COD_REP", codRep);
        e.poner("PERCEPTOR", p, "NOMBRE", nombre);
        e.poner("PERCEPTOR", p, "NOMBRE_REP", nombreRep);
        // A proposal at most: for a new recipient the store assigns its own number, as the test
        // that passes 77 shows.
        e.poner("PERCEPTOR", p, "COD_PER", codPer);
        DatosObjetos d;
        d.add(p, "PERCEPTOR");
        // Recipients go to the fixture's declarant unless the caller passes another one.
        d.add(otroRetenedor ? *otroRetenedor : retenedor, "RETENEDOR");
        bool importacion = false;
        // The second argument says whether the recipient is new. True here makes each call add a
        // row; a change of a stored row passes false.
        const bool ok = perceptor.booMEM_BAS(d, true, "C", importacion);
        // Number and code are read from d, the collection the store worked on, and also when the
        // store fails. Callers must check the result before relying on them.
        codPerGrabado = d.item("PERCEPTOR").item("COD_PER").toLong();
        codRepGrabado = d.item("PERCEPTOR").item("COD_REP").toString();
        return ok;
    }

    testing_support::ScopedScriptedDialogs dialogos;
    EntornoModelo e;
    clsPerceptor perceptor{*e.s};
    ValoresObjeto retenedor;
};

TEST_F(Perceptor, TheFirstRowOfAnEmptyTableGetsANumberThatLoadsAgain) {
    std::int32_t codPer = 0;
    std::string codRep;
    ASSERT_TRUE(grabar("87654321X", "0", "UNO", "", 0, codPer, codRep));
    // With no rows there is no greatest number to add to, so numbering has to begin at 1 and not
    // at an empty value or 0, a number that booBAS_MEM treats as nothing to read.
    EXPECT_EQ(codPer, 1);
    ValoresObjeto p;
    ASSERT_TRUE(perceptor.booBAS_MEM(p, retenedor, "87654321X", "0", codPer));
    EXPECT_EQ(p.item("NOMBRE").toString(), "UNO");
    // Later rows: the greatest number of every declarant plus one.
    ValoresObjeto otro = e.nuevo("RETENEDOR");
    e.poner("RETENEDOR", otro, "NIF", "44444444A");
    // The second declarant has no recipients yet but gets 2, not 1: COD_PER runs across
    // declarants.
    ASSERT_TRUE(grabar("11111111H", "0", "DOS", "", 0, codPer, codRep, &otro));
    EXPECT_EQ(codPer, 2);
    // The 77 passed in is ignored; the greatest stored number is 2, so this row becomes 3.
    ASSERT_TRUE(grabar("22222222J", "0", "TRES", "", 77, codPer, codRep));
    EXPECT_EQ(codPer, 3);
}

TEST_F(Perceptor, RepresentedPersonsShareACodeByNameAndANewNameTakesTheNext) {
    std::int32_t codPer = 0;
    std::string codRep;
    // The code passed in says that the recipient is represented; the code stored is worked out
    // from the name among those already kept for this NIF.
    ASSERT_TRUE(grabar("87654321X", "1", "", "Lopez, ane", 0, codPer, codRep));
    EXPECT_EQ(codRep, "1");
    // The stored name is the formatted one.
    e.base().execute("UPDATE PERCEPTOR SET NOMBRE_REP = 'LOPEZ ANE' WHERE COD_PER = 1");
    // Differs from LOPEZ ANE in case, comma and spacing, yet must be recognised as the same person
    // and share code 1. It is still a new row, number 2.
    ASSERT_TRUE(grabar("87654321X", "1", "", "lopez,  ane", 0, codPer, codRep));
    EXPECT_EQ(codRep, "1");
    // No stored name matches, so the code is the greatest one plus one: 1 + 1 = 2.
    ASSERT_TRUE(grabar("87654321X", "1", "", "LOPEZ JON", 0, codPer, codRep));
    EXPECT_EQ(codRep, "2");
    // The representative's person row is never written by a represented recipient.
    e.base().execute("UPDATE PERSONAS SET NOMBRE = 'REPRESENTANTE' WHERE NIF = '87654321X'");
    ASSERT_TRUE(grabar("87654321X", "1", "", "LOPEZ MIREN", 0, codPer, codRep));
    EXPECT_EQ(codRep, "3");
    EXPECT_EQ(e.consulta("SELECT NOMBRE FROM PERSONAS WHERE NIF = '87654321X'"), "REPRESENTANTE");
    // This is the fourth store of the test, hence COD_PER 4 while the code is 3: two of the four
    // rows share code 1.
    EXPECT_EQ(e.consulta("SELECT NOMBRE_REP FROM PERCEPTOR WHERE COD_PER = 4"), "LOPEZ MIREN");
    // A recipient who is not represented updates the shared person row.
    ASSERT_TRUE(grabar("87654321X", "0", "NOMBRE PROPIO", "", 0, codPer, codRep));
    EXPECT_EQ(e.consulta("SELECT NOMBRE FROM PERSONAS WHERE NIF = '87654321X'"), "NOMBRE PROPIO");

    ValoresObjeto p;
    // The load needs NIF, code and row number to agree: code 3 goes with row 4.
    ASSERT_TRUE(perceptor.booBAS_MEM(p, retenedor, "87654321X", "3", 4));
    EXPECT_EQ(p.item("NOMBRE_REP").toString(), "LOPEZ MIREN");
}

TEST_F(Perceptor, ARepresentedRowWithoutCodeRefusesTheStoreInsteadOfEmptyingTheRepresentative) {
    e.base().execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('87654321X', 'REPRESENTANTE')");
    // A row with a represented name but an empty code, which the name lookup will hit because the
    // new recipient has the same name.
    e.base().execute("INSERT INTO PERCEPTOR (COD_PER, NIF_RET, NIF, COD_REP, NOMBRE_REP) "
                     "VALUES (5, '12345678Z', '87654321X', '', 'LOPEZ ANE')");
    const std::string antes = e.volcado();
    dialogos->expectMessage("Perceptor mal grabado");
    std::int32_t codPer = 0;
    std::string codRep;
    // Going on with the empty code could treat the recipient as not represented and write its
    // empty NOMBRE over REPRESENTANTE. The store has to stop with a message and leave the dump
    // unchanged.
    EXPECT_FALSE(grabar("87654321X", "1", "", "LOPEZ ANE", 0, codPer, codRep));
    EXPECT_EQ(e.volcado(), antes);
}

TEST_F(Perceptor, LoadsThatReadNothing) {
    e.base().execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('87654321X', 'UNO')");
    e.base().execute("INSERT INTO PERCEPTOR (COD_PER, NIF_RET, NIF) VALUES (1, '12345678Z', '87654321X')");
    ValoresObjeto p;
    // Each case spoils one part of the key: empty NIF, empty code, "/" as code, number 0. Such a
    // load succeeds and gives blank values.
    for (auto [nif, cod, num] : {std::tuple{"", "0", 1}, std::tuple{"87654321X", "", 1}, std::tuple{"87654321X", "/", 1},
                                 std::tuple{"87654321X", "0", 0}}) {
        EXPECT_TRUE(perceptor.booBAS_MEM(p, retenedor, nif, cod, num));
        EXPECT_EQ(p.item("NOMBRE").toString(), "");
    }
    // A complete key that matches no row is a failure, unlike an incomplete one.
    EXPECT_FALSE(perceptor.booBAS_MEM(p, retenedor, "11111111H", "0", 1));
}

TEST_F(Perceptor, DerivedValues) {
    ValoresObjeto p = e.nuevo("PERCEPTOR");
    e.poner("PERCEPTOR", p, "NOMBRE", "N");
    e.poner("PERCEPTOR", p, "NOMBRE_REP", "R");
    e.poner("PERCEPTOR", p, "DISCAPACIDAD", "  ");
    // Without a represented code, NOMBRE stays and NOMBRE_REP is emptied; a blank DISCAPACIDAD
    // becomes "0".
    perceptor.Calcular(p, retenedor);
    EXPECT_EQ(p.item("NOMBRE").toString(), "N");
    EXPECT_EQ(p.item("NOMBRE_REP").toString(), "");
    EXPECT_EQ(p.item("DISCAPACIDAD").toString(), "0");
    // With a code other than "0" the roles swap. NOMBRE still holds "N" from the first pass, so
    // its emptying is visible, whereas NOMBRE_REP has to be set again because that pass cleared
    // it.
    e.poner("PERCEPTOR", p, "COD_REP", "2");
    e.poner("PERCEPTOR", p, "NOMBRE_REP", "R");
    e.poner("PERCEPTOR", p, "DISCAPACIDAD", "A");
    perceptor.Calcular(p, retenedor);
    EXPECT_EQ(p.item("NOMBRE").toString(), "");
    EXPECT_EQ(p.item("NOMBRE_REP").toString(), "R");
    EXPECT_EQ(p.item("DISCAPACIDAD").toString(), "A");
}

}  // namespace

namespace {

TEST_F(Perceptor, AChangedRepresentedRecipientIsStoredUnderItsOwnCodeWhenTheMinorsNameIsCorrected) {
    std::int32_t codPer = 0;
    std::string codRep;
    ASSERT_TRUE(grabar("87654321X", "1", "", "LOPEZ ANE", 0, codPer, codRep));
    ASSERT_TRUE(grabar("87654321X", "1", "", "LOPEZ JON", 0, codPer, codRep));
    ASSERT_EQ(codRep, "2");
    // The second minor's name is corrected and an amount changed on the stored row.
    ValoresObjeto p;
    // codPer is 2 here, left by the second store. The load fills p with the stored row, so the
    // change below starts from complete values.
    ASSERT_TRUE(perceptor.booBAS_MEM(p, retenedor, "87654321X", "2", codPer));
    e.poner("PERCEPTOR", p, "NOMBRE_REP", "LOPEZ JOSU");
    e.poner("PERCEPTOR", p, "RETEN_PRACT", vb::Currency::parse("12").value());
    DatosObjetos d;
    d.add(p, "PERCEPTOR");
    d.add(retenedor, "RETENEDOR");
    bool importacion = false;
    // False marks a stored row. As a new recipient, LOPEZ JOSU would match no name and take code
    // 3; as a correction it must stay under code 2, and row 1 must keep its own name.
    ASSERT_TRUE(perceptor.booMEM_BAS(d, false, "C", importacion));
    EXPECT_EQ(d.item("PERCEPTOR").item("COD_REP").toString(), "2");
    EXPECT_EQ(e.consulta("SELECT NOMBRE_REP FROM PERCEPTOR WHERE COD_PER = 2"), "LOPEZ JOSU");
    EXPECT_EQ(e.consulta("SELECT COD_REP FROM PERCEPTOR WHERE COD_PER = 2"), "2");
    EXPECT_EQ(e.consulta("SELECT RETEN_PRACT FROM PERCEPTOR WHERE COD_PER = 2"), "12");
    EXPECT_EQ(e.consulta("SELECT NOMBRE_REP FROM PERCEPTOR WHERE COD_PER = 1"), "LOPEZ ANE");
}

}  // namespace
