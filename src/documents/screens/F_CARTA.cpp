/*
 * Drives the writing of a letter from a window with one button per section, plus print, exit and
 * recover. Each section opens its own dialog, and accepting it enables the buttons that may
 * follow, so a new letter is filled in order, while recovering a stored one enables them together.
 * An appeal has five sections and the other letters four, which shifts the button numbers after
 * them. The dialogs share the letter, the two persons and booAlta_, which turns false once the
 * first section is accepted.
 */
#include "documents/screens/F_CARTA.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "documents/model/ImpresionCartas.h"
#include "documents/model/TeclaEnterComoTab.h"
#include "documents/model/clsCarta.h"
#include "documents/screens/ControlesTwips.h"
#include "platform/qtui/Placement.h"
#include "platform/qtui/ScreenFont.h"
#include "documents/screens/F_ALEG_DOCU.h"
#include "documents/screens/F_CAB_REC.h"
#include "documents/screens/F_CAB_REQ.h"
#include "documents/screens/F_IDENTIFICACION.h"
#include "documents/screens/F_PERSONAS.h"
#include "documents/screens/F_SOL_SUSPENSION.h"
#include "platform/ui/Trap.h"
#include "screens/runtime/clsGestorPantallas.h"

namespace documentos {
namespace {

// One row of the frame: its top and the width of its label, in twips.
struct Seccion {
    int y;
    double ancho;
};

}  // namespace

F_CARTA::F_CARTA(std::string p_strNombre, bool p_booRecurso, QWidget* parent)
    : QDialog(parent), strNombre_(std::move(p_strNombre)), booRecurso_(p_booRecurso) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    qtui::setControlName(*this, strNombre_);
    qtui::applyFont(*this, "MS Sans Serif", 8.25);
    auto* fra = controlTwips<QFrame>(this, "fra", -1, 120, 0, 4935, 2535);
    fra->setFrameShape(QFrame::StyledPanel);
    const std::vector<Seccion> secciones =
        booRecurso_ ? std::vector<Seccion>{{360, 3960}, {720, 3960}, {1080, 3960}, {1440, 3960}, {1800, 3960}}
                    : std::vector<Seccion>{{480, 3960}, {840, 3960}, {1200, 3960}, {1560, 3960}};
    const int n = static_cast<int>(secciones.size());
    // The sections take 0 to n-1, then come print at n, exit at n+1 and recover at n+2. For an
    // appeal, n is 5 and those are 5, 6 and 7; for the others, 4, 5 and 6.
    cmd_.resize(static_cast<std::size_t>(n + 3));
    for (int i = 0; i < n; ++i) {
        // The buttons are children of the frame, which starts at 120, so that offset is taken from
        // their x. The frame's top is 0 and y needs no correction.
        cmd_[i] = controlTwips<QPushButton>(fra, "cmd", i, 360 - 120, secciones[i].y, 295, 295);
        cmd_[i]->setText("...");
        lbl_.push_back(controlTwips<QLabel>(fra, "lbl", i, 840 - 120, secciones[i].y + 60, secciones[i].ancho, 255));
    }
    // The print and recover buttons carry pictures; exit is a plain button.
    cmd_[n] = controlTwips<QPushButton>(this, "cmd", n, 840, 2640, 435, 405);
    cmd_[n]->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    cmd_[n]->setToolTip("Imprimir");
    cmd_[n + 1] = controlTwips<QPushButton>(this, "cmd", n + 1, 3840, 2640, 1095, 405);
    cmd_[n + 2] = controlTwips<QPushButton>(this, "cmd", n + 2, 240, 2640, 435, 405);
    cmd_[n + 2]->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    cmd_[n + 2]->setToolTip("Recuperar");
    for (int i = 0; i < static_cast<int>(cmd_.size()); ++i) {
        cmd_[i]->setAutoDefault(false);
        connect(cmd_[i], &QPushButton::clicked, this, [this, i] { Pulsar(i); });
    }
    new TeclaEnterComoTab(*this);
    qtui::placeTwips(*this, 0, 0, 5175, 3135);
}

