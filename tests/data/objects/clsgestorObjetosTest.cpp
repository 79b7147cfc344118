/*
 * Drives the object manager from a database table to definitions, instances and their screen,
 * file, box-table and XML texts. The fixture tests load rows with cargar, usually create an
 * instance with crear, write values with AsignarValor and compare what comes out. Order matters:
 * the load comes before the instances, and an expected dialog is scripted before the call that
 * raises it. Several tests edit rows through references into gestor.Objetos, to check that results
 * follow the live rows and not what was read earlier. Collections count from 1, and the flattened
 * views are keyed by K_ plus a number.
 */
#include "data/objects/clsgestorObjetos.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "data/objects/ModuloObjetos.h"
#include "data/objects/ObjetosFixture.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

using fixture::Propiedad;

// The amount is given as text so that no floating-point literal enters an expected value. The text
// must parse, because value() is taken without a check.
vb::Currency cur(const char* text) { return vb::Currency::parse(text).value(); }

// Eight DECLARA properties, each with its own mix of type and data type, and one ANEXO property.
// Tests rely on the positions and counts: p[8] is the ANEXO row, counters 1 to 8 belong to
// DECLARA, NIF alone has no box number, and NUMERO alone has an alternative counter.
std::vector<Propiedad> catalogo() {
    std::vector<Propiedad> p(9);
    // The blanks and lower case in "s " and " nif " are deliberate input: the property must still
    // count as mandatory, and its XML marker must still read NIF.
    p[0] = {.objeto = "DECLARA", .orden = 1, .campo = "NIF", .num = "9", .contador = "1", .obligatorio = "s ",
            .varXml = " nif "};
    p[1] = {.objeto = "DECLARA", .orden = 2, .campo = "IMPORTE", .tipo = "CUR", .tipoDato = "IMPORTE", .num = "2",
            .contador = "2", .partida = "10"};
    p[2] = {.objeto = "DECLARA", .orden = 3, .campo = "NUMERO", .tipo = "LNG", .tipoDato = "ENTERO", .num = "5",
            .contador = "3", .contadorAlternativo = "30", .partida = "11", .valDef = "2.5"};
    p[3] = {.objeto = "DECLARA", .orden = 4, .campo = "MARCA", .tipo = "BOO", .tipoDato = "LOGICO", .contador = "4",
            .partida = "12", .valDef = "S"};
    p[4] = {.objeto = "DECLARA", .orden = 5, .campo = "FECHA", .tipoDato = "FECHA", .contador = "5", .partida = "13",
            .varXml = "fecha"};
    p[5] = {.objeto = "DECLARA", .orden = 6, .campo = "PORC", .tipo = "CUR", .tipoDato = "PORCENTAJE", .contador = "6",
            .partida = "14", .decimales = "2"};
    p[6] = {.objeto = "DECLARA", .orden = 7, .campo = "COD", .tipo = "LNG", .tipoDato = "CODIGO", .num = "3",
            .contador = "7", .partida = "15"};
    p[7] = {.objeto = "DECLARA", .orden = 8, .campo = "EDIT", .tipo = "CUR", .tipoDato = "ENTERO_EDIT", .contador = "8",
            .partida = "16", .valDef = "1234.5"};
    p[8] = {.objeto = "ANEXO", .orden = 1, .campo = "TEXTO", .partida = "20", .valDef = "  ABC  ", .desCas = "Texto",
            .desEus = "Testua"};
    return p;
}

// Holds one database and one manager per test; gtest builds a new fixture object for each TEST_F,
// so edits to the definitions do not leak between tests.
class GestorObjetos : public ::testing::Test {
protected:
    // Returns void because ASSERT_EQ needs it, and a failed assertion here leaves this helper but
    // not the calling test. Pass esperado = false for a load that reports a problem; what was read
    // before or around the problem can still be inspected afterwards.
    void cargar(const std::vector<Propiedad>& propiedades, bool esperado = true) {
        base = db::Database::create(dir.file("cat.db"));
        fixture::crearTablaObjetos(*base, propiedades);
        ASSERT_EQ(gestor.booCargarGestorObjetos(*base, "OBJETOS"), esperado);
    }
    // Uses EXPECT_TRUE because ASSERT_TRUE cannot be used in a function that returns a value.
    // After a failure the test goes on with whatever the instance holds.
    ValoresObjeto crear(const std::string& objeto) {
        ValoresObjeto instancia;
        EXPECT_TRUE(gestor.booCrearObjeto(objeto, instancia));
        return instancia;
    }

    // Members are destroyed in reverse order, so the directory declared first outlives the
    // database whose file lies in it, and the dialogs outlive the manager.
    testing_support::TempDir dir;
    testing_support::ScopedScriptedDialogs dialogs;
    std::unique_ptr<db::Database> base;
    clsgestorObjetos gestor;
};

