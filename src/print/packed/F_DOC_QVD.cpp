/*
 * Shows the pages of a QVD document in a window and lets the user turn, drag, list, print and save
 * them. The constructor builds the controls and runs Form_Load; the first show sets the captions
 * and queues Form_Activate, which loads the messages and then page 1. Page changes from buttons,
 * keys, the number box and the page list all end in CargarPagina, which draws into picPagina_.
 * booAbrirDocumento fills colDocumentos_ and sets lngDocumento_, the number from which objDocQVD
 * finds the document that the other commands work on. Settings, library and messages come through
 * objGesDoc, and the accessors give null or empty text without it.
 */
#include "print/packed/F_DOC_QVD.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <cmath>

#include "common/UTL_FIC.h"
#include "common/UTL_FINI.h"
#include "common/ui/VentanaMensajesQt.h"
#include "common/ui/clsManejadorControles.h"
#include "platform/print/Printer.h"
#include "platform/print/PageImage.h"
#include "platform/qtui/FormControls.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Currency.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"
#include "print/engine/B_Impresion.h"
#include "print/engine/ClsProcesadorImpresion.h"
#include "print/engine/F_LISTA_PAGINAS.h"
#include "print/engine/F_OPCIMP.h"
#include "print/packed/clsDocQVD.h"

namespace {

constexpr int PasoMover = 1500;  // twips
// The folder the dialogs start in when none is remembered: the root of the system's disk.
constexpr const char* CarpetaPorDefecto = "/";
constexpr const char* SeccionOpciones = "Opciones";

int px(double twips) { return qtui::twipsToPixels(twips); }
// Rounds to the nearest twip, halves away from zero, so positions held in twips are whole numbers.
long twips(double pixels) { return std::lround(pixels * qtui::TwipsPerPixel); }

std::string normal(const std::string& texto) { return vb::UCase(vb::Trim(texto)); }

// The leading number of a text, rounded to a whole number as the runtime rounds; 0 when it
// does not fit.
long numeroEntero(const std::string& texto) {
    // Halves go to the even neighbour: "2.5" gives 2 and "3.5" gives 4. The limit keeps the cast
    // defined where long has 32 bits, and a text without a number also ends as 0, which the
    // callers' range tests from 1 upwards refuse.
    const double numero = vb::roundTo(vb::Val(texto), 0, vb::Rounding::HalfEven);
    return std::fabs(numero) < 2147483647.0 ? static_cast<long>(numero) : 0;
}

// Creates a named child control. The parent owns it, so the pointers kept in the members are never
// deleted here.
template <class W>
W* control(QWidget* padre, const char* nombre, int indice = -1) {
    auto* w = new W(padre);
    qtui::setControlName(*w, nombre, indice);
    return w;
}

void colorFondo(QWidget& w, const QColor& color) {
    // A plain child widget does not paint its palette's background unless it is told to fill
    // itself.
    w.setAutoFillBackground(true);
    QPalette paleta = w.palette();
    paleta.setColor(QPalette::Window, color);
    w.setPalette(paleta);
}

QFont letra(QFont base, double puntos, bool negrita) {
    base.setPointSizeF(puntos);
    base.setBold(negrita);
    return base;
}

}  // namespace

