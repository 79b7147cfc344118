#include "common/UTL_STR.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "support/ScopedScriptedDialogs.h"

namespace {

using testing_support::ScopedScriptedDialogs;
using namespace UTL_STR;

std::vector<std::string> items(const vb::Collection<std::string>& c) {
    std::vector<std::string> v;
    for (const std::string& s : c) v.push_back(s);
    return v;
}

TEST(DividirCadena, SplitsOnceAtTheFirstCharacterOfTheSeparator) {
    struct Case {
        std::string texto, separador;
        bool recortar, resultado;
        std::string parte, resto;
    };
    const std::vector<Case> cases = {
        {"abc", "|", false, true, "abc", ""},   {"", "|", false, false, "", ""},
        {"|abc", "|", false, true, "", "abc"},  {"abc|", "|", false, true, "abc", ""},
        {"a|b|c", "|", false, true, "a", "b|c"}, {"a||b", "||", false, true, "a", "|b"},
        {"a|b", "", false, true, "a", "b"},     {" a | b ", "|", true, true, "a", "b"},
        {"año;ñu", ";", false, true, "año", "ñu"},
    };
    for (const Case& c : cases) {
        std::string parte = "x", resto = "y";
        EXPECT_EQ(DividirCadena(c.texto, c.separador, parte, resto, c.recortar), c.resultado) << c.texto;
        EXPECT_EQ(parte, c.parte) << c.texto;
        EXPECT_EQ(resto, c.resto) << c.texto;
    }
}

TEST(DividirCadena, TheRestMayBeTheCallersTextItself) {
    std::string parte, resto = "a,b,c";
    EXPECT_TRUE(DividirCadena(resto, ",", parte, resto));
    EXPECT_EQ(parte, "a");
    EXPECT_EQ(resto, "b,c");
}

TEST(DescomponerCadena, SplitsIntoPiecesWithTheMinimumAndTrimRules) {
    struct Case {
        std::string texto;
        int minimo;
        bool recortar;
        std::vector<std::string> piezas;
    };
    const std::vector<Case> cases = {
        {"a,b,c", 0, false, {"a", "b", "c"}}, {"a,,b", 0, false, {"a", "", "b"}},
        {",a", 0, false, {"", "a"}},          {"a,b,", 0, false, {"a", "b"}},
        {"", 0, false, {}},                   {"a", 3, false, {"a", "", ""}},
        {"a,b,c", 2, false, {"a", "b", "c"}}, {" a , b ", 0, true, {"a", "b"}},
        {"a, ", 0, true, {"a"}},              {"a, ", 0, false, {"a", " "}},
        {"   ", 0, true, {""}},               {"Ávila,Ñ", 0, false, {"Ávila", "Ñ"}},
    };
    for (const Case& c : cases) {
        vb::Collection<std::string> destino;
        destino.add("previo");
        DescomponerCadena(c.texto, ",", destino, c.minimo, c.recortar);
        EXPECT_EQ(items(destino), c.piezas) << "'" << c.texto << "'";
    }
}

TEST(DescomponerCadena, AKeyedRepeatIsShownLeftOutAndEndsTheFillingUp) {
    ScopedScriptedDialogs scoped;
    scoped->expectMessage("Esta clave ya está asociada")
        .titled("Funciones generales de cadenas de caracteres:DescomponerCadena");
    vb::Collection<std::string> destino;
    DescomponerCadena("x,y,X", ",", destino, 5, false, true);
    EXPECT_EQ(items(destino), (std::vector<std::string>{"x", "y"}));
    EXPECT_TRUE(destino.contains("Y"));
}

// The inputs of the callers: key-field lists, delimited file lines filled up to their
// header, words, page ranges, marks with their values and the attributes of a field tag.
TEST(DescomponerCadena, GivesThePiecesOfEachCallersKindOfInput) {
    struct Case {
        std::string texto, separador;
        int minimo;
        bool recortar, conClave;
        std::vector<std::string> piezas;
    };
    const std::vector<Case> cases = {
        {" NIF , EJERCICIO,,NUM ", ",", 0, true, false, {"NIF", "EJERCICIO", "", "NUM"}},
        {"NIF;NOMBRE;IMPORTE", ";", 0, true, false, {"NIF", "NOMBRE", "IMPORTE"}},
        {"a; b ;;", ";", 4, true, false, {"a", "b", "", ""}},
        {"12345678Z; Peña Ávila ;  ;0,5", ";", 2, true, false, {"12345678Z", "Peña Ávila", "", "0,5"}},
        {"José  María   Ñúñez", " ", 0, true, false, {"José", "María", "Ñúñez"}},
        {" uno dos", " ", 0, true, false, {"", "uno", "dos"}},
        {"1, 2,,3,", ",", 0, true, false, {"1", "2", "", "3"}},
        {"1-3, 5 ,7 - 9", ",", 0, true, false, {"1-3", "5", "7 - 9"}},
        {"7 - 9", "-", 0, true, false, {"7", "9"}},
        {"3-", "-", 0, true, false, {"3"}},
        {"-3", "-", 0, true, false, {"", "3"}},
        {"1-2-3", "-", 0, true, false, {"1", "2", "3"}},
        {"M1, M2,ÑM3", ",", 0, true, true, {"M1", "M2", "ÑM3"}},
        {"A=1, B = 2 ,C", ",", 0, true, false, {"A=1", "B = 2", "C"}},
        {"X = 1", "=", 2, true, false, {"X", "1"}},
        {"X", "=", 2, true, false, {"X", ""}},
        {"X=", "=", 2, true, false, {"X", ""}},
        {"X=1=2", "=", 2, true, false, {"X", "1", "2"}},
        {"=1", "=", 2, true, false, {"", "1"}},
        {"NAME=\"CAMPO1\"  TIPO=\"TXT\" LONGITUD=\"40\"", " ", 0, true, false,
         {"NAME=\"CAMPO1\"", "TIPO=\"TXT\"", "LONGITUD=\"40\""}},
        {"VALOR=\"a b\" X='1' ", " ", 0, true, false, {"VALOR=\"a", "b\"", "X='1'"}},
        {"A=1\tB=2", " ", 0, true, false, {"A=1\tB=2"}},
        {"a, b ,", ",", 0, false, false, {"a", " b "}},
        {"a||b|", "||", 0, false, false, {"a", "", "b"}},
        {"a|b", "", 0, false, false, {"a", "b"}},
    };
    for (const Case& c : cases) {
        vb::Collection<std::string> destino;
        DescomponerCadena(c.texto, c.separador, destino, c.minimo, c.recortar, c.conClave);
        EXPECT_EQ(items(destino), c.piezas) << "'" << c.texto << "' by '" << c.separador << "'";
        if (c.conClave)
            for (const std::string& pieza : c.piezas) EXPECT_EQ(destino[pieza], pieza);
    }
}

// A field tag of 100,000 attributes: each character of the text is looked at a bounded number
// of times, not once for every piece before it.
TEST(DescomponerCadena, OneHundredThousandPiecesTakeFarLessThanSeconds) {
    std::string texto;
    for (int i = 0; i < 100'000; ++i) texto += "A" + std::to_string(i) + "=\"" + std::to_string(i) + "\"  ";
    vb::Collection<std::string> destino;
    const auto inicio = std::chrono::steady_clock::now();
    DescomponerCadena(texto, " ", destino, 0, true);
    const auto duracion = std::chrono::steady_clock::now() - inicio;
    ASSERT_EQ(destino.count(), 100'000);
    EXPECT_EQ(destino[1], "A0=\"0\"");
    EXPECT_EQ(destino[100'000], "A99999=\"99999\"");
    EXPECT_LT(duracion, std::chrono::seconds(3));
}

TEST(strJustificar, FitsTextsToTheWidth) {
    struct Case {
        std::string valor;
        int tipo, justificacion;
        long ancho;
        std::string resultado;
    };
    const std::vector<Case> cases = {
        {"abc", 31, 11, 5, "abc  "},   {"abc", 31, 10, 5, "  abc"},  {"abc", 31, 12, 6, " abc  "},
        {"abcdef", 31, 11, 3, "abc"},  {"  abc  ", 31, 11, 5, "abc  "}, {"ab cd", 31, 11, 3, "ab "},
        {"abc", 31, 0, 5, "abc"},      {"abc", 31, 11, 0, ""},       {"ñandú", 31, 10, 7, "  ñandú"},
        {"Ávila", 31, 11, 3, "Ávi"},   {"12", 33, 10, 3, "012"},     {"+12", 33, 11, 3, "120"},
        {"123", 33, 10, 2, "23"},      {"", 33, 10, 3, "000"},
        // The numeric kind drops a leading sign at every width: a sign has a field of its own.
        {"-12", 33, 10, 3, "012"},     {"-12", 33, 10, 5, "00012"},  {"-5", 33, 10, 4, "0005"},
        {"-5", 33, 10, 1, "5"},        {" - ", 33, 10, 3, "000"},    {"- 7", 33, 10, 2, "07"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(strJustificar(c.valor, c.tipo, c.justificacion, c.ancho), c.resultado)
            << c.valor << " " << c.tipo << " " << c.justificacion << " " << c.ancho;
    EXPECT_EQ(varJustificar(" ab ", 10, 4).toString(), "  ab");
}

TEST(strJustificar, ANegativeWidthIsShownAndGivesTheTrimmedValue) {
    ScopedScriptedDialogs scoped;
    scoped->expectMessage("Llamada a procedimiento").titled("Funciones generales de cadenas de caracteres:strJustificar");
    EXPECT_EQ(strJustificar(" abc ", 31, 11, -1), "abc");
}

TEST(TextHelpers, FindDelimitAndUnquote) {
    EXPECT_EQ(strBurcarCaracterDesdeElFinal("C:\\a\\b.txt", "\\"), 5);
    EXPECT_EQ(strBurcarCaracterDesdeElFinal("abca", "ab"), 4);
    EXPECT_EQ(strBurcarCaracterDesdeElFinal("niño.ñ", "ñ"), 6);
    EXPECT_EQ(strBurcarCaracterDesdeElFinal("abc", ""), 0);
    EXPECT_EQ(strBurcarCaracterDesdeElFinal("abc", "z"), 0);

    EXPECT_EQ(strExtraerTextoDelimitado("x[1][2]", "[", "]"), "1");
    EXPECT_EQ(strExtraerTextoDelimitado("($0190$año$)", "$", "$"), "0190");
    for (const char* sinTexto : {"x1]", "x[", "x[1", "x[]"}) EXPECT_EQ(strExtraerTextoDelimitado(sinTexto, "[", "]"), "");

    EXPECT_EQ(strQuitarComillas("\"abc\""), "abc");
    EXPECT_EQ(strQuitarComillas("\"\"abc\"\""), "abc");
    EXPECT_EQ(strQuitarComillas("\" abc \""), "abc");
    EXPECT_EQ(strQuitarComillas("\""), "");
    EXPECT_EQ(strQuitarComillas(" \"abc\""), "\"abc");
    EXPECT_EQ(strQuitarComillas("\"a\"b\""), "a\"b");
}

}  // namespace
