/*
 * Answers dialog requests at once, without waiting for anyone, and leaves one line for each on a
 * stream. The answer is worked out first, so that the line can show it in brackets after the
 * prompt.
 */
#include "platform/ui/BatchDialogs.h"

#include <iostream>

namespace ui {

namespace {

// These names are for the written line only and stay Castilian whatever language() says.
const char* answerName(Answer answer) {
    switch (answer) {
    case Answer::OK: return "Aceptar";
    case Answer::Cancel: return "Cancelar";
    case Answer::Abort: return "Anular";
    case Answer::Retry: return "Reintentar";
    case Answer::Ignore: return "Omitir";
    case Answer::Yes: return "Sí";
    case Answer::No: return "No";
    }
    return "";
}

}  // namespace

BatchDialogs::BatchDialogs() : out_(std::cerr) {}
// Only a reference is kept, so the stream must outlive this object.
BatchDialogs::BatchDialogs(std::ostream& out) : out_(out) {}

void BatchDialogs::write(const std::string& title, const std::string& text) {
    // A box titled "Datos" gives "Datos: prompt [Aceptar]"; endl flushes, so the line is out
    // before the caller goes on.
    out_ << (title.empty() ? defaultTitle() : title) << ": " << text << std::endl;
}

Answer BatchDialogs::message(const MessageBoxRequest& box) {
    // Nobody can mend what failed before a retry, so a retry would fail again and again.
    const Answer answer = box.buttons == Buttons::RetryCancel ? Answer::Cancel : defaultAnswer(box);
    write(box.title, box.prompt + " [" + answerName(answer) + "]");
    return answer;
}

std::optional<std::string> BatchDialogs::inputBox(const std::string& prompt, const std::string& title,
                                                  const std::string& defaultText) {
    write(title, prompt + " [" + defaultText + "]");
    // An empty default still comes back as a string with a value, which a caller can tell from a
    // cancelled box.
    return defaultText;
}

std::optional<std::string> BatchDialogs::openFile(const FileDialogRequest& request) {
    write(request.title, "(abrir fichero: sin respuesta)");
    return std::nullopt;
}

std::optional<std::string> BatchDialogs::saveFile(const FileDialogRequest& request) {
    write(request.title, "(guardar fichero: sin respuesta)");
    return std::nullopt;
}

std::optional<std::string> BatchDialogs::chooseFolder(const std::string& title, const std::string&) {
    write(title, "(elegir carpeta: sin respuesta)");
    return std::nullopt;
}

std::optional<std::string> BatchDialogs::choosePrinter(const std::string&) {
    write({}, "(elegir impresora: sin respuesta)");
    return std::nullopt;
}

}  // namespace ui