// Only the addresses of the letter and the two persons are kept: they have to outlive the window,
// and to be set before any section is opened.
void F_CARTA::Inicializar(clsCarta& p_Carta, Persona& p_colContribuyente, Persona& p_colRepresentante,
                          const std::string& p_strIdioma, const std::string& p_strModelo) {
    carta_ = &p_Carta;
    contribuyente_ = &p_colContribuyente;
    representante_ = &p_colRepresentante;
    strIdioma_ = p_strIdioma;
    strModelo_ = p_strModelo;
}

void F_CARTA::showEvent(QShowEvent* event) {
    if (!cargado_) {
        cargado_ = true;
        Form_Load();
        setFixedSize(size());  // as loaded; a fixed border: no resizing, no maximise
        qtui::centrarEnPantalla(*this);
    }
    QDialog::showEvent(event);
}

void F_CARTA::Form_Load() {
    ui::StepRunner pasos("Form_Load");
    pasos.step([&] { pantallas().Definiciones.item(strNombre_).booInicializarPantalla(this, strIdioma_, false); });
    // Equals the print button's number, so the loop disables print along with the sections after
    // the first. The first section, exit and recover stay available.
    const int ultima = booRecurso_ ? 5 : 4;
    for (int i = 1; i <= ultima; ++i) cmd_[i]->setEnabled(false);
}

// Both ends are included, and buttons already enabled stay so.
void F_CARTA::Habilitar(int desde, int hasta) {
    for (int i = desde; i <= hasta; ++i) cmd_[i]->setEnabled(true);
}

void F_CARTA::Pulsar(int p_intIndice) {
    ui::trapped<bool>("cmd_Click", false, [&] {
        const int n = booRecurso_ ? 5 : 4;
        if (p_intIndice == 0) booRecurso_ ? MostrarDatosIdentificativos() : MostrarCabecera();
        else if (p_intIndice == 1) booRecurso_ ? MostrarIdentificacion() : MostrarDatosIdentificativos();
        else if (p_intIndice == 2) MostrarTexto(true);
        else if (p_intIndice == 3) MostrarTexto(false);
        else if (p_intIndice == 4 && booRecurso_) MostrarSuspension();
        else if (p_intIndice == n) ImprimirDocumento(*carta_, strIdioma_, windowTitle().toStdString());
        else if (p_intIndice == n + 1) close();
        else if (p_intIndice == n + 2) Recuperar();
        return true;
    });
}

void F_CARTA::MostrarCabecera() {
    ui::trapped<bool>("Mostrar cabecera", false, [&] {
        std::unique_ptr<F_CABECERA> dialogo;
        if (strNombre_ == "F_REQUER") dialogo = std::make_unique<F_CAB_REQ>(this);
        else dialogo = std::make_unique<F_CAB_REC>(this);
        dialogo->Inicializar(*carta_, strIdioma_, strModelo_, booAlta_);
        dialogo->exec();
        if (dialogo->booAceptar) {
            booAlta_ = false;
            Habilitar(1, 1);
        }
        return true;
    });
}

