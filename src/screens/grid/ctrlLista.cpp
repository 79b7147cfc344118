/*
 * Shows a query in a small grid by holding one page of records and refilling it as the scroll bar
 * moves. ConfigurarLista sets up the columns, CargarDatos opens the query and chooses between a
 * paged and an unpaged list, and CargarElementos places the recordset rsLista_ and has
 * RellenarGrid write the rows. The bar counts records from 0, whereas intRegistroSel_ and the
 * hidden grid column 0 count them from 1. The strip grdSelec_ copies the selected row. The flags
 * booPosicionando_, booScrollOcupado_ and booCambiandoSel_ keep handlers quiet while the code
 * itself moves the bar or the selection.
 */
#include "screens/grid/ctrlLista.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include "platform/qtui/FormControls.h"
#include "platform/qtui/ScreenFont.h"
#include "platform/print/Printer.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "screens/grid/ImpresionLista.h"
#include "screens/grid/RejillaLista.h"
#include "screens/grid/TextosLista.h"
#include "screens/grid/basLista.h"
#include "screens/grid/frmListaBuscar.h"
#include "screens/grid/frmListaOrdenar.h"

namespace grid {

namespace {

// The failure box of the control's routines.
void informar(const std::string& rutina) {
    // Has to run inside a catch handler, because the text is taken from the exception being
    // handled at that moment.
    ui::showFailure("Error", ui::describeCurrentException() + "\r\nen ctrlLista." + rutina + ".\r\n");
}

// Turns an exception of the body into a message box and lets the caller go on after the call; what
// the body changed before the throw stays changed. A return inside the body leaves just the
// lambda, not the method around it.
template <class F>
void atrapado(const std::string& rutina, F&& cuerpo) {
    try {
        cuerpo();
    } catch (...) {
        informar(rutina);
    }
}

// Swallows whatever the body throws, without a message. Steps that must happen in spite of a
// failure stand after the call, as where scbLista_Change and grdLista_RowColChange release their
// flags.
template <class F>
void silencioso(F&& cuerpo) {
    try {
        cuerpo();
    } catch (...) {
    }
}

// The pictures of the three buttons.
QIcon icono(int cual) {
    QPixmap p(20, 20);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::black, 1.6));
    if (cual == 0) {  // a magnifier
        g.drawEllipse(QRectF(3, 3, 10, 10));
        g.drawLine(QPointF(12, 12), QPointF(17, 17));
    } else if (cual == 1) {  // A over Z with an arrow
        QFont f = qtui::screenFont("MS Sans Serif", 5.5, true);
        g.setFont(f);
        g.drawText(QRectF(1, 0, 10, 10), Qt::AlignCenter, "A");
        g.drawText(QRectF(1, 10, 10, 10), Qt::AlignCenter, "Z");
        g.drawLine(QPointF(15, 3), QPointF(15, 17));
        g.drawLine(QPointF(12, 14), QPointF(15, 17));
        g.drawLine(QPointF(18, 14), QPointF(15, 17));
    } else {  // a printer
        g.drawRect(QRectF(6, 2, 8, 5));
        g.drawRect(QRectF(2, 7, 16, 7));
        // The white fill hides the lower edge of the printer body at y = 14, so the sheet, which
        // spans 12 to 18, appears in front of it.
        g.fillRect(QRectF(6, 12, 8, 6), Qt::white);
        g.drawRect(QRectF(6, 12, 8, 6));
    }
    return QIcon(p);
}

}  // namespace

ctrlLista::ctrlLista(QWidget* parent) : QWidget(parent) {
    grdLista_ = new RejillaLista(this, true);
    qtui::setControlName(*grdLista_, "grdLista");
    grdSelec_ = new RejillaLista(this, false);
    qtui::setControlName(*grdSelec_, "grdSelec");
    grdSelec_->Rows(1);
    grdLista_->Cols(cols_);  // the design grids have their 7 columns
    grdSelec_->Cols(cols_);
    // The strip is a copy of the selected row, so it takes neither the focus nor a selection of
    // its own.
    grdSelec_->setFocusPolicy(Qt::NoFocus);
    grdSelec_->setSelectionMode(QAbstractItemView::NoSelection);
    scbLista_ = new QScrollBar(Qt::Vertical, this);
    qtui::setControlName(*scbLista_, "scbLista");
    scbLista_->setRange(0, 10);
    scbLista_->setPageStep(5);
    scbLista_->setValue(10);
    fraNumReg_ = new QFrame(this);
    qtui::setControlName(*fraNumReg_, "fraNumReg");
    lblNReg0_ = new QLabel(fraNumReg_);
    qtui::setControlName(*lblNReg0_, "lblNReg", 0);
    lblNReg1_ = new QLabel(fraNumReg_);
    qtui::setControlName(*lblNReg1_, "lblNReg", 1);
    for (QLabel* l : {lblNReg0_, lblNReg1_}) qtui::applyFont(*l, "MS Sans Serif", 8.25, true);
    lblNReg0_->setText(QString::fromStdString(strTextoLista(texto::NumRegistros)));
    strNumRegistros(strTextoLista(texto::NumRegistros));
    cmdBuscar_ = new QPushButton(this);
    qtui::setControlName(*cmdBuscar_, "cmdBuscar");
    cmdOrden_ = new QPushButton(this);
    qtui::setControlName(*cmdOrden_, "cmdOrden");
    cmdImprimirLista_ = new QPushButton(this);
    qtui::setControlName(*cmdImprimirLista_, "cmdImprimirLista");
    // The order of the array below chooses the pictures: 0 is the magnifier, 1 the sort arrow and
    // 2 the printer. Changing the order of the buttons would swap their icons.
    int n = 0;
    for (QPushButton* b : {cmdBuscar_, cmdOrden_, cmdImprimirLista_}) {
        b->setIcon(icono(n++));
        // A mouse click on a button does not take the focus; the Tab key still reaches it.
        b->setFocusPolicy(Qt::TabFocus);
    }

    // The signals are connected after the first values of the widgets are set, so the setValue(10)
    // above does not reach scbLista_Change.
    connect(cmdBuscar_, &QPushButton::clicked, this, [this] { cmdBuscar_Click(); });
    connect(cmdOrden_, &QPushButton::clicked, this, [this] { cmdOrden_Click(); });
    connect(cmdImprimirLista_, &QPushButton::clicked, this, [this] { cmdImprimirLista_Click(); });
    connect(scbLista_, &QScrollBar::valueChanged, this, [this] { scbLista_Change(); });
    connect(grdLista_, &RejillaLista::SelChange, this, [this] { grdLista_SelChange(); });
    connect(grdLista_, &RejillaLista::pasoBorde, this, [this](long fila) { grdLista_RowColChange(fila); });
    connect(grdLista_, &QTableWidget::cellClicked, this, [this] { grdLista_Click(); });
    connect(grdLista_, &QTableWidget::cellDoubleClicked, this, [this] { emit DblClick(); });
    connect(grdLista_, &RejillaLista::clicSobrante, this, [this] { emit Click(); });
    connect(grdLista_, &RejillaLista::teclaPulsada, this, [this](int codigo, int mayusculas, const QString& texto) {
        // KeyDown goes out for each key and KeyPress just for characters, after it. An arrow key
        // without text gives KeyDown alone, while "a" gives both, the second with 97. The codes 8,
        // 13 and 27 need their own test because they lie below the limit of 32.
        emit KeyDown(codigo, mayusculas);
        // Backspace, Enter and Esc are characters too.
        if (codigo == 8 || codigo == 13 || codigo == 27)
            emit KeyPress(codigo);
        else if (!texto.isEmpty() && texto.at(0).unicode() >= 32)
            emit KeyPress(texto.at(0).unicode());
    });
    connect(grdLista_, &RejillaLista::teclaSoltada, this,
            [this](int codigo, int mayusculas) { grdLista_KeyUp(codigo, mayusculas); });
    connect(grdLista_, &RejillaLista::raton, this, [this](int clase, int boton, int mayusculas, double x, double y) {
        if (clase == 1) emit MouseUp(boton, mayusculas, x, y);
        if (clase == 2) emit MouseMove(boton, mayusculas, x, y);
        if (clase == 3) emit MouseDown(boton, mayusculas, x, y);
    });
    connect(grdLista_, &RejillaLista::rueda, this, [this](QWheelEvent* e) {
        // The wheel over the grid drives the record bar, so it moves through the query. With the
        // bar hidden, as in an unpaged list, the event ends here. isHidden is asked because
        // isVisible would also be false while the host window is not yet on screen.
        if (!scbLista_->isHidden()) QApplication::sendEvent(scbLista_, e);
    });
    connect(grdLista_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { grdLista_Scroll(); });

    // The design layout, then the defaults of a new instance.
    AltoControl(altoControl_);
    colocar(*grdLista_, rGrid_);
    colocar(*scbLista_, rScroll_);
    colocar(*grdSelec_, rSel_);
    colocar(*fraNumReg_, rNReg_);
    qtui::placeTwips(*lblNReg0_, 75, 165, 1500, 195);
    lblNReg0_->adjustSize();
    strNumRegistros(lblNReg0_->text().toStdString());
    colocar(*cmdBuscar_, rBuscar_);
    colocar(*cmdOrden_, rOrden_);
    colocar(*cmdImprimirLista_, rImprimir_);
    // Records the places of the three buttons. It has to come before the WidthLista call below,
    // which shifts these saved places together with the rectangles; colocarBotones later chooses
    // among them.
    GuardarPosicionBotones(true, 0);
    SmallChange(1);
    ScrollBars(0);
    RowsHeight(225);
    LargeChange(1);
    ColsWidth(750);
    WidthLista(5000);
    HeightLista(1700);
    Cols(7);
    // Rows comes last because it applies rowsHeight_ again and refits the horizontal bar from the
    // width and bar settings made above.
    Rows(7);
}

