/*
 * Boxes asked of a scripted dialog service are answered from entries queued beforehand, and the
 * service keeps a record the test can read. The first tests call a local ScriptedDialogs directly;
 * the others install one through ScopedScriptedDialogs, so that msgBox and BusyPointer reach it
 * without being handed it. Entries come first, then the boxes, then the checks on shown() and
 * unused(). A scoped service also turns unexpected boxes and leftover entries into test failures.
 */
#include "platform/ui/ScriptedDialogs.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "support/ScopedScriptedDialogs.h"

namespace {

using namespace ui;
using testing_support::ScopedScriptedDialogs;

FileDialogRequest chooserTitled(std::string title) {
    FileDialogRequest request;
    request.title = std::move(title);
    return request;
}

TEST(ScriptedDialogs, RecordsTextTitleIconAndButtons) {
    ScriptedDialogs dialogs;
    dialogs.setDefaultTitle("TELVO_2006");
    dialogs.expectMessage("guardar", Answer::No);
    // The box meant for this entry passes an empty title, so the entry matches only if titled() is
    // held against the title after the default is filled in.
    dialogs.expectMessage("Proceso").titled("TELVO_2006");
    EXPECT_EQ(dialogs.message(fromStyle("¿Desea guardar los cambios?", style::YesNoCancel + style::Question, "Salir")),
              Answer::No);
    EXPECT_EQ(dialogs.message(fromStyle("Proceso terminado", style::OKOnly, "")), Answer::OK);

    ASSERT_EQ(dialogs.shown().size(), 2u);
    const ShownDialog& first = dialogs.shown()[0];
    EXPECT_EQ(first.prompt, "¿Desea guardar los cambios?");
    EXPECT_EQ(first.title, "Salir");
    EXPECT_EQ(first.icon, Icon::Question);
    EXPECT_EQ(first.buttons, Buttons::YesNoCancel);
    EXPECT_EQ(first.answer, Answer::No);
    EXPECT_TRUE(first.expected);
    EXPECT_EQ(dialogs.shown()[1].title, "");
    EXPECT_EQ(dialogs.shown()[1].shownTitle, "TELVO_2006");
    EXPECT_TRUE(dialogs.unused().empty());
}

TEST(ScriptedDialogs, EntriesMatchByPromptAndTitleAndAreUsedUp) {
    ScriptedDialogs dialogs;
    // Where two entries fit, the earlier one wins while it lasts. "Leer" skips this entry by title
    // and takes one of the two Cancels; the first "Copiar" box gets Retry, and the second falls
    // through to the last Cancel.
    dialogs.expectMessage("Error", Answer::Retry).titled("Copiar");
    dialogs.expectMessage("Error", Answer::Cancel).repeated(2);
    dialogs.expectMessage("Aviso").anyTimes();
    const auto box = [](const char* prompt, const char* title) {
        return fromStyle(prompt, style::RetryCancel, title);
    };
    EXPECT_EQ(dialogs.message(box("Error de lectura", "Leer")), Answer::Cancel);   // title differs
    EXPECT_EQ(dialogs.message(box("Error de copia", "Copiar")), Answer::Retry);
    EXPECT_EQ(dialogs.message(box("Error de copia", "Copiar")), Answer::Cancel);  // first entry used up
    for (int i = 0; i < 3; ++i) EXPECT_EQ(dialogs.message(box("Aviso", "")), Answer::Retry);  // default
    EXPECT_TRUE(dialogs.unused().empty());
    EXPECT_EQ(dialogs.messages().size(), 6u);
}

TEST(ScriptedDialogs, AnUnexpectedBoxIsRecordedAnsweredWithItsDefaultAndReported) {
    ScriptedDialogs dialogs;
    std::vector<std::string> reported;
    dialogs.onUnexpected([&](const ShownDialog& box) { reported.push_back(box.prompt); });
    dialogs.expectMessage("otra cosa");
    // DefaultButton2 makes No the default of a Yes/No box, so No here shows that the style decides
    // the answer, not the position of the first button.
    EXPECT_EQ(dialogs.message(fromStyle("¿Borrar?", style::YesNo + style::DefaultButton2, "")), Answer::No);
    EXPECT_EQ(dialogs.inputBox("Ejercicio", "", "2006"), "2006");
    EXPECT_EQ(dialogs.openFile(chooserTitled("Abrir")), std::nullopt);
    // Reports come in the order of the calls. A chooser has no prompt of its own, so its title
    // "Abrir" is recorded as one.
    EXPECT_EQ(reported, (std::vector<std::string>{"¿Borrar?", "Ejercicio", "Abrir"}));
    ASSERT_EQ(dialogs.shown().size(), 3u);
    EXPECT_FALSE(dialogs.shown()[0].expected);
    ASSERT_EQ(dialogs.unused().size(), 1u);
    EXPECT_EQ(dialogs.unused()[0]->promptContains, "otra cosa");
}

TEST(ScriptedDialogs, ABoxWithoutTheScriptedAnswerAmongItsButtonsIsUnexpected) {
    ScriptedDialogs dialogs;
    std::vector<std::string> reported;
    dialogs.onUnexpected([&](const ShownDialog& box) { reported.push_back(box.prompt); });
    dialogs.expectMessage("¿Sobrescribir", Answer::Yes);
    EXPECT_EQ(dialogs.message(fromStyle("¿Sobrescribir el fichero?", style::OKOnly, "")), Answer::OK);
    EXPECT_EQ(reported, std::vector<std::string>{"¿Sobrescribir el fichero?"});
    // An entry whose answer the box cannot give is not used up: it stays queued and answers the
    // Yes/No box that follows.
    EXPECT_EQ(dialogs.unused().size(), 1u);
    EXPECT_EQ(dialogs.message(fromStyle("¿Sobrescribir el fichero?", style::YesNo, "")), Answer::Yes);
    EXPECT_TRUE(dialogs.unused().empty());
}

TEST(ScriptedDialogs, InputBoxesAndChoosersAnswerFromTheScript) {
    ScriptedDialogs dialogs;
    dialogs.expectInput("NIF", std::string("12345678Z"));
    // An empty optional scripts a cancelled box; it must win over the proposed text "x", which an
    // unscripted input box would have returned.
    dialogs.expectInput("Clave", std::nullopt);
    dialogs.expectOpenFile(std::string("/datos/entrada.txt"), "Importar");
    dialogs.expectSaveFile(std::string("/datos/salida.190"));
    dialogs.expectFolder(std::string("/copias"));
    dialogs.expectPrinter(std::string("PDF"));
    EXPECT_EQ(dialogs.inputBox("Introduzca el NIF", "Alta", ""), "12345678Z");
    EXPECT_EQ(dialogs.inputBox("Clave de acceso", "Alta", "x"), std::nullopt);
    FileDialogRequest request = chooserTitled("Importar fichero");
    request.filters = {{"Ficheros de texto (*.txt)", "*.txt"}};
    EXPECT_EQ(dialogs.openFile(request), "/datos/entrada.txt");
    EXPECT_EQ(dialogs.saveFile(chooserTitled("Guardar")), "/datos/salida.190");
    EXPECT_EQ(dialogs.chooseFolder("Destino", "/"), "/copias");
    EXPECT_EQ(dialogs.choosePrinter("Otra"), "PDF");
    // Index 2 is the open chooser, since the two input boxes were recorded before it.
    EXPECT_EQ(dialogs.shown()[2].file.filters.size(), 1u);
    EXPECT_TRUE(dialogs.unused().empty());
}

TEST(ScriptedDialogs, TheBusyPointerShowsWhileItLives) {
    ScopedScriptedDialogs scoped;
    {
        BusyPointer busy;
        EXPECT_TRUE(scoped->busy());
    }
    EXPECT_FALSE(scoped->busy());
    EXPECT_EQ(scoped->busyStarts(), 1);
}

TEST(ScopedScriptedDialogs, FailsTheTestOnAnUnexpectedBox) {
    // The macro passes only if the block yields exactly one non-fatal failure whose message
    // contains the given text.
    EXPECT_NONFATAL_FAILURE(
        {
            ScopedScriptedDialogs scoped;
            msgBox("Nadie lo espera", style::Critical, "Prueba");
        },
        "Nadie lo espera");
}

TEST(ScopedScriptedDialogs, FailsTheTestOnAnEntryNeverShown) {
    // No box is raised here, so the failure comes when the scoped object is destroyed; the inner
    // braces make that happen while failures are still being captured.
    EXPECT_NONFATAL_FAILURE(
        {
            ScopedScriptedDialogs scoped;
            scoped->expectMessage("Nunca sale");
        },
        "Nunca sale");
}

TEST(ScopedScriptedDialogs, InstallsForOneTestAndRestoresThePreviousService) {
    DialogService* before = &dialogs();
    {
        ScopedScriptedDialogs scoped;
        // Cancel is not the default of an OK/Cancel box, so getting it back proves that msgBox
        // went through this entry.
        scoped->expectMessage("Hola", Answer::Cancel);
        EXPECT_EQ(&dialogs(), &scoped.dialogs());
        EXPECT_EQ(msgBox("Hola", style::OKCancel), Answer::Cancel);
    }
    EXPECT_EQ(&dialogs(), before);
}

}  // namespace
