#include "filing/manager/F_IMPRESORA.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "common/UTL_FIC.h"
#include "common/UTL_FINI.h"
#include "common/ui/EnviarTecla_Tab.h"
#include "platform/os/Paths.h"
#include "platform/print/Printer.h"
#include "platform/qtui/FormControls.h"
#include "platform/qtui/Placement.h"
#include "platform/qtui/ScreenFont.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Strings.h"
#include "validation/fields/clsValFecha.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string t(const QString& s) { return s.toStdString(); }

const char* const SeccionOpciones = "OPCIONES IMPRESION";

template <class F>
void silencioso(F&& accion) {
    try {
        accion();
    } catch (...) {
    }
}

// The number a text begins with after blanks, written back plainly ("07" -> "7", "ab" -> "0").
std::string numeroInicial(const std::string& texto) {
    const std::string s = vb::LTrim(texto);
    std::size_t i = 0;
    bool negativo = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negativo = s[i++] == '-';
    long valor = 0;
    bool digitos = false;
    for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) && valor < 100000000; ++i) {
        valor = valor * 10 + (s[i] - '0');
        digitos = true;
    }
    if (!digitos || valor == 0) return "0";
    return (negativo ? "-" : "") + std::to_string(valor);
}

}  // namespace

std::string F_IMPRESORA::FicheroOpciones() {
    return UTL_FIC::strComponerRuta(UTL_FIC::strDirectorioWindows(), "QVD.INI");
}

