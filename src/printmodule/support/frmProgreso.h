#pragma once
// The print module's progress window: an upper line, a bar with its percent figure, a lower
// line and a Cancel button whose use the user must confirm. It only records the request.
#include <QDialog>
#include <QElapsedTimer>
#include <QHash>
#include <QTimer>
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
    // Shows a change: painted at once unless the window was painted within the last
    // IntervaloDibujoMs, else once that time is over, at the next pass of the event loop, which
    // the runs give between their items; a run of many short items would otherwise spend its
    // time painting. The window's own requests to paint its changed labels wait the same way.
    void Redibujar();
    static constexpr int IntervaloDibujoMs = 40;

    QLabel* lblProceso;
    QFrame* fraEtiqueta;
    QLabel* lblProgreso;
    QLabel* lblPorcentajeProgreso;
    QLabel* lblProcesoGeneral;
    QPushButton* cmdCancelar;

private:
    bool event(QEvent* event) override;
    void PintarAhora();
    // Width of the percent figure for its text, measured once per text.
    int AnchoPorcentaje();
    void cmdCancelar_Click();
    bool booConfirmarCancelacion();
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

    bool cargado = false;
    bool cerrandoDesdeCodigo = false;
    double anchoBarra = 0;  // twips, as held
    std::optional<vb::Currency> valorEscrito;  // the last value drawn, so that a repeated one is not redrawn
    QElapsedTimer ultimoDibujo;
    QTimer dibujoPendiente;
    bool pintando = false;
    QHash<QString, int> anchosPorcentaje;
};

}  // namespace mi
