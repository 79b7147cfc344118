/*
 * Walks the child widgets of a window and reports captions too wide or too high for their control,
 * and access keys that several controls share. Both checks skip controls that would not show with
 * the window, and both return lines of text for the test to print, empty when nothing is wrong.
 * Widths come from each control's own font and style, so the results depend on the fonts and style
 * of the running application.
 */
#include "support/qt/CaptionFit.h"

#include <QAbstractButton>
#include <QChar>
#include <QStringList>
#include <map>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>
#include <QTreeView>

#include "platform/qtui/FormControls.h"

namespace testing_support {

namespace {

// The index is added only when the property is set and not negative, so a control outside an array
// keeps its bare name.
std::string nombre(const QWidget& w) {
    const QVariant indice = w.property(qtui::IndexProperty);
    std::string n = w.objectName().toStdString();
    if (indice.isValid() && indice.toInt() >= 0) n += "[" + std::to_string(indice.toInt()) + "]";
    return n;
}

// The caption as drawn: without the access key's marker and without a dotted leader.
QString comoSeVe(QString texto) {
    // The doubled marker stands for a real ampersand, so it is parked as a control character while
    // the single ones go: "&Save && close" becomes "Save & close".
    texto.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    texto.remove(u'&');
    texto.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    // "Total . . . . ." is measured as "Total".
    const qsizetype lider = texto.indexOf(QStringLiteral(" . . ."));
    if (lider >= 0) texto.truncate(lider);
    return texto;
}

// Visibility is asked relative to the window, so a window that has not been shown yet can be
// checked as well.
bool visible(const QWidget& w, const QWidget& ventana) { return w.isVisibleTo(&ventana) && w.width() > 0; }

}  // namespace

std::vector<std::string> captionsCut(const QWidget& window) {
    std::vector<std::string> cortados;
    const auto anotar = [&](const QWidget& w, const QString& texto) {
        cortados.push_back(nombre(w) + ": " + texto.toStdString());
    };
    for (const QLabel* l : window.findChildren<QLabel*>()) {
        if (!visible(*l, window) || l->text().isEmpty() || !l->pixmap().isNull()) continue;
        const QString texto = comoSeVe(l->text());
        // The contents rectangle already leaves out the frame; the label's margin comes off each
        // side as well.
        const QRect caja = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        const QFontMetrics fm(l->font());
        if (l->wordWrap()) {
            // The text is wrapped at the label's width, so too much height means too many lines,
            // and too much width means a word that can't be broken.
            const QRect necesita = fm.boundingRect(caja, Qt::TextWordWrap | static_cast<int>(l->alignment()), texto);
            if (necesita.height() > caja.height() || necesita.width() > caja.width()) anotar(*l, texto);
        } else if (fm.horizontalAdvance(texto) > caja.width()) {
            anotar(*l, texto);
        }
    }
    for (const QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
        if (!visible(*b, window) || b->text().isEmpty()) continue;
        const QString texto = comoSeVe(b->text());
        if (qobject_cast<const QPushButton*>(b)) {
            // The text, the icon beside it, and the button's own margins and frame.
            const QStyle& estilo = *b->style();
            // With a text of 60, a button margin of 4 and a frame of 2, the button needs 72; a 16
            // wide icon adds 20 and makes it 92.
            int necesita = QFontMetrics(b->font()).horizontalAdvance(texto) +
                           2 * (estilo.pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) +
                                estilo.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b));
            if (!b->icon().isNull()) necesita += b->iconSize().width() + 4;
            if (necesita > b->width()) anotar(*b, texto);
        } else if ((qobject_cast<const QRadioButton*>(b) || qobject_cast<const QCheckBox*>(b)) &&
                   b->sizeHint().width() > b->width()) {
            anotar(*b, texto);
        }
    }
    for (const QGroupBox* g : window.findChildren<QGroupBox*>()) {
        if (!visible(*g, window) || g->title().isEmpty()) continue;
        // The title gets a flat allowance of 20 pixels beyond its text.
        if (QFontMetrics(g->font()).horizontalAdvance(comoSeVe(g->title())) + 20 > g->width()) anotar(*g, g->title());
    }
    // Column headings of tables and lists.
    for (const QAbstractItemView* vista : window.findChildren<QAbstractItemView*>()) {
        // Headers are item views themselves and turn up in this search; like plain lists they
        // match neither cast and are skipped by the null check.
        const QHeaderView* cabecera = nullptr;
        if (const auto* t = qobject_cast<const QTableView*>(vista)) cabecera = t->horizontalHeader();
        if (const auto* t = qobject_cast<const QTreeView*>(vista)) cabecera = t->header();
        if (!cabecera || !visible(*vista, window) || cabecera->isHidden() || !vista->model()) continue;
        for (int c = 0; c < vista->model()->columnCount(); ++c) {
            const QString texto = vista->model()->headerData(c, Qt::Horizontal).toString();
            if (texto.isEmpty() || cabecera->isSectionHidden(c) || cabecera->sectionSize(c) == 0) continue;
            QStyleOptionHeader opcion;
            opcion.initFrom(cabecera);
            opcion.text = texto;
            // The style reckons the width the section needs, its own margins included, not just
            // the text.
            const int necesita =
                cabecera->style()->sizeFromContents(QStyle::CT_HeaderSection, &opcion, QSize(), cabecera).width();
            // Columns are counted from 0 here but reported from 1.
            if (necesita > cabecera->sectionSize(c))
                cortados.push_back(nombre(*vista) + " column " + std::to_string(c + 1) + ": " + texto.toStdString());
        }
    }
    return cortados;
}

std::vector<std::string> accessKeysGivenTwice(const QWidget& window) {
    std::map<QChar, QStringList> porTecla;
    const auto anotar = [&](const QWidget& w, const QString& texto) {
        if (!visible(w, window)) return;
        // Stopping one short of the end keeps the look at the next character in range; a trailing
        // ampersand gives no key.
        for (qsizetype i = 0; i + 1 < texto.size(); ++i) {
            if (texto[i] != u'&') continue;
            // Lower case brings "&Save" and "&sort" together under s. Each control adds its
            // caption, so two controls with equal captions also count as a clash.
            if (texto[i + 1] != u'&') porTecla[texto[i + 1].toLower()] << texto;
            break;
        }
    };
    for (const QAbstractButton* b : window.findChildren<QAbstractButton*>()) anotar(*b, b->text());
    // Qt treats the ampersand in a label as an access key only when the label has a buddy to pass
    // the focus to.
    for (const QLabel* l : window.findChildren<QLabel*>())
        if (l->buddy()) anotar(*l, l->text());
    for (const QGroupBox* g : window.findChildren<QGroupBox*>()) anotar(*g, g->title());
    std::vector<std::string> repetidas;
    for (const auto& [tecla, textos] : porTecla)
        if (textos.size() > 1) repetidas.push_back(QString(tecla).toStdString() + ": " + textos.join(", ").toStdString());
    return repetidas;
}

}  // namespace testing_support
