/*
 * Shows what a backup holds and asks whether to go on with restoring it. ClsLLamarInforme passes
 * its settings to the window, has it load, shows it and waits until BooActivo turns false, then
 * takes over booAceptar. Loading reads the column descriptions from one database and the presenter
 * and declarant rows from another. The rows stay unformatted in filas_, from which the list is
 * rebuilt after each sort, and campos_ gives the type of each column by position.
 */
#include "tools/backup/F_INFORME_CS.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>
#include <filesystem>

#include "platform/db/Database.h"
#include "platform/os/Paths.h"
#include "platform/qtui/Espera.h"
#include "platform/qtui/FormControls.h"
#include "platform/qtui/Placement.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Date.h"
#include "platform/vb/Strings.h"

namespace copia {

namespace {

QString q(const std::string& t) { return QString::fromStdString(t); }

// The window's texts: base 100 Castilian, base 200 Basque.
const char* const Textos[2][10] = {
    {"&Aceptar", "&Cancelar", "Informe de la Copia de Seguridad", "Copia de Seguridad", "Contenido de la Copia Seguridad",
     "Datos del Presentador", "Fecha de la Copia", "Nº Declarantes:", "Resumen de los Declarantes",
     "Al restaurar la copia de seguridad perderá todos los datos que tiene en el programa en este momento, siendo "
     "sustituidos por los de la copia de seguridad. ¿Desea continuar?"},
    {"&Onartu", "&Utzi", "Segurtasun-kopiaren txostena", "Segurtasun kopia", "Segurtasun-kopiaren edukia",
     "Aurkezlearen datuak", "Segurtasun-kopia data", "Aitortzaileen kop.:", "Aitortzaileen laburpena",
     "Segurtasun kopia berreskuratzen baduzu programan dituzun datu guztiak galduko dituzu eta haien ordez kopiakoak "
     "sartuko dituzu. Jarraitu nahi duzu?"}};

// Call it only from a catch block: the text describes the exception being handled.
void errorEn(const std::string& rutina) {
    ui::msgBox({ui::describeCurrentException() + "\r\nen F_INFORME_CS." + rutina + ".\r\n", ui::Buttons::OK,
                ui::Icon::Information, ui::DefaultButton::First, "Error"});
}

// Creates a named control at a position in twips relative to its parent, so the controls inside
// the frame are measured from the frame and not from the window.
template <class W>
W* control(QWidget* padre, const char* nombre, int indice, double x, double y, double an, double al) {
    auto* w = new W(padre);
    qtui::setControlName(*w, nombre, indice);
    qtui::placeTwips(*w, x, y, an, al);
    return w;
}

}  // namespace

F_INFORME_CS::F_INFORME_CS(QWidget* padre) : QDialog(padre) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    qtui::setControlName(*this, "F_INFORME_CS");
    qtui::placeTwips(*this, 0, 0, 7365, 6135);
    setFixedSize(size());  // a fixed border: no resizing, no maximise
    Lbl_[0] = control<QLabel>(this, "Lbl", 0, 210, 225, 2250, 210);
    LblDato_[0] = control<QLabel>(this, "LblDato", 0, 2520, 225, 4650, 210);
    Lbl_[1] = control<QLabel>(this, "Lbl", 1, 195, 525, 2250, 210);
    LblDato_[1] = control<QLabel>(this, "LblDato", 1, 2520, 525, 4650, 210);
    Fra_ = control<QGroupBox>(this, "Fra", 0, 30, 930, 7275, 4635);
    Lbl_[3] = control<QLabel>(Fra_, "Lbl", 3, 165, 375, 2250, 210);
    LblDato_[2] = control<QLabel>(Fra_, "LblDato", 2, 2505, 360, 4620, 210);
    Lbl_[2] = control<QLabel>(Fra_, "Lbl", 2, 165, 705, 6000, 210);
    LtCS_ = control<QTreeWidget>(Fra_, "LtCS", -1, 165, 990, 7020, 3225);
    Lbl_[4] = control<QLabel>(Fra_, "Lbl", 4, 165, 4290, 6000, 210);
    for (int i = 0; i < 2; ++i) {
        Cmd_[i] = control<QPushButton>(this, "Cmd", i, i == 0 ? 4725 : 6015, 5685, 1260, 405);
        // Both buttons end the window. Accept first asks for confirmation, and answering No there
        // closes the report as refused instead of returning to it.
        connect(Cmd_[i], &QPushButton::clicked, this, [this, i] {
            bool acepta = false;
            if (i == 0)
                acepta = ui::msgBox({texto(10), ui::Buttons::YesNo, ui::Icon::Information, ui::DefaultButton::First,
                                     windowTitle().toStdString()}) == ui::Answer::Yes;
            Terminar(acepta);
        });
    }
    connect(LtCS_->header(), &QHeaderView::sectionClicked, this, [this](int i) { LtCS_ColumnClick(i); });
    lista_.strNombre = "LtCS";
}