F_IMPRESORA::F_IMPRESORA(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    qtui::setControlName(*this, "F_IMPRESORA");
    qtui::applyFont(*this, "Small Fonts", 6.75);
    const auto marco = [&](int i, double l, double tp, double w, double h) {
        fra_[i] = new QGroupBox(this);
        qtui::setControlName(*fra_[i], "Fra", i);
        qtui::placeTwips(*fra_[i], l, tp, w, h);
    };
    marco(0, 60, 60, 4545, 1485);
    marco(1, 60, 75, 4545, 1485);
    marco(2, 60, 2490, 4545, 390);
    marco(3, 60, 2490, 4545, 390);
    marco(5, 60, 1560, 4545, 450);
    marco(6, 60, 2490, 4545, 390);
    const auto etiqueta = [&](int i, QWidget* padre, double l, double tp, double w, double h) {
        lbl_[i] = new QLabel(padre);
        qtui::setControlName(*lbl_[i], "Lbl", i);
        qtui::placeTwips(*lbl_[i], l, tp, w, h);
    };
    const auto texto = [&](int i, double l, double tp, double w, double h) {
        txt_[i] = new QLineEdit(fra_[0]);
        qtui::setControlName(*txt_[i], "txt", i);
        qtui::placeTwips(*txt_[i], l, tp, w, h);
        txt_[i]->installEventFilter(this);
    };
    // The date field has the room of a whole date in our font, which a line edit needs with its
    // caret and the font's overhangs; the place field stands that much further right. The copy
    // labels end before their fields and so begin further left, with room for the longest.
    etiqueta(3, fra_[0], 300, 255, 1140, 195);
    texto(3, 270, 450, 1140, 240);
    etiqueta(0, fra_[0], 1500, 255, 1005, 195);
    texto(0, 1470, 450, 2745, 240);
    etiqueta(1, fra_[0], 765, 870, 1770, 165);
    texto(1, 2550, 810, 630, 240);
    etiqueta(2, fra_[0], 765, 1140, 1770, 165);
    texto(2, 2550, 1095, 645, 240);
    txt_[1]->setAlignment(Qt::AlignHCenter);
    txt_[2]->setAlignment(Qt::AlignHCenter);
    etiqueta(5, fra_[1], 135, 285, 1695, 195);
    txtFichero_ = new QLineEdit(fra_[1]);
    qtui::setControlName(*txtFichero_, "txtFichero");
    txtFichero_->setReadOnly(true);
    txtFichero_->setStyleSheet("background-color: rgb(255, 255, 192);");
    txtFichero_->installEventFilter(this);
    qtui::placeTwips(*txtFichero_, 150, 495, 3960, 285);
    lblInternet_ = new QLabel(fra_[1]);
    qtui::setControlName(*lblInternet_, "LblInternet");
    lblInternet_->setWordWrap(true);
    // Two lines: its text does not fit one in this font.
    qtui::placeTwips(*lblInternet_, 135, 1080, 4335, 390);
    chkPreVi_ = new QCheckBox(fra_[5]);
    qtui::setControlName(*chkPreVi_, "ChkPreVi", 0);
    qtui::placeTwips(*chkPreVi_, 270, 180, 2775, 195);
    const auto casilla = [&](int i, int f, double l, double tp, double w) {
        chk_[i] = new QCheckBox(fra_[f]);
        qtui::setControlName(*chk_[i], "Chk", i);
        qtui::placeTwips(*chk_[i], l, tp, w, 210);
        QObject::connect(chk_[i], &QCheckBox::toggled, this, [this, i](bool marcada) {
            if (!marcada) return;
            for (int j = 0; j < 5; ++j)
                if (j != i) chk_[j]->setChecked(false);
        });
    };
    casilla(0, 2, 180, 135, 1890);
    casilla(1, 2, 2220, 135, 2025);
    casilla(3, 3, 180, 135, 1890);
    casilla(2, 3, 2220, 135, 2025);
    casilla(4, 6, 270, 135, 2430);
    cboImpresoras_ = new QComboBox(this);
    qtui::setControlName(*cboImpresoras_, "cboImpresoras");
    qtui::placeTwips(*cboImpresoras_, 120, 2085, 2175, 285);
    for (int i = 0; i < 2; ++i) {
        cmd_[i] = new QPushButton(this);
        qtui::setControlName(*cmd_[i], "Cmd", i);
        qtui::placeTwips(*cmd_[i], i == 0 ? 2385 : 3510, 2025, 1095, 375);
        QObject::connect(cmd_[i], &QPushButton::clicked, this, [this, i] { comando(i); });
    }
    cmd_[0]->setDefault(true);
    for (const char* clave : {"LOC", "FEC", "IMP", "FIN"}) colParametros_.add("", clave);
    colParametros_.addBefore("1", std::string("INT"), std::string_view("FIN"));
    colParametros_.addBefore("1", std::string("ADM"), std::string_view("FIN"));
    for (const auto& [clave, valor] : {std::pair{"APL", "N"}, {"DEU", "N"}, {"SUS", " "}, {"COM", " "},
                                        {"PREV", " "}, {"HJS", " "}})
        colParametros_.add(valor, clave);
    qtui::placeTwips(*this, 0, 0, 4650, 2460);
}

std::string F_IMPRESORA::strValorParametro(const std::string& p_strParametro) {
    if (const std::string* valor = colParametros_.find(p_strParametro)) return *valor;
    ui::msgBox("No existe la clave: " + p_strParametro, ui::style::Information, "Get Parametros");
    return {};
}

void F_IMPRESORA::strValorParametro(const std::string& p_strParametro, const std::string& p_strValor) {
    if (std::string* valor = colParametros_.find(p_strParametro)) {
        *valor = p_strValor;
        return;
    }
    ui::msgBox("Intentaba insertar una Clave " + p_strParametro + " incorrecta", ui::style::Information,
               "Let Parametro");
}

std::string F_IMPRESORA::strTextoMensaje(long numero) const {
    return numero >= 1 && numero <= colMensajes.count() ? colMensajes[numero] : std::string();
}

int F_IMPRESORA::exec() {
    booAceptarPulsado = false;
    cargar();
    qtui::centrarSobrePropietario(*this);
    return QDialog::exec();
}

