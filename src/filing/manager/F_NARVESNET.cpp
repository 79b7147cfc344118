#include "filing/manager/F_NARVESNET.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QThread>

#include "ServidorNarvesnet.h"
#include "common/UTL_FIC.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Paths.h"
#include "platform/os/Process.h"
#include "platform/qtui/Espera.h"
#include "platform/qtui/FormControls.h"
#include "platform/qtui/Placement.h"
#include "platform/qtui/ScreenFont.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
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

// The profile read of the prompt: the default when absent, trimmed.
std::string leer(const std::string& fichero, const std::string& clave, const std::string& defecto) {
    try {
        return vb::Trim(ini::readString(fichero, "NarvesNet", clave, defecto));
    } catch (...) {
        return {};
    }
}

QPixmap imagenInternet() {
    QPixmap lienzo(32, 32);
    lienzo.fill(Qt::transparent);
    QPainter p(&lienzo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 70, 160), 2));
    p.setBrush(QColor(200, 225, 255));
    p.drawEllipse(2, 2, 28, 28);
    p.drawEllipse(10, 2, 12, 28);
    p.drawLine(2, 16, 30, 16);
    return lienzo;
}

}  // namespace

std::string F_NARVESNET::strPaginaDefectoCas() {
    std::string pagina = "https://";
    pagina.append(ServidorNarvesnet).append("/narvesnet/castellano/seguridad/caLogin.asp");
    return pagina;
}

std::string F_NARVESNET::strPaginaDefectoEus() {
    std::string pagina = "https://";
    pagina.append(ServidorNarvesnet).append("/narvesnet/euskara/seguridad/euLogin.asp");
    return pagina;
}

F_NARVESNET::F_NARVESNET(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint) {
    qtui::setControlName(*this, "F_NARVESNET");
    qtui::applyFont(*this, "MS Sans Serif", 8.25);
    setWindowTitle("Narvesnet");
    setWindowIcon(QIcon(imagenInternet()));
    auto* img = new QLabel(this);
    qtui::setControlName(*img, "Img");
    img->setPixmap(imagenInternet());
    qtui::placeTwips(*img, 240, 540, 480, 480);
    lblPregunta_ = new QLabel(this);
    qtui::setControlName(*lblPregunta_, "lblPregunta");
    lblPregunta_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblPregunta_->setWordWrap(true);
    qtui::applyFont(*lblPregunta_, "MS Sans Serif", 8.25, true);
    qtui::placeTwips(*lblPregunta_, 810, 510, 5625, 495);
    lblAviso_ = new QLabel(this);
    qtui::setControlName(*lblAviso_, "lblAviso");
    lblAviso_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblAviso_->setWordWrap(true);
    qtui::placeTwips(*lblAviso_, 810, 1260, 5625, 225);
    for (int i = 0; i < 2; ++i) {
        cmd_[i] = new QPushButton(this);
        qtui::setControlName(*cmd_[i], "cmd", i);
        qtui::placeTwips(*cmd_[i], i == 0 ? 2220 : 3870, 1650, 1125, 465);
        QObject::connect(cmd_[i], &QPushButton::clicked, this, [this, i] { pulsar(i); });
    }
    cmd_[0]->setDefault(true);
    chk_ = new QCheckBox(this);
    qtui::setControlName(*chk_, "chk");
    qtui::placeTwips(*chk_, 180, 2250, 195, 225);
    lblCheck_ = new QLabel(this);
    qtui::setControlName(*lblCheck_, "lblCheck");
    lblCheck_->installEventFilter(this);
    qtui::placeTwips(*lblCheck_, 450, 2280, 3045, 195);
    qtui::placeTwips(*this, 0, 0, 6900, 2685);
    setFixedSize(size());
    QObject::connect(this, &QDialog::finished, this, [this] { booActivo = false; });
}

