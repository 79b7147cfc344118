#pragma once
// The controls of a Qt window as the window-control helpers see them: the named widgets of
// the form (platform/qtui names, indexes and tags them), then its named actions (menu
// entries). Positions and sizes are in twips.
#include <QObject>
#include <QSize>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

namespace ControlesVentana {

// The window's controls in a fixed order (the order of creation, depth first).
std::vector<QObject*> controles(QWidget* ventana);
// By name when `indice` < 0, otherwise by name and index; nullptr when there is none.
QObject* buscarControl(QWidget* ventana, const std::string& nombre, long indice);

std::string nombre(const QObject* control);
long indice(const QObject* control);  // -1 outside a control array
std::optional<std::string> tag(const QObject* control);

// The window's outer size in twips (its frame, or the sub-window holding an MDI child).
QSize tamañoExterior(QWidget* ventana);
bool esMdiHija(QWidget* ventana);

// The control's own enabled flag (not the one inherited from its parents).
bool habilitado(const QObject* control);
void habilitar(QObject* control, bool habilitado);

// The text of a text-holding control (text box, combo box); none for other controls.
std::optional<std::string> texto(const QObject* control);
bool asignarTexto(QObject* control, const std::string& valor);
// The caption of a labelled control (label, button, frame, menu entry); none for others.
std::optional<std::string> caption(const QObject* control);
bool asignarCaption(QObject* control, const std::string& valor);
// The value a control shows: a text box's text, "1" or "0" for a check box, the caption of a
// label. Raises vb::Error 438 for a control without one, 13 for a value it cannot take.
std::string valor(const QObject* control);
void asignarValor(QObject* control, const std::string& valor);

}  // namespace ControlesVentana
