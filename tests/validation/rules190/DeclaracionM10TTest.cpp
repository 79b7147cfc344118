// Summary declaration, filing totals and form-10T certificate rules.
#include "Fixture190.h"

namespace {

using fixture190::cur;
using fixture190::Entradas;

// Every helper runs one rule set on a new error list, so entries of an earlier call cannot leak
// into the result. It also checks that the rule set returns true exactly when it reported nothing.
// A case where the rule set fails without an entry must therefore call val directly, as
// BrokenCatalogueDataFailsTheRuleSetWithItsTitle does.
class ReglasResumen : public fixture190::Mundo190 {
protected:
    // The months come from the list the fixture loaded; the rule set takes them as an argument,
    // which lets another test pass a damaged list.
    Entradas declaracion(const ValoresObjeto& d) {
        auto lista = nuevaLista();
        const bool ok = val.booValidarDeclaracion(d, listas.item("MESES"), "C", *lista);
        EXPECT_EQ(ok, lista->colErrores.empty());
        return fixture190::entradas(*lista);
    }
    Entradas totales(const ValoresObjeto& otros) {
        auto lista = nuevaLista();
        const bool ok = val.booValidarTotCalculados(otros, "C", *lista);
        EXPECT_EQ(ok, lista->colErrores.empty());
        return fixture190::entradas(*lista);
    }
    Entradas certificado(const ValoresObjeto& m) {
        auto lista = nuevaLista();
        const bool ok = val.booValidarM10T(m, "C", *lista);
        EXPECT_EQ(ok, lista->colErrores.empty());
        return fixture190::entradas(*lista);
    }
};

TEST_F(ReglasResumen, MonthlySummaryOfTheRecipientsWithholdings) {
    // Three recipients' withholdings paid in March, June and December; the total is their sum.
    ValoresObjeto d = crear("DEC_190");
    const char* retenciones[] = {"150.00", "2400.50", "999999999.99"};
    const char* meses[] = {"MARZO", "JUNIO", "DICIEMBRE"};
    // The sum is 150.00 + 2400.50 + 999999999.99 = 1000002550.49, while the largest month stays at
    // 999999999.99, a value that passes.
    vb::Currency total;
    for (int i = 0; i < 3; ++i) {
        poner(d, meses[i], cur(retenciones[i]));
        total += cur(retenciones[i]);
    }
    poner(d, "TOTAL", total);
    poner(d, "TIPO_RESUMEN", std::string("S"));
    // The total is over its ceiling even though every month is within it.
    EXPECT_EQ(declaracion(d), (Entradas{{67, "TOTAL"}}));

    // December is set before March, yet March is expected first: the order follows the months, not
    // the assignments. June keeps its 2400.50 from above.
    poner(d, "DICIEMBRE", cur("1000000000"));
    poner(d, "MARZO", cur("1000000000"));
    poner(d, "TOTAL", cur("999999999.99"));
    // With months other than 0 this kind would give code 103, as the next step shows, so its
    // absence here proves that the check was not reached.
    poner(d, "TIPO_RESUMEN", std::string("N"));
    // Months over the ceiling are reported in month order and hide the summary-kind rule.
    EXPECT_EQ(declaracion(d), (Entradas{{66, "MARZO"}, {66, "DICIEMBRE"}}));

    // The kind is still N from the step above. Once both months are back within the ceiling, that
    // leftover value produces the single entry.
    poner(d, "MARZO", cur("150"));
    poner(d, "DICIEMBRE", cur("999999999.99"));
    EXPECT_EQ(declaracion(d), (Entradas{{103, "TIPO_RESUMEN"}}));
}

TEST_F(ReglasResumen, KindOfSummary) {
    struct Caso {
        const char* tipo;
        const char* marzo;
        Entradas esperadas;
    };
    // With all months at 0, S in either case is refused on $GENERAL and a blank kind gives 104.
    // With a month other than 0, N gives 103 and a blank kind passes; -10 counts as other than 0.
    // Blanks are ignored when testing for an empty kind but not when comparing with S, so " S"
    // passes where "S" fails.
    const std::vector<Caso> casos = {
        {"S", "0", {{102, "$GENERAL"}}},  {"s", "0", {{102, "$GENERAL"}}}, {" S", "0", {}},
        {"", "0", {{104, "TIPO_RESUMEN"}}}, {"  ", "0", {{104, "TIPO_RESUMEN"}}}, {"N", "0", {}},
        {"n", "-10", {{103, "TIPO_RESUMEN"}}}, {"", "-10", {}},  {"S", "5", {}},
    };
    for (const Caso& caso : casos) {
        // A new instance for each case keeps the other months at their defaults, so MARZO alone
        // decides whether there is an amount.
        ValoresObjeto d = crear("DEC_190");
        poner(d, "MARZO", cur(caso.marzo));
        poner(d, "TOTAL", cur("500"));  // the total plays no part in "every month is 0"
        poner(d, "TIPO_RESUMEN", std::string(caso.tipo));
        EXPECT_EQ(declaracion(d), caso.esperadas) << "'" << caso.tipo << "' " << caso.marzo;
    }
}

TEST_F(ReglasResumen, FilingTotalsOfTheRecipientsFitTheirLength) {
    // Payments and withholdings of the recipients, totalled as the filing stores them.
    ValoresObjeto otros = crear("OTROS");
    // Both sums reach 1000.00 + 2500.25 + 400000000.00 = 400003500.25, which fits even the shorter
    // of the two lengths.
    vb::Currency pagos, retenciones;
    for (const char* importe : {"1000.00", "2500.25", "400000000.00"}) {
        pagos += cur(importe);
        retenciones += cur(importe);
    }
    poner(otros, "IMP_TOT_PER_IMPORTE", pagos);
    poner(otros, "IMP_TOT_RET_ING_CUENTA", retenciones);
    EXPECT_EQ(totales(otros), Entradas{});

    // Length 15 allows 9999999999999.99, length 11 allows 999999999.99.
    poner(otros, "IMP_TOT_PER_IMPORTE", cur("9999999999999.99"));
    poner(otros, "IMP_TOT_RET_ING_CUENTA", cur("999999999.99"));
    EXPECT_EQ(totales(otros), Entradas{});
    // One cent above the ceiling of length 15. The other total stays at its own ceiling and is not
    // reported.
    poner(otros, "IMP_TOT_PER_IMPORTE", cur("10000000000000"));
    EXPECT_EQ(totales(otros), (Entradas{{68, "IMP_TOT_PER_IMPORTE"}}));
    // Now both totals are a cent or more too high, and both are reported: the first failure does
    // not hide the second.
    poner(otros, "IMP_TOT_RET_ING_CUENTA", cur("1000000000"));
    EXPECT_EQ(totales(otros), (Entradas{{68, "IMP_TOT_PER_IMPORTE"}, {68, "IMP_TOT_RET_ING_CUENTA"}}));
}

TEST_F(ReglasResumen, CertificateNegativesComeFirstAndAlone) {
    ValoresObjeto m = crear("DEC_10T");
    EXPECT_EQ(certificado(m), Entradas{});
    // M10T_RI_1 is a plain amount and M10T_ARET_1 admits negatives: neither is reported.
    poner(m, "M10T_RI_1", cur("-5"));
    poner(m, "M10T_ARET_1", cur("-5"));
    EXPECT_EQ(certificado(m), Entradas{});
    // Three faults are set and one is expected. M10T_RAI_2 comes before M10T_VAL_1 both in the
    // definition and in the order of assignment, and the check ends at that first negative.
    // M10T_PROF_RET without its amount would give code 21 in a later step, which is not reached.
    poner(m, "M10T_RAI_2", cur("-1"));
    poner(m, "M10T_VAL_1", cur("-1"));
    poner(m, "M10T_PROF_RET", cur("50"));
    EXPECT_EQ(certificado(m), (Entradas{{100, "M10T_RAI_2"}}));
}

TEST_F(ReglasResumen, CertificateStepsStopAtTheFirstFailingStep) {
    struct Caso {
        const char* nombre;
        // vb::Variant lets one table hold both amounts and years, which must keep the memory type
        // of their field.
        std::vector<std::pair<const char*, vb::Variant>> valores;
        Entradas esperadas;
    };
    // A step reports all its failing rows, then ends the check. Amounts not included and
    // withholdings may equal their base, but payments on account must stay below the valuation: 60
    // + 40 = 100 against 100 gives code 25, while 59.99 + 40 = 99.99 passes. A missing amount
    // excuses M10T_CNI_3 and M10T_IACR_3, yet not M10T_RET_1, M10T_ARET_2 or M10T_OTRAS_RET.
    // Arrears of 2005 pass, those of 2006 and 2007 do not.
    const std::vector<Caso> casos = {
        {"not included above the amount", {{"M10T_RI_2", cur("1000")}, {"M10T_CNI_2", cur("1000.01")}},
         {{27, "M10T_CNI_2"}}},
        {"not included without amount", {{"M10T_CNI_3", cur("50")}}, {}},
        {"withholding equal to its base", {{"M10T_RAI_1", cur("10")}, {"M10T_RET_1", cur("10")}}, {}},
        {"rows 1 and 3 over, later steps hidden",
         {{"M10T_RET_1", cur("0.01")}, {"M10T_RET_3", cur("5")}, {"M10T_VAL_1", cur("1")}, {"M10T_IACR_1", cur("1")}},
         {{26, "M10T_RET_1"}, {26, "M10T_RET_3"}}},
        {"payments on account equal to the valuation",
         {{"M10T_VAL_4", cur("100")}, {"M10T_IACR_4", cur("60")}, {"M10T_IACNR_4", cur("40")}},
         {{25, "M10T_IACR_4"}}},
        {"payments on account below the valuation",
         {{"M10T_VAL_2", cur("100")}, {"M10T_IACR_2", cur("59.99")}, {"M10T_IACNR_2", cur("40")}}, {}},
        {"payments on account without valuation", {{"M10T_IACR_3", cur("60")}}, {}},
        {"arrears of 2005", {{"M10T_AAD_1", std::int32_t{2005}}}, {}},
        {"arrears of 2006 and 2007",
         {{"M10T_AAD_1", std::int32_t{2006}}, {"M10T_AAD_2", std::int32_t{2007}}},
         {{24, "M10T_AAD_1"}, {24, "M10T_AAD_2"}}},
        {"arrears withholding without amount", {{"M10T_ARET_2", cur("10")}}, {{23, "M10T_ARET_2"}}},
        {"activities and prizes",
         {{"M10T_PROF_IMP", cur("10")}, {"M10T_PROF_RET", cur("15")}, {"M10T_OTRAS_RET", cur("1")},
          {"M10T_PR_ESP_RET", cur("1")}},
         {{21, "M10T_PROF_RET"}, {21, "M10T_OTRAS_RET"}}},
        {"a prize in kind", {{"M10T_PR_ESP_IMP", cur("10")}, {"M10T_PR_ESP_RET", cur("15")}},
         {{21, "M10T_PR_ESP_RET"}}},
    };
    for (const Caso& caso : casos) {
        ValoresObjeto m = crear("DEC_10T");
        for (const auto& [campo, valor] : caso.valores) poner(m, campo, valor);
        EXPECT_EQ(certificado(m), caso.esperadas) << caso.nombre;
    }
}

}  // namespace

