#pragma once
// The typed text box of the entry screens: a one-line field that filters every keystroke by
// its field format (code, number, amount, text, date, time), upper-cases text on request,
// shows itself in reverse colours while it has the focus and, on leaving, cuts the decimals
// of a number to those its format allows. An amount or number with more integer digits than
// the field holds is refused with a message and the field gets back its former text.
#include <QClipboard>
#include <QLineEdit>

#include <cstdint>
#include <string>

#include "screens/runtime/PropiedadesControl.h"

class ctlTextBox : public QLineEdit, public PropiedadesControl::MiembrosPorNombre {
public:
    explicit ctlTextBox(QWidget* parent = nullptr);

    std::string strValorGotFocus;
    std::int32_t lngNumeroMaximoDigitos = 0;
    std::int32_t lngDecimales = 0;
    bool booCualquierCaracter = true;
    bool booAlfabeticos = false;
    bool booDigitos = false;
    bool booEspacios = false;
    std::string strOtrosCaracteres;
    std::string strProhibidos;

    bool booTabStop() const;
    void booTabStop(bool valor);
    std::string strCaracteresAceptados() const;
    // Takes the focus with its treatment at once, then lets pending window events run.
    void Enfocar();
    const std::string& strCodigo() const { return codigo_; }
    void strCodigo(const std::string& valor);  // trimmed, upper case
    std::int32_t lngCodigo() const;
    std::string Text() const;  // trimmed
    void Text(const std::string& valor);
    void lngMaxLength(std::int32_t valor) { maximo_ = valor; }
    std::int32_t lngMaxLength() const { return maximo_; }
    void strToolTipText(const std::string& valor) { setToolTip(QString::fromStdString(valor)); }
    void intAlineacion(int codigo);
    std::uint32_t lngBackColor() const;  // &HBBGGRR
    void lngBackColor(std::uint32_t color);
    void booSigno(bool valor) { signo_ = valor; }
    void strFormato(const std::string& valor);
    const std::string& strFormato() const { return formato_; }
    void booMayusculas(bool valor) { mayusculas_ = valor; }

    // The key filter: the character that a typed one becomes, or 0 when it is swallowed.
    char32_t FiltrarTecla(char32_t tecla) const;

    bool asignarMiembro(const std::string& nombre, const QVariant& valor) override;
    bool leerMiembro(const std::string& nombre, QVariant& valor) const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Pastes as much of the clipboard as lngMaxLength leaves room for.
    void Pegar(QClipboard::Mode modo);
    void Resaltar();
    void AlSalir();
    void colores(const QColor& fondo, const QColor& texto);

    std::string formato_ = "TEXTO";
    bool signo_ = false;
    bool mayusculas_ = false;
    std::string codigo_;
    std::int32_t maximo_ = 0;
    bool dejadaConLaVentana_ = false;  // the focus went with its window, not to another control
};
