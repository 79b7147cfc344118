// User formats read from and written to INI files: fields, formats, identification,
// splitting, validation and building.
#include <gtest/gtest.h>

#include <fstream>

#include "formats/clsFPFichero.h"
#include "platform/ini/IniFile.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

using namespace formats;

// Loads formats described in INI text into a clsFPFichero, then identifies, splits, validates,
// builds and saves records with them. The file object holds formats by name, each format holds its
// fields by name, and a successful load binds the object to its path, which saving a single field
// needs. The sample has CABECERA, with fields at 1-3, 4-7 and 8-12, and DETALLE, with fields at
// 1-5 and 10-12 and a gap between. Several keys are left out or oddly written to show how they are
// read.
const char* kFichero = R"([General]
DES_CAS=Formatos de prueba
DES_EUS=Proba
NUM_FORMATOS=2

[Formato01]
NOMBRE=CABECERA
DES_CAS=Cabecera
NUM_CAMPOS=3

[Formato01_Campo01]
NOMBRE=TIPO
CLAVE=S
TIPO=NUM
P_INICIAL=1
LONGITUD=3
VDEF=007
CONTADOR=1

[Formato01_Campo02]
NOMBRE=CODIGO
CLAVE=S
TIPO=TXT
P_INICIAL=4
LONGITUD=4
VDEF= ab
CONTADOR=2.6

[Formato01_Campo03]
NOMBRE=IMPORTE
OBLIGATORIO=S
TIPO=NUM
P_INICIAL=8
LONGITUD=5
CONTADOR=0
IMPORTABLE=S

[Formato02]
NOMBRE=DETALLE
NUM_CAMPOS=2

[Formato02_Campo01]
NOMBRE=NUMERO
TIPO=NUM
P_INICIAL=1
LONGITUD=5
OBLIGATORIO=s
CONTADOR=5

[Formato02_Campo02]
NOMBRE=TEXTO
TIPO=TXT
P_INICIAL=10
LONGITUD=3
IMPORTABLE=N
CONTADOR=6
)";

void escribir(const std::string& ruta, const std::string& texto) {
    // Truncates, so a second text under the same path fully replaces the first.
    std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
    f << texto;
}

std::string texto(const Valores& v, const std::string& clave) { return textoValor(v.item(clave)); }

// Writes the sample to a new temporary directory for each test, so a test may save over its file
// without touching the others.
class UserFormats : public ::testing::Test {
protected:
    void SetUp() override {
        ruta_ = dir_.file("formatos.ini");
        escribir(ruta_, kFichero);
        // A fatal failure here keeps the test body from running on a half-loaded object.
        ASSERT_TRUE(fichero_.booCargar(ruta_));
    }
    testing_support::ScopedScriptedDialogs dialogs_;
    testing_support::TempDir dir_;
    std::string ruta_;
    clsFPFichero fichero_;
};

TEST_F(UserFormats, LoadsFormatsAndFieldsByTheLayout) {
    EXPECT_EQ(fichero_.strFichero(), ruta_);
    EXPECT_EQ(fichero_.strDescripcionCAS, "Formatos de prueba");
    ASSERT_EQ(fichero_.colFormatos.count(), 2);
    // Formats are found by name in any letter case.
    const clsFPFormato& cabecera = *fichero_.colFormatos.item("cabecera");
    // Formato01 has no DES_EUS, and a missing description reads as "@".
    EXPECT_EQ(cabecera.strDescripcionEUS, "@");
    // The length is the end of the last field, 8 + 5 - 1 = 12.
    EXPECT_EQ(cabecera.lnglongitud(), 12);
    const clsFPCampo& tipo = *cabecera.colCampos.item("TIPO");
    EXPECT_EQ(tipo.strValorDefecto, "7");  // key form
    // Without an IMPORTABLE key a field counts as importable, and without LMAX its maximum length
    // is 0.
    EXPECT_TRUE(tipo.booImportable);
    EXPECT_EQ(tipo.lngLongitudMaxima, 0);
    // The default " ab" is trimmed and upper-cased on loading.
    EXPECT_EQ(cabecera.colCampos.item("CODIGO")->strValorDefecto, "AB");
    EXPECT_EQ(cabecera.colCampos.item("CODIGO")->lngContador, 3);  // nearest whole number
    EXPECT_EQ(cabecera.colCampos.item("IMPORTE")->lngPosicionFinal(), 12);
    const clsFPFormato& detalle = *fichero_.colFormatos.item("DETALLE");
    EXPECT_FALSE(detalle.colCampos.item("NUMERO")->booObligatorio);  // "s" is not "S"
    EXPECT_EQ(detalle.colCampos.item("TEXTO")->lngNumero, 2);
}

