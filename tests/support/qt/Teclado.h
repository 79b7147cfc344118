#pragma once
// Typing into a window's fields as the user does: the field takes the focus, gets its text,
// and is left by Tab, so that its change and lost-focus handlers run as they do for a user.
#include <string>

class QLineEdit;
class QWidget;

namespace testing_support {

// Focus, text, then Tab to `siguiente` (empty: the next field the Tab key reaches).
void escribir(QLineEdit& p_Caja, const std::string& p_strTexto, QWidget* p_Siguiente = nullptr);
// Leaves a field as Tab does; a field without the focus gets its lost-focus event.
void salir(QWidget& p_Campo, QWidget* p_Siguiente = nullptr);

}  // namespace testing_support
