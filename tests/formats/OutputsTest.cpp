// Format descriptions, reports, master listings, printed and written line collections, and
// the conversion of catalogue formats into user formats.
#include <gtest/gtest.h>

#include <fstream>

#include "CatalogoPrueba.h"
#include "formats/clsFPFichero.h"
#include "platform/os/Paths.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

using namespace formats;
using formats_test::Fila;
using formats_test::grupo;
using formats_test::textos;

// Format 1 is 1 + 10 + 9 + 4 = 24 characters long, as NE+ of 5 takes nine in the file. In format 2
// the group row stands before its two member fields and repeats them twice, giving 1 + 1 + 2 * (2
// + 3) + 1 = 13. Many expected figures below come from these lengths, so a change to a row moves
// them.
std::vector<Fila> catalogo() {
    return {
        {.tipoReg = "1", .nombre = "TIPO_REG", .longitud = "1", .contador = "0", .valDef = "1", .defineReg = "S", .obligatorio = "S"},
        {.tipoReg = "1", .nombre = "NIF", .longitud = "10", .contador = "12", .objeto = "RETENEDOR", .propiedad = "NIF", .descripcion = "NIF"},
        {.tipoReg = "1", .nombre = "IMPORTE", .tipoDato = "NE+", .longitud = "5", .contador = "7", .objeto = "DEC", .propiedad = "IMPORTE"},
        {.tipoReg = "1", .nombre = "NOMBRE", .longitud = "4", .objeto = "RETENEDOR", .propiedad = "NOMBRE", .tipoVisor = "OCULTO,"},
        {.tipoReg = "2", .nombre = "X", .longitud = "1"},
        {.tipoReg = "2", .nombre = "Y", .longitud = "1"},
        grupo("2", "G", "2", "2"),
        {.tipoReg = "2", .nombre = "A", .tipoDato = "NUM", .longitud = "2"},
        {.tipoReg = "2", .nombre = "B", .longitud = "3"},
        {.tipoReg = "2", .nombre = "Z", .longitud = "1"},
        {.tipoReg = "3", .nombre = "UNO", .tipoDato = "CENT", .longitud = "4"},
    };
}

class RecordingPrinter : public ImpresoraLineas {
public:
    // Writes to the last document, so the list must hold at least one; tests that reset it assign
    // a list with one empty document, not an empty list.
    void imprimirLinea(const std::string& linea) override { documentos.back().push_back(linea); }
    // Opens the next document at once, which makes the size of the list the number of finished
    // documents plus one.
    void finalizarDocumento() override { documentos.emplace_back(); }
    std::vector<std::vector<std::string>> documentos{1};  // the last one is open
};

class Outputs : public ::testing::Test {
protected:
    // Declared before the engine, so it is constructed first and destroyed last, and covers the
    // loading of the catalogue as well as the test body.
    testing_support::ScopedScriptedDialogs dialogs_;
    testing_support::TempDir dir_;
    std::unique_ptr<clsProcesadorFicheros> m_ = formats_test::motor(catalogo());
};

TEST_F(Outputs, ReportLinesOfFields) {
    std::string ruta = dir_.file("informe.txt");
    // The blanks around the format name are ignored.
    ASSERT_TRUE(m_->booFormato_A_Fichero(" 1 ", ruta));
    std::string texto = os::readFile(ruta);
    std::vector<std::string> lineas;
    // Collects only the lines closed by CR LF; anything after the last line break would go
    // unnoticed.
    for (std::size_t i = 0, j; (j = texto.find("\r\n", i)) != std::string::npos; i = j + 2)
        lineas.push_back(texto.substr(i, j - i));
    // Three heading lines, one line for each of the four fields of format 1, and two closing
    // lines.
    ASSERT_EQ(lineas.size(), 3u + 4u + 2u);
    EXPECT_EQ(lineas[1], "    Formato: 1");
    // The columns are number, start, end, declared length, counter, type, default and name. A
    // counter of 0 is left blank.
    EXPECT_EQ(lineas[3], "    1     1     1     1       TXT  1         TIPO_REG" + std::string(32, ' '));
    EXPECT_EQ(lineas[3].size(), 85u);
    // The end counts the prefix, sign and suffix: 12 + 9 - 1 = 20, although the length column
    // shows the declared 5. With no default in the catalogue, the type's zero is listed.
    EXPECT_EQ(lineas[5].substr(0, 45), "    3    12    20     5     7 NE+  0         ");
    EXPECT_EQ(lineas[8], "    Formato: 1  tiene longitud de Registro 24");
}

