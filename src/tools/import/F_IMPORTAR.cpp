/*
 * Drives a four-step import dialog: choose the file, analyse it, choose how to import, and import
 * it. The constructor builds all four pages in the same rectangle, and MostrarPaso shows the one
 * that matches paso_ and sets the buttons for it. Siguiente validates the current step, advances,
 * and then runs the new step's work through proceso_, which reports back through the nested
 * Avance. That callback processes events in the middle of long work, so ocupado_ and disabled
 * buttons keep the user from closing the window or starting a step twice. RefrescarAnalisis copies
 * the counters and rows of proceso_ into the widgets that CargarDatosImportar made, so the widgets
 * must exist before the analysis starts.
 */
#include "tools/import/F_IMPORTAR.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <filesystem>

#include "common/UTL_FIC.h"
#include "common/ui/EstadoControlesFormulario.h"
#include "common/UTL_FOR.h"
#include "common/ui/VentanaMensajesQt.h"
#include "filing/errortree/F_AVANCE.h"
#include "filing/manager/F_MOSTRAR.h"
#include "platform/qtui/Espera.h"
#include "platform/qtui/FormControls.h"
#include "platform/qtui/Placement.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Regional.h"
#include "platform/vb/Strings.h"

namespace {

QString q(const std::string& t) { return QString::fromStdString(t); }

// Makes a child control with its name, index and place in twips. The parent owns the result, so
// callers keep plain pointers and delete one only to remove it early. Controls that are not part
// of a numbered set pass -1 as index.
template <class W>
W* control(QWidget* padre, const char* nombre, int indice, double x, double y, double an, double al) {
    auto* w = new W(padre);
    qtui::setControlName(*w, nombre, indice);
    qtui::placeTwips(*w, x, y, an, al);
    return w;
}


// A field is a column of its entity's grid unless its viewer types (a list separated by
// commas, as the catalogue writes them) hide it.
bool booCampoMostrable(const std::string& p_strTiposVisor) {
    // With "LISTA,FILLER" the first comma is at 5, giving "LISTA"; the search then starts at 6,
    // finds no comma, and the minimum turns "not found" into the size, 12, giving "FILLER" and
    // false. An empty list goes round once with an empty type and leaves the field shown.
    std::size_t desde = 0;
    while (desde <= p_strTiposVisor.size()) {
        const std::size_t coma = std::min(p_strTiposVisor.find(',', desde), p_strTiposVisor.size());
        const std::string tipo = vb::UCase(vb::Trim(p_strTiposVisor.substr(desde, coma - desde)));
        if (tipo == "IMPORTACION_OCULTO" || tipo == "FILLER") return false;
        desde = coma + 1;
    }
    return true;
}

// Makes the progress window, which stays on top, the active one at once: the boxes shown
// while it is up are then its own and open over it, not under it.
void activar(QWidget& avance) {
    avance.activateWindow();
    QApplication::setActiveWindow(&avance);
}

}  // namespace

// The progress of the analysis and the import in the progress window and the percentage label.
class F_IMPORTAR::Avance : public AvanceImportacion {
public:
    Avance(F_IMPORTAR& ventana, F_AVANCE& avance) : ventana_(ventana), avance_(avance) {}
    void avanzar(long paso, const std::string& texto, const std::string& porcentaje) override {
        // The step and text go straight to the progress window; the percentage label changes only
        // when a percentage is given, so an empty one keeps the last value on screen.
        avance_.Incrementar(paso, texto);
        if (!porcentaje.empty()) ventana_.lblProgreso_->setText(q(porcentaje));
        // The counters and grids are redrawn on one call in 64, because redrawing on each would
        // slow the work down. A run of 130 calls refreshes at 64 and 128, which is why Siguiente
        // refreshes once more at the end.
        if (++pasos_ % 64 == 0) ventana_.RefrescarAnalisis();
        // Without this the windows would not repaint and a press of the cancel button would not be
        // handled until the work was over.
        QApplication::processEvents();
    }
    bool cancelado() override { return avance_.booCancelarPulsado; }

private:
    F_IMPORTAR& ventana_;
    F_AVANCE& avance_;
    long pasos_ = 0;
};

