// The columns of the printed listing: each viewer type's width, heading and value.
#include <gtest/gtest.h>

#include "formats/Valores.h"
#include "support/ScopedScriptedDialogs.h"
#include "tools/viewer/LectorLineas.h"
#include "tools/viewer/ListadoVisor.h"

namespace {

// A definition row as the engine describes a field: length at 5, description at 9, viewer types at 13.
formats::ValoresPtr definicion(long longitud, const std::string& descripcion, const std::string& tipos) {
    // The row is filled from position 1 to 13 in order because the engine finds a field's
    // properties by position. The positions the listing does not need still hold empty text, so
    // that 5, 9 and 13 fall where they should.
    auto fila = formats::nuevosValores();
    for (long i = 1; i <= 13; ++i) {
        if (i == 5)
            fila->add(vb::Variant(static_cast<std::int32_t>(longitud)));
        else if (i == 9)
            fila->add(vb::Variant(descripcion));
        else if (i == 13)
            fila->add(vb::Variant(tipos));
        else
            fila->add(vb::Variant(std::string()));
    }
    return fila;
}

// A value is a pair with the keys CAMPO and VALOR.
formats::ValoresPtr valor(const std::string& texto) {
    auto par = formats::nuevosValores();
    par->add(vb::Variant(std::string("CAMPO")), "CAMPO");
    par->add(vb::Variant(texto), "VALOR");
    return par;
}

}  // namespace

TEST(ListadoVisor, EachViewerTypeSetsTheColumnWidthHeadingAndValue) {
    testing_support::ScopedScriptedDialogs dialogos;
    struct Caso {
        std::string tipos;
        long longitud;
        std::string valor, columna, cabecera;
    };
    // An IMPORTE column is wider than its field: 12 characters print in 17 and 15 in 21, to hold
    // the points, the comma and the sign. Its last two digits are decimals, so 000000012345 gives
    // 123,45. A zero prints as blanks, except under NUMERO_CERO, which gives a single 0.
    // CODIGO_DER fills with zeros on the left and CODIGO_IZQ on the right, so 123 becomes 00123 or
    // 12300.
    const std::vector<Caso> casos = {
        {"IMPORTE,", 12, "000000012345", "           123,45", "          Importe"},
        {"IMPORTE,", 12, "000000000000", std::string(17, ' '), "          Importe"},
        {"IMPORTE,", 15, "-00001234567890", "       -12.345.678,90", "              Importe"},
        {"NUMERO,", 12, "000000000012", "          12", "Importe     "},
        {"NUMERO,", 4, "0000", "    ", "Impo"},
        {"NUMERO_CERO,", 4, "0000", "   0", "Impo"},
        {"CODIGO_DER,", 5, "  123", "00123", "Impor"},
        {"CODIGO_IZQ,", 5, "123", "12300", "Impor"},
        {"FILLER,", 5, "ABCDE", "", ""},
        {"OCULTO,", 3, "XYZ", "", ""},
        {"", 6, " ab ", "ab    ", "Import"},
        {"NUMERO_CERO, IMPORTE", 4, "0012", "    12",
         "Import"},  // the first element decides the value, the last the heading's side
    };
    for (const Caso& caso : casos) {
        formats::Valores definiciones, valores;
        // The description goes in with blanks around it, and the expected headings show that they
        // are trimmed before the text is aligned or cut to the column.
        definiciones.add(formats::comoVariant(definicion(caso.longitud, " Importe ", caso.tipos)));
        valores.add(formats::comoVariant(valor(caso.valor)));
        // One blank follows each column, even the empty column of a FILLER or OCULTO field.
        EXPECT_EQ(ListadoVisor::ComponerRegistro(valores, definiciones), caso.columna + " ")
            << caso.tipos << caso.valor;
        // With no values at all the same call composes the heading line.
        EXPECT_EQ(ListadoVisor::ComponerRegistro({}, definiciones), caso.cabecera + " ") << caso.tipos;
    }
    EXPECT_EQ(ListadoVisor::lngLongitudCampo("IMPORTE,", 12), 17);
    EXPECT_EQ(ListadoVisor::lngLongitudCampo("NUMERO,", 12), 12);
    // The indent is two blanks for each unit of the format number, so format 2 gives 4. The letter
    // R gives none, unless the second argument is R as well.
    EXPECT_EQ(ListadoVisor::lngSangria("2", ""), 4);
    EXPECT_EQ(ListadoVisor::lngSangria("1", ""), 2);
    EXPECT_EQ(ListadoVisor::lngSangria("R", ""), 0);
    EXPECT_EQ(ListadoVisor::lngSangria("R", "R"), 2);
}

// The tag is matched in either case and may carry attributes, but it must start the line: an
// indented one gives nothing. Blanks inside the record are kept, because its fields go by
// position. With false as second argument the line comes back whole.
TEST(ListadoVisor, InternetLinesGiveTheRecordOfTheirSubregTagOnly) {
    testing_support::ScopedScriptedDialogs dialogos;
    EXPECT_EQ(strRegistroDeLinea("<SUBREG ORDEN='1'>ABC</SUBREG>", true), "ABC");
    EXPECT_EQ(strRegistroDeLinea("<subreg>A B </subreg>", true), "A B ");
    EXPECT_EQ(strRegistroDeLinea("  <SUBREG>ABC</SUBREG>", true), "");
    EXPECT_EQ(strRegistroDeLinea("<DECLAR>", true), "");
    EXPECT_EQ(strRegistroDeLinea("<DECLAR>", false), "<DECLAR>");
    // A tag that is opened and not closed is reported to the user, and the record comes back
    // empty.
    dialogos->expectMessage("").title = "Registro XML";
    EXPECT_EQ(strRegistroDeLinea("<SUBREG>ABC", true), "");
}
