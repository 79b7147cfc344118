// Parsing and identification: a mixed file, the five decompositions, single fields, the
// typed readers, the separator split and the data-file listing.
#include <gtest/gtest.h>

#include <fstream>

#include "CatalogoPrueba.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

using namespace formats;
using formats_test::Fila;
using formats_test::grupo;
using formats_test::identificador;
using formats_test::textos;

// Runs the record engine over a small catalogue held in memory and checks what it makes of
// fixed-width text. A record first gets a format, either the name the caller gives or the first
// one in catalogue order whose identifying fields match. It is then sliced into a collection by
// position, by object and property, by K_ plus counter, or as triples. The RecordParsing fixture
// builds a new engine for each test, and expected dialogs are scripted before the call that raises
// them. Several tests reuse one collection across calls, so that leftovers from an earlier read
// would show.
std::vector<Fila> catalogo() {
    // Field positions come from adding up the lengths in row order: format 1 is 1+9+6+8 = 24
    // characters, format 2 is 1+9+3x(4+2)+2 = 30. Moving or resizing a row shifts the later fields
    // of its format and breaks the record texts below. Formats are tried in this order too, so 3
    // has to stay after 2, and Z last.
    return {
        identificador("1", "1"),
        {.tipoReg = "1", .nombre = "NIF", .longitud = "9", .contador = "3", .objeto = "RETENEDOR", .propiedad = "NIF"},
        {.tipoReg = "1", .nombre = "NOMBRE", .longitud = "6", .contador = "4", .obligatorio = "S", .objeto = "RETENEDOR", .propiedad = "NOMBRE"},
        {.tipoReg = "1", .nombre = "IMPORTE", .tipoDato = "CENT+-", .longitud = "8", .contador = "7", .objeto = "DEC", .propiedad = "IMPORTE"},
        identificador("2", "2"),
        {.tipoReg = "2", .nombre = "NIF", .longitud = "9", .contador = "3", .objeto = "PERCEPTOR", .propiedad = "NIF"},
        grupo("2", "PARTIDAS", "3", "2"),
        {.tipoReg = "2", .nombre = "IMP", .tipoDato = "NUM", .longitud = "4", .objeto = "PARTIDA", .propiedad = "IMPORTE"},
        {.tipoReg = "2", .nombre = "EJE", .longitud = "2"},
        {.tipoReg = "2", .nombre = "PROV", .tipoDato = "NUM", .longitud = "2", .contador = "9", .objeto = "PERCEPTOR", .propiedad = "PROVINCIA"},
        // identified like "2" but sorts after it
        identificador("3", "2"),
        // no identifying field: takes whatever no earlier format took
        {.tipoReg = "Z", .nombre = "TODO", .longitud = "4", .contador = "1"},
        {.tipoReg = "Z", .nombre = "MAS", .longitud = "4", .contador = "1"},
    };
}

// Cut as 1, B12345678, "ANA   " (positions 11 to 16) and -0001250 (17 to 24).
const std::string kRegistro1 = "1B12345678ANA   -0001250";                  // 24
// The three group rows start at positions 11, 17 and 23, six characters each, which puts PROV at
// 29 and 30.
const std::string kRegistro2 = "2B87654321" "0001AA" "0002BB" "0003CC" "48";  // 30

class RecordParsing : public ::testing::Test {
protected:
    // Declared before the engine, so the scripted dialogs exist while the catalogue is loaded and
    // outlive the engine.
    testing_support::ScopedScriptedDialogs dialogs_;
    std::unique_ptr<clsProcesadorFicheros> m_ = formats_test::motor(catalogo());
};

TEST_F(RecordParsing, IdentificationFollowsCatalogueOrder) {
    EXPECT_EQ(m_->strFormato(kRegistro1), "1");
    EXPECT_EQ(m_->strFormato(kRegistro2), "2");  // "3" would accept it too
    // Neither 1 nor 2 in the first position, so the record falls through to Z, which has no
    // identifying field to fail. The empty record below takes the same path.
    EXPECT_EQ(m_->strFormato("9 anything"), "Z");
    EXPECT_EQ(m_->strFormato(""), "Z");
}