F_IMPORTAR::F_IMPORTAR(clsVorEduortacion& gestor, QWidget* padre)
    : QDialog(padre), gestor_(gestor), proceso_(std::make_unique<ProcesoImportacion>(gestor)) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    qtui::setControlName(*this, "F_IMPORTAR");
    qtui::placeTwips(*this, 0, 0, 10335, 7305);
    setFixedSize(size());
    auto* cabecera = control<QFrame>(this, "fraCabecera", -1, 0, 0, 10335, 900);
    cabecera->setAutoFillBackground(true);
    cabecera->setStyleSheet("QFrame#fraCabecera { background: white; }");
    titulo_ = control<QLabel>(cabecera, "lblTitulo", -1, 240, 120, 9800, 285);
    QFont negrita = titulo_->font();
    negrita.setBold(true);
    titulo_->setFont(negrita);
    explicacion_ = control<QLabel>(cabecera, "lblExplicacion", -1, 480, 420, 9600, 450);
    explicacion_->setWordWrap(true);
    // The four pages overlap exactly; MostrarPaso makes one visible at a time.
    for (int i = 0; i < 4; ++i) paginas_[i] = control<QFrame>(this, "fraPaso", i, 120, 1000, 10095, 5500);

    // Page 0: file, format, character set.
    QWidget* p0 = paginas_[0];
    auto* lbl0 = control<QLabel>(p0, "lbl", 0, 240, 300, 2000, 285);
    qtui::setTag(*lbl0, "M_FICH");
    txt_ = control<QLineEdit>(p0, "txt", 0, 240, 600, 8000, 315);
    cmdBuscar_ = control<QPushButton>(p0, "cmdBuscar", -1, 8400, 570, 1400, 375);
    qtui::setTag(*cmdBuscar_, "M_BUSCAR");
    auto* lbl1 = control<QLabel>(p0, "lbl", 1, 240, 1300, 4000, 285);
    cboFormato_ = control<QComboBox>(p0, "cboFormato", -1, 4400, 1260, 5400, 315);
    auto* lbl2 = control<QLabel>(p0, "lbl", 2, 240, 1900, 4000, 285);
    cboJuego_ = control<QComboBox>(p0, "cboJuego", -1, 4400, 1860, 2000, 315);
    // These two captions carry their message code in a property of their own, which MostrarPaso
    // looks for in order to add a dotted tail to the text.
    lbl1->setProperty("codigo", "M_FTO");
    lbl2->setProperty("codigo", "M_JUEGO");

    // Page 1: the analysis.
    QWidget* p1 = paginas_[1];
    auto* lbl4 = control<QLabel>(p1, "lbl", 4, 120, 60, 1800, 240);
    qtui::setTag(*lbl4, "M_FICHERO_DATOS");
    lblFichero_ = control<QLabel>(p1, "lblFichero", -1, 1950, 60, 6000, 240);
    lblTama_ = control<QLabel>(p1, "lblTama", -1, 8000, 60, 2000, 240);
    lblProgreso_ = control<QLabel>(p1, "lblProgreso", -1, 4000, 330, 2000, 240);
    lblProgreso_->setFont(negrita);
    lblProgreso_->setAlignment(Qt::AlignCenter);
    const char* titulos[4] = {"M_PROCESADOS", "M_CORRECTOS", "M_ERRONEOS", "M_RECHAZADOS"};
    for (int c = 0; c < 4; ++c) {
        // The four headings take indices 3, 5, 6 and 7, since 4 already belongs to the caption of
        // the file name. Their left edges, 4400, 5800, 7200 and 8600, are the ones
        // CargarDatosImportar uses for the counters below them.
        auto* l = control<QLabel>(p1, "lbl", c == 0 ? 3 : c + 4, 4400 + 1400 * c, 330, 1350, 240);
        QFont subrayada = l->font();
        subrayada.setUnderline(true);
        l->setFont(subrayada);
        qtui::setTag(*l, titulos[c]);
    }
    // Null until CargarDatosImportar makes the label; RefrescarAnalisis tests for it and deleting
    // a null pointer does nothing.
    lblTotalRechazados_ = nullptr;

    // Page 2: add or replace.
    QWidget* p2 = paginas_[2];
    auto* grupo = new QButtonGroup(this);
    grupo->setExclusive(false);
    for (int i = 0; i < 4; ++i) {
        // The first two phrases start at 240 and the last two at 720, which leaves room for the
        // option buttons at 300. Phrases 2 and 3 are at heights 1500 and 2100, beside options 0
        // and 1 at 1600 and 2200.
        lblFrase_[i] = control<QLabel>(p2, "lblFrase", i, i < 2 ? 240 : 720, 300 + 600 * i, 9300, 500);
        lblFrase_[i]->setWordWrap(true);
    }
    for (int i = 0; i < 2; ++i) {
        opt_[i] = control<QRadioButton>(p2, "opt", i, 300, 1600 + 600 * i, 360, 300);
        opt_[i]->setAutoExclusive(true);
    }
    lblNotaPaso2_ = control<QLabel>(p2, "lblNotaPaso2", -1, 240, 3300, 9300, 900);
    QFont grande = negrita;
    grande.setPointSizeF(grande.pointSizeF() * 1.2);
    lblNotaPaso2_->setFont(grande);
    lblNotaPaso2_->setWordWrap(true);

    // Page 3: the import.
    QWidget* p3 = paginas_[3];
    // Two lines: a status that an import could not keep says so and counts what it lost.
    lblEstado_ = control<QLabel>(p3, "lbl", 9, 240, 90, 9600, 480);
    lblEstado_->setWordWrap(true);
    lstErrores_ = control<QListWidget>(p3, "lstErrores", -1, 240, 600, 9600, 4700);

    const char* botones[5] = {"M_ANTERIOR", "M_SIGUIENTE", "M_SALIR", "M_LST_RECHAZADOS", "M_LST_ERRORES"};
    const double xs[5] = {5700, 7260, 8880, 240, 3000}, anchos[5] = {1500, 1500, 1260, 2640, 1900};
    for (int i = 0; i < 5; ++i) {
        cmd_[i] = control<QPushButton>(this, "cmd", i, xs[i], 6600, anchos[i], 405);
        qtui::setTag(*cmd_[i], botones[i]);
    }
    // Going back only shows the earlier page again. The analysis does not run a second time, as
    // that happens in Siguiente on entering step 1.
    connect(cmd_[0], &QPushButton::clicked, this, [this] {
        paso_ = std::max(0, paso_ - 1);
        MostrarPaso();
    });
    connect(cmd_[1], &QPushButton::clicked, this, [this] { ui::trappedBool("cmd Click", [this] { Siguiente(); return true; }); });
    connect(cmd_[2], &QPushButton::clicked, this, [this] { close(); });
    connect(cmd_[3], &QPushButton::clicked, this, [this] {
        if (paso_ == 0) return;
        ui::BusyPointer reloj;
        F_MOSTRAR visor(this);
        // When the log file is incomplete the viewer gets the lines held by proceso_ instead of
        // the file.
        if (proceso_->booLogIncompleto()) {
            for (const std::string& linea : proceso_->lineasLog()) visor.AddMensaje(linea);
        } else {
            visor.strFichero = proceso_->strFicheroLog();
        }
        visor.Mostrar();
    });
    connect(cmd_[4], &QPushButton::clicked, this,
            [this] { gestor_.objArbolErrores.MostrarVentana(gestor_.objGestorMensajes, true); });
    connect(cmdBuscar_, &QPushButton::clicked, this, [this] { Buscar(); });
    // The list position is what is stored, 0 for "ANSI" and 1 for "ASCII", as Cargar reads it
    // back. While Cargar fills the box cargando_ is true, so filling it does not overwrite the
    // stored choice.
    connect(cboJuego_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!cargando_) gestor_.strParametroIni("Juego Caracteres", std::to_string(i));
    });
    // The two phrases beside the options, and the file box, send their events through eventFilter.
    for (int i = 0; i < 2; ++i) lblFrase_[i + 2]->installEventFilter(this);
    txt_->installEventFilter(this);
    // Comes last because it writes into controls of several pages and shows the first step, so all
    // of them must exist.
    Cargar();
}