ctrlLista::~ctrlLista() {
    // The flag spares a list that its host has already ended a second pass through Terminar.
    if (!booTerminado_) Terminar();
}

// ---- settings of the host form ----

void ctrlLista::LeerPropiedades(const PropiedadesLista& p) {
    SmallChange(p.SmallChange);
    ScrollBars(p.ScrollBars);
    RowsHeight(p.RowsHeight);
    LargeChange(p.LargeChange);
    ColsWidth(p.ColsWidth);
    WidthLista(p.WidthLista);
    HeightLista(p.HeightLista);
    // The height given here fixes the page size, since intFilasVisibles divides lngAltoInicial_ by
    // the row height: 1700 / 225 gives 7 whole rows. Later changes of height do not alter it. It
    // must be set before Rows, which uses intFilasVisibles when the list is paged.
    lngAltoInicial_ = heightLista_;
    strSQLSelect_ = p.strSQLSelect;
    Cols(p.Cols);
    Rows(p.Rows);
    VisibleSel(p.VisibleSel);
    VisibleNReg(p.VisibleNReg);
    VisibleBuscar(p.VisibleBuscar);
    VisibleOrdenar(p.VisibleOrdenar);
    VisibleImprimir(p.VisibleImprimir);
    EncuadrarControlLista();
}

PropiedadesLista ctrlLista::EscribirPropiedades() const {
    PropiedadesLista p;
    p.SmallChange = smallChange_;
    p.LargeChange = largeChange_;
    p.ScrollBars = scrollBars_;
    p.RowsHeight = rowsHeight_;
    p.ColsWidth = colsWidth_;
    p.WidthLista = widthLista_;
    p.HeightLista = heightLista_;
    p.strSQLSelect = strSQLSelect_;
    p.Cols = cols_;
    p.Rows = rows_;
    p.VisibleSel = visibleSel_;
    p.VisibleNReg = visibleNReg_;
    p.VisibleBuscar = visibleBuscar_;
    p.VisibleOrdenar = visibleOrdenar_;
    p.VisibleImprimir = visibleImprimir_;
    return p;
}

// ---- column definitions ----

Definiciones ctrlLista::colLeerDefinicion(const std::string& lista, const std::string& tabla) {
    const std::string sql = "SELECT * FROM " + db::bracketName(tabla) + " WHERE dgNombre=" + db::quoteText(lista) +
                            " ORDER BY dgPosicion";
    try {
        if (!bdRead_) vb::raise(vb::err::ObjectVariableNotSet);
        auto rs = bdRead_->openRecordset(sql, db::options::ReadOnly);
        auto filas = colLeerFilas(rs.get(), -1);
        rs->close();
        // colLeerFilas reports a failed read as nullopt instead of throwing; this turns it back
        // into an error, so that it is not taken for a list without columns.
        if (!filas) vb::raise(vb::err::InvalidCall);
        Definiciones resultado;
        std::int32_t i = 0;
        for (Fila& fila : *filas) {
            clsControlLista d;
            d.colPropiedades(fila);
            // Columns are numbered by their place in the sorted result, not by the stored
            // position: positions 10, 20 and 30 give columns 1, 2 and 3.
            d.intIndex(++i);
            d.strAlineacion(d.strPropiedad("dgAlineacion"));
            d.intMaxLong(d.intPropiedad("dgMaxLong"));
            d.lngAncho(d.lngPropiedad("dgAncho"));
            d.strOrigenDato(d.strPropiedad("dgOrigenDato"));
            d.strTipoDato(d.strPropiedad("dgTipoDato"));
            d.strTabla(d.strPropiedad("dgTabla"));
            // The fields marked X, in either case, form the key from which Posicionar builds its
            // search criterion. Without one, Posicionar does nothing.
            if (vb::UCase(d.strPropiedad("dgClave")) == "X") colClaves_.push_back(d.strOrigenDato());
            // The caption is taken from dgTextoCAS or dgTextoEUS by the language in force at this
            // moment. Idioma must therefore be called before ConfigurarLista; a later call does
            // not read the headings again.
            d.strEtiqueta(d.strPropiedad("dgTexto" + strCodIdioma_));
            const std::string clave = d.strOrigenDato();
            // A column without a field name is stored without a key. It can still be reached by
            // its number, but not by booTipo, which looks columns up by name.
            if (vb::Trim(clave).empty())
                resultado.add(std::move(d));
            else
                resultado.add(std::move(d), clave);
        }
        return resultado;
    } catch (...) {
        // The cause is shown here and the error thrown again, so ConfigurarLista abandons the
        // setup and adds a message with the name of the list.
        ui::msgBox(ui::describeCurrentException(), ui::style::OKOnly);
        throw;
    }
}

void ctrlLista::ConfigurarLista(const std::string& p_strNombre, const std::string& p_strDefGListasTabla) {
    try {
        // The definitions are read before the grid is touched, so a failed read leaves its present
        // columns and headings in place.
        Definiciones leidas = colLeerDefinicion(p_strNombre, p_strDefGListasTabla);
        strNombreLista_ = p_strNombre;
        orden_.strNombreLista(p_strNombre);
        // One column more than the definitions, because column 0 carries the record number: 5
        // definitions give 6 columns. Its zero width below keeps it out of sight.
        Cols(leidas.count() + 1);
        grdLista_->ColWidth(0, 0);
        grdSelec_->ColWidth(0, 0);
        lngAnchoTotal_ = 0;
        for (long c = 1; c <= leidas.count(); ++c) {
            const clsControlLista& d = leidas.item(c);
            // A negative width leaves the column as it stands and out of the total width. A width
            // of 0 does go on, and hides the column.
            if (d.lngAncho() < 0) continue;
            if (grdLista_->ColWidth(c) != d.lngAncho()) {
                grdLista_->ColWidth(c, d.lngAncho());
                grdSelec_->ColWidth(c, d.lngAncho());
            }
            lngAnchoTotal_ += grdLista_->ColWidth(c);
            if (d.lngAncho() > 0) {
                // The letter of the column wins, and a blank one falls back to its data type. A
                // result of -1 keeps the alignment the grid already has.
                const int codigo = vb::Trim(d.strAlineacion()).empty() ? intAlineacionPorTipo(d)
                                                                       : AlinearColumna(d.strAlineacion());
                if (codigo >= 0) grdLista_->ColAlignment(c, codigo);
            }
        }
        // Moved once the loop is done, because d refers into leidas, and before
        // EstablecerCabeceras, which takes its captions from definicion_.
        definicion_ = std::move(leidas);
        EstablecerCabeceras();
        ajustarBarraHorizontal();
    } catch (...) {
        ui::msgBox("Error en la configuración de la lista: " + p_strNombre, ui::style::OKOnly);
    }
}

void ctrlLista::EstablecerCabeceras() {
    for (long i = 1; i <= definicion_.count(); ++i) {
        const clsControlLista& d = definicion_.item(i);
        if (d.intIndex() < grdLista_->Cols()) grdLista_->TextMatrix(0, d.intIndex(), d.strEtiqueta());
    }
}

// Gathers the captions from the heading row and not the field names. A column of zero width or
// without a caption is left out, which also drops the record number in column 0.
std::vector<std::string> ctrlLista::camposVisibles() {
    std::vector<std::string> campos;
    for (long c = 0; c < grdLista_->Cols(); ++c) {
        const std::string etiqueta = grdLista_->TextMatrix(0, c);
        if (grdLista_->ColWidth(c) > 0 && !etiqueta.empty()) campos.push_back(etiqueta);
    }
    return campos;
}

void ctrlLista::OcultarColumna(long p_lngColumna, bool p_booVaciarTextoColumna) {
    atrapado("OcultarColumna", [&] {
        if (p_booVaciarTextoColumna) {
            grdLista_->ColAlignment(p_lngColumna, 7);
            for (long f = grdLista_->FixedRows() + 1; f < grdLista_->Rows(); ++f)
                grdLista_->TextMatrix(f, p_lngColumna, " ");
        }
        // A width of 0 hides the column but keeps its number, so the columns after it still match
        // their definitions when RellenarGrid writes a row.
        grdLista_->ColWidth(p_lngColumna, 0);
        grdSelec_->ColWidth(p_lngColumna, 0);
    });
}