TEST_F(UserFormats, IdentifiesByKeyFieldsAndSplitsByNameOrCounter) {
    Valores valores;
    Valores errores;
    std::string formato;
    // The record text is brought to the same form as the stored default before comparing: "7  "
    // matches 007 and "ab  " matches AB.
    EXPECT_TRUE(fichero_.colFormatos.item("CABECERA")->booIdentificarRegistro("7  ab  00042"));
    // A format without key fields is never identified from a record, so it has to be asked for by
    // name.
    EXPECT_FALSE(fichero_.colFormatos.item("DETALLE")->booIdentificarRegistro("12345"));  // no key fields
    // The empty name asks for identification. The two flags ask for validation and for keys by
    // field name instead of by counter.
    ASSERT_TRUE(fichero_.booRecuperarValoresRegistro("007AB  00042", valores, formato, true, false, &errores));
    EXPECT_EQ(formato, "CABECERA");
    EXPECT_EQ(texto(valores, "CODIGO"), "AB  ");
    EXPECT_EQ(texto(valores, "IMPORTE"), "00042");
    EXPECT_EQ(errores.count(), 0);

    formato.clear();
    // TIPO reads as 8, not 7, so no format fits. The reason goes into the error collection and not
    // into a dialog.
    EXPECT_FALSE(fichero_.booRecuperarValoresRegistro("008AB  00042", valores, formato, false, false, &errores));
    ASSERT_EQ(errores.count(), 1);
    EXPECT_EQ(textoValor(errores.item(1)), "El registro no pertenece a ninguno de los formatos posibles");
    EXPECT_EQ(texto(valores, "CODIGO"), "AB  ");  // left as it was

    // A name given is trusted; values by counter leave out counter 0 and non-importable fields.
    formato = "detalle";
    Valores mac;
    ASSERT_TRUE(fichero_.booFTO_MAC("12345    XYZ", mac, formato, false));
    // Both fields have an item. TEXTO is not importable, so K_6 exists with an empty value.
    EXPECT_EQ(mac.count(), 2);
    EXPECT_EQ(texto(mac, "K_5"), "12345");
    EXPECT_EQ(texto(mac, "K_6"), "");
    // The last argument set to true also gives the values of non-importable fields.
    ASSERT_TRUE(fichero_.booRecuperarValoresRegistro("12345    XYZ", mac, formato, false, true, nullptr, true));
    EXPECT_EQ(texto(mac, "K_6"), "XYZ");
}

TEST_F(UserFormats, ValidationReportsMandatoryAndTypeErrors) {
    Valores valores;
    Valores errores;
    std::string formato;
    // IMPORTE holds "000  ". For an obligatory number, zero counts as empty, and the blanks after
    // it make it non-numeric, so one field gives two errors, the obligatory one first.
    EXPECT_FALSE(fichero_.booRecuperarValoresRegistro("007AB  000  ", valores, formato, true, false, &errores));
    ASSERT_EQ(errores.count(), 2);
    EXPECT_EQ(textoValor(errores.item(1)), "Campo obligatorio vacío: 'IMPORTE'.");
    EXPECT_EQ(textoValor(errores.item(2)),
              "El campo 'IMPORTE' es númerico, pero tiene contenido alfanumérico: '000  '.");

    // Validation by counter still reads the values by field name.
    Valores errores2;
    std::string otro;
    // The name is empty, so the record is identified as CABECERA before IMPORTE fails on the x.
    EXPECT_FALSE(fichero_.booFTO_MAC("007AB  12x45", valores, otro, true, false, &errores2));
    ASSERT_EQ(errores2.count(), 1);
    EXPECT_NE(textoValor(errores2.item(1)).find("'12x45'"), std::string::npos);
}

