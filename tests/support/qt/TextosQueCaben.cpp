/*
 * Measures captions against the controls that show them and returns one line for each that lacks
 * room. The window check walks the descendants and hands labels, buttons and headers to a helper
 * of their own, which works out the pixels needed and those available and adds a line through a
 * shared formatter. Captions lose their access-key marks before measuring where the control would
 * hide them, but are reported as written. Two further checks measure a text inside a line edit and
 * compare the rectangles of sibling controls.
 */
#include "support/qt/TextosQueCaben.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionHeader>

#include <algorithm>
#include <optional>
#include <vector>

namespace testing_support {

namespace {

QString nombre(const QWidget& w) {
    const QVariant indice = w.property("controlIndex");
    // A missing or negative index means a control outside an array, named plainly: "txt" with
    // index 2 gives "txt(2)", with -1 just "txt".
    const bool enArray = indice.isValid() && indice.toInt() >= 0;
    return w.objectName() + (enArray ? "(" + QString::number(indice.toInt()) + ")" : "");
}

// The caption as it shows: "&&" is an ampersand, a single "&" marks the access key.
QString sinMarca(QString texto) {
    // The pairs are parked as a control character so that removing single marks does not take them
    // too: "A && &B" becomes "A & B".
    texto.replace("&&", "\x01");
    texto.remove('&');
    texto.replace("\x01", "&");
    return texto;
}

int anchoLineas(const QFontMetrics& medida, const QString& texto) {
    int ancho = 0;
    // horizontalAdvance measures a single line, so the widest of the lines decides.
    for (const QString& linea : texto.split('\n')) ancho = std::max(ancho, medida.horizontalAdvance(linea));
    return ancho;
}

void anotar(QStringList& fuera, const QString& donde, const QString& texto, int necesita, int tiene) {
    fuera << QString("%1: %2 (needs %3 px, has %4)").arg(donde, texto).arg(necesita).arg(tiene);
}

// The room up to a field or button that begins within a few pixels right of the label, on its
// lines; none when nothing stands there.
std::optional<int> hastaElCampo(const QLabel& l) {
    const QWidget* padre = l.parentWidget();
    if (!padre) return std::nullopt;
    const QRect e = l.geometry();
    for (const QWidget* otro : padre->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect g = otro->geometry();
        if (otro == &l || qobject_cast<const QLabel*>(otro) || !otro->isVisible() || g.top() > e.bottom() ||
            g.bottom() < e.top())
            continue;
        // The result counts from the label's left edge, not the gap. A label at 10 and 80 wide has
        // right() 89; a field at 95 is 6 away and gives 85.
        if (g.left() >= e.right() && g.left() - e.right() <= 10) return g.left() - e.left();
    }
    return std::nullopt;
}

void etiqueta(const QLabel& l, QStringList& fuera) {
    // Text declared as rich and labels with a picture are left out, since plain font metrics say
    // nothing about their size.
    if (l.text().isEmpty() || l.textFormat() == Qt::RichText || !l.pixmap().isNull()) return;
    // Without a buddy the label shows its "&" as it stands.
    QString texto = l.buddy() ? sinMarca(l.text()) : l.text();
    // "Total . . . . ." is measured as "Total".
    const qsizetype lider = texto.indexOf(" . . .");
    if (lider >= 0) texto.truncate(lider);
    const QFontMetrics medida(l.font());
    const int margen = l.margin();
    QRect sitio = l.contentsRect().adjusted(margen, margen, -margen, -margen);
    // A negative indent is Qt's automatic setting and takes nothing off here.
    sitio.setWidth(sitio.width() - std::max(0, l.indent()));
    if (l.wordWrap()) {
        // The huge height lets the text wrap freely, so the box shows its real height. It is wider
        // than the room when a single word cannot be broken to fit.
        const QRect ocupa = medida.boundingRect(QRect(0, 0, sitio.width(), 100000), Qt::TextWordWrap, texto);
        if (ocupa.width() > sitio.width()) anotar(fuera, nombre(l), l.text(), ocupa.width(), sitio.width());
        else if (ocupa.height() > sitio.height())
            anotar(fuera, nombre(l) + " high", l.text(), ocupa.height(), sitio.height());
        return;
    }
    const int ancho = anchoLineas(medida, texto);
    // The first line takes the font's height and each further one a full line spacing.
    const int alto = medida.height() + static_cast<int>(texto.count('\n')) * medida.lineSpacing();
    // The text keeps a few pixels off the field it stands before.
    const std::optional<int> campo = hastaElCampo(l);
    // At most one line per label, width before height. With 85 px up to the field, a text of 82
    // needs 86 and is reported even when the label itself is wide enough; a height one pixel over
    // is tolerated.
    if (ancho > sitio.width()) anotar(fuera, nombre(l), l.text(), ancho, sitio.width());
    else if (campo && ancho + 4 > *campo) anotar(fuera, nombre(l) + " against its field", l.text(), ancho + 4, *campo);
    else if (alto > sitio.height() + 1) anotar(fuera, nombre(l) + " high", l.text(), alto, sitio.height());
}

void boton(const QAbstractButton& b, Medida medida, QStringList& fuera) {
    if (b.text().isEmpty()) return;
    const int ancho = anchoLineas(QFontMetrics(b.font()), sinMarca(b.text()));
    const QStyle& estilo = *b.style();
    // The icon counts with a gap of 4 px to the text.
    const int icono = b.icon().isNull() ? 0 : b.iconSize().width() + 4;
    int necesita = 0;
    if (qobject_cast<const QCheckBox*>(&b) || qobject_cast<const QRadioButton*>(&b)) {
        // The mark, the space after it and the text, with the style's margins.
        const bool casilla = qobject_cast<const QCheckBox*>(&b);
        const int marca = estilo.pixelMetric(casilla ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth);
        const int hueco =
            estilo.pixelMetric(casilla ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing);
        // The larger of the style's hint and the sum of the parts, so a hint smaller than its
        // parts does not hide a cut caption.
        necesita = std::max(b.sizeHint().width(), ancho + icono + marca + hueco);
    } else if (qobject_cast<const QPushButton*>(&b)) {
        // The text and the icon beside it inside the button's frame, and with Medida::Estilo its margins.
        const int margen = medida == Medida::Estilo ? estilo.pixelMetric(QStyle::PM_ButtonMargin, nullptr, &b) : 0;
        // Frame and margin count on both sides. A text of 60 without icon, with frame 2 and margin
        // 6, needs 64 with Medida::Dibujo and 76 with Medida::Estilo.
        necesita = ancho + icono + 2 * (margen + estilo.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &b));
    } else {
        necesita = ancho + icono + 4;
    }
    if (necesita > b.width()) anotar(fuera, nombre(b), b.text(), necesita, b.width());
}

void cabecera(const QHeaderView& h, Medida medida, QStringList& fuera) {
    if (!h.model()) return;
    // The header is reported under the name of the view that holds it, which a reader can find in
    // the form.
    const QString vista = h.parentWidget() ? nombre(*h.parentWidget()) : nombre(h);
    for (int s = 0; s < h.count(); ++s) {
        const QString titulo = h.model()->headerData(s, h.orientation()).toString();
        // Sections that show nothing cannot cut a title.
        if (titulo.isEmpty() || h.isSectionHidden(s) || h.sectionSize(s) == 0) continue;
        // The text inside the section's margins; with Medida::Estilo, the section as the style sizes it.
        QStyleOptionHeader opcion;
        opcion.initFrom(&h);
        opcion.text = titulo;
        // Only widths are compared below, which is why the drawn size can leave its height at 0.
        const int margenes = 2 * h.style()->pixelMetric(QStyle::PM_HeaderMargin);
        const QSize necesita = medida == Medida::Estilo
                                   ? h.style()->sizeFromContents(QStyle::CT_HeaderSection, &opcion, QSize(), &h)
                                   : QSize(h.fontMetrics().horizontalAdvance(titulo) + margenes, 0);
        if (h.orientation() == Qt::Horizontal && necesita.width() > h.sectionSize(s))
            anotar(fuera, vista + " column " + QString::number(s + 1), titulo, necesita.width(), h.sectionSize(s));
        // Row titles share the width of the whole header, whereas each column has a width of its
        // own.
        if (h.orientation() == Qt::Vertical && necesita.width() > h.width())
            anotar(fuera, vista + " row " + QString::number(s + 1), titulo, necesita.width(), h.width());
    }
}

}  // namespace