// ---- layout ----

void ctrlLista::colocar(QWidget& w, const qtui::TwipsRect& r) { qtui::placeTwips(w, r.left, r.top, r.width, r.height); }

void ctrlLista::AltoControl(long h) {
    altoControl_ = h;
    // resize may run resizeEvent at once. The flag stops that handler from turning rounded pixels
    // back into twips and from laying the control out twice, since AjustarDimensiones follows
    // here.
    ajustandoTamano_ = true;
    resize(qtui::twipsToPixels(static_cast<double>(anchoControl_)), qtui::twipsToPixels(static_cast<double>(h)));
    ajustandoTamano_ = false;
    AjustarDimensiones(true);
}

void ctrlLista::AnchoControl(long w) {
    anchoControl_ = w;
    ajustandoTamano_ = true;
    resize(qtui::twipsToPixels(static_cast<double>(w)), qtui::twipsToPixels(static_cast<double>(altoControl_)));
    ajustandoTamano_ = false;
    AjustarDimensiones(true);
}

void ctrlLista::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    if (ajustandoTamano_) return;
    // A size given by the host in pixels: the twips follow unless they already give it.
    if (qtui::twipsToPixels(static_cast<double>(anchoControl_)) != width()) anchoControl_ = qtui::pixelsToTwips(width());
    if (qtui::twipsToPixels(static_cast<double>(altoControl_)) != height()) altoControl_ = qtui::pixelsToTwips(height());
    AjustarDimensiones(true);
}

// Moves what lies below the button row; the buttons themselves stay at the top.
// EncuadrarControlLista uses it to open or close the space they take.
void ctrlLista::moverVertical(long dy) {
    for (qtui::TwipsRect* r : {&rGrid_, &rScroll_, &rSel_, &rNReg_}) r->top += dy;
    colocar(*grdLista_, rGrid_);
    colocar(*scbLista_, rScroll_);
    colocar(*grdSelec_, rSel_);
    colocar(*fraNumReg_, rNReg_);
}

void ctrlLista::EncuadrarControlLista() {
    atrapado("EncuadrarControlLista", [&] {
        const long h = rBuscar_.height;
        booAjustarAncho_ = false;
        // One visible button is enough to need the row. booBotonesOcultos_ tells which layout is
        // in force, so calling this again with the same buttons moves nothing.
        if (visibleBuscar_ || visibleOrdenar_ || visibleImprimir_) {
            if (booBotonesOcultos_) {
                moverVertical(h);
                // Both values must be set before AltoControl. The 0 keeps AjustarDimensiones from
                // skipping the height as unchanged, and booBotonesOcultos_ decides there whether
                // the button row is subtracted.
                lngAltoAnterior_ = 0;
                booBotonesOcultos_ = false;
                AltoControl(altoControl_ + h + 100);
            }
        } else if (!booBotonesOcultos_) {
            booBotonesOcultos_ = true;
            moverVertical(-h);
            lngAltoAnterior_ = 0;
            if (altoControl_ - (h + 100) > 0) AltoControl(altoControl_ - h - 100);
        }
        booAjustarAncho_ = true;
    });
    // Repeated outside the trap, because a throw inside would skip the line above and leave the
    // width no longer following the control.
    booAjustarAncho_ = true;
}

void ctrlLista::AjustarDimensiones(bool alturaTambien) {
    silencioso([&] {
        const long a = visibleSel_ ? rSel_.height + 30 : 0;
        const long b = visibleNReg_ ? rNReg_.height + 30 : 0;
        // A paged list leaves room for the bar and a gap of 75: with a control of 5000 and a bar
        // of 250 the grid gets 4675. An unpaged list takes the full width.
        if (booAjustarAncho_) WidthLista(booPaginada_ ? anchoControl_ - rScroll_.width - 75 : anchoControl_);
        // lngAltoAnterior_ is the height last shared out, and an equal one is skipped. A change of
        // layout that must be applied at the same height has to set it to 0 first.
        if (!alturaTambien || altoControl_ == lngAltoAnterior_) return;
        lngAltoAnterior_ = altoControl_;
        const bool sinBotones = !visibleBuscar_ && !visibleOrdenar_ && !visibleImprimir_ && booBotonesOcultos_;
        HeightLista(altoControl_ - a - b - (sinBotones ? 0 : rBuscar_.height));
    });
}

// With grabar the saved places are taken from the rectangles as they are now; without it they are
// shifted. WidthLista uses the second form, so the places follow the right edge of the list.
void ctrlLista::GuardarPosicionBotones(bool grabar, long desplazamiento) {
    if (grabar) {
        posBuscar_ = rBuscar_.left;
        posOrdenar_ = rOrden_.left;
        posImprimir_ = rImprimir_.left;
    } else {
        posBuscar_ += desplazamiento;
        posOrdenar_ += desplazamiento;
        posImprimir_ += desplazamiento;
    }
}

// Closes the gap of a hidden button by giving its place to the one before it. With sort and print
// hidden, search takes the print place; with just print hidden, search takes the sort place and
// sort the print place.
void ctrlLista::colocarBotones() {
    if (visibleOrdenar_ && visibleImprimir_) {
        rBuscar_.left = posBuscar_;
        rOrden_.left = posOrdenar_;
        rImprimir_.left = posImprimir_;
    } else if (visibleOrdenar_) {
        rBuscar_.left = posOrdenar_;
        rOrden_.left = posImprimir_;
    } else if (visibleImprimir_) {
        rBuscar_.left = posOrdenar_;
        rImprimir_.left = posImprimir_;
    } else {
        rBuscar_.left = posImprimir_;
    }
    colocar(*cmdBuscar_, rBuscar_);
    colocar(*cmdOrden_, rOrden_);
    colocar(*cmdImprimirLista_, rImprimir_);
}

void ctrlLista::ajustarBarraHorizontal() {
    const bool noCaben = widthLista_ < lngAnchoTotal_;
    const auto cambiarAlto = [&](long dh) {
        booAjustarAncho_ = false;
        AltoControl(altoControl_ + dh);
        booAjustarAncho_ = true;
    };
    // Showing the bar turns 0 into 1 and 2 into 3, and removing it does the reverse. The control
    // grows or shrinks by 200 just at that change, so calls that find the same state do not add
    // up. The width is held meanwhile, as the height alone is to change.
    if (noCaben && (scrollBars_ == 0 || scrollBars_ == 2)) {
        cambiarAlto(200);
        scrollBars_ = scrollBars_ == 0 ? 1 : 3;
    } else if (!noCaben && (scrollBars_ == 1 || scrollBars_ == 3)) {
        if (altoControl_ - 200 > 0) cambiarAlto(-200);
        scrollBars_ = scrollBars_ == 1 ? 0 : 2;
    }
    grdLista_->ScrollBars(static_cast<int>(scrollBars_));
}

// ---- design properties ----

void ctrlLista::Rows(long n) {
    rows_ = n;
    const long f = grdLista_->FixedRows();
    if (booPaginada_) {
        lngFilasPagina_ = n;
        // A paged grid gets two spare rows, one above the data and one below. Entering either
        // tells grdLista_RowColChange to bring in another record. With one heading row and n = 7
        // there are 9 rows: 0 heading, 1 spare, 2 to 7 data, 8 spare.
        grdLista_->Rows(n + 2);
        lastRow_ = grdLista_->Rows() - 2;
        firstRow_ = f + 1;
        // Fits the height to whole rows with a margin for the frame, larger when the horizontal
        // bar shows: 7 rows of 225 give 1675, or 1875 with the bar.
        HeightLista(intFilasVisibles() * rowsHeight_ + (grdLista_->ScrollBars() == 1 ? 300 : 100));
        AjustarDimensiones(false);
    } else {
        grdLista_->Rows(n);
        lastRow_ = grdLista_->Rows() - 1;
        firstRow_ = f;
    }
    grdLista_->FilasDatos(firstRow_, lastRow_, booPaginada_);
    RowsHeight(rowsHeight_);
    scbLista_->setPageStep(static_cast<int>(std::max<long>(n - f, 1)));
    ajustarBarraHorizontal();
}

void ctrlLista::Cols(long n) {
    cols_ = n;
    grdLista_->Cols(n);
    grdSelec_->Cols(n);
    ajustarBarraHorizontal();
}

void ctrlLista::RowsHeight(long h) {
    rowsHeight_ = h;
    silencioso([&] {
        grdLista_->RowsHeight(h);
        grdSelec_->RowsHeight(h);
    });
    silencioso([&] {
        // The strip is one row high plus 100, and the parts below move by the difference to its
        // present height. Repeating a height of 225 gives 325 - 325 = 0 and changes nothing.
        // rSel_.height is updated after this block because its old value is needed here.
        const long s = rSel_.height;
        rNReg_.top += (h + 100) - s;
        colocar(*fraNumReg_, rNReg_);
        booAjustarAncho_ = false;
        AltoControl(altoControl_ + (h + 100) - s);
        booAjustarAncho_ = true;
    });
    rSel_.height = h + 100;
    colocar(*grdSelec_, rSel_);
}

