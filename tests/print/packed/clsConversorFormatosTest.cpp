// The field file read and turned into print records with the definition files of the
// tests' folder.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>

#include "platform/os/Paths.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Strings.h"
#include "print/packed/clsConversorFormatos.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

// With an empty name this gives the folder itself, ending in a slash, which is how the test of the
// XML passes it.
std::string definicion(const std::string& nombre) { return std::string(TELVO_TEST_DIR) + "/definiciones/" + nombre; }

// The log switch is global to the program, so it is turned on for each of these tests and off
// again afterwards; otherwise later tests would run with the log on.
class Conversor : public ::testing::Test {
protected:
    Conversor() { B_FUN_IMAGEN::booLogActivoGlobal = true; }
    ~Conversor() override { B_FUN_IMAGEN::booLogActivoGlobal = false; }

    // Converts the test's field file for one model. It empties just the records: the log and the
    // flag for missing fields carry over from one call to the next.
    bool convertir(const std::string& modelo, bool online, const std::string& idioma = "C") {
        // A field that is missing from the data is then logged and flagged without a message box,
        // which the check for no dialogs relies on.
        conversor.booOmitirMsgCampoNoEncontrado = true;
        registros.clear();
        std::string sinFichero;
        return conversor.booXRP_to_RIM(definicion("DATOS.XRP"), definicion("DOCS.TXT"), definicion("PAGS.TXT"),
                                       definicion("CPOS.TXT"), definicion("FXML.TXT"), sinFichero, "M190", "V1",
                                       modelo, idioma, online, &registros, log, falta);
    }
    std::string lineas() const { return vb::Join(registros, "\n"); }

    testing_support::ScopedScriptedDialogs cuadros;
    clsConversorFormatos conversor;
    std::vector<std::string> registros;
    B_FUN_IMAGEN::Log log;
    bool falta = false;
};

TEST_F(Conversor, EveryPageOnlineTheFirstOtherwise) {
    ASSERT_TRUE(convertir("M190", true)) << vb::Join(*log, "\n");
    // The document, the first page with its two fields, and two further records that come only
    // when every page is asked for.
    ASSERT_EQ(registros.size(), 6u) << lineas();
    EXPECT_TRUE(registros[0].starts_with("DOC: CODIGO_APLICACION='M190' VERSION_APLICACION='V1'")) << registros[0];
    EXPECT_TRUE(registros[1].starts_with("PAG: COD_PAGINA='PAG1' PREIMPRESO_WMF='PAG1.SVG' NUM_CAMPOS='2' "
                                         "NUM_HOJA='1' DESCRIPCION='Caratula'"))
        << registros[1];
    EXPECT_NE(registros[2].find("VALOR='12345678Z"), std::string::npos) << registros[2];
    // Quotes of a value become "#", line breaks vanish, the first of two same-named fields stays.
    EXPECT_NE(registros[3].find("VALOR='O#Neil Peña"), std::string::npos) << registros[3];
    // An empty value gives no field; a missing one sets the flag and is logged.
    EXPECT_NE(registros[4].find("NUM_CAMPOS='0'"), std::string::npos);
    EXPECT_NE(registros[5].find("COD_PAGINA='PAG2'"), std::string::npos);
    EXPECT_TRUE(falta);
    const std::string texto = vb::Join(*log, "\n");
    EXPECT_NE(texto.find("Campo de impresión no encontrado. Código Númerico del campo: 4. Código XML: 'FALTA'."),
              std::string::npos);
    EXPECT_NE(texto.find("Campo duplicado en el XML: 'NIF' (se ignora)."), std::string::npos);
    EXPECT_TRUE(cuadros->shown().empty());

    ASSERT_TRUE(convertir("M190", false));
    // The document, its first page and that page's two fields.
    EXPECT_EQ(registros.size(), 4u) << lineas();
    // Language "E" changes both the background drawing of the page and the texts taken for its
    // fields.
    ASSERT_TRUE(convertir("M190", false, "E"));
    EXPECT_NE(lineas().find("PREIMPRESO_WMF='PAG1E.SVG'"), std::string::npos);
    EXPECT_NE(lineas().find("VALOR='Euskaraz"), std::string::npos);
}

TEST_F(Conversor, ADocumentThatIsNotThereOnceIsRefused) {
    // Exactly one document must match the model: none and two are both refused, and the log tells
    // how many were loaded.
    for (const auto& [modelo, cuenta] : {std::pair{"NINGUNO", "0"}, std::pair{"DOBLE", "2"}}) {
        // Dropped so that the search below reads just the log of this call.
        log.reset();
        EXPECT_FALSE(convertir(modelo, true));
        EXPECT_NE(vb::Join(*log, "\n").find(std::string("Se cargaron ") + cuenta + " documentos."), std::string::npos);
    }
}

TEST_F(Conversor, TheXmlOfRecordsReportsEveryMissingFileFirst) {
    // Both files carry the time they were made: one time for both.
    vb::FixedClock reloj(vb::Date::fromYMDHMS(2007, 1, 15, 9, 30, 0));
    testing_support::TempDir dir;
    std::vector<std::string> informe;
    // The folder is still empty, so all four definition files are missing. Each gets its own
    // entry, instead of the call stopping at the first.
    EXPECT_FALSE(conversor.booGenerarXML_RIM(definicion("DATOS.XRP"), dir.path().string(), dir.file("r.xml"), "M190",
                                             "V1", "M190", "C", informe, falta));
    EXPECT_EQ(informe.size(), 4u);
    conversor.booOmitirMsgCampoNoEncontrado = true;
    informe.clear();
    // The same call with the folder that does hold the definitions.
    ASSERT_TRUE(conversor.booGenerarXML_RIM(definicion("DATOS.XRP"), definicion(""), dir.file("r.xml"), "M190", "V1",
                                            "M190", "C", informe, falta));
    const std::string xml = os::readFile(dir.file("r.xml"));
    EXPECT_TRUE(xml.starts_with("<IMPRESOS>\r\n<REG NAME='1'>\r\n<SUBREG ORDEN='1'>DOC: ")) << xml;
    EXPECT_TRUE(xml.ends_with("</SUBREG>\r\n</REG>\r\n</IMPRESOS>\r\n"));
    // Definition files installed by another system in lower case are found the same.
    for (const char* nombre : {"DOCS.TXT", "PAGS.TXT", "CPOS.TXT", "FXML.TXT"}) {
        std::string minusculas = nombre;
        // tolower needs a value in the range of unsigned char; a negative char would be undefined
        // behaviour.
        for (char& c : minusculas) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::filesystem::copy_file(definicion(nombre), dir.file(minusculas));
    }
    informe.clear();
    // The folder now holds the four files under lower-case names, while the conversion is called
    // just as before.
    EXPECT_TRUE(conversor.booGenerarXML_RIM(definicion("DATOS.XRP"), dir.path().string(), dir.file("r2.xml"), "M190",
                                            "V1", "M190", "C", informe, falta));
    // The comparison is byte for byte, which works because the clock stands still and both files
    // carry the same time.
    EXPECT_EQ(os::readFile(dir.file("r2.xml")), xml);
}

}  // namespace
