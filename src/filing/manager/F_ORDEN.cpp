#include "filing/manager/F_ORDEN.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <vector>

#include "common/ui/VentanaMensajesQt.h"
#include "filing/manager/clsGesPresentacion.h"
#include "platform/qtui/FormControls.h"
#include "platform/qtui/Placement.h"
#include "platform/qtui/ScreenFont.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/ui/Trap.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

F_ORDEN::F_ORDEN(clsGesPresentacion& gestor, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      objGesPresentacion_(gestor) {
    qtui::setControlName(*this, "F_ORDEN");
    setWindowTitle("Definición de la ordenación de la lista _");
    auto* fra = new QGroupBox(this);
    qtui::setControlName(*fra, "Fra");
    qtui::placeTwips(*fra, 30, 30, 5385, 3885);
    const char* titulos[2] = {"Campos Diponibles _", "Campos por los que se ordenará la lista _"};
    const char* claves[2] = {"M_LISTA_DISP", "M_LISTA_ORDEN"};
    for (int i = 0; i < 2; ++i) {
        auto* lbl = new QLabel(q(titulos[i]), fra);
        qtui::setControlName(*lbl, "lbl", i);
        qtui::setTag(*lbl, claves[i]);
        qtui::applyFont(*lbl, "MS Sans Serif", 8.25, true);
        lbl->setAlignment(Qt::AlignCenter);
        lbl->setWordWrap(true);
        lbl->setAutoFillBackground(true);
        lbl->setStyleSheet("background-color: rgb(255, 255, 192);");
        qtui::placeTwips(*lbl, i == 0 ? 150 : 3090, 210, 2145, 435);
        lst_[i] = new QListWidget(fra);
        qtui::setControlName(*lst_[i], "lst", i);
        qtui::placeTwips(*lst_[i], i == 0 ? 180 : 3120, 720, 2085, 2985);
    }
    const char* flechas[4] = {">", ">>", "<", "<<"};
    for (int i = 0; i < 4; ++i) {
        cmd_[i] = new QPushButton(flechas[i], fra);
        qtui::setControlName(*cmd_[i], "cmd", i);
        cmd_[i]->setAutoDefault(false);
        qtui::placeTwips(*cmd_[i], 2490, 1200 + 450 * i, 435, 405);
        QObject::connect(cmd_[i], &QPushButton::clicked, this, [this, i] { Mover(i); });
    }
    cmdSalir_ = new QPushButton("&Salir _", this);
    qtui::setControlName(*cmdSalir_, "cmdSalir");
    qtui::setTag(*cmdSalir_, "M_SALIR");
    qtui::placeTwips(*cmdSalir_, 4170, 3990, 1245, 435);
    QObject::connect(cmdSalir_, &QPushButton::clicked, this, [this] { accept(); });
    qtui::placeTwips(*this, 0, 0, 5490, 4485);
}

int F_ORDEN::exec() {
    ui::StepRunner pasos("Form Load");
    pasos.step([&] {
        VentanaMensajesQt ventana(this);
        objGesPresentacion_.objGestorMensajes->CargarMensajes(ventana, "M_FORM_ORDEN");
    });
    pasos.step([&] {
        LlenarDisponibles();
        LlenarOrden();
    });
    booDatosModificados = false;
    qtui::centrarEnPantalla(*this);
    return QDialog::exec();
}

void F_ORDEN::LlenarDisponibles() {
    lst_[0]->clear();
    long n = 0;
    for (const auto& campo : objGesPresentacion_.colCampos) {
        ++n;
        if (!campo->booOrdenable) continue;
        bool ordenado = false;
        for (const auto& o : objGesPresentacion_.colOrden) ordenado = ordenado || o->strNombre == campo->strNombre;
        if (ordenado) continue;
        auto* item = new QListWidgetItem(q(campo->strDescripcion), lst_[0]);
        item->setData(Qt::UserRole, static_cast<qlonglong>(n));
    }
}

void F_ORDEN::LlenarOrden() {
    lst_[1]->clear();
    long n = 0;
    for (const auto& campo : objGesPresentacion_.colOrden) {
        auto* item = new QListWidgetItem(q(campo->strDescripcion), lst_[1]);
        item->setData(Qt::UserRole, static_cast<qlonglong>(++n));
    }
}

void F_ORDEN::Mover(int indice) {
    try {
        QListWidget* origen = lst_[indice < 2 ? 0 : 1];
        std::vector<long> posiciones;
        for (int f = 0; f < origen->count(); ++f) {
            QListWidgetItem* item = origen->item(f);
            if (indice == 1 || indice == 3 || item->isSelected())
                posiciones.push_back(static_cast<long>(item->data(Qt::UserRole).toLongLong()));
        }
        if (posiciones.empty()) return;
        if (indice < 2) {
            for (long p : posiciones) {
                const auto& campo = objGesPresentacion_.colCampos[p];
                if (!objGesPresentacion_.colOrden.contains(campo->strNombre))
                    objGesPresentacion_.colOrden.add(campo, campo->strNombre);
            }
        } else {
            for (auto p = posiciones.rbegin(); p != posiciones.rend(); ++p) objGesPresentacion_.colOrden.remove(*p);
        }
        booDatosModificados = true;
        LlenarDisponibles();
        LlenarOrden();
    } catch (...) {
    }
}
