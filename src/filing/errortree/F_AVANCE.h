#pragma once
// The progress window of the filing side: a title line, a message line, a bar and a Cancel
// button. The caller creates it, sets its settings and texts, shows it (normally modeless),
// feeds it steps and closes it with Descargar. Settings take effect when it is shown.
#include <QDialog>

#include <string>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

class F_AVANCE : public QDialog {
public:
    // A message that leaves the message line as it is.
    static constexpr const char* MantenerMensaje = "@@##~%";

    explicit F_AVANCE(QWidget* parent = nullptr);

    long lngMinimo = 1;
    long lngMaximo = 100;
    long lngIncremento = 1;  // a positive step of Avanzar and of the timer
    bool booHabilitarCancelar = false;
    bool booAutoReverse = false;     // a step taken at the maximum starts again from the minimum
    bool booAutoIncremento = false;  // advances by itself every dblSegundos while shown
    double dblSegundos = 0.3;
    bool booCancelarPulsado = false;  // set by the Cancel button; read by the caller

    // Kept, and shown at once while the window is shown.
    void strTitulo(const std::string& texto);
    void strCancelar(const std::string& texto);
    void strMensaje(const std::string& texto);

    void Avanzar(const std::string& p_strMensaje);
    // One step of `p_lngValor`; ignored while the window is not shown.
    void Incrementar(long p_lngValor, const std::string& p_strMensaje);
    // Closes the window; with `p_booAvanceRapido` the bar first runs to its maximum.
    void Descargar(bool p_booAvanceRapido);
    // Every setting and text back to its initial value; the window counts as not shown.
    void Clear();

    long lngValor() const;  // where the bar stands
    bool booCargado() const { return cargado_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void reject() override;  // Esc presses Cancel only while it is enabled

private:
    void cargar();
    void inicializar();
    static void ceder();

    QLabel* lblTitulo_;
    QLabel* lblMensaje_;
    QPushButton* cmdCancelar_;
    QProgressBar* pgb_;
    QTimer* timer_;
    std::string titulo_, cancelar_, mensaje_;
    bool cargado_ = false;
};
