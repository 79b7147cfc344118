/*
 * Shows the pages of a print-record file one at a time on a surface that can be dragged, and
 * prints drafts of them. The first show prepares the controls and queues Form_Activate, which
 * reads the page index and loads page 1; from then on paging, typing and searching all end in
 * CargarPagina. Page numbers count from 1 and index the optional indice_, which the methods test
 * before use. ocupado_ keeps a load from being re-entered and the window from closing meanwhile.
 * Draft printing reads its pages again from the file, so the page on screen is left alone. Closing
 * releases the state and leaves booImprimir as the user's answer.
 */
#include "print/engine/F_PREVIEW.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <cmath>

#include "common/clsGesMSG.h"
#include "common/ui/VentanaMensajesQt.h"
#include "common/ui/clsManejadorControles.h"
#include "platform/print/Printer.h"
#include "platform/qtui/FormControls.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"
#include "print/engine/B_Impresion.h"
#include "print/engine/ClsProcesadorImpresion.h"
#include "print/engine/F_LISTA_PAGINAS.h"
#include "print/engine/F_OPCIMP.h"

namespace {

// At 15 twips to a pixel one step is 100 pixels.
constexpr int PasoMover = 1500;  // twips

int px(double twips) { return qtui::twipsToPixels(twips); }

std::string normal(const std::string& texto) { return vb::UCase(vb::Trim(texto)); }

template <class W>
W* control(QWidget* padre, const char* nombre, int indice = -1) {
    auto* w = new W(padre);
    qtui::setControlName(*w, nombre, indice);
    return w;
}

}  // namespace

// The page surface: the page image at screen scale (15 twips to a pixel), dragged with the mouse.
class F_PREVIEW::Superficie : public QWidget {
public:
    explicit Superficie(F_PREVIEW& ventana, QWidget* padre) : QWidget(padre), ventana_(ventana) {
        setCursor(Qt::PointingHandCursor);
        setAutoFillBackground(false);
    }

    // Takes the size from the image, so a page of 9000 twips across gets a surface 600 pixels
    // wide; the position is left to Centrar or the user.
    void mostrar(const print::PageImage& imagen) {
        const QSizeF tamano = imagen.sizeTwips();
        resize(px(tamano.width()), px(tamano.height()));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (ventana_.imagen_.isNull()) return;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The image replays in twips, so the painter is scaled down to pixels first.
        painter.scale(1.0 / qtui::TwipsPerPixel, 1.0 / qtui::TwipsPerPixel);
        ventana_.imagen_.replay(painter);
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) {
            ventana_.arrastrando_ = false;
            return;
        }
        // A second press during a drag must not reset the starting point, or the page would jump.
        if (ventana_.arrastrando_) return;
        ventana_.arrastrando_ = true;
        // Global coordinates are needed because the surface moves under the pointer, which would
        // shift local ones with each step.
        ventana_.pulsacion_ = event->globalPosition().toPoint();
        ventana_.posicionPagina_ = pos();
        setCursor(Qt::ClosedHandCursor);
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (!(event->buttons() & Qt::LeftButton) || !ventana_.arrastrando_) {
            ventana_.arrastrando_ = false;
            return;
        }
        // Computed from the start of the drag, so rounding or skipped events do not add up: a page
        // at (100, 20) pressed at (500, 300) and dragged to (530, 290) goes to (130, 10).
        const QPoint destino = ventana_.posicionPagina_ + (event->globalPosition().toPoint() - ventana_.pulsacion_);
        if (destino != pos()) move(destino);
    }
    void mouseReleaseEvent(QMouseEvent*) override {
        setCursor(Qt::PointingHandCursor);
        ventana_.arrastrando_ = false;
    }

private:
    F_PREVIEW& ventana_;
};