// Identifying fields anywhere in the record, wider than their value: the field's text is
// trimmed and upper-cased; a record that ends inside or before a field gives what it holds.
TEST(Identification, FieldsTrimmedAndUpperCasedWhereverTheyLie) {
    testing_support::ScopedScriptedDialogs dialogs;
    // In A, CLAVE covers positions 3 to 6 and MARCA position 10, and both must match. In B, VACIO
    // covers 10 and 11 and declares no default value, so B takes records that are blank there or
    // end before it.
    auto m = formats_test::motor({
        {.tipoReg = "A", .nombre = "X", .longitud = "2"},
        {.tipoReg = "A", .nombre = "CLAVE", .longitud = "4", .valDef = "AB", .defineReg = "S"},
        {.tipoReg = "A", .nombre = "RESTO", .longitud = "3"},
        {.tipoReg = "A", .nombre = "MARCA", .longitud = "1", .valDef = "S", .defineReg = "S"},
        {.tipoReg = "B", .nombre = "X", .longitud = "9"},
        {.tipoReg = "B", .nombre = "VACIO", .longitud = "2", .defineReg = "S"},
    });
    // "xx ab 123s" gives CLAVE " ab ", which becomes AB, and MARCA S. A blank inside the value is
    // kept, so "A B" fails. "xxAB  123" has nine characters: MARCA is empty, so A refuses it, and
    // VACIO is empty too, so B takes it. With N in position 10 both refuse. An accent survives the
    // upper-casing, so "áb" does not equal AB.
    const std::vector<std::pair<std::string, std::string>> casos = {
        {"xxAB  123S", "A"},  {"xx ab 123s", "A"},   {"xx  AB123S", "A"}, {"xxAB  123S++", "A"},
        {"xxABC 123S", ""},   {"xxA B 123S", ""},    {"xxAB  123N", ""},  {"xxAB  123", "B"},
        {"123456789  ", "B"}, {"123456789", "B"},    {"xxAB  123SÑ", "A"}, {"xx áb 123S", ""},
        {"xxÑÑ  123S", ""},   {"123456789ab", ""},
    };
    for (const auto& [registro, formato] : casos) {
        EXPECT_EQ(m->strFormato(registro), formato) << registro;
        // The overload for a prepared TextoRegistro must agree with the one for plain text in
        // every case.
        EXPECT_EQ(m->strFormatoRegistro(TextoRegistro(registro)), formato) << registro;
    }
}

TEST_F(RecordParsing, ColWithGroupRows) {
    Valores col;
    col.add(vb::Variant("sobra"));  // replaced
    ASSERT_TRUE(m_->booFTO_COL(kRegistro2, col));
    // Each group row is one nested collection, so the record gives 2 fields + 3 rows + 1 field = 6
    // items.
    EXPECT_EQ(textos(col), (std::vector<std::string>{"2", "B87654321", "<col>", "<col>", "<col>", "48"}));
    // Items count from 1, so the fourth is the second group row.
    EXPECT_EQ(textos(*comoValores(col.item(4))), (std::vector<std::string>{"0002", "BB"}));
    // The same collection goes from six items to four: nothing of the longer record may stay
    // behind.
    EXPECT_TRUE(m_->booDescomponerRegistroDatos(kRegistro1, col));
    EXPECT_EQ(col.count(), 4);
}

// Positions count characters: an accented record is sliced as a plain one.
TEST_F(RecordParsing, AccentedRecordsAreSlicedByCharacters) {
    // 24 characters but 26 bytes in UTF-8, as Ñ and Ú take two bytes each. Slicing by bytes would
    // cut NOMBRE short and shift IMPORTE.
    const std::string registro = "1B12345678ÑANDÚ -0001250";
    Valores col;
    ASSERT_TRUE(m_->booFTO_COL(registro, col));
    EXPECT_EQ(textos(col), (std::vector<std::string>{"1", "B12345678", "ÑANDÚ ", "-0001250"}));
    Valores mac;
    std::string formato;
    // The empty name asks for identification, and the format found is written back into the
    // variable.
    ASSERT_TRUE(m_->booFTO_MAC(registro, mac, formato));
    EXPECT_EQ(formato, "1");
    EXPECT_EQ(textoValor(mac.item("K_4")), "ÑANDÚ ");
    EXPECT_EQ(textoValor(mac.item("K_7")), "-0001250");
    // The variable still holds 1 from the call above, so the format is taken as given. NOMBRE
    // gives the three characters that are there, IMPORTE gives empty text, and the record type has
    // no counter and so no item.
    ASSERT_TRUE(m_->booFTO_MAC("1BÑ€345678ÑAN", mac, formato));  // ends inside NOMBRE
    EXPECT_EQ(textos(mac), (std::vector<std::string>{"BÑ€345678", "ÑAN", ""}));
    EXPECT_EQ(m_->strFormato("ñ"), "Z");  // not a "1" or "2" record
}

