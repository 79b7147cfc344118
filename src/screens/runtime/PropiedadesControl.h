#pragma once
// The properties of a form control as the screen library reaches them by name: each read or
// write raises vb::Error 438 when the control has no such property, so a caller can try a
// property on any control and skip the ones that lack it.
#include <QVariant>

#include <cstdint>
#include <string>

class QObject;
class QWidget;

namespace PropiedadesControl {

inline constexpr long NoAdmitePropiedad = 438;

// A control of our own that offers members by name ("lngMaxLength", "strFormato", "Text").
class MiembrosPorNombre {
public:
    virtual ~MiembrosPorNombre() = default;
    // False when the control has no such member.
    virtual bool asignarMiembro(const std::string& nombre, const QVariant& valor) = 0;
    virtual bool leerMiembro(const std::string& nombre, QVariant& valor) const = 0;
};

std::string Text(const QObject* control);
void Text(QObject* control, const std::string& valor);
void Caption(QObject* control, const std::string& valor);
std::string Caption(const QObject* control);
void ToolTipText(QObject* control, const std::string& valor);
void MaxLength(QObject* control, std::int32_t valor);
void Alignment(QObject* control, int codigo);  // 0 left, 1 right, 2 centred
void Enabled(QObject* control, bool valor);
void TabStop(QObject* control, bool valor);
void SetFocus(QObject* control);
// Check box: 1 checked, 2 greyed, 0 clear.
int ValueCheck(const QObject* control);
void ValueCheck(QObject* control, int valor);
bool ValueOption(const QObject* control);
void ValueOption(QObject* control, bool valor);
// Combo box: the selected position (-1 none), the item count and an item's data.
int ListIndex(const QObject* control);
void ListIndex(QObject* control, int valor);
int ListCount(const QObject* control);
int ItemData(const QObject* control, int posicion);

// A member of a control of our own.
void Miembro(QObject* control, const char* nombre, const QVariant& valor);

}  // namespace PropiedadesControl