// Call before Cargar, which takes the captions from base_ and hands idioma_ to each column
// description.
void F_INFORME_CS::strIdioma(const std::string& idioma) {
    idioma_ = idioma;
    base_ = idioma == "E" ? 200 : 100;
}

// Texts are numbered from 1 to 10 and stored from 0, so text 10, the restore question, is entry 9
// of its language.
std::string F_INFORME_CS::texto(int numero) const { return Textos[base_ == 200 ? 1 : 0][numero - 1]; }

// Finds a registered query without regard to case and returns it as registered. An empty result
// means it was not registered, which the callers test for.
std::string F_INFORME_CS::consulta(const std::string& clave) const {
    for (const std::string& c : colConsultas)
        if (vb::EqualText(c, clave)) return c;
    return {};
}

// Raises BooActivo first, since the caller waits on it once the window is shown. The columns are
// loaded before the rows because filling the list needs the column types. When the backup's
// database cannot be opened the failure is shown and the window still appears, without rows.
void F_INFORME_CS::Cargar() {
    BooActivo = true;
    bool ok = true;
    // Measured before anything moves: the list starts at 990 and its title at 705, so the gap is
    // about 285 twips.
    hueco_ = qtui::geometryTwips(*LtCS_).top - qtui::geometryTwips(*Lbl_[2]).top;
    Inicializar();
    std::unique_ptr<db::Database> copia;
    try {
        copia = db::Database::open(os::nativePath(strBDE), db::OpenMode::ReadOnly);
    } catch (...) {
        ui::showFailure("Load", ui::describeCurrentException());
        ok = false;
    }
    if (ok) {
        booCargarPresentador(*copia);
        booCargarDeclaraciones(*copia);
        copia->close();
    }
    // Done last, after the presenter's line may have been hidden, so the resize handler is given
    // the controls where they finally stand.
    manejador_.InicializarFormularioNormal(this);
    manejador_.AsignarControlAdaptable(Fra_, true, true, false, false);
    manejador_.AsignarControlAdaptable(LtCS_, true, true, false, false);
    for (auto* c : Cmd_) manejador_.AsignarControlAdaptable(c, false, false, true, true);
    manejador_.AsignarControlAdaptable(Lbl_[4], false, false, false, true);
}