TEST_F(GestorObjetos, LoadsObjectsInNameOrderAndAnswersMetadata) {
    EXPECT_EQ(gestor.lngNumObjetos(), 0);
    cargar(catalogo());
    ASSERT_EQ(gestor.lngNumObjetos(), 2);
    // ANEXO is number 1 although catalogo lists it last. Positions just outside the range, 0 and 3
    // here, give an empty name.
    EXPECT_EQ(gestor.strNombreObjeto(1), "ANEXO");
    EXPECT_EQ(gestor.strNombreObjeto(2), "DECLARA");
    EXPECT_EQ(gestor.strNombreObjeto(0), "");
    EXPECT_EQ(gestor.strNombreObjeto(3), "");
    // Object and property names are found whatever their case.
    EXPECT_EQ(gestor.strTipoMemoria("declara", "importe"), "CUR");
    EXPECT_EQ(gestor.strTipoDato("DECLARA", "PORC"), "PORCENTAJE");
    EXPECT_EQ(gestor.lngNumero("DECLARA", "NIF"), 9);
    EXPECT_EQ(gestor.lngContador("DECLARA", "NUMERO"), 3);
    EXPECT_EQ(gestor.lngContadorAlternativo("DECLARA", "NUMERO"), 30);
    EXPECT_EQ(gestor.intDecimales("DECLARA", "PORC"), 2);
    // A blank DECIMALES or PARTIDA cell reads as 0 without being treated as an error.
    EXPECT_EQ(gestor.intDecimales("DECLARA", "NIF"), 0);
    EXPECT_EQ(gestor.lngPartida("DECLARA", "NIF"), 0);
    // The language code is accepted with blanks around it and in lower case: " e " picks DES_EUS,
    // while an empty code falls back to DES_CAS.
    EXPECT_EQ(gestor.strDescripcion("ANEXO", "TEXTO", " e "), "Testua");
    EXPECT_EQ(gestor.strDescripcion("ANEXO", "TEXTO", ""), "Texto");
    // The outputs start with text that matches nothing, so the checks show both that a hit
    // overwrites them and that a miss, box 99, clears them.
    std::string objeto = "x", propiedad = "y";
    EXPECT_TRUE(gestor.booObtenerObjetoyPropiedadPorPartida(20, objeto, propiedad));
    EXPECT_EQ(objeto + "." + propiedad, "ANEXO.TEXTO");
    EXPECT_FALSE(gestor.booObtenerObjetoyPropiedadPorPartida(99, objeto, propiedad));
    EXPECT_EQ(objeto + propiedad, "");
    // NIF has a blank box number, which reads as 0, yet 0 must not be registered as a box.
    EXPECT_FALSE(gestor.booExisteNumeroPartida(0));

    // The title tells which lookup failed: an unknown object is reported under "Numero", an
    // unknown property of a known object under "Longitud del campo". Both return 0.
    dialogs->expectMessage("").titled("Numero");
    EXPECT_EQ(gestor.lngNumero("NADA", "NIF"), 0);
    dialogs->expectMessage("").titled("Longitud del campo");
    EXPECT_EQ(gestor.lngNumero("DECLARA", "NADA"), 0);
}

TEST_F(GestorObjetos, ObjectsLoadInTheDatabaseTextOrder) {
    // The rows are inserted out of order on purpose. Comparing bytes would put "bajo" after
    // DECLARA, since lower-case letters follow upper-case ones. Within ANEXO, ORDEN decides, so
    // PRIMERA comes first though it was inserted last.
    cargar({{.objeto = "DECLARA", .orden = 1, .campo = "A"},
            {.objeto = "bajo", .orden = 1, .campo = "A"},
            {.objeto = "ANEXO", .orden = 2, .campo = "SEGUNDA"},
            {.objeto = "ANEXO", .orden = 1, .campo = "PRIMERA"}});
    ASSERT_EQ(gestor.lngNumObjetos(), 3);
    EXPECT_EQ(gestor.strNombreObjeto(2), "bajo");  // case ignored, as the database sorts
    ListaNombres nombres;
    gestor.ObtenerListaPropiedades("ANEXO", nombres);
    EXPECT_EQ(nombres[1] + " " + nombres[2], "PRIMERA SEGUNDA");
}

// A box number may belong to one property in the whole catalogue, not one per object. A clash
// makes the load return false, but both objects stay loaded and the later property loses just its
// place in the box index.
TEST_F(GestorObjetos, TwoPropertiesWithOneBoxNumber) {
    auto p = catalogo();
    p[8].partida = "10";  // ANEXO loads first and keeps box 10
    dialogs->expectMessage("Hay dos propiedades con el mismo número de partida '10'").titled("Agregar Indice");
    dialogs->expectMessage("Error al cargar el objeto 'DECLARA'.");
    cargar(p, false);
    EXPECT_EQ(gestor.lngNumObjetos(), 2);
    EXPECT_EQ(gestor.strTipoMemoria("DECLARA", "IMPORTE"), "CUR");  // still defined
    std::string objeto, propiedad;
    ASSERT_TRUE(gestor.booObtenerObjetoyPropiedadPorPartida(10, objeto, propiedad));
    EXPECT_EQ(objeto, "ANEXO");
}

// Property names clash regardless of case, so "texto" repeats TEXTO. Loading of that object stops
// at the repeated row, which is why OTRO, two rows after TEXTO, is missing from the list as well.
TEST_F(GestorObjetos, ARepeatedPropertyStopsItsObject) {
    auto p = catalogo();
    p.push_back({.objeto = "ANEXO", .orden = 2, .campo = "texto"});
    p.push_back({.objeto = "ANEXO", .orden = 3, .campo = "OTRO"});
    dialogs->expectMessage("").titled("Cargar Propiedad");
    dialogs->expectMessage("Error al cargar el objeto 'ANEXO'.");
    cargar(p, false);
    ListaNombres nombres;
    gestor.ObtenerListaPropiedades("ANEXO", nombres);
    ASSERT_EQ(nombres.count(), 1);
    EXPECT_EQ(nombres[1], "TEXTO");
}