void ctrlLista::ColsWidth(long w) {
    colsWidth_ = w;
    silencioso([&] {
        grdLista_->ColWidth(0, 0);
        grdSelec_->ColWidth(0, 0);
        for (long c = 1; c < grdLista_->Cols(); ++c) {
            grdLista_->ColWidth(c, w);
            grdSelec_->ColWidth(c, w);
        }
    });
}

long ctrlLista::ColWidth(long p_lngCol) const { return grdLista_->ColWidth(p_lngCol); }

void ctrlLista::ColWidth(long p_lngCol, long w) {
    if (w == grdLista_->ColWidth(p_lngCol)) return;
    grdLista_->ColWidth(p_lngCol, w);
    grdSelec_->ColWidth(p_lngCol, w);
}

int ctrlLista::ColAlignment(long p_lngCol) const { return grdLista_->ColAlignment(p_lngCol); }
void ctrlLista::ColAlignment(long p_lngCol, int p_intAlign) { grdLista_->ColAlignment(p_lngCol, p_intAlign); }

void ctrlLista::WidthLista(long w) {
    widthLista_ = w;
    silencioso([&] {
        // The growth has to be taken before rGrid_.width is overwritten. Going from 5000 to 5400
        // shifts the bar and the buttons by 400, and the saved button places with them; otherwise
        // the next colocarBotones would put the buttons back where they were.
        const long d = w - rGrid_.width;
        for (qtui::TwipsRect* r : {&rScroll_, &rOrden_, &rImprimir_, &rBuscar_}) r->left += d;
        GuardarPosicionBotones(false, d);
        rNReg_.width = w - 40;
        rGrid_.width = w;
        rSel_.width = w;
        for (auto [widget, r] : {std::pair<QWidget*, qtui::TwipsRect*>{scbLista_, &rScroll_},
                                 {cmdOrden_, &rOrden_},
                                 {cmdImprimirLista_, &rImprimir_},
                                 {cmdBuscar_, &rBuscar_},
                                 {fraNumReg_, &rNReg_},
                                 {grdLista_, &rGrid_},
                                 {grdSelec_, &rSel_}})
            colocar(*widget, *r);
    });
}

void ctrlLista::HeightLista(long h) {
    silencioso([&] {
        if (h != heightLista_) {
            heightLista_ = h;
            rScroll_.height = h;
            // The strip and the record count move by the change against the old height of the
            // grid, so this is read before rGrid_.height is set below.
            const long g = rGrid_.height;
            rSel_.top += h - g;
            rNReg_.top += h - g;
            colocar(*scbLista_, rScroll_);
            colocar(*grdSelec_, rSel_);
            colocar(*fraNumReg_, rNReg_);
        }
        rGrid_.height = h;
        colocar(*grdLista_, rGrid_);
    });
}

void ctrlLista::VisibleSel(bool v) {
    booAjustarAncho_ = false;
    if (v != visibleSel_) {
        // Set before AltoControl, because AjustarDimensiones runs inside it and reads visibleSel_
        // to reserve room for the strip. The width adjustment is off meanwhile, as just the height
        // changes.
        visibleSel_ = v;
        const long s = rSel_.height;
        if (v) {
            rNReg_.top = rSel_.top + s + 10;
        } else {
            rNReg_.top -= s + 30;
        }
        colocar(*fraNumReg_, rNReg_);
        AltoControl(altoControl_ + (v ? s : -s));
        grdSelec_->setVisible(v);
        AjustarDimensiones(true);
    }
    booAjustarAncho_ = true;
}

void ctrlLista::VisibleNReg(bool v) {
    booAjustarAncho_ = false;
    if (v != visibleNReg_) {
        visibleNReg_ = v;
        const long f = rNReg_.height + 30;
        AltoControl(altoControl_ + (v ? f : -f));
        fraNumReg_->setVisible(v);
        AjustarDimensiones(true);
    }
    booAjustarAncho_ = true;
}

void ctrlLista::VisibleBuscar(bool v) {
    visibleBuscar_ = v;
    cmdBuscar_->setVisible(v);
    EncuadrarControlLista();
}

void ctrlLista::VisibleOrdenar(bool v) {
    visibleOrdenar_ = v;
    cmdOrden_->setVisible(v);
    const long imprimir = rImprimir_.left;
    colocarBotones();
    rImprimir_.left = imprimir;  // the print button stays where it is
    colocar(*cmdImprimirLista_, rImprimir_);
    EncuadrarControlLista();
}

void ctrlLista::VisibleImprimir(bool v) {
    visibleImprimir_ = v;
    cmdImprimirLista_->setVisible(v);
    colocarBotones();
    EncuadrarControlLista();
}

void ctrlLista::ScrollBars(long v) {
    scrollBars_ = v;
    grdLista_->ScrollBars(static_cast<int>(v));
}

void ctrlLista::LargeChange(long v) {
    largeChange_ = v;
    scbLista_->setPageStep(static_cast<int>(std::max<long>(v, 1)));
}

void ctrlLista::SmallChange(long v) {
    smallChange_ = v;
    // The bar gets a step of at least 1 so that its arrows still move it, while smallChange_ keeps
    // the value given, which is what EscribirPropiedades hands back.
    scbLista_->setSingleStep(static_cast<int>(std::max<long>(v, 1)));
}

long ctrlLista::LeftCol() const { return grdLista_->LeftCol(); }

void ctrlLista::LeftCol(long col) {
    silencioso([&] {
        grdLista_->LeftCol(col);
        grdSelec_->LeftCol(col);
    });
}

void ctrlLista::Idioma(const std::string& t) {
    idioma_ = t;
    // The offset is added to a text number to reach the same text in the other language, so number
    // n becomes n + 100 for EUS. An unknown code is remembered in idioma_ but leaves the texts in
    // the previous language.
    const std::string u = vb::UCase(t);
    if (u == "E" || u == "EUS") {
        intDesplIdioma_ = 100;
        strCodIdioma_ = "EUS";
    } else if (u == "C" || u == "CAS") {
        intDesplIdioma_ = 0;
        strCodIdioma_ = "CAS";
    }
    strNumRegistros(strTextoLista(texto::NumRegistros + intDesplIdioma_));
}

std::string ctrlLista::strNumRegistros() const { return lblNReg0_->text().toStdString(); }

void ctrlLista::strNumRegistros(const std::string& p_strNumRegistros) {
    lblNReg0_->setText(QString::fromStdString(p_strNumRegistros));
    // The first label is fitted to its text before it is measured; the figure is then placed 50
    // after its right edge, so a longer caption pushes it along.
    lblNReg0_->adjustSize();
    const qtui::TwipsRect r = qtui::geometryTwips(*lblNReg0_);
    qtui::placeTwips(*lblNReg1_, r.left + r.width + 50, 165, 1155, 195);
}

void ctrlLista::Terminar() {
    silencioso([&] {
        // The window is told to close but not deleted here, because cmdBuscar_Click may still be
        // waiting on it and ends its loop on this state.
        if (ventanaBuscar_) ventanaBuscar_->Estado(frmListaBuscar::Cerrada);
    });
    booTerminado_ = true;
    colClaves_.clear();
    colElementoAnterior_.reset();
    colElementoSeleccionado_.reset();
    colElementoSiguiente_.reset();
    objFormulario_ = nullptr;
    colControlesDependientes_.clear();
    silencioso([&] {
        if (rsLista_) rsLista_->close();
    });
    // Outside the trap, so the recordset is let go even when closing it fails.
    rsLista_.reset();
}

// ---- loading and paging ----

long ctrlLista::intFilasVisibles() const { return rowsHeight_ > 0 ? lngAltoInicial_ / rowsHeight_ : 0; }

void ctrlLista::fijarValorScroll(long v) {
    // With the signal blocked, moving the bar does not run scbLista_Change; the caller loads the
    // page itself, once.
    const QSignalBlocker sinAviso(scbLista_);
    scbLista_->setValue(static_cast<int>(v));
}

Fila ctrlLista::filaActual(long numero) const {
    Fila fila;
    for (int i = 0; i < rsLista_->fieldCount(); ++i) {
        const db::Field f = rsLista_->field(i);
        fila.add(f.value(), f.name());
    }
    // The record number goes in after the fields. They keep the numbers 1 to n that match their
    // definitions, and RellenarGrid counts on the number being the last item.
    fila.add(vb::Variant(static_cast<std::int32_t>(numero)), ClaveFila);
    return fila;
}

std::optional<std::vector<Fila>> ctrlLista::colLeerFilas(db::Recordset* rs, long cuantas) {
    std::vector<Fila> filas;
    if (!rs) return filas;
    try {
        // Going to the last record first makes the record count complete; the recordset is then
        // back at the start for reading. CargarDatos relies on that count.
        rs->moveLast();
        rs->moveFirst();
        while (!rs->eof() && (cuantas == -1 || static_cast<long>(filas.size()) < cuantas)) {
            Fila fila;
            for (int i = 0; i < rs->fieldCount(); ++i) {
                const db::Field f = rs->field(i);
                fila.add(f.value(), f.name());
            }
            fila.add(vb::Variant(static_cast<std::int32_t>(rs->absolutePosition() + 1)), ClaveFila);
            filas.push_back(std::move(fila));
            rs->moveNext();
        }
    } catch (...) {
        // nullopt tells a failed read from an empty result, and rows read before the failure are
        // dropped. A null recordset is no failure and gives no rows.
        return std::nullopt;
    }
    return filas;
}

