// Verification of records against their formats, the correction of wrong fields to their
// defaults and the correction report.
#include <gtest/gtest.h>

#include "CatalogoPrueba.h"
#include "formats/clsInformeErrores.h"
#include "platform/vb/Strings.h"
#include "support/ScopedScriptedDialogs.h"

namespace {

using namespace formats;
using formats_test::Fila;
using formats_test::grupo;
using formats_test::identificador;
using formats_test::textos;

// Format "2" is 11 characters long: the identifier, then two rows of A (2) and B (3), so row 1
// starts at position 2 and row 2 at 7. A length counts the sign and the decimal point, as in SIGNO
// "-01" and DECIMAL "00.500", but MARCADO's 2 counts its digits alone: with prefix, sign and
// suffix it fills 6 places. SIGNO and B have no contador, which keeps their corrections out of the
// modifications. A changed length here shifts the positions expected below.
std::vector<Fila> catalogo() {
    return {
        identificador("1", "1"),
        {.tipoReg = "1", .nombre = "NUMERO", .tipoDato = "NUM", .longitud = "3", .contador = "12", .valDef = "7", .descripcion = "Número"},
        {.tipoReg = "1", .nombre = "SIGNO", .tipoDato = "NUM+-", .longitud = "3", .descripcion = "Con signo"},
        {.tipoReg = "1", .nombre = "DECIMAL", .tipoDato = "DEC3", .longitud = "6", .contador = "13"},
        {.tipoReg = "1", .nombre = "IMPORTE", .tipoDato = "CENT", .longitud = "5", .contador = "14"},
        {.tipoReg = "1", .nombre = "SALDO", .tipoDato = "CENT+-", .longitud = "4", .contador = "15"},
        {.tipoReg = "1", .nombre = "MARCADO", .tipoDato = "NE+", .longitud = "2", .contador = "16", .obligatorio = "S"},
        // "2": a group of 2 rows
        identificador("2", "2"),
        grupo("2", "G", "2", "2"),
        {.tipoReg = "2", .nombre = "A", .tipoDato = "NUM", .longitud = "2", .contador = "20"},
        {.tipoReg = "2", .nombre = "B", .tipoDato = "NUM+-", .longitud = "3"},
        identificador("3", "3"),
        {.tipoReg = "3", .nombre = "NOMBRE", .longitud = "3", .contador = "1", .obligatorio = "S"},
    };
}

// 1 + 3 + 3 + 6 + 5 + 4 + 6 = 28
const std::string kBueno = "1042-0100.50000125+012*@+05#";

// gtest builds a new fixture for each test, so an engine is not carried over from one test to the
// next.
class Verification : public ::testing::Test {
protected:
    // Declared before m_ on purpose: members are built in this order and destroyed in reverse, so
    // the scripted dialogs are in place during the whole life of the engine.
    testing_support::ScopedScriptedDialogs dialogs_;
    std::unique_ptr<clsProcesadorFicheros> m_ = formats_test::motor(catalogo());
};

TEST_F(Verification, AGoodRecordPasses) {
    Valores errores;
    EXPECT_TRUE(m_->booVerificarRegistro(kBueno, errores));
    EXPECT_EQ(errores.count(), 0);
}

// Amounts get the digit test too: letters in an amount would read as a wrong amount.
TEST_F(Verification, ContentTestsByClassAmountsIncluded) {
    // NUMERO blanks, SIGNO without sign, DECIMAL without point, IMPORTE and SALDO with letters.
    const std::string malo = "1   042100500AB125+0X2*@+05#";
    Valores errores;
    std::string formato;
    EXPECT_FALSE(m_->booVerificarRegistro_Extendida(malo, errores, formato));
    // The name went in blank and comes back as the format recognised from the record, even though
    // the verification itself fails.
    EXPECT_EQ(formato, "1");
    // The number closing a finding is where the field starts, counted from 1, not where the wrong
    // character is: the X of SALDO's "+0X2" is at 21 and the text says 19. The lists are compared
    // whole, so the order of the fields and the missing space before some names count too.
    EXPECT_EQ(textos(errores), (std::vector<std::string>{
                                   "Contenido Alfanumerico en un Campo numérico NUMERO 2",
                                   "Contenido Erroneo en un Campo numérico con signoSIGNO 5",
                                   "Contenido Erroneo en un Campo numérico con 3 decimalesDECIMAL 8",
                                   "Contenido Alfanumerico en un Campo numérico IMPORTE 14",
                                   "Contenido Erroneo en un Campo numérico con signoSALDO 19",
                               }));
}

TEST_F(Verification, RecordEndingBeforeAWrappedObligatoryField) {
    Valores errores;
    EXPECT_FALSE(m_->booFTO_Validar(kBueno.substr(0, 22), errores));
    // The 22 characters reach to the end of SALDO, so MARCADO would start at 23, one past the end.
    // One absent field gives three findings: the missing value, which carries no position, then
    // the prefix and the suffix.
    EXPECT_EQ(textos(errores), (std::vector<std::string>{
                                   "El campo MARCADOes obligatorio. No tiene valor.",
                                   "El prefijo de campo no es correcto MARCADO 23",
                                   "El sufijo de campo no es correcto MARCADO 23",
                               }));
}

// Files written by other programs may carry more after the last field.
TEST_F(Verification, CharactersBeyondTheLastFieldAreNotLookedAt) {
    Valores errores;
    EXPECT_TRUE(m_->booFTO_Validar(kBueno + "XX", errores));
    EXPECT_EQ(errores.count(), 0);
}

TEST_F(Verification, UnidentifiedRecords) {
    Valores errores;
    EXPECT_FALSE(m_->booFTO_Validar("9" + kBueno.substr(1), errores));
    EXPECT_EQ(textos(errores), (std::vector<std::string>{"El registro no pertenece a ninguno de los formatos posibles."}));

    Valores conNombre;
    std::string formato = "1";
    // With the name given, the rest of the record is tested as format "1" and passes. The "9" in
    // the identifier's place is not a finding of its own.
    EXPECT_TRUE(m_->booVerificarRegistro_Extendida("9" + kBueno.substr(1), conNombre, formato));
    EXPECT_EQ(conNombre.count(), 0);  // tested against the name given, no identification text

    Valores nombrado;
    // The blank NUMERO gives the first finding and the identification text is put after it,
    // although the record does begin with "1". That makes two texts, with the general one last.
    EXPECT_FALSE(m_->booFTO_VerificarRegistro("1   " + kBueno.substr(4), nombrado, "1"));
    EXPECT_EQ(textos(nombrado).back(), "El registro no pertenece a ninguno de los formatos posibles.");
    EXPECT_EQ(nombrado.count(), 2);
    // The collection goes in with the two earlier findings; the result depends on this record
    // alone.
    EXPECT_TRUE(m_->booFTO_VerificarRegistro(kBueno, nombrado, "1"));

    formato = "8";
    // A name that is not in the catalogue is reported in a dialog titled with the method and the
    // name, so the message has to be scripted before the call.
    dialogs_->expectMessage("").titled("booVerificarRegistro_Extendida: '8'");
    EXPECT_FALSE(m_->booVerificarRegistro_Extendida(kBueno, conNombre, formato));
}

TEST_F(Verification, GroupFindingsInRowOrderWithTheirPositions) {
    Valores errores;
    // Read as 2 | xx 012 | " 1" -01. A fails in both rows, at 2 and at 7, because a leading blank
    // is not taken as a zero. B fails at 4 for want of a sign, and its "-01" in row 2 passes.
    EXPECT_FALSE(m_->booFTO_Validar("2xx012 1-01", errores));
    EXPECT_EQ(textos(errores), (std::vector<std::string>{
                                   "Contenido Alfanumerico en un Campo numérico A 2",
                                   "Contenido Erroneo en un Campo numérico con signoB 4",
                                   "Contenido Alfanumerico en un Campo numérico A 7",
                               }));
}

TEST_F(Verification, CorrectionPutsDefaultsAndListsFieldsWithCounters) {
    // NUMERO blanks, SIGNO "x42", IMPORTE letters.
    const std::string malo = std::string("1") + "   " + "x42" + "00.500" + "ABCDE" + "+012" + "*@+05#";
    Valores modificaciones;
    std::string corregido = m_->strCorregirErroresFormato(malo, "1", modificaciones);
    // NUMERO takes its own default, 7, filled with zeros to its 3 places. SIGNO and IMPORTE have
    // none and take zeros in the shape of their type, "+00" and "00000". The fields that were
    // right keep their content and their place.
    EXPECT_EQ(corregido, "1007+0000.50000000+012*@+05#");
    ASSERT_EQ(modificaciones.count(), 2);  // SIGNO has no counter
    // A modification is itself a set of values, read by position or by name. CAMPO_VALOR holds
    // what the field had before the correction, here the three blanks.
    auto primera = comoValores(modificaciones.item(1));
    EXPECT_EQ(textoValor(primera->item(1)), "Contenido no numérico, se asume '007'.");
    EXPECT_EQ(textoValor(primera->item("CAMPO_DESCRIPCION")), "Número");
    EXPECT_EQ(textoValor(primera->item("CAMPO_VALOR")), "   ");
    EXPECT_EQ(textoValor(comoValores(modificaciones.item(2))->item("ERROR_DESCRIPCION")),
              "Contenido no numérico, se asume '00000'.");

    Valores ninguna;
    EXPECT_EQ(m_->strCorregirErroresFormato("3", "3", ninguna), "3");
    EXPECT_EQ(ninguna.count(), 0);  // a missing obligatory field is only noted

    // A missing wrapped field also fails its prefix and suffix: both put the default in.
    Valores dos;
    // Correcting a field past the end lengthens the record, here from 22 to 28 characters.
    EXPECT_EQ(m_->strCorregirErroresFormato(kBueno.substr(0, 22), "1", dos), kBueno.substr(0, 22) + "*@+00#");
    EXPECT_EQ(dos.count(), 2);

    dialogs_->expectMessage("").titled("strCorregirErroresFormato");
    EXPECT_EQ(m_->strCorregirErroresFormato(malo, "9", ninguna), "");
}

// A field the record ends inside is tested as the whole field with blanks in its missing places:
// a cut number fails as blanks do and is corrected to its default, a cut text passes as trailing
// blanks do, and a field the record does not reach is tested as before.
TEST(VerificationOfACutRecord, AFieldTheRecordEndsInsideIsTestedCompletedWithBlanks) {
    testing_support::ScopedScriptedDialogs dialogs;
    // Seven characters in all: the identifier, TEXTO at 2 and IMPORTE at 4. Neither field is
    // obligatory, so a record may stop before them without a finding.
    auto m = formats_test::motor({identificador("7", "7"),
                                  {.tipoReg = "7", .nombre = "TEXTO", .longitud = "2"},
                                  {.tipoReg = "7", .nombre = "IMPORTE", .tipoDato = "NUM", .longitud = "4",
                                   .contador = "30", .descripcion = "Importe"}});
    // Position 4 counts characters, not bytes: the text is the same for "7AB12" and "7ÑB1", though
    // the Ñ takes two bytes in UTF-8.
    const std::string cortado = "Contenido Alfanumerico en un Campo numérico IMPORTE 4";
    struct Caso {
        std::string registro;
        std::vector<std::string> errores;
        std::string corregido;  // empty: nothing corrected
    };
    // In "7AB12" IMPORTE is read as "12" and two blanks, so it fails and the whole field becomes
    // "0000"; the 12 is not kept. In "7A" TEXTO is read as "A" and a blank, which is good text. In
    // "7AB" IMPORTE is not reached at all and nothing is reported.
    const std::vector<Caso> casos = {
        {"7AB12", {cortado}, "7AB0000"},
        {"7ÑB1", {cortado}, "7ÑB0000"},
        {"7AB1234", {}, ""},
        {"7ÑB1234", {}, ""},
        {"7A", {}, ""},
        {"7AB", {}, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.registro);
        Valores errores;
        std::string formato;
        EXPECT_EQ(m->booVerificarRegistro_Extendida(c.registro, errores, formato), c.errores.empty());
        EXPECT_EQ(formato, "7");
        EXPECT_EQ(textos(errores), c.errores);
        Valores modificaciones;
        const std::string corregido = m->strCorregirErroresFormato(c.registro, "7", modificaciones);
        // A record without findings has to come back exactly as it went in, not filled up to the
        // length of its format: "7A" stays "7A".
        EXPECT_EQ(corregido, c.corregido.empty() ? c.registro : c.corregido);
        ASSERT_EQ(modificaciones.count(), c.corregido.empty() ? 0 : 1);
        if (!c.corregido.empty())
            EXPECT_EQ(textoValor(comoValores(modificaciones.item(1))->item("CAMPO_DESCRIPCION")), "Importe");
    }
}

// The correction first checks the record without notes: that check lets through just the
// records in which the verification with notes finds nothing.
TEST_F(Verification, TheCheckWithoutNotesLetsThroughOnlyWhatTheVerificationFindsNothingIn) {
    // The format is named beside the record because the checks below are asked of one format
    // directly, with no identification first.
    const std::vector<std::pair<std::string, std::string>> casos = {
        {"1", kBueno},
        {"1", kBueno + "XX"},
        {"1", kBueno.substr(0, 22)},                   // ends before the wrapped field
        {"1", kBueno.substr(0, 27)},                   // ends inside it
        {"1", "1   042100500AB125+0X2*@+05#"},         // content of each class
        {"1", "1042-0100.50000125+012X@+05#"},         // prefix
        {"1", "1042-0100.50000125+012*@+05X"},         // suffix
        {"1", "1042-0100.5A000125+012*@+05#"},         // decimals
        {"1", "1042 0100.50000125+012*@+05#"},         // sign
        {"1", "1042-0100.50000125 012*@+05#"},         // amount's sign
        {"3", "3ABC"},
        {"3", "3ÑAB"},                                 // not ASCII: verified with notes
        {"3", "3"},                                    // obligatory field missing
        {"2", "201+0102-03"},                          // a group: verified with notes
        {"2", "2xx012 1-01"},
    };
    for (const auto& [formato, registro] : casos) {
        const ClsFormato& f = *m_->colFormatos().item(formato);
        Valores errores;
        // The operands run from left to right: booVerificacionSinAvisos is asked after the
        // verification, and only when that returned true and left no findings.
        const bool nada = f.booVerificarRegistro(TextoRegistro(registro), errores, nullptr) && errores.count() == 0 &&
                          f.booVerificacionSinAvisos();
        // The quick check may turn down a good record that is not ASCII, which then goes through
        // the verification with notes. It may not let through a record that has findings.
        EXPECT_EQ(f.booPasaSinHallazgos(TextoRegistro(registro)), nada && vb::isAscii(registro)) << registro;
        Valores modificaciones;
        bool sinHallazgos = false;
        const std::string corregido = m_->strCorregirErroresFormato(registro, formato, modificaciones, sinHallazgos);
        // There is no ASCII condition here: the correction reports what was found, whichever of
        // the two ways the record was checked.
        EXPECT_EQ(sinHallazgos, nada) << registro;
        std::string enSitio = registro;
        Valores otras;
        bool tambien = false;
        // The result tells whether the text changed, not whether something was found: "3" lacks
        // its obligatory field and yet comes back unchanged, so the result is false.
        EXPECT_EQ(m_->booCorregirErroresFormato(enSitio, formato, otras, tambien), corregido != registro) << registro;
        EXPECT_EQ(enSitio, corregido) << registro;
        EXPECT_EQ(tambien, sinHallazgos) << registro;
        EXPECT_EQ(otras.count(), modificaciones.count()) << registro;
        std::string conTexto = registro;
        Valores terceras;
        bool conTextoSin = false;
        // This overload takes the record a second time as a TextoRegistro. It is built from
        // conTexto before the call starts, and so before the correction writes into that same
        // string.
        EXPECT_EQ(m_->booCorregirErroresFormato(conTexto, TextoRegistro(conTexto), formato, terceras, conTextoSin),
                  corregido != registro)
            << registro;
        EXPECT_EQ(conTexto, corregido) << registro;
        EXPECT_EQ(conTextoSin, sinHallazgos) << registro;
        EXPECT_EQ(terceras.count(), modificaciones.count()) << registro;
    }
}

// The check without notes reads a long ASCII record a word at a time: every byte of a good record
// of each class, changed to each kind of character, is let through just when the verification
// finds nothing; so are records cut short or carrying more.
TEST(VerificationWithoutNotes, AgreesWithTheVerificationByteByByte) {
    testing_support::ScopedScriptedDialogs dialogs;
    std::vector<Fila> filas = {identificador("4", "4")};
    // Type and length of each field, in the order in which bueno fills them. The lengths of 0 and
    // the DEC3 of 3 places, which has no room for a point, are edge cases.
    const std::vector<std::pair<std::string, std::string>> tipos = {
        {"NUM", "3"},   {"NUM+-", "4"},  {"DEC3", "6"},  {"DEC3+-", "7"}, {"CENT", "5"},  {"CENT+-", "5"},
        {"CENT3", "4"}, {"CENT3+-", "4"}, {"NE+", "2"},  {"NNE+", "3"},    {"INE+", "2"},  {"NE+-", "3"},
        {"NNE+-", "2"}, {"TXT", "2"},     {"TXT", "0"},  {"NUM", "0"},     {"DEC3", "3"},  {"DEC3+-", "4"},
        {"NUM", "9"},
    };
    // The obligatory fields are those with index 1, 4, 7, 10, 13 and 16. The two fields of length
    // 0 have index 14 and 15 and stay out of them; an obligatory one would make every record of
    // format "4" fail. Take care of this when inserting a type.
    for (std::size_t i = 0; i < tipos.size(); ++i)
        filas.push_back({.tipoReg = "4", .nombre = "C" + std::to_string(i), .tipoDato = tipos[i].first,
                         .longitud = tipos[i].second, .obligatorio = i % 3 == 1 ? "S" : ""});
    // Formats no record passes: a signed number of one digit, an obligatory field of no length.
    filas.push_back(identificador("5", "5"));
    filas.push_back({.tipoReg = "5", .nombre = "TEXTO", .longitud = "9"});
    filas.push_back({.tipoReg = "5", .nombre = "SIGNO", .tipoDato = "NUM+-", .longitud = "1"});
    filas.push_back(identificador("6", "6"));
    filas.push_back({.tipoReg = "6", .nombre = "TEXTO", .longitud = "9"});
    filas.push_back({.tipoReg = "6", .nombre = "VACIO", .longitud = "0", .obligatorio = "S"});
    auto m = formats_test::motor(filas);
    // One literal for the identifier and one for each entry of tipos, 87 bytes in all. The two
    // empty literals stand for the fields of length 0 and keep the list in step with tipos.
    const std::string bueno = "4" "007" "+012" "00.500" "+00.250" "00125" "-0012" "0001" "+001" "*@+05#" "*&+123#"
                              "*\\+07#" "*@-12#" "*&+5#" "AB" "" "" "000" "+000" "123456789";
    const std::vector<std::pair<std::string, std::string>> registros = {
        {"4", bueno}, {"5", "5ABCDEFGHI+"}, {"5", "5ABCDEFGHI"}, {"6", "6ABCDEFGHI"}};
    // Compares the two checks without saying which answer is right, and returns the verification's
    // own, so that a caller can also demand a result.
    auto comparar = [&](const std::string& formato, const std::string& registro) {
        const ClsFormato& f = *m->colFormatos().item(formato);
        Valores errores;
        const bool nada = f.booVerificarRegistro(TextoRegistro(registro), errores, nullptr) && errores.count() == 0 &&
                          f.booVerificacionSinAvisos();
        EXPECT_EQ(f.booPasaSinHallazgos(TextoRegistro(registro)), nada && vb::isAscii(registro))
            << formato << " '" << registro << "'";
        return nada;
    };
    // Without this line the comparisons would also hold if both checks turned down everything.
    EXPECT_TRUE(comparar("4", bueno));
    // Besides digits, letters, signs and the characters of the wrappings there are "/" and ":",
    // the neighbours of "0" and "9" in ASCII, which a digit test with a range one too wide would
    // accept.
    const std::string caracteres = "0759 Aa+-.*@&\\#/:\t";
    for (const auto& [formato, registro] : registros) {
        for (std::size_t i = 0; i < registro.size(); ++i)
            for (char c : caracteres) {
                std::string otro = registro;
                otro[i] = c;
                comparar(formato, otro);
            }
        // Starts at length 0, so the empty record is compared as well.
        for (std::size_t largo = 0; largo < registro.size(); ++largo) comparar(formato, registro.substr(0, largo));
        comparar(formato, registro + "  X");
        // One byte gives way to a character of two, so the record keeps its number of characters
        // but is no longer ASCII.
        comparar(formato, registro.substr(0, 3) + "Ñ" + registro.substr(4));
    }
}

TEST_F(Verification, CorrectionOfGroupRowsAndWrappedFields) {
    Valores modificaciones;
    // A becomes "00" in both rows and B "+00" in row 1, while the good "-01" stays. B's correction
    // is made but not listed.
    EXPECT_EQ(m_->strCorregirErroresFormato("2xx012 1-01", "2", modificaciones), "200+0000-01");
    ASSERT_EQ(modificaciones.count(), 2);  // A in rows 1 and 2
    const std::string prefijo = "1042-0100.50000125+012X@+05#";
    // A wrong prefix costs the whole field: the default replaces prefix, digits and suffix
    // together, so the good 05 is lost too.
    EXPECT_EQ(m_->strCorregirErroresFormato(prefijo, "1", modificaciones), kBueno.substr(0, 22) + "*@+00#");
}

TEST(CorrectionReport, NotesLevelsAndCorrections) {
    testing_support::ScopedScriptedDialogs dialogs;
    auto m = formats_test::motor(catalogo());
    const ClsCampo& numero = *ClsFormato::comoCampo(m->colFormatos().item("1")->colCampos().item("NUMERO"));
    const clsTabla& g = *ClsFormato::comoTabla(m->colFormatos().item("2")->colCampos().item("G"));
    clsInformeErrores informe;
    informe.Inicializar("1", kBueno);
    // A level 1 note is kept, with its text trimmed, but it leaves the record and the count of
    // corrections as they were. Row 0 is for a field outside a group.
    informe.AgregarNota(numero, 0, "abc", 1, " Falta dato obligatorio ", "@");
    EXPECT_EQ(informe.lngCorregidos(), 0);
    EXPECT_EQ(informe.strRegistroCorregido(), kBueno);
    informe.AgregarNota(numero, 0, "abc", 3, "El prefijo del campo no es correcto", "@");
    informe.AgregarNota(numero, 0, "abc", 2, "Contenido incorrecto en campo numérico", "@");
    // Counts the notes of level 2 and 3, not the fields: NUMERO is corrected twice to the same
    // "007".
    EXPECT_EQ(informe.lngCorregidos(), 2);
    EXPECT_EQ(informe.colNotas().at(0).strDesCas, "Falta dato obligatorio");
    EXPECT_EQ(informe.strRegistroCorregido().substr(1, 3), "007");
    Valores avisos;
    informe.InformeModificaciones(avisos);
    EXPECT_EQ(avisos.count(), 2);  // the same wording for levels 2 and 3, listed twice

    // Starting again drops the three earlier notes, as the size of 1 below shows.
    informe.Inicializar("2", std::string(13, '9'));
    informe.AgregarNota(*g.colCamposFila().item("A"), 2, "xx", 2, "Contenido incorrecto en campo numérico", "@");
    EXPECT_EQ(informe.colNotas().size(), 1u);
    EXPECT_EQ(informe.colNotas().at(0).lngFila, 2);
    // With rows of 5 characters after the identifier, row 2 starts at 1 + 5 + 1 = 7. Its A becomes
    // "00" and the other 11 nines stay, including the two beyond the end of the format.
    EXPECT_EQ(informe.strRegistroCorregido(), "9999990099999");  // row 2 starts at 7
}

}  // namespace