TEST_F(Outputs, NumberingRunsOverGroupRows) {
    Valores filas;
    m_->ObtenerDatosFormato("2", filas);
    // The group row gets no line and no number of its own; its two fields are listed once per
    // occurrence: 2 + 2 * 2 + 1 = 7.
    ASSERT_EQ(filas.count(), 7);
    std::vector<std::string> nombres;
    std::vector<std::int32_t> inicios;
    for (const auto& f : filas) {
        auto fila = comoValores(f);
        ASSERT_EQ(fila->count(), 13);
        // Number and name are joined so that one comparison checks both the running count and the
        // order of the repeated fields.
        nombres.push_back(textoValor(fila->item(2)) + textoValor(fila->item(8)));
        inicios.push_back(fila->item(3).toLong());
    }
    EXPECT_EQ(nombres, (std::vector<std::string>{"1X", "2Y", "3A", "4B", "5A", "6B", "7Z"}));
    // The second occurrence starts at 3 + 2 + 3 = 8, and Z follows it at 8 + 5 = 13.
    EXPECT_EQ(inicios, (std::vector<std::int32_t>{1, 2, 3, 5, 8, 10, 13}));

    Valores uno;
    m_->ObtenerDatosFormato("1", uno);
    auto importe = comoValores(uno.item(3));
    EXPECT_EQ(importe->item(3).toLong(), 12);
    EXPECT_EQ(importe->item(4).toLong(), 20);
    EXPECT_EQ(importe->item(5).toLong(), 5);
    EXPECT_EQ(importe->item(12).toLong(), 5);
    EXPECT_EQ(textoValor(importe->item(7)), "0");
    EXPECT_EQ(textoValor(comoValores(uno.item(4))->item(13)), "OCULTO,");

    dialogs_->expectMessage("").titled("Obtener Datos Formato");
    // An unknown format raises a message and leaves the collection empty.
    Valores nada;
    m_->ObtenerDatosFormato("9", nada);
    EXPECT_EQ(nada.count(), 0);
}

TEST_F(Outputs, GridRowsAndTypeList) {
    Valores lista;
    ASSERT_TRUE(m_->booGridCampos_Formato("1", lista));
    ASSERT_EQ(lista.count(), 4);
    // A counter of 0 is shown as a dash in the grid, unlike in the report, where it is blank.
    EXPECT_EQ(textoValor(lista.item(1)), "-\tTIPO_REG\tTXT\t1\t1\tS\t\tS\t\t\t");
    EXPECT_EQ(textoValor(lista.item(2)), "12\tNIF\tTXT\t10\t\t \tNIF\t \tRETENEDOR\tNIF\t");
    dialogs_->expectMessage("Esta intentando cargar una Tabla en un Grid Campos").titled("Carga de Campos").repeated(2);
    Valores conGrupo;
    // False does not mean an empty result: the list keeps three rows, so a caller that goes by the
    // count alone would miss the failure.
    EXPECT_FALSE(m_->booGridCampos_Formato("2", conGrupo));
    EXPECT_EQ(conGrupo.count(), 3);
    m_->ResumenFormatos(conGrupo);
    // The summary covers all three formats and replaces what the list held, since the three rows
    // from before would otherwise make eleven. It meets the group again, which is the second of
    // the two expected messages.
    EXPECT_EQ(conGrupo.count(), 4 + 3 + 1);

    Valores tipos;
    // An old entry that must be gone afterwards, to show that the list is emptied before it is
    // filled.
    tipos.add(vb::Variant("viejo"));
    m_->ListaTiposDeCampo(tipos);
    EXPECT_EQ(textos(tipos), (std::vector<std::string>{"TXT", "NUM", "NUM+-", "DEC3+-", "DEC3", "INE+", "NE+", "NNE+",
                                                       "NE+-", "NNE+-", "CENT+-", "CENT", "CENT3+-", "CENT3"}));
}