// Builds the controls in code at their design positions in twips. Texts and roles that depend on
// lngTipoPreview wait for Form_Load, because the caller sets that field after construction.
F_PREVIEW::F_PREVIEW() {
    qtui::setControlName(*this, "F_PREVIEW");
    setWindowTitle(QStringLiteral("Previsualización _"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    qtui::placeTwips(*this, 0, 0, 11565, 8460);

    picArriba_ = control<QWidget>(this, "picArriba");
    qtui::placeTwips(*picArriba_, 0, 0, 11565, 615);
    lblNumHoja_ = control<QLabel>(picArriba_, "lblNumHoja");
    lblNumHoja_->setText(QStringLiteral("0"));
    lblNumHoja_->setAlignment(Qt::AlignCenter);
    lblNumHoja_->setAutoFillBackground(true);
    QPalette blanco = lblNumHoja_->palette();
    blanco.setColor(QPalette::Window, Qt::white);
    lblNumHoja_->setPalette(blanco);
    QFont negrita = lblNumHoja_->font();
    negrita.setBold(true);
    negrita.setPointSize(12);
    lblNumHoja_->setFont(negrita);
    qtui::placeTwips(*lblNumHoja_, 60, 90, 855, 435);
    lblDescripcionHoja_ = control<QLabel>(picArriba_, "lblDescripcionHoja");
    lblDescripcionHoja_->setText(QStringLiteral("Descripción de la hoja _"));
    qtui::placeTwips(*lblDescripcionHoja_, 1020, 150, 6900, 315);
    const double anchos[2] = {1545, 1335};
    const double izquierdas[2] = {8160, 9780};
    for (int i = 0; i < 2; ++i) {
        cmd_[i] = control<QPushButton>(picArriba_, "cmd", i);
        cmd_[i]->setAutoDefault(false);
        qtui::placeTwips(*cmd_[i], izquierdas[i], 90, anchos[i], 435);
    }
    cmd_[1]->setText(QStringLiteral("CERRAR _"));
    connect(cmd_[0], &QPushButton::clicked, this, [this] { Cerrar(true); });
    connect(cmd_[1], &QPushButton::clicked, this, [this] { Cerrar(false); });

    picFondo_ = control<QWidget>(this, "picFondo");
    picFondo_->setAutoFillBackground(true);
    QPalette gris = picFondo_->palette();
    gris.setColor(QPalette::Window, QColor(128, 128, 128));
    picFondo_->setPalette(gris);
    qtui::placeTwips(*picFondo_, 0, 630, 11565, 7245);
    picPagina_ = new Superficie(*this, picFondo_);
    qtui::setControlName(*picPagina_, "picPagina");
    picPagina_->hide();

    fraBotones_ = control<QWidget>(this, "fraBotones");
    qtui::placeTwips(*fraBotones_, (11565 - 4695) / 2.0, 7920, 4695, 495);
    // indice is the slot in cmdPaginacion_ and the action number, not the place in the strip: the
    // buttons appear as 0, 1, 2, 3, 6, 4, and slot 5 gets none.
    struct Boton {
        int indice;
        const char* simbolo;
        const char* ayuda;
    };
    const Boton botones[] = {{0, "|<", "TTT:PRIMERA_PAGINA"},      {1, "<", "TTT:PAGINA_ANTERIOR"},
                             {2, ">", "TTT:PAGINA_SIGUIENTE"},     {3, ">|", "TTT:ULTIMA_PAGINA"},
                             {6, "?", "TTT:BUSCAR_PAGINA"},        {4, "B", "TTT:IMPRESION_BORRADOR"}};
    double x = 0;
    for (const Boton& boton : botones) {
        // The page box sits between the previous and next buttons: two buttons of 450 twips with
        // their gaps put it at 900, and the next button then starts at 2790.
        if (boton.indice == 2) {
            txtPagina_ = control<QLineEdit>(fraBotones_, "txtPagina");
            txtPagina_->setAlignment(Qt::AlignCenter);
            QFont letra = txtPagina_->font();
            letra.setPointSizeF(9.75);
            txtPagina_->setFont(letra);
            qtui::placeTwips(*txtPagina_, x, 37, 1875, 360);
            x += 1875 + 15;
        }
        auto* b = control<QToolButton>(fraBotones_, "cmdPaginacion", boton.indice);
        b->setText(QString::fromLatin1(boton.simbolo));
        b->setToolTip(QString::fromLatin1(boton.ayuda));
        qtui::placeTwips(*b, x, 0, 435, 435);
        x += 435 + 15;
        cmdPaginacion_[boton.indice] = b;
        const int i = boton.indice;
        connect(b, &QToolButton::clicked, this, [this, i] {
            if (i <= 3) Paginar(i);
            else if (i == 6) BuscarPagina();
            else if (i == 4) ImprimirBorrador();
        });
    }

    picMover_ = control<QWidget>(this, "picMover");
    picMover_->setAutoFillBackground(true);
    QPalette claro = picMover_->palette();
    claro.setColor(QPalette::Window, QColor(224, 224, 224));
    picMover_->setPalette(claro);
    qtui::placeTwips(*picMover_, 11565 - 915 - 360, 630 + 7245 - 915 - 240, 915, 915);
    struct Flecha {
        const char* simbolo;
        const char* tag;
        double x, y;
    };
    const Flecha flechas[5] = {{"\u25C0", "IZ", 0, 322}, {"\u25B2", "AR", 322, 0}, {"\u25B6", "DE", 645, 322},
                               {"\u25BC", "AB", 322, 645}, {"\u25CF", "CE", 322, 322}};
    for (int i = 0; i < 5; ++i) {
        // Each arrow is a pair on the same spot: a normal button and a blue one, created later and
        // so stacked above it. The blue one covers the other while shown, hence both are connected
        // to Mover.
        for (int gemelo = 0; gemelo < 2; ++gemelo) {
            auto* b = control<QToolButton>(picMover_, gemelo == 0 ? "imgMover" : "imgAzul", i);
            b->setText(QString::fromUtf8(flechas[i].simbolo));
            b->setAutoRaise(true);
            qtui::setTag(*b, flechas[i].tag);
            b->setToolTip(QString::fromLatin1(i == 4 ? "TTT:CENTRAR" : "TTT:MOVER"));
            qtui::placeTwips(*b, flechas[i].x, flechas[i].y, 270, 270);
            connect(b, &QToolButton::clicked, this, [this, i] { Mover(i); });
            (gemelo == 0 ? imgMover_ : imgAzul_)[i] = b;
        }
        QPalette azul = imgAzul_[i]->palette();
        azul.setColor(QPalette::ButtonText, QColor(0, 0, 200));
        imgAzul_[i]->setPalette(azul);
        imgAzul_[i]->hide();
    }
    // Must come after the last control is created, as findChildren sees just those that exist.
    // Filtering the children lets the page keys work whichever of them has the focus.
    for (QWidget* hijo : findChildren<QWidget*>()) hijo->installEventFilter(this);
}

F_PREVIEW::~F_PREVIEW() = default;

QWidget* F_PREVIEW::picPagina() const { return picPagina_; }

// Falls back to the message code itself when there is no message manager, so labels are not left
// blank.
std::string F_PREVIEW::texto(const char* codigo) const {
    return objPI && objPI->objGesMensajes() ? objPI->objGesMensajes()->strMensaje(codigo) : std::string(codigo);
}

void F_PREVIEW::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!cargado_) {
        cargado_ = true;
        Form_Load();
        setWindowState(windowState() | Qt::WindowMaximized);
        // Queued so that the page is loaded and centred once the event loop runs again, after the
        // request to maximise, and not inside the show event.
        QTimer::singleShot(0, this, [this] { Form_Activate(); });
    }
}

