/*
 * Shows the program's modal message, input, file, folder and printer dialogs with Qt widgets,
 * their buttons worded in Castilian or Basque. Each request builds its dialog on the stack over
 * the active window, fills it, runs it with exec and turns the outcome into a plain answer or an
 * optional that is empty when the user backs out. The file and folder dialogs share chosenFile for
 * their last step. Language and default title are asked for as each dialog is built, so the only
 * state kept between calls here is the depth of the busy cursor.
 */
#include "platform/qtui/QtDialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

#include "platform/print/Printer.h"
#include "platform/qtui/Placement.h"
#include "platform/vb/Strings.h"

namespace qtui {

namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

// A word of the service's own windows in both languages; the Basque ones are those of the
// programs' own buttons.
struct Word {
    // Both spellings are UTF-8 bytes ("Sí"), so they have to reach Qt through QString::fromUtf8,
    // as text() does.
    const char* castilian;
    const char* basque;
};
constexpr Word OK{"Aceptar", "Onartu"}, Cancel{"Cancelar", "Ezeztatu"}, Abort{"Anular", "Eten"},
    Retry{"Reintentar", "Berriro saiatu"}, Ignore{"Omitir", "Ez ikusi"}, Yes{"Sí", "Bai"}, No{"No", "Ez"},
    Open{"Abrir", "Ireki"}, Save{"Guardar", "Gorde"};

const char* spelled(const Word& word, bool basque) { return basque ? word.basque : word.castilian; }
QString text(const Word& word, bool basque) { return QString::fromUtf8(spelled(word, basque)); }

// Prompts are plain text: "<" in a file name is no markup, and CR LF or a lone CR breaks a line.
QString promptText(const std::string& prompt) {
    QString text = qt(prompt);
    // The pair goes first: replacing the lone CR before it would turn "a\r\nb" into two line
    // breaks instead of one.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// Null when no window of the program is active; the dialogs then open without a parent.
QWidget* dialogParent() { return QApplication::activeWindow(); }

QMessageBox::Icon qtIcon(ui::Icon icon) {
    switch (icon) {
    case ui::Icon::Critical: return QMessageBox::Critical;
    case ui::Icon::Question: return QMessageBox::Question;
    case ui::Icon::Exclamation: return QMessageBox::Warning;
    case ui::Icon::Information: return QMessageBox::Information;
    case ui::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

// The available area of the screen the box opens on.
QRect availableArea(const QWidget* parent) {
    const QScreen* screen = parent ? parent->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// A text too long for the screen goes into a scroll area, so that the box with its frame and its
// buttons stays inside the screen's available area. Qt sizes the box to its contents as it shows;
// the scroll area's fixed size is what it then finds.
void fitOnScreen(QMessageBox& box, const QRect& area) {
    // The label is found by the name Qt gives it inside QMessageBox. Should the box be built
    // otherwise, or the screen be unknown, it is left as Qt lays it out. Text, icon and buttons
    // must be in the box before this runs, because all of them are measured.
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    auto* buttons = box.findChild<QDialogButtonBox*>();
    if (!label || !grid || !buttons || !area.isValid()) return;
    const QStyle* style = box.style();
    // Room for the window manager's frame: a title bar and a border all round.
    const int border = 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8;
    // With a frame width of 1 the border is 10, so 20 pixels come off the width; the height loses
    // the same 20 and two title bars.
    const QSize room = area.size() - QSize(2 * border, 2 * style->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * border);
    const QMargins margins = grid->contentsMargins();
    const int iconWidth = box.icon() == QMessageBox::NoIcon ? 0 : box.iconPixmap().width() + grid->horizontalSpacing();
    const int besides = margins.left() + margins.right() + iconWidth;
    // What the box needs above and below the text: its margins, the button row and two row gaps.
    // Together with `besides`, the same sum for the width, it is what the text has to leave free.
    const int below = margins.top() + margins.bottom() + buttons->sizeHint().height() + 2 * grid->verticalSpacing();
    // Qt keeps a box no wider than about 500 pixels before it wraps its text.
    const int textWidth = std::min({room.width() - besides, 500, label->sizeHint().width()});
    // A label that does not wrap has no height for a given width, so wrapping goes on before the
    // height is asked. The width used is the smallest of three: on a wide screen a text asking for
    // 1200 pixels is measured at 500, one asking for 300 at 300.
    label->setWordWrap(true);
    const int textHeight = label->heightForWidth(textWidth);
    if (textHeight + below <= room.height() && label->sizeHint().width() + besides <= room.width()) return;

    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // replaceWidget hands back the layout item that held the label, which is the caller's to
    // delete; the label itself survives and moves into the scroll area, which then owns it.
    delete grid->replaceWidget(label, scroll);
    scroll->setWidget(label);
    const int bar = style->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The extra `bar` leaves room for a scroll bar beside the text. With a text of 500 by 2000, a
    // bar of 16 and 1800 by 800 left on the screen, the area becomes 516 by 800 and scrolls
    // vertically.
    scroll->setFixedSize(std::min(textWidth + bar, room.width() - besides), std::min(textHeight + bar, room.height() - below));
}

// The answer that closing the box gives: Cancel where there is one, OK on a lone OK;
// other boxes cannot be closed without a choice.
std::optional<ui::Answer> escapeAnswer(ui::Buttons buttons) {
    // An empty result means that no button is made the escape button in message().
    switch (buttons) {
    case ui::Buttons::OK: return ui::Answer::OK;
    case ui::Buttons::OKCancel:
    case ui::Buttons::YesNoCancel:
    case ui::Buttons::RetryCancel: return ui::Answer::Cancel;
    case ui::Buttons::AbortRetryIgnore:
    case ui::Buttons::YesNo: break;
    }
    return std::nullopt;
}

void prepareFileDialog(QFileDialog& dialog, const ui::FileDialogRequest& request, bool saving, bool basque) {
    // The labels set below are meant for Qt's own dialog; a native one may ignore them. Qt asks
    // for this option to be set before the other properties.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // `mustExist` counts only when opening: a file to be saved may always be new.
    dialog.setFileMode(saving || !request.mustExist ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (saving && !request.confirmOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    QStringList filters;
    for (const auto& filter : request.filters) filters << nameFilter(filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // The request counts filters from 1 and the list from 0: with three filters, index 2
        // selects filters[1], while 0 or 4 falls back to the first.
        const int index = request.filterIndex >= 1 && request.filterIndex <= filters.size() ? request.filterIndex : 1;
        dialog.selectNameFilter(filters[index - 1]);
    }
    // The folder is set before the name, so that the name is selected with the dialog already in
    // its folder.
    if (!request.initialFolder.empty()) dialog.setDirectory(qt(request.initialFolder));
    if (!request.initialName.empty()) dialog.selectFile(qt(request.initialName));
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Buscar en:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Nombre:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo:"));
    dialog.setLabelText(QFileDialog::Accept, text(saving ? Save : Open, basque));
    dialog.setLabelText(QFileDialog::Reject, text(Cancel, basque));
}

std::optional<std::string> chosenFile(QFileDialog& dialog) {
    centrarSobrePropietario(dialog);
    // Cancelling and accepting without a selection give the same empty result, so callers need
    // only one test. Only the first file is returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

}  // namespace

const char* buttonText(ui::Answer answer, bool basque) {
    switch (answer) {
    case ui::Answer::OK: return spelled(OK, basque);
    case ui::Answer::Cancel: return spelled(Cancel, basque);
    case ui::Answer::Abort: return spelled(Abort, basque);
    case ui::Answer::Retry: return spelled(Retry, basque);
    case ui::Answer::Ignore: return spelled(Ignore, basque);
    case ui::Answer::Yes: return spelled(Yes, basque);
    case ui::Answer::No: return spelled(No, basque);
    }
    return "";
}

// Builds the "words (patterns)" form that QFileDialog parses. "Textos (*.txt)" with patterns
// "*.txt;*.Doc" becomes "Textos (*.txt *.TXT *.Doc *.doc *.DOC)".
QString nameFilter(const ui::FileFilter& filter) {
    QString description = qt(filter.description).trimmed();
    // A description that already lists its patterns in brackets keeps only its words.
    static const QRegularExpression trailingPatterns(QStringLiteral(R"(\s*\([^()]*\)\s*$)"));
    // Without this the old brackets would stand beside the ones added below. Only the last pair,
    // at the very end, is removed.
    description.remove(trailingPatterns);
    QStringList patterns;
    for (QString pattern : qt(filter.patterns).split(u';', Qt::SkipEmptyParts)) {
        pattern = pattern.trimmed();
        // For Qt "*.*" demands a dot in the name and would hide files without an extension.
        if (pattern == u"*.*") pattern = QStringLiteral("*");
        for (const QString& variant : {pattern, pattern.toLower(), pattern.toUpper()})
            if (!patterns.contains(variant)) patterns << variant;
    }
    if (patterns.isEmpty()) patterns << QStringLiteral("*");
    return description + QStringLiteral(" (") + patterns.join(u' ') + u')';
}

std::string QtDialogs::titleOr(const std::string& title) const { return title.empty() ? defaultTitle() : title; }

// Only "E", in either case and with blanks around it ignored, selects Basque; any other value
// gives Castilian.
bool QtDialogs::basque() const { return vb::UCase(vb::Trim(language())) == "E"; }

ui::Answer QtDialogs::message(const ui::MessageBoxRequest& request) {
    QMessageBox box(dialogParent());
    box.setWindowTitle(qt(titleOr(request.title)));
    box.setTextFormat(Qt::PlainText);
    box.setText(promptText(request.prompt));
    box.setIcon(qtIcon(request.icon));
    const ui::Answer defaultAnswer = ui::defaultAnswer(request);
    const std::optional<ui::Answer> escape = escapeAnswer(request.buttons);
    for (const ui::Answer answer : ui::answersOf(request.buttons)) {
        // One role for all keeps the buttons in the original's order on every desktop.
        QPushButton* button = box.addButton(QString::fromUtf8(buttonText(answer, basque())), QMessageBox::ActionRole);
        // The answer travels on the button as a number, so the click can be turned back into a
        // ui::Answer without comparing translated texts.
        button->setProperty("answer", static_cast<int>(answer));
        if (answer == defaultAnswer) box.setDefaultButton(button);
        // Since all buttons have the same role, Qt cannot tell by role which one Escape or the
        // close button stands for; it has to be named here.
        if (escape && answer == *escape) box.setEscapeButton(button);
    }
    fitOnScreen(box, availableArea(box.parentWidget()));
    box.exec();
    // No button is recorded when the box ends without one being pressed, and then the closing
    // answer, or failing that the default, is returned.
    if (QAbstractButton* clicked = box.clickedButton()) return static_cast<ui::Answer>(clicked->property("answer").toInt());
    return escape.value_or(defaultAnswer);
}

std::optional<std::string> QtDialogs::inputBox(const std::string& prompt, const std::string& title,
                                               const std::string& defaultText) {
    QInputDialog dialog(dialogParent());
    dialog.setWindowTitle(qt(titleOr(title)));
    dialog.setLabelText(promptText(prompt));
    // Keeps "<" in a prompt literal, as in message(). The label is looked up after setLabelText,
    // which makes sure that it exists.
    if (auto* label = dialog.findChild<QLabel*>()) label->setTextFormat(Qt::PlainText);
    dialog.setTextValue(qt(defaultText));
    dialog.setOkButtonText(text(OK, basque()));
    dialog.setCancelButtonText(text(Cancel, basque()));
    // An empty optional means cancelled; accepting an empty field returns an empty string, so the
    // two can be told apart.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue().toStdString();
}

std::optional<std::string> QtDialogs::openFile(const ui::FileDialogRequest& request) {
    QFileDialog dialog(dialogParent(), qt(titleOr(request.title)));
    prepareFileDialog(dialog, request, false, basque());
    return chosenFile(dialog);
}

std::optional<std::string> QtDialogs::saveFile(const ui::FileDialogRequest& request) {
    QFileDialog dialog(dialogParent(), qt(titleOr(request.title)));
    prepareFileDialog(dialog, request, true, basque());
    return chosenFile(dialog);
}

std::optional<std::string> QtDialogs::chooseFolder(const std::string& title, const std::string& initialFolder) {
    QFileDialog dialog(dialogParent(), qt(titleOr(title)), qt(initialFolder));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Directory mode makes the result a folder, and ShowDirsOnly takes effect only in this mode.
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Buscar en:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Carpeta:"));
    dialog.setLabelText(QFileDialog::Accept, text(OK, basque()));
    dialog.setLabelText(QFileDialog::Reject, text(Cancel, basque()));
    return chosenFile(dialog);
}

std::optional<std::string> QtDialogs::choosePrinter(const std::string& currentPrinter) {
    QStringList names;
    for (const std::string& name : print::Printer::installedPrinters()) names << qt(name);
    QInputDialog dialog(dialogParent());
    dialog.setWindowTitle(QStringLiteral("Impresora"));
    dialog.setLabelText(QStringLiteral("Seleccione la impresora:"));
    dialog.setComboBoxItems(names);
    dialog.setComboBoxEditable(false);
    // The match is exact, including case. A printer that is no longer installed gives -1, and the
    // list keeps its own initial choice.
    const qsizetype current = names.indexOf(qt(currentPrinter));
    if (current >= 0) dialog.setTextValue(names[current]);
    dialog.setOkButtonText(text(OK, basque()));
    dialog.setCancelButtonText(text(Cancel, basque()));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue().toStdString();
}

// Calls nest, as Qt stacks override cursors: after true, true, false the wait cursor still shows,
// and the next false takes it away. A false at depth 0 does nothing, so it cannot remove an
// override cursor that other code has set. Each true needs its own false.
void QtDialogs::setBusy(bool busy) {
    if (busy) {
        ++busyDepth_;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (busyDepth_ > 0) {
        --busyDepth_;
        QApplication::restoreOverrideCursor();
    }
}

}  // namespace qtui
