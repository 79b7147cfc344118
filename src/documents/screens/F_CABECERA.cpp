/*
 * Runs the letter headers whose controls are built by the derived constructors. Inicializar has to
 * come before the first show, because loading reads the letter through carta_. The first show
 * connects the controls, brings the stored values to the screen and fills the three lists, each
 * depending on the choice before it. strConcepto, strEjercicio and strPeriodo hold the current
 * choice: the lists look in them for the row to select, and Seleccion writes the user's choice
 * back. Accepting gathers the screen into a new object, which the letter validates and stores.
 */
#include "documents/screens/F_CABECERA.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "data/db/clsInterfazAlmacDAO36.h"
#include "data/objects/clsgestorObjetos.h"
#include "documents/model/TeclaEnterComoTab.h"
#include "documents/model/clsCarta.h"
#include "documents/screens/ControlesTwips.h"
#include "platform/qtui/Placement.h"
#include "platform/qtui/ScreenFont.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"
#include "screens/runtime/clsGestorPantallas.h"
#include "screens/runtime/ctlTextBox.h"

namespace documentos {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

F_CABECERA::F_CABECERA(Miembro p_Miembro, QWidget* parent) : QDialog(parent), m_(std::move(p_Miembro)) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    qtui::setControlName(*this, m_.nombre);
    qtui::applyFont(*this, "MS Sans Serif", 8.25);
}

// Derived constructors have to call this, since showEvent connects both buttons without checking
// them. The second starts 1230 twips after the first: 1215 of width and a gap of 15.
void F_CABECERA::Botones(double x, double y) {
    cmd_[0] = controlTwips<QPushButton>(this, "cmd", 0, x, y, 1215, 495);
    cmd_[1] = controlTwips<QPushButton>(this, "cmd", 1, x + 1230, y, 1215, 495);
    cmd_[0]->setText("Aceptar_");
    cmd_[1]->setText("Cancelar_");
}

// The cast is unchecked, so within these dialogs the control name "txt" has to stay reserved for
// ctlTextBox.
ctlTextBox* F_CABECERA::txt(int i) const {
    return static_cast<ctlTextBox*>(qtui::findControl(*this, "txt", i));
}

// Keeps the letter's address, not a copy, so the letter has to outlive the dialog.
void F_CABECERA::Inicializar(clsCarta& p_Carta, const std::string& p_strIdioma, const std::string& p_strModelo,
                             bool p_booAlta) {
    carta_ = &p_Carta;
    strIdioma_ = p_strIdioma;
    strModelo_ = p_strModelo;
    booAlta_ = p_booAlta;
}

void F_CABECERA::showEvent(QShowEvent* event) {
    if (!cargado_) {
        cargado_ = true;
        // The signals are connected here and not in the constructor because the derived
        // constructor, which creates the lists and buttons, runs after the base one. They come
        // before Form_Load so that the selections made while loading already pass through
        // Seleccion.
        for (int i = 0; i < 3; ++i)
            connect(cbo_[i], &QComboBox::currentIndexChanged, this, [this, i] { Seleccion(i); });
        connect(cmd_[0], &QPushButton::clicked, this, [this] { Aceptar(); });
        connect(cmd_[1], &QPushButton::clicked, this, [this] { reject(); });
        for (QWidget* t : qtui::controlArray(*this, "txt")) t->installEventFilter(this);
        new TeclaEnterComoTab(*this);
        Form_Load();
        setFixedSize(size());  // as loaded; a fixed border: no resizing, no maximise
        qtui::centrarEnPantalla(*this);
    }
    QDialog::showEvent(event);
}

