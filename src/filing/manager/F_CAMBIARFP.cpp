/*
 * Lets the user choose between direct debit from an account in four boxes and a payment letter.
 * The caller fills the fields and runs exec; cargar selects the option and then MEM_PAN copies the
 * fields to the boxes. On accept, Pulsar has PAN_MEM copy the boxes back, checks the account for
 * direct debit and passes the data to the saver held by objGesPresentacion. The dialog stays open
 * when the check or the save fails.
 */
#include "filing/manager/F_CAMBIARFP.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "filing/errortree/Administracion.h"
#include "filing/manager/clsGesPresentacion.h"
#include "platform/qtui/FormControls.h"
#include "platform/qtui/ScreenFont.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "validation/fields/clsValBanco.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

F_CAMBIARFP::F_CAMBIARFP(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    qtui::applyFont(*this, "MS Sans Serif", 8.25);
    qtui::setControlName(*this, "F_CAMBIARFP");
    fra_ = new QGroupBox(this);
    qtui::setControlName(*fra_, "Fra");
    qtui::placeTwips(*fra_, 60, 0, 4080, 1875);
    for (int i = 0; i < 2; ++i) {
        opt_[i] = new QRadioButton(fra_);
        qtui::setControlName(*opt_[i], "Opt", i);
        qtui::placeTwips(*opt_[i], 120, i == 0 ? 180 : 1500, 3000, 255);
        QObject::connect(opt_[i], &QRadioButton::toggled, this, [this, i](bool marcada) {
            // A switch makes both buttons emit toggled, with false for the one released; only the
            // newly chosen one acts.
            if (marcada) Opcion(i);
        });
    }
    const double izquierdas[4] = {120, 960, 1740, 2160}, anchos[4] = {600, 600, 420, 1800};
    // Characters allowed in entity, branch, check digits and account number, in the order of the
    // boxes: 4 + 4 + 2 + 10 = 20 in all.
    const int longitudes[4] = {4, 4, 2, 10};
    for (int i = 0; i < 4; ++i) {
        lbl_[i] = new QLabel(fra_);
        qtui::setControlName(*lbl_[i], "Lbl", i);
        const double etiquetas[4] = {780, 720, 360, 1800};
        qtui::placeTwips(*lbl_[i], izquierdas[i], 540, etiquetas[i], 240);
        txt_[i] = new QLineEdit(fra_);
        qtui::setControlName(*txt_[i], "Txt", i);
        txt_[i]->setFrame(false);
        txt_[i]->setMaxLength(longitudes[i]);
        txt_[i]->installEventFilter(this);
        qtui::placeTwips(*txt_[i], izquierdas[i], 840, anchos[i], 285);
    }
    for (int i = 0; i < 2; ++i) {
        cmd_[i] = new QPushButton(this);
        qtui::setControlName(*cmd_[i], "cmd", i);
        qtui::placeTwips(*cmd_[i], i == 0 ? 1620 : 2940, 1950, 1155, 375);
        QObject::connect(cmd_[i], &QPushButton::clicked, this, [this, i] { Pulsar(i); });
    }
    qtui::placeTwips(*this, 0, 0, 4200, 2490);
    setFixedSize(size());
}

std::string F_CAMBIARFP::strIdioma() const {
    try {
        return objGesPresentacion ? objGesPresentacion->strIdioma : "C";
    } catch (...) {
        return "C";
    }
}

int F_CAMBIARFP::exec() {
    cargar();
    return QDialog::exec();
}

void F_CAMBIARFP::cargar() {
    ui::StepRunner pasos("Form Load");
    const bool c = strIdioma() == "C";
    pasos.step([&] {
        setWindowTitle(c ? "Forma de Pago" : "Ordainketa Mota");
        cmd_[0]->setText(c ? "&Aceptar" : "&Onartu");
        cmd_[1]->setText(c ? "&Cancelar" : "&Ezeztatu");
        opt_[0]->setText(c ? "Domiciliación" : "Helbideratxea");
        opt_[1]->setText(c ? "Carta de Pago" : "Ordain gutuna");
        lbl_[0]->setText(c ? "Entidad" : "Entitatea");
        lbl_[1]->setText(c ? "Sucursal" : "Bulegoa");
        lbl_[2]->setText(c ? "D.C." : "K.D.");
        lbl_[3]->setText(c ? "Numero de Cuenta" : "Kontuaren Zenbakia");
    });
    pasos.step([&] {
        // Selecting by program runs the option handler, as a click would.
        QRadioButton* elegida = opt_[booDomiciliacion ? 0 : 1];
        // setChecked emits toggled only on a change, so when the dialog opens again with the same
        // option already marked, Opcion is called directly.
        if (elegida->isChecked()) Opcion(booDomiciliacion ? 0 : 1);
        else elegida->setChecked(true);
    });
    pasos.step([&] {
        // Disabling the frame disables the boxes and options inside it, even boxes that Opcion has
        // enabled; Cancel lies outside and keeps working.
        fra_->setEnabled(!BooDeshabilitado);
        cmd_[0]->setEnabled(!BooDeshabilitado);
    });
    // Comes after the option is selected, since choosing the payment letter clears the boxes and
    // would wipe text loaded earlier.
    MEM_PAN();
}

