/*
 * Groups captions in a map from access key to the captions that use it, then reports each key
 * holding more than one. A window fills a single map for its controls, while a menu bar fills one
 * for its own entries and a fresh one for each menu, because equal keys in different menus do not
 * compete.
 */
#include "support/qt/TeclasAcceso.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>

namespace testing_support {

namespace {

QStringList repetidas(const QMap<QString, QStringList>& porTecla, const QString& donde = {}) {
    QStringList lineas;
    for (auto it = porTecla.begin(); it != porTecla.end(); ++it)
        if (it.value().size() > 1) lineas << donde + it.key() + ": " + it.value().join(", ");
    return lineas;
}

void anotar(QMap<QString, QStringList>& porTecla, const QString& caption) {
    const QString tecla = teclaAcceso(caption);
    if (!tecla.isEmpty()) porTecla[tecla] << caption;
}

// Repeats within this menu come first, then those of its submenus, each checked by its own
// recursive call.
QStringList repetidasDelMenu(const QMenu& menu) {
    QMap<QString, QStringList> porTecla;
    QStringList lineas;
    for (const QAction* a : menu.actions()) {
        if (!a->isVisible() || a->isSeparator()) continue;
        anotar(porTecla, a->text());
        if (const QMenu* sub = a->menu()) lineas << repetidasDelMenu(*sub);
    }
    return repetidas(porTecla, menu.title() + " > ") + lineas;
}

}  // namespace

QString teclaAcceso(const QString& caption) {
    // Stopping one short of the end leaves a final "&" without a key. "A && &b" skips the pair and
    // gives "B".
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] != '&') return caption.mid(i + 1, 1).toUpper();
        ++i;  // "&&" is an ampersand
    }
    return {};
}

QStringList teclasRepetidas(const QWidget& ventana) {
    QMap<QString, QStringList> porTecla;
    for (const QWidget* w : ventana.findChildren<QWidget*>()) {
        // isVisibleTo also holds for controls of a window not shown yet; the second test drops
        // those of child dialogs.
        if (!w->isVisibleTo(&ventana) || w->window() != &ventana) continue;
        if (const auto* boton = qobject_cast<const QAbstractButton*>(w)) anotar(porTecla, boton->text());
        else if (const auto* marco = qobject_cast<const QGroupBox*>(w)) anotar(porTecla, marco->title());
        else if (const auto* etiqueta = qobject_cast<const QLabel*>(w); etiqueta && etiqueta->buddy())
            anotar(porTecla, etiqueta->text());
    }
    return repetidas(porTecla);
}

QStringList teclasRepetidas(const QMenuBar& barra) {
    QMap<QString, QStringList> porTecla;
    QStringList lineas;
    for (const QAction* a : barra.actions()) {
        if (!a->isVisible()) continue;
        anotar(porTecla, a->text());
        if (const QMenu* menu = a->menu()) lineas << repetidasDelMenu(*menu);
    }
    return repetidas(porTecla) + lineas;
}

}  // namespace testing_support
