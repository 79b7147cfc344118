// The main road of the data model on the real user database: a declarant, its summary and
// three recipients stored, read back and changed.
#include <gtest/gtest.h>

#include "support/main/EntornoModelo.h"
#include "main/model/clsDeclaracion.h"
#include "main/model/clsPerceptor.h"
#include "main/model/clsPresentador.h"
#include "main/model/clsRetenedor.h"
#include "support/ScopedScriptedDialogs.h"

namespace {

using modelo_test::EntornoModelo;

// Takes a decimal point, while the amounts that consulta returns as text have a decimal comma:
// "310.5" here is "310,5" there.
vb::Currency cur(const char* texto) { return vb::Currency::parse(texto).value(); }

// Googletest builds a new fixture for each test, so none sees another's rows. Members are
// constructed in the order declared: the environment has to stand before the four objects that
// take its session *e.s.
class Declarante : public ::testing::Test {
protected:
    testing_support::ScopedScriptedDialogs dialogos;
    EntornoModelo e;
    clsRetenedor retenedor{*e.s};
    clsDeclaracion declaracion{*e.s};
    clsPerceptor perceptor{*e.s};
    clsPresentador presentador{*e.s};
    // The helpers pass this on to every store. A test that sets it to true takes the import's way,
    // where a refusal brings no message.
    bool importacion = false;