void F_IMPRESORA::cargar() {
    ui::StepRunner pasos("Form_Load");
    const bool c = castellano();
    pasos.step([&] {
        cmd_[0]->setText(c ? "&Aceptar" : "&Onartu");
        cmd_[1]->setText(c ? "&Cancelar" : "&Utzi");
        lbl_[0]->setText(c ? "Localidad" : "Herria");
        lbl_[1]->setText(booAdministracion ? (c ? "Copias Interesado" : "Interesatuaren Kopiak")
                                           : (c ? "Número de copias" : "Aldakien Kopurua"));
        lbl_[2]->setText(c ? "Copias Administración" : "Administrazioaren Kopiak");
        lbl_[3]->setText(c ? "Fecha" : "Data");
        lbl_[5]->setText(c ? "Fichero Internet" : "Interneteko Fitxategia");
        lblInternet_->setText(c ? "Impresión de la Hoja Informativa de las presentaciones telemáticas"
                                : "Aurkezpen telematikoen informazio orriaren inprimaketa");
        chk_[0]->setText(c ? "Solicitud de Aplazamiento" : "Gerorapen eskabidea");
        chk_[1]->setText(c ? "Reconocimiento de Deuda" : "Zorraren aintzatespena");
        chk_[2]->setText(c ? "Sustitutiva" : "Ordezkoa");
        chk_[3]->setText(c ? "Complementaria" : "Osagarria");
        chkPreVi_->setText(c ? "Previsualizar antes de imprimir" : "Inprimatu aurretik aurreikusia");
        chk_[4]->setText(c ? "Imprimir Hojas Internas" : "Inprimatu barne orriak");
        lbl_[2]->setVisible(booAdministracion);
        txt_[2]->setVisible(booAdministracion);
    });
    pasos.step([&] {
        colMensajes.clear();
        colMensajes.add(c ? "Fecha incorrecta" : "Data oker dago");
        colMensajes.add(c ? "El Fichero ya existe ¿Desea sobreescribirlo?"
                          : "Izen bereko fitxategia dago. Haren gainean idatzi nahi duzu?");
        colMensajes.add(c ? "El número de copias no puede ser 0" : "0 aldaki inprimatzeko eskatu duzu");
    });
    pasos.step([&] {
        txt_[0]->setMaxLength(20);
        txt_[1]->setMaxLength(2);
        txt_[2]->setMaxLength(2);
        txt_[3]->setMaxLength(10);
    });
    // The design places: each show starts from them.
    int alto = qtui::twipsToPixels(2460);
    const int arriba = qtui::twipsToPixels(2025);
    pasos.step([&] {
        fra_[1]->move(fra_[0]->pos());
        for (QCheckBox* casilla : chk_) casilla->setChecked(false);
        chkPreVi_->setChecked(false);
        for (int i : {2, 3, 6}) fra_[i]->move(fra_[i]->x(), qtui::twipsToPixels(2490));
        cmd_[0]->move(cmd_[0]->x(), arriba);
        cmd_[1]->move(cmd_[1]->x(), arriba);
        cboImpresoras_->move(cboImpresoras_->x(), qtui::twipsToPixels(2085));
    });
    pasos.step([&] {
        fra_[5]->setVisible(booHabilPrevisualizacion);
        if (!booHabilPrevisualizacion) {
            const int d = fra_[5]->height();
            for (QWidget* w : std::initializer_list<QWidget*>{fra_[2], fra_[3], fra_[6], cmd_[0], cmd_[1], cboImpresoras_})
                w->move(w->x(), w->y() - d);
            alto -= d;
        }
    });
    pasos.step([&] {
        const int margen = qtui::twipsToPixels(50);
        if (booImpresion) {
            fra_[0]->setVisible(true);
            fra_[1]->setVisible(false);
            fra_[2]->setVisible(booHabilDeudaAplaza);
            fra_[6]->setVisible(booHabilImpHojasInternas);
            fra_[3]->setVisible(booHabilCompleSustit);
            for (int i : {3, 2, 6})
                if (fra_[i]->isVisibleTo(this)) alto += fra_[i]->height() + margen;
            setWindowTitle(c ? "Opciones de Impresión" : "Inprimatzeko aukerak");
        } else {
            for (int i : {0, 2, 3, 6}) fra_[i]->setVisible(false);
            fra_[1]->setVisible(true);
            setWindowTitle(c ? "Obtener fichero para presentar por Internet"
                             : "Eskuratu Interneten bidez aurkezteko Fitxategia");
        }
    });
    pasos.step([&] { setFixedSize(width(), alto); });
    pasos.step([&] {
        cboImpresoras_->clear();
        const std::string predeterminada = print::Printer::defaultPrinterName();
        for (const std::string& nombre : print::Printer::installedPrinters()) {
            cboImpresoras_->addItem(q(nombre));
            if (nombre == predeterminada) cboImpresoras_->setCurrentIndex(cboImpresoras_->count() - 1);
        }
    });
    pasos.step([&] { cmd_[0]->setEnabled(cboImpresoras_->count() > 0); });
    pasos.step([&] { colParametros_["FEC"] = vb::Now().format("DD/MM/YYYY"); });
    pasos.step([&] { CargarOpcionesImpresion(); });
    pasos.step([&] { MostrarParametros(); });
}