// A table with no rows is a valid catalogue of zero objects, whereas a table that cannot be read
// makes the load return false.
TEST_F(GestorObjetos, AnEmptyCatalogueLoadsAndAnUnreadableOneFails) {
    cargar({});
    EXPECT_EQ(gestor.lngNumObjetos(), 0);
    dialogs->expectMessage("").titled("booBAS_CargarColeccion");
    // anyTimes leaves open how often the lower-level query reports, so the test does not depend on
    // that number.
    dialogs->expectMessage("").titled("colConsultaDAO").anyTimes();
    EXPECT_FALSE(gestor.booCargarGestorObjetos(*base, "NO_EXISTE"));
}

TEST_F(GestorObjetos, InstancesStartAtTheirDefaults) {
    auto p = catalogo();
    // DAT is not a known memory type. The row loads without complaint and is left out when an
    // instance is created, which still succeeds.
    p.push_back({.objeto = "ANEXO", .orden = 2, .campo = "RARO", .tipo = "DAT"});
    cargar(p);
    dialogs->expectMessage("Propiedad de tipo desconocido 'DAT'").titled("Crear Objeto");
    ValoresObjeto anexo;
    // This leftover shows that booCrearObjeto empties the instance it is given: afterwards the
    // count is 1 and the one entry is TEXTO.
    anexo.add(vb::Variant("viejo"), "VIEJO");
    ASSERT_TRUE(gestor.booCrearObjeto("ANEXO", anexo));
    ASSERT_EQ(anexo.count(), 1);
    // The default "  ABC  " loses its outer blanks on the way into the instance.
    EXPECT_EQ(anexo["TEXTO"].toString(), "ABC");
    dialogs->expectMessage("Propiedad de tipo desconocido 'DAT'").titled("Crear Objeto");
    ASSERT_TRUE(gestor.booCrearObjeto("ANEXO", anexo));  // told again for every instance
    ASSERT_EQ(anexo.count(), 1);

    ValoresObjeto d = crear("DECLARA");
    EXPECT_EQ(d["NUMERO"].type(), vb::VarType::Long);
    EXPECT_EQ(d["NUMERO"].toLong(), 2);  // 2.5 halves to even
    EXPECT_EQ(d["MARCA"].toBoolean(), true);
    EXPECT_EQ(d["IMPORTE"].toCurrency(), cur("0"));
    // A Currency default rounds halves differently from a Long one: 1234.5 becomes 1235 here,
    // where half-to-even would give 1234.
    EXPECT_EQ(d["EDIT"].toCurrency(), cur("1235"));  // brought to its DECIMALES (none)

    // Each VAL_DEF is read both as a Long and as a Boolean. "3.5" rounds to 4, "12abc" gives its
    // leading digits, 12, and text with no leading digits gives 0. For the Boolean an upper-case
    // "S" means true and a lower-case "s" does not.
    struct Case {
        const char* valDef;
        std::int32_t lng;
        bool boo;
    } cases[] = {{"3.5", 4, false}, {"12abc", 12, false}, {"abc", 0, false}, {"s", 0, false}, {"S", 0, true}};
    for (const auto& c : cases) {
        clsgestorObjetos otro;
        // The distance from the start of the array is the case number, so the cases use separate
        // files, d0.db to d4.db, and no table is created twice in one database.
        auto base2 = db::Database::create(dir.file(std::string("d") + std::to_string(&c - cases) + ".db"));
        fixture::crearTablaObjetos(*base2, {{.objeto = "X", .orden = 1, .campo = "L", .tipo = "LNG", .valDef = c.valDef},
                                            {.objeto = "X", .orden = 2, .campo = "B", .tipo = "BOO", .valDef = c.valDef}});
        ASSERT_TRUE(otro.booCargarGestorObjetos(*base2, "OBJETOS"));
        EXPECT_EQ(otro.varValorDefecto("X", "L").toLong(), c.lng) << c.valDef;
        EXPECT_EQ(otro.varValorDefecto("X", "B").toBoolean(), c.boo) << c.valDef;
    }
}

TEST_F(GestorObjetos, TypedAccessRefusesAWrongType) {
    cargar(catalogo());
    ValoresObjeto d = crear("DECLARA");
    // The type already held by the receiving variable is what RecuperarValor checks. A Long does
    // not fit a CUR property, so the call fails and the 7 is left untouched.
    vb::Variant entero = std::int32_t{7};
    dialogs->expectMessage("Intenta recuperar la propiedad 'IMPORTE' del objeto 'DECLARA' una variable que no es del "
                           "tipo 'CUR'");
    EXPECT_FALSE(gestor.RecuperarValor("DECLARA", "IMPORTE", entero, d));
    EXPECT_EQ(entero.toLong(), 7);

    dialogs->expectMessage("Intenta asignar a la propiedad 'NUMERO' del objeto 'DECLARA' una variable que no es del "
                           "tipo 'LNG'")
        .titled("Asignar Valor");
    // Text is not converted even when it looks like a number: "12" is refused for a LNG property,
    // and the instance keeps its default of 2.
    EXPECT_FALSE(gestor.AsignarValor("DECLARA", "NUMERO", vb::Variant("12"), d));
    EXPECT_EQ(d["NUMERO"].toLong(), 2);

    vb::Variant importe = cur("10.5");
    ASSERT_TRUE(gestor.AsignarValor("DECLARA", "IMPORTE", importe, d));
    importe = cur("99");  // the instance keeps its own copy
    EXPECT_EQ(d.keyAt(d.count()), "IMPORTE");  // written values move last
    // The receiver has to hold a Currency before the call, even a zero one, or the read would be
    // refused as above.
    vb::Variant leido = vb::Currency();
    ASSERT_TRUE(gestor.RecuperarValor("DECLARA", "importe", leido, d));
    EXPECT_EQ(leido.toCurrency(), cur("10.5"));

    dialogs->expectMessage("").titled("Asignar Valor");
    // Assigning replaces a value that is already there; it does not add a missing property. An
    // instance that was not created from the definition is therefore refused and stays empty.
    ValoresObjeto vacio;
    EXPECT_FALSE(gestor.AsignarValor("DECLARA", "IMPORTE", importe, vacio));
    EXPECT_TRUE(vacio.empty());
}

