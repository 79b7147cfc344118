/*
 * Lets the user walk the folder tree and hands the folder picked back in strPath, with booAceptado
 * set. The first showing runs Cargar, which works out the starting folder and its drive; from then
 * on a click, a drive change or a new folder goes through AbrirCarpeta, which rebuilds the list.
 * They share carpeta_, the normalised path of the folder now open, which is also what
 * "Seleccionar" returns. Callers set strIdioma and strArchivoDefecto before showing the dialog,
 * since Cargar runs just that once.
 */
#include "main/shell/F_SELECDIRECT.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QStyle>

#include <algorithm>
#include <filesystem>

#include "common/UTL_FIC.h"
#include "platform/qtui/FormControls.h"
#include "platform/qtui/Placement.h"
#include "platform/qtui/ScreenFont.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace fs = std::filesystem;

namespace {

// The texts of the form in one language. The two constants below fill it by position, so a field
// added or moved here must be added or moved in both.
struct Textos {
    const char* titulo;
    const char* unidadOCarpeta;
    const char* unidades;
    const char* seleccionar;
    const char* cancelar;
    const char* crear;
    const char* pregunta;
    const char* tituloPregunta;
};
constexpr Textos Castellano{"Seleccionar directorio", "Unidad o carpeta destino:", "Unidades",
                            "Seleccionar",            "Cancelar",                  "Crear Carpeta",
                            "Escriba el nombre de la nueva carpeta", "Crear Carpeta"};
constexpr Textos Euskera{"Aukeratu Direktorioa", "Destinoko unitatea edo karpeta:", "Unitateak",
                         "Aukeratu",             "Utzi",                            "Sortu Karpeta",
                         "Idatzi karpeta berriaren izena", "Sortu Karpeta"};

QString q(const std::string& s) { return QString::fromStdString(s); }

// A folder path as the list holds it: normal form, no trailing separator but for the root.
std::string normal(const fs::path& ruta) {
    // lexically_normal works on the text alone and keeps a final separator: "/a/b/../c/" gives
    // "/a/c/", which the loop then cuts to "/a/c".
    std::string texto = ruta.lexically_normal().string();
    while (texto.size() > 1 && texto.back() == '/') texto.pop_back();
    return texto;
}

// `unidad` holds `ruta` (or is it).
bool contiene(const std::string& unidad, const std::string& ruta) {
    if (ruta == unidad) return true;
    // The separator is added so that whole folder names are compared: "/home/u" holds "/home/u/x"
    // but not "/home/u2". The root already ends in one.
    const std::string base = unidad == "/" ? unidad : unidad + "/";
    return ruta.starts_with(base);
}

}  // namespace

// Builds the form at fixed twips positions and wires it, but leaves texts and folders to Cargar,
// as the caller sets the public fields only after construction.
F_SELECDIRECT::F_SELECDIRECT(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    qtui::setControlName(*this, "F_SELECDIRECT");
    qtui::applyFont(*this, "MS Sans Serif", 8.25);
    fra_ = new QGroupBox(this);
    qtui::setControlName(*fra_, "Fra");
    qtui::placeTwips(*fra_, 120, 60, 4455, 4035);
    const double arriba[3] = {180, 420, 3180};
    for (int i = 0; i < 3; ++i) {
        lbl_[i] = new QLabel(fra_);
        qtui::setControlName(*lbl_[i], "Lbl", i);
        qtui::placeTwips(*lbl_[i], 120, arriba[i], 4215, 225);
    }
    dir_ = new QListWidget(fra_);
    qtui::setControlName(*dir_, "Dir1");
    qtui::placeTwips(*dir_, 120, 690, 4215, 2430);
    drive_ = new QComboBox(fra_);
    qtui::setControlName(*drive_, "Drive1");
    qtui::placeTwips(*drive_, 120, 3420, 4215, 315);
    for (int i = 0; i < 3; ++i) {
        cmd_[i] = new QPushButton(this);
        qtui::setControlName(*cmd_[i], "Cmd", i);
        // Enter in the folder list opens the folder; it presses no button.
        cmd_[i]->setAutoDefault(false);
        qtui::placeTwips(*cmd_[i], 4710, 165 + 465 * i, 1455, 375);
    }
    // The tab order follows the layout: the folders, the drives, then the buttons.
    setTabOrder(dir_, drive_);
    setTabOrder(drive_, cmd_[0]);
    setTabOrder(cmd_[0], cmd_[1]);
    setTabOrder(cmd_[1], cmd_[2]);

    connect(drive_, &QComboBox::currentIndexChanged, this, [this](int i) { CambiarUnidad(i); });
    const auto pulsada = [this](QListWidgetItem* item) {
        ui::trapped<bool>("Dir List Box", false, [&] {
            // The path is copied out of the item first, because AbrirCarpeta clears the list and
            // that deletes the item.
            const std::string carpeta = item->data(Qt::UserRole).toString().toStdString();
            MostrarRuta(carpeta);
            AbrirCarpeta(carpeta);
            return true;
        });
    };
    connect(dir_, &QListWidget::itemClicked, this, pulsada);
    connect(dir_, &QListWidget::itemActivated, this, pulsada);
    connect(cmd_[0], &QPushButton::clicked, this, [this] {
        ui::trapped<bool>("Click Boton", false, [&] {
            booAceptado = true;
            // The folder taken is the one last opened, not the row highlighted in the list.
            strPath = carpeta_;
            accept();
            return true;
        });
    });
    connect(cmd_[1], &QPushButton::clicked, this, [this] { reject(); });
    connect(cmd_[2], &QPushButton::clicked, this, [this] { CrearCarpeta(); });
    qtui::placeTwips(*this, 0, 0, 6300, 4215);
    setFixedSize(size());
}

