#include "filing/manager/F_MOSTRAR.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include "filing/errortree/ImagenImpresora.h"
#include "platform/os/Paths.h"
#include "platform/print/Printer.h"
#include "platform/qtui/FormControls.h"
#include "platform/qtui/Placement.h"
#include "platform/qtui/ScreenFont.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/CodePage.h"
#include "platform/vb/Strings.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

template <class F>
void silencioso(F&& accion) {
    try {
        accion();
    } catch (...) {
    }
}

constexpr const char* FuenteLineas = "Courier New";
constexpr double TamañoLineas = 8.25;

}  // namespace

F_MOSTRAR::F_MOSTRAR(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    qtui::setControlName(*this, "F_MOSTRAR");
    fra_ = new QFrame(this);
    qtui::setControlName(*fra_, "fra");
    fra_->setFrameShape(QFrame::StyledPanel);
    cboImpresoras_ = new QComboBox(fra_);
    qtui::setControlName(*cboImpresoras_, "cboImpresoras");
    cmd_ = new QToolButton(fra_);
    qtui::setControlName(*cmd_, "cmd");
    cmd_->setIcon(imagenImpresora());
    txtMensajes_ = new QPlainTextEdit(fra_);
    qtui::setControlName(*txtMensajes_, "txtMensajes");
    txtMensajes_->setReadOnly(true);
    txtMensajes_->setLineWrapMode(QPlainTextEdit::NoWrap);
    lstMensajes_ = new QListWidget(fra_);
    qtui::setControlName(*lstMensajes_, "lstMensajes");
    for (QWidget* w : {static_cast<QWidget*>(txtMensajes_), static_cast<QWidget*>(lstMensajes_)}) {
        qtui::applyFont(*w, FuenteLineas, TamañoLineas);
        w->hide();
    }
    // The design: the printer list and the print button above the lines, which take the rest.
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(cboImpresoras_, 1);
    arriba->addWidget(cmd_);
    auto* dentro = new QVBoxLayout(fra_);
    dentro->addLayout(arriba);
    dentro->addWidget(txtMensajes_, 1);
    dentro->addWidget(lstMensajes_, 1);
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(qtui::twipsToPixels(60), qtui::twipsToPixels(60), qtui::twipsToPixels(60),
                             qtui::twipsToPixels(60));
    capa->addWidget(fra_);
    QObject::connect(cmd_, &QToolButton::clicked, this, [this] { Imprimir(); });
    resize(qtui::twipsToPixels(6045), qtui::twipsToPixels(4710));
}

void F_MOSTRAR::Clear() {
    silencioso([&] { colMensajes.clear(); });
}

void F_MOSTRAR::AddMensaje(const std::string& p_strMensaje) {
    silencioso([&] { colMensajes.add(p_strMensaje); });
}

void F_MOSTRAR::CargarFichero() {
    silencioso([&] {
        if (strFichero.empty()) return;
        const std::string contenido = vb::decode(os::readFile(os::nativePath(strFichero)), vb::CodePage::Windows1252);
        std::size_t inicio = 0;
        while (inicio < contenido.size()) {
            const std::size_t fin = contenido.find('\r', inicio);
            if (fin == std::string::npos) {
                AddMensaje(contenido.substr(inicio));
                break;
            }
            AddMensaje(contenido.substr(inicio, fin - inicio));
            inicio = fin + 1;
            if (inicio < contenido.size() && contenido[inicio] == '\n') ++inicio;
        }
    });
}

void F_MOSTRAR::Mostrar() {
    cargar();
    qtui::centrarEnPantalla(*this);
    // Maximised, also where no window manager acts on the request.
    if (const QScreen* pantalla = screen()) setGeometry(pantalla->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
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
    pasos.step([&] { CargarFichero(); });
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
    ui::BusyPointer reloj;
    silencioso([&] {
        if (colMensajes.empty()) return;
        print::Printer& impresora = print::printer();
        impresora.setDocumentName(strTitulo.empty() ? strFichero : strTitulo);
        impresora.setFontName(FuenteLineas);
        impresora.setFontSize(TamañoLineas);
        for (const std::string& linea : colMensajes) impresora.printLine(linea);
        impresora.endDoc();
    });
}
