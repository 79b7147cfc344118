/*
 * Asks where to write a file and under what name, and composes the full path from the two. The
 * folder comes from the tree and the name from the text box, both read only when accept is
 * pressed. The caller sets language and defaults, calls Cargar, shows the dialog and reads
 * booAceptar and the path.
 */
#include "tools/backup/F_GUARDAR.h"

#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <memory>

#include "platform/qtui/FormControls.h"
#include "platform/qtui/Placement.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/vb/Strings.h"

namespace copia {

F_GUARDAR::F_GUARDAR(QWidget* padre) : QDialog(padre) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    qtui::setControlName(*this, "F_GUARDAR");
    qtui::placeTwips(*this, 0, 0, 5565, 3720);
    setFixedSize(size());
    arbol_ = std::make_unique<ArbolCarpetas>(*this, 210, 150, 3645, 3015);
    txtArchivo_ = new QLineEdit(this);
    qtui::setControlName(*txtArchivo_, "txtArchivo");
    qtui::placeTwips(*txtArchivo_, 210, 3300, 3675, 285);
    for (int i = 0; i < 2; ++i) {
        cmd_[i] = new QPushButton(this);
        qtui::setControlName(*cmd_[i], "cmd", i);
        qtui::placeTwips(*cmd_[i], 4080, i == 0 ? 150 : 630, 1335, 435);
    }
    cmd_[0]->setEnabled(false);
    // A name of blanks alone keeps accept disabled. The signal also fires for text set by the
    // program, so the default name given in Cargar enables the button.
    connect(txtArchivo_, &QLineEdit::textChanged, this,
            [this](const QString& t) { cmd_[0]->setEnabled(!vb::Trim(t.toStdString()).empty()); });
    connect(cmd_[0], &QPushButton::clicked, this, [this] {
        strNombreEscogido = vb::Trim(txtArchivo_->text().toStdString());
        strCarpetaEscogida = arbol_->modelo->filePath(arbol_->vista->currentIndex()).toStdString();
        booAceptar = true;
        accept();
    });
    connect(cmd_[1], &QPushButton::clicked, this, [this] {
        // Cleared so that a cancelled dialog yields an empty path.
        strNombreEscogido.clear();
        strCarpetaEscogida.clear();
        booAceptar = false;
        reject();
    });
}

void F_GUARDAR::Cargar() {
    if (!strPathDefecto.empty()) arbol_->Seleccionar(strPathDefecto);
    if (!strArchivoDefecto.empty()) txtArchivo_->setText(QString::fromStdString(strArchivoDefecto));
    // Every language value other than "E" gives the Castilian texts.
    const bool eus = strIdioma == "E";
    setWindowTitle(eus ? "Adierazi segurtasun kopia gordeko den fitxategiaren izena"
                       : "Indicar el nombre del fichero donde crear la copia de seguridad");
    cmd_[0]->setText(eus ? "&Onartu" : "&Aceptar");
    cmd_[1]->setText(eus ? "&Ezeztatu" : "&Cancelar");
}

void F_GUARDAR::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    qtui::centrarSobrePropietario(*this);
}

// Static and free of the dialog's state, so a path can be composed without a window. An empty name
// leaves just the folder, with no extension added.
std::string F_GUARDAR::strComponerArchivo(const std::string& carpeta, const std::string& nombre) {
    std::string ruta = vb::Trim(carpeta);
    if (!ruta.empty() && ruta.back() != '/' && ruta.back() != '\\') ruta += '/';
    std::string archivo = vb::Trim(nombre);
    if (!archivo.empty()) {
        // The cut is at the first dot, not the last: "copia.enero.bak" becomes "copia.QVD", and
        // "copia" without a dot becomes the same.
        const auto punto = archivo.find('.');
        archivo = (punto == std::string::npos ? archivo : archivo.substr(0, punto)) + ".QVD";
    }
    return vb::Trim(ruta + archivo);
}

std::string F_GUARDAR::strArchivoEscogido() const { return strComponerArchivo(strCarpetaEscogida, strNombreEscogido); }

}  // namespace copia
