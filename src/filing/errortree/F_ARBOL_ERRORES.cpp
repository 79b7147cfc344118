/*
 * Builds the tree of errors from borrowed groups, shows it modally and prints it as a listing.
 * Mostrar first runs cargar, which sets the captions, fills the printer list and adds the nodes
 * while an F_AVANCE window reports progress. nodos_ records the nodes in the order they are added;
 * entradas turns that record into texts and depths, which Imprimir hands to ListadoArbolErrores.
 * Loading steps mostly run through pasoCarga, which reports a failure and goes on, while printing
 * and resizing steps fail silently. objGestorMensajes and colErrores are read during loading, so
 * they must be set before Mostrar.
 */
#include "filing/errortree/F_ARBOL_ERRORES.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <unordered_map>

#include "common/clsGesMSG.h"
#include "common/ui/VentanaMensajesQt.h"
#include "filing/errortree/F_AVANCE.h"
#include "filing/errortree/ImagenImpresora.h"
#include "platform/print/Printer.h"
#include "platform/qtui/FormControls.h"
#include "platform/qtui/Placement.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// The pictures of the tree: 1 red disc with a white cross, 2 yellow folder, 3 blue disc with an i.
QIcon imagen(int numero) {
    QPixmap lienzo(16, 16);
    lienzo.fill(Qt::transparent);
    QPainter p(&lienzo);
    p.setRenderHint(QPainter::Antialiasing);
    if (numero == 2) {
        p.setPen(QColor(150, 110, 0));
        p.setBrush(QColor(250, 210, 60));
        p.drawRect(1, 3, 6, 3);
        p.drawRect(1, 5, 14, 9);
    } else {
        // Any number other than 1 and 2 ends up here as the blue disc, not just 3.
        p.setPen(Qt::NoPen);
        p.setBrush(numero == 1 ? QColor(210, 30, 30) : QColor(30, 80, 200));
        p.drawEllipse(1, 1, 14, 14);
        p.setPen(QPen(Qt::white, 2));
        if (numero == 1) {
            p.drawLine(5, 5, 11, 11);
            p.drawLine(11, 5, 5, 11);
        } else {
            p.drawPoint(8, 4);
            p.drawLine(8, 7, 8, 12);
        }
    }
    return QIcon(lienzo);
}

// Describes the exception being handled, so it may only be called from inside a catch block.
void mostrarFalloCarga() { ui::showFailure("Form Load", ui::describeCurrentException()); }

// Runs one loading step on its own: an exception is shown to the user and the steps after it still
// run.
template <class F>
void pasoCarga(F&& accion) {
    try {
        accion();
    } catch (...) {
        mostrarFalloCarga();
    }
}

// Like pasoCarga but without a message, for steps whose failure should not disturb the user.
template <class F>
void pasoSilencioso(F&& accion) {
    try {
        accion();
    } catch (...) {
    }
}

}  // namespace

F_ARBOL_ERRORES::F_ARBOL_ERRORES(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    qtui::setControlName(*this, "F_ARBOL_ERRORES");
    setWindowIcon(imagen(1));
    fra_ = new QFrame(this);
    qtui::setControlName(*fra_, "fra");
    fra_->setFrameShape(QFrame::StyledPanel);
    qtui::placeTwips(*fra_, 60, 30, 8535, 5955);
    tvw_ = new QTreeWidget(fra_);
    qtui::setControlName(*tvw_, "tvwErrores");
    tvw_->setHeaderHidden(true);
    tvw_->setColumnCount(1);
    // A line wider than the view is read by scrolling sideways, never cut short: the column
    // is as wide as its widest shown line, every shown line measured (the caps
    // on groups and lines keep that to some 1500).
    tvw_->setTextElideMode(Qt::ElideNone);
    tvw_->header()->setStretchLastSection(false);
    tvw_->header()->setResizeContentsPrecision(-1);
    // One refit after a whole burst of openings ("*" opens every group below, one by one).
    const auto ajustarColumna = [this] {
        // The flag keeps a single timer pending however many groups open in one burst. With this
        // as its context, the timer does not fire once the window is gone.
        if (ajustePendiente_) return;
        ajustePendiente_ = true;
        QTimer::singleShot(0, this, [this] {
            ajustePendiente_ = false;
            tvw_->resizeColumnToContents(0);
        });
    };
    QObject::connect(tvw_, &QTreeView::expanded, this, ajustarColumna);
    QObject::connect(tvw_, &QTreeView::collapsed, this, ajustarColumna);
    qtui::placeTwips(*tvw_, 150, 240, 8205, 5235);
    cboImpresoras_ = new QComboBox(fra_);
    qtui::setControlName(*cboImpresoras_, "cboImpresoras");
    qtui::placeTwips(*cboImpresoras_, 150, 5550, 7695, 315);
    cmdImprimir_ = new QToolButton(fra_);
    qtui::setControlName(*cmdImprimir_, "cmdImprimir");
    cmdImprimir_->setIcon(imagenImpresora());
    qtui::placeTwips(*cmdImprimir_, 7920, 5520, 435, 345);
    cmdSalir_ = new QPushButton(this);
    qtui::setControlName(*cmdSalir_, "cmdSalir");
    qtui::setTag(*cmdSalir_, "M_SALIR");
    cmdSalir_->setAutoDefault(false);
    qtui::placeTwips(*cmdSalir_, 7470, 6060, 1125, 465);
    QObject::connect(cmdSalir_, &QPushButton::clicked, this, [this] { accept(); });
    QObject::connect(cmdImprimir_, &QToolButton::clicked, this, [this] { Imprimir(); });
    qtui::placeTwips(*this, 0, 0, 8640, 6585);
    // The size is fixed only after placeTwips has set it, because setFixedSize takes the current
    // size.
    setFixedSize(size());
}