// What counts as empty depends on the value: text of blanks and a zero amount do, while 0.01 and a
// true Boolean do not. An empty value is an error just when the property is also mandatory, hence
// NIF fails and PORC passes.
TEST_F(GestorObjetos, EmptyMandatoryAndCounter) {
    cargar(catalogo());
    ValoresObjeto d = crear("DECLARA");
    ASSERT_TRUE(gestor.AsignarValor("DECLARA", "NIF", vb::Variant("   "), d));
    EXPECT_TRUE(gestor.booVacio("DECLARA", "NIF", d));
    EXPECT_TRUE(gestor.booErrorDatoObligatorio("DECLARA", "NIF", d));  // OBLIGATORIO "s "
    EXPECT_FALSE(gestor.booVacio("DECLARA", "MARCA", d));
    ASSERT_TRUE(gestor.AsignarValor("DECLARA", "IMPORTE", vb::Variant(cur("0.01")), d));
    EXPECT_FALSE(gestor.booVacio("DECLARA", "IMPORTE", d));
    EXPECT_TRUE(gestor.booVacio("DECLARA", "PORC", d));
    EXPECT_FALSE(gestor.booErrorDatoObligatorio("DECLARA", "PORC", d));  // not mandatory
    // The key is written on success alone. NUMERO has counter 3 and gives K_3; TEXTO has counter
    // 0, so the call returns false and K_3 remains.
    std::string key = "viejo";
    EXPECT_TRUE(gestor.booContador("DECLARA", "NUMERO", d, key));
    EXPECT_EQ(key, "K_3");
    EXPECT_FALSE(gestor.booContador("ANEXO", "TEXTO", d, key));
    EXPECT_EQ(key, "K_3");
}

// The memory type and mandatory mark kept from loading give way to a row edited afterwards.
TEST_F(GestorObjetos, RowsEditedAfterLoadingAreReadAgain) {
    cargar(catalogo());
    ValoresObjeto d = crear("DECLARA");
    // This is a reference into the live definition, so the edits below reach the manager without a
    // reload.
    FilaConsulta& importe = gestor.Objetos.item("DECLARA").Propiedades.item("IMPORTE");
    // Replacing a cell means removing and adding it, which also changes its position in the row.
    // The new type is written " lng" to check that an edited cell is trimmed and upper-cased like
    // a loaded one.
    importe.remove("TIPO");
    importe.add(" lng", "TIPO");  // now last in its row
    importe.remove("OBLIGATORIO");
    importe.add("s", "OBLIGATORIO");
    EXPECT_EQ(gestor.strTipoMemoria("DECLARA", "IMPORTE"), "LNG");
    // The property now takes a Long, although d was created while it was a CUR. Zero is empty, and
    // with the new mandatory mark that becomes an error.
    ASSERT_TRUE(gestor.AsignarValor("DECLARA", "IMPORTE", vb::Variant(std::int32_t{0}), d));
    EXPECT_TRUE(gestor.booErrorDatoObligatorio("DECLARA", "IMPORTE", d));
    dialogs->expectMessage("Intenta recuperar la propiedad 'IMPORTE' del objeto 'DECLARA' una variable que no es del "
                           "tipo 'LNG'");
    // A Currency receiver matched this property before the edit and must now be refused.
    vb::Variant moneda = vb::Currency();
    EXPECT_FALSE(gestor.RecuperarValor("DECLARA", "IMPORTE", moneda, d));

    // A row added straight to the definition is read as the loaded ones.
    FilaConsulta extra = gestor.Objetos.item("DECLARA").Propiedades.item("NIF");
    // extra is a copy, so NIF itself does not change. CAMPO is replaced as well as the key, so
    // that the row names the same property it is stored under.
    extra.remove("CAMPO");
    extra.add("EXTRA", "CAMPO");
    gestor.Objetos.item("DECLARA").Propiedades.add(std::move(extra), "EXTRA");
    // d was created before the row existed and has no EXTRA entry, so the value is added by hand.
    // The row inherits NIF's mandatory mark, but "x" is not empty and so is no error.
    d.add(vb::Variant("x"), "EXTRA");
    vb::Variant texto = std::string();
    ASSERT_TRUE(gestor.RecuperarValor("DECLARA", "extra", texto, d));
    EXPECT_EQ(texto.toString(), "x");
    EXPECT_FALSE(gestor.booErrorDatoObligatorio("DECLARA", "EXTRA", d));
}