// Gives the entries of the drive box. A home folder that is itself "/" is left out, as the root is
// already there.
std::vector<std::string> F_SELECDIRECT::Unidades() {
    // The root folder first, as every folder lies below it; then the home folder.
    std::vector<std::string> unidades{"/"};
    if (const std::string casa = normal(QDir::homePath().toStdString()); casa != "/") unidades.push_back(casa);
    for (const QStorageInfo& volumen : QStorageInfo::mountedVolumes()) {
        if (!volumen.isValid() || !volumen.isReady()) continue;
        const QString raiz = volumen.rootPath();
        // Where the desktop mounts removable media.
        if (raiz.startsWith("/media/") || raiz.startsWith("/run/media/")) unidades.push_back(normal(raiz.toStdString()));
    }
    return unidades;
}

// Only whole folders are replaced, and the last one never is, so the result can still be wider
// than `ancho`. "/datos/red/copia" becomes "/../red/copia" and, if that is still too wide,
// "/../../copia", where it stops. A text without "/" comes back untouched.
QString F_SELECDIRECT::strRutaAcortada(const QString& ruta, const QFontMetrics& medida, int ancho) {
    const int separador = ruta.indexOf('/');
    if (separador < 0 || medida.horizontalAdvance(ruta) <= ancho) return ruta;
    const QString cabeza = ruta.left(separador + 1);
    QStringList carpetas = ruta.mid(separador + 1).split('/');
    QString corta = ruta;
    for (qsizetype i = 0; i + 1 < carpetas.size() && medida.horizontalAdvance(corta) > ancho; ++i) {
        carpetas[i] = "..";
        corta = cabeza + carpetas.join('/');
    }
    return corta;
}

// Loads only once: hiding the dialog and showing it again keeps the folder the user had reached.
void F_SELECDIRECT::showEvent(QShowEvent* evento) {
    if (!cargado_) {
        cargado_ = true;
        Cargar();
        qtui::centrarEnPantalla(*this);
    }
    QDialog::showEvent(evento);
}

void F_SELECDIRECT::Cargar() {
    ui::trapped<bool>("Form Load", false, [&] {
        const Textos& t = vb::UCase(strIdioma) == "C" ? Castellano : Euskera;
        setWindowTitle(t.titulo);
        lbl_[0]->setText(t.unidadOCarpeta);
        lbl_[2]->setText(t.unidades);
        cmd_[0]->setText(t.seleccionar);
        cmd_[1]->setText(t.cancelar);
        cmd_[2]->setText(t.crear);
        // The folder typed, or the nearest one of it that exists; else the home folder.
        std::error_code error;
        // With "/datos/red/nueva" typed and only "/datos" present, the loop climbs two steps and
        // starts in "/datos". It stops at the root, which has no relative part; a relative name
        // with nothing that exists ends empty and falls back to the home folder.
        fs::path inicio = vb::Trim(strArchivoDefecto);
        while (!inicio.empty() && !fs::is_directory(inicio, error) && inicio.has_relative_path())
            inicio = inicio.parent_path();
        const std::string carpeta = !inicio.empty() && fs::is_directory(inicio, error)
                                        ? normal(fs::absolute(inicio, error))
                                        : normal(QDir::homePath().toStdString());
        std::vector<std::string> unidades = Unidades();
        // The size of the list stands for "none yet". The longest drive that holds the folder
        // wins: for "/home/u/x" both "/" and "/home/u" match, and "/home/u" is taken.
        std::size_t elegida = unidades.size();
        for (std::size_t i = 0; i < unidades.size(); ++i)
            if (contiene(unidades[i], carpeta) && (elegida == unidades.size() || unidades[i].size() > unidades[elegida].size()))
                elegida = i;
        // Filling the box emits currentIndexChanged, and without this flag CambiarUnidad would
        // open the drive's own folder in the middle of the load.
        cambiando_ = true;
        drive_->clear();
        for (const std::string& unidad : unidades) drive_->addItem(q(unidad));
        drive_->setCurrentIndex(static_cast<int>(elegida));
        cambiando_ = false;
        AbrirCarpeta(carpeta);
        return true;
    });
}