// Items are read from 1, and one beyond the count is taken as empty. With description "no válido",
// field "NIF" and value "123" the result is "NIF: no válido '123'"; without the field it is "no
// válido '123'". A line with nothing but blanks gives an empty string, which cargar skips.
std::string F_ARBOL_ERRORES::TextoLinea(const ErrorArbol& linea) {
    const auto texto = [&](long i) { return i <= linea.count() ? linea[i] : std::string(); };
    const std::string descripcion = texto(1), campo = texto(2), valor = texto(3);
    std::string resultado;
    if (!campo.empty()) resultado = campo + ":";
    if (!descripcion.empty()) resultado = vb::Trim(resultado + " " + descripcion);
    if (!valor.empty()) resultado = vb::Trim(resultado + " '" + valor + "'");
    return vb::Trim(resultado).empty() ? std::string() : resultado;
}

// Loading comes before exec, which blocks until the window is closed.
void F_ARBOL_ERRORES::Mostrar() {
    cargar();
    qtui::centrarEnPantalla(*this);
    exec();
}

void F_ARBOL_ERRORES::cargar() {
    pasoCarga([&] {
        if (!objGestorMensajes) vb::raise(vb::err::ObjectVariableNotSet);
        VentanaMensajesQt ventana(this);
        objGestorMensajes->CargarMensajes(ventana, "M_LISTA_ERRORES");
    });
    pasoCarga([&] { CargarComboImpresoras(); });
    F_AVANCE avance(this);
    const long grupos = colErrores ? colErrores->count() : 0;
    std::string espere;
    // The bounds and texts are set before show because F_AVANCE applies its settings when shown.
    // Without a message manager the step ends before show, and the later calls to Avanzar then do
    // nothing. With fewer than two groups the maximum is not above the minimum, so the bar keeps
    // its earlier bounds.
    pasoCarga([&] {
        avance.lngMaximo = grupos;
        avance.lngMinimo = 1;
        avance.lngIncremento = 1;
        if (!objGestorMensajes) vb::raise(vb::err::ObjectVariableNotSet);
        avance.strTitulo(objGestorMensajes->strMensaje("M_CARGA_ERRORES"));
        avance.strCancelar(objGestorMensajes->strMensaje("M_CANCELAR"));
        espere = objGestorMensajes->strMensaje("M_ESPERE");
        avance.show();
    });
    // clear deletes the tree's items, so the pointers to them are dropped first.
    nodos_.clear();
    tvw_->clear();
    // Fitting the column as each group opens would cost a pass over the tree per group: it is
    // fitted once, when the tree is full.
    QSignalBlocker sinAjustes(tvw_);
    long numero = 0;
    std::unordered_map<std::string, QTreeWidgetItem*> nodosGrupo;  // by folded group key
    if (colErrores) {
        for (const auto& grupo : *colErrores) {
            avance.Avanzar(espere);
            // The group after the last one allowed ends the loop; it and those behind it get no
            // node.
            if (++numero > MaximoGrupos) break;
            QCoreApplication::processEvents();
            QTreeWidgetItem* nodo = nullptr;
            pasoCarga([&] {
                if (grupo->strClavePadre.empty()) {
                    nodo = new QTreeWidgetItem(tvw_);
                } else {
                    // The parent is looked up among the nodes already made, so a parent group must
                    // come before its children in colErrores. Keys are compared in folded form.
                    const auto padre = nodosGrupo.find(vb::foldKey(grupo->strClavePadre));
                    if (padre == nodosGrupo.end())
                        vb::raise(35601, "No se encontró el elemento '" + grupo->strClavePadre + "'");
                    nodo = new QTreeWidgetItem(padre->second);
                    nodo->setIcon(0, imagen(2));
                }
                nodo->setText(0, q(grupo->strDescripcion));
                // emplace does not replace an existing entry: when two groups share a key, later
                // children hang from the first one.
                nodosGrupo.emplace(vb::foldKey(grupo->strClave), nodo);
                nodos_.push_back(nodo);
            });
            pasoCarga([&] {
                // nodo is still null if the step above failed. Raising here turns that into a
                // reported error instead of an access through a null pointer, and the loop goes
                // on.
                if (!nodo) vb::raise(vb::err::ObjectVariableNotSet);
                nodo->setExpanded(grupo->booDesplegado);
            });
            // Runs after the node is made, so a picture of the group's own replaces the folder
            // given to a child group. A top-level group without one has no picture.
            if (grupo->intImagen() > 0)
                pasoCarga([&] {
                    if (!nodo) vb::raise(vb::err::ObjectVariableNotSet);
                    nodo->setIcon(0, imagen(grupo->intImagen()));
                });
            for (const ErrorArbol& linea : grupo->colErrores) {
                pasoCarga([&] {
                    const std::string texto = TextoLinea(linea);
                    if (texto.empty()) return;
                    if (!nodo) vb::raise(vb::err::ObjectVariableNotSet);
                    // Lines are added right after their group and before the next one, and the
                    // listing keeps that order.
                    auto* hoja = new QTreeWidgetItem(nodo);
                    hoja->setText(0, q(texto));
                    hoja->setIcon(0, imagen(1));
                    nodos_.push_back(hoja);
                });
                QCoreApplication::processEvents();
            }
        }
    }
    // Signals are released before the single fit, so groups opened by the user from now on refit
    // the column again.
    sinAjustes.unblock();
    tvw_->resizeColumnToContents(0);
    avance.Descargar(true);
    // From here on resizeEvent has a size to compare with; the resizes before this point are
    // ignored.
    tamañoDiseño_ = size();
    geometriaGuardada_ = true;
}