void F_IMPRESORA::CargarOpcionesImpresion() {
    const std::string fichero = FicheroOpciones();
    silencioso([&] { colParametros_["LOC"] = UTL_FINI::strLeerValorINI(fichero, SeccionOpciones, "Localidad", ""); });
    silencioso([&] { colParametros_["INT"] = UTL_FINI::strLeerValorINI(fichero, SeccionOpciones, "Interesado", "1"); });
    silencioso([&] {
        colParametros_["ADM"] = UTL_FINI::strLeerValorINI(fichero, SeccionOpciones, "Administracion", "1");
    });
    silencioso([&] { colParametros_["IMP"] = UTL_FINI::strLeerValorINI(fichero, SeccionOpciones, "Impresora", ""); });
}

void F_IMPRESORA::GuardarOpcionesImpresion() {
    const std::string fichero = FicheroOpciones();
    silencioso([&] { UTL_FINI::GuardarValorINI(fichero, SeccionOpciones, "Localidad", colParametros_["LOC"]); });
    silencioso([&] { UTL_FINI::GuardarValorINI(fichero, SeccionOpciones, "Interesado", colParametros_["INT"]); });
    silencioso([&] { UTL_FINI::GuardarValorINI(fichero, SeccionOpciones, "Administracion", colParametros_["ADM"]); });
    silencioso([&] { UTL_FINI::GuardarValorINI(fichero, SeccionOpciones, "Impresora", colParametros_["IMP"]); });
}

void F_IMPRESORA::MostrarParametros() {
    silencioso([&] { txt_[0]->setText(q(colParametros_["LOC"])); });
    silencioso([&] { txt_[1]->setText(q(colParametros_["INT"])); });
    silencioso([&] { txt_[2]->setText(q(colParametros_["ADM"])); });
    silencioso([&] { txt_[3]->setText(q(colParametros_["FEC"])); });
    silencioso([&] { txtFichero_->setText(q(colParametros_["FIN"])); });
    silencioso([&] {
        const int i = cboImpresoras_->findText(q(colParametros_["IMP"]), Qt::MatchFixedString);
        if (i >= 0) cboImpresoras_->setCurrentIndex(i);
    });
}

void F_IMPRESORA::RecogerParametros() {
    silencioso([&] { colParametros_["LOC"] = vb::UCase(vb::Trim(t(txt_[0]->text()))); });
    silencioso([&] {
        colParametros_["INT"] = numeroInicial(t(txt_[1]->text()));
        colParametros_["ADM"] = numeroInicial(t(txt_[2]->text()));
    });
    silencioso([&] { colParametros_["FEC"] = vb::Trim(t(txt_[3]->text())); });
    silencioso([&] { colParametros_["FIN"] = vb::Trim(t(txtFichero_->text())); });
    silencioso([&] { colParametros_["IMP"] = t(cboImpresoras_->currentText()); });
    silencioso([&] {
        colParametros_["APL"] = chk_[0]->isChecked() ? "S" : "N";
        colParametros_["DEU"] = chk_[1]->isChecked() ? "S" : "N";
        colParametros_["COM"] = chk_[3]->isChecked() ? "C" : " ";
        colParametros_["SUS"] = chk_[2]->isChecked() ? "S" : " ";
        colParametros_["PREV"] = chkPreVi_->isChecked() ? "X" : " ";
        colParametros_["HJS"] = chk_[4]->isChecked() ? "X" : " ";
    });
}

