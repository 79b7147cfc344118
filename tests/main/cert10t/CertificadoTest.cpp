// Certificate years of a recipient, the certificate of each year, the saved certificate
// laid over the derived one, and the dependent amounts.
#include <gtest/gtest.h>

#include "CertificadoFixture.h"

namespace {

using cert10t_test::Certificado;
using cert10t_test::Fila;

// Copies the collection into a vector so that a test can compare years and their order with one
// ==.
std::vector<std::int32_t> ejercicios(const vb::Collection<std::int32_t>& coleccion) {
    std::vector<std::int32_t> anos;
    for (std::int32_t ano : coleccion) anos.push_back(ano);
    return anos;
}

TEST_F(Certificado, AYearWithSocialSecurityExpensesHasACertificateOfItsOwn) {
    // Accrual year 0 stands for the year of the declaration, 2006 here. Year 2005 has expenses in
    // one of its two rows and 2004 has none, which decides the years expected below.
    filas("87654321X", "0",
          {{"A", 0, 2005, {{"IMP_PERC_INT", "100"}}},
           {"A", 0, 0, {{"IMP_PERC_INT", "1000"}, {"GAS_SEG_SOC", "60"}}},
           {"A", 0, 2005, {{"IMP_PERC_INT", "10"}, {"GAS_SEG_SOC", "5"}}},
           {"A", 0, 2004, {{"IMP_PERC_INT", "7"}}}});
    vb::Collection<std::int32_t> anos;
    ASSERT_TRUE(m10t->booObtenerEjerciciosII(NifRet, "87654321X", "0", anos));
    // The order counts too: the vector comparison wants 2006 ahead of 2005.
    EXPECT_EQ(ejercicios(anos), (std::vector<std::int32_t>{2006, 2005}));

    ValoresObjeto de2006, de2005;
    m10t->booBAS_MEM(de2006, retenedor(), perceptor("87654321X", "0"), 2006);
    // 2006 takes its own rows and the arrears of 2004, which has no certificate; never 2005's.
    EXPECT_EQ(noNulos(de2006), (std::map<std::string, std::string>{{"M10T_RI_1", "1000"}, {"M10T_RAI_1", "1000"},
                                                                    {"M10T_COTIZ", "60"}, {"M10T_AAD_1", "2004"},
                                                                    {"M10T_AIMP_1", "7"}}));
    m10t->booBAS_MEM(de2005, retenedor(), perceptor("87654321X", "0"), 2005);
    // Both 2005 rows are added, 100 + 10 = 110, although just the second one carries the expenses
    // of 5 that earn the year its certificate.
    EXPECT_EQ(noNulos(de2005), (std::map<std::string, std::string>{{"M10T_RI_1", "110"}, {"M10T_RAI_1", "110"},
                                                                    {"M10T_COTIZ", "5"}}));
    // A year in no row keeps the defaults.
    ValoresObjeto de2003;
    m10t->booBAS_MEM(de2003, retenedor(), perceptor("87654321X", "0"), 2003);
    EXPECT_TRUE(noNulos(de2003).empty());
}

TEST_F(Certificado, TheRowNumberIsTheRecipientsFirstAndEmptyKeysNeedNoQuery) {
    // The two rows get the numbers 1 and 2, and the lookup has to answer with the lower one.
    filas("87654321X", "1", {{"A", 0, 0, {{"IMP_PERC_INT", "1"}}}, {"A", 0, 0, {{"IMP_PERC_INT", "2"}}}});
    std::int32_t fila = -1;
    EXPECT_TRUE(m10t->booCodPer(NifRet, "87654321X", "1", fila));
    EXPECT_EQ(fila, 1);
    // A blank NIF counts as success with row 0, unlike an unknown recipient, which gives false.
    // The 1 left in fila by the call before shows that the output is really reset.
    EXPECT_TRUE(m10t->booCodPer(NifRet, " ", "1", fila));
    EXPECT_EQ(fila, 0);
    EXPECT_FALSE(m10t->booCodPer(NifRet, "87654321X", "2", fila));
    EXPECT_EQ(fila, 0);
    // Values are bound, not pasted into the statement.
    EXPECT_FALSE(m10t->booCodPer(NifRet, "X' OR '1'='1", "1", fila));
}

TEST_F(Certificado, TheSavedCertificateReplacesTheDerivedOneAndADuplicateIsRefused) {
    filas("87654321X", "0", {{"A", 0, 0, {{"IMP_PERC_INT", "1000"}, {"RETEN_PRACT", "150"}}}});
    const ValoresObjeto r = retenedor(), p = perceptor("87654321X", "0");
    DatosObjetos datos;
    ASSERT_TRUE(m10t->booCalcularDeclaraciones10T(NifRet, "87654321X", "0", 1, 2006, datos));
    // The rows derive a retention of 150. Storing 140 instead makes the saved figure tell itself
    // apart from the derived one when the certificate is loaded again.
    e.poner("DEC_10T", datos.item("DEC_10T"), "M10T_RET_1", vb::Variant(vb::Currency::fromInteger(140)));
    ASSERT_TRUE(m10t->booMEM_BAS(datos, true, "C"));

    // The rows change afterwards: the saved values still win for every mapped property.
    e.base().execute("UPDATE PERCEPTOR SET IMP_PERC_INT = 2000");
    ValoresObjeto cargado;
    EXPECT_TRUE(m10t->booBAS_MEM(cargado, r, p, 2006));
    // Deriving from the changed rows would give 2000 here, so 1000 can come just from the saved
    // certificate.
    EXPECT_EQ(cargado.item("M10T_RI_1").toString(), "1000");
    EXPECT_EQ(cargado.item("M10T_RET_1").toString(), "140");

    dialogos->expectMessage("Ya existe un certificado de este perceptor para el ejercicio").titled("Narvesko Foru Aldundia");
    // The dump taken before the refused insert must equal the one taken after it, so the refusal
    // may not leave a partial write behind.
    const std::string antes = e.volcado();
    EXPECT_FALSE(m10t->booMEM_BAS(datos, true, "C"));
    EXPECT_EQ(e.volcado(), antes);
    // An update of the same certificate is accepted.
    e.poner("DEC_10T", datos.item("DEC_10T"), "M10T_RET_1", vb::Variant(vb::Currency::fromInteger(145)));
    // The second argument tells an insert (true) from an update (false). With the same data, just
    // the insert is turned away as a duplicate.
    EXPECT_TRUE(m10t->booMEM_BAS(datos, false, "C"));
    EXPECT_EQ(e.consulta("SELECT M10T_RET_1 FROM M10T"), "145");
}

TEST_F(Certificado, TwoLoadsInARowShareNothing) {
    filas("87654321X", "0", {{"A", 0, 0, {{"IMP_PERC_INT", "1000"}}}});
    filas("11111111H", "0", {{"K", 0, 0, {{"IMP_PERC_INT", "30"}}}});
    ValoresObjeto primero, segundo;
    m10t->booBAS_MEM(primero, retenedor(), perceptor("87654321X", "0"), 2006);
    // The same m10t serves both loads. If anything stayed from the first, its 1000 under M10T_RI_1
    // would appear beside the 30 that key K puts in M10T_PR_DIN_IMP.
    m10t->booBAS_MEM(segundo, retenedor(), perceptor("11111111H", "0"), 2006);
    EXPECT_EQ(noNulos(segundo), (std::map<std::string, std::string>{{"M10T_PR_DIN_IMP", "30"}}));
}

TEST_F(Certificado, ARepresentedRecipientIsNamedAfterTheRepresentedPerson) {
    filas("87654321X", "1", {{"A", 0, 0, {{"IMP_PERC_INT", "1"}}}});
    filas("11111111H", "0", {{"A", 0, 0, {{"IMP_PERC_INT", "1"}}}});
    DatosObjetos datos;
    // The fourth argument is the recipient's row number: filas gave 1 to the first recipient and 2
    // to the second. With code "1" the name comes from the payment row, with "0" from PERSONAS.
    ASSERT_TRUE(m10t->booCalcularDeclaraciones10T(NifRet, "87654321X", "1", 1, 2006, datos));
    EXPECT_EQ(datos.item("PERCEPTOR").item("NOMBRE").toString(), "REPRESENTADO 1");
    ASSERT_TRUE(m10t->booCalcularDeclaraciones10T(NifRet, "11111111H", "0", 2, 2006, datos));
    EXPECT_EQ(datos.item("PERCEPTOR").item("NOMBRE").toString(), "O'NEILL MIKEL");
    // Positions count from 1, and the order of the entries is part of the result: the certificate
    // comes first and the recipient third.
    EXPECT_EQ(datos.keyAt(1), "DEC_10T");
    EXPECT_EQ(datos.keyAt(3), "PERCEPTOR");
}

TEST_F(Certificado, TheSubjectAmountIsTheIntegralLessTheNonIntegrableNeverBelowZero) {
    DatosObjetos datos;
    datos.add(e.nuevo("DEC_10T"), "DEC_10T");
    // A reference into datos, not a copy: the amounts set through c are what Calcular reads, and
    // its results are read back through c.
    ValoresObjeto& c = datos.item("DEC_10T");
    const auto euros = [](long long v) { return vb::Variant(vb::Currency::fromInteger(v)); };
    e.poner("DEC_10T", c, "M10T_RI_1", euros(100));
    e.poner("DEC_10T", c, "M10T_CNI_1", euros(30));
    e.poner("DEC_10T", c, "M10T_RI_2", euros(100));
    e.poner("DEC_10T", c, "M10T_CNI_2", euros(150));
    e.poner("DEC_10T", c, "M10T_RI_3", euros(100));
    // The three pairs cover the plain case, 100 - 30 = 70, the floor, 100 - 150 = -50 giving 0,
    // and a negative deduction, which adds: 100 - (-5) = 105.
    e.poner("DEC_10T", c, "M10T_CNI_3", euros(-5));
    m10t->Calcular(datos);
    EXPECT_EQ(c.item("M10T_RAI_1").toString(), "70");
    EXPECT_EQ(c.item("M10T_RAI_2").toString(), "0");
    EXPECT_EQ(c.item("M10T_RAI_3").toString(), "105");
}

}  // namespace

