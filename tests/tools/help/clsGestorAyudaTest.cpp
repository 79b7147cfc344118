/*
 * Runs the help launcher against small shell scripts that take the place of the desktop opener, so
 * that both the argument handed over and the effect of an exit status can be seen. The fixture
 * installs a script that records its arguments. A test then calls the launcher and reads the
 * record, the scripted dialogs or both. The opener is set through a free function and outlives the
 * object under test, so it has to be reset after each test. The last two tests need no opener, as
 * they check the result texts and the shipped pages directly.
 */
#include "tools/help/clsGestorAyuda.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/os/Process.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// A stand-in opener that writes its arguments, one a line, beside itself.
class AyudaTest : public ::testing::Test {
protected:
    void SetUp() override {
        opener = dir.path() / "abridor";
        // The script writes to abierto.tmp and renames it at the end, because opened() polls for
        // abierto.txt and must not find it half written. The temporary stream closes at the end of
        // the statement, before the script is made executable and run.
        std::ofstream(opener) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/abierto.tmp\"\n"
                              << "mv \"$(dirname \"$0\")/abierto.tmp\" \"$(dirname \"$0\")/abierto.txt\"\n";
        fs::permissions(opener, fs::perms::owner_all);
        os::setOpener(opener.string());
        fs::create_directory(dir.path() / "_html");
        std::ofstream(dir.path() / "_html" / "Normativa_C.HTML") << "<html></html>";
        std::ofstream(dir.path() / "_html" / "Normativa_E.HTML") << "<html></html>";
        ayuda.strRuta = (dir.path() / "_html").string();
    }
    void TearDown() override { os::setOpener({}); }

    std::string opened() {
        const fs::path file = dir.path() / "abierto.txt";
        // Waits at most 250 times 20 ms, about 5 seconds. If the file never appears the stream
        // does not open and an empty string comes back, so the caller's comparison fails instead
        // of hanging.
        for (int i = 0; i < 250 && !fs::exists(file); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    testing_support::TempDir dir;
    testing_support::ScopedScriptedDialogs dialogs;
    fs::path opener;
    clsGestorAyuda ayuda;
};

TEST_F(AyudaTest, OpensThePageOfTheLanguageAsOneArgument) {
    ayuda.MostrarAyuda("Normativa", "E", "");
    // The script ends each argument with a newline, so a path split in two would give a second
    // line here.
    EXPECT_EQ(opened(), ayuda.strRuta + "/Normativa_E.HTML\n");
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(AyudaTest, ABlankBookmarkOpensThePageItself) {
    ayuda.MostrarAyuda("Normativa", "C", "   ");
    EXPECT_EQ(opened(), ayuda.strRuta + "/Normativa_C.HTML\n");
}

TEST_F(AyudaTest, ABookmarkIsAppendedUnchangedToThePageAddress) {
    ayuda.MostrarAyuda("Normativa", "C", " Clave G ");
    const std::string abierto = opened();
    EXPECT_TRUE(abierto.starts_with("file:///")) << abierto;
    EXPECT_TRUE(abierto.ends_with("/_html/Normativa_C.HTML# Clave G \n")) << abierto;
}

TEST_F(AyudaTest, AMissingPageOrFolderIsShownWithItsReasonAndNothingOpens) {
    // The message is queued before the call because the box is answered while the call runs. A
    // missing page gives the file text with or without a bookmark, a missing folder the path text.
    dialogs->expectMessage("File not found");
    ayuda.MostrarAyuda("Inexistente", "C", "");
    dialogs->expectMessage("File not found");
    ayuda.MostrarAyuda("Inexistente", "C", "marca");
    dialogs->expectMessage("Path not found");
    ayuda.Ayuda((dir.path() / "no_hay").string(), "Normativa", "C", "");
    EXPECT_FALSE(fs::exists(dir.path() / "abierto.txt"));
    for (const auto& box : dialogs->shown()) {
        EXPECT_EQ(box.icon, ui::Icon::None);
        EXPECT_TRUE(box.title.empty());
    }
}

TEST_F(AyudaTest, AnOpenerThatFailsIsReportedByWhatItsExitSays) {
    // The desktop opener's exit statuses: 2 file missing, 3 no program for it, 4 the program failed.
    const std::pair<int, const char*> casos[] = {{0, nullptr},
                                                 {2, "File not found"},
                                                 {3, "No association for file extension"},
                                                 {4, "Incomplete or invalid file association"},
                                                 {1, "Unknown error"}};
    for (const auto& [salida, mensaje] : casos) {
        const fs::path abridor = dir.path() / ("sale_" + std::to_string(salida));
        std::ofstream(abridor) << "#!/bin/sh\nexit " << salida << "\n";
        fs::permissions(abridor, fs::perms::owner_all);
        os::setOpener(abridor.string());
        if (mensaje) dialogs->expectMessage(mensaje);
        // The list of shown boxes grows over the whole loop, so only the difference counts. When
        // status 4 is tried two boxes are already there, and a third makes the difference 1.
        const std::size_t antes = dialogs->shown().size();
        ayuda.MostrarAyuda("Normativa", "C", "");
        EXPECT_TRUE(dialogs->unused().empty()) << salida;
        EXPECT_EQ(dialogs->shown().size() - antes, mensaje ? 1u : 0u) << salida;
    }
}

TEST_F(AyudaTest, WithoutAnOpenerThereIsNoAssociation) {
    // A path with no file behind it must give the same text as exit status 3.
    os::setOpener((dir.path() / "no_existe").string());
    dialogs->expectMessage("No association for file extension");
    ayuda.MostrarAyuda("Normativa", "C", "");
}

TEST_F(AyudaTest, AnOpenerStillRunningAfterAWhileHasOpenedThePage) {
    // A browser started by the opener itself keeps it running.
    const fs::path abridor = dir.path() / "navegador";
    // With exec the sleeping process replaces the shell and is itself the opener, with its streams
    // detached from those of the test.
    std::ofstream(abridor) << "#!/bin/sh\nexec sleep 5 </dev/null >/dev/null 2>&1\n";
    fs::permissions(abridor, fs::perms::owner_all);
    os::setOpener(abridor.string());
    const auto antes = std::chrono::steady_clock::now();
    ayuda.MostrarAyuda("Normativa", "C", "");
    EXPECT_LT(std::chrono::steady_clock::now() - antes, std::chrono::seconds(10));
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST(GestorAyuda, ResultCodesGiveTheirTexts) {
    // These codes are numbered apart from the opener's exit statuses: 3 is a missing path here,
    // while an exit status of 3 means no association, which is 31 here. Zero and negative codes
    // fall to the unknown text like any unlisted one.
    const std::pair<long, const char*> casos[] = {
        {2, "File not found"}, {3, "Path not found"}, {5, "Access denied"}, {31, "No association for file extension"},
        {32, "DLL not found"}, {0, "Unknown error"},  {17, "Unknown error"}, {-4, "Unknown error"}};
    for (const auto& [codigo, texto] : casos) EXPECT_EQ(clsGestorAyuda::strMensajeError(codigo), texto) << codigo;
}

}  // namespace

namespace {

// Looks in the program's real data folder, not a temporary one, and builds the name with the
// launcher's own function, so a renamed page or a change in the naming rule shows up here.
TEST(GestorAyuda, TheProgramShipsThePageInBothLanguages) {
    for (const char* idioma : {"C", "E"})
        EXPECT_TRUE(fs::is_regular_file(clsGestorAyuda::strRutaPagina(std::string(TELVO_DATA_DIR) + "/_html", "Normativa", idioma)))
            << idioma;
}

}  // namespace
