/*
 * Warns that declarations without bank data will produce a payment letter and asks whether to go
 * on. Diseño puts the window back to its one-row layout, then cargar fills one row per entry of
 * colMensajes, adding labels as needed, and grows the upper frame and the window to fit. Pulsar
 * records the button pressed in intBoton_ and closes. Language, messages and booSiUnica must be
 * set before exec, which reads them on each call.
 */
#include "filing/manager/F_CARTAPAGO.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "filing/errortree/Administracion.h"
#include "platform/qtui/FormControls.h"
#include "platform/qtui/ScreenFont.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/ui/Trap.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

QLabel* etiquetaFila(QWidget* padre, const char* nombre, int indice, const QString& texto) {
    auto* lbl = new QLabel(texto, padre);
    qtui::setControlName(*lbl, nombre, indice);
    lbl->setStyleSheet("color: rgb(0, 0, 128);");
    return lbl;
}

}  // namespace

F_CARTAPAGO::F_CARTAPAGO(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    qtui::applyFont(*this, "MS Sans Serif", 8.25);
    qtui::setControlName(*this, "F_CARTAPAGO");
    for (int i = 0; i < 2; ++i) {
        fra_[i] = new QFrame(this);
        qtui::setControlName(*fra_[i], "Fra", i);
    }
    // Row 0 is created once and stays for the life of the dialog; later rows take their position
    // and size from the row above, starting with this one.
    lblDescripcion_.push_back(etiquetaFila(fra_[0], "LblDescripcion", 0, "Modelo_"));
    lblIdentificativo_.push_back(etiquetaFila(fra_[0], "LblIdentificativo", 0, "@"));
    lblIdentificativo_[0]->setWordWrap(true);
    Diseño();
    auto* imagen = new QLabel(fra_[1]);
    qtui::setControlName(*imagen, "Image1");
    imagen->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    imagen->setScaledContents(true);
    qtui::placeTwips(*imagen, 105, 150, 480, 480);
    lbl_[1] = new QLabel(fra_[1]);
    qtui::setControlName(*lbl_[1], "Lbl", 1);
    lbl_[1]->setWordWrap(true);
    // The warning's four lines take the room down to the question.
    qtui::placeTwips(*lbl_[1], 630, 105, 6225, 780);
    lbl_[2] = new QLabel(fra_[1]);
    qtui::setControlName(*lbl_[2], "Lbl", 2);
    qtui::placeTwips(*lbl_[2], 675, 900, 3300, 210);
    for (QLabel* l : {lbl_[1], lbl_[2]}) {
        QFont negrita = l->font();
        negrita.setBold(true);
        l->setFont(negrita);
    }
    const double izquierdas[3] = {3540, 5280, 1755};
    for (int i = 0; i < 3; ++i) {
        cmd_[i] = new QPushButton(fra_[1]);
        qtui::setControlName(*cmd_[i], "Cmd", i);
        // Yes to all grows to the left to hold its Basque caption.
        if (i == 2) qtui::placeTwips(*cmd_[i], 1455, 1290, 1695, 405);
        else qtui::placeTwips(*cmd_[i], izquierdas[i], 1290, 1395, 405);
        QObject::connect(cmd_[i], &QPushButton::clicked, this, [this, i] { Pulsar(i); });
    }
}

void F_CARTAPAGO::Diseño() {
    // The rows of an earlier showing go: each showing grows the window from its design.
    while (lblDescripcion_.size() > 1) {
        // Deleting a child label also takes it off its frame; its pointer leaves the vector next,
        // so none is left dangling.
        delete lblDescripcion_.back();
        lblDescripcion_.pop_back();
        delete lblIdentificativo_.back();
        lblIdentificativo_.pop_back();
    }
    qtui::placeTwips(*fra_[0], 120, 75, 6900, 495);
    qtui::placeTwips(*fra_[1], 120, 630, 6900, 1815);
    qtui::placeTwips(*lblDescripcion_[0], 1215, 225, 1320, 195);
    // cargar pins this height with setFixedHeight, which sets minimum and maximum alike; unless
    // both are released, the placement below could not return the row to 195 twips.
    lblIdentificativo_[0]->setMinimumHeight(0);
    lblIdentificativo_[0]->setMaximumHeight(QWIDGETSIZE_MAX);
    qtui::placeTwips(*lblIdentificativo_[0], 2685, 225, 3000, 195);
    resize(qtui::twipsToPixels(7155), qtui::twipsToPixels(2535));
}

