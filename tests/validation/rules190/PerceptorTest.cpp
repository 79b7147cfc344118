// Recipient rule set: NIF, name, province, payment key and sub-key, disability, accrual
// year, additional data and signs.
#include <functional>

#include "Fixture190.h"

namespace {

using fixture190::Cambio;
using fixture190::cur;
using fixture190::Entradas;
using fixture190::s;

// One row of a rule table. The change is applied to a recipient that passes all the rules as it
// stands, and the expected entries are compared as a whole, so an extra entry fails a row just as
// a missing one does.
struct Caso {
    const char* nombre;
    Cambio cambiar;
    Entradas esperadas;
    // Kept last and defaulted, so most rows end at their expected entries and only rows that need
    // a public body add a fourth value, true.
    bool organismoEstatal = false;  // the declarant is a public body
};

// A recipient of another key than A: no expenses, no disability.
Cambio clave(const char* c, std::int32_t subclave, Cambio mas = [](auto) {}) {
    // Copies are captured because the returned function runs after this one has ended; the key
    // itself is held as a pointer, so it must be a string literal or live as long. The extra
    // change runs last and wins over the values set here: clave("A", 3, ...) first clears the
    // expenses, then its extra change puts 100 back.
    return [=](auto set) {
        set("CLAVE_PER", s(c));
        set("SUBCLAVE", subclave);
        set("GAS_SEG_SOC", vb::Currency());
        // An L recipient must have no withholding, otherwise each L row would also get code 32, as
        // the row that puts 10 back does. The comparison is exact: a lower-case or padded L would
        // keep the withholding.
        if (std::string(c) == "L") set("RETEN_PRACT", vb::Currency());
        mas(set);
    };
}

// Builds a recipient and a declarant anew for each row, so no change leaks into the next one.
// Changes made to the validator's lists or to the object definitions do last for the rest of the
// test.
class ReglasPerceptor : public fixture190::Mundo190 {
protected:
    // Runs the whole recipient rule set on one row and returns the entries it reported. A row
    // therefore has to keep the other rules satisfied, or list their entries too.
    Entradas validar(const Caso& caso, const char* idioma = "C") {
        ValoresObjeto p = perceptorCon(caso.cambiar);
        ValoresObjeto r = retenedorCorrecto();
        // Some rules look at who pays. With this NIF the declarant counts as a public body, and
        // key B with sub-key 1 loses the code 61 it gets from a private payer.
        if (caso.organismoEstatal) poner(r, "NIF", s("Q2826000H"));
        auto lista = nuevaLista();
        const bool ok = val.booValidarPerceptor(p, r, idioma, *lista);
        // The result and the error list must agree both ways: a rule that reports but leaves the
        // result true fails here, and so does one that turns it false without an entry, even where
        // the entries match the row.
        EXPECT_EQ(ok, lista->colErrores.empty()) << caso.nombre;
        return fixture190::entradas(*lista);
    }
    // A failed row does not stop the table, and its name in the message tells which one it was.
    void comprobar(const std::vector<Caso>& casos) {
        for (const Caso& caso : casos) EXPECT_EQ(validar(caso), caso.esperadas) << caso.nombre;
    }
};

// Many rows come in pairs that differ in one thing, so that the code can be put down to it.
// Sub-key 0 is right for C, D, E, J and K, but for F and L it gives 64.
TEST_F(ReglasPerceptor, KeysAToLWithTheirSubKeysAndCeutaMelilla) {
    // Mark 1 is accepted with keys A and J and gives 93 with H, I, K and L. The last rows show the
    // other values: 2 gives 106 whatever the key, and -1 reports nothing.
    auto ceuta = [](auto set) { set("CEUTAMELILLA", std::int32_t{1}); };
    // Payment under key C needs a public body, so its row with payment in kind passes true as
    // well; without it, code 61 would join the expected 39.
    comprobar({
        {"A employee", [](auto) {}, {}},
        {"A in Ceuta", ceuta, {}},
        {"A with a sub-key", clave("A", 3, [](auto set) { set("GAS_SEG_SOC", cur("100")); }), {{64, "SUBCLAVE"}}},
        {"B pension of a private payer", clave("B", 2), {}},
        {"B public pension of a private payer", clave("B", 1), {{61, "CLAVE_PER"}}},
        {"B public pension of a public body", clave("B", 1), {}, true},
        {"B sub-key not in its list", clave("B", 3), {{64, "SUBCLAVE"}}},
        {"C unemployment paid by a private payer", clave("C", 0), {{61, "CLAVE_PER"}}},
        {"C unemployment paid by a public body", clave("C", 0), {}, true},
        {"C with payment in kind", clave("C", 0, [](auto set) { set("VAL_PERC_ESP", cur("5")); }),
         {{39, "VAL_PERC_ESP"}}, true},
        {"D in one sum", clave("D", 0), {}},
        {"D with expenses", clave("D", 0, [](auto set) { set("GAS_SEG_SOC", cur("10")); }), {{98, "GAS_SEG_SOC"}}},
        {"E director", clave("E", 0), {}},
        {"E with a disability", clave("E", 0, [](auto set) { set("DISCAPACIDAD", s("1")); }),
         {{98, "DISCAPACIDAD"}}},
        {"F course", clave("F", 2), {}},
        {"F without sub-key", clave("F", 0), {{64, "SUBCLAVE"}}},
        {"G professional, sub-key written with a zero", clave("G", 3), {}},
        {"H farmer", clave("H", 1), {}},
        {"H farmer in Ceuta", clave("H", 1, ceuta), {{93, "CLAVE_PER"}}},
        {"I image rights in Melilla", clave("I", 2, ceuta), {{93, "CLAVE_PER"}}},
        {"J imputation", clave("J", 0), {}},
        {"J in Ceuta", clave("J", 0, ceuta), {}},
        {"K prize in Ceuta, key in lower case", clave("k", 0, ceuta), {{93, "CLAVE_PER"}}},
        {"L exempt", clave("L", 1), {}},
        {"L exempt with a withholding", clave("L", 1, [](auto set) { set("RETEN_PRACT", cur("10")); }),
         {{32, "RETEN_PRACT"}}},
        {"L without sub-key", clave("L", 0), {{64, "SUBCLAVE"}}},
        {"L in Melilla", clave("L", 4, ceuta), {{93, "CLAVE_PER"}}},
        {"Ceuta mark 2 on any key", clave("F", 1, [](auto set) { set("CEUTAMELILLA", std::int32_t{2}); }),
         {{106, "CEUTAMELILLA"}}},
        {"Ceuta mark negative", [](auto set) { set("CEUTAMELILLA", std::int32_t{-1}); }, {}},
        {"key not in the list: no sub-key or disability check, the rest still runs",
         clave("Z", 5, [](auto set) {
             set("DISCAPACIDAD", s("9"));
             set("EJ_DEVENGO", std::int32_t{1990});
             set("PENS_COMP_CONY", cur("10"));
         }),
         {{64, "CLAVE_PER"}, {35, "EJ_DEVENGO"}, {98, "PENS_COMP_CONY"}}},
    });
}

// The key and additional-data rules trim and upper-case the key; the sub-key and disability
// rules only upper-case it, so a key with a blank around it has no sub-key list and must
// have the disability "0".
TEST_F(ReglasPerceptor, EachKeyRuleNormalisesTheKeyItsOwnWay) {
    // Sub-key 0 passes when no sub-key list applies, so " b " reports nothing with 0 and gets 64
    // with 2. Neither row gets 64 for the key itself, since the key rule trims it first. The " a"
    // row sets the key directly instead of through clave, which would clear the expenses and hide
    // the second 98.
    comprobar({
        {"blank around B has no sub-key list", clave(" b ", 2), {{64, "SUBCLAVE"}}},
        {"blank around B with sub-key 0", clave(" b ", 0), {}},
        {"lower-case b takes the B sub-key list", clave("b", 2), {}},
        // The amount rules keep comparing the key as stored: " a" is no key of the
        // expenses group there.
        {"blank around A takes no disability list",
         [](auto set) {
             set("CLAVE_PER", s(" a"));
             set("DISCAPACIDAD", s("1"));
         },
         {{98, "DISCAPACIDAD"}, {98, "GAS_SEG_SOC"}}},
        {"blank around C still needs a public body", clave("c ", 0), {{61, "CLAVE_PER"}}},
    });
}

// The comparison with the declarant's NIF ignores case and outer blanks, so " a13585625 " gives
// 89. It gives 89 alone, without the 70 that another company gets as recipient.
TEST_F(ReglasPerceptor, NifRules) {
    // Code 60 depends on the key and not on the payer: an association gets it with A and with C,
    // whether the declarant is public or private, but not with G. An empty NIF is reported twice,
    // as a missing mandatory field and as an invalid number.
    comprobar({
        {"recipient is the declarant", [](auto set) { set("NIF", s(" a13585625 ")); }, {{89, "NIF"}}},
        // After code 89 the declarant counts as no public body: key C then also gets 61.
        {"recipient is the public-body declarant with key C",
         clave("C", 0, [](auto set) {
             set("NIF", s("Q2826000H"));
             set("NOMBRE", s("MINISTERIO"));
         }),
         {{89, "NIF"}, {61, "CLAVE_PER"}},
         true},
        {"invalid NIF", [](auto set) { set("NIF", s("12345678A")); }, {{2, "NIF"}}},
        {"company recipient", [](auto set) { set("NIF", s("B64717838")); }, {{70, "NIF"}}},
        {"association on key A", [](auto set) { set("NIF", s("G12345674")); }, {{60, "CLAVE_PER"}}},
        {"association on key G", clave("G", 1, [](auto set) { set("NIF", s("G12345674")); }), {}},
        {"association on key C, public-body declarant",
         clave("C", 0, [](auto set) { set("NIF", s("G12345674")); }), {{60, "CLAVE_PER"}}, true},
        {"association on key C, private declarant", clave("C", 0, [](auto set) { set("NIF", s("G12345674")); }),
         {{60, "CLAVE_PER"}, {61, "CLAVE_PER"}}},
        // With a mandatory field missing the kind rule does not run: no code 60.
        {"association with a missing key",
         [](auto set) {
             set("NIF", s("G12345674"));
             set("CLAVE_PER", s(""));
             set("GAS_SEG_SOC", vb::Currency());
         },
         {{1, "CLAVE_PER"}, {64, "CLAVE_PER"}}},
        {"empty NIF", [](auto set) { set("NIF", s("")); }, {{1, "NIF"}, {2, "NIF"}}},
    });
}

// The representation code picks the one name that is checked. With "2" an empty NOMBRE passes
// because NOMBRE_REP is checked in its place. An empty code also picks NOMBRE_REP, which the
// unchanged recipient leaves without a value, hence the code 1. Two words are too few for a
// person, but enough for a foreigner's NIF.
TEST_F(ReglasPerceptor, NameChosenByTheRepresentation) {
    comprobar({
        {"not represented, no name", [](auto set) { set("NOMBRE", s("  ")); }, {{1, "NOMBRE"}}},
        {"represented, no representative name",
         [](auto set) {
             set("COD_REP", s("1"));
             set("NOMBRE_REP", s(""));
         },
         {{1, "NOMBRE_REP"}}},
        {"empty representation code checks the representative name", [](auto set) { set("COD_REP", s("")); },
         {{1, "NOMBRE_REP"}}},
        {"represented minor under the representative's NIF",
         [](auto set) {
             set("COD_REP", s("2"));
             set("NOMBRE", s(""));
             set("NOMBRE_REP", s("GARCIA LOPEZ ANA"));
         },
         {}},
        {"represented with two words", [](auto set) {
             set("COD_REP", s(" 1"));
             set("NOMBRE_REP", s("LOPEZ ANA"));
         }, {{4, "NOMBRE_REP"}}},
        {"foreigner with two words",
         [](auto set) {
             set("NIF", s("X5253868R"));
             set("NOMBRE", s("SMITH JOHN"));
         },
         {}},
    });
}

// The accrual years are tested on both sides of each limit: 1996 and 2006 pass, 1995 and 2007 give
// 35.
TEST_F(ReglasPerceptor, ProvinceDisabilityAccrualYearAndSigns) {
    // The disability code is compared as text, so "00" is not the "0" that key F accepts. The code
    // also depends on the key: a value outside the list gives 64 with A, which has a list, and 98
    // with F, which allows only "0" or nothing. Signs are trimmed and upper-cased before they are
    // compared with N.
    comprobar({
        {"province code empty", [](auto set) { set("PROVINCIA_COD", s("")); }, {}},
        {"province code 00", [](auto set) { set("PROVINCIA_COD", s("00")); }, {}},
        {"province code AB", [](auto set) { set("PROVINCIA_COD", s("AB")); }, {}},
        {"province code 53", [](auto set) { set("PROVINCIA_COD", s("53")); }, {{91, "PROVINCIA_COD"}}},
        {"Ceuta", [](auto set) { set("PROVINCIA_COD", s("51")); }, {}},
        {"province name", [](auto set) { set("PROVINCIA", s("madrid")); }, {}},
        {"unknown province name", [](auto set) { set("PROVINCIA", s("NARNIA")); }, {{64, "PROVINCIA"}}},
        {"A without disability code", [](auto set) { set("DISCAPACIDAD", s("")); }, {}},
        {"A with a code not in the list", [](auto set) { set("DISCAPACIDAD", s("5")); }, {{64, "DISCAPACIDAD"}}},
        {"F with 0", clave("F", 1, [](auto set) { set("DISCAPACIDAD", s("0")); }), {}},
        {"F with nothing", clave("F", 1, [](auto set) { set("DISCAPACIDAD", s("")); }), {}},
        {"F with 00", clave("F", 1, [](auto set) { set("DISCAPACIDAD", s("00")); }), {{98, "DISCAPACIDAD"}}},
        {"year 1996", [](auto set) { set("EJ_DEVENGO", std::int32_t{1996}); }, {}},
        {"year 2006", [](auto set) { set("EJ_DEVENGO", std::int32_t{2006}); }, {}},
        {"year 1995", [](auto set) { set("EJ_DEVENGO", std::int32_t{1995}); }, {{35, "EJ_DEVENGO"}}},
        {"year 2007", [](auto set) { set("EJ_DEVENGO", std::int32_t{2007}); }, {{35, "EJ_DEVENGO"}}},
        {"sign n with blanks", [](auto set) { set("SIGNO_PERC_ESP", s(" n ")); }, {}},
        {"sign S", [](auto set) { set("SIGNO_PERC_ESP", s("S")); }, {{107, "SIGNO_PERC_ESP"}}},
        {"both signs wrong",
         [](auto set) {
             set("SIGNO_PERC_ESP", s("+"));
             set("SIGNO_PERC_INT", s("-"));
         },
         {{107, "SIGNO_PERC_ESP"}, {107, "SIGNO_PERC_INT"}}},
        {"arrears of 2004 with a negative payment",
         [](auto set) {
             set("EJ_DEVENGO", std::int32_t{2004});
             set("IMP_PERC_INT", cur("-200"));
             set("RETEN_PRACT", vb::Currency());
             set("GAS_SEG_SOC", vb::Currency());
             set("SIGNO_PERC_INT", s("N"));
         },
         {}},
    });
}

TEST_F(ReglasPerceptor, MissingListsReportTheCodeOfTheirRule) {
    vb::Collection<ListaCodigos> incompletas;
    // The key, sub-key and disability lists are left out. The first table still expects one entry
    // only: a key that is not found skips the sub-key and disability rules, as the key Z row
    // shows, so their missing lists go unnoticed until the key list is back.
    for (const char* nombre : {"PROVINCIAS", "SIGLAS", "MESES"}) incompletas.add(listas.item(nombre), nombre);
    val.colListas(incompletas);
    comprobar({
        {"no key list", [](auto) {}, {{64, "CLAVE_PER"}}},
    });
    // The validator is not given the collection again, yet the next table expects no entry for the
    // key. The test therefore relies on the validator seeing what is added to this same
    // collection, which must stay alive until the last row has run.
    incompletas.add(listas.item("CLAVEPERCEPCION"), "CLAVEPERCEPCION");
    // Only keys A and B miss the disability list here. Key F has none to look in, so its row
    // reports just the sub-key.
    comprobar({
        {"no disability list", [](auto) {}, {{64, "DISCAPACIDAD"}}},
        // A list that cannot be walked fails its rule rather than passing it unchecked.
        {"no sub-key or disability list", clave("B", 2), {{64, "SUBCLAVE"}, {64, "DISCAPACIDAD"}}},
        {"no F sub-key list", clave("F", 1),
         {{64, "SUBCLAVE"}}},
    });
}

// The result and the flag say different things: these checks return true even when the code is not
// in the list, and only the flag tells whether it was found. A caller that looks at the result
// alone would accept any code.
TEST_F(ReglasPerceptor, CodeChecksReportNothingAndTellWhetherFound) {
    bool encontrado = false;
    EXPECT_TRUE(val.booValidarCodClavePercepcion(listas.item("CLAVEPERCEPCION"), " g ", encontrado));
    EXPECT_TRUE(encontrado);
    // The flag is still true from the call before, so this also shows that a failed search clears
    // it.
    EXPECT_TRUE(val.booValidarCodClavePercepcion(listas.item("CLAVEPERCEPCION"), "N", encontrado));
    EXPECT_FALSE(encontrado);
    // The code is found in spite of the blank before it and the letters after its digits.
    EXPECT_TRUE(val.booValidarCodSubclave(listas.item("SUBCLAVE_L"), " 12abc", encontrado));
    EXPECT_TRUE(encontrado);
    // An empty list is no error for this check either; it just finds nothing.
    EXPECT_TRUE(val.booValidarCodSubclave(ListaCodigos(), "1", encontrado));
    EXPECT_FALSE(encontrado);
    EXPECT_TRUE(val.booValidarCodDiscapacidad(listas.item("DISCAPACIDAD"), " 2 ", encontrado));
    EXPECT_TRUE(encontrado);
    ListaCodigos minusculas;
    // The entry is in lower case and the code sought in upper case. They do not match, so list
    // entries must be stored in upper case to be found.
    minusculas.add(EntradaLista{"a", "", ""}, "K_a");
    EXPECT_TRUE(val.booValidarCodDiscapacidad(minusculas, "A", encontrado));
    EXPECT_FALSE(encontrado);
}

}  // namespace

