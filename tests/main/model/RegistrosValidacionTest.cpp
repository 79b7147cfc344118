// Official records of the entities and the outcome of their validation.
#include <gtest/gtest.h>

#include "support/main/EntornoModelo.h"
#include "main/model/clsDeclaracion.h"
#include "main/model/clsPerceptor.h"
#include "main/model/clsPresentador.h"
#include "main/model/clsRetenedor.h"
#include "platform/db/Database.h"
#include "platform/vb/Strings.h"
#include "support/ScopedScriptedDialogs.h"

namespace {

using modelo_test::EntornoModelo;

// Amounts in these tests are written with a point as decimal mark, such as "1234.56". The text
// must be a valid amount, as the result is unwrapped without a check.
vb::Currency cur(const char* texto) { return vb::Currency::parse(texto).value(); }

// Adds up the field lengths the catalogue gives for one record type, so the expected length
// follows the catalogue and no figure has to be kept here.
std::int32_t longitudFormato(EntornoModelo& e, const char* tipo) {
    auto rst = e.catalogo.Dtb()->openRecordset(std::string("SELECT SUM(LONGITUD) FROM MI_FORMATO_ENTRADA WHERE TIPO_REG = ") +
                                               db::quoteText(tipo));
    // SUM without GROUP BY gives one row in any case, so the field can be read without testing for
    // an empty result.
    return static_cast<std::int32_t>(rst->field(0).value().toLong());
}

// Holds one filled object per entity. The objects are built by e.nuevo in their initialisers, so
// they must stay declared after e, and e after the dialogs.
class Registros : public ::testing::Test {
protected:
    testing_support::ScopedScriptedDialogs dialogos;
    EntornoModelo e;
    ValoresObjeto retenedor = e.nuevo("RETENEDOR");
    ValoresObjeto declaracion = e.nuevo("DEC_190");
    ValoresObjeto otros = e.nuevo("OTROS");
    ValoresObjeto perceptor = e.nuevo("PERCEPTOR");
    ValoresObjeto presentador = e.nuevo("PRESENTADOR");