bool F_NARVESNET::booConectarNarvesnet(const std::string& p_strIdioma, const std::string& p_strMensajePregunta,
                                       const std::string& p_strMensajeCheck, const std::string& p_strMensajeAviso,
                                       const std::string& p_strFicheroConfiguracion) {
    strFichero_ = p_strFicheroConfiguracion.empty()
                      ? UTL_FIC::strComponerRuta(os::programFolder().string(), "NARVESNET.INI")
                      : p_strFicheroConfiguracion;
    const bool euskera = vb::UCase(vb::Trim(p_strIdioma)) == "E";
    strIdioma_.assign(1, euskera ? 'E' : 'C');
    if (!p_strMensajePregunta.empty()) strPregunta_ = p_strMensajePregunta;
    if (!p_strMensajeCheck.empty()) strCheck_ = p_strMensajeCheck;
    if (!p_strMensajeAviso.empty()) strAviso_ = p_strMensajeAviso;
    booMostrarCheck_ = vb::UCase(leer(strFichero_, "MostrarCheck", "S")) == "S";
    const bool ofrecer = vb::UCase(leer(strFichero_, "Mostrar", "S")) == "S";
    strPaginaCas_ = leer(strFichero_, "WWWCas", strPaginaDefectoCas());
    strPaginaEus_ = leer(strFichero_, "WWWEus", strPaginaDefectoEus());
    booSiPulsado = false;
    if (!ofrecer) return false;
    cargar();
    qtui::centrarEnPantalla(*this);
    show();
    qtui::esperarMientras([this] { return booActivo; }, *this, &QDialog::finished, std::chrono::milliseconds(50));
    return booSiPulsado;
}

void F_NARVESNET::cargar() {
    const auto paso = [](auto&& accion) {
        try {
            accion();
        } catch (...) {
            ui::msgBox(ui::describeCurrentException());
        }
    };
    const bool c = strIdioma_ == "C";
    paso([&] {
        lblPregunta_->setText(q(strPregunta_));
        lblCheck_->setText(q(strCheck_));
    });
    paso([&] {
        cmd_[0]->setText(c ? "&Sí" : "&Bai");
        cmd_[1]->setText(c ? "&No" : "&Ez");
    });
    paso([&] {
        chk_->setVisible(booMostrarCheck_);
        lblCheck_->setVisible(booMostrarCheck_);
    });
    paso([&] { lblAviso_->setText(q(strAviso_)); });
}

std::string F_NARVESNET::strPaginaWWW() const { return strIdioma_ == "E" ? strPaginaEus_ : strPaginaCas_; }

bool F_NARVESNET::booAbrirConProgramaAsociado(const std::string& p_strDocumento) {
    const std::string direccion = vb::Trim(p_strDocumento);
    if (direccion.empty()) return true;
    // Only a secure web address leaves the program: never a file, a command or another scheme.
    const bool segura = vb::EqualText(vb::Left(direccion, 8), "https://") && vb::Len(direccion) > 8 &&
                        direccion.find_first_of(" \t\r\n\"'") == std::string::npos;
    if (!segura) {
        ui::msgBox("Solo se abren direcciones seguras (https://): '" + direccion + "'", ui::style::Information,
                   "Abrir con programa asociado");
        return false;
    }
    // What the desktop's opener makes of the address is not looked at.
    os::shellOpen(direccion);
    return true;
}

void F_NARVESNET::pulsar(int indice) {
    silencioso([&] {
        if (indice == 0) {
            hide();
            booAbrirConProgramaAsociado(strPaginaWWW());
            QThread::msleep(100);
            booSiPulsado = true;
        }
    });
    silencioso([&] { ini::writeString(strFichero_, "Narvesnet", "Mostrar", chk_->isChecked() ? "N" : "S"); });
    done(indice == 0 ? QDialog::Accepted : QDialog::Rejected);
}

void F_NARVESNET::reject() {
    // Esc does what the close box does: the window closes without an answer.
    if (cerrando_) QDialog::reject();
    else close();
}

void F_NARVESNET::closeEvent(QCloseEvent* evento) {
    cerrando_ = true;
    QDialog::closeEvent(evento);
    cerrando_ = false;
}

bool F_NARVESNET::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == lblCheck_ && evento->type() == QEvent::MouseButtonRelease) chk_->toggle();
    return QDialog::eventFilter(objeto, evento);
}
