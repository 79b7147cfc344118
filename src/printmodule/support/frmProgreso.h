#pragma once
// The print module's progress window: an upper line, a bar with its percent figure, a lower
// line and a Cancel button whose use the user must confirm. It only records the request.
#include <QDialog>
#include <QHash>
#include <optional>
#include <string>

#include "platform/vb/Currency.h"

class QFrame;
class QLabel;
class QPushButton;

namespace mi {

class frmProgreso : public QDialog {
public:
    static constexpr int AnchoBarra = 4995;  // twips: the frame's width, the full bar

    frmProgreso();

    std::string strIdioma;
    std::string strMensajeCancelacion;
    bool booCancelado = false;

    // Prepares the window once (Cancel caption by language, centred, empty texts).
    void Cargar();
    bool booCargado() const { return cargado; }
    // Closes without asking (the owner's destruction).
    void CerrarDesdeCodigo();

    void EscribirProgreso(vb::Currency valor);
    vb::Currency LeerProgreso() const;
    // Shows a change at once: the window has no timer, and the runs do not return to the
    // event loop while they work.
    void Redibujar();

    QLabel* lblProceso;
    QFrame* fraEtiqueta;
    QLabel* lblProgreso;
    QLabel* lblPorcentajeProgreso;
    QLabel* lblProcesoGeneral;
    QPushButton* cmdCancelar;

private:
    // Width of the percent figure for its text, measured once per text.
    int AnchoPorcentaje();
    void cmdCancelar_Click();
    bool booConfirmarCancelacion();
    void closeEvent(QCloseEvent* event) override;
    // Esc does what the close box does.
    void reject() override { close(); }

    bool cargado = false;
    bool cerrandoDesdeCodigo = false;
    double anchoBarra = 0;  // twips, as held
    std::optional<vb::Currency> valorEscrito;  // the last value drawn, so that a repeated one is not redrawn
    QHash<QString, int> anchosPorcentaje;
};

}  // namespace mi