    void SetUp() override {
        e.poner("RETENEDOR", retenedor, "NIF", "12345678Z");
        e.poner("RETENEDOR", retenedor, "NOMBRE", "DECLARANTE");
        e.poner("DEC_190", declaracion, "ENERO", cur("1234.56"));
        // January is the sole month with an amount, so the total has to equal it for the summary
        // to agree with itself.
        e.poner("DEC_190", declaracion, "TOTAL", cur("1234.56"));
        e.poner("PERCEPTOR", perceptor, "NIF", "87654321X");
        // A code other than "0" together with NOMBRE_REP makes this a represented recipient;
        // NOMBRE is left unset on purpose, since the minor's name goes into the record.
        e.poner("PERCEPTOR", perceptor, "COD_REP", "1");
        e.poner("PERCEPTOR", perceptor, "NOMBRE_REP", "MENOR DE EDAD");
        e.poner("PERCEPTOR", perceptor, "CLAVE_PER", "A");
        e.poner("PERCEPTOR", perceptor, "IMP_PERC_INT", cur("1000.5"));
        e.poner("PRESENTADOR", presentador, "NIF", "11111111H");
        e.poner("PRESENTADOR", presentador, "NOMBRE", "PRESENTADOR");
    }
};

TEST_F(Registros, EachEntityRendersItsRecordsInOrderAtTheirFormatsLengths) {
    vb::Collection<std::string> registros;
    // All three calls append to the same collection, so their sequence decides the record order
    // checked below.
    ASSERT_TRUE(clsPresentador(*e.s).booObtenerRegistros(presentador, otros, registros));
    ASSERT_TRUE(clsRetenedor(*e.s).booObtenerRegistros(retenedor, declaracion, otros, registros));
    ASSERT_TRUE(clsPerceptor(*e.s).booObtenerRegistroPerceptor(retenedor, perceptor, otros, registros));
    ASSERT_EQ(registros.count(), 5);
    const char* tipos[] = {"0", "6", "1", "8", "2"};
    for (long i = 1; i <= 5; ++i) {
        // The collection counts from 1 and the array from 0, hence i - 1. The first character of a
        // record is its type.
        EXPECT_EQ(registros.item(i).substr(0, 1), tipos[i - 1]);
        EXPECT_EQ(static_cast<std::int32_t>(vb::Len(registros.item(i))), longitudFormato(e, tipos[i - 1])) << i;
    }
    // A represented recipient: the representative's NIF in NIF_REP, the minor's name.
    const std::string& registro2 = registros.item(5);
    EXPECT_NE(registro2.find("87654321X"), std::string::npos);
    EXPECT_NE(registro2.find("MENOR DE EDAD"), std::string::npos);
}

TEST_F(Registros, AFailingRecordEngineFailsTheStepAndAddsNothing) {
    // An engine that has been given no formats, so each lookup of a record type in it fails.
    formats::clsProcesadorFicheros sinFormatos;
    ServiciosModelo s = *e.s;
    // Same services as the environment except for the record engine. The values are matched by
    // position, so their order must follow the declaration of ServiciosModelo.
    ServiciosModelo otro{s.GestorObjetos, s.GestorConexSQL, s.BDEscritura, s.GesVal190, s.GestorErrores,
                         s.GestorMensajes, sinFormatos, s.Listas, s.booDesMarcar, s.strAdministracion,
                         s.strCarpetaTrabajo};
    // The engine's own boxes: its error title first, then the missing format.
    dialogos->expectMessage("").titled("MAC_FTO");
    dialogos->expectMessage("No se encuentra el formato '1'.").titled("Generar registro");
    dialogos->expectMessage("").titled("MAC_FTO");
    dialogos->expectMessage("No se encuentra el formato '2'.").titled("Generar registro");
    vb::Collection<std::string> registros;
    EXPECT_FALSE(clsRetenedor(otro).booObtenerRegistros(retenedor, declaracion, otros, registros));
    EXPECT_FALSE(clsPerceptor(otro).booObtenerRegistroPerceptor(retenedor, perceptor, otros, registros));
    // A failed step must not leave a partial or empty record behind, as the collection would go on
    // to be used as the content of the filing.
    EXPECT_EQ(registros.count(), 0);
}

// One entity builds the records of many recipients, reusing the declarant's and the filing
// values' file texts: each record and its messages are those a fresh entity gives.
TEST_F(Registros, ARecipientsRecordIsTheSameWhateverRecordsTheEntityBuiltBefore) {
    // A copy that differs in the NIF alone; if the entity went on using the first declarant's
    // text, the wrong NIF would turn up in the record.
    ValoresObjeto otroRetenedor = retenedor;
    e.poner("RETENEDOR", otroRetenedor, "NIF", "B64717838");
    ValoresObjeto sinNombre = retenedor;
    sinNombre.remove("NOMBRE");  // its file text is missed, with a message
    ValoresObjeto otrosSinEjercicio = otros;
    // Removes the first value by position, so what is missing depends on the order in which
    // e.nuevo fills OTROS.
    otrosSinEjercicio.remove(1);
    // Boxes are accepted in whatever number here, because the test counts them itself and compares
    // the two ways of building.
    dialogos->expectMessage("").anyTimes();
    struct Caso {
        const ValoresObjeto* retenedor;
        const ValoresObjeto* otros;
    };
    // The order matters: a declarant changes and comes back, the incomplete declarant and the
    // incomplete filing values each come twice running, and the last case returns to complete
    // data. A repeated failure must give its messages again, and nothing of it may stay behind.
    const std::vector<Caso> casos{{&retenedor, &otros},      {&otroRetenedor, &otros}, {&retenedor, &otros},
                                  {&sinNombre, &otros},      {&sinNombre, &otros},     {&retenedor, &otrosSinEjercicio},
                                  {&retenedor, &otrosSinEjercicio}, {&retenedor, &otros}};
    // One entity lives through the whole loop, while the comparison builds a new one for each
    // case.
    clsPerceptor entidad(*e.s);
    std::vector<std::string> propios, solos;
    std::size_t mensajesPropios = 0, mensajesSolos = 0;
    for (const Caso& caso : casos) {
        vb::Collection<std::string> a, b;
        std::size_t antes = dialogos->messages().size();
        // The result is not tested, as some cases lack a value. A build that adds nothing is
        // compared as an empty text instead.
        entidad.booObtenerRegistroPerceptor(*caso.retenedor, perceptor, *caso.otros, a);
        mensajesPropios += dialogos->messages().size() - antes;
        antes = dialogos->messages().size();
        clsPerceptor(*e.s).booObtenerRegistroPerceptor(*caso.retenedor, perceptor, *caso.otros, b);
        mensajesSolos += dialogos->messages().size() - antes;
        propios.push_back(a.count() ? a.item(1) : std::string());
        solos.push_back(b.count() ? b.item(1) : std::string());
    }
    EXPECT_EQ(propios, solos);
    // Guards against an empty comparison: the first two declarants must really give different
    // records, and at least one message must have appeared, or equal counts would prove nothing.
    EXPECT_NE(solos[0], solos[1]);
    EXPECT_NE(solos[1].find("B64717838"), std::string::npos);
    EXPECT_GT(mensajesSolos, 0u);
    EXPECT_EQ(mensajesPropios, mensajesSolos);
}

TEST(Validacion, TheFirstSeriousErrorIsShownAndItsPropertyHandedBack) {
    testing_support::ScopedScriptedDialogs dialogos;
    EntornoModelo e;
    ValoresObjeto r = e.nuevo("RETENEDOR");
    // The control letter for 12345678 is Z, so the A makes this NIF invalid.
    e.poner("RETENEDOR", r, "NIF", "12345678A");
    e.poner("RETENEDOR", r, "NOMBRE", "EMPRESA DE PRUEBA");
    DatosObjetos d;
    d.add(r, "RETENEDOR");
    std::string propiedad;
    dialogos->expectMessage("").titled("Narvesko Foru Aldundia");
    EXPECT_FALSE(clsRetenedor(*e.s).booValidar(d, propiedad, "C"));
    EXPECT_FALSE(propiedad.empty());
    // One box however many rules fail, and propiedad names the value to correct.
    ASSERT_EQ(dialogos->shown().size(), 1u);
    EXPECT_EQ(dialogos->shown()[0].icon, ui::Icon::Exclamation);
}

TEST(Validacion, WarningsAloneNeverRefuseAStore) {
    testing_support::ScopedScriptedDialogs dialogos;
    // The catalogue is altered before the environment uses it: with each error downgraded to a
    // warning, the same invalid NIF must pass without naming a property.
    EntornoModelo e([](db::Database& catalogo) { catalogo.execute("UPDATE LISTA_ERRORES SET TIPO = 'AVISO'"); });
    ValoresObjeto r = e.nuevo("RETENEDOR");
    e.poner("RETENEDOR", r, "NIF", "12345678A");
    DatosObjetos d;
    d.add(r, "RETENEDOR");
    std::string propiedad;
    EXPECT_TRUE(clsRetenedor(*e.s).booValidar(d, propiedad, "C"));
    EXPECT_EQ(propiedad, "");
}

TEST(Validacion, ARuleWhoseCodeTheCatalogueLacksRefusesWithAMessage) {
    testing_support::ScopedScriptedDialogs dialogos;
    // With the list emptied, a rule that fails finds no entry to say how serious it is. That must
    // count as a refusal, not as a pass.
    EntornoModelo e([](db::Database& catalogo) { catalogo.execute("DELETE FROM LISTA_ERRORES"); });
    ValoresObjeto p = e.nuevo("PERCEPTOR");
    ValoresObjeto r = e.nuevo("RETENEDOR");
    DatosObjetos d;
    d.add(p, "PERCEPTOR");
    d.add(r, "RETENEDOR");
    std::string propiedad;
    // The error list reports each code it refuses; the entity still says why it refuses.
    dialogos->expectMessage("No existe el error con código").anyTimes();
    dialogos->expectMessage("No se pueden grabar los datos").titled("Narvesko Foru Aldundia");
    EXPECT_FALSE(clsPerceptor(*e.s).booValidar(d, propiedad, "C"));
}

}  // namespace

