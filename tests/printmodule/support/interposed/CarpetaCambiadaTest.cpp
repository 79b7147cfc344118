// The documents folder and the drive folder of a print module inside the office's shared folder,
// swapped by the group's third account for a link to a private folder of the user's at the moment
// the module writes there: just after its clean-up looked at a file a killed run left aside, and
// before it makes its own. The module goes on in the folder it opened, never through the link.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "DisqueteDePrueba.h"
#include "platform/print/Printer.h"
#include "platform/vb/Error.h"
#include "support/FileChecks.h"
#include "support/ProcesoLimitado.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"
#include "support/qt/QtTestApplication.h"
#include "support/tomada/CarpetaTomada.h"

namespace {

namespace fs = std::filesystem;
using testing_support::CuentaA;

// One way the module writes into its folder: what it wrote, and where it told the user it is.
struct Salida {
    const char* carpeta;
    const char* aparteDejado;  // a file a killed run left aside there, which the clean-up looks at
    const char* escrito;       // the file the module writes
    std::function<std::string(const fs::path& carpeta, const testing_support::TempDir& temporal)> escribir;
};

class CarpetaCambiada : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "the accounts are switched to as the administrator";
        testing_support::qtApplication();
        testing_support::compartirEntreCuentas(oficina);
        ::chmod(temporal.path().c_str(), 01777);
        if (const char* antes = std::getenv("TMPDIR")) tmpdirAntes = antes;
        setenv("TMPDIR", temporal.path().c_str(), 1);
        // The user's own folder, with files of the names the modules write.
        fs::create_directory(privada);
        for (const char* nombre : {"RT2006", "Certificado.pdf", "SUYO.TXT"})
            std::ofstream(privada / nombre) << "del usuario: " << nombre;
        for (const auto& entrada : fs::directory_iterator(privada)) ::chown(entrada.path().c_str(), CuentaA, CuentaA);
        ::chown(privada.c_str(), CuentaA, CuentaA);
        ::chmod(privada.c_str(), 0700);
    }
    void TearDown() override { tmpdirAntes.empty() ? unsetenv("TMPDIR") : setenv("TMPDIR", tmpdirAntes.c_str(), 1); }

    // Each box shown, a line each.
    std::string cajas() {
        std::string texto;
        for (const auto& caja : cuadros->messages()) texto += "\n" + caja.prompt;
        return texto;
    }

    testing_support::TempDir dir, temporal;
    std::string tmpdirAntes;
    fs::path oficina = dir.path() / "Oficina", privada = dir.path() / "Privada";
    testing_support::ScopedScriptedDialogs cuadros;
    testing_support::DisqueteDePrueba disquete;
};

TEST_F(CarpetaCambiada, AFolderSwappedForALinkAsTheModuleWritesLeavesTheUsersPrivateFolderAsItWas) {
    const Salida salidas[] = {
        {"Documentos", ".Certificado.pdf.1.tmp", "Certificado.pdf",
         [&](const fs::path& carpeta, const testing_support::TempDir&) {
             print::Printer impresora;
             impresora.setOutputFolder(carpeta);
             impresora.setDocumentName("Certificado");
             impresora.printLine("Certificado de retenciones");
             try {
                 impresora.endDoc();
             } catch (const vb::Error& e) {
                 return "fallo: " + e.description();
             }
             return impresora.outputFile();
         }},
        {"Disquete", ".RT2006.1.tmp", "RT2006",
         [&](const fs::path& carpeta, const testing_support::TempDir& temporales) {
             mi::clsFicherosSalida ficheros = disquete.ficheros(temporales.file("disco.tmp"));
             std::int16_t discos = 0;
             if (!ficheros.booMostrar(discos, carpeta.string())) return std::string("fallo");
             return ficheros.colFicherosGrabados.size() == 1 ? ficheros.colFicherosGrabados.front() : std::string("?");
         }},
    };
    const auto privadaAntes = testing_support::filesBelow(privada);
    for (const Salida& salida : salidas) {
        SCOPED_TRACE(salida.carpeta);
        const fs::path carpeta = oficina / salida.carpeta, real = oficina / (std::string(salida.carpeta) + ".real");
        testing_support::compartirEntreCuentas(carpeta);
        std::ofstream(carpeta / salida.aparteDejado) << "left by a killed run";
        const testing_support::Intrusa intrusa([&] {
            fs::rename(carpeta, real);
            fs::create_directory_symlink(privada, carpeta);
        });
        const std::string visto = testing_support::comoCuenta(CuentaA, [&] {
            ::alarm(30);
            cuadros->expectMessage("").anyTimes();
            testing_support::ficheroQueSeAbre = salida.aparteDejado;
            testing_support::antesDeAbrirFichero = [&] { intrusa.actuar(); };
            std::string texto = salida.escribir(carpeta, temporal);
            if (testing_support::antesDeAbrirFichero) texto += "\nthe moment never came";
            return texto + cajas();
        });
        ASSERT_TRUE(fs::is_symlink(carpeta)) << "the swap was made";
        EXPECT_EQ(testing_support::filesBelow(privada), privadaAntes) << visto;
        // Placed in the folder the module opened, and told where it is.
        EXPECT_EQ(testing_support::namesIn(real), std::set<std::string>{salida.escrito}) << visto;
        EXPECT_EQ(visto.substr(0, visto.find('\n')), (fs::canonical(real) / salida.escrito).string()) << visto;
        EXPECT_EQ(visto.find("never came"), std::string::npos) << visto;
        fs::remove(carpeta);
    }
}

}  // namespace