void F_PREVIEW::Form_Load() {
    ui::trapped<bool>("Form_Load", false, [&] {
        booActivo = true;
        booImprimir = false;
        paginaActual_ = 0;
        manejador_ = std::make_unique<clsManejadorControles>();
        // Type 0 offers printing and closing, 1 closing alone, and 2 obtaining the declaration or
        // cancelling, without the draft button.
        if (lngTipoPreview == 0) {
            cmd_[0]->setText(QString::fromStdString(texto("IMPRIMIR")));
            cmd_[1]->setText(QString::fromStdString(texto("CERRAR")));
        } else if (lngTipoPreview == 1) {
            cmd_[0]->hide();
            cmd_[1]->setText(QString::fromStdString(texto("CERRAR")));
        } else if (lngTipoPreview == 2) {
            cmd_[0]->setText(QString::fromStdString(texto("OBTENER_DECLARACION")));
            cmd_[1]->setText(QString::fromStdString(texto("CANCELAR")));
            cmdPaginacion_[4]->hide();
        }
        // Commands wide enough for their texts, kept against the right end of the strip.
        int derecha = cmd_[1]->geometry().right();
        for (int i = 1; i >= 0; --i) {
            const int ancho = std::max(cmd_[i]->width(), cmd_[i]->sizeHint().width());
            // QRect's right() is x + width - 1, hence the + 1. With cmd_[1] at x 652 and 89 wide,
            // derecha is 740; if the text needs 100, x becomes 641, and the right edge for cmd_[0]
            // is 641 - 6 = 635.
            cmd_[i]->setGeometry(derecha - ancho + 1, cmd_[i]->y(), ancho, cmd_[i]->height());
            derecha = cmd_[i]->x() - px(90);
        }
        manejador_->InicializarFormularioNormal(this);
        manejador_->AsignarControlAdaptable(picFondo_, true, true, false, false);
        manejador_->AsignarControlAdaptable(picArriba_, true, false, false, false);
        manejador_->AsignarControlAdaptable(cmd_[0], false, false, true, false);
        manejador_->AsignarControlAdaptable(cmd_[1], false, false, true, false);
        manejador_->AsignarControlAdaptable(fraBotones_, false, false, false, true);
        manejador_->AsignarControlAdaptable(lblDescripcionHoja_, true, false, false, false);
        manejador_->AsignarControlAdaptable(picMover_, false, false, true, true);
        primeraActivacion_ = true;
        return true;
    });
}