TEST_F(UserFormats, FieldValidationCases) {
    clsFPCampo numero;
    numero.strNombre = "N";
    numero.strTipo = "NUM";
    numero.booObligatorio = true;
    // Both flags report a fault when true. They are declared once outside the loop, so each call
    // has to set them afresh, also back to false.
    bool obligatorio = false, tipo = false;
    struct Caso {
        std::string valor;
        bool obligatorio, tipo;
    };
    // The obligatory check looks at the number the text begins with: 12x starts with 12 and only
    // fails on type, while 0x and abc give zero and fail on both counts.
    for (const Caso& c : {Caso{"", true, false}, Caso{"000", true, false}, Caso{"abc", true, true},
                          Caso{"12x", false, true}, Caso{"0x", true, true}, Caso{"10", false, false}}) {
        EXPECT_EQ(numero.booValidar(c.valor, obligatorio, tipo), !c.obligatorio && !c.tipo) << c.valor;
        EXPECT_EQ(obligatorio, c.obligatorio) << c.valor;
        EXPECT_EQ(tipo, c.tipo) << c.valor;
    }
    clsFPCampo textoCampo;
    textoCampo.strTipo = "TXT";
    textoCampo.booObligatorio = true;
    // For text fields blanks count as content, so an obligatory one accepts them.
    EXPECT_TRUE(textoCampo.booValidar("   ", obligatorio, tipo));
}

TEST_F(UserFormats, BuildsRecordsAndRefusesNumbersThatDoNotFit) {
    clsFPFichero f;
    auto formato = std::make_shared<clsFPFormato>();
    formato->strNombre = "F";
    // Builds a field by hand from name, type, start and length. What is not set here keeps the
    // defaults of the class.
    auto campo = [](const std::string& nombre, const std::string& tipo, int inicio, int largo) {
        auto c = std::make_shared<clsFPCampo>();
        c->strNombre = nombre;
        c->strTipo = tipo;
        c->lngPosicionInicial = inicio;
        c->lnglongitud = largo;
        return c;
    };
    formato->colCampos.add(campo("A", "NUM", 1, 5), "A");
    formato->colCampos.add(campo("B", "TXT", 10, 3), "B");
    // Runs after both fields are in the format and before the format is used to build a record.
    formato->GenerarDatosCalculados();
    f.colFormatos.add(formato, "F");
    Valores valores;
    valores.add(vb::Variant("42"), "A");
    valores.add(vb::Variant("AB"), "B");
    // The format name is trimmed and its case ignored. Numbers are filled with zeros on the left,
    // text with blanks on the right, and the gap at positions 6 to 9 with blanks.
    EXPECT_EQ(f.strGenerarRegistro(" f ", valores), "00042    AB ");

    valores.item("B") = vb::Variant("ABCDEF");
    valores.item("A") = vb::Variant("0000012345");
    // Leading zeros do not count towards the width, so ten digits worth 12345 fit in five. Text
    // that is too long is cut without a message.
    EXPECT_EQ(f.strGenerarRegistro("F", valores), "12345    ABC");

    // A number that is too wide is refused, not cut, since losing digits would change the amount.
    // The whole record then comes back empty.
    dialogs_->expectMessage("El valor '123456' no cabe en el campo 'A' de 5 caracteres.")
        .titled("Fichero con Formato Personalizado");
    valores.item("A") = vb::Variant("123456");
    EXPECT_EQ(f.strGenerarRegistro("F", valores), "");
    dialogs_->expectMessage("Intenta asignar un valor no numérico '12,5' al campo 'A'.");
    // A decimal comma makes the value non-numeric.
    valores.item("A") = vb::Variant("12,5");
    EXPECT_EQ(f.strGenerarRegistro("F", valores), "");
    dialogs_->expectMessage("").titled("Generar Registro");
    EXPECT_EQ(f.strGenerarRegistro("NINGUNO", valores), "");
}