// Instances and name lists made after loading follow rows edited or added since.
TEST_F(GestorObjetos, InstancesFollowRowsEditedAfterLoading) {
    cargar(catalogo());
    // Creating an instance before the edits matters: it lets the manager use the original rows
    // once, so a result remembered from that use would show up below.
    const ValoresObjeto antes = crear("DECLARA");
    EXPECT_EQ(antes["EDIT"].toCurrency(), cur("1235"));
    FilaConsulta& edit = gestor.Objetos.item("DECLARA").Propiedades.item("EDIT");
    edit.remove("VAL_DEF");
    edit.add("7", "VAL_DEF");
    EXPECT_EQ(crear("DECLARA")["EDIT"].toCurrency(), cur("7"));

    FilaConsulta extra = gestor.Objetos.item("DECLARA").Propiedades.item("NIF");
    extra.remove("CAMPO");
    extra.add("EXTRA", "CAMPO");
    gestor.Objetos.item("DECLARA").Propiedades.add(std::move(extra), "EXTRA");
    const ValoresObjeto despues = crear("DECLARA");
    ASSERT_EQ(despues.count(), antes.count() + 1);
    // A row added to the definition goes to the end, and instances and name lists both keep that
    // order.
    EXPECT_EQ(despues.keyAt(despues.count()), "EXTRA");
    ListaNombres nombres;
    gestor.ObtenerListaPropiedades("DECLARA", nombres);
    ASSERT_EQ(nombres.count(), despues.count());
    EXPECT_EQ(nombres[nombres.count()], "EXTRA");
}

// Screen, file and box-table texts of one property holding one value.
struct Formato {
    // pan, fic and partida are the texts expected from strValorPAN, strValorFIC and
    // strValorTablaPartidas, in that order.
    const char* propiedad;
    vb::Variant valor;
    const char* pan;
    const char* fic;
    const char* partida;
};

TEST_F(GestorObjetos, ScreenFileAndBoxTexts) {
    cargar(catalogo());
    const clsDefinicionObjeto& def = gestor.Objetos["DECLARA"];
    // 1234.5 becomes "1.234,50" on screen, "1234.50" in the file and "123450" in the box, where
    // the separator is dropped. Zero is blank on screen and in the box but "0" in the file. 0.004
    // is not zero, so it prints as rounded zeros, and -0.004 loses its sign. COD is padded on
    // screen to its NUM of 3 but not cut when longer. The date 1/2/06 gets a full year, while
    // month 13 gives empty texts; neither has the eight digits the box needs.
    const Formato cases[] = {
        {"IMPORTE", cur("1234.5"), "1.234,50", "1234.50", "123450"},
        {"IMPORTE", cur("-1.5"), "-1,50", "-1.50", "-150"},
        {"IMPORTE", cur("0.004"), "0,00", "0.00", "000"},
        {"IMPORTE", cur("-0.004"), "0,00", "0.00", "000"},
        {"IMPORTE", cur("0"), "", "0", ""},
        {"EDIT", cur("1234567"), "1.234.567", "1234567", "1234567"},
        {"EDIT", cur("999.5"), "1.000", "1000", "1000"},
        {"EDIT", cur("0"), "", "0", ""},
        {"PORC", cur("12.345"), "12,35", "12.35", "1235"},
        {"PORC", cur("0.001"), "0,00", "0.00", "0"},
        {"MARCA", true, "X", "X", "1"},
        {"MARCA", false, "", "", ""},
        {"COD", std::int32_t{7}, "007", "7", "7"},
        {"COD", std::int32_t{0}, "000", "0", ""},
        {"COD", std::int32_t{12345}, "12345", "12345", "12345"},
        {"NUMERO", std::int32_t{-5}, "-5", "-5", "-5"},
        {"NUMERO", std::int32_t{0}, "", "0", ""},
        {"NIF", " 1234 ", "1234", "1234", "1234"},
        {"FECHA", "1/2/06", "01-02-2006", "20060201", ""},
        {"FECHA", "31/13/2006", "", "", ""},
    };
    for (const auto& c : cases) {
        // A new instance for each row keeps a value written by one case out of the next.
        ValoresObjeto d = crear("DECLARA");
        ASSERT_TRUE(gestor.AsignarValor("DECLARA", c.propiedad, c.valor, d)) << c.propiedad;
        const bool texto = true;
        EXPECT_EQ(def.strValorPAN(c.propiedad, d, "C"), c.pan) << c.propiedad << " " << c.valor.toString();
        EXPECT_EQ(def.strValorFIC(c.propiedad, d), c.fic) << c.propiedad << " " << c.valor.toString();
        EXPECT_EQ(def.strValorTablaPartidas(c.propiedad, d, texto), c.partida) << c.propiedad << " " << c.valor.toString();
    }
    ValoresObjeto d = crear("DECLARA");
    // Eight digits, day first, are the form the box table accepts: 01022006 gives 20060201. The
    // date is delivered when text is asked for and left blank otherwise. On screen, language "e"
    // puts the year first.
    ASSERT_TRUE(gestor.AsignarValor("DECLARA", "FECHA", vb::Variant("01022006"), d));
    EXPECT_EQ(def.strValorPAN("FECHA", d, "e"), "2006-02-01");
    const bool conTexto = true, sinTexto = false;
    EXPECT_EQ(def.strValorTablaPartidas("FECHA", d, conTexto), "20060201");
    EXPECT_EQ(def.strValorTablaPartidas("FECHA", d, sinTexto), "");

    dialogs->expectMessage("").titled("Valor PAN");
    EXPECT_EQ(def.strValorPAN("NADA", d, "C"), "");
}