bool ctrlLista::abrirConsulta(const std::string& sql, const std::string& rutina) {
    try {
        if (!bdWrite_) vb::raise(vb::err::ObjectVariableNotSet);
        auto nuevo = bdWrite_->openRecordset(sql, db::options::ReadOnly);
        // A failure to close the old recordset must not lose the one just opened, so it is
        // swallowed here.
        if (rsLista_) silencioso([&] { rsLista_->close(); });
        rsLista_ = std::move(nuevo);
        return true;
    } catch (...) {
        // The rows of the previous query are no longer current: the list is emptied.
        informar(rutina);
        // Leaves rsLista_ null after a failed query, which is the state that callers such as
        // CargarDatos and CargarElementos test for.
        if (rsLista_) silencioso([&] { rsLista_->close(); });
        rsLista_.reset();
        colDatosPagina_.clear();
        return false;
    }
}

void ctrlLista::Ordenar(const std::optional<grid::Orden>& orden) {
    // Without an order the open query stays as it is, which is how scrolling passes through
    // CargarElementos without running it again. An order that is present but has no terms does run
    // it again, without an "order by".
    if (!orden) return;
    ui::BusyPointer reloj;
    std::string sql;
    atrapado("Ordenar", [&] {
        const std::string terminos = strComponerOrden(*orden, definicion_);
        sql = strComponerConsulta(strSQLSelect_, strSQLWhere_);
        if (!terminos.empty()) sql += " order by " + terminos;
    });
    // sql is still empty when composing it failed, and the recordset already open is then kept.
    if (sql.empty() || !abrirConsulta(sql, "Ordenar")) return;
    atrapado("Ordenar", [&] {
        if (auto filas = colLeerFilas(rsLista_.get(), intFilasVisibles())) colDatosPagina_ = std::move(*filas);
    });
}

void ctrlLista::CargarDatos() {
    dialogsBusy(true);
    grdLista_->hide();
    // Undoes the two steps above. Each way out has to call it, or the grid stays hidden and the
    // dialogs stay busy.
    const auto terminar = [&] {
        grdLista_->show();
        dialogsBusy(false);
    };
    silencioso([&] {
        // A SELECT supplied by the host wins; otherwise one is built from the column definitions
        // and kept for later loads.
        if (vb::Trim(strSQLSelect_).empty()) strSQLSelect_ = strComponerSelect(definicion_);
    });
    std::optional<grid::Orden> orden;
    silencioso([&] { orden = Orden(); });
    if (orden) {
        Ordenar(orden);
    } else if (abrirConsulta(strComponerConsulta(strSQLSelect_, strSQLWhere_), "CargarDatos")) {
        if (auto filas = colLeerFilas(rsLista_.get(), intFilasVisibles())) colDatosPagina_ = std::move(*filas);
    }
    long n = 0;
    silencioso([&] { n = rsLista_ ? rsLista_->recordCount() : 0; });
    // A failed query and one without records end alike, with the list reduced and disabled.
    if (!rsLista_ || n == 0) {
        DeshabilitarControlLista();
        terminar();
        return;
    }
    // An earlier load that was empty or fitted on one page left the list reduced. Its paged state
    // is restored first, so that the choice below starts from the same ground each time.
    if (booListaReducida_) {
        HabilitarControlLista();
        booListaReducida_ = false;
    }
    // Reading the first rows went to the last record already, so the count is complete.
    silencioso([&] {
        rsLista_->moveFirst();
        n = rsLista_->recordCount();
    });
    silencioso([&] {
        // One visible row goes to the heading: with 7 rows, up to 6 records fit without paging and
        // the seventh brings the bar back.
        if (intFilasVisibles() - 1 >= n) {
            scbLista_->hide();
            booPaginada_ = false;
            // The page size is saved before Rows replaces rows_ with the record count;
            // HabilitarControlLista gives it back later.
            lngFilasPagina_ = rows_;
            Rows(n + 1);
            grdLista_->TopRow(grdLista_->FixedRows());
            // Left set for as long as the list is unpaged, so that scbLista_Change does not load
            // pages while one page holds everything.
            booScrollOcupado_ = true;
            booVisibleSelGuardado_ = visibleSel_;
            booVisibleNRegGuardado_ = visibleNReg_;
            booListaReducida_ = true;
        } else {
            Rows(intFilasVisibles());
            fijarValorScroll(0);
            // One row past the heading, so that the spare row above the data is scrolled out of
            // view.
            grdLista_->TopRow(grdLista_->FixedRows() + 1);
        }
    });
    silencioso([&] {
        // Lowering the maximum can pull the value down with it and send valueChanged, which would
        // load a page too early.
        const QSignalBlocker sinAviso(scbLista_);
        scbLista_->setMaximum(static_cast<int>(n));
        lblNReg1_->setText(QString::number(n));
    });
    silencioso([&] {
        CargarElementos(true, std::nullopt);
        emit VScroll();
        ActivarSeleccionFila();
    });
    if (intRegistroSel_ == 0) intRegistroSel_ = 1;
    silencioso([&] {
        InicializarColecciones();
        RellenarElemento(colElementoAnterior_, intRegistroSel_ - 1);
        RellenarElemento(colElementoSiguiente_, intRegistroSel_ + 1);
        RellenarElemento(colElementoSeleccionado_, intRegistroSel_);
    });
    terminar();
    grdLista_->setFocus();
    intValorScrollAnt_ = scbLista_->value();
}

void ctrlLista::CargarElementos(bool reposicionar, const std::optional<grid::Orden>& orden) {
    atrapado("CargarElementos", [&] {
        DesactivarSeleccionFila();
        Ordenar(orden);
        // Ordenar resets the recordset when the new query fails, so it has to be tested after that
        // call and not before.
        if (!rsLista_) {
            DeshabilitarControlLista();  // the query in the new order failed: no rows are current
            return;
        }
        const long n = rsLista_->recordCount();
        const long v = scbLista_->value();
        const long r = rows_;
        const long f = grdLista_->FixedRows();
        long inicio = 0, fin = 0;
        if (reposicionar) {
            if (!booPaginada_) {
                // Every record is on the one page of an unpaged list.
                inicio = 0;
                fin = n;
            } else if (n - v > r - 2) {
                // A full page starts at the bar. With 20 records, r = 7 and v = 5, records 6 to 11
                // are shown: inicio is 5 and fin 11. When the page ends at the last record, as
                // with v = 14, the bar jumps to its maximum.
                inicio = v;
                fin = v + r - 1;
                if (fin == n) fijarValorScroll(scbLista_->maximum());
            } else if (n == v + 1) {
                // One step back from the maximum. With 20 records and v = 19 the page starts at 13
                // and shows records 14 to 19, and the bar is set to 13, so that further steps go
                // on from the true start of the page.
                inicio = std::max<long>(n + f - r - 1, 0);
                fin = n - 1;
                fijarValorScroll(inicio);
            } else {
                // Too few records remain below the bar, so the last full page is shown: with 20
                // records and r = 7 it starts at 14 and holds 15 to 20. The limit of 0 guards a
                // query shorter than a page.
                inicio = std::max<long>(n + f - r, 0);
                fin = n;
            }
            rsLista_->moveFirst();
            rsLista_->move(inicio);
        }
        RellenarGrid();
        emit VScroll();
        if (intRegistroSel_ < 1) {
            ActivarSeleccionFila();
            SeleccionarFilaGrid(firstRow_);
            return;
        }
        // inicio counts from 0 and fin from 1, so a page with 5 and 11 holds records 6 to 11. A
        // selected record outside it loses its highlight but keeps its number, and is marked again
        // when its page returns.
        if (intRegistroSel_ <= inicio || intRegistroSel_ > fin) {
            DesactivarSeleccionFila();
            return;
        }
        ActivarSeleccionFila();
        // Turns the record number into a grid row. With inicio 5, record 6 goes to row 2, the
        // first data row of a paged grid. At the start of the query an unpaged grid uses the
        // number itself, and a paged one adds 1 for its spare row.
        if (inicio >= 1)
            SeleccionarFilaGrid(intRegistroSel_ - inicio + 1);
        else
            SeleccionarFilaGrid(firstRow_ == f ? intRegistroSel_ : intRegistroSel_ + 1);
    });
}