// Sets the captions, then builds the list's columns from the catalogue. A column description that
// failed to load makes the result false, but the columns that did load are still added.
void F_INFORME_CS::Inicializar() {
    ui::trappedBool("Inicializar", [&] {
        auto catalogo = db::Database::open(os::nativePath(strBDL), db::OpenMode::ReadOnly);
        auto caption = [&](QWidget* w, int n) {
            // Each caption has its own catch, so one that fails is reported and the others are
            // still set.
            try {
                if (auto* b = qobject_cast<QPushButton*>(w)) b->setText(q(texto(n)));
                else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(q(texto(n)));
                else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(q(texto(n)));
            } catch (...) {
                errorEn("CargarMensajes");
            }
        };
        caption(Cmd_[0], 1);
        caption(Cmd_[1], 2);
        setWindowTitle(q(texto(3)));
        caption(Lbl_[0], 4);
        caption(Fra_, 5);
        caption(Lbl_[3], 6);
        caption(Lbl_[1], 7);
        caption(Lbl_[4], 8);
        caption(Lbl_[2], 9);
        // The caller's titles come after the standard ones in order to replace them; a blank title
        // keeps the standard text.
        if (!vb::Trim(tituloLista_).empty()) Lbl_[2]->setText(q(tituloLista_));
        if (!vb::Trim(tituloNum_).empty()) Lbl_[4]->setText(q(tituloNum_));
        const bool campos = booCargarCampos(*catalogo);
        lista_.strFicheroConfiguracion = strConfiguracion;
        lista_.Conectar(LtCS_, true, false);
        for (const clsCampoConsulta& c : campos_) lista_.booAgregarColumna(c.strTitulo, c.lngLongitud, c.lngColAlignment(), true);
        catalogo->close();
        // The stored settings are loaded once the columns they apply to exist.
        lista_.CargarConfiguracion();
        return campos;
    });
}

// Reads the column descriptions in the order of ORDEN. That order is binding: position i in
// campos_ describes column i of the list and value i of each row.
bool F_INFORME_CS::booCargarCampos(db::Database& base) {
    return ui::trappedBool("Cargar Campos", [&] {
        FilasConsulta filas;
        if (!UTL_BAS::booBAS_CargarColeccion(base, filas, "SELECT * FROM " + db::bracketName(strNombre) + " ORDER BY ORDEN", 0))
            return false;
        bool ok = true;
        for (const FilaConsulta& fila : filas) {
            clsCampoConsulta c;
            c.strIdioma = idioma_;
            // A description that cannot be read is left out and the rest are still loaded; only
            // the result tells of it.
            if (!c.booCargar(fila)) {
                ok = false;
                continue;
            }
            // The first description of a name is kept; a later one is reported as a duplicate key
            // and dropped.
            bool repetido = false;
            for (const auto& otro : campos_) repetido = repetido || otro.strNombre == c.strNombre;
            if (repetido) {
                ui::showFailure("Cargar Campos", vb::runtimeErrorText(vb::err::DuplicateKey));
                ok = false;
                continue;
            }
            campos_.push_back(c);
        }
        return ok;
    });
}

// Moves the list's title to the line the presenter had and the list up after it, keeping the gap
// between them. With the title at 375 and a gap of 285 the list starts at 660 and grows from 3225
// to 3510, ending at 4170, still above the count label at 4290.
void F_INFORME_CS::OcultarPresentador() {
    LblDato_[2]->setVisible(false);
    Lbl_[3]->setVisible(false);
    const auto arriba = qtui::geometryTwips(*Lbl_[3]).top;
    const auto l2 = qtui::geometryTwips(*Lbl_[2]);
    qtui::placeTwips(*Lbl_[2], l2.left, arriba, l2.width, l2.height);
    const auto lt = qtui::geometryTwips(*LtCS_);
    qtui::placeTwips(*LtCS_, lt.left, arriba + hueco_, lt.width, lt.height + hueco_);
}

bool F_INFORME_CS::booCargarPresentador(db::Database& base) {
    return ui::trappedBool("Cargar Presentador", [&] {
        const std::string nombre = consulta("RESUMEN_PRESENTADOR");
        FilasConsulta filas;
        // The name is tested first, so no query is built from an empty one. A missing query is no
        // error here: the presenter's line is simply hidden.
        if (vb::Trim(nombre).empty() ||
            !UTL_BAS::booBAS_CargarColeccion(base, filas, "SELECT * FROM " + db::bracketName(nombre), 0)) {
            OcultarPresentador();
            return false;
        }
        // Row values are numbered from 1. Each row overwrites the label, so with several rows the
        // last one remains.
        for (const FilaConsulta& fila : filas) LblDato_[2]->setText(q(fila[1] + "  " + fila[2]));
        return true;
    });
}