TEST_F(GestorObjetos, BoxTableAmountsAreScaledExactly) {
    cargar({{.objeto = "R", .orden = 1, .campo = "P6", .tipo = "CUR", .tipoDato = "REAL", .partida = "1", .decimales = "6"},
            {.objeto = "R", .orden = 2, .campo = "P0", .tipo = "CUR", .tipoDato = "REAL", .partida = "2"},
            {.objeto = "R", .orden = 3, .campo = "P2", .tipo = "CUR", .tipoDato = "PORCENTAJE", .partida = "3",
             .decimales = "2"}});
    const clsDefinicionObjeto& def = gestor.Objetos["R"];
    ValoresObjeto r = crear("R");
    ASSERT_TRUE(gestor.AsignarValor("R", "P6", vb::Variant(cur("1.2345")), r));
    ASSERT_TRUE(gestor.AsignarValor("R", "P0", vb::Variant(cur("12.5")), r));
    ASSERT_TRUE(gestor.AsignarValor("R", "P2", vb::Variant(cur("0.29")), r));
    const bool texto = false;
    EXPECT_EQ(def.strValorPAN("P6", r, "C"), "1,2345");  // four decimals at most on screen
    EXPECT_EQ(def.strValorFIC("P0", r), "13");
    EXPECT_EQ(def.strValorTablaPartidas("P6", r, texto), "1234500");
    EXPECT_EQ(def.strValorTablaPartidas("P2", r, texto), "29");
    // A floating-point product gives 3735887838914.4995 here, and the box 3735887838914.
    ASSERT_TRUE(gestor.AsignarValor("R", "P2", vb::Variant(cur("37358878389.145")), r));
    EXPECT_EQ(def.strValorTablaPartidas("P2", r, texto), "3735887838915");
    // Six more digits take this amount past the largest value a Currency can hold, so the call
    // reports it and returns empty text instead of a wrong number.
    ASSERT_TRUE(gestor.AsignarValor("R", "P6", vb::Variant(cur("922337203685.4775")), r));
    dialogs->expectMessage("").titled("Valor Tabla Partidas");
    EXPECT_EQ(def.strValorTablaPartidas("P6", r, texto), "");
}

// The file view and the typed access read a row edited after they were first used, and a
// definition put in place of another under its name after it was first found.
TEST_F(GestorObjetos, ViewsFollowRowsAndDefinitionsChangedAfterUse) {
    cargar(catalogo());
    ValoresObjeto d = crear("DECLARA");
    ASSERT_TRUE(gestor.AsignarValor("DECLARA", "IMPORTE", vb::Variant(cur("12.5")), d));
    // The file view is built once before the edits, so that anything it keeps from the first walk
    // is in place when the row changes.
    MAC antes;
    ASSERT_TRUE(gestor.booObtenerMAC_FIC(d, "DECLARA", antes, vb::Variant(false)));
    EXPECT_EQ(antes["K_2"], "12.50");

    FilaConsulta& importe = gestor.Objetos.item("DECLARA").Propiedades.item("IMPORTE");
    // Both the key and the text must change: the counter moves from 2 to 40, and ENTERO_EDIT has
    // no decimals here, so 12.5 turns from "12.50" into "13".
    importe.remove("CONTADOR");
    importe.add("40", "CONTADOR");
    importe.remove("TIPO_DATO");
    importe.add("ENTERO_EDIT", "TIPO_DATO");
    MAC despues;
    ASSERT_TRUE(gestor.booObtenerMAC_FIC(d, "DECLARA", despues, vb::Variant(false)));
    EXPECT_FALSE(despues.contains("K_2"));
    EXPECT_EQ(despues["K_40"], "13");

    // This first lookup has to come before the swap, because the point is a definition that was
    // already found under its name.
    EXPECT_EQ(gestor.strTipoMemoria("ANEXO", "TEXTO"), "STR");
    clsDefinicionObjeto otra = gestor.Objetos.item("DECLARA");
    otra.strNombre = "ANEXO";
    // The old definition is removed first to free the key ANEXO for the new one. Afterwards ANEXO
    // answers for IMPORTE and no longer knows TEXTO.
    gestor.Objetos.remove("ANEXO");
    gestor.Objetos.add(std::move(otra), "ANEXO");
    EXPECT_EQ(gestor.strTipoMemoria("ANEXO", "IMPORTE"), "CUR");
    dialogs->expectMessage("").titled("Tipo Memoria");
    EXPECT_EQ(gestor.strTipoMemoria("ANEXO", "TEXTO"), "");
}