TEST_F(RecordParsing, ShortRecordsAndObligatoryFields) {
    const std::string corto = "1B12345678";  // ends before NOMBRE
    Valores col;
    dialogs_->expectMessage("El campo NOMBREes obligatorio. No tiene valor").titled("Carga Maestro");
    EXPECT_FALSE(m_->booFTO_COL(corto, col));
    // The missing NOMBRE is left out, not added as empty, so IMPORTE moves from item 4 to item 3.
    // A caller that goes on after false cannot rely on positions.
    EXPECT_EQ(textos(col), (std::vector<std::string>{"1", "B12345678", ""}));  // the others still added
    Valores pares;
    dialogs_->expectMessage("El campo NOMBREes obligatorio. No tiene valor").titled("Carga Maestro Campos Valores");
    EXPECT_FALSE(m_->booFTO_CamposValoresCOL(corto, pares, ""));
    EXPECT_EQ(pares.count(), 3);

    Valores mao;
    std::string formato;
    // The object, counter and triple readers do not enforce the obligatory mark: they return true
    // and hold NOMBRE as empty text.
    EXPECT_TRUE(m_->booFTO_MAO(corto, mao, formato));
    EXPECT_EQ(textoValor(comoValores(mao.item("RETENEDOR"))->item("NOMBRE")), "");
    Valores mac;
    formato.clear();
    EXPECT_TRUE(m_->booFTO_MAC(corto, mac, formato));
    EXPECT_EQ(textos(mac), (std::vector<std::string>{"B12345678", "", ""}));
    Valores map;
    EXPECT_TRUE(m_->booFTO_MAP(corto, map));
    EXPECT_EQ(map.count(), 3);
}

TEST_F(RecordParsing, MaoMacAndMapShapes) {
    Valores mao;
    // Here a name made of blanks counts as not given and the record is identified. booFTO_MAC
    // differs: further down it refuses a single blank.
    std::string formato = "   ";
    ASSERT_TRUE(m_->booFTO_MAO(kRegistro2, mao, formato));
    EXPECT_EQ(formato, "2");
    EXPECT_EQ(textoValor(comoValores(mao.item("PERCEPTOR"))->item("PROVINCIA")), "48");
    // Object keys are found whatever their letter case.
    EXPECT_EQ(textoValor(comoValores(mao.item("perceptor"))->item("NIF")), "B87654321");
    // NIF and PROVINCIA share the one PERCEPTOR collection although the group lies between them in
    // the record. Each group row adds an item of its own.
    ASSERT_EQ(mao.count(), 4);  // PERCEPTOR and three rows
    auto fila3 = comoValores(mao.item(4));
    EXPECT_EQ(textoValor(comoValores(fila3->item("PARTIDA"))->item("IMPORTE")), "0003");

    Valores mac;
    formato.clear();
    ASSERT_TRUE(m_->booFTO_MAC(kRegistro1, mac, formato));
    EXPECT_EQ(formato, "1");
    EXPECT_EQ(textoValor(mac.item("K_7")), "-0001250");
    EXPECT_EQ(textoValor(mac.item("K_4")), "ANA   ");  // blanks kept
    // One blank is not an empty name for this reader: it is looked up as a format and the call
    // fails.
    formato = " ";
    dialogs_->expectMessage("").titled("FTO_MAC");
    EXPECT_FALSE(m_->booFTO_MAC(kRegistro1, mac, formato));
    formato = "2";
    // A type 1 record is sliced by the layout of format 2. PROV would start at position 29 of a
    // record of 24 characters, so K_9 is empty.
    ASSERT_TRUE(m_->booFTO_MAC(kRegistro1, mac, formato));  // a name given is not checked
    EXPECT_EQ(textoValor(mac.item("K_9")), "");

    Valores map;
    ASSERT_TRUE(m_->booFTO_MAP(kRegistro1, map));
    // One triple each for NIF, NOMBRE and IMPORTE, in catalogue order.
    ASSERT_EQ(map.count(), 3);
    auto terna = comoValores(map.item(3));
    EXPECT_EQ(textoValor(terna->item("OBJETO")), "DEC");
    EXPECT_EQ(textoValor(terna->item("PROPIEDAD")), "IMPORTE");
    EXPECT_EQ(textoValor(terna->item("VALOR")), "-0001250");

    dialogs_->expectMessage("").titled("Carga Maestro");
    EXPECT_FALSE(m_->booFTO_MAC("Z123456789", mac, formato = ""));  // two fields with counter 1
    EXPECT_EQ(mac.count(), 1);
}