void F_CARTA::MostrarDatosIdentificativos() {
    ui::trapped<bool>("Mostrar datos identificativos", false, [&] {
        const DefinicionCarta& d = carta_->definicion();
        // at() throws for a window name without an entry, so a new kind of letter needs its row
        // here.
        static const std::map<std::string, std::string> modelo = {
            {"F_REQUER", "CONTESTACION_REQUERIMIENTO"}, {"F_RECTIF", "ESCRITO_RECTIFICACION"},
            {"F_RECURSO", "RECURSO_REPOSICION"}};
        // The persons' connections are the last two of the letter's list, whatever its length, so
        // the list needs at least two.
        const auto n = d.colConexiones.size();
        F_PERSONAS dialogo(this);
        dialogo.Inicializar(*carta_, d.strObjeto, strIdioma_, booAlta_, d.colConexiones[n - 2],
                            d.colConexiones[n - 1], modelo.at(strNombre_), d.strPantallaPersonas,
                            d.strPrefijoContribuyente, d.strPrefijoRepresentante, booRecurso_, *contribuyente_,
                            *representante_);
        dialogo.exec();
        if (dialogo.booAceptar) {
            // In an appeal this is the first section, so accepting it ends the new state and opens
            // only the identification. In the other letters it comes second and opens both texts
            // and print.
            if (booRecurso_) {
                booAlta_ = false;
                Habilitar(1, 1);
            } else {
                Habilitar(2, 4);
            }
        }
        return true;
    });
}

void F_CARTA::MostrarIdentificacion() {
    ui::trapped<bool>("Mostrar identificacion", false, [&] {
        F_IDENTIFICACION dialogo(this);
        dialogo.Inicializar(*carta_, strIdioma_, strModelo_, booAlta_);
        dialogo.exec();
        if (dialogo.booAceptar) {
            booAlta_ = false;
            // Opens the two texts, the suspension and print, so MostrarSuspension has nothing left
            // to enable.
            Habilitar(2, 5);
        }
        return true;
    });
}

void F_CARTA::MostrarSuspension() {
    ui::trapped<bool>("Mostrar suspensión", false, [&] {
        F_SOL_SUSPENSION dialogo(this);
        dialogo.Inicializar(*carta_, strIdioma_, booAlta_);
        dialogo.exec();
        if (dialogo.booAceptar) booAlta_ = false;
        return true;
    });
}

void F_CARTA::MostrarTexto(bool p_booAlegacion) {
    ui::trapped<bool>("Mostrar texto", false, [&] {
        const DefinicionCarta& d = carta_->definicion();
        const std::string& propiedad = p_booAlegacion ? d.strAlegaciones : d.strDocumentacion;
        // The texts follow the sections' order: entries 3 and 4 in an appeal, 2 and 3 in the other
        // letters.
        const std::string& conexion = d.colConexiones[booRecurso_ ? (p_booAlegacion ? 3 : 4) : (p_booAlegacion ? 2 : 3)];
        std::string texto;
        RecuperarTexto(texto, d.strObjeto, propiedad, *carta_, booAlta_);
        // A text that could not be saved is offered again in place of the stored one, but only for
        // the same letter. If saving fails on letter 12, reopening the section shows the kept
        // text; with letter 15 loaded, the numbers differ and it is ignored.
        const auto pendiente = pendientes_.find(propiedad);
        if (pendiente != pendientes_.end() && pendiente->second.lngSecuencia == carta_->lngSecuencia)
            texto = pendiente->second.strTexto;
        F_ALEG_DOCU dialogo(this);
        dialogo.booAlegacion = p_booAlegacion;
        dialogo.strIdioma = strIdioma_;
        dialogo.strTexto = texto;
        dialogo.exec();
        if (!dialogo.booAceptar) return true;
        if (GuardarTexto(dialogo.strTexto, conexion, d.strObjeto, propiedad, *carta_, strIdioma_, booAlta_))
            pendientes_.erase(propiedad);
        else
            pendientes_[propiedad] = {carta_->lngSecuencia, dialogo.strTexto};
        return true;
    });
}

void F_CARTA::Recuperar() {
    RecuperarDatos(*contribuyente_, strNombre_, windowTitle().toStdString(), lngSecuencia, *carta_, booAlta_,
                   strIdioma_);
    // A recovered letter may be edited in any order, so every section and print are enabled at
    // once. Without a number above zero the buttons stay as they were.
    if (lngSecuencia > 0) Habilitar(1, booRecurso_ ? 5 : 4);
}

}  // namespace documentos