void F_CAMBIARFP::MEM_PAN() {
    ui::trappedBool("MEM_PAN", [&] {
        txt_[0]->setText(q(strEntidad));
        txt_[1]->setText(q(strSucursal));
        txt_[2]->setText(q(strDC));
        txt_[3]->setText(q(strCuenta));
        return true;
    });
}

void F_CAMBIARFP::PAN_MEM() {
    ui::trappedBool("PAN_MEM", [&] {
        if (opt_[0]->isChecked()) {
            strCuenta = vb::Trim(txt_[3]->text().toStdString());
            strDC = vb::Trim(txt_[2]->text().toStdString());
            strSucursal = vb::Trim(txt_[1]->text().toStdString());
            strEntidad = vb::Trim(txt_[0]->text().toStdString());
            booDomiciliacion = true;
        } else {
            // A payment letter carries no account, so the four parts go to the saver empty,
            // whatever they held before.
            strCuenta.clear();
            strDC.clear();
            strSucursal.clear();
            strEntidad.clear();
            booDomiciliacion = false;
        }
        return true;
    });
}

void F_CAMBIARFP::Opcion(int indice) {
    try {
        for (QLineEdit* caja : txt_) {
            // The typed account is dropped on choosing the payment letter; going back to direct
            // debit enables empty boxes.
            if (indice == 1) caja->clear();
            caja->setEnabled(indice == 0);
        }
    } catch (...) {
    }
}

bool F_CAMBIARFP::ValidarDatosBancarios() {
    return ui::trappedBool("Validar Datos Bancarios", [&] {
        // Checks the fields and not the boxes, so PAN_MEM must have run first.
        fields::clsValBanco validador;
        validador.strCuenta(strCuenta);
        validador.strDC(strDC);
        validador.strSucursal(strSucursal);
        validador.strEntidad(strEntidad);
        if (validador.booValidar()) return true;
        ui::msgBox(strIdioma() == "C" ? "Datos Bancarios Incorrectos" : "Banku-Datuak oker daude",
                   ui::style::Information, NombreAdministracion);
        return false;
    });
}

void F_CAMBIARFP::Pulsar(int indice) {
    QCoreApplication::processEvents();
    bool fallo = false;
    const auto paso = [&](auto&& accion) {
        try {
            accion();
        } catch (...) {
            ui::showFailure("Clik Botón", ui::describeCurrentException());
            fallo = true;
        }
    };
    if (indice == 0) {
        // Provisional until the dialog closes: a refused account leaves it true with the dialog
        // still open, and a later cancel sets it to false.
        booAceptar = true;
        PAN_MEM();
        // Only direct debit is checked; with a payment letter the parts are empty.
        if (opt_[0]->isChecked() && !ValidarDatosBancarios()) fallo = true;
        if (!fallo)
            paso([&] {
                // Raised inside paso, a missing manager or saver is shown as a failure and keeps
                // the dialog open instead of passing for a save.
                if (!objGesPresentacion || !objGesPresentacion->objGrabDatosBanco) vb::raise(vb::err::ObjectVariableNotSet);
                InterfazGrabDatosBanco& guardar = *objGesPresentacion->objGrabDatosBanco;
                guardar.strNif = strNif;
                guardar.strCuenta = strCuenta;
                guardar.strDC = strDC;
                guardar.strEntidad = strEntidad;
                guardar.strSucursal = strSucursal;
                guardar.strIdioma = strIdioma();
                // When the saver answers false nothing is shown here; the dialog just stays open
                // for another try.
                if (!guardar.boomem_bas()) {
                    fallo = true;
                    booAceptar = false;
                }
            });
    } else {
        booAceptar = false;
    }
    // done() closes the dialog directly, as reject() is overridden to do nothing. After a failure
    // it is skipped and the user can correct the data.
    if (!fallo) done(indice == 0 ? QDialog::Accepted : QDialog::Rejected);
}

bool F_CAMBIARFP::eventFilter(QObject* objeto, QEvent* evento) {
    auto* caja = qobject_cast<QLineEdit*>(objeto);
    if (!caja) return QDialog::eventFilter(objeto, evento);
    if (evento->type() == QEvent::FocusIn) {
        caja->selectAll();
        caja->setStyleSheet("background-color: blue; color: white;");
    } else if (evento->type() == QEvent::FocusOut) {
        caja->deselect();
        caja->setStyleSheet("background-color: white; color: black;");
    } else if (evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        const QString texto = tecla->text();
        const bool control = tecla->key() == Qt::Key_Backspace || tecla->key() == Qt::Key_Tab ||
                             tecla->key() == Qt::Key_Backtab || texto.isEmpty();
        // Returning true swallows the key before the box sees it: "7" passes, "a" or a blank does
        // not, and keys without text, such as the arrows, pass.
        if (!control && !(texto.size() == 1 && texto[0] >= '0' && texto[0] <= '9')) return true;
    }
    return QDialog::eventFilter(objeto, evento);
}