TEST_F(GestorObjetos, FlattenedViews) {
    cargar(catalogo());
    ValoresObjeto d = crear("DECLARA");
    ASSERT_TRUE(gestor.AsignarValor("DECLARA", "IMPORTE", vb::Variant(cur("1234.5")), d));
    ASSERT_TRUE(gestor.AsignarValor("DECLARA", "FECHA", vb::Variant("1/2/06"), d));
    ASSERT_TRUE(gestor.AsignarValor("DECLARA", "NIF", vb::Variant("11111111H"), d));

    MAC imp;
    // The entries are keyed by CONTADOR, so IMPORTE with counter 2 is K_2. All eight DECLARA
    // properties have a counter and therefore an entry.
    ASSERT_TRUE(gestor.booObtenerMAC_IMP(d, "declara", imp, false, "C"));
    EXPECT_EQ(imp.count(), 8);
    EXPECT_EQ(imp["K_2"], "1.234,50");
    EXPECT_EQ(imp["K_5"], "01-02-2006");
    EXPECT_EQ(imp["K_6"], "");  // empty values are added too
    EXPECT_EQ(imp["K_8"], "1.235");

    MAC fic;
    ASSERT_TRUE(gestor.booObtenerMAC_FIC(d, "DECLARA", fic, vb::Variant(false)));
    EXPECT_EQ(fic["K_2"], "1234.50");
    EXPECT_EQ(fic["K_5"], "20060201");
    EXPECT_EQ(fic["K_6"], "0");
    EXPECT_EQ(fic["K_1"], "11111111H");

    MAC alternativo;
    // With true the keys come from CONTADOR_ALTERNATIVO. Properties whose alternative counter is 0
    // are skipped, which leaves NUMERO under K_30.
    ASSERT_TRUE(gestor.booObtenerMAC_FIC(d, "DECLARA", alternativo, vb::Variant(true)));
    EXPECT_EQ(alternativo.count(), 1);
    EXPECT_EQ(alternativo["K_30"], "2");

    // A counter already in the collection keeps its text; the walk goes on.
    MAC repetido;
    repetido.add("previo", "K_2");
    dialogs->expectMessage("").titled("Obtener MAC FIC");
    EXPECT_FALSE(gestor.booObtenerMAC_FIC(d, "DECLARA", repetido, vb::Variant(false)));
    EXPECT_EQ(repetido["K_2"], "previo");
    EXPECT_TRUE(repetido.contains("K_8"));

    dialogs->expectMessage("").titled("Obtener MAC_IMP");
    EXPECT_FALSE(gestor.booObtenerMAC_IMP(d, "NADA", imp, false, "C"));

    TablaPartidas numeros;
    // Keys are box numbers here, not counters. Without text, the NIF and date are left out, and so
    // are the zero amounts PORC and COD.
    ASSERT_TRUE(gestor.booObtenerTablaPartidas(d, "DECLARA", numeros, false));
    ASSERT_EQ(numeros.count(), 4);  // IMPORTE, NUMERO (2), MARCA, EDIT; no text, no zero amounts
    EXPECT_EQ(numeros["K_10"].VALOR, "123450");
    EXPECT_EQ(numeros["K_10"].PARTIDA, "10");
    EXPECT_EQ(numeros["K_11"].VALOR, "2");
    EXPECT_EQ(numeros["K_12"].VALOR, "1");
    EXPECT_EQ(numeros["K_16"].VALOR, "1235");
    TablaPartidas conTexto;
    ASSERT_TRUE(gestor.booObtenerTablaPartidas(d, "DECLARA", conTexto, true));
    EXPECT_FALSE(conTexto.contains("K_13"));  // the date has not 8 characters
}

// The walks read each property's own row: an unreadable cell is reported under its read's
// title and skipped, and a row whose columns stand elsewhere than in the first row reads the same.
TEST_F(GestorObjetos, WalksReadEachPropertysRow) {
    dialogs->expectMessage("").titled("Partida");  // the load reads the box numbers too
    // Row B cannot be used by either walk: its counter is blank and its box number "x" is not a
    // number. Rows A and C around it show that the walk continues past it.
    cargar({{.objeto = "W", .orden = 1, .campo = "A", .tipo = "CUR", .tipoDato = "IMPORTE", .contador = "1",
             .partida = "1"},
            {.objeto = "W", .orden = 2, .campo = "B", .contador = "", .partida = "x"},
            {.objeto = "W", .orden = 3, .campo = "C", .tipo = "LNG", .tipoDato = "CODIGO", .num = "4", .contador = "3",
             .partida = "3"}});
    ValoresObjeto w = crear("W");
    ASSERT_TRUE(gestor.AsignarValor("W", "A", vb::Variant(cur("2.5")), w));
    ASSERT_TRUE(gestor.AsignarValor("W", "C", vb::Variant(std::int32_t{7}), w));

    FilaConsulta& fila = gestor.Objetos["W"].Propiedades["C"];
    FilaConsulta invertida;
    // Rebuilds the row of C with its columns reversed; the collection counts from 1, so the loop
    // runs from count() down to 1. Code that reused column positions from row A would then read
    // the wrong cells.
    for (long i = fila.count(); i >= 1; --i) invertida.add(fila.item(i), fila.keyAt(i));
    // Assigning through the reference replaces the row inside the definition, not just a local
    // copy.
    fila = std::move(invertida);

    MAC imp;
    dialogs->expectMessage("").titled("Contador");
    // The unreadable counter of B is reported, yet the view still returns true and holds the other
    // two properties.
    ASSERT_TRUE(gestor.booObtenerMAC_IMP(w, "W", imp, false, "C"));
    ASSERT_EQ(imp.count(), 2);
    EXPECT_EQ(imp["K_1"], "2,50");
    EXPECT_EQ(imp["K_3"], "0007");

    TablaPartidas partidas;
    // B is a text property and this walk leaves text out, but its box number is read all the same
    // and so is reported.
    dialogs->expectMessage("").titled("Partida");
    ASSERT_TRUE(gestor.booObtenerTablaPartidas(w, "W", partidas, false));
    ASSERT_EQ(partidas.count(), 2);
    EXPECT_EQ(partidas["K_1"].VALOR, "250");
    EXPECT_EQ(partidas["K_3"].VALOR, "7");
}