// One counter collection read record after record, as a file is read: each record's values
// only, whatever the previous record's format or failure left in it.
TEST_F(RecordParsing, MacCollectionReusedAcrossRecords) {
    Valores mac;
    // One foreign item sits under a key the read will fill, the other under a key it never uses.
    // Both have to be gone afterwards.
    mac.add(vb::Variant("ajeno"), "K_3");
    mac.add(vb::Variant("ajeno"), "OTRO");
    std::string formato;
    ASSERT_TRUE(m_->booFTO_MAC(kRegistro1, mac, formato));
    EXPECT_EQ(textos(mac), (std::vector<std::string>{"B12345678", "ANA   ", "-0001250"}));
    // Clearing the name matters: a 1 left over from the previous call would slice this record by
    // the wrong layout.
    ASSERT_TRUE(m_->booFTO_MAC(kRegistro2, mac, formato = ""));
    // Only NIF and PROV have counters in format 2, so K_4 and K_7 of the previous record must
    // disappear.
    EXPECT_EQ(textos(mac), (std::vector<std::string>{"B87654321", "48"}));
    EXPECT_EQ(textoValor(mac.item("K_9")), "48");
    EXPECT_EQ(mac.find("K_4"), nullptr);
    ASSERT_TRUE(m_->booFTO_MAC("1C00000000BEÑAT -0000001", mac, formato = ""));
    EXPECT_EQ(textos(mac), (std::vector<std::string>{"C00000000", "BEÑAT ", "-0000001"}));

    dialogs_->expectMessage("").titled("FTO_MAC");
    EXPECT_FALSE(m_->booFTO_MAC(kRegistro1, mac, formato = "NINGUNO"));
    // A read that fails on an unknown format empties the collection, so values of the previous
    // record cannot be taken for this one's.
    EXPECT_EQ(mac.count(), 0);
    ASSERT_TRUE(m_->booFTO_MAC(kRegistro1, mac, formato = ""));
    EXPECT_EQ(mac.count(), 3);
}

// A record held as a TextoRegistro gives what its text gives: identified, read and read again.
TEST_F(RecordParsing, ARecordHeldAsTextRecordGivesWhatItsTextGives) {
    for (const std::string registro : {"ñ", "", "9 anything"})
        EXPECT_EQ(m_->strFormatoRegistro(TextoRegistro(registro)), m_->strFormato(registro)) << registro;
    // Three records of format 1 and one of format 2, plain and accented, complete and cut short.
    const std::vector<std::string> registros = {kRegistro1, kRegistro2, "1BÑ€345678ÑAN", "1C00000000BEÑAT -0000001"};
    for (const std::string& registro : registros) {
        const TextoRegistro texto(registro);
        EXPECT_EQ(m_->strFormatoRegistro(texto), m_->strFormato(registro)) << registro;
        Valores porTexto, porRegistro;
        std::string formatoTexto, formatoRegistro;
        EXPECT_EQ(m_->booFTO_MAC(registro, porTexto, formatoTexto),
                  m_->booFTO_MAC_Registro(texto, porRegistro, formatoRegistro))
            << registro;
        EXPECT_EQ(formatoRegistro, formatoTexto) << registro;
        EXPECT_EQ(textos(porRegistro), textos(porTexto)) << registro;
        for (const std::string& otro : registros) {
            // Re-reading takes the format name as given, so only records of the same format are
            // paired. That makes 3x3 + 1 = 10 re-reads, and each one starts from the values the
            // previous one left.
            if (m_->strFormato(otro) != formatoTexto) continue;
            EXPECT_EQ(m_->booFTO_MAC_Releer(otro, porTexto, formatoTexto),
                      m_->booFTO_MAC_ReleerRegistro(TextoRegistro(otro), porRegistro, formatoTexto))
                << otro;
            EXPECT_EQ(textos(porRegistro), textos(porTexto)) << otro;
        }
    }
    Valores mac;
    std::string ninguno = "NINGUNO";
    dialogs_->expectMessage("").titled("FTO_MAC");
    // An unknown format fails under the same title whether the record is read or re-read.
    EXPECT_FALSE(m_->booFTO_MAC_Registro(TextoRegistro(kRegistro1), mac, ninguno));
    dialogs_->expectMessage("").titled("FTO_MAC");
    EXPECT_FALSE(m_->booFTO_MAC_ReleerRegistro(TextoRegistro(kRegistro1), mac, ninguno));
}

