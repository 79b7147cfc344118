#include "tools/viewer/F_DatoFormat.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include "common/UTL_FOR.h"
#include "common/ui/VentanaMensajesQt.h"
#include "platform/qtui/FormControls.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "tools/viewer/ListadoVisor.h"
#include "tools/viewer/clsVisor.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

std::string texto(const formats::Valores& fila, long item) {
    return item <= fila.count() ? formats::textoValor(fila.item(item)) : std::string();
}

template <class F>
void pasoCarga(F&& accion) {
    try {
        accion();
    } catch (...) {
        ui::msgBox("Error en la carga de Col ", ui::style::Information, "Frm Grid Datos");
    }
}

}  // namespace

F_DatoFormat::F_DatoFormat(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    qtui::setControlName(*this, "F_DatoFormat");
    qtui::setTag(*this, "M_FRM_DATOF");
    lblLongitud_ = new QLabel("#", this);
    qtui::setControlName(*lblLongitud_, "lblLongitud");
    qtui::setTag(*lblLongitud_, "M_FRM_DATOF_LBL");
    qtui::placeTwips(*lblLongitud_, 120, 90, 5790, 285);
    GridValorCampo_ = new QTableWidget(0, 3, this);
    qtui::setControlName(*GridValorCampo_, "GridValorCampo");
    GridValorCampo_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridValorCampo_->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridValorCampo_->verticalHeader()->setVisible(false);
    GridValorCampo_->horizontalHeader()->setVisible(false);
    GridValorCampo_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    qtui::placeTwips(*GridValorCampo_, 120, 420, 5790, 5820);
    qtui::placeTwips(*this, 0, 0, 6150, 6405);
    setFixedSize(size());
}

void F_DatoFormat::showEvent(QShowEvent* event) {
    if (!cargado_) Cargar();
    QDialog::showEvent(event);
    if (parentWidget()) move(parentWidget()->geometry().center() - rect().center());
}

void F_DatoFormat::Cargar() {
    cargado_ = true;
    pasoCarga([&] {
        VentanaMensajesQt ventana(this);
        objVisor->objGesMsg.CargarMensajes(ventana, "M_FRM_DATOF");
        setWindowTitle(windowTitle() + " " + q(strNombre));
    });
    std::string formato;
    pasoCarga([&] { formato = objVisor->strObtenerFormato(strRegistro); });
    formats::Valores definiciones, valores;
    bool partido = false;
    pasoCarga([&] {
        objVisor->GesFicheros.ObtenerDatosFormato(formato, definiciones);
        partido = objVisor->GesFicheros.booFTO_CamposValoresCOL(strRegistro, valores, formato);
    });
    if (partido) pasoCarga([&] { CargarGridValorCampo(valores, definiciones); });
}

void F_DatoFormat::CargarGridValorCampo(const formats::Valores& p_Valores, const formats::Valores& p_Definiciones) {
    const bool euskera = objVisor->strIdioma == "E";
    ui::StepRunner pasos("Cargar Grid Valor Campo");
    pasos.step([&] {
        GridValorCampo_->clear();
        GridValorCampo_->setRowCount(0);
    });
    pasos.step([&] {
        GridValorCampo_->horizontalHeader()->setVisible(true);
        GridValorCampo_->setHorizontalHeaderLabels(
            {euskera ? "Eremua" : "Campo", euskera ? "Luzera" : "Longitud", euskera ? "Balioa" : "Valor"});
        const int anchos[] = {1600, 1600, 20100};
        for (int c = 0; c < 3; ++c) GridValorCampo_->setColumnWidth(c, qtui::twipsToPixels(anchos[c]));
    });
    long total = 0;
    for (long i = 1; i <= p_Valores.count(); ++i) {
        pasos.step([&] {
            const formats::ValoresPtr valor = formats::comoValores(p_Valores.item(i));
            const formats::ValoresPtr definicion = formats::comoValores(p_Definiciones.item(i));
            if (!valor || !definicion) vb::raise(vb::err::ObjectVariableNotSet);
            bool oculto = false;
            for (const std::string& elemento : ListadoVisor::ElementosTipoVisor(texto(*definicion, 13)))
                oculto |= vb::UCase(vb::Trim(elemento)) == "OCULTO";
            const std::string dato = texto(*valor, 2);
            const int fila = GridValorCampo_->rowCount();
            GridValorCampo_->insertRow(fila);
            auto celda = [&](int columna, const std::string& contenido, Qt::Alignment alineacion) {
                auto* item = new QTableWidgetItem(q(contenido));
                item->setTextAlignment(alineacion);
                GridValorCampo_->setItem(fila, columna, item);
            };
            celda(0, oculto ? std::string() : texto(*definicion, 9), Qt::AlignLeft | Qt::AlignVCenter);
            celda(1, std::to_string(vb::Len(dato)), Qt::AlignHCenter | Qt::AlignTop);
            celda(2, oculto ? std::string() : dato, Qt::AlignLeft | Qt::AlignVCenter);
            total += static_cast<long>(vb::Val(texto(*definicion, 5)));
        });
    }
    pasos.step([&] {
        const std::string caption = lblLongitud_->text().toStdString();
        lblLongitud_->setText(q(caption + " " + UTL_FOR::strIncorporarSeparadoresDeMiles(std::to_string(total), ".") +
                                (euskera ? " Karaktere." : " Caracteres.")));
    });
    pasos.step([&] {
        if (GridValorCampo_->rowCount() == 0) return;
        GridValorCampo_->selectRow(0);
        GridValorCampo_->scrollToTop();
    });
}
