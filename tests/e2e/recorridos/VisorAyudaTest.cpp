// The filing-file viewer and the help pages, as the menu opens them: a submission file made
// by the program's own record engine shown as its tree; the help page of each language
// handed to the desktop's opener (a stand-in that writes down what it was given).
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <functional>

#include "Recorrido.h"
#include "main/shell/Mdi.h"
#include "main/shell/ProgramaPrincipal.h"
#include "platform/os/Paths.h"
#include "platform/qtui/FormControls.h"
#include "platform/vb/CodePage.h"
#include "platform/vb/Strings.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/qt/QtTestApplication.h"
#include "support/qt/Screenshot.h"
#include "tools/viewer/F_PANTALLA_VISOR.h"

namespace {

namespace fs = std::filesystem;

// Member order matters here: r is built first because programa takes its folder from it, and the
// scripted dialogs are in place before the program exists. Destruction runs the other way round,
// so the program is gone before the dialogs and the folder's owner.
class VisorAyuda : public ::testing::Test {
protected:
    // The ini entry and the flag are set before Main(), which runs the start-up. A start that
    // fails is recorded without stopping the test body, since a constructor cannot use the ASSERT
    // macros.
    explicit VisorAyuda(const char* recorrido = "visor") : r(recorrido) {
        r.escribirIni("Instalacion", "PrimeraVez", "N");
        programa.booMostrarEscudo = false;
        EXPECT_TRUE(programa.Main());
    }
    // Dereferences the window without a check, so it is for use after a start that succeeded.
    Mdi& ventana() { return *programa.ventana(); }

    // A record of the submission format with the named fields set, by the program's engine.
    std::string registro(const std::string& tipo, const std::vector<std::pair<std::string, std::string>>& campos) {
        const auto& motor = *programa.goProcesadorFicheros;
        // This local r hides the fixture's r. It starts as the default record of the type, and
        // each assignment below changes it in place.
        std::string r = motor.strGenerarRegistroValDefecto(tipo);
        for (const auto& [campo, valor] : campos)
            EXPECT_TRUE(motor.booFTO_AsignarValor(r, valor, campo, "", 0, tipo)) << tipo << " " << campo;
        // Setting fields must not change the record length. vb::Len is used rather than size(),
        // because a letter such as Ñ takes two bytes in UTF-8.
        EXPECT_EQ(vb::Len(r), 250) << tipo;
        return r;
    }

