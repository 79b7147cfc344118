/*
 * Runs a modal notice of the payment method a declaration will use. The caller fills the public
 * fields first; exec then sets the captions for the language and MEM_PAN shows either the account
 * or the payment-letter note. Pulsar closes the notice on accept or cancel, while a change opens a
 * second dialog and brings its data back here. Afterwards booAceptar and booModificado hold the
 * outcome.
 */
#include "filing/manager/F_AVISOFORMAPAGO.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "filing/manager/F_CAMBIARFP.h"
#include "filing/manager/clsGesPresentacion.h"
#include "platform/qtui/FormControls.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

F_AVISOFORMAPAGO::F_AVISOFORMAPAGO(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    qtui::setControlName(*this, "F_AVISOFORMAPAGO");
    // Left, top, width and height in twips for each label; the last, label 3, holds the long
    // payment-letter note and so wraps.
    const double lugares[4][4] = {{120, 120, 5580, 255}, {780, 600, 2160, 255}, {2980, 600, 2800, 255}, {840, 960, 4860, 735}};
    for (int i = 0; i < 4; ++i) {
        lbl_[i] = new QLabel(this);
        qtui::setControlName(*lbl_[i], "Lbl", i);
        lbl_[i]->setWordWrap(i == 3);
        qtui::placeTwips(*lbl_[i], lugares[i][0], lugares[i][1], lugares[i][2], lugares[i][3]);
    }
    for (int i : {1, 2}) {
        QFont negrita = lbl_[i]->font();
        negrita.setBold(true);
        lbl_[i]->setFont(negrita);
    }
    image1_ = new QLabel(this);
    qtui::setControlName(*image1_, "Image1");
    image1_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    qtui::placeTwips(*image1_, 180, 540, 480, 480);
    for (int i = 0; i < 3; ++i) {
        cmd_[i] = new QPushButton(this);
        qtui::setControlName(*cmd_[i], "Cmd", i);
        const double izquierdas[3] = {60, 1720, 4000}, anchos[3] = {1600, 2220, 1600};
        qtui::placeTwips(*cmd_[i], izquierdas[i], 1920, anchos[i], 435);
        // The index is captured by value, since i changes with the loop.
        QObject::connect(cmd_[i], &QPushButton::clicked, this, [this, i] { Pulsar(i); });
    }
    qtui::placeTwips(*this, 0, 0, 5820, 2550);
    setFixedSize(size());
}

std::string F_AVISOFORMAPAGO::strIdioma() const { return objGesPresentacion ? objGesPresentacion->strIdioma : "C"; }

// Each part is trimmed on its own: "1234 ", "5678", "90" and "1234567890" give
// "1234-5678-90-1234567890", and four empty parts give "---".
std::string F_AVISOFORMAPAGO::strCuentaMostrada() const {
    return vb::Trim(strEntidad) + "-" + vb::Trim(strSucursal) + "-" + vb::Trim(strDC) + "-" + vb::Trim(strCuenta);
}

// Captions are set here and not in the constructor because the language comes from
// objGesPresentacion, which is assigned after construction.
int F_AVISOFORMAPAGO::exec() {
    ui::StepRunner pasos("Form Load");
    const bool c = strIdioma() == "C";
    pasos.step([&] {
        setWindowTitle(c ? "Forma de Pago" : "Ordainketa Mota");
        cmd_[0]->setText(c ? "&Aceptar" : "&Onartu");
        cmd_[1]->setText(c ? "Cambiar &Forma de Pago" : "&Aldatu Ordainketa Mota");
        cmd_[2]->setText(c ? "&Cancelar" : "&Ezeztatu");
        lbl_[0]->setText(c ? "La Declaración será tramitada con la siguiente forma de pago"
                           : "Aitorpena ordainbide honen bidez bideratuko dute");
    });
    pasos.step([&] { cmd_[1]->setEnabled(!booNoCambiarFP); });
    MEM_PAN();
    return QDialog::exec();
}

void F_AVISOFORMAPAGO::MEM_PAN() {
    ui::trappedBool("MEM_PAN", [&] {
        const bool c = strIdioma() == "C";
        // Both branches set the visibility of both labels, because a change made from this dialog
        // can switch the method while it is open.
        if (booDomiciliacion) {
            lbl_[1]->setText(c ? "Domiciliación" : "Banku Helbideraketa");
            lbl_[2]->setText(q(strCuentaMostrada()));
            lbl_[3]->hide();
            lbl_[2]->show();
        } else {
            lbl_[1]->setText(c ? "Carta de Pago" : "Ordain gutuna");
            lbl_[3]->setText(c ? "NOTA: Las declaraciones con Carta de Pago, una vez transmitidas, no podrán anularse "
                                 "ni solicitar aplazamiento telemático."
                               : "OHARRA: Ordain-gutuna duten aitorpenak, behin bidaliz gero ezin dira ez ezeztatu, ez "
                                 "gerorapen telematikoa eskatu.");
            lbl_[2]->hide();
            lbl_[3]->show();
        }
        return true;
    });
}

void F_AVISOFORMAPAGO::Pulsar(int indice) {
    ui::trappedBool("cmd_Click", [&] {
        booAceptar = false;
        if (indice == 0) {
            booAceptar = true;
            accept();
        } else if (indice == 1) {
            F_CAMBIARFP cambio(this);
            cambio.booDomiciliacion = booDomiciliacion;
            cambio.strCuenta = strCuenta;
            cambio.strEntidad = strEntidad;
            cambio.strDC = strDC;
            cambio.strSucursal = strSucursal;
            cambio.strNif = strNif;
            cambio.objGesPresentacion = objGesPresentacion;
            cambio.exec();
            // A cancelled change leaves the fields as they were. booModificado is set but not
            // cleared here, so it stays true if the user then cancels the notice: the saver has
            // already stored the new method.
            if (cambio.booAceptar) {
                booModificado = true;
                strCuenta = cambio.strCuenta;
                strEntidad = cambio.strEntidad;
                strSucursal = cambio.strSucursal;
                strDC = cambio.strDC;
                booDomiciliacion = cambio.booDomiciliacion;
                MEM_PAN();
            }
        } else {
            // The base version is named because this class overrides reject() to do nothing, which
            // would leave Cancel without effect.
            QDialog::reject();
        }
        return true;
    });
}