void F_PREVIEW::Form_Activate() {
    // The window may have been closed before the queued call arrives; descargado_ stops it from
    // loading into released state.
    if (!primeraActivacion_ || descargado_) return;
    primeraActivacion_ = false;
    ui::trapped<bool>("Form_Activate", false, [&] {
        if (objPI && objPI->objGesMensajes()) {
            VentanaMensajesQt ventana(this);
            objPI->objGesMensajes()->CargarMensajes(ventana, "PREVISUALIZACION", true);
        }
        // Stays empty when there is no index to work with; CargarPagina then leaves the paging
        // controls disabled and shows no page.
        indice_ = B_FUN_IMAGEN::colCargarIndicePaginas(strFichero, cabecera_);
        CargarPagina(1, true);
        return true;
    });
}

// Loads one page, draws it and sets the controls to match. Everything is disabled first and
// enabled again according to the outcome. p_booCentrar is true for the first page; later loads
// pass false and keep the place to which the user moved the surface.
void F_PREVIEW::CargarPagina(long p_lngPagina, bool p_booCentrar) {
    // The message box below runs its own event loop, so another request could arrive in the middle
    // of a load; it is dropped.
    if (ocupado_) return;
    ocupado_ = true;
    for (QToolButton* b : cmdPaginacion_)
        if (b) b->setEnabled(false);
    cmdPaginacion_[6]->setEnabled(true);
    // Emptied before loading, so that after a failed load ImprimirBorrador finds no page and does
    // nothing.
    paginaMostrada_.reset();
    cmd_[0]->setEnabled(false);
    cmd_[1]->setEnabled(false);
    txtPagina_->setEnabled(false);
    ui::trapped<bool>("CargarPagina", false, [&] {
        if (!indice_) return true;
        // An index without entries ends here too, since page 1 is then past the end. paginaActual_
        // keeps its former value.
        if (p_lngPagina < 1 || p_lngPagina > entradas()) {
            ui::msgBox("No se puede cargar la página " + std::to_string(p_lngPagina) + ".", ui::style::Information);
            txtPagina_->setEnabled(true);
            return true;
        }
        // Set before the page is read, so that a page that cannot be read still counts as the
        // current one and its neighbours can be reached.
        paginaActual_ = p_lngPagina;
        MostrarNumeroPagina();
        auto pagina = B_FUN_IMAGEN::colCargarPagina_PorIndice(strFichero,
                                                              (*indice_)[static_cast<std::size_t>(p_lngPagina - 1)]);
        if (pagina) {
            const auto propiedad = [&](const char* nombre) {
                const auto* encontrada = pagina->PROPIEDADES ? pagina->PROPIEDADES->find(nombre) : nullptr;
                return encontrada ? encontrada->VALOR : std::string();
            };
            lblNumHoja_->setText(QString::fromStdString(propiedad("NUM_HOJA")));
            lblDescripcionHoja_->setText(QString::fromStdString(propiedad("DESCRIPCION")));
            bool dibujada = false;
            {
                ui::BusyPointer reloj;
                dibujada = B_FUN_IMAGEN::booCargarImpresoEnPictureBox(
                    imagen_, cabecera_, propiedad("PREIMPRESO_WMF"), &*pagina, "", "", false,
                    objPI ? objPI->almohadilla : print_engine::HashSign::AsApostrophe);
            }
            if (dibujada) {
                picPagina_->mostrar(imagen_);
                // Kept once it has been drawn, which makes paginaMostrada_ mean a page that is
                // really on the surface.
                paginaMostrada_ = std::move(pagina);
            }
        }
        const long n = entradas();
        // On page 1 of 3 first and previous stay disabled while next and last come on; with a
        // single page all four stay disabled.
        if (n > 1) {
            const bool primera = paginaActual_ == 1;
            const bool ultima = paginaActual_ == n;
            cmdPaginacion_[0]->setEnabled(!primera);
            cmdPaginacion_[1]->setEnabled(!primera);
            cmdPaginacion_[2]->setEnabled(!ultima);
            cmdPaginacion_[3]->setEnabled(!ultima);
        }
        cmdPaginacion_[4]->setEnabled(true);
        txtPagina_->setEnabled(true);
        return true;
    });
    // From here on the steps stand outside the trapped block, so its early returns reach them too.
    // Without them the window would stay busy and closeEvent would refuse to close it.
    if (p_booCentrar) Centrar(300);
    picPagina_->setVisible(true);
    cmd_[0]->setEnabled(true);
    cmd_[1]->setEnabled(true);
    ocupado_ = false;
}