TEST_F(UserFormats, SavesAndReloadsTheSameFormats) {
    std::string copia = dir_.file("copia.ini");
    ASSERT_TRUE(fichero_.booGuardar(copia));
    EXPECT_EQ(fichero_.strFichero(), ruta_);  // saving elsewhere does not rebind
    // A second object reads the copy, so the comparison rests on what was written and not on what
    // is in memory.
    clsFPFichero leido;
    ASSERT_TRUE(leido.booCargar(copia));
    ASSERT_EQ(leido.colFormatos.count(), 2);
    const clsFPFormato& cabecera = *leido.colFormatos.item(1);
    ASSERT_EQ(cabecera.colCampos.count(), 3);
    // The default was saved as 7 and the counter as 3: the file gets the values as loaded, not the
    // original 007 and 2.6.
    EXPECT_EQ(cabecera.colCampos.item("TIPO")->strValorDefecto, "7");
    EXPECT_EQ(cabecera.colCampos.item("CODIGO")->lngContador, 3);
    EXPECT_EQ(ini::readString(copia, "Formato01_Campo01", "CLAVE"), "S");
    EXPECT_EQ(ini::readString(copia, "Formato02_Campo02", "IMPORTABLE"), "N");
    // A key missing from the source file is written out with the value it was loaded with.
    EXPECT_EQ(ini::readString(copia, "Formato01_Campo01", "LMAX"), "0");

    // Fewer formats than the file holds: the old sections stay, the count bounds the load.
    fichero_.colFormatos.remove(2);
    ASSERT_TRUE(fichero_.booGuardar(copia));
    EXPECT_EQ(ini::readString(copia, "Formato02", "NOMBRE"), "DETALLE");
    // The same object held two formats, so loading also has to discard those of the earlier load.
    ASSERT_TRUE(leido.booCargar(copia));
    EXPECT_EQ(leido.colFormatos.count(), 1);
}

TEST_F(UserFormats, ReplacesOneFieldInPlaceAndSavesIt) {
    // Works on a copy, so the field in the format stays as it was until booModificarCampo replaces
    // it.
    auto nuevo = std::make_shared<clsFPCampo>(*fichero_.colFormatos.item("CABECERA")->colCampos.item("CODIGO"));
    // The lower-case name must still find CODIGO.
    nuevo->strNombre = "codigo";
    nuevo->lnglongitud = 2;
    nuevo->strDescripcionCAS = "Nuevo";
    ASSERT_TRUE(fichero_.booModificarCampo("CABECERA", nuevo));
    const clsFPFormato& cabecera = *fichero_.colFormatos.item("CABECERA");
    // The format keeps the very object passed in, at the position of the old field. Later changes
    // made through the caller's pointer would reach the format too.
    EXPECT_EQ(cabecera.colCampos.item(2).get(), nuevo.get());
    EXPECT_EQ(nuevo->lngNumero, 2);
    // The change is in the bound file at once, with no call to booGuardar.
    EXPECT_EQ(ini::readString(ruta_, "Formato01_Campo02", "DES_CAS"), "Nuevo");
    EXPECT_EQ(ini::readString(ruta_, "Formato01_Campo02", "LONGITUD"), "2");

    auto ajeno = std::make_shared<clsFPCampo>();
    ajeno->strNombre = "NADA";
    // A single failure raises two messages, in this order.
    dialogs_->expectMessage("").titled("Modificar Campo");
    dialogs_->expectMessage("No se pudo encontrar el campo 'NADA' del formato 'CABECERA'.");
    EXPECT_FALSE(fichero_.booModificarCampo("CABECERA", ajeno));
    EXPECT_EQ(cabecera.colCampos.count(), 3);
}

TEST(UserFormatFiles, LoadFailuresAndUnboundSaves) {
    testing_support::ScopedScriptedDialogs dialogs;
    testing_support::TempDir dir;
    clsFPFichero f;
    dialogs->expectMessage("").titled("Cargar Formato");
    EXPECT_FALSE(f.booCargar(dir.file("no-existe.ini")));
    // A failed load leaves the object without a path, which is why saving a field is refused next.
    EXPECT_EQ(f.strFichero(), "");

    dialogs->expectMessage("No se puede guardar un campo sin haber cargado antes el fichero.")
        .titled("Guadar Campo: 'X' del Formato 'F'.");
    EXPECT_FALSE(f.booGuardarCampo("F", "X"));

    // No formats at all is a valid file: it loads and binds its path.
    escribir(dir.file("vacio.ini"), "[General]\r\nNUM_FORMATOS=0\r\n");
    EXPECT_TRUE(f.booCargar(dir.file("vacio.ini")));
    EXPECT_EQ(f.strFichero(), dir.file("vacio.ini"));

    escribir(dir.file("doble.ini"),
             "[General]\r\nNUM_FORMATOS=2\r\n[Formato01]\r\nNOMBRE=Uno\r\n[Formato02]\r\nNOMBRE=UNO\r\n");
    // Uno and UNO are the same key, so adding the second fails. The first format stays in the
    // collection, but the path is not bound.
    dialogs->expectMessage("Esta clave ya está asociada").titled("Cargar Formato");
    clsFPFichero g;
    EXPECT_FALSE(g.booCargar(dir.file("doble.ini")));
    EXPECT_EQ(g.colFormatos.count(), 1);
    EXPECT_EQ(g.strFichero(), "");

    escribir(dir.file("inicio.ini"),
             "[General]\r\nNUM_FORMATOS=1\r\n[Formato01]\r\nNOMBRE=F\r\nNUM_CAMPOS=1\r\n[Formato01_Campo01]\r\n"
             "NOMBRE=A\r\nP_INICIAL=\r\n");
    // A start position present but empty ends the load.
    dialogs->expectMessage("").titled("Cargar campo de formato personalizado");
    EXPECT_FALSE(g.booCargar(dir.file("inicio.ini")));
}

