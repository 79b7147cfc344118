#pragma once
// The control types of the screen catalogue ("FORM", "MENU", "TEXTBOX", "CUSTOM_TEXTBOX",
// "CUSTOM_SINO", "COMBO", "LABEL", "CHECK", "OPTION", "BOTON", "FRAME") turned into actions
// on the controls of a form: find, caption, read, write and prepare. Every procedure shows
// its failures under its own title and goes on.
#include <cstdint>
#include <string>

class QObject;
class QWidget;

namespace B_Controles {

// 1 right for "DER", 2 centred for "CEN", 0 left otherwise (trimmed, any case).
int intAlineacion(const std::string& p_strAlineacion);

// The form itself for the type "FORM"; by name alone for a negative index, else element
// `p_lngIndice` of the control array. False, `p_Control` untouched, when it is not there.
bool AsignarControl(QWidget* p_Form, const std::string& p_strControl, std::int32_t p_lngIndice,
                    const std::string& p_strTipo, QObject*& p_Control);
void AsignarDescripcion(QObject* p_Control, const std::string& p_strTipo, const std::string& p_strDescripcion);
void RecuperarValor(QObject* p_Control, const std::string& p_strTipo, std::string& p_strValor);
void AsignarValor(QObject* p_Control, const std::string& p_strTipo, const std::string& p_strValor);
void InicializarControl(QObject* p_Control, const std::string& p_strTipo, const std::string& p_strAlineacion,
                        const std::string& p_strFormatoGenerico, bool p_booSigno, bool p_booMayusculas,
                        std::int32_t p_lngLongitud, const std::string& p_strToolTip, std::int32_t p_lngDecimales,
                        std::int32_t p_lngNumeroMaximoDigitos, bool p_booCualquierCaracter, bool p_booAlfabeticos,
                        bool p_booDigitos, bool p_booEspacios, const std::string& p_strOtrosCaracteres,
                        const std::string& p_strProhibidos);

}  // namespace B_Controles