// Centres across and puts the top at p_lngArriba twips, 300 being 20 pixels. A page wider than the
// background starts at 0, so its left edge is not cut off.
void F_PREVIEW::Centrar(long p_lngArriba) {
    const int izquierda = std::max(0, (picFondo_->width() - picPagina_->width()) / 2);
    picPagina_->move(izquierda, px(p_lngArriba));
}

// 0 goes to the first page, 1 back, 2 forward and 3 to the last. The result is held within 1 and
// entradas(), so going forward from the last page loads that page again.
void F_PREVIEW::Paginar(int i) {
    ui::trapped<bool>(" ", false, [&] {
        if (!indice_) return true;
        long destino = 1;
        if (i == 1) destino = paginaActual_ - 1;
        else if (i == 2) destino = paginaActual_ + 1;
        else if (i == 3) destino = entradas();
        if (destino < 1) destino = 1;
        else if (destino > entradas()) destino = entradas();
        CargarPagina(destino, false);
        return true;
    });
}

void F_PREVIEW::MostrarNumeroPagina() {
    txtPagina_->setText(QString::fromStdString(std::to_string(paginaActual_) + " / " + std::to_string(entradas())));
}

// ValLong takes the number the text starts with, so an untouched "3 / 12" means page 3. A number
// out of range is ignored and the text stays until the box loses the focus.
void F_PREVIEW::IrAPaginaTecleada() {
    const std::optional<std::int32_t> pagina = vb::ValLong(txtPagina_->text().toStdString());
    if (indice_ && pagina && *pagina >= 1 && *pagina <= entradas()) CargarPagina(*pagina, false);
}

