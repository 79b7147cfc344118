// Print fields: loading from a definition row, fitting values, test patterns; the processor's
// simple properties.
#include <gtest/gtest.h>

#include "print/engine/B_Impresion.h"
#include "print/engine/ClsProcesadorImpresion.h"
#include "print/engine/clsCampoImpresion.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/qt/QtTestApplication.h"

namespace {

// Builds a row the way a query delivers it, with all values as text. The counter is fixed at 12,
// so a field loaded from it takes its value from K_12.
FilaConsulta fila(const std::string& tipo, const std::string& alineacion, const std::string& px = "100",
                  const std::string& num = "5", const std::string& tabla = "") {
    FilaConsulta f;
    for (const auto& [columna, valor] :
         std::initializer_list<std::pair<const char*, std::string>>{{"PX", px}, {"PY", "200"}, {"NUM", num},
                                                                    {"CONTADORPARTIDA", "12"}, {"TAG", ""},
                                                                    {"VITAL", ""}, {"ALINEACION", alineacion},
                                                                    {"TABLA", tabla}, {"TIPO", tipo},
                                                                    {"LST_ID", ""}, {"LST_TIPO", ""}})
        f.add(valor, columna);
    return f;
}

TEST(FieldsTest, TypesAlignmentsAndNumbersLoadAsDefined) {
    testing_support::ScopedScriptedDialogs dialogos;
    struct Caso {
        const char* tipo;
        const char* tipoLeido;
        const char* alineacion;
        const char* alineacionLeida;
    };
    // Types are trimmed and matched without regard to case, and the symbols "$" and "%" stand for
    // IMP and NUM. An empty or unknown alignment such as "J" falls back to left, "I". The row
    // leaves VITAL empty, which counts as vital.
    for (const Caso& caso : {Caso{"$", "IMP", "d", "D"}, Caso{"%", "NUM", "", "I"}, Caso{"q", "NUM", "J", "I"},
                             Caso{"b", "BMP", "C", "C"}, Caso{" txt ", "TXT", "I", "I"}}) {
        clsCampoImpresion campo;
        EXPECT_TRUE(campo.booAsignarPropiedades(fila(caso.tipo, caso.alineacion), false)) << caso.tipo;
        EXPECT_EQ(campo.strTipo, caso.tipoLeido) << caso.tipo;
        EXPECT_EQ(campo.strAlineacion, caso.alineacionLeida) << caso.tipo;
        EXPECT_TRUE(campo.booVital());
    }
    clsCampoImpresion redondeos;
    // Halves round to the even neighbour: 1500.5 gives 1500 and 1501.5 gives 1502. Rounding halves
    // up would break the first, cutting decimals off the second.
    redondeos.booAsignarPropiedades(fila("T", "I", "1500.5", "5", "x"), false);
    EXPECT_EQ(redondeos.lngPx, 1500);
    EXPECT_TRUE(redondeos.booTabla);
    // The same object is loaded again, and the empty TABLA has to clear the flag set by the first
    // load.
    redondeos.booAsignarPropiedades(fila("T", "I", "1501.5"), false);
    EXPECT_EQ(redondeos.lngPx, 1502);
    EXPECT_FALSE(redondeos.booTabla);

    dialogos->expectMessage("Valor incorrecto 'X'.");
    clsCampoImpresion malo;
    // An unknown type makes the load fail with a message, and the field keeps the type TXT.
    EXPECT_FALSE(malo.booAsignarPropiedades(fila("x", "I"), true));
    EXPECT_EQ(malo.strTipo, "TXT");
}

TEST(FieldsTest, ValuesAreFittedToLengthAndAlignment) {
    testing_support::ScopedScriptedDialogs dialogos;
    struct Caso {
        const char* alineacion;
        const char* valor;
        long ancho;
        const char* esperado;
    };
    // Values that are too long keep their start, or their end when right-aligned: "EFG". When
    // centring leaves an odd number of blanks, the right side gets half of them rounded to even:
    // 1, 3 and 5 spare blanks put 0, 2 and 2 on the right. A marker with digits and a name is put
    // in upper case and never cut; those with "A01" or without a name are cut like plain text.
    // Width counts characters, not bytes, so "ñandú" gets one blank.
    for (const Caso& caso :
         {Caso{"I", "12", 5, "12   "}, Caso{"D", "12", 5, "   12"}, Caso{"C", "12", 5, " 12  "},
          Caso{"I", "ABCDEFG", 3, "ABC"}, Caso{"C", "ABCDEFG", 3, "ABC"}, Caso{"D", "ABCDEFG", 3, "EFG"},
          Caso{"C", "A", 2, " A"}, Caso{"C", "A", 4, " A  "}, Caso{"C", "A", 6, "   A  "}, Caso{"I", "", 3, "   "},
          Caso{"I", "($0001$nombre$)", 3, "($0001$NOMBRE$)"}, Caso{"I", "($A01$X$)", 3, "($A"},
          Caso{"I", "($12$)", 2, "($"}, Caso{"D", "ñandú", 6, " ñandú"}}) {
        clsCampoImpresion campo;
        campo.booAsignarPropiedades(fila("T", caso.alineacion, "0", std::to_string(caso.ancho)), false);
        DatosImpresion datos;
        datos.add(caso.valor, "K_12");
        EXPECT_EQ(campo.strValor(datos), caso.esperado) << caso.alineacion << " " << caso.valor;
    }
    // An unknown alignment code gives an empty text, and a negative width leaves the text as it
    // is.
    EXPECT_EQ(B_Impresion::Alinear("x", "abc", 5), "");
    EXPECT_EQ(B_Impresion::strAlinearIzquierda("abc", -1), "abc");

    clsCampoImpresion campo;
    campo.booAsignarPropiedades(fila("T", "I"), false);
    // A missing value is reported and returned as an empty string, not as blanks up to the field's
    // length.
    dialogos->expectMessage("Contador '12'").titled("Valor Campo");
    EXPECT_EQ(campo.strValor(DatosImpresion()), "");
}

TEST(FieldsTest, TestPatternShowsCounterAndRoom) {
    struct Caso {
        long contador, longitud;
        const char* patron;
    };
    // The counter is filled up with X to the field's length. A counter with more digits than the
    // field has room for is replaced by X altogether, so no misleading part of it is shown; 123 in
    // three places just fits.
    for (const Caso& caso : {Caso{5, 4, "5XXX"}, Caso{12345, 3, "XXX"}, Caso{123, 3, "123"}}) {
        clsCampoImpresion campo;
        campo.lngContador = caso.contador;
        campo.lngLongitud = caso.longitud;
        EXPECT_EQ(campo.StrDatoPrueba(), caso.patron);
    }
}

TEST(FieldsTest, ProcessorPropertiesKeepTheirRules) {
    testing_support::qtApplication();
    testing_support::ScopedScriptedDialogs dialogos;
    ClsProcesadorImpresion pi;
    // These are the values before booIniciar has run.
    EXPECT_EQ(pi.strVersionAplicacion(), "V0000");
    EXPECT_FALSE(pi.booDesarrollo());
    dialogos->expectMessage("Código de orientación de página incorrecto: 3");
    pi.lngOrientacion(2);
    // The refused 3 leaves the earlier 2 in place.
    pi.lngOrientacion(3);
    EXPECT_EQ(pi.lngOrientacion(), 2);
    // A blank font name selects COURIER. The size accepts a decimal comma, and a text that is no
    // number leaves the last size unchanged, while an empty number of copies becomes 0.
    pi.TipoLetra("   ");
    EXPECT_EQ(pi.strTipoLetra(), "COURIER");
    pi.TamanoLetra("9,5");
    EXPECT_DOUBLE_EQ(pi.dblTamanoLetra(), 9.5);
    pi.TamanoLetra("abc");
    EXPECT_DOUBLE_EQ(pi.dblTamanoLetra(), 9.5);
    pi.Copias("");
    EXPECT_EQ(pi.lngCopias(), 0);
    EXPECT_EQ(pi.strFicheroDOC(), "");
    EXPECT_FALSE(pi.picEjemplarNoValido().isNull());
    EXPECT_EQ(pi.picEjemplarNoValido().size(), QSize(209, 137));
}

}  // namespace