// The same for the positional decomposition; a group row taken from one record is not
// changed by reading the next.
TEST_F(RecordParsing, ColCollectionReusedAcrossRecords) {
    Valores col;
    ASSERT_TRUE(m_->booFTO_COL(kRegistro2, col));
    // Keeps hold of the first group row of the first record while the collection is filled again.
    ValoresPtr fila = comoValores(col.item(3));
    ASSERT_TRUE(m_->booFTO_COL("2C11111111" "0009ZZ" "0008YY" "0007XX" "01", col));
    // The row held outside still has the old values, so a re-read may not write into a row
    // somebody else holds.
    EXPECT_EQ(textos(*fila), (std::vector<std::string>{"0001", "AA"}));
    EXPECT_EQ(textos(*comoValores(col.item(3))), (std::vector<std::string>{"0009", "ZZ"}));
    // Going to format 1 and back swaps nested rows for text in the same positions, then text for
    // rows.
    ASSERT_TRUE(m_->booFTO_COL(kRegistro1, col));
    EXPECT_EQ(textos(col), (std::vector<std::string>{"1", "B12345678", "ANA   ", "-0001250"}));
    ASSERT_TRUE(m_->booFTO_COL(kRegistro2, col));
    EXPECT_EQ(textos(col), (std::vector<std::string>{"2", "B87654321", "<col>", "<col>", "<col>", "48"}));
}

TEST_F(RecordParsing, FieldsAndValuesWithGroupRows) {
    Valores pares;
    // This reader appends: the item already there stays first, unlike in booFTO_COL, which
    // replaces the content.
    pares.add(vb::Variant("previo"));
    ASSERT_TRUE(m_->booFTO_CamposValoresCOL(kRegistro2, pares, "2"));
    // The earlier item, then TIPO_REG and NIF, then 3 rows of 2 fields, then PROV: 10 in all.
    ASSERT_EQ(pares.count(), 1 + 2 + 6 + 1);
    std::vector<std::string> nombres;
    for (long i = 2; i <= pares.count(); ++i) nombres.push_back(textoValor(comoValores(pares.item(i))->item("CAMPO")));
    // Group fields get their row number added to the name, so the pairs of different rows can be
    // told apart.
    EXPECT_EQ(nombres, (std::vector<std::string>{"TIPO_REG", "NIF", "IMP1", "EJE1", "IMP2", "EJE2", "IMP3", "EJE3", "PROV"}));
    EXPECT_EQ(textoValor(comoValores(pares.item(6))->item("VALOR")), "0002");
    dialogs_->expectMessage("").titled("FTO_Campos ValoresCOL");
    // The name is not trimmed here, so a leading blank makes it an unknown format.
    EXPECT_FALSE(m_->booFTO_CamposValoresCOL(kRegistro2, pares, " 2"));
}