void F_PREVIEW::BuscarPagina() {
    if (!indice_) return;
    F_LISTA_PAGINAS lista(this);
    lista.objGesMensajes = objPI ? objPI->objGesMensajes() : nullptr;
    lista.lngPaginaSeleccionada = paginaActual_;
    lista.colPaginas = &*indice_;
    lista.exec();
    // An accepted list has a row from 1 up, since F_LISTA_PAGINAS refuses to close on 0.
    if (lista.booAceptar) CargarPagina(lista.lngPaginaSeleccionada, false);
}

// Puts the draft wording in place of the reference in fields that hold nothing else. The field is
// trimmed and upper-cased but strReferencia is not, so it must already have that form: "AB1"
// matches " ab1 ", while "ab1" would match nothing.
void F_PREVIEW::MarcarBorrador(std::vector<B_FUN_IMAGEN::RegistroPropiedades>& p_campos) const {
    // An empty reference would otherwise equal each blank field and stamp the draft text on them.
    if (strReferencia.empty()) return;
    for (auto& campo : p_campos)
        if (auto* valor = campo.find("VALOR"); valor && normal(valor->VALOR) == strReferencia)
            valor->VALOR = texto("BORRADOR");
}

// Lets the user choose in F_OPCIMP and sends each chosen page as a document of its own. It needs a
// page on screen and objPI, which supplies the messages and does the printing.
void F_PREVIEW::ImprimirBorrador() {
    if (!indice_ || !paginaMostrada_ || entradas() == 0 || !objPI) return;
    F_OPCIMP opciones(this);
    opciones.objGestorMensajes = objPI->objGesMensajes();
    opciones.lngPaginaMin = 1;
    opciones.lngPaginaMax = entradas();
    opciones.lngPaginaActual = paginaActual_;
    opciones.strImpresora = strImpresora;
    opciones.colPaginasDocumento = &*indice_;
    opciones.exec();
    if (!opciones.booAceptar) return;
    ui::BusyPointer reloj;
    // The states are saved before everything is disabled, so that RecuperarEstadoControles can
    // bring back the earlier mix, such as a disabled next button on the last page.
    manejador_->GuardarEstadoControles(this);
    manejador_->DeshabilitarControles(this);
    print::FileNoticeGroup avisoFicheros;  // one job a page: their files are told together
    ui::trapped<bool>(" ", false, [&] {
        // Copies outside and pages inside give collated sets: two copies of pages 3 and 4 come out
        // as 3, 4, 3, 4.
        for (long copia = 1; copia <= opciones.lngCopias; ++copia) {
            for (long numero : opciones.colPaginas) {
                // Reads a fresh copy each time, so MarcarBorrador changes neither the page on
                // screen nor the file.
                auto pagina =
                    B_FUN_IMAGEN::colCargarPagina_PorIndice(strFichero, (*indice_)[static_cast<std::size_t>(numero - 1)]);
                // One unreadable page ends the whole run, including the copies still to come;
                // pages already sent stay sent.
                if (!pagina) return true;
                MarcarBorrador(pagina->CAMPOS);
                print::printer().setDocumentName(windowTitle().toStdString());
                B_Impresion::ImprimirPaginaImpresora(*objPI, cabecera_, *pagina, opciones.strImpresora,
                                                     booMostrarEjemplarNoValido, "");
            }
        }
        return true;
    });
    manejador_->RecuperarEstadoControles(this);
}