// The entries of the drive box are plain paths, so the text shown serves directly as a folder.
std::string F_SELECDIRECT::strUnidad() const { return drive_->currentText().toStdString(); }

void F_SELECDIRECT::CambiarUnidad(int indice) {
    if (cambiando_ || indice < 0) return;
    ui::trapped<bool>("Drive Change ", false, [&] {
        AbrirCarpeta(strUnidad());
        return true;
    });
}

void F_SELECDIRECT::AbrirCarpeta(const std::string& carpeta) {
    std::error_code error;
    // Checked before anything is changed, so a folder that has gone leaves carpeta_ and the list
    // as they were.
    if (!fs::is_directory(carpeta, error)) vb::raise(vb::err::PathNotFound);
    carpeta_ = normal(carpeta);
    dir_->clear();
    // The folders from the drive down to this one, open; under it its own folders.
    const std::string unidad = contiene(strUnidad(), carpeta_) ? strUnidad() : carpeta_;
    // Climbs from the open folder to `unidad` and then turns the order round. The loop ends
    // because `unidad` is either the folder itself or one that contiene found above it.
    std::vector<std::string> camino{carpeta_};
    while (camino.back() != unidad) camino.push_back(normal(fs::path(camino.back()).parent_path()));
    std::reverse(camino.begin(), camino.end());
    // Level 0 shows its full path and deeper levels only their last name, indented two blanks a
    // level. The indented text is no path, so the full one travels in UserRole.
    const auto añadir = [&](const std::string& ruta, int nivel, QStyle::StandardPixmap imagen) {
        const std::string nombre = nivel == 0 ? ruta : fs::path(ruta).filename().string();
        auto* item = new QListWidgetItem(style()->standardIcon(imagen), QString(2 * nivel, ' ') + q(nombre), dir_);
        item->setData(Qt::UserRole, q(ruta));
        return item;
    };
    int nivel = 0;
    for (const std::string& ruta : camino) dir_->setCurrentItem(añadir(ruta, nivel++, QStyle::SP_DirOpenIcon));
    std::vector<std::string> hijas;
    // With the error code, a folder that cannot be opened for reading gives an empty range, and
    // the list then shows just the path down to it.
    for (const auto& entrada : fs::directory_iterator(carpeta_, fs::directory_options::skip_permission_denied, error)) {
        const std::string nombre = entrada.path().filename().string();
        if (nombre.starts_with('.') || !entrada.is_directory(error)) continue;
        hijas.push_back(entrada.path().string());
    }
    std::sort(hijas.begin(), hijas.end(), [](const std::string& a, const std::string& b) {
        return vb::UCase(a) < vb::UCase(b);
    });
    // `nivel` is now one past the open folder: for "/", "/home" and "/home/u" the path took levels
    // 0 to 2, so the subfolders get 3.
    for (const std::string& hija : hijas) añadir(hija, nivel, QStyle::SP_DirClosedIcon);
    MostrarRuta(carpeta_);
}

void F_SELECDIRECT::MostrarRuta(const std::string& ruta) {
    // The room allowed runs from the label's left edge to the right edge of the frame that holds
    // it.
    lbl_[1]->setText(strRutaAcortada(q(ruta), lbl_[1]->fontMetrics(), fra_->width() - lbl_[1]->x()));
}

void F_SELECDIRECT::CrearCarpeta() {
    ui::trapped<bool>("Click Boton", false, [&] {
        const Textos& t = vb::UCase(strIdioma) == "C" ? Castellano : Euskera;
        const std::optional<std::string> nombre = ui::dialogs().inputBox(t.pregunta, t.tituloPregunta, "");
        if (!nombre || vb::Trim(*nombre).empty()) return true;
        // The name is the user's, inside the folder shown; its letters keep their case.
        const std::string nueva = normal(fs::path(carpeta_) / vb::Trim(*nombre));
        // Opening the new folder right after also checks it, as AbrirCarpeta raises PathNotFound
        // when the folder is not there.
        UTL_FIC::CrearCarpeta(nueva);
        AbrirCarpeta(nueva);
        return true;
    });
}