F_IMPORTAR::~F_IMPORTAR() {
    // Releasing the analysis of a large file takes a while: a progress window shows it.
    try {
        F_AVANCE avance;
        avance.strTitulo(msg("M_DESCARGA"));
        avance.strCancelar(msg("M_CANCELAR"));
        avance.booAutoIncremento = true;
        avance.booAutoReverse = true;
        avance.booHabilitarCancelar = false;
        avance.show();
        // Released here, and not by the member's own destruction, which would come after this body
        // when the progress window is already gone. The surrounding catch matters because an
        // exception leaving a destructor ends the program.
        proceso_.reset();
        avance.Descargar(true);
        QApplication::processEvents();
    } catch (...) {
    }
}

std::string F_IMPORTAR::msg(const std::string& codigo) { return gestor_.objGestorMensajes.strMensaje(codigo); }

// Fills the window in separate steps: message texts, the phrases of step 2, the first page, then
// the stored choices.
void F_IMPORTAR::Cargar() {
    ui::StepRunner carga("Form Load");
    carga.step([&] {
        VentanaMensajesQt ventana(this);
        gestor_.objGestorMensajes.CargarMensajes(ventana, "M_CAPTION");
    });
    carga.step([&] {
        // Each entity that reports existing data writes the same four phrases, so with several of
        // them the last one's remain.
        for (const auto& entidad : gestor_.colEntidades)
            if (entidad->booComprobarExistencia())
                for (int i = 0; i < 4; ++i) lblFrase_[i]->setText(q(entidad->colFrases[static_cast<std::size_t>(i)]));
        lblNotaPaso2_->setVisible(!gestor_.strNotaPaso2.empty());
        lblNotaPaso2_->setText(q(gestor_.strNotaPaso2));
    });
    carga.step([&] { MostrarPaso(); });
    carga.step([&] {
        // Adding items and choosing one both change the current index, and the handler of
        // cboJuego_ must not store those changes.
        cargando_ = true;
        cboJuego_->addItems({"ANSI", "ASCII"});
        cboJuego_->setCurrentIndex(gestor_.strParametroIni("Juego Caracteres") == "1" ? 1 : 0);
        for (const auto& f : gestor_.colFormatosImportacion) cboFormato_->addItem(q(f->strDescripcion));
        const std::string guardado = gestor_.strParametroIni("Formato Importacion");
        const bool digitos = !guardado.empty() && guardado.find_first_not_of("0123456789") == std::string::npos;
        // Only one to five digits are converted, so std::stoi can neither throw nor overflow: "12"
        // gives 12, while "", "-1" and "123456" give -1. The next line also turns a position past
        // the end of the list into -1.
        const int posicion = digitos && guardado.size() < 6 ? std::stoi(guardado) : -1;
        cboFormato_->setCurrentIndex(posicion >= 0 && posicion < cboFormato_->count() ? posicion : -1);
        txt_->setText(q(gestor_.strParametroIni("Fichero")));
        cargando_ = false;
        // When no usable position was stored the first format is taken, so nothing is selected
        // only if the list is empty.
        if (cboFormato_->currentIndex() < 0 && cboFormato_->count() > 0) cboFormato_->setCurrentIndex(0);
    });
}

