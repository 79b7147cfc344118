/*
 * Checks the part of the dialog service that needs no display: how a numeric style becomes a
 * request, which service answers when none has been installed, and what the batch service writes
 * and returns. fromStyle builds the request from prompt, style and title, defaultAnswer and
 * answersOf work out its answers, and BatchDialogs takes it and replies at once, leaving a line in
 * the stream it was given.
 */
#include "platform/ui/DialogService.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/ui/BatchDialogs.h"

namespace {

using namespace ui;

TEST(DialogStyle, CombinedStylesSplitIntoButtonsIconAndDefault) {
    // DefaultButton values count positions in the button set: with YesNo the second is No, with
    // AbortRetryIgnore it is Retry. A position past the end falls back to the first button, so
    // OKCancel with DefaultButton3 gives OK.
    struct Case {
        int style;
        Buttons buttons;
        Icon icon;
        Answer defaultAnswer;
    } cases[] = {
        {style::OKOnly, Buttons::OK, Icon::None, Answer::OK},
        {style::YesNo + style::Question + style::DefaultButton2, Buttons::YesNo, Icon::Question, Answer::No},
        {style::YesNoCancel + style::Exclamation + style::DefaultButton3, Buttons::YesNoCancel, Icon::Exclamation,
         Answer::Cancel},
        {style::AbortRetryIgnore + style::Critical + style::DefaultButton2, Buttons::AbortRetryIgnore, Icon::Critical,
         Answer::Retry},
        {style::RetryCancel + style::Information, Buttons::RetryCancel, Icon::Information, Answer::Retry},
        {style::OKCancel + style::DefaultButton3, Buttons::OKCancel, Icon::None, Answer::OK},  // no third button
        {style::OKOnly + 4096, Buttons::OK, Icon::None, Answer::OK},  // other flags are ignored
    };
    for (const auto& c : cases) {
        const MessageBoxRequest box = fromStyle("texto", c.style, "Título");
        EXPECT_EQ(box.buttons, c.buttons) << c.style;
        EXPECT_EQ(box.icon, c.icon) << c.style;
        EXPECT_EQ(defaultAnswer(box), c.defaultAnswer) << c.style;
        EXPECT_EQ(box.title, "Título");
    }
    EXPECT_EQ(answersOf(Buttons::YesNoCancel), (std::vector<Answer>{Answer::Yes, Answer::No, Answer::Cancel}));
}

TEST(DialogService, BatchServiceIsInPlaceUntilOneIsInstalled) {
    // Installing null takes the current service out and returns it; dialogs() must still have one
    // to give. The former service goes back at the end for the tests that follow.
    const auto previous = installDialogs(nullptr);
    EXPECT_NE(dynamic_cast<BatchDialogs*>(&dialogs()), nullptr);
    installDialogs(previous);
}

TEST(BatchDialogs, WritesEachBoxAndTakesItsDefaultButCancelsARetry) {
    std::ostringstream out;
    BatchDialogs batch(out);
    batch.setDefaultTitle("KQM19006");
    EXPECT_EQ(batch.message(fromStyle("¿Continuar?", style::YesNo + style::DefaultButton2, "Imprimir")), Answer::No);
    EXPECT_EQ(batch.message(fromStyle("Fin", style::OKOnly, "")), Answer::OK);
    // Retry is the default of a Retry/Cancel box; without a display it would repeat forever.
    EXPECT_EQ(batch.message(fromStyle("Disco lleno: A:", style::RetryCancel + style::Critical, "Generar Ficheros")),
              Answer::Cancel);
    // With nobody to ask, the input box returns its proposal, while the choosers return nothing,
    // as if cancelled, even when a folder or printer was suggested.
    EXPECT_EQ(batch.inputBox("Copias", "Imprimir", "1"), "1");
    EXPECT_EQ(batch.openFile({}), std::nullopt);
    EXPECT_EQ(batch.chooseFolder("Carpeta", "/tmp"), std::nullopt);
    EXPECT_EQ(batch.choosePrinter("PDF"), std::nullopt);
    // Each line holds the title, the prompt and, in brackets, the caption of the answer taken. The
    // box with an empty title is written under the default one, KQM19006.
    const std::string text = out.str();
    EXPECT_NE(text.find("Imprimir: ¿Continuar? [No]"), std::string::npos) << text;
    EXPECT_NE(text.find("KQM19006: Fin [Aceptar]"), std::string::npos) << text;
    EXPECT_NE(text.find("Generar Ficheros: Disco lleno: A: [Cancelar]"), std::string::npos) << text;
}

}  // namespace
