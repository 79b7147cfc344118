/*
 * Edits one text in a modal dialog whose public fields are both input and result. The caller sets
 * booAlegacion, strIdioma and strTexto before showing it, and the first show copies them into the
 * caption, the buttons and the memo. Accepting writes the edited text back to strTexto and raises
 * booAceptar, while cancelling leaves strTexto as it was handed in.
 */
#include "documents/screens/F_ALEG_DOCU.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "documents/screens/ControlesTwips.h"
#include "platform/qtui/Placement.h"
#include "platform/qtui/ScreenFont.h"
#include "platform/ui/Trap.h"

namespace documentos {

F_ALEG_DOCU::F_ALEG_DOCU(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    qtui::setControlName(*this, "F_ALEG_DOCU");
    qtui::applyFont(*this, "MS Sans Serif", 8.25);
    txtMemo_ = controlTwips<QPlainTextEdit>(this, "txtMemo", 0, 120, 120, 8655, 3495);
    txtMemo_->setProperty("enterEsLinea", true);
    txtMemo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The memo holds at most MaximoCaracteres: typing or pasting beyond them is cut.
    connect(txtMemo_, &QPlainTextEdit::textChanged, this, [this] {
        // setPlainText emits textChanged again, so this handler re-enters itself once and returns
        // at the length check, the text then being exactly 65000 long. Replacing the text also
        // resets the cursor, so its place is kept and clamped: a paste ending at position 65010
        // leaves the cursor at 65000.
        const QString texto = txtMemo_->toPlainText();
        if (texto.size() <= MaximoCaracteres) return;
        QTextCursor cursor = txtMemo_->textCursor();
        const int posicion = std::min<int>(cursor.position(), MaximoCaracteres);
        txtMemo_->setPlainText(texto.left(MaximoCaracteres));
        cursor = txtMemo_->textCursor();
        cursor.setPosition(posicion);
        txtMemo_->setTextCursor(cursor);
    });
    cmd_[0] = controlTwips<QPushButton>(this, "cmd", 0, 6315, 3720, 1215, 495);
    cmd_[1] = controlTwips<QPushButton>(this, "cmd", 1, 7560, 3720, 1215, 495);
    for (QPushButton* b : cmd_) b->setAutoDefault(false);
    connect(cmd_[0], &QPushButton::clicked, this, [this] {
        try {
            std::string texto = txtMemo_->toPlainText().replace("\n", "\r\n").toStdString();
            // The text is UTF-8 here, and the apostrophe's byte cannot occur inside a multi-byte
            // character, so replacing byte by byte leaves accented letters whole.
            for (char& c : texto)
                if (c == '\'') c = '"';
            strTexto = texto;
            booAceptar = true;
        } catch (...) {
        }
        accept();
    });
    connect(cmd_[1], &QPushButton::clicked, this, [this] {
        booAceptar = false;
        reject();
    });
    qtui::placeTwips(*this, 0, 0, 8895, 4290);
}

void F_ALEG_DOCU::showEvent(QShowEvent* event) {
    // A dialog can be shown more than once; loading again would overwrite what the user has typed
    // with strTexto.
    if (!cargado_) {
        cargado_ = true;
        Form_Load();
        setFixedSize(size());  // as loaded; a fixed border: no resizing, no maximise
        qtui::centrarSobrePropietario(*this);
    }
    QDialog::showEvent(event);
}

void F_ALEG_DOCU::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

void F_ALEG_DOCU::Form_Load() {
    ui::StepRunner pasos("Form load");
    const bool eus = strIdioma == "E";
    pasos.step([&] {
        setWindowTitle(QString::fromUtf8(booAlegacion ? (eus ? "Alegazioak" : "Alegaciones")
                                                      : (eus ? "Agiria" : "Documentación")));
    });
    pasos.step([&] {
        cmd_[0]->setText(eus ? "&Onartu" : "&Aceptar");
        cmd_[1]->setText(eus ? "&Ezeztatu" : "&Cancelar");
    });
    // The text box keeps line breaks as the letter stores them (a carriage return and a line feed).
    pasos.step([&] { txtMemo_->setPlainText(QString::fromStdString(strTexto).replace("\r\n", "\n")); });
}

}  // namespace documentos
