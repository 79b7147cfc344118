/*
 * Creates the widgets of the entry forms. Each builder constructs one widget as a child of the
 * current container, hands it to colocar for its name, index and position in twips, and returns
 * the typed pointer so that the caller can keep it or adjust it further. There is no layout behind
 * the controls, so positions stay fixed and count from the container's corner. Nothing is deleted
 * here, because the Qt parent owns its children.
 */
#include "main/entry/DisenoFormulario.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "platform/qtui/FormControls.h"
#include "platform/qtui/ScreenFont.h"
#include "platform/qtui/TwipsGeometry.h"
#include "screens/runtime/ctlTextBox.h"

namespace {

// Returning W* instead of QWidget* lets a builder wrap a new expression and still get the concrete
// type back, which boton and linea need for their later calls.
template <class W>
W* colocar(W* control, const char* nombre, int indice, int l, int t, int w, int h) {
    qtui::setControlName(*control, nombre, indice);
    qtui::placeTwips(*control, l, t, w, h);
    return control;
}

QString texto(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

ctlTextBox* DisenoFormulario::caja(int p_intIndice, int l, int t, int w, int h, const char* p_strNombre) const {
    return colocar(new ctlTextBox(padre_), p_strNombre, p_intIndice, l, t, w, h);
}

QLabel* DisenoFormulario::etiqueta(const char* p_strNombre, int p_intIndice, const std::string& p_strTexto, int l,
                                   int t, int w, int h) const {
    return colocar(new QLabel(texto(p_strTexto), padre_), p_strNombre, p_intIndice, l, t, w, h);
}

QLabel* DisenoFormulario::titulo(const std::string& p_strTexto, int l, int t, int w, int h) const {
    QLabel* band = etiqueta("lblTitulo", 0, p_strTexto, l, t, w, h);
    band->setAutoFillBackground(true);
    band->setStyleSheet("QLabel { background-color: #000080; color: white; padding-left: 4px; }");
    qtui::applyFont(*band, "MS Sans Serif", 12, true);
    return band;
}

QPushButton* DisenoFormulario::boton(const char* p_strNombre, int p_intIndice, const std::string& p_strTexto, int l,
                                     int t, int w, int h) const {
    auto* b = colocar(new QPushButton(texto(p_strTexto), padre_), p_strNombre, p_intIndice, l, t, w, h);
    // Inside a QDialog a push button is auto-default and could be pressed by Enter in a field;
    // this switches that off.
    b->setAutoDefault(false);
    return b;
}

QRadioButton* DisenoFormulario::opcion(const char* p_strNombre, int p_intIndice, const std::string& p_strTexto, int l,
                                       int t, int w, int h) const {
    return colocar(new QRadioButton(texto(p_strTexto), padre_), p_strNombre, p_intIndice, l, t, w, h);
}

QCheckBox* DisenoFormulario::casilla(const char* p_strNombre, int p_intIndice, const std::string& p_strTexto, int l,
                                     int t, int w, int h) const {
    return colocar(new QCheckBox(texto(p_strTexto), padre_), p_strNombre, p_intIndice, l, t, w, h);
}

QGroupBox* DisenoFormulario::marco(const char* p_strNombre, int p_intIndice, const std::string& p_strTexto, int l,
                                   int t, int w, int h) const {
    return colocar(new QGroupBox(texto(p_strTexto), padre_), p_strNombre, p_intIndice, l, t, w, h);
}

QFrame* DisenoFormulario::linea(const char* p_strNombre, int p_intIndice, int l, int t, int w) const {
    // The height of 30 twips is 2 pixels at 96 dpi, enough for the dark and the light edge of a
    // sunken line.
    auto* f = colocar(new QFrame(padre_), p_strNombre, p_intIndice, l, t, w, 30);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}