// Moves the view, not the paper: the left arrow "IZ" shifts the surface 100 pixels to the right to
// uncover its left side, and the up arrow shifts it down. "CE" centres it again near the top.
void F_PREVIEW::Mover(int i) {
    ui::BusyPointer reloj;
    const std::string tag = normal(qtui::tag(*imgMover_[i]));
    const int paso = px(PasoMover);
    if (tag == "IZ") picPagina_->move(picPagina_->x() + paso, picPagina_->y());
    else if (tag == "DE") picPagina_->move(picPagina_->x() - paso, picPagina_->y());
    else if (tag == "AR") picPagina_->move(picPagina_->x(), picPagina_->y() + paso);
    else if (tag == "AB") picPagina_->move(picPagina_->x(), picPagina_->y() - paso);
    else if (tag == "CE") Centrar(10);
    // Handles pending events, the repaint among them, while the busy pointer is still shown.
    QCoreApplication::processEvents();
}

void F_PREVIEW::Cerrar(bool p_booImprimir) {
    // Stored before close(), so that the answer is in place when closeEvent clears booActivo.
    // Closing from the title bar leaves the false set by Form_Load.
    booImprimir = p_booImprimir;
    if (manejador_) manejador_->DeshabilitarControles(this);
    close();
}

void F_PREVIEW::closeEvent(QCloseEvent* event) {
    // A load in progress still uses the index and objPI, which are let go below, so closing is
    // refused until it ends.
    if (ocupado_) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
    // Marks the window as finished for a Form_Activate still waiting in the queue. objPI is just
    // dropped, not deleted, and booActivo turns false last, when the rest has been released.
    descargado_ = true;
    paginaMostrada_.reset();
    manejador_.reset();
    indice_.reset();
    objPI = nullptr;
    booActivo = false;
}

void F_PREVIEW::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // manejador_ is missing before Form_Load and after closing, and resize events can come at both
    // times.
    if (manejador_) manejador_->Resize(this);
    // Done after Resize so that this horizontal position wins; the vertical one is kept. In a
    // window narrower than the strip it starts at 0.
    if (fraBotones_) fraBotones_->move(std::max(0, (width() - fraBotones_->width()) / 2), fraBotones_->y());
}

// Sees the events of the child controls before they do. Returning true consumes a key; the focus
// and pointer cases go on to the control as usual.
bool F_PREVIEW::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->modifiers() == Qt::NoModifier && (tecla->key() == Qt::Key_PageUp || tecla->key() == Qt::Key_PageDown)) {
            QToolButton* boton = cmdPaginacion_[tecla->key() == Qt::Key_PageUp ? 1 : 2];
            // Clicking the button takes the same path as the mouse and respects its disabled
            // state. The key is consumed either way, so the focused control does not act on it.
            if (boton->isEnabled()) boton->click();
            return true;
        }
        if (watched == txtPagina_ && (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)) {
            IrAPaginaTecleada();
            return true;
        }
    } else if (watched == txtPagina_ && event->type() == QEvent::FocusIn) {
        // Delayed because the mouse press that brings the focus would place the cursor afterwards
        // and undo the selection.
        QTimer::singleShot(0, txtPagina_, [this] { txtPagina_->selectAll(); });
    } else if (watched == txtPagina_ && event->type() == QEvent::FocusOut) {
        // Typed text that was not confirmed with Enter is replaced by the current page and total.
        MostrarNumeroPagina();
    } else if (event->type() == QEvent::Enter || event->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < 5; ++i) {
            if (watched != imgMover_[i]) continue;
            // Entering an arrow shows its blue twin and hides the other four; a press that reaches
            // the normal button hides all five.
            for (int j = 0; j < 5; ++j) imgAzul_[j]->setVisible(j == i && event->type() == QEvent::Enter);
        }
    }
    return QWidget::eventFilter(watched, event);
}