TEST_F(GestorObjetos, XmlPlaceholders) {
    cargar(catalogo());
    // The number is padded to at least four digits and never cut, so 12345 stays whole; the name
    // is trimmed and upper-cased.
    EXPECT_EQ(MarcaVariableXML(7, "nif"), "($0007$NIF$)");
    EXPECT_EQ(MarcaVariableXML(12345, " nif "), "($12345$NIF$)");
    auto lista = gestor.colObtenerCamposVariableXML(" declara ");
    ASSERT_TRUE(lista.has_value());
    // NIF and FECHA are the DECLARA rows with a VAR_XML. The list keeps the stored text " nif " as
    // it is; trimming happens when the marker is built.
    ASSERT_EQ(lista->count(), 2);
    EXPECT_EQ((*lista)[1].CAMPO, "NIF");
    EXPECT_EQ((*lista)[1].VAR_XML, " nif ");
    ValoresObjeto d = crear("DECLARA");
    ASSERT_TRUE(gestor.booAsignarVariablesXML("DECLARA", 7, d));
    EXPECT_EQ(d["NIF"].toString(), "($0007$NIF$)");
    EXPECT_EQ(d["FECHA"].toString(), "($0007$FECHA$)");
    ValoresObjeto a = crear("ANEXO");
    // An object without XML variables is not an error: the call succeeds and TEXTO keeps its
    // default.
    ASSERT_TRUE(gestor.booAsignarVariablesXML("ANEXO", 1, a));
    EXPECT_EQ(a["TEXTO"].toString(), "ABC");

    // One unknown object produces three messages, since the failed search for the fields is
    // reported and then the failed assignment that needed it.
    dialogs->expectMessage("").titled("colObtenerCamposVariableXML");
    dialogs->expectMessage("No se pudo recuperar la definición del objeto 'NADA'.");
    dialogs->expectMessage("No se pudo recuperar la lista de campos variable XML");
    EXPECT_FALSE(gestor.booAsignarVariablesXML("NADA", 1, a));
}

TEST_F(GestorObjetos, CopiesGatheringAndDump) {
    cargar(catalogo());
    ValoresObjeto d = crear("DECLARA");
    ASSERT_TRUE(gestor.AsignarValor("DECLARA", "IMPORTE", vb::Variant(cur("3.25")), d));
    ValoresObjeto copia;
    ASSERT_TRUE(gestor.booCopiarObjeto("DECLARA", d, copia));
    EXPECT_EQ(copia["IMPORTE"].toCurrency(), cur("3.25"));
    EXPECT_EQ(copia.count(), d.count());

    DatosObjetos origen, destino;
    origen.add(d, "DECLARA");
    // Takes the instance stored under the name in origen into destino. The second call finds the
    // name already there, fails, and leaves destino with its single entry.
    ASSERT_TRUE(gestor.booAgregarObjeto_Col("DECLARA", origen, destino));
    dialogs->expectMessage("").titled("Agregar Objeto");
    dialogs->expectMessage("Compruebe que no le ha agregado antes.").titled("Agregar Objeto");
    EXPECT_FALSE(gestor.booAgregarObjeto_Col("DECLARA", origen, destino));
    EXPECT_EQ(destino.count(), 1);

    DatosObjetos todos;
    // Fills the collection with an entry for each loaded definition, so its count matches the two
    // objects of the catalogue.
    ASSERT_TRUE(gestor.booAgregarObjetos(todos));
    EXPECT_EQ(todos.count(), 2);
    EXPECT_TRUE(todos.contains("ANEXO"));

    gestor.MostrarValoresObjeto(dir.path().string(), d, "DECLARA");
    // Binary mode keeps the "\r\n" line ends as written, which the comparison below depends on.
    std::ifstream in(dir.path() / "QVD_DECLARA.TXT", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // rfind with position 0 tests for a prefix. IMPORTE was assigned and so stands last in d, yet
    // it is second in the file: the dump follows the order of the definition, not that of the
    // instance.
    EXPECT_EQ(text.str().rfind("NIF=\r\nIMPORTE=", 0), 0u) << text.str();
}

// These helpers need no loaded catalogue. The date must have eight digits once its blanks are
// trimmed, so the form with slashes gives an empty string. Removing the decimal point does not
// scale the number, so its decimals must already be written out.
TEST(ModuloObjetos, BoxTableHelpers) {
    EXPECT_EQ(ModuloObjetos::strFechaAAAAMMDD(" 31122006 "), "20061231");
    EXPECT_EQ(ModuloObjetos::strFechaAAAAMMDD("31/12/2006"), "");
    EXPECT_EQ(ModuloObjetos::strQuitarPuntoDecimal("1234.50"), "123450");
    EXPECT_EQ(ModuloObjetos::strQuitarPuntoDecimal(""), "");
}

}  // namespace