void ctrlLista::RellenarGrid() {
    atrapado("RellenarGrid", [&] {
        colDatosPagina_.clear();
        for (long i = firstRow_; i <= lastRow_ && !rsLista_->eof(); ++i) {
            colDatosPagina_.push_back(filaActual(rsLista_->absolutePosition() + 1));
            Fila& fila = colDatosPagina_.back();
            // The host gets the stored row itself, so what it changes is what the cells show and
            // what colDatosPagina_ keeps. A row that it empties is shown as a blank line.
            emit BeforeShow(fila);
            if (fila.count() > 0) {
                // The last item of the row is the record number, so it is left out here and
                // written to column 0 below, where ActualizarGridSeleccion reads it back.
                for (long c = 1; c <= fila.count() - 1 && c < grdLista_->Cols(); ++c) {
                    // A value that does not convert is told and leaves its cell empty; the
                    // next cell follows.
                    std::string texto;
                    atrapado("RellenarGrid", [&] {
                        const vb::Variant& valor = fila.item(c);
                        if (c <= definicion_.count())
                            texto = strTextoCelda(definicion_.item(c), valor);
                        else if (!vb::Trim(strTextoValor(valor)).empty())
                            texto = strTextoValor(valor);
                    });
                    grdLista_->TextMatrix(i, c, texto);
                }
                const vb::Variant* clave = fila.find(ClaveFila);
                grdLista_->TextMatrix(i, 0, clave ? strTextoValor(*clave) : std::string());
            } else {
                for (long c = 1; c < grdLista_->Cols(); ++c) grdLista_->TextMatrix(i, c, "");
            }
            rsLista_->moveNext();
        }
    });
}

// Gives the number back when that record is on the current page and 0 when it is not, so the
// result can serve directly as intRegistroSel_.
long ctrlLista::intBuscarClave(long numero) const {
    for (const Fila& fila : colDatosPagina_)
        if (const vb::Variant* clave = fila.find(ClaveFila); clave && !clave->isNull() && clave->toLong() == numero)
            return numero;
    return 0;
}

// Returns the type code of the column, not a yes or no. A name without a definition counts as
// text.
int ctrlLista::booTipo(const std::string& columna) const {
    const clsControlLista* d = definicion_.find(columna);
    return d ? d->intTipo() : tipo::Texto;
}

// Writes a value as a literal for a search criterion, by the type of its column. An empty result
// means that the value cannot be one of that type, and Posicionar then gives up the search.
std::string ctrlLista::ValidarTipo(const std::string& columna, const std::string& valor) const {
    switch (booTipo(columna)) {
    case tipo::Fecha:
        // Only the characters of a date go between the marks.
        if (valor.find_first_not_of("0123456789/-.: ") != std::string::npos) return {};
        return "#" + valor + "#";
    case tipo::Numero:
    case tipo::Importe:
    case tipo::Porcentaje: {
        // The text is tried as it stands and then with a decimal point for the comma, so "12,5"
        // gets a second try as "12.5".
        if (auto n = db::quoteNumber(valor)) return *n;
        return db::quoteNumber(vb::Replace(valor, std::string(1, ','), ".")).value_or(std::string());
    }
    default: return db::quoteText(valor);
    }
}

void ctrlLista::Posicionar(const Elemento* p_colValores) {
    atrapado("Posicionar", [&] {
        const Elemento* valores = nullptr;
        // The values given come first, then the selected record, the next and the previous. The
        // count is tested as well because InicializarColecciones leaves collections that exist but
        // hold nothing.
        if (p_colValores && p_colValores->count() > 0)
            valores = p_colValores;
        else if (colElementoSeleccionado_ && colElementoSeleccionado_->count() > 0)
            valores = &*colElementoSeleccionado_;
        else if (colElementoSiguiente_ && colElementoSiguiente_->count() > 0)
            valores = &*colElementoSiguiente_;
        else if (colElementoAnterior_ && colElementoAnterior_->count() > 0)
            valores = &*colElementoAnterior_;
        if (!valores || colClaves_.empty()) return;
        std::string criterio;
        for (const std::string& k : colClaves_) {
            const vb::Variant* v = valores->find(k);
            // A NULL part of the key is left out of the criterion, and the remaining parts decide
            // alone.
            if (!v || v->isNull()) continue;
            const std::string literal = ValidarTipo(k, strTextoValor(*v));
            if (literal.empty()) return;  // a value no record of that column can hold
            if (!criterio.empty()) criterio += " and ";
            criterio += db::bracketName(k) + " = " + literal;
        }
        if (!criterio.empty()) BuscarPosicion(criterio);
    });
}

void ctrlLista::BuscarPosicion(const std::string& criterio) {
    atrapado("BuscarPosicion", [&] {
        if (!rsLista_ || !rsLista_->findFirst(criterio)) return;
        const long encontrada = rsLista_->absolutePosition();
        booPosicionando_ = true;
        const long filaSel = grdLista_->RowSel();
        const long n = rsLista_->recordCount();
        // Sets the bar so that the record lands on the row that was selected before. With row 4
        // selected and the record at position 10, the bar goes to 8, and record 11 falls on row 11
        // - 8 + 1 = 4. Near the start the page begins at 0 instead.
        if (encontrada + 1 == n)
            fijarValorScroll(scbLista_->maximum());
        else if (encontrada > filaSel - 2)
            fijarValorScroll(encontrada - (filaSel - 2));
        else
            fijarValorScroll(0);
        booPosicionando_ = false;
        intRegistroSel_ = encontrada + 1;
        CargarElementos(true, std::nullopt);
    });
    // Released again outside the trap; left set after a failure, it would make scbLista_Change and
    // grdLista_RowColChange return without doing anything.
    booPosicionando_ = false;
}

void ctrlLista::RellenarElemento(std::optional<Elemento>& elemento, long posicion) {
    atrapado("RellenarElemento", [&] {
        const long n = rsLista_ ? rsLista_->recordCount() : 0;
        // The neighbour before the first record or after the last one does not exist and leaves
        // the element without a value, not with an old one.
        if (posicion < 1 || posicion > n) {
            elemento.reset();
            return;
        }
        rsLista_->moveFirst();
        rsLista_->move(posicion - 1);
        Elemento e;
        for (int i = 0; i < rsLista_->fieldCount(); ++i) {
            // Fields and definitions are paired by position, field 0 with definition 1, so the
            // query has to return its fields in the order of the definitions.
            const std::string& clave = definicion_.item(i + 1).strOrigenDato();
            vb::Variant v = rsLista_->field(i).value();
            // NULL becomes "" for text and dates and "0" for the other types, so readers of the
            // element do not meet a NULL.
            if (v.isNull()) {
                const int t = booTipo(clave);
                v = (t == tipo::Texto || t == tipo::Fecha) ? vb::Variant("") : vb::Variant("0");
            }
            e.add(std::move(v), clave);
        }
        // Assigned once all the fields are read, so a failure halfway leaves the element as it
        // was.
        elemento = std::move(e);
    });
}

void ctrlLista::InicializarColecciones() {
    colElementoAnterior_ = Elemento{};
    colElementoSeleccionado_ = Elemento{};
    colElementoSiguiente_ = Elemento{};
}

void ctrlLista::Clear() {
    atrapado("Clear", [&] { grdLista_->LimpiarCeldas(); });
}

long ctrlLista::lngNumRegistros() const {
    try {
        return rsLista_ ? rsLista_->recordCount() : 0;
    } catch (...) {
        return 0;
    }
}

void ctrlLista::InicializarColeccionSeleccion(Elemento& p_colSeleccion) const {
    for (const std::string& k : colClaves_) silencioso([&] { p_colSeleccion.add(vb::Variant(k)); });
}

void ctrlLista::ModificarCampoElementoSel(Elemento& p_colSeleccion, const std::string& p_strClave,
                                          const std::string& p_strValor) {
    silencioso([&] {
        // The field is replaced by removing and adding it, which changes its place in the
        // collection; read it by key and not by number.
        if (p_colSeleccion.contains(p_strClave)) p_colSeleccion.remove(p_strClave);
        p_colSeleccion.add(vb::Variant(p_strValor), p_strClave);
    });
}

void ctrlLista::ValidarUltimoRegistro() {
    atrapado("ValidarUltimoRegistro", [&] {
        if (!booPaginada_) return;
        const long v = scbLista_->value();
        const long m = scbLista_->maximum();
        // With 7 rows and a maximum of 20, a bar at 14 gives d = 0: the last record is on the
        // page, and the spare row below is folded to height 0, as there is nothing further to step
        // to. At 13, d is -1 and the rows get their full height back.
        const long d = v + rows_ - m - 1;
        if ((d >= 0 && d < grdLista_->RowSel()) || v == m)
            grdLista_->RowHeight(grdLista_->Rows() - 1, 0);
        else
            grdLista_->RowsHeight(rowsHeight_);
    });
}

void ctrlLista::DeshabilitarControlLista() {
    atrapado("DeshabilitarControlLista", [&] {
        // Flags saved while the list was already reduced are the ones to restore.
        if (!booListaReducida_) {
            booVisibleSelGuardado_ = visibleSel_;
            booVisibleNRegGuardado_ = visibleNReg_;
        }
        booListaReducida_ = true;
        // Leaves just the heading. The grid is called directly instead of Rows, so rows_ and
        // lngFilasPagina_ keep the page size for HabilitarControlLista.
        grdLista_->Rows(1);
        grdLista_->setEnabled(false);
        VisibleSel(false);
        VisibleNReg(false);
        booPaginada_ = false;
        for (QPushButton* b : {cmdBuscar_, cmdOrden_, cmdImprimirLista_}) b->setEnabled(false);
        scbLista_->hide();
        HabilitarControlesDependientes(false);
        DesactivarSeleccionFila();
    });
}