namespace {

TEST_F(ReglasPerceptor, MandatoryPropertiesFollowReloadedDefinitions) {
    ValoresObjeto p = perceptorCorrecto();
    // An empty representative name is harmless while the property is optional, and it becomes the
    // only fault once the definitions change.
    poner(p, "NOMBRE_REP", std::string(""));
    auto lista = nuevaLista();
    // This call has to come before the reload: it makes the validator work with the old
    // definitions once, so that mandatory names remembered from them would show up as a wrong pass
    // below. It must also leave the list empty, because the second call reports into the same one.
    EXPECT_TRUE(val.booValidarPerceptor(p, retenedorCorrecto(), "C", *lista));

    // The definitions are loaded again, now with NOMBRE_REP mandatory.
    clsDefinicionObjeto definicion = objetos.Objetos.item("PERCEPTOR");
    // The old value is taken out before the new one goes in under the same key. The definition
    // itself is replaced in the same way below.
    definicion.Propiedades.item("NOMBRE_REP").remove("OBLIGATORIO");
    definicion.Propiedades.item("NOMBRE_REP").add("S", "OBLIGATORIO");
    objetos.Objetos.remove("PERCEPTOR");
    // The definition is moved into the collection, so the local variable must not be read after
    // this line.
    objetos.Objetos.add(std::move(definicion), "PERCEPTOR");
    EXPECT_FALSE(val.booValidarPerceptor(p, retenedorCorrecto(), "C", *lista));
    EXPECT_EQ(fixture190::entradas(*lista), (Entradas{{1, "NOMBRE_REP"}}));
}

}  // namespace