TEST_F(RecordParsing, SingleFieldsAndRowCounts) {
    EXPECT_EQ(m_->strFTO_ExtraerCampo(kRegistro1, "NOMBRE", "", 0, ""), "ANA   ");
    // The record ends one character inside IMPORTE. The single-field reader gives empty text, not
    // the seven characters present, whereas booFTO_MAC gives the part it finds.
    EXPECT_EQ(m_->strFTO_ExtraerCampo(kRegistro1.substr(0, 23), "IMPORTE", "", 0, ""), "");
    // Row 3 starts at 11 + 2x6 = 23. EJE follows the four characters of IMP, at 27 and 28.
    EXPECT_EQ(m_->strFTO_ExtraerCampo(kRegistro2, "EJE", "PARTIDAS", 3, ""), "CC");
    dialogs_->expectMessage("El Nombre del Campo NIF no existe en el Formato Z");  // "Z" takes it
    EXPECT_EQ(m_->strFTO_ExtraerCampo("9", "NIF", "", 0, ""), "");
    dialogs_->expectMessage("Nombre de Campo vacío").titled("Extraer Campo");
    EXPECT_EQ(m_->strFTO_ExtraerCampo(kRegistro1, "", "", 0, ""), "");
    dialogs_->expectMessage("El Nombre del Campo NO no existe en el Formato 1").titled("Identificar Campo");
    EXPECT_EQ(m_->strFTO_ExtraerCampo(kRegistro1, "NO", "", 0, ""), "");

    // The count comes from the catalogue, as no record is passed. The four failures below all
    // return 0, so the result alone does not tell them apart.
    EXPECT_EQ(m_->lngNumFilasTabla("2", "PARTIDAS"), 3);
    dialogs_->expectMessage("Nombre de Formato vácio").titled("Número Filas Tabla");
    EXPECT_EQ(m_->lngNumFilasTabla("", "PARTIDAS"), 0);
    dialogs_->expectMessage("Nombre de Tabla vácio").titled("Número de Filas Tabla");
    EXPECT_EQ(m_->lngNumFilasTabla("2", ""), 0);
    dialogs_->expectMessage("").titled("Número filas Tabla");
    EXPECT_EQ(m_->lngNumFilasTabla("2", "NADA"), 0);
    dialogs_->expectMessage("").titled("Número Filas Tabla ");
    EXPECT_EQ(m_->lngNumFilasTabla("8", "PARTIDAS"), 0);
}

TEST_F(RecordParsing, TypedReaders) {
    EXPECT_EQ(m_->lngFTO_ExtraerCampo(kRegistro1, "IMPORTE", "", 0), -1250);
    // A Currency counts ten-thousandths, so -125000 is -12.5. With 1 as the last argument the
    // stored -1250 is read as hundredths, with a zero Currency it stays -1250.
    EXPECT_EQ(m_->curFTO_ExtraerCampo(kRegistro1, "IMPORTE", "", 0, vb::Currency::fromInteger(1)),
              vb::Currency::fromScaled(-125000));
    EXPECT_EQ(m_->curFTO_ExtraerCampo(kRegistro1, "IMPORTE", "", 0, vb::Currency()), vb::Currency::fromInteger(-1250));
    // An amount of blanks reads as 0 with no message, while text that is not a number, as further
    // down, raises a type mismatch and also gives 0.
    EXPECT_EQ(m_->lngFTO_ExtraerCampo("1" + std::string(23, ' '), "IMPORTE", "", 0), 0);
    EXPECT_FALSE(m_->booFTO_ExtraerCampo(kRegistro1, "NOMBRE", "", 0));
    // S or X alone in the field means true. Blanks around it and its letter case do not matter,
    // and other text such as ANA is false.
    EXPECT_TRUE(m_->booFTO_ExtraerCampo("1B12345678 s    -0001250", "NOMBRE", "", 0));
    EXPECT_TRUE(m_->booFTO_ExtraerCampo("1B12345678X     -0001250", "NOMBRE", "", 0));
    dialogs_->expectMessage("El Nombre del Campo NOMBRE no existe en el Formato Z");
    EXPECT_FALSE(m_->booFTO_ExtraerCampo("9", "NOMBRE", "", 0));
    dialogs_->expectMessage("No coinciden los tipos").titled("FTO_ExtraerCampo");
    EXPECT_EQ(m_->lngFTO_ExtraerCampo(kRegistro1, "NOMBRE", "", 0), 0);
    dialogs_->expectMessage("No coinciden los tipos").titled("FTO_ExtraerCampo");
    // This reader takes a decimal point in the text: -012.500 gives -12.5, and the stray x makes
    // the whole value a mismatch.
    EXPECT_EQ(m_->curFTO_ExtraerCampoDecimal("1B12345678ANA   -012.5x0", "IMPORTE", "", 0), vb::Currency());
    EXPECT_EQ(m_->curFTO_ExtraerCampoDecimal("1B12345678ANA   -012.500", "IMPORTE", "", 0),
              vb::Currency::fromScaled(-125000));
}

