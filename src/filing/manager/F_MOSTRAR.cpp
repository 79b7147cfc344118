#include "filing/manager/F_MOSTRAR.h"

#include <QComboBox>
#include <QFrame>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/os/Paths.h"
#include "platform/print/Printer.h"
#include "platform/qtui/FormControls.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/ui/Trap.h"
#include "platform/vb/CodePage.h"
#include "platform/vb/Strings.h"
#include "screens/runtime/UTL_IMP.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

F_MOSTRAR::F_MOSTRAR(QWidget* parent) : QDialog(parent) {
    qtui::setControlName(*this, "F_MOSTRAR");
    fra_ = new QFrame(this);
    qtui::setControlName(*fra_, "fra");
    txtMensajes_ = new QPlainTextEdit(fra_);
    qtui::setControlName(*txtMensajes_, "txtMensajes");
    txtMensajes_->setReadOnly(true);
    txtMensajes_->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtMensajes_->setFont(QFont("Liberation Mono", 9));
    lstMensajes_ = new QListWidget(fra_);
    qtui::setControlName(*lstMensajes_, "lstMensajes");
    txtMensajes_->hide();
    lstMensajes_->hide();
    cboImpresoras_ = new QComboBox(this);
    qtui::setControlName(*cboImpresoras_, "cboImpresoras");
    cmd_ = new QPushButton(tr("Imprimir"), this);
    qtui::setControlName(*cmd_, "cmd");
    auto* capa = new QVBoxLayout(fra_);
    capa->addWidget(txtMensajes_);
    capa->addWidget(lstMensajes_);
    auto* abajo = new QHBoxLayout();
    abajo->addWidget(cboImpresoras_, 1);
    abajo->addWidget(cmd_);
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(fra_, 1);
    principal->addLayout(abajo);
    QObject::connect(cmd_, &QPushButton::clicked, this, [this] { Imprimir(); });
    qtui::placeTwips(*this, 0, 0, 9600, 6600);
}

void F_MOSTRAR::Mostrar() {
    cargar();
    exec();
}

void F_MOSTRAR::CargarFichero() {
    colMensajes.clear();
    try {
        if (vb::Trim(strFichero).empty()) return;
        const std::string contenido = vb::decode(os::readFile(os::nativePath(vb::Trim(strFichero))), vb::CodePage::Windows1252);
        for (std::string linea : vb::Split(contenido, "\n")) {
            if (!linea.empty() && linea.back() == '\r') linea.pop_back();
            colMensajes.add(linea);
        }
        // The last line break ends the last line; it opens none.
        if (!colMensajes.empty() && colMensajes[colMensajes.count()].empty()) colMensajes.remove(colMensajes.count());
    } catch (...) {
        colMensajes.clear();
    }
}

void F_MOSTRAR::cargar() {
    ui::StepRunner pasos("Form Load");
    pasos.step([&] {
        if (estilo_ == 1) {
            txtMensajes_->clear();
            txtMensajes_->show();
        } else {
            lstMensajes_->show();
            lstMensajes_->clear();
        }
    });
    pasos.step([&] { setWindowTitle(q(strTitulo)); });
    pasos.step([&] {
        cboImpresoras_->clear();
        const std::string actual = print::printer().deviceName();
        for (const std::string& nombre : print::Printer::installedPrinters()) {
            cboImpresoras_->addItem(q(nombre));
            if (nombre == actual) cboImpresoras_->setCurrentIndex(cboImpresoras_->count() - 1);
        }
    });
    pasos.step([&] {
        cboImpresoras_->setEnabled(cboImpresoras_->count() > 0);
        cmd_->setEnabled(cboImpresoras_->count() > 0);
    });
    CargarFichero();
    pasos.step([&] {
        QString texto;
        for (const std::string& linea : colMensajes) {
            if (estilo_ == 1) texto += q(linea) + "\r\n";
            else lstMensajes_->addItem(q(linea));
        }
        if (estilo_ == 1) txtMensajes_->setPlainText(texto);
    });
}

void F_MOSTRAR::Imprimir() {
    ui::trappedBool("Imprimir", [&] {
        if (cboImpresoras_->currentIndex() < 0) return false;
        print::Printer& impresora = print::printer();
        impresora.selectPrinter(cboImpresoras_->currentText().toStdString());
        impresora.setDocumentName(strTitulo.empty() ? strFichero : strTitulo);
        for (const std::string& linea : colMensajes) UTL_IMP::ImprimirCadena(false, linea, 8);
        impresora.endDoc();
        return true;
    });
}
