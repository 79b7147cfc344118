// Numbering, storing and loading the letters through their connections, and the start-up.
#include <gtest/gtest.h>

#include "DocumentosFixture.h"
#include "common/UTL_FOR.h"
#include "data/db/clsInterfazAlmacDAO36.h"
#include "data/objects/clsgestorObjetos.h"
#include "documents/model/PRINCIPAL.h"
#include "documents/model/clsRecurso.h"
#include "documents/model/clsRectificacion.h"
#include "documents/model/clsRequerimiento.h"
#include "platform/db/Database.h"

using namespace documentos;

namespace {

class AlmacenCartas : public DocumentosFixture {};

// The header goes in first and as a new row. The later calls pass false and add to letter 1, so
// the single load at the end has to gather what four connections wrote into one CONTESTACION
// object.
TEST_F(AlmacenCartas, QuotedTextsAreStoredAsTypedAndTheLetterLoadsBack) {
    clsRequerimiento carta;
    carta.lngSecuencia = 1;
    // Both kinds of quote, a semicolon, SQL comment dashes, a CR LF and accents sit in one value.
    // Pasted bare into a statement it would end the literal at the first quote, so the exact
    // comparison after loading covers quoting and line breaks together.
    const std::string alegacion = "Según el art. 5 'a' y \"b\"; DROP TABLE PERSONAS; --\r\nSegunda línea";
    auto cabecera = datos(carta, {{"CONT_ORGANO", "Hacienda d'Araba"}, {"CONT_CONC_IMP", "Modelo 190"},
                                  {"CONT_EJERCICIO", std::int32_t{2006}}, {"CONT_PERIODO", "0"},
                                  {"CONT_NUM_REQ", "R-1'2"}});
    ASSERT_TRUE(carta.booMEM_BAS(cabecera, "C", "CABECERA_REQUERIMIENTO", true, false));
    auto personas = datos(carta, {{"CONT_CON_NIF", "12345678Z"}, {"CONT_CON_NOM", "O'DONNELL, ANE"}});
    ASSERT_TRUE(carta.booMEM_BAS(personas, "C", "CONTESTACION_REQUERIMIENTO", false, false));
    // The new-row argument is worked out from the table: nobody is stored yet, so booExistePersona
    // gives false and the call asks for an insert.
    ASSERT_TRUE(carta.booMEM_BAS(personas, "C", "PERSONA_CONTRIBUYENTE_REQ", !booExistePersona("12345678Z"), true));
    EXPECT_FALSE(carta.booPrimeraVez);
    auto texto = datos(carta, {{"CONT_CON_ALEG", alegacion}});
    ASSERT_TRUE(carta.booMEM_BAS(texto, "C", "REQ_ALEGACION", false, false));

    DatosObjetos leido;
    ASSERT_TRUE(carta.booBAS_MEM(leido));
    EXPECT_EQ(valor("CONTESTACION", "CONT_ORGANO", leido), "Hacienda d'Araba");
    EXPECT_EQ(valor("CONTESTACION", "CONT_NUM_REQ", leido), "R-1'2");
    EXPECT_EQ(valor("CONTESTACION", "CONT_CON_ALEG", leido), alegacion);
    EXPECT_EQ(valor("CONTESTACION", "CONT_CON_NOM", leido), "O'DONNELL, ANE");
    EXPECT_EQ(filas("SELECT COUNT(*) FROM PERSONAS"), 1);
    // The lookup ignores letter case, as the row was stored with a capital Z. The NIF with a quote
    // in the next check has to come back as not found.
    EXPECT_TRUE(booExistePersona("12345678z"));
    EXPECT_FALSE(booExistePersona("1234'678Z"));
}

TEST_F(AlmacenCartas, ANewLetterTakesTheHighestNumberPlusOneAndADuplicateIsRefused) {
    // 3 and 7 leave a gap, so the highest number (7) cannot be confused with the count of rows
    // (2).
    for (const std::int32_t n : {3, 7}) {
        clsRectificacion previa;
        previa.lngSecuencia = n;
        auto d = datos(previa, {{"RECT_CONC_IMP", "Modelo 190"}});
        ASSERT_TRUE(previa.booMEM_BAS(d, "C", "CABECERA_RECTIFICACION", true, false));
    }
    ResultadoConsulta maximo;
    ASSERT_TRUE(baseDatos().booRecuperarDatosSQL("SELECT MAX(SECUENCIA) FROM RECTIFICACION", maximo, false));
    EXPECT_EQ(maximo.item(1).item(1), "7");

    clsRectificacion carta;
    // Number 7 is taken by the second letter of the loop, so storing this header as new must
    // return false after showing the message. The message is scripted before the call that raises
    // it.
    carta.lngSecuencia = 7;
    auto d = datos(carta, {{"RECT_CONC_IMP", "Modelo 190"}});
    dialogos->expectMessage("Ya existe un escrito con este número").titled("QVD");
    EXPECT_FALSE(carta.booMEM_BAS(d, "C", "CABECERA_RECTIFICACION", true, false));
    // A person row that exists already counts as stored.
    auto p = datos(carta, {{"RECT_CON_NIF", "12345678Z"}, {"RECT_CON_NOM", "A"}});
    // Both calls ask for a new row with the same NIF. The first inserts it and the second meets
    // it, yet returns true, unlike the repeated header above.
    EXPECT_TRUE(carta.booMEM_BAS(p, "C", "PERSONA_CONTRIBUYENTE_REC", true, true));
    EXPECT_TRUE(carta.booMEM_BAS(p, "C", "PERSONA_CONTRIBUYENTE_REC", true, true));
}

TEST_F(AlmacenCartas, ALetterWithoutTaxpayerLoadsItsOwnPartsOnlyAndAMissingLetterFails) {
    clsRecurso carta;
    carta.lngSecuencia = 4;
    auto d = datos(carta, {{"RECU_ORGANO", "Tribunal"}, {"RECU_SANCION", "S"}});
    ASSERT_TRUE(carta.booMEM_BAS(d, "C", "RECURSO_IDENTIFICACION", true, false));
    DatosObjetos leido;
    // Only the identification was stored, with no person's NIF to look up, and the load must still
    // succeed.
    EXPECT_TRUE(carta.booBAS_MEM(leido));
    EXPECT_EQ(valor("RECURSO", "RECU_ORGANO", leido), "Tribunal");
    EXPECT_EQ(valor("RECURSO", "RECU_SECUENCIA", leido), "4");

    // The appeal's marks print as crosses; the period text comes in the letter's language.
    ASSERT_TRUE(objetos().AsignarValor("RECURSO", "RECU_PERIODO", std::string("2"), leido.item("RECURSO")));
    // Tratar changes the loaded values in place: the stored S becomes X, the empty RECU_OTROS
    // stays empty, and period 2 in language E fills RECU_PER_DES with the Basque text.
    carta.Tratar(leido, "E");
    EXPECT_EQ(valor("RECURSO", "RECU_SANCION", leido), "X");
    EXPECT_EQ(valor("RECURSO", "RECU_OTROS", leido), "");
    EXPECT_EQ(valor("RECURSO", "RECU_PER_DES", leido), "Bigarren hiruhilekoa");

    clsRecurso otra;
    otra.lngSecuencia = 5;
    DatosObjetos nada;
    // Number 5 has no row, so the load reports false instead of handing back an empty letter.
    EXPECT_FALSE(otra.booBAS_MEM(nada));
}

TEST_F(AlmacenCartas, SharedServicesAnswerAsTheLettersNeed) {
    std::string caption = "  Modelo 190 ";
    // The caption is passed by reference and comes back trimmed, while the digits are the result.
    // A caption without digits gives an empty text.
    EXPECT_EQ(strObtenerModelo(caption), "190");
    EXPECT_EQ(caption, "Modelo 190");
    std::string sinDigitos = "Modelo";
    EXPECT_EQ(strObtenerModelo(sinDigitos), "");
    EXPECT_EQ(strDescripcionPeriodo("0", "C"), "Anual");
    // The language code is compared with its case: a small e gets the Spanish text. An unknown
    // number such as 99 gives an empty text, whereas abc counts as period 0, the annual one.
    EXPECT_EQ(strDescripcionPeriodo("1", "e"), "Primer trimestre");
    EXPECT_EQ(strDescripcionPeriodo("99", "C"), "");
    EXPECT_EQ(strDescripcionPeriodo("abc", "E"), "Urtekoa");
    Persona p;
    p.add("12345678Z", "NIF");
    p.add("ANE", "NOM");
    CompletarDatosPersona(p);
    // Two fields were given and the rest are added up to 12. NOM shows that a field already
    // present keeps its value.
    EXPECT_EQ(p.count(), 12);
    EXPECT_EQ(p["NOM"], "ANE");
    EXPECT_EQ(p["EMAIL"], "");
    // The comma is the decimal sign and halves go to the even neighbour: 2,5 gives 2 and 3,5 gives
    // 4. Surrounding blanks are ignored, and text that is no number gives 0.
    for (const auto& [texto, numero] : {std::pair{"", 0.0}, {"abc", 0.0}, {" 12 ", 12.0}, {"2,5", 2.0}, {"3,5", 4.0}})
        EXPECT_EQ(UTL_FOR::lngPAN_VAL(texto), numero) << texto;
}

// Runs without DocumentosFixture, whose SetUp demands a successful start-up. Here the component's
// folder is an empty one, so booInicializar fails and must leave both manager pointers null.
TEST(ArranqueDocumentos, AFailedStartUpReleasesTheManagersItStarted) {
    testing_support::TempDir vacia;
    testing_support::ScopedScriptedDialogs dialogos;
    CarpetaComponente(vacia.path());
    dialogos->expectMessage("", ui::Answer::Cancel).anyTimes();
    EXPECT_FALSE(booInicializar("REQ", "C"));
    EXPECT_EQ(gestores().objInterfazAlmacenamiento, nullptr);
    EXPECT_EQ(gestores().objGestorMensajes, nullptr);
}

}  // namespace