void F_ARBOL_ERRORES::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (!geometriaGuardada_) return;
    pasoSilencioso([&] {
        // The differences are old size minus new size, so growing from 600 to 620 pixels gives dW
        // = -20, and subtracting it widens the frame, tree and printer list by 20 and moves both
        // buttons right by 20.
        const int dW = tamañoDiseño_.width() - width();
        const int dH = tamañoDiseño_.height() - height();
        if (dW == 0 && dH == 0) return;
        fra_->resize(fra_->width() - dW, fra_->height() - dH);
        tvw_->resize(tvw_->width() - dW, tvw_->height() - dH);
        cmdSalir_->move(cmdSalir_->x() - dW, cmdSalir_->y() - dH);
        cmdImprimir_->move(cmdImprimir_->x() - dW, cmdImprimir_->y() - dH);
        cboImpresoras_->setGeometry(cboImpresoras_->x(), cboImpresoras_->y() - dH, cboImpresoras_->width() - dW,
                                    cboImpresoras_->height());
        // The new size becomes the reference; otherwise the next event would apply this difference
        // a second time.
        tamañoDiseño_ = size();
    });
}

void F_ARBOL_ERRORES::CargarComboImpresoras() {
    pasoSilencioso([&] {
        cboImpresoras_->clear();
        const std::string actual = vb::UCase(vb::Trim(print::printer().deviceName()));
        for (const std::string& nombre : print::Printer::installedPrinters()) {
            cboImpresoras_->addItem(q(nombre));
            // Names are compared trimmed and in upper case. If none matches the current printer,
            // the combo box stays on its first entry.
            if (vb::UCase(vb::Trim(nombre)) == actual) cboImpresoras_->setCurrentIndex(cboImpresoras_->count() - 1);
        }
    });
    // Outside the silent step, so the button reflects whatever entries were added even when
    // listing the printers failed halfway.
    cmdImprimir_->setEnabled(cboImpresoras_->count() > 0);
}

void F_ARBOL_ERRORES::seleccionarImpresora() {
    if (cboImpresoras_->currentIndex() < 0) return;
    print::printer().selectPrinter(vb::UCase(vb::Trim(cboImpresoras_->currentText().toStdString())));
}

std::vector<ListadoArbolErrores::Entrada> F_ARBOL_ERRORES::entradas() const {
    std::vector<ListadoArbolErrores::Entrada> lista;
    for (const QTreeWidgetItem* nodo : nodos_) {
        long nivel = 0;
        // Depth is the number of ancestors: 0 for a top-level group, 1 for its lines and child
        // groups, 2 for the lines of those.
        for (const QTreeWidgetItem* p = nodo->parent(); p; p = p->parent()) ++nivel;
        lista.push_back({nodo->text(0).toStdString(), nivel});
    }
    return lista;
}

void F_ARBOL_ERRORES::Imprimir() {
    ui::BusyPointer reloj;
    if (cboImpresoras_->count() == 0) return;
    // Each step is guarded separately: if the printer cannot be selected or turned to portrait,
    // the listing is still printed with the settings in force.
    pasoSilencioso([&] { seleccionarImpresora(); });
    pasoSilencioso([&] { print::printer().setOrientation(static_cast<int>(print::Orientation::Portrait)); });
    std::vector<std::string> lineas;
    // If composing fails, lineas stays empty and the print call below returns without opening a
    // document.
    pasoSilencioso([&] { lineas = ListadoArbolErrores::ComponerListado(entradas()); });
    const std::string idioma = objGestorMensajes ? objGestorMensajes->strIdioma : std::string();
    pasoSilencioso([&] {
        ListadoArbolErrores::Imprimir(lineas, windowTitle().toStdString(), strModelo_, idioma, lngTamaLetraListado);
    });
}
