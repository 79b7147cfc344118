// The internet declaration file made in a folder whose disk is full: the earlier file stays
// as it was, and the boxes name the full disk and its folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "outside/wrappers/clsCompresorZip.h"
#include "outside/xml/clsGestor_XML.h"
#include "platform/os/Paths.h"
#include "platform/os/TempFiles.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TablaPrueba.h"
#include "support/TempDir.h"
#include "support/discolleno/CarpetaLlena.h"

namespace {

namespace fs = std::filesystem;

class InternetDiscoLleno : public ::testing::Test {
protected:
    InternetDiscoLleno() {
        fs::create_directory(carpeta);
        os::writeFileAtomically(anterior, bytesAnteriores);
    }
    // A writer with the format of a small catalogue and one declaration of one recipient.
    void unaDeclaracion(xml::clsGestor_XML& xmlw) {
        base_ = db::Database::create(dir.file("cat.db"));
        fixture::crearTabla(*base_, "MI_FORMATO_XML",
                            {"TIPO_REG", "ORDEN", "NOMBRE", "CONTADOR", "TRATABLE", "IMPRIMIBLE"},
                            {{"RC", "11", "FCREAC"}, {"RC", "12", "HCREAC"}, {"RC", "13", "HASH"},
                             {"R0", "21", "MODELO", "101"}, {"RI", "31", "NIF", "1004"},
                             {"RP", "41", "NOMBRE", "105", "S", "N"}});
        xmlw.strQVDNET = dir.file("QVDNET.TXT");
        ASSERT_TRUE(xmlw.booCargarFormato(*base_, "MI_FORMATO_XML"));
        auto datos = std::make_shared<MAC>();
        datos->add("A13585625", "K_1004");
        datos->add("INDUSTRIAS DEL NORTE SA", "K_105");
        xmlw.AddDeclaracion(datos, nullptr, std::make_shared<std::vector<std::string>>(1, std::string(300, 'R')),
                            false, "");
        r0_.add("190", "K_101");
    }
    // The names in the full folder.
    std::vector<std::string> nombres() const {
        std::vector<std::string> n;
        for (const auto& e : fs::directory_iterator(carpeta)) n.push_back(e.path().filename().string());
        return n;
    }

    testing_support::TempDir dir;
    testing_support::ScopedScriptedDialogs dialogos;
    std::unique_ptr<db::Database> base_;
    MAC r0_;
    const fs::path carpeta = dir.path() / "envio";
    const std::string anterior = (carpeta / "Internet190.XML").string();
    // The earlier internet file: any bytes, a zip archive or not.
    const std::string bytesAnteriores = std::string("PK\x03\x04", 4) + std::string(3000, 'v');
};

// The zip shows nothing of its own either way: it gives its caller the cause with the folder.
TEST_F(InternetDiscoLleno, TheZipFailsSilentlyGivingTheFullFolderAndLeavesTheEarlierArchive) {
    os::writeFileAtomically(dir.file("cabecera.tmp"), std::string(20000, 'c'));
    wrappers::clsCompresorZip zip;
    zip.AddFile(dir.file("cabecera.tmp"));
    ASSERT_TRUE(zip.booComprimir(dir.file("copia.zip")));
    zip.AddFile(dir.file("cabecera.tmp"));
    bool comprimido = true, descomprimido = true;
    std::string causaComprimir, causaDescomprimir;
    {
        testing_support::CarpetaLlena llena(carpeta);
        comprimido = zip.booComprimir(anterior, causaComprimir);
        descomprimido = zip.booDescomprimir(dir.file("copia.zip"), carpeta.string(), causaDescomprimir);
    }
    EXPECT_FALSE(comprimido);
    EXPECT_EQ(causaComprimir, "Disco lleno: " + carpeta.string());
    EXPECT_FALSE(descomprimido);
    EXPECT_EQ(causaDescomprimir, "Disco lleno: " + carpeta.string());
    EXPECT_EQ(zip.strArchivo(1), "");
    EXPECT_EQ(os::readFile(anterior), bytesAnteriores);
    EXPECT_EQ(nombres(), std::vector<std::string>{"Internet190.XML"});
    EXPECT_TRUE(dialogos->messages().empty());
}

TEST_F(InternetDiscoLleno, TheWriterTellsTheFullFolderAndNoMissingFile) {
    xml::clsGestor_XML xmlw;
    ASSERT_NO_FATAL_FAILURE(unaDeclaracion(xmlw));
    xmlw.lngMaxTamaño = 5000000;
    // One box, the writer's own with the cause; any other box fails the test.
    dialogos->expectMessage("Error al comprimir fichero\r\nDisco lleno: " + carpeta.string()).titled("Crear Fichero");
    bool hecho = true;
    {
        testing_support::CarpetaLlena llena(carpeta);
        hecho = xmlw.booGenerarFichero(anterior, r0_, true);
    }
    EXPECT_FALSE(hecho);
    EXPECT_EQ(xmlw.strCodigoError, "");
    EXPECT_EQ(os::readFile(anterior), bytesAnteriores);
    EXPECT_EQ(nombres(), std::vector<std::string>{"Internet190.XML"});
    EXPECT_EQ(dialogos->messages().size(), 1u);
}

// The body of the file is put together in the temporary folder: with its disk full, each step
// that could not write says so with that folder, and the earlier file stays.
TEST_F(InternetDiscoLleno, TheTemporaryFolderFullIsToldWithItsFolderByEveryStep) {
    xml::clsGestor_XML xmlw;
    ASSERT_NO_FATAL_FAILURE(unaDeclaracion(xmlw));
    const fs::path temporal = os::temporaryFilesFolder();
    dialogos->onUnexpected([](const ui::ShownDialog&) {});
    bool hecho = true;
    {
        testing_support::CarpetaLlena llena(temporal);
        hecho = xmlw.booGenerarFichero(anterior, r0_, true);
    }
    EXPECT_FALSE(hecho);
    EXPECT_EQ(os::readFile(anterior), bytesAnteriores);
    std::set<std::string> titulos;
    for (const auto& caja : dialogos->messages()) {
        titulos.insert(caja.title);
        if (caja.prompt.find("Disco lleno") != std::string::npos)
            EXPECT_EQ(caja.prompt, "Disco lleno: " + temporal.string()) << caja.title;
    }
    for (const char* paso : {"Cerrar fichero", "Concatenar Ficheros"}) EXPECT_TRUE(titulos.count(paso)) << paso;
}

}  // namespace
