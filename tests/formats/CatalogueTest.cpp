// Loading a catalogue table: formats, fields, repeating groups and their positions.
#include <gtest/gtest.h>

#include "CatalogoPrueba.h"
#include "support/ScopedScriptedDialogs.h"

namespace {

using namespace formats;
using formats_test::CatalogoPrueba;
using formats_test::Fila;
using formats_test::grupo;

// Finds a plain field of a loaded format. Both names must exist and the item must be a field, as
// the result is dereferenced unchecked; the reference points into the engine, so m has to outlive
// it.
const ClsCampo& campo(const clsProcesadorFicheros& m, const std::string& formato, const std::string& nombre) {
    return *ClsFormato::comoCampo(m.colFormatos().item(formato)->colCampos().item(nombre));
}

const clsTabla& tabla(const clsProcesadorFicheros& m, const std::string& formato, const std::string& nombre) {
    return *ClsFormato::comoTabla(m.colFormatos().item(formato)->colCampos().item(nombre));
}

// Positions count from 1 and each field starts where the one before it ends: A takes 1 to 2, B 3
// to 12 and C 13 to 21.
TEST(Catalogue, PositionsAndWidthsOfPlainFields) {
    testing_support::ScopedScriptedDialogs dialogs;
    auto m = formats_test::motor({
        {.tipoReg = "1", .nombre = "A", .tipoDato = "TXT", .longitud = "2"},
        {.tipoReg = "1", .nombre = "B", .tipoDato = "TXT", .longitud = "10"},
        {.tipoReg = "1", .nombre = "C", .tipoDato = "NE+", .longitud = "5"},
    });
    EXPECT_EQ(campo(*m, "1", "A").lngPosicionInicial(0), 1);
    EXPECT_EQ(campo(*m, "1", "B").lngPosicionInicial(0), 3);
    EXPECT_EQ(campo(*m, "1", "B").lngPosicionFinal(1), 13);
    EXPECT_EQ(campo(*m, "1", "C").lngPosicionInicial(0), 13);
    // A NE+ field declared with 5 takes 9 characters in the record, so the format measures 2 + 10
    // + 9 = 21, while lngLongitudCampo below still gives the declared 5.
    EXPECT_EQ(campo(*m, "1", "C").lngLongRealCampo(), 9);
    EXPECT_EQ(m->colFormatos().item("1")->lnglongitud(), 21);
    EXPECT_EQ(m->lngLongitudCampo("1", "", "C"), 5);
}

// PRIMERO fills 1 to 5, so the group starts at 6. One row is 4 + 6 = 10 wide and three rows take
// 30, which puts the group at 6 to 35 and ULTIMO at 36.
TEST(Catalogue, PositionsWithARepeatingGroup) {
    testing_support::ScopedScriptedDialogs dialogs;
    auto m = formats_test::motor({
        {.tipoReg = "1", .nombre = "PRIMERO", .tipoDato = "TXT", .longitud = "5"},
        grupo("1", "filas", "3", "2"),
        {.tipoReg = "1", .nombre = "A", .tipoDato = "NUM", .longitud = "4"},
        {.tipoReg = "1", .nombre = "B", .tipoDato = "TXT", .longitud = "6"},
        {.tipoReg = "1", .nombre = "ULTIMO", .tipoDato = "TXT", .longitud = "1"},
    });
    const clsTabla& g = tabla(*m, "1", "FILAS");
    const ClsCampo& a = *g.colCamposFila().item("A");
    const ClsCampo& b = *g.colCamposFila().item("B");
    EXPECT_EQ(g.lngFilas(), 3);
    EXPECT_EQ(g.lngLongitudFila(), 10);
    EXPECT_EQ(g.lngLongRealTabla(), 30);
    std::vector<std::int32_t> inicios;
    for (int fila = 1; fila <= 3; ++fila) {
        inicios.push_back(a.lngPosicionInicial(fila));
        inicios.push_back(b.lngPosicionInicial(fila));
    }
    // Row n of A starts at 6 + (n - 1) * 10 and B four characters later: row 2 gives 16 and 20.
    EXPECT_EQ(inicios, (std::vector<std::int32_t>{6, 10, 16, 20, 26, 30}));
    EXPECT_EQ(campo(*m, "1", "ULTIMO").lngPosicionInicial(0), 36);
    EXPECT_EQ(m->colFormatos().item("1")->lnglongitud(), 36);
    EXPECT_EQ(m->lngNumFilasTabla("1", "FILAS"), 3);
    EXPECT_EQ(m->lngLongitudCampo("1", "FILAS", "B"), 6);

    // The name column is 32 wide: the 5 letters of FILAS and 27 blanks.
    EXPECT_EQ(g.strResumenTabla("12", "|"), " 12   | TAB | FILAS" + std::string(27, ' ') + "|   3 |  2");

    // A field inside a group has no position without a row number from 1 up, so row 0 gives a
    // message and 0.
    dialogs->expectMessage("Debe especificar el número de la fila").titled("Posición Inicial");
    EXPECT_EQ(a.lngPosicionInicial(0), 0);
}

// Codes, types and defaults are trimmed and put in upper case on loading, but the description
// keeps its blanks and case. Lookups ignore case too, since "x" finds "X".
TEST(Catalogue, StoredPropertiesAndCounters) {
    testing_support::ScopedScriptedDialogs dialogs;
    auto m = formats_test::motor({
        {.tipoReg = " x ", .nombre = " nif ", .tipoDato = " txt ", .longitud = "9", .contador = "12",
         .valDef = " filler ", .defineReg = "s", .obligatorio = " S ", .objeto = "retenedor", .propiedad = "nif",
         .tipoVisor = "oculto,", .descripcion = "  NIF del declarante "},
        {.tipoReg = " x ", .nombre = "OTRO", .longitud = "2", .contador = "A1"},
        {.tipoReg = " x ", .nombre = "MAS", .longitud = "2", .contador = "2.6"},
    });
    ASSERT_EQ(m->colFormatos().count(), 1);
    EXPECT_EQ(m->strNombreFormato(1), "X");
    EXPECT_EQ(m->strNombreFormato(2), "");
    const ClsCampo& nif = campo(*m, "x", "NIF");
    EXPECT_EQ(nif.strTipoCampo(), "TXT");
    EXPECT_EQ(nif.strCampoCiego(), "FILLER");
    EXPECT_EQ(nif.strCampoDescripcion(), "  NIF del declarante ");
    EXPECT_TRUE(nif.booDefineTipo());
    EXPECT_TRUE(nif.booObligatorio());
    EXPECT_EQ(nif.strObjeto(), "RETENEDOR");
    EXPECT_EQ(nif.strTipoVisor(), "OCULTO,");
    EXPECT_EQ(m->lngContadorCampo("X", "nif"), 12);
    // A counter that isn't a number reads as 0, and 2.6 is rounded to 3 rather than cut to 2.
    EXPECT_EQ(m->lngContadorCampo("X", "OTRO"), 0);
    EXPECT_EQ(m->lngContadorCampo("X", "MAS"), 3);
}

// Format 1 ends with two of the three fields that its group asks for, and the group of format 2
// asks for none, so D finds it already complete. The load then returns false.
TEST(Catalogue, GroupsThatDoNotCloseFailTheLoad) {
    testing_support::ScopedScriptedDialogs dialogs;
    CatalogoPrueba catalogo({
        {.tipoReg = "1", .nombre = "A", .longitud = "1"},
        grupo("1", "G", "2", "3"),
        {.tipoReg = "1", .nombre = "B", .longitud = "1"},
        {.tipoReg = "1", .nombre = "C", .longitud = "1"},
        grupo("2", "G", "2", "0"),
        {.tipoReg = "2", .nombre = "D", .longitud = "1"},
    });
    dialogs->expectMessage("No se cargó correctamente la tabla 'G' del formato '1'.");
    dialogs->expectMessage("La tabla 'G' ya tiene los campos que necesita.").titled("Gestor Ficheros");
    clsProcesadorFicheros m;
    EXPECT_FALSE(m.booFormatos_Cargar(catalogo.base(), catalogo.tabla()));
    EXPECT_EQ(m.colFormatos().count(), 2);  // the formats read stay loaded
    EXPECT_EQ(tabla(m, "2", "G").lngCampos(), 0);
}

TEST(Catalogue, TabCounterInAnyCaseOpensAGroup) {
    testing_support::ScopedScriptedDialogs dialogs;
    Fila abre = grupo("1", "G", "2", "1");
    abre.contador = " tab ";
    auto m = formats_test::motor({abre, {.tipoReg = "1", .nombre = "A", .longitud = "3"}});
    EXPECT_TRUE(m->colFormatos().item("1")->booTieneTabla());
    EXPECT_EQ(m->colFormatos().item("1")->lnglongitud(), 6);
}

// The name "a" clashes with "A" because names ignore case: it gives a message and adds no width,
// leaving 2 + 3 = 5. The row without a code makes no format. The load still succeeds, as motor
// checks.
TEST(Catalogue, DuplicateNamesAndEmptyCodesAreSkipped) {
    testing_support::ScopedScriptedDialogs dialogs;
    dialogs->expectMessage("").titled("Agregar Campo");
    auto m = formats_test::motor({
        {.tipoReg = "1", .nombre = "A", .longitud = "2"},
        {.tipoReg = "1", .nombre = "a", .longitud = "5"},
        {.tipoReg = "1", .nombre = "B", .longitud = "3"},
        {.tipoReg = "", .nombre = "X", .longitud = "3"},
    });
    ASSERT_EQ(m->colFormatos().count(), 1);
    EXPECT_EQ(m->colFormatos().item("1")->lnglongitud(), 5);
}

TEST(Catalogue, MissingTablesAndReloads) {
    testing_support::ScopedScriptedDialogs dialogs;
    CatalogoPrueba catalogo({{.tipoReg = "1", .nombre = "A", .longitud = "2"}});
    catalogo.agregar("MI_FORMATO_LOG", {{.tipoReg = "E", .nombre = "TIPO_ERROR", .longitud = "3"},
                                        {.tipoReg = "F", .nombre = "X", .longitud = "1"}});
    catalogo.agregar("VACIA", {});
    clsProcesadorFicheros m;
    ASSERT_TRUE(m.booFormatos_Cargar(catalogo.base(), "MI_FORMATO_ENTRADA"));
    // Loading replaces the earlier formats instead of adding to them: only E and F remain, and
    // format 1 is gone.
    ASSERT_TRUE(m.booFormatos_Cargar(catalogo.base(), "MI_FORMATO_LOG"));
    EXPECT_EQ(m.colFormatos().count(), 2);
    EXPECT_FALSE(m.colFormatos().contains("1"));
    // A table without rows is a valid load that leaves no formats, unlike a table that does not
    // exist.
    EXPECT_TRUE(m.booFormatos_Cargar(catalogo.base(), "VACIA"));
    EXPECT_EQ(m.colFormatos().count(), 0);

    dialogs->expectMessage("").titled("booBAS_CargarColeccion");
    dialogs->expectMessage("Error al recuperar los formatos de la tabla 'NO_EXISTE'.\r\nSELECT DISTINCT [TIPO_REG] FROM [NO_EXISTE] ORDER BY [TIPO_REG]");
    EXPECT_FALSE(m.booFormatos_Cargar(catalogo.base(), "NO_EXISTE"));
    // The name holds a closing bracket, which would end a bracketed identifier and let the rest
    // run as SQL. The load must return false and VACIA must still be there afterwards.
    dialogs->expectMessage("Error al recuperar los formatos de la tabla 'X] ; DROP TABLE [VACIA'.");
    EXPECT_FALSE(m.booFormatos_Cargar(catalogo.base(), "X] ; DROP TABLE [VACIA"));
    EXPECT_TRUE(catalogo.base().hasTable("VACIA"));
}

// The apostrophe would close an SQL text literal early; the code must come back unchanged and its
// field with it.
TEST(Catalogue, CodesWithQuotesAreReadSafely) {
    testing_support::ScopedScriptedDialogs dialogs;
    auto m = formats_test::motor({{.tipoReg = "O'1", .nombre = "A", .longitud = "2"}});
    ASSERT_EQ(m->colFormatos().count(), 1);
    EXPECT_EQ(m->colFormatos().item("O'1")->lnglongitud(), 2);
}

TEST(Catalogue, EditingLoadedFormats) {
    testing_support::ScopedScriptedDialogs dialogs;
    auto m = formats_test::motor({
        {.tipoReg = "1", .nombre = "A", .longitud = "2"},
        {.tipoReg = "1", .nombre = "B", .longitud = "2"},
        {.tipoReg = "2", .nombre = "C", .longitud = "2"},
        grupo("2", "G", "1", "1"),
        {.tipoReg = "2", .nombre = "D", .longitud = "2"},
    });
    // Renaming trims the new code, puts it in upper case and keeps the format's place in the
    // collection.
    ASSERT_TRUE(m->booModificarFormato("1", " nuevo "));
    EXPECT_EQ(m->strNombreFormato(1), "NUEVO");
    EXPECT_FALSE(m->colFormatos().contains("1"));
    dialogs->expectMessage("").titled("Modificar Formato");
    dialogs->expectMessage("El Formato 2 definido existe").titled("Error del Formato");
    EXPECT_FALSE(m->booModificarFormato("NUEVO", "2"));
    EXPECT_EQ(m->strNombreFormato(1), "NUEVO");

    EXPECT_FALSE(m->booAgregarFormato("  "));
    dialogs->expectMessage("Ya hay un formato con el mismo código").titled("Error del Formato");
    EXPECT_FALSE(m->booAgregarFormato("nuevo"));
    EXPECT_TRUE(m->booAgregarFormato("3"));
    EXPECT_EQ(m->strNombreFormato(3), "3");
    dialogs->expectMessage("No existe 9' en la Colección de Formatos").titled("Error del Formato");
    EXPECT_FALSE(m->booBorrarFormato("9"));
    EXPECT_TRUE(m->booBorrarFormato("3"));

    Valores codigos;
    m->ColeccionFormato(codigos);
    ASSERT_EQ(codigos.count(), 2);
    EXPECT_EQ(textoValor(codigos.item(2)), "2");

    Valores conTabla;
    // Each of the two formats yields a nested collection whose TAB item holds "TAB" when the
    // format has a group and an empty text when it has none; the one for 2 also stores its code
    // under that code.
    EXPECT_TRUE(m->booFormat_Con_Sin_Tabla(conTabla));
    EXPECT_EQ(textoValor(comoValores(conTabla.item("NUEVO"))->item("TAB")), "");
    EXPECT_EQ(textoValor(comoValores(conTabla.item("2"))->item("TAB")), "TAB");
    EXPECT_EQ(textoValor(comoValores(conTabla.item("2"))->item("2")), "2");
}

// A format found by name is found again after renames, deletions, additions and reloads.
TEST(Catalogue, FormatsNamedAfterEditsAndReloadsAreTheCurrentOnes) {
    testing_support::ScopedScriptedDialogs dialogs;
    auto m = formats_test::motor({
        {.tipoReg = "1", .nombre = "A", .longitud = "2"},
        {.tipoReg = "2", .nombre = "C", .longitud = "4"},
    });
    // Checks that a format name no longer resolves: the message is registered before the call that
    // raises it, and the length is 0.
    auto sinFormato = [&](const std::string& nombre) {
        dialogs->expectMessage("").titled("Longitud Campo");
        EXPECT_EQ(m->lngLongitudCampo(nombre, "", "A"), 0) << nombre;
    };
    // Names are looked up before the edit that changes them, so an engine that kept the earlier
    // result would fail the next check.
    EXPECT_EQ(m->lngLongitudCampo("1", "", "A"), 2);
    ASSERT_TRUE(m->booModificarFormato("1", "X"));
    sinFormato("1");
    EXPECT_EQ(m->lngLongitudCampo("X", "", "A"), 2);
    ASSERT_TRUE(m->booBorrarFormato("X"));
    sinFormato("X");
    ASSERT_TRUE(m->booAgregarFormato("X"));
    dialogs->expectMessage("").titled("Longitud Campo");  // the new format has no fields
    EXPECT_EQ(m->lngLongitudCampo("X", "", "A"), 0);

    EXPECT_EQ(m->lngLongitudCampo("2", "", "C"), 4);
    formats_test::CatalogoPrueba otro({{.tipoReg = "2", .nombre = "C", .longitud = "7"}});
    ASSERT_TRUE(m->booFormatos_Cargar(otro.base(), otro.tabla()));
    EXPECT_EQ(m->lngLongitudCampo("2", "", "C"), 7);
    sinFormato("X");
}

// InsertarCampoVacio puts a placeholder in front of the named field, and deleting the empty name
// removes it; with no placeholder present that delete fails.
TEST(Catalogue, PlaceholderFields) {
    testing_support::ScopedScriptedDialogs dialogs;
    auto m = formats_test::motor({{.tipoReg = "1", .nombre = "A", .longitud = "2"},
                                  {.tipoReg = "1", .nombre = "B", .longitud = "2"}});
    // colFormatos gives read-only access, while booBorrarCampo changes the format. The cast
    // reaches the engine's own object, so inserts made through m show up in formato.
    auto& formato = const_cast<ClsFormato&>(*m->colFormatos().item("1"));
    dialogs->expectMessage("No existe ' ' en la Colección de Formato").titled("Error del Campo");
    EXPECT_FALSE(formato.booBorrarCampo(""));
    m->InsertarCampoVacio("1", "B");
    EXPECT_EQ(formato.colCampos().keyAt(2), "CPO_KKK");
    dialogs->expectMessage("No puede insertar dos Campos vacíos a la vez").titled("Agregar Vacío");
    m->InsertarCampoVacio("1", "A");
    EXPECT_EQ(formato.intCamposVacios(), 2);
    EXPECT_TRUE(formato.booBorrarCampo(""));
    EXPECT_EQ(formato.colCampos().count(), 2);
    dialogs->expectMessage("").titled("Insertar Campo Vacio");
    dialogs->expectMessage("No se encuentra el formato 'Z'");
    m->InsertarCampoVacio("Z", "A");
}

}  // namespace