// Sets texts, visibility and button states from paso_ alone. Siguiente calls it before the work of
// a step and afterwards narrows the button states by the result, so calling it again later undoes
// that narrowing.
void F_IMPORTAR::MostrarPaso() {
    titulo_->setText(q(msg("M_MSG_PASO_" + std::to_string(paso_) + "_TITULO")));
    explicacion_->setText(q(msg("M_MSG_PASO_" + std::to_string(paso_) + "_EXPLICACION")));
    for (int i = 0; i < 4; ++i) paginas_[i]->setVisible(i == paso_);
    // Going back is possible from step 2 only, to the finished analysis; the file and format
    // cannot be changed once analysed.
    cmd_[0]->setEnabled(paso_ == 2);
    cmd_[1]->setEnabled(paso_ < 3);
    cmd_[4]->setVisible(paso_ == 1 && gestor_.BooHabilitarButonLErrores);
    lblFichero_->setText(txt_->text());
    std::error_code e;
    // The form with an error code does not throw, so an empty or missing path just leaves the size
    // label blank.
    const auto tamaño = std::filesystem::file_size(txt_->text().toStdString(), e);
    lblTama_->setText(e ? QString() : q(UTL_FOR::strCifrasConSeparadoresDeMiles(tamaño, std::string(1, vb::regional().thousandsSeparator)) + " " + msg("M_BYTES")));
    // With no existing data there is nothing to choose between, so phrases and options are greyed
    // and booValidarPaso does not ask for a choice.
    const bool existe = proceso_->booExisteAlguno();
    for (auto* l : lblFrase_) l->setEnabled(existe);
    for (auto* o : opt_) o->setEnabled(existe);
    // The first option can be barred by itself; its phrase, number 2 in the array, is greyed with
    // it.
    if (existe && !gestor_.BooHabilitarOpt0) {
        opt_[0]->setEnabled(false);
        lblFrase_[2]->setEnabled(false);
    }
    cmd_[1]->setText(q(msg(paso_ == 2 ? "M_IMPORTAR" : "M_SIGUIENTE")));
    if (paso_ == 0) {
        cmd_[3]->setVisible(false);
        for (auto* l : paginas_[0]->findChildren<QLabel*>())
            if (l->property("codigo").isValid())
                l->setText(q(msg(l->property("codigo").toString().toStdString())) + QString(" .").repeated(100));
    } else {
        cmd_[3]->setVisible(paso_ == 1);
        if (paso_ == 1) cmd_[3]->setText(q(msg("M_REGISTROS_RECHAZADOS")));
    }
    // Paints the new page now, since Siguiente may go on to long work straight after this call.
    QApplication::processEvents();
}