namespace {

TEST_F(ReglasResumen, BrokenCatalogueDataFailsTheRuleSetWithItsTitle) {
    // A local list is damaged and passed in, so the one in the fixture is not the one edited. Its
    // keys are K_ plus the code.
    ListaCodigos meses = listas.item("MESES");
    meses.remove("K_05");
    dialogos->expectMessage("").titled("Validar Declaracion");
    ValoresObjeto d = crear("DEC_190");
    auto lista = nuevaLista();
    // Called directly because the helper would take false together with an empty list for a
    // mismatch.
    EXPECT_FALSE(val.booValidarDeclaracion(d, meses, "C", *lista));
    EXPECT_TRUE(lista->colErrores.empty());  // the summary kind is not checked either

    // A total whose defined length gives no ceiling cannot pass.
    clsDefinicionObjeto& otros = objetos.Objetos.item("OTROS");
    otros.Propiedades.item("IMP_TOT_PER_IMPORTE").remove("NUM");
    // Length 15 leaves 13 whole digits beside two decimals and length 11 leaves 9; length 2 leaves
    // none. LON_EXT keeps its 15, so the failure comes from NUM.
    otros.Propiedades.item("IMP_TOT_PER_IMPORTE").add("2", "NUM");
    dialogos->expectMessage("").titled("Validar Total");
    EXPECT_FALSE(val.booValidarTotCalculados(crear("OTROS"), "C", *lista));
    EXPECT_TRUE(lista->colErrores.empty());
}

}  // namespace