// The order matters: MEM_PAN sets the stored concept, year and period first, and the lists loaded
// afterwards look for them to choose their rows.
void F_CABECERA::Form_Load() {
    ui::StepRunner pasos("Form load");
    pasos.step([&] { pantallas().Definiciones.item(m_.nombre).booInicializarPantalla(this, strIdioma_, false); });
    pasos.step([&] { pantallas().InicializarInterfaz(this, objetos(), m_.nombre, strIdioma_); });
    DatosObjetos datos;
    bool cargada = false;
    pasos.step([&] { cargada = carta_->booBAS_MEM(datos); });
    pasos.step([&] {
        if (cargada || !m_.mostrarSiCargada) MEM_PAN(datos);
    });
    // MostrarValor writes only into an empty box, so an office already brought by the stored data
    // wins over the letter's own.
    pasos.step([&] { MostrarValor(m_.prefijo + "ORGANO", carta_->strOrgano); });
    pasos.step([&] {
        if (m_.organoSiempreFijo || !vb::Trim(carta_->strOrgano).empty())
            pantallas().DesHabilitar(m_.objeto, m_.prefijo + "ORGANO", this, m_.nombre);
    });
    // Years and periods are loaded explicitly because selecting a concept equal to strConcepto
    // makes Seleccion do nothing, and the two lists would stay empty.
    CargarListaConceptos();
    CargarListaEjercicios();
    CargarListaPeriodos();
}

// Brings an object's values to the screen. The screen's interface handles its mapped controls;
// concept, year and period are read here one by one into the public fields, and
// MostrarValoresCombo then moves the lists to them.
void F_CABECERA::MEM_PAN(const DatosObjetos& p_Datos) {
    ui::trapped<bool>(m_.tituloMEM_PAN, false, [&] {
        pantallas().Interfaces.item(m_.nombre).booMEM_PAN(this, p_Datos, objetos(), strIdioma_);
        const ValoresObjeto& i = p_Datos.item(m_.objeto);
        vb::Variant v = std::string();
        objetos().RecuperarValor(m_.objeto, m_.prefijo + "CONC_IMP", v, i);
        strConcepto = v.toString();
        vb::Variant ejercicio = std::int32_t{0};
        objetos().RecuperarValor(m_.objeto, m_.prefijo + "EJERCICIO", ejercicio, i);
        strEjercicio = std::to_string(ejercicio.toLong());
        vb::Variant periodo = std::string();
        objetos().RecuperarValor(m_.objeto, m_.prefijo + "PERIODO", periodo, i);
        strPeriodo = periodo.toString();
        MostrarValoresCombo();
        return true;
    });
}

// The reverse of MEM_PAN. The letter's new instance has to be in p_Datos before the interface
// writes to the object, and both callers pass an empty p_Datos. The period's description is worked
// out from its code and the language and kept beside it.
void F_CABECERA::PAN_MEM(DatosObjetos& p_Datos) {
    ui::trapped<bool>("PAN->MEM", false, [&] {
        ValoresObjeto instancia;
        carta_->booNuevo(instancia);
        p_Datos.add(std::move(instancia), m_.objeto);
        pantallas().Interfaces.item(m_.nombre).booPAN_MEM(this, p_Datos, objetos(), strIdioma_);
        // The local instance was moved from, so the remaining values go to the one held by
        // p_Datos.
        ValoresObjeto& i = p_Datos.item(m_.objeto);
        objetos().AsignarValor(m_.objeto, m_.prefijo + "CONC_IMP", strConcepto, i);
        objetos().AsignarValor(m_.objeto, m_.prefijo + "EJERCICIO", vb::Variant(strEjercicio).toLong(), i);
        objetos().AsignarValor(m_.objeto, m_.prefijo + "PERIODO", strPeriodo, i);
        objetos().AsignarValor(m_.objeto, m_.prefijo + "PER_DES", strDescripcionPeriodo(strPeriodo, strIdioma_), i);
        return true;
    });
}

void F_CABECERA::MostrarValor(const std::string& p_strPropiedad, const std::string& p_strValor) {
    ui::trapped<bool>("Mostrar Valor", false, [&] {
        QObject* control = nullptr;
        if (!pantallas().booObtenerReferenciaControl(this, m_.nombre, m_.objeto, p_strPropiedad, control)) return false;
        auto* t = dynamic_cast<ctlTextBox*>(control);
        if (t && t->Text().empty()) t->Text(p_strValor);
        return true;
    });
}

// A letter that covers several forms takes the form from the chosen concept; otherwise the one
// given to Inicializar holds for any concept. strObtenerModelo receives a copy, so strConcepto
// cannot change here.
std::string F_CABECERA::strModeloCascada() {
    if (!carta_->booVariosModelos) return strModelo_;
    std::string c = strConcepto;
    return strObtenerModelo(c);
}

// With several forms, two concepts count as equal when they lead to the same form, even if their
// texts differ.
bool F_CABECERA::mismoConcepto(const std::string& a, const std::string& b) {
    if (!carta_->booVariosModelos) return a == b;
    std::string x = a, y = b;
    return strObtenerModelo(x) == strObtenerModelo(y);
}