// The box lists the formats in the order of the collection, which counts from 1 while the box
// counts from 0: position 0 is format 1. Null means that nothing is selected.
std::shared_ptr<clsFtoImportacion> F_IMPORTAR::formatoElegido() const {
    const int i = cboFormato_->currentIndex();
    return i < 0 ? nullptr : gestor_.colFormatosImportacion[i + 1];
}

bool F_IMPORTAR::booValidarPaso() {
    return ui::trappedBool("Validar", [&] {
        // Shows the message, moves the focus to the control to correct, and returns false so that
        // each check can refuse the step in one statement.
        auto aviso = [&](const std::string& codigo, QWidget* foco) {
            ui::msgBox({msg(codigo), ui::Buttons::OK, ui::Icon::Information, ui::DefaultButton::First,
                        windowTitle().toStdString()});
            if (foco) foco->setFocus();
            return false;
        };
        if (paso_ == 0) {
            const std::string fichero = vb::Trim(txt_->text().toStdString());
            if (fichero.empty()) return aviso("M_ERROR_FALTA_FICHERO", txt_);
            if (!UTL_FIC::booExisteFichero(fichero)) return aviso("M_ERROR_FICHERO_NO_ENCONTRADO", txt_);
            // Stored as soon as the file is found, so the choice is kept even if the format check
            // below refuses the step.
            gestor_.strParametroIni("Fichero", fichero);
            if (!formatoElegido()) return aviso("M_SELECCIONAR_FORMATO", cboFormato_);
        }
        // The second option stands for "a choice is needed": MostrarPaso disables it only when
        // nothing exists, whereas the first can be disabled while a choice is still due.
        if (paso_ == 2 && opt_[1]->isEnabled() && !opt_[0]->isChecked() && !opt_[1]->isChecked())
            return aviso("M_ERROR_SELECCION", nullptr);
        return true;
    });
}