// Controls are placed by hand in twips, with no layout, which is why resizeEvent has to move and
// stretch them. Each one must exist before Form_Load runs at the end, since that registers them
// with the control manager.
F_DOC_QVD::F_DOC_QVD(QWidget* parent) : QWidget(parent, Qt::Window) {
    qtui::setControlName(*this, "F_DOC_QVD");
    setWindowTitle(QStringLiteral("Visor de Documento QVD"));
    setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    setFocusPolicy(Qt::ClickFocus);
    qtui::placeTwips(*this, 0, 0, 11655, 8535);

    toolbar_ = new QToolBar(this);
    qtui::setControlName(*toolbar_, "Toolbar1");
    toolbar_->setMovable(false);
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toolbar_->setIconSize(QSize(16, 16));
    qtui::placeTwips(*toolbar_, 0, 0, 11655, 570);
    struct Boton {
        const char* clave;
        const char* texto;
        QStyle::StandardPixmap imagen;
    };
    // A row with a null clave stands for a separator.
    const Boton botones[] = {{"ABRIR", "&Abrir", QStyle::SP_DialogOpenButton},
                             {"GUARDAR", "&Guardar", QStyle::SP_DialogSaveButton},
                             {nullptr, nullptr, {}},
                             {"BUSCAR", "&Buscar", QStyle::SP_FileDialogDetailedView},
                             {"IMPRIMIR", "&Imprimir", QStyle::SP_FileDialogContentsView},
                             {nullptr, nullptr, {}},
                             {"SALIR", "&Salir", QStyle::SP_DialogCloseButton}};
    for (const Boton& boton : botones) {
        if (!boton.clave) {
            toolbar_->addSeparator();
            continue;
        }
        QIcon icono = QIcon::fromTheme(std::string_view(boton.clave) == "IMPRIMIR" ? "document-print" : "");
        // The style's own icon steps in wherever the theme supplies none.
        if (icono.isNull()) icono = style()->standardIcon(boton.imagen);
        QAction* accion = toolbar_->addAction(icono, QString::fromUtf8(boton.texto));
        // The object name carries the command key: botonToolbar searches by it and showEvent
        // builds the message codes from it. Separators keep an empty name.
        accion->setObjectName(boton.clave);
        // The lambda outlives the loop, so it captures its own copy of the key.
        const std::string clave = boton.clave;
        connect(accion, &QAction::triggered, this, [this, clave] { Toolbar1_ButtonClick(clave); });
    }

    picFondo_ = control<QWidget>(this, "picFondo");
    colorFondo(*picFondo_, QColor(128, 128, 128));
    qtui::placeTwips(*picFondo_, 0, 600, 11655, 7335);
    picPagina_ = control<QLabel>(picFondo_, "picPagina");
    colorFondo(*picPagina_, Qt::white);
    picPagina_->setCursor(Qt::OpenHandCursor);
    picPagina_->setMouseTracking(true);  // a move without the button ends a drag
    qtui::placeTwips(*picPagina_, 2550, 1440, 1905, 1275);
    picPagina_->installEventFilter(this);
    picFondo_->installEventFilter(this);
    // Stays hidden; IniciarArrastre borrows its closed-hand cursor for the time of a drag.
    picIcono_ = control<QLabel>(picFondo_, "picIcono");
    picIcono_->setCursor(Qt::ClosedHandCursor);
    qtui::placeTwips(*picIcono_, 1080, 2430, 525, 615);
    picIcono_->hide();

    fraBotones_ = control<QWidget>(this, "fraBotones");
    qtui::placeTwips(*fraBotones_, 3960, 8010, 3735, 495);
    struct Paginacion {
        int indice;
        double izquierda;
        const char* simbolo;
        const char* consejo;
    };
    // The page list and print buttons lie beyond the bar's right edge: the toolbar reaches them.
    const Paginacion paginacion[] = {{0, 30, "|\u25C0", "TTT:PRIMERA_PAGINA"},
                                     {1, 450, "\u25C0", "TTT:PAGINA_ANTERIOR"},
                                     {2, 2850, "\u25B6", "TTT:PAGINA_SIGUIENTE"},
                                     {3, 3270, "\u25B6|", "TTT:ULTIMA_PAGINA"},
                                     {6, 3780, "?", "TTT:BUSCAR_PAGINA"},
                                     {4, 4230, "B", "TTT:IMPRESION_BORRADOR"}};
    for (const Paginacion& p : paginacion) {
        auto* boton = control<QToolButton>(fraBotones_, "cmdPaginacion", p.indice);
        boton->setText(QString::fromUtf8(p.simbolo));
        boton->setToolTip(QString::fromLatin1(p.consejo));
        qtui::placeTwips(*boton, p.izquierda, 30, 435, 435);
        const int i = p.indice;
        connect(boton, &QToolButton::clicked, this, [this, i] { cmdPaginacion_Click(i); });
        // The slot is the command index, not the row's place in the table. No row has index 5, so
        // code that walks the whole array tests each pointer first.
        cmdPaginacion_[p.indice] = boton;
    }
    txtPagina_ = control<QLineEdit>(fraBotones_, "txtPagina");
    txtPagina_->setAlignment(Qt::AlignCenter);
    txtPagina_->setFont(letra(txtPagina_->font(), 9.75, false));
    txtPagina_->setText(QStringLiteral("0 "));
    // The filter handles Enter and the focus changes of the number box.
    txtPagina_->installEventFilter(this);
    qtui::placeTwips(*txtPagina_, 930, 60, 1875, 360);

    picMover_ = control<QWidget>(this, "picMover");
    colorFondo(*picMover_, QColor(0xE0, 0xE0, 0xE0));
    qtui::placeTwips(*picMover_, 10740, 7020, 915, 915);
    struct Flecha {
        const char* simbolo;
        const char* tag;
        double x, y, xAzul, yAzul;
    };
    // Each row makes two buttons at nearly the same spot, a plain one and a blue one for
    // highlighting. The tag tells imgMover_Click the direction: IZ, DE, AR and AB shift the page,
    // CE centres it.
    const Flecha flechas[5] = {{"\u25C0", "IZ", 45, 300, 50, 300},
                               {"\u25B2", "AR", 300, 45, 300, 45},
                               {"\u25B6", "DE", 560, 300, 555, 300},
                               {"\u25BC", "AB", 300, 560, 300, 555},
                               {"\u25CF", "CE", 300, 300, 300, 300}};
    for (int i = 0; i < 5; ++i) {
        // The blue button is created second and so lies above its plain twin when it is visible.
        for (int azul = 0; azul < 2; ++azul) {
            auto* b = control<QToolButton>(picMover_, azul ? "imgAzul" : "imgMover", i);
            b->setText(QString::fromUtf8(flechas[i].simbolo));
            qtui::setTag(*b, flechas[i].tag);
            b->setToolTip(QString::fromLatin1(i == 4 ? "TTT:CENTRAR" : "TTT:MOVER"));
            // Without focus of their own the arrows leave it where it was, so Page Up and Page
            // Down still work after a click on one.
            b->setFocusPolicy(Qt::NoFocus);
            qtui::placeTwips(*b, azul ? flechas[i].xAzul : flechas[i].x, azul ? flechas[i].yAzul : flechas[i].y, 270,
                             270);
            // Both twins call the same handler with the same index, so a click counts whichever of
            // them lies on top.
            connect(b, &QToolButton::clicked, this, [this, i] { imgMover_Click(i); });
            b->installEventFilter(this);
            (azul ? imgAzul_ : imgMover_)[i] = b;
        }
        QPalette paleta = imgAzul_[i]->palette();
        paleta.setColor(QPalette::ButtonText, QColor(0, 0, 200));
        imgAzul_[i]->setPalette(paleta);
        imgAzul_[i]->hide();
    }

    // A strip the window never shows: it holds the sheet's number and description and the
    // two commands.
    picArriba_ = control<QWidget>(this, "picArriba");
    qtui::placeTwips(*picArriba_, 270, 8670, 11565, 615);
    picArriba_->hide();
    lblNumHoja_ = control<QLabel>(picArriba_, "lblNumHoja");
    colorFondo(*lblNumHoja_, Qt::white);
    lblNumHoja_->setAlignment(Qt::AlignCenter);
    lblNumHoja_->setFont(letra(lblNumHoja_->font(), 12, true));
    lblNumHoja_->setText(QStringLiteral("0"));
    qtui::placeTwips(*lblNumHoja_, 60, 120, 1245, 315);
    lblDescripcionHoja_ = control<QLabel>(picArriba_, "lblDescripcionHoja");
    lblDescripcionHoja_->setText(QStringLiteral("Descripción de la hoja _"));
    qtui::placeTwips(*lblDescripcionHoja_, 1410, 150, 7005, 315);
    const double izquierdas[2] = {8580, 10110}, anchos[2] = {1545, 1335};
    const char* titulos[2] = {"GUARDAR _", "CERRAR _"};
    for (int i = 0; i < 2; ++i) {
        cmd_[i] = control<QPushButton>(picArriba_, "cmd", i);
        cmd_[i]->setFont(letra(cmd_[i]->font(), 8.25, true));
        cmd_[i]->setText(QString::fromLatin1(titulos[i]));
        qtui::placeTwips(*cmd_[i], izquierdas[i], 60, anchos[i], 435);
        connect(cmd_[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }

    // Has to follow the creation of all controls, because it hands their pointers to the manager.
    Form_Load();
    setWindowState(Qt::WindowMaximized);
}

F_DOC_QVD::~F_DOC_QVD() {
    // An override cursor belongs to the whole application and would outlast the window if it were
    // destroyed in the middle of a drag.
    if (booPunteroArrastre_) QApplication::restoreOverrideCursor();
}

// The steps that need nothing from the manager run at creation; the labels, which come from
// the manager's message table, when the window is first shown.
void F_DOC_QVD::Form_Load() {
    ui::StepRunner pasos("Form_Load");
    pasos.step([&] {
        booActivo = true;
        lngPaginaActual_ = 0;
        // The manager has to exist before the next step registers controls with it; resizeEvent
        // tests for it because it can be absent.
        objManejadorControles_ = std::make_unique<clsManejadorControles>();
    });
    pasos.step([&] {
        clsManejadorControles& manejador = *objManejadorControles_;
        manejador.InicializarFormularioNormal(this);
        manejador.AsignarControlAdaptable(picFondo_, true, true, false, false);
        manejador.AsignarControlAdaptable(picArriba_, true, false, false, false);
        manejador.AsignarControlAdaptable(cmd_[0], false, false, true, false);
        manejador.AsignarControlAdaptable(cmd_[1], false, false, true, false);
        manejador.AsignarControlAdaptable(fraBotones_, false, false, false, true);
        manejador.AsignarControlAdaptable(lblDescripcionHoja_, true, false, false, false);
        manejador.AsignarControlAdaptable(picMover_, false, false, true, true);
    });
    // Until a page is drawn its label takes the colour of the background around it; the white of
    // the paper comes later with the pixmap from CargarPagina.
    pasos.step([&] { picPagina_->setPalette(picFondo_->palette()); });
    // Lets Form_Activate do its work once; that method clears the flag on its first run.
    booPrimeraActivacion_ = true;
}

std::string F_DOC_QVD::texto(const std::string& p_strCodigo) const {
    // Gives an empty text without a print processor or a message table, so callers can join the
    // result to other text without a test.
    ClsProcesadorImpresion* pi = objPI();
    return pi && pi->objGesMensajes() ? pi->objGesMensajes()->strMensaje(p_strCodigo) : std::string();
}

// These accessors read objGesDoc at each call, so they follow a manager set after construction and
// fall back to null or empty text once closeEvent has dropped it.
ClsProcesadorImpresion* F_DOC_QVD::objPI() const { return objGesDoc ? objGesDoc->objPI : nullptr; }
clsFTP* F_DOC_QVD::objFTP() const { return objGesDoc ? objGesDoc->objFTP.get() : nullptr; }
db::Database* F_DOC_QVD::objDTB() const { return objGesDoc ? objGesDoc->objDTB : nullptr; }
std::string F_DOC_QVD::strArchivoINI() const { return objGesDoc ? objGesDoc->strArchivoINI : std::string(); }
std::string F_DOC_QVD::strBiblioteca() const { return objGesDoc ? objGesDoc->strBiblioteca : std::string(); }

QAction* F_DOC_QVD::botonToolbar(const std::string& clave) const {
    // Compares the key exactly, unlike Toolbar1_ButtonClick, which ignores case and outer spaces.
    // Null when no action has that name.
    for (QAction* accion : toolbar_->actions())
        if (accion->objectName().toStdString() == clave) return accion;
    return nullptr;
}

// ---- Remembered folders ----

std::string F_DOC_QVD::strCarpetaGuardar() const {
    // The setting is read at each call, and a stored folder that no longer exists gives way to the
    // default, so the dialog is not sent to a missing place.
    const std::string carpeta = UTL_FINI::strLeerValorINI(strArchivoINI(), SeccionOpciones, "CarpetaGuardar", "");
    return UTL_FIC::booExisteCarpeta(carpeta) ? carpeta : CarpetaPorDefecto;
}

// The overload with an argument stores the folder, the one without reads it. A folder that does
// not exist is not stored, and the old value stays.
void F_DOC_QVD::strCarpetaGuardar(const std::string& p_strCarpeta) {
    // A host without a settings file has nowhere to remember it.
    if (!strArchivoINI().empty() && UTL_FIC::booExisteCarpeta(p_strCarpeta))
        UTL_FINI::GuardarValorINI(strArchivoINI(), SeccionOpciones, "CarpetaGuardar", p_strCarpeta);
}

std::string F_DOC_QVD::strCarpetaAbrir() const {
    // Kept under its own key, so opening and saving each remember their own folder.
    const std::string carpeta = UTL_FINI::strLeerValorINI(strArchivoINI(), SeccionOpciones, "CarpetaAbrir", "");
    return UTL_FIC::booExisteCarpeta(carpeta) ? carpeta : CarpetaPorDefecto;
}

void F_DOC_QVD::strCarpetaAbrir(const std::string& p_strCarpeta) {
    if (!strArchivoINI().empty() && UTL_FIC::booExisteCarpeta(p_strCarpeta))
        UTL_FINI::GuardarValorINI(strArchivoINI(), SeccionOpciones, "CarpetaAbrir", p_strCarpeta);
}

// ---- The shown document and its pages ----

clsDocQVD* F_DOC_QVD::objDocQVD() const {
    // lngDocumento_ counts from 1 and 0 means no document: with three loaded, 3 selects element 2,
    // while 0 and 4 give null.
    if (lngDocumento_ < 1 || lngDocumento_ > static_cast<long>(colDocumentos_.size())) return nullptr;
    return colDocumentos_[static_cast<std::size_t>(lngDocumento_ - 1)].get();
}

long F_DOC_QVD::lngNumPaginas() const {
    const clsDocQVD* documento = objDocQVD();
    // Zero without a document, which makes every page number fail a test from 1 to this count.
    return documento ? static_cast<long>(documento->colPaginas.size()) : 0;
}

B_FUN_IMAGEN::IndicePaginas F_DOC_QVD::colPropiedadesPaginas() const {
    // Holds one entry for each page, a blank one where the page has no properties, so that
    // position in the list and page number stay in step.
    B_FUN_IMAGEN::IndicePaginas paginas;
    if (const clsDocQVD* documento = objDocQVD())
        for (const auto& pagina : documento->colPaginas)
            paginas.push_back(pagina.PROPIEDADES ? *pagina.PROPIEDADES : B_FUN_IMAGEN::RegistroPropiedades());
    return paginas;
}

void F_DOC_QVD::MostrarNumeroPagina() {
    // Shown as "2 / 7". When Enter is pressed on the unchanged text, numeroEntero takes the
    // leading 2, the current page.
    txtPagina_->setText(QString::fromStdString(std::to_string(lngPaginaActual_) + " / " + std::to_string(lngNumPaginas())));
}

long F_DOC_QVD::lngIzquierdaCentrada() const {
    // With a background 800 pixels wide and a page of 600 the result is 100 pixels in twips. A
    // page of 1000 would give -100, and the floor of 0 keeps its left edge in view.
    return std::max(0L, twips((picFondo_->width() - picPagina_->width()) / 2.0));
}

// Centres across only; the argument is the distance from the top in twips.
void F_DOC_QVD::Centrar(int p_intArriba) {
    picPagina_->move(px(lngIzquierdaCentrada()), px(p_intArriba));
    lngArribaCentrada_ = p_intArriba;
    // Read back after the move, so it holds the exact pixel position. resizeEvent compares with it
    // to tell whether the page has been moved since.
    posicionCentrada_ = picPagina_->pos();
}

void F_DOC_QVD::CargarPagina(long p_lngPagina, bool p_booPosicionar) {
    // A call that arrives while a page is loading does nothing. closeEvent refuses to close while
    // the flag is set, so the references to the document taken below are not cleared by a close.
    if (booCargandoPagina_) return;
    booCargandoPagina_ = true;
    ui::StepRunner pasos("CargarPagina");
    pasos.step([&] {
        const clsDocQVD* documento = objDocQVD();
        if (!documento) vb::raise(vb::err::ObjectVariableNotSet);
        setWindowTitle(QString::fromStdString(documento->strArchivo));
    });
    pasos.step([&] {
        // Commands are switched off first and back on according to the outcome. Slot 6, the page
        // list, returns at once; slots 0 to 4 wait until a page number has been accepted.
        for (QToolButton* boton : cmdPaginacion_)
            if (boton) boton->setEnabled(false);
        cmdPaginacion_[6]->setEnabled(true);
        cmd_[0]->setEnabled(false);
        cmd_[1]->setEnabled(false);
        txtPagina_->setEnabled(false);
    });
    const long paginas = lngNumPaginas();
    // Tested before lngPaginaActual_ changes, so a refused number leaves the current page as it
    // was. A document without pages refuses page 1 too.
    if (p_lngPagina < 1 || p_lngPagina > paginas) {
        ui::msgBox("No se puede cargar la página " + std::to_string(p_lngPagina) + ".", ui::style::Information);
    } else {
        pasos.step([&] {
            // Set before drawing, as the number box here and the choice of buttons further down
            // both read it.
            lngPaginaActual_ = p_lngPagina;
            MostrarNumeroPagina();
        });
        const clsDocQVD& documento = *objDocQVD();
        const B_FUN_IMAGEN::Pagina& pagina = documento.colPaginas[static_cast<std::size_t>(p_lngPagina - 1)];
        pasos.step([&] {
            const B_FUN_IMAGEN::RegistroPropiedades vacio;
            // A page without properties uses the blank record, so both labels are still set
            // through the same call.
            const B_FUN_IMAGEN::RegistroPropiedades& propiedades = pagina.PROPIEDADES ? *pagina.PROPIEDADES : vacio;
            lblNumHoja_->setText(QString::fromStdString(B_FUN_IMAGEN::strPropiedadObjeto(propiedades, "NUM_HOJA")));
            lblDescripcionHoja_->setText(
                QString::fromStdString(B_FUN_IMAGEN::strPropiedadObjeto(propiedades, "DESCRIPCION")));
        });
        pasos.step([&] {
            ui::BusyPointer reloj;
            print::PageImage imagen;
            // Without a processor the number sign setting falls back to AsApostrophe.
            const auto almohadilla = objPI() ? objPI()->almohadilla : print_engine::HashSign::AsApostrophe;
            // A failed load leaves only this step: the earlier picture stays and the steps below
            // still set the buttons.
            if (!B_FUN_IMAGEN::booCargarImpresoEnPictureBox(imagen, documento.colPropiedades, "", &pagina,
                                                            strBiblioteca(), "", false, almohadilla))
                return;
            const QSizeF tamano = imagen.sizeTwips();
            // At least one pixel each way, since a pixmap with a zero side is null and cannot be
            // painted on.
            QPixmap pixmap(std::max(1, px(tamano.width())), std::max(1, px(tamano.height())));
            pixmap.fill(Qt::white);
            QPainter pintor(&pixmap);
            pintor.setRenderHint(QPainter::Antialiasing);
            pintor.setRenderHint(QPainter::TextAntialiasing);
            pintor.setRenderHint(QPainter::SmoothPixmapTransform);
            // The image is replayed in twips while the pixmap counts pixels: a point at
            // TwipsPerPixel units lands on pixel 1.
            pintor.scale(1.0 / qtui::TwipsPerPixel, 1.0 / qtui::TwipsPerPixel);
            imagen.replay(pintor);
            // The painter has to release the pixmap before the label takes it.
            pintor.end();
            picPagina_->setPixmap(pixmap);
            // No layout sizes the label, so it is fitted to the picture here; lngIzquierdaCentrada
            // measures this width.
            picPagina_->resize(pixmap.size());
        });
        pasos.step([&] {
            // On page 1 of 3 slots 0 and 1 stay off and 2 and 3 come on. A document of one page
            // leaves all four off.
            if (paginas > 1) {
                const bool primera = lngPaginaActual_ == 1, ultima = lngPaginaActual_ == paginas;
                cmdPaginacion_[0]->setEnabled(!primera);
                cmdPaginacion_[1]->setEnabled(!primera);
                cmdPaginacion_[2]->setEnabled(!ultima);
                cmdPaginacion_[3]->setEnabled(!ultima);
            }
            cmdPaginacion_[4]->setEnabled(true);
        });
    }
    pasos.step([&] { txtPagina_->setEnabled(true); });
    // Opening a document and the first activation ask for this. Turning pages does not, so the
    // reader keeps the place to which the page was dragged.
    if (p_booPosicionar) pasos.step([&] { Centrar(300); });
    pasos.step([&] {
        picPagina_->setVisible(true);
        cmd_[0]->setEnabled(true);
        cmd_[1]->setEnabled(true);
    });
    // Cleared last, as the steps above still count as loading.
    booCargandoPagina_ = false;
}

// ---- Commands ----

void F_DOC_QVD::Paginar(int p_intIndice) {
    // Index 0 keeps this value, the first page.
    long destino = 1;
    if (p_intIndice == 1) destino = lngPaginaActual_ - 1;
    else if (p_intIndice == 2) destino = lngPaginaActual_ + 1;
    else if (p_intIndice == 3) destino = lngNumPaginas();
    // The upper limit comes first: from page 3 of 3 the next one, 4, becomes 3, and with no pages
    // at all 0 is then raised to 1, which CargarPagina refuses with its message.
    if (destino > lngNumPaginas()) destino = lngNumPaginas();
    if (destino < 1) destino = 1;
    CargarPagina(destino, false);
}

void F_DOC_QVD::BuscarPagina() {
    F_LISTA_PAGINAS lista(this);
    // The dialog receives a pointer to this list, so the list must live until exec returns.
    const B_FUN_IMAGEN::IndicePaginas paginas = colPropiedadesPaginas();
    lista.objGesMensajes = objPI() ? objPI()->objGesMensajes() : nullptr;
    lista.lngPaginaSeleccionada = lngPaginaActual_;
    lista.colPaginas = &paginas;
    lista.strTituloAlternativo = texto("SELECCIONAR_PAG");
    lista.exec();
    // The dialog starts from the current page, and its choice counts only when it was accepted.
    if (lista.booAceptar) CargarPagina(lista.lngPaginaSeleccionada, false);
}

void F_DOC_QVD::cmdPaginacion_Click(int p_intIndice) {
    try {
        // The indexes are those of the button table: 0 to 3 turn pages, 6 opens the page list, 4
        // prints. Toolbar and Page keys come in here as well, so this is where failures of the
        // three commands become a message.
        if (p_intIndice >= 0 && p_intIndice <= 3) Paginar(p_intIndice);
        else if (p_intIndice == 6) BuscarPagina();
        else if (p_intIndice == 4) Imprimir();
    } catch (...) {
        ui::msgBox(ui::describeCurrentException(), ui::style::Information);
    }
}

void F_DOC_QVD::cmd_Click(int p_intIndice) {
    if (p_intIndice == 0) Guardar();
    else if (p_intIndice == 1) Cerrar();
}

void F_DOC_QVD::Toolbar1_ButtonClick(const std::string& p_strClave) {
    ui::trappedBool("Toolbar1_ButtonClick", [&] {
        // The toolbar only translates its key into the index of the matching button, so both ways
        // run the same code.
        const std::string clave = normal(p_strClave);
        if (clave == "ABRIR") booAbrirDocumento("", true);
        else if (clave == "GUARDAR") cmd_Click(0);
        else if (clave == "SALIR") cmd_Click(1);
        else if (clave == "BUSCAR") cmdPaginacion_Click(6);
        else if (clave == "IMPRIMIR") cmdPaginacion_Click(4);
        return true;
    });
}

// The arrows move the view, not the paper: IZ adds 1500 twips to the left edge, which slides the
// page right and uncovers its left part.
void F_DOC_QVD::imgMover_Click(int p_intIndice) {
    ui::BusyPointer reloj;
    QCoreApplication::processEvents();
    long izquierda = twips(picPagina_->x()), arriba = twips(picPagina_->y());
    // Read from the plain button even after a click on the blue one; both carry the same tag.
    const std::string tag = normal(qtui::tag(*imgMover_[p_intIndice]));
    if (tag == "IZ") izquierda += PasoMover;
    else if (tag == "DE") izquierda -= PasoMover;
    else if (tag == "AR") arriba += PasoMover;
    else if (tag == "AB") arriba -= PasoMover;
    else if (tag == "CE") {
        arriba = 10;
        izquierda = lngIzquierdaCentrada();
    }
    // Moves across first and down second, with pending events handled in between, so the window
    // can repaint after each part.
    picPagina_->move(px(izquierda), picPagina_->y());
    QCoreApplication::processEvents();
    picPagina_->move(picPagina_->x(), px(arriba));
    // Repeats the position through Centrar so that it is recorded and later resizes keep the page
    // centred. After the other arrows the page differs from the recorded place and resizeEvent
    // leaves it alone.
    if (tag == "CE") Centrar(10);
    QCoreApplication::processEvents();
}

void F_DOC_QVD::Cerrar() {
    if (objManejadorControles_) objManejadorControles_->DeshabilitarControles(this);
    close();
}

// Works on a local list and replaces colDocumentos_ only after a document has been chosen, so a
// cancel, a failed load, an empty file or a wrong number gives false and leaves the shown document
// in place.
bool F_DOC_QVD::booAbrirDocumento(const std::string& p_strArchivo, bool p_booMostrar) {
    try {
        std::string archivo = p_strArchivo;
        // An empty name asks the user; a given one skips the dialog, as when Guardar reopens what
        // it has written.
        if (archivo.empty()) {
            ui::FileDialogRequest pedido;
            pedido.initialFolder = strCarpetaAbrir();
            pedido.filters = {{"Impresos (*.qvd)", "*.qvd"}, {"Todos los archivos (*.*)", "*.*"}};
            pedido.filterIndex = 1;
            const auto elegido = ui::dialogs().openFile(pedido);
            if (!elegido) return false;
            archivo = *elegido;
        }
        // Done before loading, so the folder is remembered even if the file turns out to be
        // unreadable.
        strCarpetaAbrir(UTL_FIC::strExtraerRuta(archivo, true));
        clsGesDocQVD::Documentos documentos;
        bool cargado = false;
        {
            ui::BusyPointer reloj;
            if (p_booMostrar && objManejadorControles_) {
                // The states are stored before the controls are disabled; the other way round they
                // would be stored as disabled and come back so.
                objManejadorControles_->GuardarEstadoControles(this);
                objManejadorControles_->DeshabilitarControles(this);
            }
            // Without a manager this counts as a failed load and gives the same message.
            cargado = objGesDoc && objGesDoc->booCargar(archivo, documentos);
            if (!cargado) ui::msgBox(texto("ERROR_CARGA") + "\r\n" + archivo, ui::style::Information);
            if (p_booMostrar && objManejadorControles_) objManejadorControles_->RecuperarEstadoControles(this);
        }
        if (!cargado) return false;
        const long n = static_cast<long>(documentos.size());
        long elegido = 1;
        if (n == 0) {
            ui::msgBox("No se pudo cargar ningún documento del archivo.", ui::style::Information);
            return false;
        }
        // A single document is taken without asking. Out of three, "2" selects the second; "0",
        // "4" or a text without a number ends in false with nothing replaced.
        if (n > 1) {
            const auto respuesta = ui::dialogs().inputBox(
                "El archivo contiene " + std::to_string(n) + " documentos.\r\n" +
                    "Indique el número del documento que desea visualizar (1-" + std::to_string(n) + ")",
                "Abrir Documento", "");
            if (!respuesta) return false;
            elegido = numeroEntero(*respuesta);
            if (elegido < 1 || elegido > n) return false;
        }
        // Frees the documents shown before, so pointers taken earlier from objDocQVD must not be
        // used after this.
        colDocumentos_ = std::move(documentos);
        lngDocumento_ = elegido;
        // Cannot be null here, as the number lies between 1 and the count just moved in.
        // CargarPagina shows this name as the window title.
        objDocQVD()->strArchivo = archivo;
        if (p_booMostrar) CargarPagina(1, true);
        return true;
    } catch (...) {
        return false;
    }
}

void F_DOC_QVD::Guardar() {
    try {
        ui::FileDialogRequest pedido;
        pedido.initialFolder = strCarpetaGuardar();
        pedido.filters = {{"Archivos de impresos (*.qvd)", "*.qvd"}, {"Todos los archivos (*.*)", "*.*"}};
        pedido.filterIndex = 1;
        // The dialog's own question is off because the one below asks it with the text of the
        // message table.
        pedido.confirmOverwrite = false;
        const auto elegido = ui::dialogs().saveFile(pedido);
        if (!elegido) return;
        const std::string archivo = *elegido;
        if (UTL_FIC::booExisteFichero(archivo) &&
            ui::msgBox(texto("ARCHIVO_EXISTENTE"), ui::style::YesNo | ui::style::Question) == ui::Answer::No)
            return;
        strCarpetaGuardar(UTL_FIC::strExtraerRuta(archivo, true));
        // Fetched after the dialogs have closed, so it is the document current at the time of
        // writing.
        clsDocQVD* documento = objDocQVD();
        if (!documento || !objGesDoc) vb::raise(vb::err::ObjectVariableNotSet);
        bool guardado = false;
        {
            ui::BusyPointer reloj;
            objManejadorControles_->GuardarEstadoControles(this);
            objManejadorControles_->DeshabilitarControles(this);
            guardado = documento->booGuardar(archivo, *objGesDoc);
            objManejadorControles_->RecuperarEstadoControles(this);
        }
        // The viewer goes on with the file as written, back on page 1 and under its new name. This
        // replaces the list that owns documento, so it has to be the last step.
        if (guardado) booAbrirDocumento(archivo, true);
    } catch (...) {
    }
}

void F_DOC_QVD::Imprimir() {
    F_OPCIMP opciones(this);
    // Has to outlive exec, because the dialog keeps a pointer to it.
    const B_FUN_IMAGEN::IndicePaginas paginas = colPropiedadesPaginas();
    opciones.objGestorMensajes = objPI() ? objPI()->objGesMensajes() : nullptr;
    opciones.lngPaginaMin = 1;
    opciones.lngPaginaMax = lngNumPaginas();
    opciones.lngPaginaActual = lngPaginaActual_;
    opciones.strImpresora = strImpresora;
    opciones.colPaginasDocumento = &paginas;
    opciones.exec();
    if (!opciones.booAceptar) return;
    ui::BusyPointer reloj;
    objManejadorControles_->GuardarEstadoControles(this);
    objManejadorControles_->DeshabilitarControles(this);
    try {
        const clsDocQVD* documento = objDocQVD();
        if (!documento || !objPI()) vb::raise(vb::err::ObjectVariableNotSet);
        print::FileNoticeGroup avisoFicheros;  // one job a page: their files are told together
        // Copies form the outer loop, so two copies of pages 1 and 3 come out as 1, 3, 1, 3.
        for (long copia = 1; copia <= opciones.lngCopias; ++copia)
            for (long numero : opciones.colPaginas) {
                // Checked against the document before the number becomes an index; a wrong one
                // stops the job, and pages already sent stay sent.
                if (numero < 1 || numero > lngNumPaginas()) vb::raise(vb::err::SubscriptOutOfRange);
                B_Impresion::ImprimirPaginaImpresora(*objPI(), documento->colPropiedades,
                                                     documento->colPaginas[static_cast<std::size_t>(numero - 1)],
                                                     opciones.strImpresora, false, strBiblioteca());
            }
    } catch (...) {
        ui::msgBox(ui::describeCurrentException(), ui::style::Information);
    }
    // Stands after the catch, so the controls come back after a failed print as well.
    objManejadorControles_->RecuperarEstadoControles(this);
}

// ---- Dragging the page ----

void F_DOC_QVD::IniciarArrastre(Qt::MouseButtons p_botones, QPointF p_posicion) {
    if (!(p_botones & Qt::LeftButton)) {
        booArrastrando_ = false;
        return;
    }
    // Pressing another button while the left one is held keeps the first starting point.
    if (booArrastrando_) return;
    booArrastrando_ = true;
    lngXInicial_ = twips(p_posicion.x());
    lngYInicial_ = twips(p_posicion.y());
    // The start is kept in twips, the pointer inside the page and the page inside its background;
    // ArrastrarControl works from the difference.
    lngLeftInicial_ = twips(picPagina_->x());
    lngTopInicial_ = twips(picPagina_->y());
    // Qt stacks override cursors, so the flag pairs each one set with a single restore.
    if (!booPunteroArrastre_) {
        QApplication::setOverrideCursor(picIcono_->cursor());
        booPunteroArrastre_ = true;
    }
}

void F_DOC_QVD::ArrastrarControl(Qt::MouseButtons p_botones, QPointF p_posicion) {
    // A move without the left button ends the drag, which covers a release that never reached the
    // page.
    if (!(p_botones & Qt::LeftButton) || !booArrastrando_) {
        booArrastrando_ = false;
        return;
    }
    // Skips a move event that arrives while the page is still being placed by an earlier one.
    if (booMoviendo_) return;
    // The pointer is read inside the moving page, so each step adds the movement since the last.
    const long izquierda = lngLeftInicial_ + (twips(p_posicion.x()) - lngXInicial_);
    // Pressed at 100 and now read at 110, the pointer shifts the page by 10. The page has then
    // caught up and the pointer reads 100 again, so the press point stays fixed and only the
    // page's start advances.
    const long arriba = lngTopInicial_ + (twips(p_posicion.y()) - lngYInicial_);
    booMoviendo_ = true;
    // Each axis moves only if it changed, and its start is updated together with the move;
    // otherwise the same distance would be added again.
    if (twips(picPagina_->x()) != izquierda) {
        picPagina_->move(px(izquierda), picPagina_->y());
        lngLeftInicial_ = izquierda;
    }
    if (twips(picPagina_->y()) != arriba) {
        picPagina_->move(picPagina_->x(), px(arriba));
        lngTopInicial_ = arriba;
    }
    booMoviendo_ = false;
}

void F_DOC_QVD::FinalizarArrastre() {
    // closeEvent calls this too; without a drag there is no cursor to restore and only the flag is
    // cleared.
    if (booPunteroArrastre_) {
        QApplication::restoreOverrideCursor();
        booPunteroArrastre_ = false;
    }
    booArrastrando_ = false;
}

// ---- Window events ----

void F_DOC_QVD::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Show events come again whenever the window is shown anew; captions and first activation
    // belong to the first one.
    if (booMostrada_) return;
    booMostrada_ = true;
    // Without a message table the design captions stay.
    if (objPI() && objPI()->objGesMensajes()) {
        ui::StepRunner pasos("Form_Load");
        pasos.step([&] {
            cmd_[0]->setText(QString::fromStdString(texto("GUARDAR")));
            cmd_[1]->setText(QString::fromStdString(texto("CERRAR")));
        });
        pasos.step([&] {
            for (QAction* accion : toolbar_->actions()) {
                const std::string clave = accion->objectName().toStdString();
                // Separators have no key and so no message.
                if (clave.empty()) continue;
                // The key GUARDAR reads TLB_GUARDAR for the hint and TLB_CAP_GUARDAR for the
                // caption.
                accion->setToolTip(QString::fromStdString(texto("TLB_" + clave)));
                accion->setText(QString::fromStdString(texto("TLB_CAP_" + clave)));
            }
        });
    }
    // Waits for the event loop, so the messages and the first page load after the show event has
    // been handled.
    QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void F_DOC_QVD::Form_Activate() {
    // booActivo covers a window closed before the queued call arrived: closeEvent has cleared it
    // and there is nothing left to load.
    if (!booPrimeraActivacion_ || !booActivo) return;
    booPrimeraActivacion_ = false;
    ui::StepRunner pasos("Form_Activate");
    pasos.step([&] {
        if (objPI() && objPI()->objGesMensajes()) {
            VentanaMensajesQt ventana(this);
            objPI()->objGesMensajes()->CargarMensajes(ventana, "VISOR_IMPRESOS", true);
        }
    });
    // Comes after the messages, so their texts are there for whatever the loading has to tell.
    pasos.step([&] { CargarPagina(1, true); });
    // No control holds the focus yet, so Page Up and Page Down page at once.
    setFocus(Qt::ActiveWindowFocusReason);
}

void F_DOC_QVD::closeEvent(QCloseEvent* event) {
    // CargarPagina holds references into the documents that are cleared below, so the window stays
    // open until it has finished.
    if (booCargandoPagina_) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
    // Gives the pointer back if the window closes during a drag.
    FinalizarArrastre();
    colDocumentos_.clear();
    // Goes with the cleared list: objDocQVD answers null and lngNumPaginas 0 from here on.
    lngDocumento_ = 0;
    objManejadorControles_.reset();
    objGesDoc = nullptr;
    booActivo = false;
}

void F_DOC_QVD::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    toolbar_->resize(width(), toolbar_->height());
    // Runs before the centring below, which measures the width of picFondo_.
    if (objManejadorControles_) objManejadorControles_->Resize(this);
    // A page nobody has moved since it was centred stays centred when the window takes its
    // size (a maximised window gets it only once shown).
    if (lngArribaCentrada_ >= 0 && picPagina_->pos() == posicionCentrada_) Centrar(lngArribaCentrada_);
    // A window 1000 pixels wide and a bar of 240 put it at 380; in a window narrower than the bar
    // it starts at 0.
    fraBotones_->move(std::max(0, (width() - fraBotones_->width()) / 2), fraBotones_->y());
}

void F_DOC_QVD::keyPressEvent(QKeyEvent* event) {
    // The window's own keys: only while none of its controls holds the focus.
    QWidget* foco = QApplication::focusWidget();
    // Also true when the focus lies outside this window's controls. With the focus in the number
    // box the keys go on to the usual handling.
    const bool libre = !foco || foco == this || !isAncestorOf(foco);
    if (libre && event->modifiers() == Qt::NoModifier &&
        (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown)) {
        const int indice = event->key() == Qt::Key_PageUp ? 1 : 2;
        // Follows the state of the button, so Page Up on the first page does nothing; the key is
        // still accepted and goes no further.
        if (cmdPaginacion_[indice]->isEnabled()) cmdPaginacion_Click(indice);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void F_DOC_QVD::mouseReleaseEvent(QMouseEvent* event) {
    booArrastrando_ = false;
    QWidget::mouseReleaseEvent(event);
}

// Serves the number box, the page with its background, and the arrows. Apart from Enter in the
// number box, events are passed on, so the controls still react in their own way.
bool F_DOC_QVD::eventFilter(QObject* objeto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    if (objeto == txtPagina_) {
        if (tipo == QEvent::KeyPress) {
            auto* tecla = static_cast<QKeyEvent*>(evento);
            if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
                // Both "3" and "3 / 9" lead to page 3. A number out of range loads nothing, and
                // the key is used up either way.
                const long pagina = numeroEntero(txtPagina_->text().toStdString());
                if (pagina >= 1 && pagina <= lngNumPaginas()) CargarPagina(pagina, false);
                return true;
            }
        } else if (tipo == QEvent::FocusIn) {
            // Delayed because the mouse press that brings the focus would otherwise place the
            // cursor and undo the selection.
            QTimer::singleShot(0, txtPagina_, [this] { txtPagina_->selectAll(); });
        } else if (tipo == QEvent::FocusOut) {
            // Text typed but not confirmed with Enter gives way to the current page.
            MostrarNumeroPagina();
        }
    } else if (objeto == picPagina_ || objeto == picFondo_) {
        auto* raton = static_cast<QMouseEvent*>(evento);
        // A click on the page or around it leaves the keys to the window.
        if (tipo == QEvent::MouseButtonPress) setFocus(Qt::MouseFocusReason);
        if (objeto == picPagina_) {
            // Only the page itself can be dragged; a press on the background does no more than
            // take the focus.
            if (tipo == QEvent::MouseButtonPress) IniciarArrastre(raton->buttons(), raton->position());
            else if (tipo == QEvent::MouseMove) ArrastrarControl(raton->buttons(), raton->position());
            else if (tipo == QEvent::MouseButtonRelease) FinalizarArrastre();
        }
    } else if (tipo == QEvent::Enter || tipo == QEvent::MouseButtonPress) {
        for (int i = 0; i < 5; ++i) {
            if (objeto != imgMover_[i]) continue;
            // Entering arrow 2 shows blue button 2 and hides the other four, so at most one is
            // lit. A press on a plain arrow hides all five.
            for (int j = 0; j < 5; ++j) imgAzul_[j]->setVisible(j == i && tipo == QEvent::Enter);
            if (tipo == QEvent::MouseButtonPress) imgAzul_[i]->move(imgMover_[i]->pos());
        }
    }
    return QWidget::eventFilter(objeto, evento);
}
