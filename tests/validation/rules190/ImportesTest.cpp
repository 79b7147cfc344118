// Recipient amount rules.
#include <functional>

#include "Fixture190.h"

namespace {

using fixture190::Cambio;
using fixture190::claveSinRetencion;
using fixture190::cur;
using fixture190::Entradas;
using fixture190::s;

// The change is applied to the valid base recipient, so the expected entries are those caused by
// the change together with the base values it leaves in place.
struct Caso {
    const char* nombre;
    Cambio cambiar;
    Entradas esperadas;
};

vb::Variant c(const char* t) { return cur(t); }

class ReglasImportes : public fixture190::Mundo190 {
protected:
    // A recipient and an error list are created for each case, while the retainer is the same
    // valid one throughout. The entries are compared in order, and the returned flag must agree
    // with the list being empty.
    void comprobar(const std::vector<Caso>& casos) {
        for (const Caso& caso : casos) {
            ValoresObjeto p = perceptorCon(caso.cambiar);
            auto lista = nuevaLista();
            const bool ok = val.booValidarImportes(p, retenedorCorrecto(), *lista);
            EXPECT_EQ(ok, lista->colErrores.empty()) << caso.nombre;
            EXPECT_EQ(fixture190::entradas(*lista), caso.esperadas) << caso.nombre;
        }
    }
};

// The base recipient keeps 150 withheld and 100 of expenses unless a case clears them. Most cases
// with a low or negative payment do so, to avoid extra entries; the one of 2005 keeps the expenses
// and therefore also gets code 57.
TEST_F(ReglasImportes, CeilingsAndSigns) {
    // The ceiling of 10000000000 is itself allowed, and 0.0001, the smallest step of the currency
    // type, goes over it. Negative payments give 36 and a negative kind gives 34 in the current
    // year, but not in arrears of 2005 or before. Opposite signs are refused in arrears too: -5 in
    // kind beside 100 in cash still gives 42 for 2004. A ceiling entry does not end the check, so
    // a withholding of 10000000000.01 is reported both for its size and for exceeding the payment
    // of 1000.
    comprobar({
        {"base recipient", [](auto) {}, {}},
        {"payment at the ceiling", [](auto set) { set("IMP_PERC_INT", c("10000000000")); }, {}},
        {"payment above the ceiling", [](auto set) { set("IMP_PERC_INT", c("10000000000.0001")); },
         {{99, "IMP_PERC_INT"}}},
        {"negative payment above the ceiling, earlier year",
         [](auto set) {
             set("IMP_PERC_INT", c("-10000000000.0001"));
             set("EJ_DEVENGO", std::int32_t{2005});
             set("RETEN_PRACT", vb::Currency());
         },
         {{99, "IMP_PERC_INT"}, {57, "GAS_SEG_SOC"}}},
        // Only the payments are bounded by absolute value.
        {"large negative withholding, pension and expenses",
         [](auto set) {
             set("RETEN_PRACT", c("-20000000000"));
             set("PENS_COMP_CONY", c("-20000000000"));
             set("GAS_SEG_SOC", c("-20000000000"));
             set("CANT_NO_INTEG", c("-20000000000"));
             set("MARCAGASTOS", s("S"));
         },
         {{54, "MARCAGASTOS"}}},
        {"withholding above the ceiling", [](auto set) { set("RETEN_PRACT", c("10000000000.01")); },
         {{99, "RETEN_PRACT"}, {30, "RETEN_PRACT"}}},
        {"kind above the ceiling", [](auto set) { set("VAL_PERC_ESP", c("-10000000000.01")); },
         {{42, "IMP_PERC_INT"}, {99, "VAL_PERC_ESP"}, {34, "VAL_PERC_ESP"}, {57, "GAS_SEG_SOC"}}},
        {"both payments 0", [](auto set) {
             set("IMP_PERC_INT", vb::Currency());
             set("RETEN_PRACT", vb::Currency());
             set("GAS_SEG_SOC", vb::Currency());
         }, {{33, "IMP_PERC_INT"}}},
        {"negative payment this year", [](auto set) {
             set("IMP_PERC_INT", c("-1"));
             set("RETEN_PRACT", vb::Currency());
             set("GAS_SEG_SOC", vb::Currency());
         }, {{36, "IMP_PERC_INT"}}},
        {"negative payment of 2006", [](auto set) {
             set("IMP_PERC_INT", c("-1"));
             set("RETEN_PRACT", vb::Currency());
             set("GAS_SEG_SOC", vb::Currency());
             set("EJ_DEVENGO", std::int32_t{2006});
         }, {{36, "IMP_PERC_INT"}}},
        {"negative kind with a positive payment", [](auto set) {
             set("VAL_PERC_ESP", c("-5"));
             set("IMP_PERC_INT", c("100"));
             set("RETEN_PRACT", vb::Currency());
             set("GAS_SEG_SOC", vb::Currency());
             set("MARCAGASTOS", s("S"));
         }, {{42, "IMP_PERC_INT"}, {34, "VAL_PERC_ESP"}}},
        {"negative kind with a positive payment, arrears of 2004", [](auto set) {
             set("VAL_PERC_ESP", c("-5"));
             set("IMP_PERC_INT", c("100"));
             set("RETEN_PRACT", vb::Currency());
             set("GAS_SEG_SOC", vb::Currency());
             set("MARCAGASTOS", s("S"));
             set("EJ_DEVENGO", std::int32_t{2004});
         }, {{42, "IMP_PERC_INT"}}},
        {"negative payment with a positive kind, arrears", [](auto set) {
             set("IMP_PERC_INT", c("-100"));
             set("VAL_PERC_ESP", c("50"));
             set("RETEN_PRACT", vb::Currency());
             set("GAS_SEG_SOC", vb::Currency());
             set("EJ_DEVENGO", std::int32_t{2003});
         }, {{43, "VAL_PERC_ESP"}}},
    });
}

// The helper clears withholding and expenses first, because either would add entries of its own on
// these keys. A case sets them again where they are the point.
TEST_F(ReglasImportes, KeyLLimitsAndCashOnlyPayments) {
    // Limits are inclusive: 30050.61 passes on L12 and 30050.62 fails, and likewise 60101.21 and
    // 60101.22 on L15. Cash and kind over the limit have separate codes, 37 and 38 against 40 and
    // 41, so the kind cases set the cash to 0. For key C, the 5 paid on account has no payment in
    // kind above it, hence 29, and the key itself adds 44 and 45; as 5 passed on equals 5 made, 28
    // does not appear.
    comprobar({
        {"L12 at its limit", claveSinRetencion("L", 12, [](auto set) { set("IMP_PERC_INT", c("30050.61")); }), {}},
        {"L12 above its limit", claveSinRetencion("L", 12, [](auto set) { set("IMP_PERC_INT", c("30050.62")); }),
         {{37, "IMP_PERC_INT"}}},
        {"L15 at its limit", claveSinRetencion("L", 15, [](auto set) { set("IMP_PERC_INT", c("60101.21")); }), {}},
        {"L15 above its limit", claveSinRetencion("L", 15, [](auto set) { set("IMP_PERC_INT", c("60101.22")); }),
         {{38, "IMP_PERC_INT"}}},
        {"L12 kind above its limit", claveSinRetencion("L", 12, [](auto set) {
             set("IMP_PERC_INT", vb::Currency());
             set("VAL_PERC_ESP", c("30050.62"));
         }), {{40, "VAL_PERC_ESP"}}},
        {"L15 kind above its limit", claveSinRetencion("L", 15, [](auto set) {
             set("IMP_PERC_INT", vb::Currency());
             set("VAL_PERC_ESP", c("60101.22"));
         }), {{41, "VAL_PERC_ESP"}}},
        {"L4 is paid in cash only", claveSinRetencion("L", 4, [](auto set) { set("VAL_PERC_ESP", c("1")); }),
         {{39, "VAL_PERC_ESP"}}},
        {"L12 may be paid in kind", claveSinRetencion("L", 12, [](auto set) { set("VAL_PERC_ESP", c("1")); }), {}},
        {"B1 is paid in cash only", claveSinRetencion("B", 1, [](auto set) { set("VAL_PERC_ESP", c("1")); }),
         {{39, "VAL_PERC_ESP"}}},
        {"L1 with withholding and amount not included", claveSinRetencion("L", 1, [](auto set) {
             set("IMP_PERC_INT", c("100"));
             set("RETEN_PRACT", c("10"));
             set("CANT_NO_INTEG", c("10"));
         }), {{32, "RETEN_PRACT"}, {31, "CANT_NO_INTEG"}, {98, "CANT_NO_INTEG"}}},
        // The limit reads the key normalised, the withholding rule the key as stored.
        {"lower-case l12", claveSinRetencion("l", 12, [](auto set) {
             set("IMP_PERC_INT", c("40000"));
             set("RETEN_PRACT", c("10"));
         }), {{37, "IMP_PERC_INT"}}},
        {"C with payments on account", claveSinRetencion("C", 0, [](auto set) {
             set("ING_CUEN_EFEC", c("5"));
             set("ING_CUEN_REP", c("5"));
         }), {{29, "ING_CUEN_EFEC"}, {44, "ING_CUEN_EFEC"}, {45, "ING_CUEN_REP"}}},
    });
}

// Two kinds of comparison meet here. Withholding and payments on account must stay strictly below
// the payment they belong to, whereas the part passed on may equal the part made.
TEST_F(ReglasImportes, WithholdingsAndPaymentsOnAccount) {
    // 1000 withheld from 1000 gives 30, and 300 on account of 300 in kind gives 29, but 100 passed
    // on out of 100 is accepted and 100.01 gives 28. The key " b " is read without its blanks and
    // in upper case, so the pension is accepted; the entry that remains is for the 100 of expenses
    // in the base recipient, which that key does not admit. On key F the helper has removed those
    // expenses, and the pension itself is reported.
    comprobar({
        {"withholding equal to the payment", [](auto set) { set("RETEN_PRACT", c("1000")); },
         {{30, "RETEN_PRACT"}}},
        {"payment on account equal to the kind", [](auto set) {
             set("VAL_PERC_ESP", c("300"));
             set("ING_CUEN_EFEC", c("300"));
         }, {{29, "ING_CUEN_EFEC"}}},
        {"passed on equal to made", [](auto set) {
             set("VAL_PERC_ESP", c("300"));
             set("ING_CUEN_EFEC", c("100"));
             set("ING_CUEN_REP", c("100"));
         }, {}},
        {"passed on above made", [](auto set) {
             set("VAL_PERC_ESP", c("300"));
             set("ING_CUEN_EFEC", c("100"));
             set("ING_CUEN_REP", c("100.01"));
         }, {{28, "ING_CUEN_REP"}}},
        {"40 descendants", [](auto set) { set("TOTAL_DESCEND", std::int32_t{40}); }, {}},
        {"41 descendants", [](auto set) { set("TOTAL_DESCEND", std::int32_t{41}); }, {{46, "TOTAL_DESCEND"}}},
        {"descendants on key F", claveSinRetencion("F", 1, [](auto set) { set("TOTAL_DESCEND", std::int32_t{1}); }),
         {{98, "TOTAL_DESCEND"}}},
        {"compensatory pension on key b with blanks", [](auto set) {
             set("CLAVE_PER", s(" b "));
             set("PENS_COMP_CONY", c("10"));
         }, {{98, "GAS_SEG_SOC"}}},
        {"compensatory pension on key F", claveSinRetencion("F", 1, [](auto set) { set("PENS_COMP_CONY", c("10")); }),
         {{98, "PENS_COMP_CONY"}}},
    });
}

// Covers two separate limits: the amount's share of the payment, and its sum with the withholding
// or payment on account.
TEST_F(ReglasImportes, AmountNotIncludedProportion) {
    // Builds a change from key, withholding and amount not included, leaving the payment at the
    // base value of 1000.
    auto base = [](const char* k, const char* retencion, const char* cantidad) {
        // Copies the three pointers, because the returned change runs after base has ended; they
        // point to literals, which stay valid.
        return [=](auto set) {
            set("CLAVE_PER", s(k));
            set("RETEN_PRACT", c(retencion));
            set("CANT_NO_INTEG", c(cantidad));
        };
    };
    // With 1000 paid, 750 is exactly 75% and passes that limit, but 300 + 750 = 1050 exceeds the
    // payment and gives 50. 300 + 700 = 1000 is accepted. At 750.01 the share fails with 49, and
    // the sum, though also too high, is not reported as well. Key M has the lower limit of 65%:
    // 650 passes and 651 gives 101.
    comprobar({
        {"75% reached, sum above the payment", base("A", "300", "750"), {{50, "CANT_NO_INTEG"}}},
        {"within both", base("A", "300", "700"), {}},
        {"above 75%", base("A", "300", "750.01"), {{49, "CANT_NO_INTEG"}}},
        {"M at 65%", base("M", "0", "650"), {}},
        {"M above 65%", base("M", "0", "651"), {{101, "CANT_NO_INTEG"}}},
        {"both payments", [&](auto set) {
             // Starts from the shared change and adds a payment in kind to the 1000 in cash. An
             // amount of just 10 is refused, so 48 depends on both payments being present and not
             // on the share.
             base("A", "0", "10")(set);
             set("VAL_PERC_ESP", c("50"));
         }, {{48, "CANT_NO_INTEG"}}},
        {"kind only, sum above the kind", [&](auto set) {
             // Here the kind is the sole payment. 700 is within 75% of 1000, but 700 + 301 = 1001
             // exceeds it by 1, which gives 51, the counterpart of 50 for cash.
             base("A", "0", "700")(set);
             set("IMP_PERC_INT", vb::Currency());
             set("VAL_PERC_ESP", c("1000"));
             set("ING_CUEN_EFEC", c("301"));
         }, {{51, "CANT_NO_INTEG"}}},
        {"on key F", claveSinRetencion("F", 1, [](auto set) { set("CANT_NO_INTEG", c("1")); }),
         {{98, "CANT_NO_INTEG"}}},
    });
}

// On key A in the current year, expenses or the mark are required, but not both together: neither
// gives 55 and both give 54. Arrears of 2005 are exempt.
TEST_F(ReglasImportes, SocialSecurityExpensesAndTheirMark) {
    // Expenses may equal the payment of 1000 although 150 is withheld, so the withholding does not
    // lower the base; one cent more gives 56. The amount passed on does lower it: 100 paid less
    // 100 passed on leaves 0, so the 100 of expenses gives 57. Above the ceiling both 99 and 56
    // are reported. The mark is accepted in lower case, and on key B it gives 53 even with the
    // expenses cleared.
    comprobar({
        {"key A without expenses nor mark", [](auto set) { set("GAS_SEG_SOC", vb::Currency()); },
         {{55, "MARCAGASTOS"}}},
        {"mark in lower case", [](auto set) {
             set("GAS_SEG_SOC", vb::Currency());
             set("MARCAGASTOS", s("s"));
         }, {}},
        {"arrears need neither", [](auto set) {
             set("GAS_SEG_SOC", vb::Currency());
             set("EJ_DEVENGO", std::int32_t{2005});
         }, {}},
        {"mark with expenses", [](auto set) { set("MARCAGASTOS", s("S")); }, {{54, "MARCAGASTOS"}}},
        {"mark on key B", [](auto set) {
             set("CLAVE_PER", s("B"));
             set("GAS_SEG_SOC", vb::Currency());
             set("MARCAGASTOS", s("S"));
         }, {{53, "MARCAGASTOS"}}},
        {"expenses equal to the base", [](auto set) { set("GAS_SEG_SOC", c("1000")); }, {}},
        {"expenses a cent above the base", [](auto set) { set("GAS_SEG_SOC", c("1000.01")); },
         {{56, "GAS_SEG_SOC"}}},
        {"expenses above the ceiling", [](auto set) { set("GAS_SEG_SOC", c("10000000000.01")); },
         {{99, "GAS_SEG_SOC"}, {56, "GAS_SEG_SOC"}}},
        {"expenses without a base", [](auto set) {
             set("IMP_PERC_INT", c("100"));
             set("RETEN_PRACT", vb::Currency());
             set("ING_CUEN_REP", c("100"));
         }, {{28, "ING_CUEN_REP"}, {57, "GAS_SEG_SOC"}}},
        {"expenses on key F", claveSinRetencion("F", 1, [](auto set) { set("GAS_SEG_SOC", c("1")); }),
         {{98, "GAS_SEG_SOC"}}},
    });
}

}  // namespace