void ctrlLista::HabilitarControlLista() {
    try {
        // booPaginada_ becomes true further down, so this call sizes the grid without the spare
        // rows. CargarDatos calls Rows again once it knows how many records there are.
        Rows(lngFilasPagina_);
        grdLista_->setEnabled(true);
        VisibleNReg(booVisibleNRegGuardado_);
        VisibleSel(booVisibleSelGuardado_);
        for (QPushButton* b : {cmdBuscar_, cmdOrden_, cmdImprimirLista_}) b->setEnabled(true);
        scbLista_->show();
        booScrollOcupado_ = false;
        booPaginada_ = true;
        HabilitarControlesDependientes(true);
        ActivarSeleccionFila();
    } catch (...) {
        ui::showFailure("Error", ui::describeCurrentException());
    }
}

void ctrlLista::ActivarSeleccionFila() { grdLista_->Resaltar(true); }
void ctrlLista::DesactivarSeleccionFila() { grdLista_->Resaltar(false); }

void ctrlLista::dialogsBusy(bool on) { ui::dialogs().setBusy(on); }

// ---- selection and navigation ----

void ctrlLista::SeleccionarFilaGrid(long p_lngNum) {
    // The number counts from the first row below the heading: with one heading row, 3 is grid row
    // 3. Numbers below 1 select nothing.
    const long t = p_lngNum + grdLista_->FixedRows() - 1;
    if (t < grdLista_->FixedRows()) return;
    silencioso([&] {
        // A selection made here is followed below, not by the selection-change handler.
        const bool antes = booCambiandoSel_;
        booCambiandoSel_ = true;
        grdLista_->SeleccionarFila(t);
        // Put back to its earlier value instead of cleared, because grdLista_SelChange may be
        // running and still hold the flag.
        booCambiandoSel_ = antes;
    });
    silencioso([&] { ActualizarGridSeleccion(); });
}

// Moves the selection off a spare row to the nearest data row. In an unpaged grid the first and
// last data rows are those very rows, so nothing changes.
void ctrlLista::ValidarRowSel() {
    atrapado("ValidarRowSel", [&] {
        const bool antes = booCambiandoSel_;
        booCambiandoSel_ = true;
        if (grdLista_->RowSel() == grdLista_->FixedRows())
            grdLista_->SeleccionarFila(firstRow_);
        else if (grdLista_->RowSel() == grdLista_->Rows() - 1)
            grdLista_->SeleccionarFila(lastRow_);
        booCambiandoSel_ = antes;
    });
}

void ctrlLista::ActualizarGridSeleccion() {
    ValidarRowSel();
    atrapado("ActualizarGridSeleccion", [&] {
        const long fila = grdLista_->RowSel();
        for (long c = 0; c < cols_ && c < grdLista_->Cols(); ++c) grdSelec_->TextMatrix(0, c, grdLista_->TextMatrix(fila, c));
    });
    long registro = intRegistroSel_;
    bool leido = false;
    atrapado("ActualizarGridSeleccion", [&] {
        const std::string numero = vb::Trim(grdLista_->TextMatrix(grdLista_->RowSel(), 0));
        // The check comes before std::stol, which would read "12a" as 12. A blank or foreign text
        // raises, leido stays false and the previous record remains selected.
        if (numero.empty() || numero.find_first_not_of("0123456789") != std::string::npos) vb::raise(vb::err::TypeMismatch);
        registro = std::stol(numero);
        leido = true;
    });
    if (leido) intRegistroSel_ = registro;
    atrapado("ActualizarGridSeleccion", [&] {
        InicializarColecciones();
        if (intRegistroSel_ > 0) {
            RellenarElemento(colElementoAnterior_, intRegistroSel_ - 1);
            RellenarElemento(colElementoSiguiente_, intRegistroSel_ + 1);
            // The selected record is read last so that the recordset ends on it. Searching for the
            // next match starts from that position: with record 3 selected, it goes on at record
            // 4.
            RellenarElemento(colElementoSeleccionado_, intRegistroSel_);
        }
    });
}

void ctrlLista::grdLista_SelChange() {
    if (booCambiandoSel_) return;
    booCambiandoSel_ = true;
    atrapado("grdLista_SelChange", [&] {
        // The strip still shows the record selected before this change. If that record is on the
        // page, the new row is taken over; if it is not, the selection goes to the first data row.
        const std::string enTira = vb::Trim(grdSelec_->TextMatrix(0, 0));
        const long numero = vb::IsNumeric(enTira) ? static_cast<long>(vb::Variant(enTira).toLong()) : 0;
        intRegistroSel_ = intBuscarClave(numero);
        if (intRegistroSel_ > 0) {
            ActivarSeleccionFila();
            ActualizarGridSeleccion();
        } else {
            grdLista_->SeleccionarFila(firstRow_);
        }
    });
    ValidarUltimoRegistro();
    booCambiandoSel_ = false;
}

void ctrlLista::grdLista_Click() {
    silencioso([&] {
        const long fila = grdLista_->Row();
        // A click on the heading or on a spare row selects nothing but is still passed on to the
        // host.
        if (fila >= firstRow_ && fila <= lastRow_) {
            ActivarSeleccionFila();
            SeleccionarFilaGrid(fila);
        }
    });
    emit Click();
}

void ctrlLista::grdLista_KeyUp(int codigo, int mayusculas) {
    DesactivarSeleccionFila();
    silencioso([&] {
        const long v = scbLista_->value();
        const long l = scbLista_->pageStep();
        const long m = scbLista_->maximum();
        switch (codigo) {
        case 34:
            // Moves one record less than the page step, so one stays in view: with a step of 6 the
            // bar goes from 0 to 5, and record 6 turns from last row into first. setValue loads
            // the page at once through scbLista_Change, so the selection after it applies to the
            // new rows.
            scbLista_->setValue(static_cast<int>(std::min(v + l - 1, m)));
            ActivarSeleccionFila();
            SeleccionarFilaGrid(firstRow_);
            break;
        case 33:
            scbLista_->setValue(static_cast<int>(std::max<long>(v - l + 1, 0)));
            ActivarSeleccionFila();
            SeleccionarFilaGrid(firstRow_);
            break;
        case 36:
            scbLista_->setValue(0);
            ActivarSeleccionFila();
            SeleccionarFilaGrid(firstRow_);
            break;
        case 35:
            scbLista_->setValue(static_cast<int>(m));
            ActivarSeleccionFila();
            SeleccionarFilaGrid(lastRow_);
            ValidarUltimoRegistro();
            break;
        default: break;
        }
    });
    ActivarSeleccionFila();
    emit KeyUp(codigo, mayusculas);
}

void ctrlLista::grdLista_RowColChange(long r) {
    // Loading a page and processEvents below can bring this signal again; nested calls end here
    // while the first one is at work.
    if (booPosicionando_) return;
    silencioso([&] {
        const long v = scbLista_->value();
        const long m = scbLista_->maximum();
        if (firstRow_ == r + 1) {
            booPosicionando_ = true;
            // At the very start there is no earlier record, so the page stays and the selection
            // just goes back to the first data row.
            if (v > scbLista_->minimum()) {
                fijarValorScroll(v - 1);
                CargarElementos(true, std::nullopt);
            }
            SeleccionarFilaGrid(firstRow_);
        } else if (grdLista_->Rows() == r + 1 && v < m) {
            booPosicionando_ = true;
            fijarValorScroll(v + 1);
            QApplication::processEvents();
            CargarElementos(true, std::nullopt);
            SeleccionarFilaGrid(lastRow_);
        }
    });
    booPosicionando_ = false;
    intValorScrollAnt_ = scbLista_->value();
}

void ctrlLista::grdLista_Scroll() {
    silencioso([&] { grdSelec_->LeftCol(grdLista_->LeftCol()); });
    emit HScroll();
}

void ctrlLista::scbLista_Change() {
    if (booScrollOcupado_) return;
    booScrollOcupado_ = true;
    silencioso([&] {
        // Leaves just the lambda, so the flag set above is still released at the end.
        if (booPosicionando_) return;
        // A click in the trough moves by the bar's own step; like the Page Down key it
        // then selects the first data row.
        const bool pagina = scbLista_->value() - intValorScrollAnt_ == scbLista_->pageStep();
        CargarElementos(true, std::nullopt);
        grdLista_->setFocus();
        if (pagina)
            SeleccionarFilaGrid(firstRow_);
        else if (intRegistroSel_ == 0)
            ActualizarGridSeleccion();
        ValidarUltimoRegistro();
        // Read again after loading, because CargarElementos may have corrected the bar. The next
        // change is measured from this value to recognise a move by a whole page.
        intValorScrollAnt_ = scbLista_->value();
    });
    booScrollOcupado_ = false;
}

