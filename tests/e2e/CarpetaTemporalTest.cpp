// The programs started with a temporary folder that does not exist: what they tell is the
// program's own Castilian text naming that folder, never a library's English one.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "Programas.h"
#include "common/UTL_FINI.h"
#include "platform/ini/IniFile.h"
#include "platform/os/HeldFile.h"
#include "platform/os/Process.h"
#include "platform/vb/CodePage.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

const std::string Vrx = std::string(TELVO_DATA_DIR) + "/VRX";

std::string contenido(const fs::path& fichero) {
    std::ifstream f(fichero, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// The programs started while it lives take a TMPDIR below the test's folder that is not there.
class SinCarpetaTemporal : public ::testing::Test {
protected:
    void SetUp() override {
        // The old value is kept only if the variable was set, so that TearDown can tell an unset
        // TMPDIR from an empty one.
        if (const char* antes = std::getenv("TMPDIR")) anterior = antes;
        // Child processes inherit this environment, so it must be set before a test starts its
        // program. The test's own folder already exists by then, because the fixture's members are
        // built before SetUp runs.
        setenv("TMPDIR", falta.c_str(), 1);
    }
    void TearDown() override { anterior ? setenv("TMPDIR", anterior->c_str(), 1) : unsetenv("TMPDIR"); }

    static void sinIngles(const std::string& texto) {
        // Fragments of the standard library's exception text and of the system's error message;
        // finding one means a raw error reached the user.
        for (const char* ingles : {"filesystem error", "temp_directory_path", "No such file"})
            EXPECT_EQ(texto.find(ingles), std::string::npos) << texto;
    }
    // What a program told names the missing folder with the runtime's text.
    void esCastellano(const std::string& texto) const {
        EXPECT_NE(texto.find("No se ha encontrado la ruta de acceso: " + falta.string()), std::string::npos) << texto;
        sinIngles(texto);
    }

    testing_support::TempDir dir;
    // Initialised from `dir`, so it must stay declared after it. Nothing in the fixture creates
    // this folder.
    const fs::path falta = dir.path() / "no-existe";
    std::optional<std::string> anterior;
};

TEST_F(SinCarpetaTemporal, VrxNamesTheMissingFolder) {
    fs::copy_file(fs::path(TELVO_DATA_DIR) / "RERARI06.MDB", dir.path() / "RERARI06.MDB");
    const std::string ini = dir.file("TELVO_2006.INI");
    ini::writeString(ini, "VRX", "ArchivoVRX", dir.file("TELVO_2006.VRX"));
    ini::writeString(ini, "VRX_AGREGAR", "Archivo", dir.file("RERARI06.MDB"));
    std::string error;
    const auto r = os::runCapturingErrors(Vrx, {ini}, error);
    EXPECT_EQ(r.exitCode, 1);
    // rfind with position 0 matches only at the start, so the message must open with this text and
    // not merely contain it.
    ASSERT_EQ(error.rfind("VRX: no se puede copiar la base de datos", 0), 0u) << error;
    esCastellano(error);
    // The failed run must not leave a destination database behind either.
    EXPECT_FALSE(fs::exists(dir.file("TELVO_2006.VRX")));
}

TEST_F(SinCarpetaTemporal, TheMainProgramTellsVrxsLineAndReachesItsWindow) {
    const fs::path programa = dir.path() / "programa";
    fs::create_directories(programa / "windows");
    e2e::copiarPrograma(programa.string());
    ini::writeString((programa / "TELVO_2006.INI").string(), "Instalacion", "PrimeraVez", "N");
    const std::string error = dir.file("error.txt");
    // The shell receives the program as $0 and the error file as $1, so paths with spaces survive
    // the quoting. exec replaces the shell with the program under the same pid; without it the
    // signal and the wait below would reach the shell instead.
    const int pid = e2e::lanzar("/bin/sh", {"-c", "exec \"$0\" 2>\"$1\"", (programa / "TELVO_2006").string(), error},
                                {"QT_QPA_PLATFORM=offscreen", "TELVO_WINDIR=" + (programa / "windows").string()});
    ASSERT_GT(pid, 0);
    // The program holding this user file is the sign that it got past the failed copy. The result
    // is stored and not asserted at once, so the process is still ended and reaped when the wait
    // times out.
    const bool enMarcha = e2e::esperarHasta([&] { return os::isHeld(programa / "_Usuarios" / "Usuario_0001.TXT"); });
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    // Read after waitpid, when the program has exited and can add nothing more to its error
    // output.
    const std::string texto = contenido(error);
    EXPECT_TRUE(enMarcha) << texto;
    ASSERT_NE(texto.find("VRX: no se puede copiar la base de datos"), std::string::npos) << texto;
    esCastellano(texto);
}

// Each print module, without a display, writes its boxes to standard error and its lines to
// the error file.
TEST_F(SinCarpetaTemporal, ThePrintModulesNameTheMissingFolder) {
    for (const std::string modulo : {TELVO_KQM19006, TELVO_KQM10T06}) {
        SCOPED_TRACE(modulo);
        const std::string parametros = dir.file("PARAMETROS.TXT"), errores = dir.file("ERRORES.TXT");
        // Both modules share the folder, so the first one's error file is removed; otherwise its
        // lines could satisfy the checks on the second.
        fs::remove(errores);
        // Creates an empty data file, so the path given under FICHERODATOS exists.
        std::ofstream(dir.file("DATOS.TXT")).flush();
        fs::create_directories(dir.path() / "disco");
        for (const auto& [clave, valor] :
             {std::pair<std::string, std::string>{"FICHERODATOS", dir.file("DATOS.TXT")},
              {"FICHEROERRORES", errores},
              {"IDIOMA", "C"},
              {"COPIASINTERESADO", "1"},
              {"COPIASADMINISTRACION", "1"},
              {"UNIDAD", dir.file("disco")},
              {"TIPO_ORIGEN", "C"}})
            UTL_FINI::GuardarValorINI(parametros, "Parametros", clave, valor);
        std::string error;
        const auto r = os::runCapturingErrors(modulo, {parametros}, error);
        EXPECT_NE(r.exitCode, 0);
        esCastellano(error);
        // The error file is in Windows-1252, unlike the captured standard error, which is searched
        // as it comes. It must hold some text, but here the missing folder's name is not required.
        const std::string lineas = vb::decode(contenido(errores), vb::CodePage::Windows1252);
        EXPECT_FALSE(lineas.empty());
        sinIngles(lineas);
    }
}

}  // namespace