    // Contact kind "R" makes Calcular derive the contact name from the declarant's own name.
    ValoresObjeto nuevoRetenedor(const std::string& nif, const std::string& nombre) {
        ValoresObjeto r = e.nuevo("RETENEDOR");
        e.poner("RETENEDOR", r, "NIF", nif);
        e.poner("RETENEDOR", r, "NOMBRE", nombre);
        e.poner("RETENEDOR", r, "TIPO_CONTACTO", "R");
        return r;
    }
    // The object is read back from the collection after the store, also after a failed one, so the
    // caller goes on with whatever booMEM_BAS left there.
    bool grabarRetenedor(ValoresObjeto& r, bool alta) {
        DatosObjetos d;
        d.add(r, "RETENEDOR");
        const bool ok = retenedor.booMEM_BAS(d, alta, "C", importacion);
        r = d.item("RETENEDOR");
        return ok;
    }
    // Stores a new recipient and hands back its row number.
    std::int32_t grabarPerceptor(const ValoresObjeto& r, const std::string& nif, const std::string& nombre,
                                 const char* retencion, std::int32_t codPer = 0) {
        ValoresObjeto p = e.nuevo("PERCEPTOR");
        e.poner("PERCEPTOR", p, "NIF", nif);
        e.poner("PERCEPTOR", p, "NOMBRE", nombre);
        e.poner("PERCEPTOR", p, "CLAVE_PER", "A");
        // The default 0 leaves the numbering to the store, which draws the next free row number.
        e.poner("PERCEPTOR", p, "COD_PER", codPer);
        e.poner("PERCEPTOR", p, "IMP_PERC_INT", cur("1000"));
        e.poner("PERCEPTOR", p, "RETEN_PRACT", cur(retencion));
        DatosObjetos d;
        d.add(p, "PERCEPTOR");
        d.add(r, "RETENEDOR");
        // ASSERT_TRUE would not compile here, since it returns without a value and this function
        // has a result.
        EXPECT_TRUE(perceptor.booMEM_BAS(d, true, "C", importacion));
        // Read from the collection and not from p, which still holds the number passed in.
        return d.item("PERCEPTOR").item("COD_PER").toLong();
    }
};

// One long scenario in which each step works on the rows of the one before. The steps that later
// ones depend on use ASSERT, so a failure stops the test there.
TEST_F(Declarante, StoredReadBackAndChangedWithItsSummaryAndRecipients) {
    ValoresObjeto r = nuevoRetenedor("12345678Z", "GARCIA LOPEZ, JUAN.");
    // Has to come before the store, which is then expected to keep the derived contact name: the
    // load further down finds it again. Comma and full stop are dropped from the name.
    retenedor.Calcular(e.nuevo("PRESENTADOR"), r);
    EXPECT_EQ(r.item("NOM_CONTACTO").toString(), "GARCIA LOPEZ JUAN");
    ASSERT_TRUE(grabarRetenedor(r, true));

    // Three recipients; the monthly figures of the summary carry their withholdings.
    EXPECT_EQ(grabarPerceptor(r, "87654321X", "ZUBIRI ETXEBERRIA, ANE", "150.25"), 1);
    // Numbers are drawn in the order of storing; the rest of the test relies on ARANA being 2 and
    // MENDEZ 3.
    EXPECT_EQ(grabarPerceptor(r, "11111111H", "ARANA BILBAO, MIKEL", "300"), 2);
    EXPECT_EQ(grabarPerceptor(r, "22222222J", "MENDEZ RUIZ, ANA", "49.75"), 3);

    ValoresObjeto dec;
    // The summary can be loaded although the test has stored only the declarant and recipients.
    // That is why it is stored below with alta false, as a change.
    ASSERT_TRUE(declaracion.booBAS_MEM(dec, r));
    e.poner("DEC_190", dec, "ENERO", cur("150.25"));
    e.poner("DEC_190", dec, "JUNIO", cur("300"));
    e.poner("DEC_190", dec, "DICIEMBRE", cur("49.75"));
    // Adds up the months, 150.25 + 300 + 49.75 = 500, and sets the kind to "S" because the total
    // is not zero and the second argument is false.
    declaracion.Calcular(dec, false);
    EXPECT_EQ(dec.item("TIPO_RESUMEN").toString(), "S");
    DatosObjetos dd;
    dd.add(dec, "DEC_190");
    dd.add(r, "RETENEDOR");
    ASSERT_TRUE(declaracion.booMEM_BAS(dd, false, "C"));

    // Read back, the NIF as a user may type it.
    ValoresObjeto r2;
    // The NIF is trimmed and put in capitals before the search.
    ASSERT_TRUE(retenedor.booBAS_MEM(r2, " 12345678z "));
    EXPECT_EQ(r2.item("NOMBRE").toString(), "GARCIA LOPEZ, JUAN.");
    EXPECT_EQ(r2.item("NOM_CONTACTO").toString(), "GARCIA LOPEZ JUAN");
    ValoresObjeto dec2;
    ASSERT_TRUE(declaracion.booBAS_MEM(dec2, r2));
    EXPECT_EQ(dec2.item("TOTAL").toCurrency(), cur("500"));
    EXPECT_EQ(dec2.item("TIPO_RESUMEN").toString(), "S");
    // The summary's total against the withholdings of its recipients.
    EXPECT_EQ(e.consulta("SELECT SUM(RETEN_PRACT) FROM PERCEPTOR WHERE NIF_RET = '12345678Z'"), "500");

    ResultadoConsulta lista;
    ASSERT_TRUE(declaracion.booObtenerPerceptores("12345678Z", lista));
    ASSERT_EQ(lista.count(), 3);
    // The list is sorted by name and not by row number: ARANA (2), MENDEZ (3), ZUBIRI (1). Rows
    // and columns count from 1.
    EXPECT_EQ(lista.item(1).item(4), "ARANA BILBAO, MIKEL");
    EXPECT_EQ(lista.item(2).item(4), "MENDEZ RUIZ, ANA");
    EXPECT_EQ(lista.item(3).item(1), "87654321X");
    EXPECT_EQ(lista.item(3).item(3), "1");

    // Change a recipient's amounts and the declarant's name.
    ValoresObjeto p;
    // The row number 2 goes along with the NIF. The text arguments may have blanks around them,
    // and the NIF may be in small letters.
    ASSERT_TRUE(perceptor.booBAS_MEM(p, r2, " 11111111h", " 0 ", 2));
    EXPECT_EQ(p.item("NOMBRE").toString(), "ARANA BILBAO, MIKEL");
    EXPECT_EQ(p.item("RETEN_PRACT").toCurrency(), cur("300"));
    e.poner("PERCEPTOR", p, "RETEN_PRACT", cur("310.5"));
    {
        DatosObjetos d;
        d.add(p, "PERCEPTOR");
        d.add(r2, "RETENEDOR");
        // alta false changes the stored row; the query on COD_PER = 2 below reads the new amount
        // from it.
        ASSERT_TRUE(perceptor.booMEM_BAS(d, false, "C", importacion));
    }
    e.poner("RETENEDOR", r2, "NOMBRE", "GARCIA LOPEZ JUAN");
    ASSERT_TRUE(grabarRetenedor(r2, false));
    // The declarant's name is kept in PERSONAS, so changing the declarant has to update that row
    // too.
    EXPECT_EQ(e.consulta("SELECT NOMBRE FROM PERSONAS WHERE NIF = '12345678Z'"), "GARCIA LOPEZ JUAN");
    EXPECT_EQ(e.consulta("SELECT RETEN_PRACT FROM PERCEPTOR WHERE COD_PER = 2"), "310,5");

    // Deleting a recipient keeps its person row; deleting the declarant its person row and
    // every mark but its own.
    ValoresObjeto p3;
    ASSERT_TRUE(perceptor.booBAS_MEM(p3, r2, "22222222J", "0", 3));
    ASSERT_TRUE(perceptor.booELIMINAR(p3, r2, "C"));
    EXPECT_EQ(e.filas("PERCEPTOR"), 2);
    EXPECT_EQ(e.consulta("SELECT COUNT(*) FROM PERSONAS WHERE NIF = '22222222J'"), "1");
    // Two marks that begin alike: the deletion must compare the whole identifier, for a search by
    // beginning would take "12345678Z_1" as well.
    e.base().execute("INSERT INTO MARCAS_IMPORTACION VALUES ('12345678Z')");
    e.base().execute("INSERT INTO MARCAS_IMPORTACION VALUES ('12345678Z_1')");
    // Two recipients are still stored at this point, and the deletion must succeed all the same.
    ASSERT_TRUE(retenedor.booELIMINAR(r2, "C"));
    EXPECT_EQ(e.filas("RETENEDOR"), 0);
    EXPECT_EQ(e.consulta("SELECT COUNT(*) FROM PERSONAS WHERE NIF = '12345678Z'"), "1");
    EXPECT_EQ(e.consulta("SELECT IDENTIFICADOR FROM MARCAS_IMPORTACION"), "12345678Z_1");
}

// A blank NIF counts as none: the load succeeds and replaces the old contents, so the name "X" is
// gone. A NIF that is not stored returns false, and no message is scripted for it.
TEST_F(Declarante, LoadWithoutNifGivesAFreshInstanceAndAMissingOneFailsSilently) {
    ValoresObjeto r = nuevoRetenedor("12345678Z", "X");
    EXPECT_TRUE(retenedor.booBAS_MEM(r, "   "));
    EXPECT_EQ(r.item("NOMBRE").toString(), "");
    EXPECT_FALSE(retenedor.booBAS_MEM(r, "87654321X"));
}

// Presenter and declarant with the same NIF share one row of PERSONAS, and the last store decides
// its name. The presenter, loaded afterwards, therefore shows the declarant's name.
TEST_F(Declarante, ANewDeclarantWhoseNifIsThePresentersTakesOverTheSharedPersonRow) {
    ValoresObjeto pr = e.nuevo("PRESENTADOR");
    e.poner("PRESENTADOR", pr, "COD_PRESENTADOR", "PRESENTADOR");
    e.poner("PRESENTADOR", pr, "NIF", "12345678Z");
    e.poner("PRESENTADOR", pr, "NOMBRE", "NOMBRE DEL PRESENTADOR");
    DatosObjetos dp;
    dp.add(pr, "PRESENTADOR");
    ASSERT_TRUE(presentador.booMEM_BAS(dp, true, "C", importacion));

    ValoresObjeto r = nuevoRetenedor("12345678Z", "NOMBRE DEL DECLARANTE");
    ASSERT_TRUE(grabarRetenedor(r, true));
    EXPECT_EQ(e.consulta("SELECT NOMBRE FROM PERSONAS WHERE NIF = '12345678Z'"), "NOMBRE DEL DECLARANTE");

    ValoresObjeto cargado;
    ASSERT_TRUE(presentador.booBAS_MEM(cargado));
    EXPECT_EQ(cargado.item("NIF").toString(), "12345678Z");
    EXPECT_EQ(cargado.item("NOMBRE").toString(), "NOMBRE DEL DECLARANTE");
}

// The second store asks for a new declarant with a NIF already stored. The equal dumps show that
// SEGUNDO did not reach the shared person row either.
TEST_F(Declarante, ADeclarantStoredTwiceIsRefusedWithOneMessageAndNothingChanges) {
    ValoresObjeto r = nuevoRetenedor("12345678Z", "PRIMERO");
    ASSERT_TRUE(grabarRetenedor(r, true));
    const std::string antes = e.volcado();
    ValoresObjeto otro = nuevoRetenedor("12345678Z", "SEGUNDO");
    dialogos->expectMessage("Ya existe un declarante con este NIF.").titled("Narvesko Foru Aldundia");
    EXPECT_FALSE(grabarRetenedor(otro, true));
    EXPECT_EQ(e.volcado(), antes);

    // The import stores silently and reports success either way.
    importacion = true;
    EXPECT_TRUE(grabarRetenedor(otro, true));
    EXPECT_EQ(e.volcado(), antes);
}

// The import's store once wrote the declarant row alone, which the person key refused while
// the store reported success.
TEST_F(Declarante, TheImportStoresTheDeclarantWithItsPersonRowAndReportsARefusal) {
    // Must be set before the helper runs, since the helper passes the fixture's flag.
    importacion = true;
    ValoresObjeto r = nuevoRetenedor("12345678Z", "IMPORTADO");
    ASSERT_TRUE(grabarRetenedor(r, true));
    EXPECT_EQ(e.consulta("SELECT NOMBRE FROM PERSONAS WHERE NIF = '12345678Z'"), "IMPORTADO");
    EXPECT_EQ(e.filas("RETENEDOR"), 1);

    // Created only after the first declarant is in, because it refuses every insert into
    // RETENEDOR.
    e.base().execute("CREATE TRIGGER falla BEFORE INSERT ON RETENEDOR BEGIN SELECT RAISE(ABORT, 'falla'); END");
    const std::string antes = e.volcado();
    ValoresObjeto otro = nuevoRetenedor("87654321X", "OTRO");
    // Unlike a duplicate, which the import reports as success, a failing statement returns false.
    EXPECT_FALSE(grabarRetenedor(otro, true));  // silently, and without its person row
    EXPECT_EQ(e.volcado(), antes);
}

TEST_F(Declarante, ARecipientThatCollidesWithAStoredRowShowsItsMessageAndLeavesNoPersonBehind) {
    ValoresObjeto r = nuevoRetenedor("12345678Z", "DECLARANTE");
    ASSERT_TRUE(grabarRetenedor(r, true));
    // Takes number 1, so the next recipient draws 2, the number the trigger waits for. The
    // trigger's own insert does not fire it again, as SQLite leaves recursive triggers off by
    // default.
    ASSERT_EQ(grabarPerceptor(r, "87654321X", "UNO", "1"), 1);
    // Another row takes the drawn number just before the insert.
    e.base().execute("CREATE TRIGGER repite BEFORE INSERT ON PERCEPTOR WHEN NEW.COD_PER = 2 "
                     "BEGIN INSERT INTO PERCEPTOR (COD_PER, NIF_RET, NIF) VALUES (2, '12345678Z', '87654321X'); END");
    const std::string antes = e.volcado();
    dialogos->expectMessage("Este perceptor ya existe para el declarante.").titled("Narvesko Foru Aldundia");
    ValoresObjeto p = e.nuevo("PERCEPTOR");
    e.poner("PERCEPTOR", p, "NIF", "44444444A");
    e.poner("PERCEPTOR", p, "NOMBRE", "NUEVO");
    DatosObjetos d;
    d.add(p, "PERCEPTOR");
    d.add(r, "RETENEDOR");
    EXPECT_FALSE(perceptor.booMEM_BAS(d, true, "C", importacion));
    // Both the person row of 44444444A and the row inserted by the trigger must be gone, since the
    // dump was taken before either existed.
    EXPECT_EQ(e.volcado(), antes);
}

// Amounts are texts for cur(). sinMarca is handed to Calcular as its second argument.
struct CasoResumen {
    const char* tipoAntes;
    const char* enero;
    const char* febrero;
    bool sinMarca;
    const char* tipoDespues;
    const char* total;
};

// An empty or blank kind becomes "S" when the total is not zero, negative totals included. A kind
// already set stays, as "N" does with 1 + 2 = 3, and with sinMarca true an empty kind stays empty.
// The last case needs all four decimals: 0.0001 + 999999999.99 = 999999999.9901.
TEST_F(Declarante, SummaryTotalAndKind) {
    const CasoResumen casos[] = {
        {"", "0", "0", false, "", "0"},
        {" ", "100.10", "0", false, "S", "100.1"},
        {"", "-20.5", "0", false, "S", "-20.5"},
        {"N", "1", "2", false, "N", "3"},
        {"", "1", "2", true, "", "3"},
        {"", "0.0001", "999999999.99", false, "S", "999999999.9901"},
    };
    for (const auto& caso : casos) {
        // A fresh summary for each case, so that only January and February make up the total.
        ValoresObjeto dec = e.nuevo("DEC_190");
        e.poner("DEC_190", dec, "TIPO_RESUMEN", caso.tipoAntes);
        e.poner("DEC_190", dec, "ENERO", cur(caso.enero));
        e.poner("DEC_190", dec, "FEBRERO", cur(caso.febrero));
        declaracion.Calcular(dec, caso.sinMarca);
        EXPECT_EQ(dec.item("TIPO_RESUMEN").toString(), caso.tipoDespues) << caso.enero;
        EXPECT_EQ(dec.item("TOTAL").toCurrency(), cur(caso.total)) << caso.enero;
    }
}

TEST_F(Declarante, ANewSummaryIsNeverInsertedAndAnEmptyRecipientListReplacesTheOldRows) {
    ValoresObjeto r = nuevoRetenedor("12345678Z", "DECLARANTE");
    ASSERT_TRUE(grabarRetenedor(r, true));
    DatosObjetos dd;
    dd.add(e.nuevo("DEC_190"), "DEC_190");
    dd.add(r, "RETENEDOR");
    dialogos->expectMessage("").titled("(Declaración) MEM->BAS");
    // Here alta is true, which the summary's store refuses with a message; summaries are only
    // changed through it.
    EXPECT_FALSE(declaracion.booMEM_BAS(dd, true, "C"));

    ResultadoConsulta lista;
    // A row put in beforehand, to show that the query replaces the list instead of adding to it.
    lista.add(FilaConsulta());
    // Finding no recipients is a success with an empty list. The quote in the NIF must not break
    // the query.
    EXPECT_TRUE(declaracion.booObtenerPerceptores("O'NEIL", lista));
    EXPECT_EQ(lista.count(), 0);
}

// Kind "p", also in small letters, copies the presenter's contact fields into the declarant and
// tidies the name: "perez,  maria" becomes PEREZ MARIA. Kind "O" leaves what was typed by hand.
TEST_F(Declarante, ContactFieldsFollowTheContactKind) {
    ValoresObjeto pr = e.nuevo("PRESENTADOR");
    e.poner("PRESENTADOR", pr, "NOM_CONTACTO", "perez,  maria");
    e.poner("PRESENTADOR", pr, "TEL_CONTACTO", "944 000 000");
    ValoresObjeto r = nuevoRetenedor("B00000000", "EMPRESA, S.A.");
    // Replaces the "R" set by nuevoRetenedor, which would take the contact from the declarant's
    // own name.
    e.poner("RETENEDOR", r, "TIPO_CONTACTO", "p");
    retenedor.Calcular(pr, r);
    EXPECT_EQ(r.item("NOM_CONTACTO").toString(), "PEREZ MARIA");
    EXPECT_EQ(r.item("TEL_CONTACTO").toString(), "944 000 000");
    e.poner("RETENEDOR", r, "TIPO_CONTACTO", "O");
    e.poner("RETENEDOR", r, "NOM_CONTACTO", "a mano");
    retenedor.Calcular(pr, r);
    EXPECT_EQ(r.item("NOM_CONTACTO").toString(), "a mano");

    e.poner("PRESENTADOR", pr, "TIPO_CONTACTO", "p");
    e.poner("PRESENTADOR", pr, "NOMBRE", "Asesoría, S.L.");
    presentador.Calcular(pr);
    // For the presenter, kind "p" takes its own name, here with its case, comma and full stops
    // untouched.
    EXPECT_EQ(pr.item("NOM_CONTACTO").toString(), "Asesoría, S.L.");
}

}  // namespace

