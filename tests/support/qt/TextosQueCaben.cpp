#include "support/qt/TextosQueCaben.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

namespace testing_support {

namespace {

QString nombre(const QWidget& w) {
    const QVariant indice = w.property("controlIndex");
    return w.objectName() + (indice.isValid() ? "(" + QString::number(indice.toInt()) + ")" : QString());
}

// The caption as it shows: "&&" is an ampersand, a single "&" marks the access key.
QString mostrado(QString texto) {
    texto.replace("&&", "\x01");
    texto.remove('&');
    texto.replace("\x01", "&");
    return texto;
}

bool cabeEtiqueta(const QLabel& l) {
    if (l.text().isEmpty() || l.textFormat() == Qt::RichText || !l.pixmap().isNull()) return true;
    const QString texto = l.buddy() ? mostrado(l.text()) : l.text();
    const QRect sitio = l.contentsRect();
    const QFontMetrics medida = l.fontMetrics();
    if (!l.wordWrap()) return medida.horizontalAdvance(texto) <= sitio.width() && medida.height() <= sitio.height() + 1;
    const QRect ocupado = medida.boundingRect(QRect(0, 0, sitio.width(), 100000), Qt::TextWordWrap, texto);
    return ocupado.width() <= sitio.width() && ocupado.height() <= sitio.height() + 1;
}

bool cabeBoton(const QAbstractButton& b) {
    if (b.text().isEmpty()) return true;
    const QFontMetrics medida = b.fontMetrics();
    int ancho = 0;
    for (const QString& linea : mostrado(b.text()).split('\n')) ancho = std::max(ancho, medida.horizontalAdvance(linea));
    int sitio = b.width();
    if (qobject_cast<const QCheckBox*>(&b) || qobject_cast<const QRadioButton*>(&b)) {
        const bool casilla = qobject_cast<const QCheckBox*>(&b);
        sitio -= b.style()->pixelMetric(casilla ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth) +
                 b.style()->pixelMetric(casilla ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing);
    } else {
        sitio -= 4;  // the button's own frame
        if (!b.icon().isNull()) sitio -= b.iconSize().width() + 4;
    }
    return ancho <= sitio;
}

}  // namespace

QStringList textosQueNoCaben(const QWidget& ventana) {
    QStringList fuera;
    for (const QWidget* w : ventana.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&ventana) || w->window() != &ventana) continue;
        if (const auto* l = qobject_cast<const QLabel*>(w); l && !cabeEtiqueta(*l)) fuera << nombre(*w) + ": " + l->text();
        if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && !cabeBoton(*b))
            fuera << nombre(*w) + ": " + b->text();
        if (const auto* h = qobject_cast<const QHeaderView*>(w)) {
            const QFontMetrics medida = h->fontMetrics();
            for (int s = 0; s < h->count(); ++s) {
                if (h->isSectionHidden(s)) continue;
                const QString titulo = h->model()->headerData(s, h->orientation()).toString();
                // The section keeps a margin on each side and room for the sort mark.
                const int margen = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin);
                if (medida.horizontalAdvance(titulo) + margen > h->sectionSize(s))
                    fuera << nombre(*h->parentWidget()) + " column " + QString::number(s) + ": " + titulo;
            }
        }
    }
    return fuera;
}

}  // namespace testing_support