bool F_INFORME_CS::booCargarDeclaraciones(db::Database& base) {
    return ui::trappedBool("Cargar Declaraciones", [&] {
        const std::string nombre = consulta("RESUMEN_DECLARANTES");
        // Unlike the presenter's query, this one is required, and its absence is told to the user.
        if (vb::Trim(nombre).empty()) {
            ui::msgBox("Falta la Consulta RESUMEN_DECLARANTES en la base de Datos");
            return false;
        }
        FilasConsulta filas;
        if (!UTL_BAS::booBAS_CargarColeccion(base, filas, "SELECT * FROM " + db::bracketName(nombre), 0)) return false;
        LblDato_[0]->setText(q(strRutaCs));
        // A trap of its own: when the file's time cannot be read only the date is lost, and the
        // rows below are still loaded.
        ui::trappedBool("Cargar Declaraciones", [&] {
            const auto cuando = std::filesystem::last_write_time(os::nativePath(strRutaCs));
            // The file clock may count from another epoch than the system clock, so the file's age
            // is carried over: a file written 3600 seconds before the file clock's present gets
            // the system's present minus 3600.
            const auto segundos = std::chrono::duration_cast<std::chrono::seconds>(
                cuando - std::filesystem::file_time_type::clock::now() + std::chrono::system_clock::now().time_since_epoch());
            const std::time_t t = static_cast<std::time_t>(segundos.count());
            std::tm local{};
            localtime_r(&t, &local);
            // tm counts years from 1900 and months from 0, so March 2024 arrives as 124 and 2.
            LblDato_[1]->setText(q(vb::Date::fromYMDHMS(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                                         local.tm_min, local.tm_sec)
                                       .format("DD/MM/YYYY hh:mm:ss")));
            return true;
        });
        // Appended to the caption Inicializar has set, so it has to run after that and once only.
        Lbl_[4]->setText(Lbl_[4]->text() + " " + QString::number(filas.count()));
        filas_.clear();
        for (const FilaConsulta& fila : filas) {
            FilaInforme f;
            // Moves values numbered from 1 into a vector numbered from 0, the numbering campos_
            // uses.
            for (long i = 1; i <= fila.count(); ++i) f.push_back(fila[i]);
            filas_.push_back(std::move(f));
        }
        LLenarLista();
        return true;
    });
}

// Rebuilds the list from filas_. Amounts are formatted in a copy of each row, so the sort keeps
// working on the raw values.
void F_INFORME_CS::LLenarLista() {
    try {
        lista_.Clear();
        bool importes = false;
        for (const auto& c : campos_)
            if ((importes = c.booImporte())) break;
        for (const FilaInforme& fila : filas_) {
            FilaInforme mostrada = fila;
            // Bounded by both sizes, as a row may have more or fewer values than there are column
            // descriptions.
            if (importes)
                for (std::size_t i = 0; i < campos_.size() && i < mostrada.size(); ++i)
                    if (campos_[i].booImporte()) mostrada[i] = strFormatoImporte(mostrada[i]);
            lista_.booAgregarFila(mostrada, false, importes);
        }
        // The widths depend on the text shown, so they are adjusted after all rows are in.
        if (importes) AjustarImportes();
    } catch (...) {
        errorEn("LLenarLista");
    }
}

void F_INFORME_CS::AjustarImportes() {
    LtCS_->header()->setResizeContentsPrecision(-1);  // every row measured, not only those in view
    // Called through the base class because QTreeView makes sizeHintForColumn protected.
    const QAbstractItemView& vista = *LtCS_;
    for (std::size_t i = 0; i < campos_.size() && static_cast<int>(i) < LtCS_->columnCount(); ++i) {
        const int columna = static_cast<int>(i);
        // Amount columns are only ever widened; a column already wider than its contents keeps its
        // width.
        if (campos_[i].booImporte())
            LtCS_->setColumnWidth(columna, std::max(LtCS_->columnWidth(columna), vista.sizeHintForColumn(columna)));
    }
}