void F_CABECERA::CargarListaConceptos() {
    ui::trapped<bool>("Cargar lista conceptos", false, [&] {
        if (carta_->colConceptos.empty()) return true;
        int elegido = 0;
        // Adding the first item to an empty list makes it current and would signal a selection
        // before strConcepto has been looked for.
        QSignalBlocker bloqueo(cbo_[0]);
        for (const std::string& concepto : carta_->colConceptos) {
            cbo_[0]->addItem(q(concepto));
            if (mismoConcepto(concepto, strConcepto)) elegido = cbo_[0]->count() - 1;
        }
        bloqueo.unblock();
        // The list already stands on its first row, so choosing row 0 directly would signal
        // nothing. Passing through -1, which Seleccion ignores, makes the next line count as a
        // change. When no concept matches, the first is chosen.
        cbo_[0]->setCurrentIndex(-1);
        cbo_[0]->setCurrentIndex(elegido);
        return true;
    });
}

// Rebuilds the years of the current form. Choosing a year equal to strEjercicio does not reload
// the periods, so whoever calls this calls CargarListaPeriodos next.
void F_CABECERA::CargarListaEjercicios() {
    ui::trapped<bool>("Cargar lista ejercicios", false, [&] {
        {
            QSignalBlocker bloqueo(cbo_[1]);
            cbo_[1]->clear();
        }
        const std::string modelo = strModeloCascada();
        if (modelo.empty()) return true;
        const std::string actual = std::to_string(vb::Today().year());
        ResultadoConsulta filas;
        if (!baseDatos().booRecuperarDatosSQL(
                "SELECT DISTINCT EJERCICIO FROM MOD_EJ_PER WHERE MODELO = [P_MODELO] ORDER BY EJERCICIO",
                {{"P_MODELO", modelo}}, filas))
            return false;
        int guardado = -1, delAno = -1;
        {
            QSignalBlocker bloqueo(cbo_[1]);
            for (const FilaConsulta& fila : filas) {
                const std::string ano = fila.item(1);
                cbo_[1]->addItem(q(ano));
                if (ano == strEjercicio) guardado = cbo_[1]->count() - 1;
                if (ano == actual) delAno = cbo_[1]->count() - 1;
            }
            cbo_[1]->setCurrentIndex(-1);
        }
        if (cbo_[1]->count() == 0) return true;
        // The saved year comes first, then the current one, then the last in the list. With 2019,
        // 2020 and 2021 listed, 2018 saved and a current year of 2025, neither search finds a row
        // and index 2, 2021, is chosen.
        cbo_[1]->setCurrentIndex(guardado >= 0 ? guardado : delAno >= 0 ? delAno : cbo_[1]->count() - 1);
        return true;
    });
}

void F_CABECERA::CargarListaPeriodos() {
    ui::trapped<bool>("Cargar lista períodos", false, [&] {
        {
            QSignalBlocker bloqueo(cbo_[2]);
            cbo_[2]->clear();
        }
        const std::string modelo = strModeloCascada();
        if (modelo.empty() || strEjercicio.empty()) return true;
        // A column name cannot be bound as a parameter, so it is joined to the query from one of
        // two fixed names.
        const std::string columna = strIdioma_ == "E" ? "TXTEUS" : "TXTCAS";
        ResultadoConsulta tipos;
        if (!baseDatos().booRecuperarDatosSQL(
                "SELECT DISTINCT TIPO_PER FROM MOD_EJ_PER WHERE MODELO = [P_MODELO] AND EJERCICIO = [P_EJERCICIO]",
                {{"P_MODELO", modelo}, {"P_EJERCICIO", vb::Val(strEjercicio)}}, tipos))
            return false;
        ResultadoConsulta periodos;
        if (!baseDatos().booRecuperarDatosSQL("SELECT " + columna + ", ORDEN, VALOR FROM LISTA_PERIODOS ORDER BY ORDEN",
                                              {}, periodos))
            return false;
        int elegido = 0;
        {
            QSignalBlocker bloqueo(cbo_[2]);
            for (const FilaConsulta& tipo : tipos) {
                const std::string t = vb::UCase(vb::Trim(tipo.item(1)));
                for (const FilaConsulta& p : periodos) {
                    const std::string valor = vb::Trim(p.item(3));
                    const bool numerico = !valor.empty() && valor[0] >= '0' && valor[0] <= '9';
                    // Kind A takes only the period whose VALOR is "0", kind T those starting with
                    // a digit and worth more than zero, and kind M those that do not start with a
                    // digit. A VALOR of "3" thus enters under T alone. Rows are grouped by kind
                    // and follow ORDEN within each.
                    const bool entra = (t == "A" && valor == "0") || (t == "T" && numerico && vb::Val(valor) > 0) ||
                                       (t == "M" && !numerico);
                    if (!entra) continue;
                    // Each row carries its ORDEN as data, and that number, not VALOR, is what
                    // strPeriodo holds.
                    cbo_[2]->addItem(q(p.item(1)), static_cast<int>(vb::Val(p.item(2))));
                    if (p.item(2) == strPeriodo) elegido = cbo_[2]->count() - 1;
                }
            }
            cbo_[2]->setCurrentIndex(-1);
        }
        if (cbo_[2]->count() > 0) cbo_[2]->setCurrentIndex(elegido);
        return true;
    });
}

