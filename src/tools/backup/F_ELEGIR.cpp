/*
 * Lets the user pick an existing file by folder, name filter and list, and hands back its path.
 * Selecting a folder in the tree re-roots the file list and disables the accept button until a
 * file is clicked; changing the filter narrows the list. The caller sets the language and default
 * folder, adds its filters, calls Cargar, shows the dialog and then reads booAceptar and the
 * chosen path.
 */
#include "tools/backup/F_ELEGIR.h"

#include <QComboBox>
#include <QFileSystemModel>
#include <QListView>
#include <QPushButton>
#include <QTreeView>
#include <memory>

#include "platform/qtui/FormControls.h"
#include "platform/qtui/Placement.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/vb/Strings.h"
#include "tools/backup/IconosSinAbrir.h"

namespace copia {

F_ELEGIR::F_ELEGIR(QWidget* padre) : QDialog(padre) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    qtui::setControlName(*this, "F_ELEGIR");
    qtui::placeTwips(*this, 0, 0, 6705, 3795);
    setFixedSize(size());
    arbol_ = std::make_unique<ArbolCarpetas>(*this, 210, 150, 3000, 3015);
    ficheros_ = new QFileSystemModel(this);
    ficheros_->setFilter(QDir::Files);
    IconosSinAbrir::aplicar(*ficheros_);
    // Files that do not match the filter are hidden; by default the model would show them greyed
    // out.
    ficheros_->setNameFilterDisables(false);
    Archivo_ = new QListView(this);
    Archivo_->setModel(ficheros_);
    qtui::setControlName(*Archivo_, "Archivo");
    qtui::placeTwips(*Archivo_, 3480, 150, 3000, 3015);
    cboExtension_ = new QComboBox(this);
    qtui::setControlName(*cboExtension_, "cboExtension");
    qtui::placeTwips(*cboExtension_, 210, 3270, 3015, 315);
    for (int i = 0; i < 2; ++i) {
        cmd_[i] = new QPushButton(this);
        qtui::setControlName(*cmd_[i], "cmd", i);
        qtui::placeTwips(*cmd_[i], i == 0 ? 3540 : 5130, 3270, 1335, 435);
    }
    connect(arbol_->vista->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i) { mostrarCarpeta(arbol_->modelo->filePath(i)); });
    connect(cboExtension_, &QComboBox::currentIndexChanged, this, [this](int i) {
        // The combo reports -1 when it has no current entry. Otherwise its position is also the
        // position in colExtensiones, because Cargar adds the entries in that order.
        if (i < 0 || i >= static_cast<int>(colExtensiones.size())) return;
        ficheros_->setNameFilters({QString::fromStdString(colExtensiones[static_cast<std::size_t>(i)].EXT)});
    });
    connect(Archivo_, &QListView::clicked, this, [this] { cmd_[0]->setEnabled(true); });
    connect(cmd_[0], &QPushButton::clicked, this, [this] {
        // Name and folder are copied when the button is pressed, so the result no longer depends
        // on the list.
        strNombreEscogido = ficheros_->fileName(Archivo_->currentIndex()).toStdString();
        strCarpetaEscogida = ficheros_->rootPath().toStdString();
        booAceptar = true;
        accept();
    });
    connect(cmd_[1], &QPushButton::clicked, this, [this] {
        strNombreEscogido.clear();
        strCarpetaEscogida.clear();
        booAceptar = false;
        reject();
    });
}

void F_ELEGIR::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    qtui::centrarSobrePropietario(*this);
}

// setRootPath returns the folder's index in the model, which the view needs as its root. The
// accept button goes off because a file clicked earlier belongs to the previous folder.
void F_ELEGIR::mostrarCarpeta(const QString& carpeta) {
    Archivo_->setRootIndex(ficheros_->setRootPath(carpeta));
    cmd_[0]->setEnabled(false);
}

void F_ELEGIR::AddExtension(const std::string& p_strWildCard, const std::string& p_strDes_Cas,
                            const std::string& p_StrDes_Eus) {
    colExtensiones.push_back({p_strWildCard, p_strDes_Cas, p_StrDes_Eus});
}

// Adds the catch-all filter after the caller's, so the caller's first filter is the one selected;
// without any, "*.*" is. Meant to run once, as a second call would list every filter again.
void F_ELEGIR::Cargar() {
    const bool eus = strIdioma == "E";
    colExtensiones.push_back({"*.*", "Todos los archivos", "Artxivo Guztiak"});
    for (const Extension& e : colExtensiones)
        cboExtension_->addItem(QString::fromStdString((eus ? e.EUS : e.CAS) + " (" + e.EXT + ")"));
    cboExtension_->setCurrentIndex(0);
    // Set directly because setCurrentIndex signals nothing when the index is already 0.
    ficheros_->setNameFilters({QString::fromStdString(colExtensiones.front().EXT)});
    if (!strPathDefecto.empty()) {
        arbol_->Seleccionar(strPathDefecto);
        // Shown directly, so the list does not depend on the tree reporting a change of selection.
        mostrarCarpeta(QString::fromStdString(strPathDefecto));
    }
    cmd_[0]->setEnabled(false);
    setWindowTitle(eus ? "Hautatu berreskuratu beharreko segurtasun kopia dagoen fitxategia"
                       : "Seleccionar el fichero de copia de seguridad para restaurar");
    cmd_[0]->setText(eus ? "&Onartu" : "&Aceptar");
    cmd_[1]->setText(eus ? "&Ezeztatu" : "&Cancelar");
}

// "/copias" and "a.QVD" give "/copias/a.QVD"; a folder already ending in either slash gets no
// second one. After a cancel both parts are empty and so is the result.
std::string F_ELEGIR::strArchivoEscogido() const {
    std::string ruta = vb::Trim(strCarpetaEscogida);
    if (!ruta.empty() && ruta.back() != '/' && ruta.back() != '\\') ruta += '/';
    return vb::Trim(ruta + vb::Trim(strNombreEscogido));
}

}  // namespace copia