// Counts beyond the sections a file holds once re-read the file for every missing entry with
// a message each, and a huge field once made a record build allocate gigabytes: each ends
// the load with one message.
TEST(UserFormatFiles, CountsAndLengthsBeyondWhatTheFileOrARecordHoldsEndTheLoadWithOneMessage) {
    struct Caso {
        const char* nombre;
        const char* formatos;
        const char* campos;
        const char* posicion;  // start and length of the one field
        const char* mensaje;
        const char* titulo;
    };
    // Only Formato01 and its first field exist in the file, so a count of two billion fails at the
    // first missing section. A field ends at start + length - 1: 32000 + 769 - 1 = 32768, one past
    // the limit.
    const Caso casos[] = {
        {"format count", "2000000000", "1", "P_INICIAL=1\r\nLONGITUD=3", "no tiene la sección 'Formato02'",
         "Cargar Formato"},
        {"field count", "1", "2000000000", "P_INICIAL=1\r\nLONGITUD=3", "no tiene la sección 'Formato01_Campo02'",
         "Cargar Formato Personalizado"},
        {"field length", "1", "1", "P_INICIAL=1\r\nLONGITUD=2000000000",
         "El campo 'A' acaba después de la posición 32767", "Cargar campo de formato personalizado"},
        {"field start", "1", "1", "P_INICIAL=2000000000\r\nLONGITUD=1",
         "El campo 'A' acaba después de la posición 32767", "Cargar campo de formato personalizado"},
        {"field end", "1", "1", "P_INICIAL=32000\r\nLONGITUD=769",
         "El campo 'A' acaba después de la posición 32767", "Cargar campo de formato personalizado"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Each case scripts its own dialogs and expects just one message.
        testing_support::ScopedScriptedDialogs dialogs;
        testing_support::TempDir dir;
        escribir(dir.file("f.ini"), std::string("[General]\r\nNUM_FORMATOS=") + caso.formatos +
                                        "\r\n[Formato01]\r\nNOMBRE=F\r\nNUM_CAMPOS=" + caso.campos +
                                        "\r\n[Formato01_Campo01]\r\nNOMBRE=A\r\n" + caso.posicion + "\r\n");
        dialogs->expectMessage(caso.mensaje).titled(caso.titulo);
        clsFPFichero f;
        EXPECT_FALSE(f.booCargar(dir.file("f.ini")));
        // None of the failed loads binds the path.
        EXPECT_EQ(f.strFichero(), "");
    }
    // The last position a record can have is still a field's.
    testing_support::ScopedScriptedDialogs dialogs;
    testing_support::TempDir dir;
    escribir(dir.file("f.ini"), "[General]\r\nNUM_FORMATOS=1\r\n[Formato01]\r\nNOMBRE=F\r\nNUM_CAMPOS=1\r\n"
                                "[Formato01_Campo01]\r\nNOMBRE=A\r\nP_INICIAL=32000\r\nLONGITUD=768\r\n");
    clsFPFichero f;
    ASSERT_TRUE(f.booCargar(dir.file("f.ini")));
    // 32000 + 768 - 1 = 32767, exactly the limit, so the field loads and sets the length of the
    // format.
    EXPECT_EQ(f.colFormatos.item("F")->lnglongitud(), 32767);
}

}  // namespace