TEST_F(Outputs, LinesToFilesInWindows1252OrTheCodePageAskedFor) {
    Valores lineas;
    lineas.add(vb::Variant("A"));
    lineas.add(vb::Variant("Ñ€"));
    std::string ruta = dir_.file("salida.txt");
    ASSERT_TRUE(m_->booCOL_FTX(ruta, lineas));
    EXPECT_EQ(os::readFile(ruta), "A\r\n\xD1\x80\r\n");
    Valores oem;
    oem.add(vb::Variant("IÑIGO ÇÜ"));
    ASSERT_TRUE(m_->booCOL_FTX(ruta, oem, false, vb::CodePage::Oem850));
    // The same byte means different letters in the two code pages: 0x80 is Ç here and the euro
    // sign in the Windows-1252 file above.
    EXPECT_EQ(os::readFile(ruta), "I\xA5IGO \x80\x9A\r\n");
    dialogs_->expectMessage("La línea 2 tiene caracteres que no se pueden escribir").titled("COL_FXT");
    EXPECT_FALSE(m_->booCOL_FTX(ruta, lineas, false, vb::CodePage::Oem850)) << "the euro sign has no place in 850";
    // The third argument leaves out the line break after the last line and keeps those in between.
    ASSERT_TRUE(m_->booCOL_FTX(ruta, lineas, true));
    EXPECT_EQ(os::readFile(ruta), "A\r\n\xD1\x80");
    Valores vacia;
    ASSERT_TRUE(m_->booGenerarFichero(ruta, vacia));
    // No lines give a file of zero bytes, not one with a lone line break.
    EXPECT_EQ(os::readFile(ruta), "");

    lineas.add(vb::Variant("Ĳ"));
    dialogs_->expectMessage("La línea 3 tiene caracteres que no se pueden escribir").titled("COL_FXT");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // call.
    std::ofstream(ruta) << "previo";
    EXPECT_FALSE(m_->booCOL_FTX(ruta, lineas));
    // A line that cannot be encoded must be found before the file is opened for writing, or the
    // earlier content would be lost.
    EXPECT_EQ(os::readFile(ruta), "previo");

    dialogs_->expectMessage("").titled("COL_FXT");
    EXPECT_FALSE(m_->booCOL_FTX(dir_.file("no/existe/x.txt"), vacia));
}

TEST_F(Outputs, AllFormatsInOneFileOrNone) {
    std::string ruta = dir_.file("todos.txt");
    // An empty name stands for all formats.
    ASSERT_TRUE(m_->booFormato_A_Fichero("", ruta));
    std::string texto = os::readFile(ruta);
    EXPECT_NE(texto.find("    Formato: 1\r\n"), std::string::npos);
    EXPECT_NE(texto.find("    Formato: 3  tiene longitud de Registro 4\r\n"), std::string::npos);
    // A name that matches no format still succeeds, and the earlier report is replaced by an empty
    // file.
    ASSERT_TRUE(m_->booFormato_A_Fichero("NINGUNO", ruta));
    EXPECT_EQ(os::readFile(ruta), "");
}

TEST_F(Outputs, PrintingLineCollectionsAndReports) {
    auto impresora = std::make_shared<RecordingPrinter>();
    Valores lineas;
    lineas.add(vb::Variant("uno"));
    dialogs_->expectMessage("No hay ninguna impresora").titled("COL_IMP");
    // Without a printer the call fails with a message instead of dropping the lines silently.
    EXPECT_FALSE(m_->booCOL_IMP(lineas, true));

    m_->setImpresora(impresora);
    // With false the document stays open, so the three calls add their lines to the same one and
    // the last, with true, closes it. That leaves one finished document and a new open one.
    EXPECT_TRUE(m_->booCOL_IMP(lineas, false));
    EXPECT_TRUE(m_->booGenerarImpreso(lineas, false));
    EXPECT_TRUE(m_->booCOL_IMP(lineas, true));
    ASSERT_EQ(impresora->documentos.size(), 2u);
    EXPECT_EQ(impresora->documentos[0], (std::vector<std::string>{"uno", "uno", "uno"}));

    impresora->documentos = {{}};
    EXPECT_TRUE(m_->booFormato_A_Impresora(""));
    EXPECT_EQ(impresora->documentos.size(), 4u);  // one document per format
    impresora->documentos = {{}};
    EXPECT_TRUE(m_->booFormato_A_Impresora("NINGUNO"));
    // With no format to print nothing is closed either, so no empty document comes out.
    EXPECT_EQ(impresora->documentos.size(), 1u);
    EXPECT_TRUE(impresora->documentos[0].empty());
}