namespace {

using cert10t_test::Certificado;
using cert10t_test::Fila;

// A collective run reads the declarant, its recipients' rows and the saved certificates once;
// what it derives and writes is what the certificate calls give one by one, a NIF in another
// case finding the rows the database finds for it.
TEST_F(Certificado, ARunGivesTheCertificatesOfTheCallsOneByOne) {
    filas("87654321X", "0",
          {{"A", 0, 0, {{"IMP_PERC_INT", "1000"}, {"GAS_SEG_SOC", "60"}}},
           {"A", 0, 2005, {{"IMP_PERC_INT", "10"}, {"GAS_SEG_SOC", "5"}}},
           {"A", 0, 2004, {{"IMP_PERC_INT", "7"}}}});
    filas("87654321X", "1", {{"K", 0, 0, {{"IMP_PERC_INT", "30"}, {"RETEN_PRACT", "6"}}}});
    filas("11111111H", "0", {{"G", 0, 0, {{"IMP_PERC_INT", "500"}, {"RETEN_PRACT", "75"}}}});
    // A saved certificate replaces the derived one in the run too.
    DatosObjetos guardado;
    // Row 5 is this recipient's: the first call to filas took 1 to 3 and the second took 4.
    ASSERT_TRUE(m10t->booCalcularDeclaraciones10T(NifRet, "11111111H", "0", 5, 2006, guardado));
    // The row derives 75, so a 70 in the results can be traced to the saved certificate.
    e.poner("DEC_10T", guardado.item("DEC_10T"), "M10T_PROF_RET", vb::Variant(vb::Currency::fromInteger(70)));
    ASSERT_TRUE(m10t->booMEM_BAS(guardado, true, "C"));

    // Flattens the results of the calls into lines of text: return values, row numbers, years,
    // amounts and names. It runs once outside a run and once inside, so any difference shows up as
    // a differing line.
    const auto derivar = [&] {
        std::vector<std::string> resultado;
        // Besides the three recipients with rows, the list holds a NIF that has none and one in
        // lower case, so failed lookups and case matching are compared as well.
        for (const auto& [nif, codRep] : std::vector<std::pair<std::string, std::string>>{
                 {"87654321X", "0"}, {"87654321X", "1"}, {"11111111H", "0"}, {"22222222J", "0"},
                 {"87654321x", "1"}}) {
            // This local hides the fixture's counter of the same name, which the lookups would
            // otherwise overwrite.
            std::int32_t codPer = 0;
            resultado.push_back(std::to_string(m10t->booCodPer(NifRet, nif, codRep, codPer)) + " " +
                                std::to_string(codPer));
            vb::Collection<std::int32_t> anos;
            m10t->booObtenerEjerciciosII(NifRet, nif, codRep, anos);
            for (std::int32_t ano : anos) {
                DatosObjetos c;
                resultado.push_back(std::to_string(m10t->booCalcularDeclaraciones10T(NifRet, nif, codRep, codPer, ano, c)));
                // The return value is already recorded at this point, so a call that yields no
                // certificate still takes part in the comparison.
                if (c.empty()) continue;
                m10t->Calcular(c);
                for (const auto& [propiedad, valor] : noNulos(c.item("DEC_10T")))
                    resultado.push_back(std::to_string(ano) + " " + propiedad + "=" + valor);
                const ValoresObjeto& perceptor = c.item("PERCEPTOR");
                // Walking by position rather than by name makes the order of the recipient's
                // properties part of the comparison.
                for (long k = 1; k <= perceptor.count(); ++k)
                    resultado.push_back("PERCEPTOR " + perceptor.keyAt(k) + "=" + perceptor.item(k).toString());
                resultado.push_back("RETENEDOR " + c.item("RETENEDOR").item("NOMBRE").toString());
            }
        }
        return resultado;
    };
    const std::vector<std::string> unoAUno = derivar();
    std::vector<std::string> enLote;
    {
        // The run lasts as long as this object. The block closes it before the rows are changed
        // below, where a fresh read is expected.
        ClsM10T::Lote lote(*m10t);
        enLote = derivar();
    }
    EXPECT_EQ(enLote, unoAUno);
    // Equality alone would also hold if both lists lacked the same thing, so these two checks pin
    // down the saved 70 and the separate certificate for 2005.
    EXPECT_NE(std::find(unoAUno.begin(), unoAUno.end(), "2006 M10T_PROF_RET=70"), unoAUno.end());
    EXPECT_NE(std::find(unoAUno.begin(), unoAUno.end(), "2005 M10T_RI_1=10"), unoAUno.end());
    // After the run, a change in the rows shows at once.
    e.base().execute("UPDATE PERCEPTOR SET IMP_PERC_INT = 2000 WHERE NIF = '87654321X' AND COD_REP = '1'");
    DatosObjetos c;
    ASSERT_TRUE(m10t->booCalcularDeclaraciones10T(NifRet, "87654321X", "1", 4, 2006, c));
    // Row 4 is the key K row just updated. The 30 read during the run must not come back.
    EXPECT_EQ(c.item("DEC_10T").item("M10T_PR_DIN_IMP").toString(), "2000");
}

}  // namespace