bool F_IMPRESORA::booDatoObligatorio(const std::string& clave, QWidget* control) {
    return ui::trappedBool("Dato Obligatorio", [&] {
        if (!colParametros_[clave].empty()) return true;
        ui::msgBox(castellano() ? "Falta dato obligatorio" : "Nahitezko datuak falta dira", ui::style::Information,
                   t(windowTitle()));
        control->setFocus();
        return false;
    });
}

bool F_IMPRESORA::booValidarDatos() {
    try {
        const std::string titulo = t(windowTitle());
        if (booImpresion) {
            if (!booDatoObligatorio("LOC", txt_[0])) return false;
            if (!booDatoObligatorio("FEC", txt_[3])) return false;
            fields::clsValFecha fecha;
            fecha.strValor(vb::Trim(t(txt_[3]->text())));
            if (!fecha.booVal_Correcto()) {
                ui::msgBox(strTextoMensaje(1), ui::style::Information, titulo);
                txt_[3]->setFocus();
                return false;
            }
            // The date goes on in one form whatever way it was typed.
            colParametros_["FEC"] = fecha.strFechaS_ddmmaaaa("/");
            txt_[3]->setText(q(colParametros_["FEC"]));
            if (vb::Val(colParametros_["ADM"]) + vb::Val(colParametros_["INT"]) == 0) {
                ui::msgBox(strTextoMensaje(3), ui::style::Information, titulo);
                txt_[1]->setFocus();
                return false;
            }
            return true;
        }
        if (!booDatoObligatorio("FIN", txtFichero_)) return false;
        if (UTL_FIC::booExisteFichero(vb::Trim(t(txtFichero_->text()))) &&
            ui::msgBox(strTextoMensaje(2), ui::style::Information | ui::style::YesNo, titulo) == ui::Answer::No)
            return false;
        return true;
    } catch (...) {
        return false;
    }
}

void F_IMPRESORA::comando(int indice) {
    ui::StepRunner pasos("Cmd_click");
    booAceptarPulsado = false;
    if (indice == 0) {
        bool valido = false;
        pasos.step([&] { RecogerParametros(); });
        pasos.step([&] { valido = booValidarDatos(); });
        if (!valido) return;
        pasos.step([&] { GuardarOpcionesImpresion(); });
        booAceptarPulsado = true;
    }
    pasos.step([&] { done(indice == 0 ? QDialog::Accepted : QDialog::Rejected); });
}

bool F_IMPRESORA::eventFilter(QObject* objeto, QEvent* evento) {
    auto* caja = qobject_cast<QLineEdit*>(objeto);
    if (!caja) return QDialog::eventFilter(objeto, evento);
    if (evento->type() == QEvent::FocusIn) {
        QTimer::singleShot(0, caja, [caja] { caja->selectAll(); });
    } else if (evento->type() == QEvent::FocusOut && caja != txtFichero_ && !recogiendo_) {
        recogiendo_ = true;
        RecogerParametros();
        MostrarParametros();
        recogiendo_ = false;
    } else if (evento->type() == QEvent::KeyPress && caja != txtFichero_) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        const QString texto = tecla->text();
        if (texto.size() == 1 && texto[0].isLower()) {
            caja->insert(texto.toUpper());
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void F_IMPRESORA::keyPressEvent(QKeyEvent* evento) {
    // Enter moves to the next control, as a Tab.
    if ((evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) && !cmd_[0]->hasFocus() &&
        !cmd_[1]->hasFocus()) {
        std::int16_t codigo = 13;
        B_Utilidades_Comun::EnviarTecla_Tab(codigo);
        return;
    }
    QDialog::keyPressEvent(evento);
}