void F_IMPORTAR::Siguiente() {
    if (!booValidarPaso()) return;
    paso_ = std::min(3, paso_ + 1);
    MostrarPaso();
    // closeEvent refuses to close while this is set. The work below processes events, and closing
    // in the middle would take away objects still in use.
    ocupado_ = true;
    if (paso_ == 1) {
        // Must precede ProcesarFichero, whose progress calls refresh the blocks made here.
        CargarDatosImportar();
        // Events are processed during the analysis, so a button left enabled could start another
        // step inside this one.
        for (auto* b : cmd_) b->setEnabled(false);
        lblProgreso_->setVisible(true);
        ui::BusyPointer reloj;
        F_AVANCE avance(this);
        avance.strTitulo(windowTitle().toStdString());
        avance.strCancelar(msg("M_CANCELAR"));
        avance.lngMinimo = 1;
        std::error_code e;
        // The progress scale is the file's size in bytes; the floor of 1 keeps an empty file from
        // giving a maximum below the minimum.
        avance.lngMaximo = static_cast<long>(std::max<std::uintmax_t>(1, std::filesystem::file_size(txt_->text().toStdString(), e)));
        avance.booHabilitarCancelar = true;
        avance.show();
        activar(avance);
        Avance progreso(*this, avance);
        // The format is the one listed at that position, counted from 1.
        proceso_->ProcesarFichero(txt_->text().toStdString(), cboJuego_->currentText().toStdString(),
                                 cboFormato_->currentIndex() + 1, progreso);
        avance.Descargar(false);
        // Shows what arrived after the last periodic refresh.
        RefrescarAnalisis();
        for (auto* b : cmd_) b->setEnabled(true);
        // All buttons were just enabled together, so the exceptions follow: no way back, and the
        // next step only if the analysis left something to import.
        cmd_[0]->setEnabled(false);
        cmd_[3]->setEnabled(proceso_->lngRechazados() > 0);
        cmd_[4]->setEnabled(proceso_->booHayErrores());
        cmd_[1]->setEnabled(proceso_->booHayImportables());
        lblProgreso_->setVisible(false);
    } else if (paso_ == 2) {
        // A checked radio button in an auto-exclusive group cannot be unchecked, so exclusivity is
        // lifted for a moment. Step 2 thus opens without a choice each time it is reached by the
        // next button.
        for (auto* o : opt_) {
            o->setAutoExclusive(false);
            o->setChecked(false);
            o->setAutoExclusive(true);
        }
    } else if (paso_ == 3) {
        UTL_BAS::EstadosControles estados;
        UTL_BAS::GuardarEstadoControlesFormulario(this, estados, true);
        lstErrores_->clear();
        lblEstado_->setText(q(msg("M_IMPORTANDO")));
        F_AVANCE avance(this);
        avance.strTitulo(msg("M_IMPORTANDO"));
        avance.strCancelar(msg("M_CANCELAR"));
        avance.lngMinimo = 1;
        // Here the scale is the number of records to import, again at least 1.
        avance.lngMaximo = std::max(1L, proceso_->colDatosImportar().count());
        avance.booAutoReverse = true;
        avance.show();
        activar(avance);
        Avance progreso(*this, avance);
        // The flag tells whether the second option is chosen. When both options are disabled it is
        // false, since step 2 opened with them unchecked and eventFilter leaves disabled ones
        // alone.
        proceso_->RealizarImportacion(opt_[1]->isChecked(), progreso);
        avance.Descargar(true);
        for (const std::string& t : proceso_->errores()) lstErrores_->addItem(q(t));
        // Selects the last message, so the list opens at its end.
        if (lstErrores_->count() > 0) lstErrores_->setCurrentRow(lstErrores_->count() - 1);
        UTL_BAS::RestaurarEstadoControlesFormulario(this, estados);
        lblEstado_->setText(q(proceso_->strEstadoFinal()));
        // Done after the saved control states are restored, so that the restore cannot enable
        // these two again. The import is the last step and cannot be repeated from this window.
        cmd_[0]->setEnabled(false);
        cmd_[1]->setEnabled(false);
    }
    ocupado_ = false;
}

void F_IMPORTAR::Buscar() {
    ui::FileDialogRequest pedido;
    pedido.title = windowTitle().toStdString();
    pedido.initialFolder = UTL_FIC::strExtraerRuta(txt_->text().toStdString());
    pedido.filters = {{msg("M_TODOS"), "*.*"}, {msg("M_TEXTO"), "*.txt"}};
    // A cancelled dialog gives no value, and both the box and the stored file stay as they were.
    if (const auto elegido = ui::dialogs().openFile(pedido)) {
        txt_->setText(q(*elegido));
        gestor_.strParametroIni("Fichero", *elegido);
    }
}

// Builds one block per entity on page 1, with a caption, four counters at zero and a grid, then a
// closing line for the total of rejected records.
void F_IMPORTAR::CargarDatosImportar() {
    ui::trappedBool("Cargar Datos Importar", [&] {
        // Deleting a widget also takes it out of its parent. The list is emptied afterwards
        // because its pointers are no longer valid.
        for (Bloque& b : bloques_) {
            delete b.entidad;
            for (auto* c : b.contadores) delete c;
            delete b.grid;
        }
        bloques_.clear();
        delete lblTotalRechazados_;
        QWidget* p1 = paginas_[1];
        const long n = std::max(1L, gestor_.colEntidades.count());
        // Shares the height left on the page among the entities: 4465 twips give 4435 for one
        // entity and 2202.5 for each of two. From four on the share drops to about 1086 or less,
        // and the minimum of 1455 applies.
        const double alto = std::max(1455.0, (5500.0 - 630 - 345 - 60) / static_cast<double>(n) - 30);
        double top = 630;
        int k = 0;
        for (const auto& entidad : gestor_.colEntidades) {
            Bloque b{};
            b.entidad = control<QLabel>(p1, "lblEntidad", k, 120, top, 4200, 240);
            b.entidad->setText(q(entidad->strDescripcionPlural));
            const char* nombres[4] = {"lblProcesados", "lblCorrectos", "lblErroneos", "lblRechazados"};
            for (int c = 0; c < 4; ++c) {
                b.contadores[c] = control<QLabel>(p1, nombres[c], k, 4400 + 1400 * c, top, 1350, 240);
                b.contadores[c]->setText("0");
            }
            b.grid = control<QTableWidget>(p1, "GrdEntidad", k, 120, top + 210, 9840, alto - 240);
            ConfigurarGrid(*b.grid, *entidad);
            // Page 1 is already visible at this point, and Qt keeps a child added to a visible
            // parent hidden until it is shown.
            for (QWidget* w : std::initializer_list<QWidget*>{b.entidad, b.contadores[0], b.contadores[1], b.contadores[2],
                                                               b.contadores[3], b.grid})
                w->show();
            // Blocks are kept in the order of colEntidades; RefrescarAnalisis pairs the two by
            // position.
            bloques_.push_back(b);
            top += alto + 30;
            ++k;
        }
        auto* total = control<QLabel>(p1, "lblEntidad", 99, 120, top + 50, 4200, 240);
        total->setText(q(msg("M_OTROS")));
        total->show();
        // Placed at 8600, under the column of rejected records.
        lblTotalRechazados_ = control<QLabel>(p1, "lblRechazados", 99, 4400 + 1400 * 3, top + 50, 1350, 240);
        lblTotalRechazados_->setText("0");
        lblTotalRechazados_->show();
        return true;
    });
}