std::string ctrlLista::TextMatrix(long p_lngRow, long p_lngCol) const {
    // A negative row or column stands for the current one of the grid.
    return grdLista_->TextMatrix(p_lngRow < 0 ? grdLista_->Row() : p_lngRow, p_lngCol < 0 ? grdLista_->Col() : p_lngCol);
}

void ctrlLista::TextMatrix(long p_lngRow, long p_lngCol, const std::string& p_strTexto) {
    grdLista_->TextMatrix(p_lngRow < 0 ? grdLista_->Row() : p_lngRow, p_lngCol < 0 ? grdLista_->Col() : p_lngCol,
                          p_strTexto);
}

long ctrlLista::FilaSeleccionada() const {
    return firstRow_ == grdLista_->FixedRows() ? intRegistroSel_ : intRegistroSel_ + 1;
}

void ctrlLista::AddControlDependiente(const std::string& p_strNombre, int p_intIndex) {
    colControlesDependientes_.push_back({p_strNombre, p_intIndex});
}

void ctrlLista::HabilitarControlesDependientes(bool on) {
    // Controls are kept by name and index and looked up on the form each time, so one that is not
    // found is passed over.
    if (!objFormulario_) return;
    for (const Dependiente& d : colControlesDependientes_)
        if (QWidget* w = qtui::findControl(*objFormulario_, d.nombre, d.index)) w->setEnabled(on);
}

// ---- search ----

void ctrlLista::cmdBuscar_Click() {
    // One search window at a time: while it is open, another press of the button does nothing.
    if (ventanaBuscar_) return;
    // The host may end the list while the window waits (Terminar closes the window): after
    // every wait, nothing of either is used once it is gone.
    const QPointer<ctrlLista> vivo(this);
    const QPointer<frmListaBuscar> ventana(new frmListaBuscar(this));
    ventanaBuscar_ = ventana;
    ventana->strTextoBusqueda = strUltimaBusqueda_;
    ventana->intIndexCampo = intUltimoCampo_;
    ventana->intIndexCoincidir = intUltimoCoincidir_;
    ventana->colCampos = definicion_;
    ventana->intIdioma = intDesplIdioma_;
    ventana->Mostrar();
    while (true) {
        ventana->EsperarEstado(frmListaBuscar::Esperando);
        if (!vivo) return;
        if (!ventana) {
            ventanaBuscar_ = nullptr;
            return;
        }
        const int estado = ventana->Estado();
        // Copied back after each wait, so the next window opens with the last text, field and
        // match mode even if this one ends early.
        strUltimaBusqueda_ = ventana->strTextoBusqueda;
        intUltimoCampo_ = ventana->intIndexCampo;
        intUltimoCoincidir_ = ventana->intIndexCoincidir;
        if (estado == frmListaBuscar::Cerrada) break;
        if (estado != frmListaBuscar::BuscarPrimero && estado != frmListaBuscar::BuscarSiguiente) {
            ventanaBuscar_ = nullptr;
            return;
        }
        // A heading that names no column searches nothing.
        if (intUltimoCampo_ >= 0 && intUltimoCampo_ < ventana->colCampos.count())
            Buscar(strUltimaBusqueda_, ventana->colCampos.item(intUltimoCampo_ + 1).strOrigenDato(),
                   intUltimoCoincidir_, estado == frmListaBuscar::BuscarSiguiente);
        // Buscar can show a message box, during which the host may end the list, so both pointers
        // are tested again before a member is used.
        if (!vivo) return;
        if (!ventana) {
            ventanaBuscar_ = nullptr;
            return;
        }
        // Back to waiting, so that the next turn of the loop stops until the window asks for
        // something new.
        ventana->Estado(frmListaBuscar::Esperando);
        silencioso([&] { ventana->activateWindow(); });
    }
    ventana->close();
    // The pointer becomes null if closing already destroyed the window, and deleting a null
    // pointer does nothing.
    delete ventana.data();
    ventanaBuscar_ = nullptr;
}

void ctrlLista::Buscar(const std::string& texto, const std::string& campo, int modo, bool siguiente) {
    ui::BusyPointer reloj;
    atrapado("Buscar", [&] {
        if (!rsLista_) return;
        if (!siguiente)
            rsLista_->moveFirst();
        else if (!rsLista_->eof())
            rsLista_->moveNext();
        else
            return;
        while (!rsLista_->eof()) {
            if (intBuscarCadena(texto, rsLista_->text(campo), modo) > 0) break;
            rsLista_->moveNext();
        }
        // Without a match the selection and the page stay as they were, but the recordset is left
        // at its end, so a following search for the next match stops at once.
        if (rsLista_->eof()) return;
        intRegistroSel_ = rsLista_->absolutePosition() + 1;
        booScrollOcupado_ = true;
        // Puts the match at the top of the page: record 8 sets the bar to 7. For the last record
        // the bar goes to its maximum, and CargarElementos shows the last full page.
        if (intRegistroSel_ < rsLista_->recordCount())
            fijarValorScroll(intRegistroSel_ - 1);
        else
            fijarValorScroll(scbLista_->maximum());
        // Releases the bar in a paged list and leaves it locked in an unpaged one, as CargarDatos
        // had set it.
        booScrollOcupado_ = !booPaginada_;
        CargarElementos(true, std::nullopt);
        intValorScrollAnt_ = scbLista_->value();
    });
}

// ---- sort ----

void ctrlLista::cmdOrden_Click() {
    frmListaOrdenar dialogo(this);
    orden_.booGuardarOrden(true);
    dialogo.strIdioma = strCodIdioma_;
    dialogo.intIdioma = intDesplIdioma_;
    dialogo.colDefinicion = definicion_;
    std::optional<grid::Orden> actual;
    silencioso([&] { actual = Orden(); });
    if (actual && !actual->empty()) {
        dialogo.Orden = *actual;
        dialogo.booOrdenEstablecido = true;
    }
    const long filaRecordada = grdLista_->RowSel();
    silencioso([&] { dialogo.CamposOrdenables = camposVisibles(); });
    dialogo.exec();
    QApplication::processEvents();
    if (filaRecordada > 0) SeleccionarFilaGrid(filaRecordada);
    if (!dialogo.booAceptar) return;
    silencioso([&] { Orden(dialogo.Orden); });
    silencioso([&] {
        if (rsLista_) rsLista_->moveFirst();
    });
    std::optional<grid::Orden> nueva;
    silencioso([&] { nueva = Orden(); });
    CargarElementos(false, nueva);
    if (colElementoSeleccionado_) {
        // The reload above does not reposition, so it leaves this element with the record chosen
        // before the sort. Posicionar then finds that record by its key fields at its new place
        // and shows the page around it.
        const Elemento seleccionado = *colElementoSeleccionado_;
        Posicionar(&seleccionado);
    }
}

// ---- printing ----

void ctrlLista::cmdImprimirLista_Click() {
    // Sent before the titles are read, so the host can still set them in its handler.
    emit BeforePrint();
    if (!rsLista_) return;
    if (lngNumRegistros() > 500) {
        QApplication::processEvents();
        if (ui::msgBox(strTextoLista(texto::ImprimirTodos + intDesplIdioma_), ui::style::YesNo) != ui::Answer::Yes)
            return;
    }
    // Reads the whole query and not just the page on screen, which is why a list of more than 500
    // records asks first.
    auto filas = colLeerFilas(rsLista_.get(), -1);
    if (!filas) return;
    print::Printer& impresora = print::printer();
    // The printer object is shared, so its document name is kept here and put back after printing.
    // With both titles blank the name is not changed at all.
    const std::string tituloAnterior = impresora.documentName();
    if (!vb::Trim(strTituloImpresion).empty())
        impresora.setDocumentName(strTituloImpresion);
    else if (!vb::Trim(strSubTituloImpresion).empty())
        impresora.setDocumentName(strSubTituloImpresion);
    std::vector<ColumnaImpresa> columnas;
    for (long n = 1; n <= definicion_.count(); ++n) {
        ColumnaImpresa c;
        // A column hidden on screen is not printed either. The test against Cols covers
        // definitions that have no column in the grid.
        c.visible = n < grdLista_->Cols() && grdLista_->ColWidth(n) > 0;
        // Taken from the grid and not from the definition, so an alignment set later through
        // ColAlignment shows on paper too.
        c.alineacion = n < grdLista_->Cols() ? grdLista_->ColAlignment(n) : 1;
        columnas.push_back(c);
    }
    // The rows pass through BeforeShow here as well, so the changes the host makes for the screen
    // also reach the printout.
    ImprimirLista(strTituloImpresion, strSubTituloImpresion, strTituloModelo, columnas, *filas, definicion_,
                  TipoImpresion == 0, intTamañoFuenteImpresion, colTotalesImpresion, intDesplIdioma_,
                  [this](Fila& fila) { emit BeforeShow(fila); });
    impresora.setDocumentName(tituloAnterior);
}

}  // namespace grid