namespace {

// The table holds a single presenter under a fixed code, so storing another person replaces the
// row instead of adding one.
TEST(Presentador, TheFirstStoreInsertsAndAnotherPersonReplacesThePresenterKeepingTheFormerPerson) {
    testing_support::ScopedScriptedDialogs dialogos;
    modelo_test::EntornoModelo e;
    clsPresentador presentador(*e.s);
    bool importacion = false;
    ValoresObjeto p;
    // With no presenter stored the load returns false, yet it leaves p as a fresh object with the
    // fixed code filled in, ready for the first store.
    EXPECT_FALSE(presentador.booBAS_MEM(p));
    EXPECT_EQ(p.item("COD_PRESENTADOR").toString(), "PRESENTADOR");
    EXPECT_EQ(p.item("NIF").toString(), "");

    // Works on the p captured from the test, so each store starts from the object the previous one
    // used, with a new NIF and name.
    auto grabar = [&](const char* nif, const char* nombre, bool alta) {
        e.poner("PRESENTADOR", p, "NIF", nif);
        e.poner("PRESENTADOR", p, "NOMBRE", nombre);
        DatosObjetos d;
        d.add(p, "PRESENTADOR");
        return presentador.booMEM_BAS(d, alta, "C", importacion);
    };
    ASSERT_TRUE(grabar("12345678Z", "PRIMERO", true));
    // alta is true although a presenter exists: the row now points to 87654321X, while PRIMERO
    // keeps its person row.
    ASSERT_TRUE(grabar("87654321X", "SEGUNDO", true));
    ASSERT_TRUE(grabar("87654321X", "SEGUNDO CAMBIADO", false));
    EXPECT_EQ(e.filas("PRESENTADOR"), 1);
    EXPECT_EQ(e.consulta("SELECT NIF FROM PRESENTADOR"), "87654321X");
    EXPECT_EQ(e.consulta("SELECT NOMBRE FROM PERSONAS WHERE NIF = '12345678Z'"), "PRIMERO");
    ValoresObjeto cargado;
    ASSERT_TRUE(presentador.booBAS_MEM(cargado));
    EXPECT_EQ(cargado.item("NOMBRE").toString(), "SEGUNDO CAMBIADO");
}

}  // namespace
