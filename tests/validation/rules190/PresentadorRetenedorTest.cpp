// Presenter and declarant rule sets, with the shared checks they stand on.
#include <functional>
#include <tuple>

#include "Fixture190.h"
#include "platform/vb/Strings.h"

namespace {

using fixture190::Entradas;
using fixture190::s;

// One row for either rule set. The change receives the object and a setter that writes one field
// of it; the rows here use only the setter and leave the object unnamed.
struct Caso {
    const char* nombre;
    std::function<void(ValoresObjeto&, const std::function<void(const char*, vb::Variant)>&)> cambiar;
    Entradas esperadas;
    // Defaulted to Castilian, so only the rows that validate for a Basque user give "E" as their
    // fourth value.
    const char* idioma = "C";
};

// Two runners of the same shape, one for the presenter and one for the declarant. Both start from
// a correct object and an empty error list, so the rows of a table do not depend on their order.
class ReglasDireccion : public fixture190::Mundo190 {
protected:
    Entradas presentador(const Caso& caso) {
        ValoresObjeto p = presentadorCorrecto();
        // The setter refers to the local object and is valid only during this call; a row must not
        // keep it.
        caso.cambiar(p, [&](const char* campo, vb::Variant v) { poner(p, campo, std::move(v)); });
        auto lista = nuevaLista();
        const bool ok = val.booValidarPresentador(p, caso.idioma, *lista);
        // The result has to be true exactly when nothing was reported, whatever the row expects.
        EXPECT_EQ(ok, lista->colErrores.empty()) << caso.nombre;
        return fixture190::entradas(*lista);
    }
    // The declarant is validated alone here, without a recipient, so the entries come from its own
    // rules.
    Entradas retenedor(const Caso& caso) {
        ValoresObjeto r = retenedorCorrecto();
        caso.cambiar(r, [&](const char* campo, vb::Variant v) { poner(r, campo, std::move(v)); });
        auto lista = nuevaLista();
        const bool ok = val.booValidarRetenedor(r, caso.idioma, *lista);
        EXPECT_EQ(ok, lista->colErrores.empty()) << caso.nombre;
        return fixture190::entradas(*lista);
    }
};

// The correct presenter is an entity, which may have a one-word name. Rows on the names of persons
// therefore set a personal NIF as well, or the word count would not apply and code 4 could not
// appear.
TEST_F(ReglasDireccion, PresenterRulesReportTheirCodesInRuleOrder) {
    // A name may fill 40 characters: "LOPEZ GARCIA " is 13, so 27 more letters pass and 28 more
    // give 9. The name of 10,000 letters is a single word of a person, yet it gets 9 and not 4.
    // The name with a NUL byte is built with its length, 16, because a plain literal would end at
    // the NUL. Code 86 is reported once for each part that lacks its partner, so an abbreviation
    // and a number without a street name VIA twice.
    const std::vector<Caso> casos = {
        {"correct", [](auto&, auto) {}, {}},
        {"empty mandatory NIF", [](auto&, auto set) { set("NIF", s("")); }, {{1, "NIF"}, {2, "NIF"}}},
        {"two empty mandatory fields report the first",
         [](auto&, auto set) {
             set("NIF", s(""));
             set("NOMBRE", s(""));
         },
         {{1, "NIF"}, {2, "NIF"}, {5, "NOMBRE"}}},
        {"company with a one-word name", [](auto&, auto set) { set("NOMBRE", s("ASESORIA")); }, {}},
        {"person with two words", [](auto&, auto set) {
             set("NIF", s("54362315K"));
             set("NOMBRE", s("LOPEZ ANA"));
         }, {{4, "NOMBRE"}}},
        {"name of 10,000 characters", [](auto&, auto set) {
             set("NIF", s("54362315K"));
             set("NOMBRE", vb::Variant(std::string(10000, 'A')));
         }, {{9, "NOMBRE"}}},
        {"name of three words, longer than its field", [](auto&, auto set) {
             set("NOMBRE", vb::Variant("LOPEZ GARCIA " + std::string(28, 'A')));
         }, {{9, "NOMBRE"}}},
        {"name of three words filling its field", [](auto&, auto set) {
             set("NIF", s("54362315K"));
             set("NOMBRE", vb::Variant("LOPEZ GARCIA " + std::string(27, 'A')));
         }, {}},
        {"name with a NUL byte", [](auto&, auto set) {
             set("NIF", s("54362315K"));
             set("NOMBRE", vb::Variant(std::string("LOPEZ\0GARCIA ANA", 16)));
         }, {{10, "NOMBRE"}}},
        {"name with a line break", [](auto&, auto set) { set("NOMBRE", s("ASESORIA\nFISCAL")); }, {{10, "NOMBRE"}}},
        {"foreigner with two words separated by a run of blanks", [](auto&, auto set) {
             set("NIF", s("X5253868R"));
             set("NOMBRE", s("SMITH    JOHN"));
         }, {}},
        {"unknown abbreviation without street",
         [](auto&, auto set) {
             set("SIGLAS", s("ZZ"));
             set("VIA", s(""));
             set("NUMERO", std::int32_t{0});
         },
         {{64, "SIGLAS"}, {86, "VIA"}}},
        {"abbreviation without a Castilian text", [](auto&, auto set) { set("SIGLAS", s("xx ")); }, {{64, "SIGLAS"}}},
        {"abbreviation and number without street", [](auto&, auto set) { set("VIA", s(" ")); },
         {{86, "VIA"}, {86, "VIA"}}},
        {"street and number without abbreviation", [](auto&, auto set) { set("SIGLAS", s("")); },
         {{86, "SIGLAS"}, {86, "SIGLAS"}}},
        {"number alone",
         [](auto&, auto set) {
             set("SIGLAS", s(""));
             set("VIA", s(""));
         },
         {{86, "VIA"}}},
        {"province typed in lower case with a blank", [](auto&, auto set) { set("PROVINCIA", s("vizcaya ")); }, {}},
        {"Castilian province for a Basque user (stored before a switch of language)", [](auto&, auto) {}, {}, "E"},
        {"Basque province for a Basque user", [](auto&, auto set) { set("PROVINCIA", s("Bizkaia")); }, {}, "E"},
        {"unknown province", [](auto&, auto set) { set("PROVINCIA", s("NARNIA")); }, {{64, "PROVINCIA"}}},
        {"province code beyond the list", [](auto&, auto set) { set("PROVINCIA_COD", s("53")); },
         {{91, "PROVINCIA_COD"}}},
        {"province code that reads as 0 is not looked up", [](auto&, auto set) { set("PROVINCIA_COD", s("AB")); }, {}},
        {"four-digit postal code", [](auto&, auto set) { set("CP", s("4001")); }, {}},
        {"postal code with a letter", [](auto&, auto set) { set("CP", s("48A01")); }, {{88, "CP"}}},
        {"postal code abroad", [](auto&, auto set) { set("CP", s("98001")); }, {{87, "CP"}}},
        {"postal code of no province", [](auto&, auto set) { set("CP", s("99001")); }, {{87, "CP"}}},
        {"postal code of another province", [](auto&, auto set) { set("CP", s("28001")); }, {}},
        {"contact the presenter himself, an entity",
         [](auto&, auto set) {
             set("TIPO_CONTACTO", s(" p"));
             set("NOM_CONTACTO", s("ANA"));
         },
         {{7, "NOM_CONTACTO"}}},
        {"contact the presenter himself, a person",
         [](auto&, auto set) {
             set("NIF", s("54362315K"));
             set("NOMBRE", s("LOPEZ GARCIA ANA"));
             set("TIPO_CONTACTO", s("P"));
             set("NOM_CONTACTO", s("ANA"));
         },
         {{6, "NOM_CONTACTO"}}},
        {"empty contact name", [](auto&, auto set) { set("NOM_CONTACTO", s("")); }, {{6, "NOM_CONTACTO"}}},
        {"telephone of zeros", [](auto&, auto set) { set("TEL_CONTACTO", s("000000000")); }, {{62, "TEL_CONTACTO"}}},
        {"telephone of eight digits", [](auto&, auto set) { set("TEL_CONTACTO", s("94400000")); },
         {{64, "TEL_CONTACTO"}}},
        {"telephone ending in a letter", [](auto&, auto set) { set("TEL_CONTACTO", s("94400000A")); },
         {{64, "TEL_CONTACTO"}}},
        {"telephone with a blank inside", [](auto&, auto set) { set("TEL_CONTACTO", s("9440 00000")); },
         {{64, "TEL_CONTACTO"}}},
        {"telephone with blanks around", [](auto&, auto set) { set("TEL_CONTACTO", s(" 944000000 ")); }, {}},
        {"no telephone", [](auto&, auto set) { set("TEL_CONTACTO", s("")); }, {}},
    };
    // Telephones are trimmed at the ends only: " 944000000 " passes, a blank inside gives 64. Nine
    // zeros have the right form and get their own code, 62. A postal code is not compared with the
    // province of the address, so 28001 passes.
    for (const Caso& caso : casos) EXPECT_EQ(presentador(caso), caso.esperadas) << caso.nombre;
}

// An empty address is allowed, but one filled field makes the main ones mandatory. The street
// number is never demanded: the row with only the municipality has number 0 and gets no entry for
// it.
TEST_F(ReglasDireccion, DeclarantAddressOnceBegunMustBeComplete) {
    // Clears the whole address so that a row can fill in one field and show what that alone
    // demands. A field left out here would still count as a begun address, and even the row
    // without an address would report 86. NUMERO is numeric and is cleared with 0 instead of an
    // empty text.
    auto sinDireccion = [](auto set) {
        for (const char* campo : {"SIGLAS", "VIA", "LETRA", "ESCALERA", "PISO", "MANO", "PROVINCIA", "MUNICIPIO", "CP"})
            set(campo, s(""));
        set("NUMERO", std::int32_t{0});
    };
    const std::vector<Caso> casos = {
        {"correct", [](auto&, auto) {}, {}},
        {"no address at all", [&](auto&, auto set) { sinDireccion(set); }, {}},
        {"only the municipality",
         [&](auto&, auto set) {
             // Clearing comes first in these rows, since the other way round it would wipe the
             // field under test. With the municipality filled, four fields remain to be reported.
             sinDireccion(set);
             set("MUNICIPIO", s("GETXO"));
         },
         {{86, "SIGLAS"}, {86, "VIA"}, {86, "PROVINCIA"}, {86, "CP"}}},
        {"only the number",
         [&](auto&, auto set) {
             // A number other than 0 begins the address, and all five mandatory fields are then
             // missing.
             sinDireccion(set);
             set("NUMERO", std::int32_t{7});
         },
         {{86, "SIGLAS"}, {86, "VIA"}, {86, "PROVINCIA"}, {86, "MUNICIPIO"}, {86, "CP"}}},
        {"only the floor",
         [&](auto&, auto set) {
             // The floor is optional in a complete address, yet filling it in begins one, with the
             // same five entries as the number.
             sinDireccion(set);
             set("PISO", s("2"));
         },
         {{86, "SIGLAS"}, {86, "VIA"}, {86, "PROVINCIA"}, {86, "MUNICIPIO"}, {86, "CP"}}},
        {"unknown abbreviation in a complete address", [](auto&, auto set) { set("SIGLAS", s("ZZ")); },
         {{64, "SIGLAS"}}},
        {"postal code abroad passes", [](auto&, auto set) { set("CP", s("98001")); }, {}},
        {"postal code with a letter", [](auto&, auto set) { set("CP", s("A8001")); }, {{88, "CP"}}},
        {"contact the declarant himself, an entity",
         [](auto&, auto set) {
             set("TIPO_CONTACTO", s("R"));
             set("NOM_CONTACTO", s("JON"));
         },
         {{8, "NOM_CONTACTO"}}},
        {"contact the declarant himself, a person",
         [](auto&, auto set) {
             set("NIF", s("54362315K"));
             set("NOMBRE", s("ETXEBARRIA URIARTE JON"));
             set("TIPO_CONTACTO", s("r"));
             set("NOM_CONTACTO", s("JON"));
         },
         {{6, "NOM_CONTACTO"}}},
    };
    // The declarant's rules differ from the presenter's in places: postal code 98001 passes here
    // and gives 87 there. The contact type that stands for the object itself is R instead of P,
    // and an entity then gets 8 instead of 7; for a person both give 6.
    for (const Caso& caso : casos) EXPECT_EQ(retenedor(caso), caso.esperadas) << caso.nombre;
}

TEST_F(ReglasDireccion, DeclarantRepresentativeForTheCertificates) {
    // The two texts are captured as pointers and read later, when the row runs, so they have to be
    // string literals.
    auto representante = [](const char* nif, const char* nombre) {
        return [=](auto&, auto set) {
            set("NIFREPRESENT10T", s(nif));
            set("NOMBREREPRESENT10T", s(nombre));
        };
    };
    // Name and NIF are judged together. An empty NIF beside a name gives 86, but one of blanks
    // counts as filled in and gives 2. An empty name gives 5 beside that invalid NIF and 4 beside
    // a person's, where the word count applies. The minor gets 92 for the NIF and still has the
    // name checked, so the two words add a 4.
    const std::vector<Caso> casos = {
        {"adult person", representante("54362315K", "GARCIA PEREZ LUIS"), {}},
        {"only the name", representante("", "ASESORES"), {{86, "NIFREPRESENT10T"}}},
        {"an entity", representante("B64717838", "ASESORES SL"), {{96, "NIFREPRESENT10T"}}},
        {"a minor with two words", representante("K1234567L", "PEREZ LUIS"),
         {{92, "NIFREPRESENT10T"}, {4, "NOMBREREPRESENT10T"}}},
        {"an invalid NIF", representante("12345678A", "GARCIA PEREZ LUIS"), {{2, "NIFREPRESENT10T"}}},
        {"a NIF of blanks and no name", representante("   ", ""),
         {{2, "NIFREPRESENT10T"}, {5, "NOMBREREPRESENT10T"}}},
        {"only the NIF of a person", representante("54362315K", ""), {{4, "NOMBREREPRESENT10T"}}},
    };
    for (const Caso& caso : casos) EXPECT_EQ(retenedor(caso), caso.esperadas) << caso.nombre;
}

// The name and the code go both ways in these look-ups: each can be what is searched for or what
// is handed back, so the variables are set again before a new search.
TEST_F(ReglasDireccion, ProvinceLookUpsHandBackCodeAndName) {
    const ListaCodigos& provincias = listas.item("PROVINCIAS");
    std::string nombre = "bizkaia ";
    bool encontrada = false;
    std::int32_t codigo = 0;
    EXPECT_TRUE(val.booValidarProvincia(provincias, nombre, encontrada, "E", codigo));
    EXPECT_TRUE(encontrada);
    EXPECT_EQ(codigo, 48);
    // The name comes back as the list writes it, without the blank that was typed.
    EXPECT_EQ(nombre, "BIZKAIA");

    // A name of the other language is found too, and handed back in the language asked for.
    for (const auto& [tecleado, idioma, devuelto] : std::vector<std::tuple<const char*, const char*, const char*>>{
             {" vizcaya", "E", "BIZKAIA"}, {"BIZKAIA", "C", "VIZCAYA"}, {"Gipuzkoa", "C", "GUIPUZCOA"}}) {
        nombre = tecleado;
        // Cleared on every round; otherwise the check for a code other than 0 could pass on the
        // code of the round before.
        codigo = 0;
        EXPECT_TRUE(val.booValidarProvincia(provincias, nombre, encontrada, idioma, codigo)) << tecleado;
        // Compared in upper case, so this check holds the language of the name and not the case in
        // which the list stores it.
        EXPECT_EQ(vb::UCase(nombre), devuelto) << tecleado;
        EXPECT_NE(codigo, 0) << tecleado;
    }

    nombre = "";
    codigo = 20;
    // With the last argument true the search goes by code and the name is only an output: 20 fills
    // in GUIPUZCOA over the empty text.
    EXPECT_TRUE(val.booValidarProvincia(provincias, nombre, encontrada, "C", codigo, true));
    EXPECT_EQ(nombre, "GUIPUZCOA");
    nombre = "SIN CAMBIO";
    codigo = 53;
    EXPECT_FALSE(val.booValidarProvincia(provincias, nombre, encontrada, "C", codigo, true));
    EXPECT_FALSE(encontrada);
    // A failed search by code leaves the caller's name as it was.
    EXPECT_EQ(nombre, "SIN CAMBIO");
    EXPECT_FALSE(val.booValidarProvincia(provincias, nombre, encontrada, "X", codigo));

    // The first two digits of a full code give the province: 28001 gives 28. An expected 0 stands
    // for a code that must be refused. The look-up itself accepts 98; it is the presenter's rule
    // that turns such a code down.
    for (const auto& [cp, esperado] : std::vector<std::pair<const char*, int>>{
             {"28001", 28}, {"98123", 98}, {"4", 4}, {"00123", 0}, {"99123", 0}}) {
        // After "4" the variable would still hold 4, and the refused "00123" could then fail on
        // that old value.
        codigo = 0;
        EXPECT_EQ(val.booValidarCodigoPostal(provincias, cp, encontrada, codigo), esperado != 0) << cp;
        EXPECT_EQ(codigo, esperado) << cp;
    }
}

TEST_F(ReglasDireccion, ProvinceWalkStopsAtTheListSize) {
    // 53 entries are visited under 1 to 52 and then 98: an entry under 53 is never found.
    ListaCodigos provincias = listas.item("PROVINCIAS");
    // One entry goes out and one comes in, so the size stays at 53 and the walk still takes 53
    // steps. The last step asks for 98, which is gone, and the new entry is not reached.
    provincias.remove("K_98");
    provincias.add(EntradaLista{"53", "NUEVA", "BERRIA"}, "K_53");
    std::string nombre = "NUEVA";
    // Starts as true, so the check below shows that the failed search clears it.
    bool encontrada = true;
    std::int32_t codigo = 0;
    EXPECT_FALSE(val.booValidarProvincia(provincias, nombre, encontrada, "C", codigo));
    EXPECT_FALSE(encontrada);
}

TEST_F(ReglasDireccion, ProvinceWalkOfTheListsInUseFollowsTheirChanges) {
    // The walk of a list in use is read once; a change of the list is seen at the next
    // look-up, and a key that goes missing still ends the walk where it stands.
    ListaCodigos& provincias = listas.item("PROVINCIAS");  // edited below without the lists
    std::string nombre = "BIZKAIA";
    bool encontrada = false;
    std::int32_t codigo = 0;
    // Both look-ups must succeed before the list is touched. They make the validator read the
    // walk, and without them the later checks would not show that a walk already read is renewed.
    ASSERT_TRUE(val.booValidarProvincia(provincias, nombre, encontrada, "E", codigo));
    ASSERT_TRUE(val.booValidarCodigoPostal(provincias, "48001", encontrada, codigo));

    // The entry is changed in place, with no key added or removed, so the size of the list gives
    // no hint of the change. The old name must stop matching at once and the new one must be
    // found.
    provincias.item("K_48").DES_EUS = "Bizkaia Berria";
    nombre = "BIZKAIA";
    EXPECT_FALSE(val.booValidarProvincia(provincias, nombre, encontrada, "E", codigo));
    nombre = "bizkaia berria";
    EXPECT_TRUE(val.booValidarProvincia(provincias, nombre, encontrada, "E", codigo));
    // The text handed back keeps the case of the list; it is not upper-cased.
    EXPECT_EQ(nombre, "Bizkaia Berria");

    // The gap at 10 splits the list: 04 comes before it and is still found, while 48 lies behind
    // it and is out of reach although its entry is there.
    provincias.remove("K_10");
    codigo = 0;
    EXPECT_TRUE(val.booValidarCodigoPostal(provincias, "04001", encontrada, codigo));
    EXPECT_EQ(codigo, 4);
    // The expectation has to be set before the call, because a postal code search that runs into
    // the gap shows a message. The search for 04001 ends before the gap and needs none.
    dialogos->expectMessage("").titled("Validar Codigo Postal");
    codigo = 0;
    EXPECT_FALSE(val.booValidarCodigoPostal(provincias, "48001", encontrada, codigo));
    EXPECT_FALSE(encontrada);
    nombre = "bizkaia berria";
    EXPECT_FALSE(val.booValidarProvincia(provincias, nombre, encontrada, "E", codigo));
    // The name typed by the user survives the failed search.
    EXPECT_EQ(nombre, "bizkaia berria");
}

TEST_F(ReglasDireccion, MissingListsReportTheCodeOfTheirRule) {
    // A catalogue without the street-type and province lists refuses every code that
    // should be found in them, instead of passing it.
    vb::Collection<ListaCodigos> sinListas;
    val.colListas(sinListas);
    auto lista = nuevaLista();
    EXPECT_FALSE(val.booValidarPresentador(presentadorCorrecto(), "C", *lista));
    // A missing list gives the same code as a value that is not in it: 64 for an abbreviation or a
    // province name, 91 for a province code and 87 for a postal code.
    EXPECT_EQ(fixture190::entradas(*lista),
              (Entradas{{64, "SIGLAS"}, {64, "PROVINCIA"}, {91, "PROVINCIA_COD"}, {87, "CP"}}));
}

// The name rules count words with this function, so a run of blanks must not add any: "SMITH
// JOHN" has to stay at two words.
TEST(NumeroPalabras, RunsOfBlanksCountOnce) {
    EXPECT_EQ(lngNumeroPalabras(""), 0);
    // Blanks alone make no word, the same as an empty text.
    EXPECT_EQ(lngNumeroPalabras("   "), 0);
    EXPECT_EQ(lngNumeroPalabras("ANA"), 1);
    // Blanks at either end add nothing, and the runs between the words count once each, which
    // leaves three.
    EXPECT_EQ(lngNumeroPalabras("  GARCIA   PEREZ  LUIS "), 3);
    // Only blanks separate words. The two at the first gap part IBÁÑEZ from the rest, and the tab
    // keeps PEÑA and ÚRSULA together as the second word.
    EXPECT_EQ(lngNumeroPalabras(" IBÁÑEZ  PEÑA\tÚRSULA "), 2);  // not plain ASCII; a tab joins
}

}  // namespace