TEST_F(Outputs, MasterListingConsumesTheMaster) {
    Valores maestro;
    std::string formato;
    // Splits the record into collections by object and property. The text has to fill the 24
    // positions, hence the blank after the NIF and after ANA.
    ASSERT_TRUE(m_->booFTO_MAO("1B12345678 *@+00042#ANA ", maestro, formato));
    Valores listado;
    ASSERT_TRUE(m_->booLstbox_Maestro_For("1", maestro, listado));
    // Follows the order of the catalogue and writes an object heading whenever the object changes,
    // so RETENEDOR appears twice, around DEC. The first field has no object and gets no line.
    EXPECT_EQ(textos(listado), (std::vector<std::string>{
                                   std::string(100, '-'), "    Formato: 1", std::string(100, '-'), " ",
                                   "    Objeto: RETENEDOR", " ", "    Propiedad  NIF B12345678 ", " ", "    Objeto: DEC",
                                   " ", "    Propiedad  IMPORTE *@+00042#", " ", "    Objeto: RETENEDOR", " ",
                                   "    Propiedad  NOMBRE ANA "}));
    // Properties are removed from the caller's collection as they are listed, so the master cannot
    // be listed a second time.
    EXPECT_EQ(comoValores(maestro.item("RETENEDOR"))->count(), 0);

    Valores vacio;
    dialogs_->expectMessage("La colección esta incompleta ,faltan datos").titled("Carga de Listbox").repeated(3);
    EXPECT_TRUE(m_->booLstbox_Maestro_For("1", vacio, listado));
    // The listing is started afresh. Each of the three fields raises a message and lacks its
    // property line and the blank before the next, but keeps its heading and blanks, three lines
    // instead of four; the call still succeeds.
    EXPECT_EQ(listado.count(), 3 + 9);
    dialogs_->expectMessage("").titled("Listbox_MAO");
    EXPECT_FALSE(m_->booLstbox_Maestro_For("9", vacio, listado));
}

TEST_F(Outputs, CatalogueFormatsBecomeUserFormats) {
    clsFPFichero fichero;
    dialogs_->expectMessage("No se puede importar el formato '2' ya que contiene tablas.");
    dialogs_->expectMessage("Campo de tipo no convertible 'NE+' , se asume TEXTO.\r\n Formato: 1\r\n Campo: IMPORTE");
    // A format with a group is left out with a message and does not make the import fail.
    EXPECT_TRUE(fichero.booImportarFormato(*m_));
    ASSERT_EQ(fichero.colFormatos.count(), 2);
    EXPECT_EQ(fichero.colFormatos.item(1)->strNombre, "3");  // the last first
    const clsFPCampo& uno = *fichero.colFormatos.item("3")->colCampos.item("UNO");
    EXPECT_EQ(uno.strTipo, "NUM");  // an unsigned amount is digits only
    const clsFPFormato& f1 = *fichero.colFormatos.item("1");
    const clsFPCampo& importe = *f1.colCampos.item("IMPORTE");
    EXPECT_EQ(importe.strTipo, "TXT");
    // The user field takes the width in the file, 9 and not 5, so that the next field keeps its
    // position and the record its 24 characters.
    EXPECT_EQ(importe.lnglongitud, 9);
    EXPECT_EQ(importe.lngPosicionInicial, 12);
    EXPECT_EQ(importe.lngContador, 7);
    const clsFPCampo& tipo = *f1.colCampos.item("TIPO_REG");
    // The field that defines the record type becomes the key and cannot be modified. Its default,
    // "1", is what matches the record to this format further down.
    EXPECT_TRUE(tipo.booClave);
    EXPECT_FALSE(tipo.booModificable);
    EXPECT_EQ(tipo.strValorDefecto, "1");
    EXPECT_FALSE(f1.colCampos.item("NOMBRE")->booImportable);
    EXPECT_EQ(f1.lnglongitud(), 24);

    Valores valores;
    std::string nombre;
    ASSERT_TRUE(fichero.booRecuperarValoresRegistro("1B12345678 *@+00042#ANA ", valores, nombre, false, true));
    EXPECT_EQ(nombre, "1");
    // As the type became text, the value comes back with its prefix, sign and suffix, not as the
    // number 42.
    EXPECT_EQ(textoValor(valores.item("IMPORTE")), "*@+00042#");

    Valores lista;
    lista.add(vb::Variant("3"));
    dialogs_->expectMessage("").titled("Importar Formato");
    // The list limits the import to the formats it names. Format 3 came in with the first import,
    // so it is refused with a message.
    EXPECT_FALSE(fichero.booImportarFormato(*m_, &lista));  // already a user format
    EXPECT_EQ(clsFPFichero::strTipoUsuario("CENT3"), "NUM");
    // An empty result means that there is no matching user type; the sign keeps CENT+- from being
    // digits only.
    EXPECT_EQ(clsFPFichero::strTipoUsuario("CENT+-"), "");
}

}  // namespace