    e2e::Recorrido r;
    testing_support::ScopedScriptedDialogs cuadros;
    ProgramaPrincipal programa{r.programa()};
};

// Walks the tree depth first and writes one line per node, indented two blanks per level, so that
// a whole tree can be compared as one string. Only the first column is read.
std::string forma(const QTreeWidget& arbol) {
    std::string texto;
    // A std::function, since the lambda has to call itself by name.
    std::function<void(const QTreeWidgetItem*, int)> nodo = [&](const QTreeWidgetItem* n, int nivel) {
        texto += std::string(2 * nivel, ' ') + n->text(0).toStdString() + "\n";
        for (int i = 0; i < n->childCount(); ++i) nodo(n->child(i), nivel + 1);
    };
    for (int i = 0; i < arbol.topLevelItemCount(); ++i) nodo(arbol.topLevelItem(i), 0);
    return texto;
}

TEST_F(VisorAyuda, TheViewerOpensASubmissionFileOfTheRecordEngineAsItsTree) {
    // The order of the records gives the nesting expected below: type 0 at the top, type 1 under
    // it, and both type 2 records under that type 1, whose NIF_RET they repeat.
    const std::vector<std::string> registros{
        registro("0", {{"MODELO", "190"}, {"EJERCICIO", "2006"}, {"NIF_PRE", "B95000001"}, {"NOMBRE", "ASESORIA ÑANDU SL"}}),
        registro("1", {{"MODELO", "190"}, {"NIF_RET", "A48000001"}, {"NOMBRE", "TALLERES URIBE SA"}, {"TOT_PER", "2"}}),
        registro("2", {{"NIF_RET", "A48000001"}, {"NIF_PER", "11111111H"}, {"NOMBRE", "ETXEBERRIA JON"},
                       {"IMP_PERC_INT", "12345"}}),
        registro("2", {{"NIF_RET", "A48000001"}, {"NIF_PER", "22222222J"}, {"NOMBRE", "GARCIA ANA"}}),
    };
    std::string texto;
    // Windows-1252 has one byte per character, so a record of 250 characters takes 250 bytes, or
    // 252 with its line end. In UTF-8 the Ñ would shift what follows it by one byte.
    for (const std::string& linea : registros) texto += vb::encodeOrRaise(linea, vb::CodePage::Windows1252) + "\r\n";
    const std::string fichero = r.salida("190B95000001.txt");
    os::writeFileAtomically(fichero, texto);

    std::string arbol;
    // Set up before the menu entry runs, because the viewer has to be handled while it is open.
    // Returning false leaves a window that is not the viewer alone.
    e2e::Piloto piloto([&](QWidget& w) {
        auto* visor = dynamic_cast<F_PANTALLA_VISOR*>(&w);
        if (!visor) return false;
        // The main window is disabled while the viewer is open and enabled again after it closes,
        // which the last check of the test confirms.
        EXPECT_FALSE(ventana().isEnabled());
        qobject_cast<QPushButton*>(qtui::findControl(*visor, "cmd", 0))->click();  // open a file
        arbol = forma(*visor->arbol());
        // Goes down presenter, declarant, first recipient, so the screenshot shows the viewer with
        // the record of ETXEBERRIA JON selected.
        visor->arbol()->setCurrentItem(visor->arbol()->topLevelItem(0)->child(0)->child(0));
        visor->resize(900, 600);
        EXPECT_TRUE(testing_support::saveScreenshot(*visor, r.salida("visor.png")));
        visor->close();
        return true;
    });
    // Queued before the menu entry, since the box is asked for by the button click inside the
    // pilot.
    cuadros->expectOpenFile(fichero);
    ventana().Ejecutar("MnuVisor");
    EXPECT_EQ(piloto.vistas(), 1);
    EXPECT_EQ(arbol,
              "Presentador: ASESORIA ÑANDU SL\n"
              "  Declarante: TALLERES URIBE SA\n"
              "    Perceptor: ETXEBERRIA JON\n"
              "    Perceptor: GARCIA ANA\n");
    EXPECT_TRUE(ventana().isEnabled());
}

class Ayuda : public VisorAyuda {
protected:
    Ayuda() : VisorAyuda("ayuda") {}
};

TEST_F(Ayuda, TheInstructionsOpenTheHelpPageOfTheWindowsLanguage) {
    // The desktop's opener is outside the system: a script that notes its argument.
    const std::string anotado = r.salida("abierto.txt");
    const std::string abridor = r.dir.file("abridor.sh");
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before it is run. It appends one line per call, which makes the line count the number of
    // pages opened.
    std::ofstream(abridor) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << anotado << "'\n";
    fs::permissions(abridor, fs::perms::owner_all);
    setenv("TELVO_OPENER", abridor.c_str(), 1);
    // Reads the notes afresh on each call. A file that does not exist yet gives an empty list, so
    // waiting can begin before the first page is opened.
    const auto abiertos = [&] {
        std::ifstream f(anotado);
        std::vector<std::string> lineas;
        for (std::string l; std::getline(f, l);) lineas.push_back(l);
        return lineas;
    };
    ventana().Ejecutar("mnuAyInd");
    // Polled for, because the script may write its note after Ejecutar has returned.
    EXPECT_TRUE(e2e::esperarA([&] { return abiertos().size() == 1; }));
    ventana().Ejecutar("mnuIdEus");
    ventana().Ejecutar("mnuAyInd");
    EXPECT_TRUE(e2e::esperarA([&] { return abiertos().size() == 2; }));
    unsetenv("TELVO_OPENER");
    const auto lineas = abiertos();
    // Stops the test here if the count is wrong, as the next lines index both entries.
    ASSERT_EQ(lineas.size(), 2u);
    EXPECT_EQ(lineas[0], r.programa("_html/Normativa_C.HTML"));
    EXPECT_EQ(lineas[1], r.programa("_html/Normativa_E.HTML"));
    // file_size throws for a path that does not exist, so this covers a missing page as well as an
    // empty one.
    for (const std::string& pagina : lineas) EXPECT_GT(fs::file_size(pagina), 0u) << pagina;
    // A page that is missing is said so, and nothing is opened.
    fs::remove(r.programa("_html/Normativa_E.HTML"));
    cuadros->expectMessage("File not found");
    ventana().Ejecutar("mnuAyInd");
    testing_support::processEvents(200);
    EXPECT_EQ(abiertos().size(), 2u);
}

}  // namespace