// Passes a choice down the cascade. Comparing with the current text avoids reloading the lists
// below when nothing has changed.
void F_CABECERA::Seleccion(int p_intIndice) {
    ui::trapped<bool>(m_.tituloCombo, false, [&] {
        if (cbo_[p_intIndice]->currentIndex() < 0) return true;
        const std::string texto = cbo_[p_intIndice]->currentText().toStdString();
        if (p_intIndice == 0 && texto != strConcepto) {
            strConcepto = texto;
            CargarListaEjercicios();
            // Needed even though loading the years may already have reloaded the periods: if the
            // old and the new concept both offer 2021, the year does not change and Seleccion(1)
            // loads nothing, yet the form, and with it the periods, may be another.
            CargarListaPeriodos();
        } else if (p_intIndice == 1 && texto != strEjercicio) {
            strEjercicio = texto;
            CargarListaPeriodos();
        } else if (p_intIndice == 2) {
            strPeriodo = std::to_string(cbo_[2]->currentData().toInt());
        }
        return true;
    });
}

// Goes from concept to period because selecting a concept or a year can rebuild the lists after
// it. A value that is not found leaves its list where it was.
void F_CABECERA::MostrarValoresCombo() {
    ui::trapped<bool>("Mostrar valores combo", false, [&] {
        for (int i = 0; i < cbo_[0]->count(); ++i)
            if (mismoConcepto(cbo_[0]->itemText(i).toStdString(), strConcepto)) {
                cbo_[0]->setCurrentIndex(i);
                break;
            }
        const int ano = cbo_[1]->findText(q(strEjercicio));
        if (ano >= 0) cbo_[1]->setCurrentIndex(ano);
        const int periodo = cbo_[2]->findData(static_cast<int>(vb::Val(strPeriodo)));
        if (periodo >= 0) cbo_[2]->setCurrentIndex(periodo);
        return true;
    });
}

// When a text box loses the focus, the whole screen goes to a fresh object and back, so the boxes
// show the values as the object holds them. The event then continues its normal course.
bool F_CABECERA::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusOut && qtui::controlName(*objeto) == "txt") {
        DatosObjetos datos;
        PAN_MEM(datos);
        MEM_PAN(datos);
    }
    return QDialog::eventFilter(objeto, evento);
}

// A failed validation or a failed save returns before accept(), so the dialog stays open with what
// was typed. booAceptar is raised only once the letter is stored, and the caller relies on it to
// open the next sections.
void F_CABECERA::Aceptar() {
    ui::trapped<bool>("cmd_click", false, [&] {
        DatosObjetos datos;
        PAN_MEM(datos);
        std::string campo;
        if (!carta_->booValidar(datos.item(m_.objeto), strIdioma_, campo, m_.nombre)) {
            if (!vb::Trim(campo).empty()) pantallas().Enfocar(m_.objeto, campo, this, m_.nombre);
            return false;
        }
        if (!carta_->booMEM_BAS(datos, strIdioma_, m_.conexion, booAlta_, false)) return false;
        booAceptar = true;
        accept();
        return true;
    });
}

}  // namespace documentos
