// The amounts of a certificate derived from the recipient's payment rows, section by
// section: which rows each section takes and how they are numbered into its rows.
#include <gtest/gtest.h>

#include "CertificadoFixture.h"

namespace {

using cert10t_test::Certificado;
using cert10t_test::Fila;
using Valores = std::map<std::string, std::string>;

// A row is its key, its sub-key, the year it belongs to (0 counts as the certificate's year) and
// its amounts by column. esperado lists the amounts that must come out; one that is not listed has
// to be null.
struct Caso {
    const char* nombre;
    std::vector<Fila> filas;
    std::int32_t ejercicio;
    Valores esperado;
};

// Some sums worked out. Arrears: the 2004 row gives 200 + 50 - 30 = 220, and 2005 adds 10 + 4 = 14
// of withholdings from two rows. In kind: 5 paid on account less 2 passed on leaves 3, and 0 less
// 1 leaves -1. Key L with sub-key 5 goes to M10T_INDEM in the certificate's year (22 + 1 = 23) but
// to M10T_RESTO from an earlier one (33 + 44 = 77). Amounts such as 1, 2, 4 or 1, 10, 100 show in
// the total which row was left out.
const Caso Casos[] = {
    {"monetary rows numbered by class: with non-integrable, ordinary, non-integrable only",
     {{"A", 0, 0, {{"IMP_PERC_INT", "1000"}}},
      {"B", 1, 2006, {{"IMP_PERC_INT", "500"}, {"RETEN_PRACT", "75"}, {"CANT_NO_INTEG", "600"}}},
      {"A", 0, 0, {{"VAL_PERC_ESP", "200"}, {"CANT_NO_INTEG", "50"}}}},
     2006,
     {{"M10T_RI_1", "500"}, {"M10T_CNI_1", "600"}, {"M10T_RET_1", "75"},
      {"M10T_RI_2", "1000"}, {"M10T_RAI_2", "1000"},
      {"M10T_CNI_3", "50"},
      {"M10T_VAL_1", "200"}}},
    {"ordinary rows share row 1; an amount of 0 with a withholding is not taken",
     {{"A", 0, 0, {{"IMP_PERC_INT", "100"}, {"RETEN_PRACT", "10"}}},
      {"a", 0, 0, {{"IMP_PERC_INT", "50,25"}}},
      {"E", 0, 0, {{"RETEN_PRACT", "300"}}}},
     2006,
     {{"M10T_RI_1", "150,25"}, {"M10T_RAI_1", "150,25"}, {"M10T_RET_1", "10"}}},
    {"a row with an in-kind value and a non-integrable amount gives only the latter to the monetary section",
     {{"A", 0, 0, {{"IMP_PERC_INT", "1000"}, {"VAL_PERC_ESP", "200"}, {"CANT_NO_INTEG", "50"}}}},
     2006,
     {{"M10T_CNI_1", "50"}, {"M10T_VAL_1", "200"}}},
    {"key F counts by sub-key: 1 ordinary, 2 professional, others only their contributions",
     {{"F", 1, 0, {{"IMP_PERC_INT", "10"}}},
      {"F", 2, 0, {{"IMP_PERC_INT", "20"}, {"RETEN_PRACT", "3"}, {"VAL_PERC_ESP", "5"}, {"ING_CUEN_EFEC", "1"}}},
      {"F", 3, 0, {{"IMP_PERC_INT", "40"}, {"GAS_SEG_SOC", "7"}}}},
     2006,
     {{"M10T_RI_1", "10"}, {"M10T_RAI_1", "10"}, {"M10T_PROF_IMP", "25"}, {"M10T_PROF_RET", "4"},
      {"M10T_COTIZ", "7"}}},
    {"exempt payments by sub-key and every certificate-year row's contributions",
     {{"L", 1, 0, {{"IMP_PERC_INT", "11"}}},
      {"L", 5, 2006, {{"IMP_PERC_INT", "22"}, {"VAL_PERC_ESP", "1"}}},
      {"L", 3, 0, {{"VAL_PERC_ESP", "33"}}},
      {"L", 5, 2004, {{"IMP_PERC_INT", "44"}}},
      {"C", 0, 0, {{"IMP_PERC_INT", "1"}, {"GAS_SEG_SOC", "2,5"}}}},
     2006,
     {{"M10T_DIET", "11"}, {"M10T_INDEM", "23"}, {"M10T_RESTO", "77"}, {"M10T_COTIZ", "2,5"},
      {"M10T_RI_1", "1"}, {"M10T_RAI_1", "1"}}},
    {"two earlier years give two arrears rows in the order they first arrive",
     {{"A", 0, 2005, {{"IMP_PERC_INT", "100"}, {"RETEN_PRACT", "10"}}},
      {"B", 1, 2004, {{"IMP_PERC_INT", "200"}, {"VAL_PERC_ESP", "50"}, {"CANT_NO_INTEG", "30"}}},
      {"M", 0, 2005, {{"ING_CUEN_EFEC", "4"}}}},
     2006,
     {{"M10T_AAD_1", "2005"}, {"M10T_AIMP_1", "100"}, {"M10T_ARET_1", "14"},
      {"M10T_AAD_2", "2004"}, {"M10T_AIMP_2", "220"}}},
    {"three earlier years all go to arrears row 1 without a year",
     {{"A", 0, 2005, {{"IMP_PERC_INT", "1"}}}, {"A", 0, 2004, {{"IMP_PERC_INT", "2"}}},
      {"A", 0, 2003, {{"IMP_PERC_INT", "4"}}}},
     2006,
     {{"M10T_AIMP_1", "7"}}},
    {"an earlier-year row with no amount still opens its arrears row",
     {{"A", 0, 2005, {}}},
     2006,
     {{"M10T_AAD_1", "2005"}}},
    {"three in-kind rows all go to row 1",
     {{"A", 0, 0, {{"VAL_PERC_ESP", "1"}, {"ING_CUEN_EFEC", "5"}, {"ING_CUEN_REP", "2"}}},
      {"A", 0, 0, {{"VAL_PERC_ESP", "10"}}},
      {"B", 1, 0, {{"VAL_PERC_ESP", "100"}}}},
     2006,
     {{"M10T_VAL_1", "111"}, {"M10T_IACR_1", "2"}, {"M10T_IACNR_1", "3"}}},
    {"two in-kind rows fill rows 1 and 2",
     {{"A", 0, 0, {{"VAL_PERC_ESP", "1"}}}, {"M", 0, 0, {{"VAL_PERC_ESP", "2"}, {"ING_CUEN_REP", "1"}}}},
     2006,
     {{"M10T_VAL_1", "1"}, {"M10T_VAL_2", "2"}, {"M10T_IACR_2", "1"}, {"M10T_IACNR_2", "-1"}}},
    {"activities and prizes; negative amounts keep their sign; a later year counts nowhere",
     {{"G", 1, 0, {{"IMP_PERC_INT", "-50"}, {"RETEN_PRACT", "-7,5"}}},
      {"H", 0, 0, {{"IMP_PERC_INT", "60"}}},
      {"I", 0, 0, {{"VAL_PERC_ESP", "70"}, {"ING_CUEN_EFEC", "7"}}},
      {"K", 4, 0, {{"IMP_PERC_INT", "80"}, {"RETEN_PRACT", "8"}, {"VAL_PERC_ESP", "90"}, {"ING_CUEN_EFEC", "9"}}},
      {"A", 0, 2007, {{"IMP_PERC_INT", "999"}, {"GAS_SEG_SOC", "9"}}}},
     2006,
     {{"M10T_PROF_IMP", "-50"}, {"M10T_PROF_RET", "-7,5"}, {"M10T_AGRIC_IMP", "60"}, {"M10T_OTRAS_IMP", "70"},
      {"M10T_OTRAS_RET", "7"}, {"M10T_PR_DIN_IMP", "80"}, {"M10T_PR_DIN_RET", "8"}, {"M10T_PR_ESP_IMP", "90"},
      {"M10T_PR_ESP_RET", "9"}}},
};

// gtest finds this by the type of its argument, so it has to stay in the namespace of Caso.
// Without it a failure would print the parameter as raw bytes.
void PrintTo(const Caso& caso, std::ostream* os) { *os << caso.nombre; }

class Acumuladores : public Certificado, public ::testing::WithParamInterface<Caso> {};

TEST_P(Acumuladores, DeriveTheCertificateAmounts) {
    const Caso& caso = GetParam();
    // The case writes its amounts with a decimal comma, as the certificate gives them, and the
    // rows of the query need a point: "50,25" goes in as "50.25". The change is made on a copy
    // because the parameter is constant.
    std::vector<Fila> filasSql = caso.filas;
    for (Fila& fila : filasSql)
        for (auto& [columna, importe] : fila.importes)
            for (char& c : importe)
                if (c == ',') c = '.';
    // The two identifiers must be the same as those given to perceptor below, or the rows would
    // belong to another recipient.
    filas("87654321X", "0", filasSql);
    ValoresObjeto certificado;
    // The false result is about the saving; the amounts have been put into certificado all the
    // same and are what is tested next.
    EXPECT_FALSE(m10t->booBAS_MEM(certificado, retenedor(), perceptor("87654321X", "0"), caso.ejercicio));  // never saved
    EXPECT_EQ(certificado.item("EJERCICIO").toLong(), caso.ejercicio);
    // Both sides are whole maps, so an amount that should not be there fails the test just as a
    // missing or wrong one does.
    EXPECT_EQ(noNulos(certificado), caso.esperado);
    // The aggregators have to end empty: rows left in them would be added to the next certificate.
    for (const auto& acumulador : m10t->Acumuladores()) EXPECT_EQ(acumulador->Registros.count(), 0);
}

// Test names in gtest take no spaces, so the index stands in for nombre. It counts from 0, and a
// case put in the middle renames those after it.
INSTANTIATE_TEST_SUITE_P(Certificado10T, Acumuladores, ::testing::ValuesIn(Casos),
                         [](const auto& info) { return "Caso" + std::to_string(info.index); });

// An aggregator whose step raises on its second kept row and on rows of year 2000.
class AcumuladorQueFalla : public AcumuladorM10T {
public:
    // "Prueba" is the first half of the titles the dialogs are expected to carry.
    explicit AcumuladorQueFalla(const ServiciosModelo& s) : AcumuladorM10T(s, "Prueba") {}
    std::vector<long> obtenidas;

protected:
    void Añadir(const FilaPerceptor& p_Fila, std::int32_t) override {
        // Raises before the record is added, so a row that fails leaves nothing behind in
        // Registros.
        if (p_Fila.lngDevengo == 2000) vb::raise(vb::err::InvalidCall);
        Registros.add(Registro());
    }
    void ObtenerRegistro(ValoresObjeto&, const Registro&, long p_lngPosicion) override {
        // Positions count from 1. Raising before the push_back keeps the failed position out of
        // obtenidas, which thus lists the completed steps.
        if (p_lngPosicion == 2) vb::raise(vb::err::InvalidCall);
        obtenidas.push_back(p_lngPosicion);
    }
};

// A step that raises is shown under the aggregator's step title and fails the call; the
// rows after it are still taken.
TEST_F(Certificado, AnAggregatorStepThatRaisesIsShownAndTheNextStepsStillRun) {
    AcumuladorQueFalla acumulador(*e.s);
    // One message for the row of year 2000 and one for the second record, scripted before the
    // calls that show them.
    dialogos->expectMessage("").titled("Prueba:AñadirRegistro");
    dialogos->expectMessage("").titled("Prueba:ObtenerDatos10T");
    FilaPerceptor fila;
    EXPECT_TRUE(acumulador.booAñadirRegistro(fila, 2006));
    // The same row is used again with another year; going back to 0 afterwards makes it acceptable
    // once more. Of the four calls three add a record.
    fila.lngDevengo = 2000;
    EXPECT_FALSE(acumulador.booAñadirRegistro(fila, 2006));
    fila.lngDevengo = 0;
    EXPECT_TRUE(acumulador.booAñadirRegistro(fila, 2006));
    EXPECT_TRUE(acumulador.booAñadirRegistro(fila, 2006));
    DatosObjetos datos;
    datos.add(ValoresObjeto(), OBJ_M10T);
    // One failed position is enough to make the whole call false, but position 3 is still obtained
    // after it, hence 1 and 3 below.
    EXPECT_FALSE(acumulador.booObtenerDatos10T(datos));
    EXPECT_EQ(acumulador.obtenidas, (std::vector<long>{1, 3}));
    // Exactly two messages: the steps that succeed show nothing, and a failure is not reported a
    // second time by the call that contains it.
    EXPECT_EQ(dialogos->messages().size(), 2u);
}

}  // namespace