TEST_F(RecordParsing, SeparatorSplit) {
    struct Caso {
        std::string registro;
        std::string separador;
        std::int16_t campos;
        std::vector<std::string> items;
    };
    // The number of fields is a minimum: 4 pads "a|b|" with empty items, while 2 does not cut
    // "a|b|c". Items are trimmed. A tab is dropped when another separator is given and splits the
    // record when the separator is empty. A separator of two characters leaves "a||b" whole.
    for (const Caso& c : {Caso{"a|b|", "|", 4, {"a", "b", "", ""}}, Caso{" a | b ", "|", 0, {"a", "b"}},
                          Caso{"a||b", "|", 0, {"a", "", "b"}}, Caso{"a\tb|c", "|", 0, {"ab", "c"}},
                          Caso{"a|b|c", "|", 2, {"a", "b", "c"}}, Caso{"a||b", "||", 0, {"a||b"}},
                          Caso{"a\tb", "", 0, {"a", "b"}}, Caso{"ñ;é", ";", 0, {"ñ", "é"}}}) {
        Valores items;
        items.add(vb::Variant("viejo"));
        ASSERT_TRUE(m_->booFSP_COL(c.registro, items, c.separador, c.campos));
        EXPECT_EQ(textos(items), c.items) << c.registro;
    }
    Valores items;
    EXPECT_TRUE(m_->booDescomponerRegistro("x;y", items, ";", 0));
    EXPECT_EQ(items.count(), 2);
}

class DataFileListing : public ::testing::Test {
protected:
    void SetUp() override {
        // One format without identifying fields, so it takes any line. The first three characters
        // serve as the record kind in the sequence check.
        m_ = formats_test::motor({
            {.tipoReg = "A", .nombre = "TIPO", .longitud = "3"},
            {.tipoReg = "A", .nombre = "DATO", .longitud = "3", .obligatorio = "S"},
        });
    }
    std::string fichero(const std::string& contenido) {
        std::string ruta = dir_.file("datos.txt");
        // Binary mode keeps the line ends as written. The temporary stream closes at the end of
        // the statement, so the file is complete before its path is returned.
        std::ofstream(ruta, std::ios::binary) << contenido;
        return ruta;
    }
    testing_support::ScopedScriptedDialogs dialogs_;
    testing_support::TempDir dir_;
    std::unique_ptr<clsProcesadorFicheros> m_;
};

TEST_F(DataFileListing, ListsRecordsTheSequenceAccepts) {
    Valores listado;
    m_->TratarFicheroDatos(fichero("INIabc\r\nXXXdef\r\n\r\n   \r\nYYYghi\r\nFIRjkl\r\n"), listado);
    // Three records of four items each. XXX is the one record allowed after INI, so YYY is passed
    // over, FIR closes the sequence, and the empty and blank lines add nothing.
    ASSERT_EQ(listado.count(), 12);
    EXPECT_EQ(textoValor(listado.item(1)), std::string(100, '-'));
    EXPECT_EQ(textoValor(listado.item(2)), "    Formato: INI");
    EXPECT_EQ(textoValor(listado.item(6)), "    Formato: XXX");
    EXPECT_EQ(textoValor(listado.item(10)), "    Formato: FIR");
    EXPECT_EQ(textos(*comoValores(listado.item(12))), (std::vector<std::string>{"FIR", "jkl"}));
}

TEST_F(DataFileListing, StopsAtTheFirstRecordThatDoesNotDecompose) {
    Valores listado;
    dialogs_->expectMessage("El campo DATOes obligatorio. No tiene valor");
    m_->TratarFicheroDatos(fichero("INIabc\nXX\nFIRjkl\n"), listado);
    // XX has no DATO, so the listing keeps the four items of INI and the FIR line is not listed.
    EXPECT_EQ(listado.count(), 4);
    dialogs_->expectMessage("").titled("Tratamiento Datos");
    m_->TratarFicheroDatos(dir_.file("no-existe.txt"), listado);
    // A file that cannot be opened still clears the listing left by the previous call.
    EXPECT_EQ(listado.count(), 0);
}

}  // namespace
