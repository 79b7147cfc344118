#pragma once
// Builds the controls of an entry form in twips, each named as the screen catalogue knows
// it (name and array index), so the screen runtime captions and binds them.
#include <string>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;
class ctlTextBox;

class DisenoFormulario {
public:
    explicit DisenoFormulario(QWidget& p_Padre) : padre_(&p_Padre) {}

    // Later controls go into this container (coordinates relative to it).
    DisenoFormulario dentro(QWidget& p_Contenedor) const { return DisenoFormulario(p_Contenedor); }

    ctlTextBox* caja(int p_intIndice, int l, int t, int w, int h = 285, const char* p_strNombre = "txt") const;
    QLabel* etiqueta(const char* p_strNombre, int p_intIndice, const std::string& p_strTexto, int l, int t, int w,
                     int h = 255) const;
    // The blue title band with white 12-point text.
    QLabel* titulo(const std::string& p_strTexto, int l, int t, int w, int h = 315) const;
    QPushButton* boton(const char* p_strNombre, int p_intIndice, const std::string& p_strTexto, int l, int t,
                       int w, int h) const;
    QRadioButton* opcion(const char* p_strNombre, int p_intIndice, const std::string& p_strTexto, int l, int t,
                         int w, int h = 255) const;
    QCheckBox* casilla(const char* p_strNombre, int p_intIndice, const std::string& p_strTexto, int l, int t, int w,
                       int h = 255) const;
    QGroupBox* marco(const char* p_strNombre, int p_intIndice, const std::string& p_strTexto, int l, int t, int w,
                     int h) const;
    // A horizontal separator line.
    QFrame* linea(const char* p_strNombre, int p_intIndice, int l, int t, int w) const;

private:
    QWidget* padre_;
};