void F_INFORME_CS::LtCS_ColumnClick(int indice) {
    try {
        // A second click on the same column sorts it descending and resets the memory to -1, so a
        // third sorts ascending again. Clicking another column starts ascending.
        const bool descendente = indice == ultimaOrdenada_;
        ultimaOrdenada_ = descendente ? -1 : indice;
        // A column without a description is sorted with an empty type instead of reading past
        // campos_.
        const std::string tipo = static_cast<std::size_t>(indice) < campos_.size() ? campos_[static_cast<std::size_t>(indice)].strTipo : "";
        clsOrdenacion().Ordenar(filas_, tipo, indice + 1, descendente);
        LLenarLista();
    } catch (...) {
        errorEn("LtCS_ColumnClick");
    }
}

void F_INFORME_CS::Terminar(bool aceptar) {
    // The first call decides. When a button has already ended the window, a later close event
    // neither changes the answer nor saves the list's settings again.
    if (terminado_) return;
    terminado_ = true;
    booAceptar = aceptar;
    // Releases the loop in MostrarFormularioInforme that waits on this flag.
    BooActivo = false;
    lista_.GuardarConfiguracion(strConfiguracion);
    hide();
}

void F_INFORME_CS::closeEvent(QCloseEvent* evento) {
    // Closing the window by its frame passes booAceptar on as it stands, with no question asked.
    Terminar(booAceptar);
    evento->accept();
}

void F_INFORME_CS::showEvent(QShowEvent* evento) {
    qtui::mantenerSobrePropietario(*this);
    QDialog::showEvent(evento);
    qtui::centrarEnPantalla(*this);
}

void F_INFORME_CS::resizeEvent(QResizeEvent* evento) {
    QDialog::resizeEvent(evento);
    manejador_.Resize(this);
}

// Rejects a name already present in any case, matching how the window looks names up, so a lookup
// has at most one candidate. The duplicate is raised inside the trap and comes back as false.
bool ClsLLamarInforme::booAgregarConsultas(const std::string& p_strNombreConsultas) {
    return ui::trappedBool("Agregar Consultas", [&] {
        for (const std::string& c : consultas_)
            if (vb::EqualText(c, p_strNombreConsultas)) vb::raise(vb::err::DuplicateKey);
        consultas_.push_back(p_strNombreConsultas);
        return true;
    });
}

void ClsLLamarInforme::MostrarFormularioInforme() {
    ui::StepRunner pasos("Mostrar Formulario Imforme");
    // Declared outside the steps because its answer is read after the last of them.
    F_INFORME_CS ventana;
    pasos.step([&] {
        // Everything is handed over before Cargar, which reads these values while it builds the
        // window.
        ventana.strBDE = strBDE;
        ventana.strBDL = strBDL;
        ventana.strConfiguracion = strConfiguracion;
        ventana.strRutaCs = strRutaCs;
        ventana.strIdioma(strIdioma);
        ventana.colConsultas = consultas_;
        ventana.strTituloListaElementos(strTituloListaElementos);
        ventana.strTituloNumElementos(strTituloNumElementos);
    });
    pasos.step([&] {
        ventana.Cargar();
        ventana.show();
    });
    pasos.step([&] {
        // The destructor restores the cursor even when the wait ends by an exception, so the
        // override is not left on the application.
        struct Flecha {
            Flecha() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
            ~Flecha() { QApplication::restoreOverrideCursor(); }
        } flecha;
        // A program that ends under the report leaves the backup refused.
        qtui::esperarMientras([&] { return ventana.BooActivo; });
    });
    booAceptar = ventana.booAceptar;
}

}  // namespace copia