QStringList textosQueNoCaben(const QWidget& ventana, Medida medida) {
    QStringList fuera;
    for (const QWidget* w : ventana.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&ventana) || w->window() != &ventana) continue;
        if (const auto* l = qobject_cast<const QLabel*>(w)) etiqueta(*l, fuera);
        if (const auto* b = qobject_cast<const QAbstractButton*>(w)) boton(*b, medida, fuera);
        if (const auto* g = qobject_cast<const QGroupBox*>(w); g && !g->title().isEmpty()) {
            // A fixed 20 px stands for the frame's corners and the space around the title.
            const int necesita = QFontMetrics(g->font()).horizontalAdvance(sinMarca(g->title())) + 20;
            if (necesita > g->width()) anotar(fuera, nombre(*g), g->title(), necesita, g->width());
        }
        if (const auto* h = qobject_cast<const QHeaderView*>(w)) cabecera(*h, medida, fuera);
    }
    return fuera;
}

int faltaEnCampo(const QLineEdit& campo, const QString& texto) {
    const int marco = campo.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &campo);
    // The frame and a 2 px margin go off each side: a field 100 wide with frame 2 leaves 92.
    const int sitio = campo.width() - 2 * marco - 2 * 2;
    const QFontMetrics medida(campo.font());
    // Negative bearings are overhangs and add room; positive ones count as 0. An advance of 95
    // with bearings 0 and -1 needs 0 + 95 + 1 for the caret + 1 = 97, so a room of 92 lacks 5.
    const int necesita = std::max(0, -medida.minLeftBearing()) + medida.horizontalAdvance(texto) + 1 +
                         std::max(0, -medida.minRightBearing());
    return std::max(0, necesita - sitio);
}

QStringList controlesQueSeSolapan(const QWidget& padre) {
    std::vector<const QWidget*> controles;
    for (const QWidget* c : padre.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c->isVisibleTo(&padre)) controles.push_back(c);
    QStringList fuera;
    for (std::size_t i = 0; i < controles.size(); ++i) {
        // Child geometry is in the parent's coordinates, hence rect() and not geometry() of the
        // parent.
        if (!padre.rect().contains(controles[i]->geometry())) fuera << nombre(*controles[i]) + " outside";
        // Starting at i + 1 names each pair once. Controls whose edges merely touch share no pixel
        // and are not reported.
        for (std::size_t j = i + 1; j < controles.size(); ++j)
            if (controles[i]->geometry().intersects(controles[j]->geometry()))
                fuera << nombre(*controles[i]) + " and " + nombre(*controles[j]);
    }
    return fuera;
}

}  // namespace testing_support