void F_IMPORTAR::ConfigurarGrid(QTableWidget& grid, const clsEntidad& entidad) {
    ui::trappedBool("Configurar Grid", [&] {
        grid.clear();
        grid.setColumnCount(100);
        // One row without items serves as a placeholder until data arrives; RefrescarAnalisis
        // recognises it by its missing first item.
        grid.setRowCount(1);
        grid.verticalHeader()->hide();
        formats::Valores campos;
        // Without a chosen format campos stays empty, and the loop below hides all 100 columns.
        if (auto f = formatoElegido()) f->objGesFicheros->ObtenerDatosFormato(entidad.strTipoRegistro, campos);
        const int ancho = qtui::pixelsToTwips(grid.fontMetrics().horizontalAdvance('X'));
        // A cell draws its text inside the style's margins: the rule's width is the text's.
        const int margenes = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
        // Fields count from 1 and grid columns from 0, so field i goes to column i - 1. Hidden
        // fields keep their column, which lets a row's values be placed by position without a map.
        for (int i = 1; i <= 100; ++i) {
            formats::ValoresPtr campo = i <= campos.count() ? formats::comoValores(campos[i]) : nullptr;
            if (campo && booCampoMostrable(formats::textoValor((*campo)[13]))) {
                const std::string descripcion = formats::textoValor((*campo)[9]);
                auto* cabecera = new QTableWidgetItem(q(descripcion));
                grid.setHorizontalHeaderItem(i - 1, cabecera);
                const long longitud = (*campo)[5].toLong();
                // The width is the field's length times the width of an "X", but at least 500
                // twips: at 120 twips per letter, length 10 gives 1200 and length 3 is raised from
                // 360 to 500. A field without a description gets width 0.
                grid.setColumnWidth(i - 1, descripcion.empty()
                                               ? 0
                                               : qtui::twipsToPixels(std::max(500L, longitud * ancho)) + margenes);
                // Remembers under "alineacion1", "alineacion2" and so on whether the column is
                // numeric; RefrescarAnalisis reads it to align the cells to the right.
                grid.setProperty(("alineacion" + std::to_string(i)).c_str(),
                                 vb::UCase(vb::Trim(formats::textoValor((*campo)[6]))) == "NUM");
            } else {
                grid.setColumnHidden(i - 1, true);
            }
        }
        return true;
    });
}