int F_CARTAPAGO::exec() {
    cargar();
    return QDialog::exec();
}

void F_CARTAPAGO::cargar() {
    ui::StepRunner pasos("Form Load");
    pasos.step([&] { Diseño(); });
    const bool c = strIdioma == "C";
    pasos.step([&] {
        setWindowTitle(NombreAdministracion);
        cmd_[0]->setText(c ? "&SI" : "&Bai");
        cmd_[1]->setText(c ? "&NO" : "&Ez");
        cmd_[2]->setText(c ? "Si a &Todo" : "&Danak Baiezkoa");
    });
    pasos.step([&] { cmd_[2]->setVisible(!booSiUnica); });
    pasos.step([&] {
        lbl_[1]->setText(c ? "No ha consignado datos bancarios de domiciliación para esta declaración, cuando tramite "
                             "esta declaración a través del Narvesnet se generará un documento de Carta de Pago que no "
                             "podrá ser anulado"
                           : "@");
        lbl_[2]->setText(c ? "¿Desea Continuar?" : "Jarraitu nahi al duzu?");
    });
    const long n = colMensajes.count();
    // Messages count from 1 and the label vectors from 0, so message i uses label i - 1; labels
    // are added only from message 2 on.
    for (long i = 1; i <= n; ++i) {
        pasos.step([&] {
            if (i > static_cast<long>(lblDescripcion_.size())) {
                QLabel* anterior = lblDescripcion_.back();
                QLabel* descripcion = etiquetaFila(fra_[0], "LblDescripcion", static_cast<int>(i - 1), {});
                // Same column and size as the row above, one height and 50 twips lower: before
                // rounding to pixels, rows of 195 twips starting at 225 have their tops at 225,
                // 470 and 715.
                descripcion->setGeometry(anterior->x(), anterior->y() + anterior->height() + qtui::twipsToPixels(50),
                                         anterior->width(), anterior->height());
                lblDescripcion_.push_back(descripcion);
                QLabel* previo = lblIdentificativo_.back();
                QLabel* identificador = etiquetaFila(fra_[0], "LblIdentificativo", static_cast<int>(i - 1), {});
                // Needed for the measuring below: at a fixed width a long identifier gains height
                // only if it can wrap.
                identificador->setWordWrap(true);
                identificador->setGeometry(previo->x(), previo->y() + previo->height() + qtui::twipsToPixels(50),
                                           previo->width(), previo->height());
                lblIdentificativo_.push_back(identificador);
            }
            const auto& linea = colMensajes[i];
            QLabel* descripcion = lblDescripcion_[static_cast<std::size_t>(i - 1)];
            QLabel* identificador = lblIdentificativo_[static_cast<std::size_t>(i - 1)];
            descripcion->setText(q(linea[1]));
            descripcion->show();
            identificador->setText(q(linea[2]));
            // The identifier keeps its width and grows downwards to fit its text, measured as the
            // polished label shows it (plain text) although the window has not shown yet.
            identificador->ensurePolished();
            identificador->setFixedHeight(std::max(identificador->height(), identificador->heightForWidth(identificador->width())));
            identificador->show();
        });
    }
    pasos.step([&] {
        // Row 0 is in the design already, so three messages add two rows: (195 + 50) * 2 = 490
        // twips before rounding. The same amount goes to the upper frame, the window and the top
        // of the lower frame, which keeps the question and buttons below the rows.
        const int d = (lblDescripcion_[0]->height() + qtui::twipsToPixels(50)) * static_cast<int>(n - 1);
        fra_[0]->resize(fra_[0]->width(), fra_[0]->height() + d);
        resize(width(), height() + d);
        fra_[1]->move(fra_[1]->x(), fra_[1]->y() + d);
    });
}

void F_CARTAPAGO::Pulsar(int indice) {
    ui::trappedBool("Click Boton", [&] {
        // All three buttons accept, NO included, so the dialog result cannot tell them apart; the
        // stored index does: 0 yes, 1 no, 2 yes to all.
        intBoton_ = static_cast<short>(indice);
        accept();
        return true;
    });
}

std::vector<int> F_CARTAPAGO::topesDescripciones() const {
    std::vector<int> topes;
    // Tops are read from the labels as they stand, so they cover the rows of the latest exec, or
    // just row 0 before the first one.
    for (const QLabel* l : lblDescripcion_) topes.push_back(qtui::geometryTwips(*l).top);
    return topes;
}
