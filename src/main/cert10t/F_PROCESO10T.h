#pragma once
// The log of a form-10T batch: one numbered line per recipient, completed with the result of
// the validation of its certificates. A maximised child window of the main window without
// caption buttons; it can be closed only through Cerrar, which its exit button calls once a
// run with a failure has ended.
#include <QWidget>

#include <functional>
#include <string>

class QGroupBox;
class QLabel;
class QListWidget;
class QMdiSubWindow;
class QMenu;
class QPushButton;
class clsGestorMensajes;

namespace qtui {
class MdiMainWindow;
}

class F_PROCESO10T : public QWidget {
public:
    explicit F_PROCESO10T(clsGestorMensajes& p_GestorMensajes, QWidget* parent = nullptr);
    ~F_PROCESO10T() override;

    std::string strIdioma = "C";
    bool booMarcaError = false;
    // True from the window's load until its unload.
    bool booActivo = false;

    // Shows the window as a maximised child of the main window, or on its own without one.
    void Mostrar(qtui::MdiMainWindow* p_MDI);
    // Adds the line "nnnn.text ..." for a recipient.
    void Agregar10T(const std::string& p_strTexto);
    void Cerrar();
    // Completes the last line with the validation result.
    void AsignarValidacion(bool p_booCorrecto);
    void FinValidacion();
    // Runs the event loop until the window is unloaded or the program is ending.
    void EsperarCierre();

    QGroupBox* fra = nullptr;
    QLabel* lbl = nullptr;
    QLabel* Image1 = nullptr;
    QListWidget* lst10T = nullptr;
    QPushButton* cmdSalir = nullptr;
    QMenu* mnuVacio = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Cargar();
    void Centrar();
    // Lets the message loop run once and shows the list as it stands.
    void Repintar();
    static void Intentar(const std::function<void()>& paso);

    clsGestorMensajes& GestorMensajes;
    QMdiSubWindow* ventana_ = nullptr;
    bool cargada_ = false;
    bool cerrando_ = false;
};