void F_IMPORTAR::RefrescarAnalisis() {
    for (std::size_t k = 0; k < bloques_.size(); ++k) {
        // The vector counts from 0 and the collection from 1, hence the added one.
        const clsEntidad& entidad = *gestor_.colEntidades[static_cast<long>(k) + 1];
        const auto& c = proceso_->contadores(entidad.strNombre);
        const long valores[4] = {c.procesados, c.correctos, c.erroneos, c.rechazados};
        for (int i = 0; i < 4; ++i) bloques_[k].contadores[i]->setText(QString::number(valores[i]));
        QTableWidget& grid = *bloques_[k].grid;
        const auto& filas = proceso_->grid(entidad.strNombre).filas;
        // An entity without rows keeps its blank placeholder row, but its counters have already
        // been updated above.
        if (filas.empty()) continue;
        // Gives the number of rows already filled. A single row without a first item is the
        // placeholder and counts as 0, so row 0 gets written. If 64 rows were filled and there are
        // now 130, only rows 64 to 129 are added; earlier rows are not rewritten, so a change to
        // one of them would not show.
        const int antes = grid.rowCount() == 1 && !grid.item(0, 0) ? 0 : grid.rowCount();
        grid.setRowCount(static_cast<int>(filas.size()));
        for (int r = antes; r < static_cast<int>(filas.size()); ++r)
            for (int col = 0; col < static_cast<int>(filas[static_cast<std::size_t>(r)].size()) && col < 100; ++col) {
                auto* item = new QTableWidgetItem(q(filas[static_cast<std::size_t>(r)][static_cast<std::size_t>(col)]));
                const bool derecha = grid.property(("alineacion" + std::to_string(col + 1)).c_str()).toBool();
                item->setTextAlignment((derecha ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
                // The grid takes ownership of the item and frees it.
                grid.setItem(r, col, item);
            }
    }
    if (lblTotalRechazados_) lblTotalRechazados_->setText(QString::number(proceso_->lngTotalRechazados()));
}

// Returns the numeric value of the ui::Answer chosen, with the first button as default.
long F_IMPORTAR::PreguntaSiNo(const std::string& p_strMensaje) {
    return static_cast<long>(ui::msgBox({p_strMensaje, ui::Buttons::YesNo, ui::Icon::Question, ui::DefaultButton::First,
                                         windowTitle().toStdString()}));
}

// Refuses without asking while a step is working, and asks first in steps 1 and 2, where leaving
// would drop the analysis. Steps 0 and 3 close at once.
void F_IMPORTAR::closeEvent(QCloseEvent* evento) {
    if (ocupado_ ||
        ((paso_ == 1 || paso_ == 2) &&
         ui::msgBox({msg("M_CONFIRMAR"), ui::Buttons::YesNo, ui::Icon::Question, ui::DefaultButton::First,
                     windowTitle().toStdString()}) == ui::Answer::No)) {
        evento->ignore();
        return;
    }
    // Ends the wait in Mostrar, so it is cleared only once closing is certain.
    booActivo_ = false;
    evento->accept();
}

// Escape reaches a dialog through reject, which by default hides it without a close event. Sending
// it through close keeps the confirmation and lets Mostrar return.
void F_IMPORTAR::reject() { close(); }

void F_IMPORTAR::showEvent(QShowEvent* evento) {
    qtui::mantenerSobrePropietario(*this);
    // Centred on the first showing only, so a window the user has moved stays put if it is hidden
    // and shown again.
    if (!colocada_) {
        colocada_ = true;
        qtui::centrarEnPantalla(*this);
    }
    QDialog::showEvent(evento);
}

void F_IMPORTAR::changeEvent(QEvent* evento) {
    // On its first activation the window moves up by 110 twips.
    if (evento->type() == QEvent::ActivationChange && isActiveWindow() && !activada_) {
        // Set before the move, so that the shift happens once.
        activada_ = true;
        move(x(), y() - qtui::twipsToPixels(110));
    }
    QDialog::changeEvent(evento);
}

// Watches the file box and the two option phrases. Selecting the text is put off with a zero timer
// because the mouse press that gives the focus would otherwise place the cursor afterwards and
// clear the selection.
bool F_IMPORTAR::eventFilter(QObject* objeto, QEvent* evento) {
    // The file box's whole text is selected when it takes the focus, also by a click.
    if (objeto == txt_ && evento->type() == QEvent::FocusIn)
        QTimer::singleShot(0, txt_, [this] { txt_->selectAll(); });
    // A click on phrase 3 or 4 chooses the option beside it.
    if (evento->type() == QEvent::MouseButtonRelease)
        for (int i = 0; i < 2; ++i)
            if (objeto == lblFrase_[i + 2] && opt_[i]->isEnabled()) opt_[i]->setChecked(true);
    // The event is passed on, so the controls still handle it in their usual way.
    return QDialog::eventFilter(objeto, evento);
}

// Because booActivo_ starts true and is not set again after closing, the wait works for one
// showing of each object.
void F_IMPORTAR::Mostrar() {
    show();
    qtui::esperarMientras([this] { return booActivo_; });
}