namespace {

TEST(Validacion, ASummaryIsCheckedMonthByMonthAndNeverWithoutItsMonths) {
    testing_support::ScopedScriptedDialogs dialogos;
    modelo_test::EntornoModelo e;
    ValoresObjeto dec = e.nuevo("DEC_190");
    e.poner("DEC_190", dec, "MARZO", cur("10"));
    clsDeclaracion declaracion(*e.s);
    // Calculated before validation, so that the derived values agree with the 10 entered for
    // March.
    declaracion.Calcular(dec, false);
    DatosObjetos d;
    d.add(dec, "DEC_190");
    std::string propiedad;
    EXPECT_TRUE(declaracion.booValidar(d, propiedad, "C"));

    // A summary of months but marked as without withholdings.
    e.poner("DEC_190", d.item("DEC_190"), "TIPO_RESUMEN", "N");
    dialogos->expectMessage("").titled("Narvesko Foru Aldundia");
    EXPECT_FALSE(declaracion.booValidar(d, propiedad, "C"));
    EXPECT_EQ(propiedad, "TIPO_RESUMEN");

    // The months to check come from this list. TIPO_RESUMEN is still wrong, but the expected box
    // is the one about the list: its absence has to stop the check, not let a summary through
    // unchecked.
    e.listas.remove("MESES");
    dialogos->expectMessage("No se encuentra la lista de códigos MESES.").titled("(Declaración) Validar");
    EXPECT_FALSE(declaracion.booValidar(d, propiedad, "C"));
}

}  // namespace
