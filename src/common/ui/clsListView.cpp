/*
 * Drives a QTreeWidget as a flat list with columns, unique row keys, sorting, saved settings and a
 * printed listing. Conectar attaches the widget; columns are declared next and rows added after,
 * since a row's values are matched to the declared columns. Hidden columns exist only as records
 * in colColumnas_, so widget columns count the visible ones alone. Row and column numbers taken by
 * the methods start at 1, while Qt's and columnaOrden_ start at 0. Methods that catch errors
 * either show them to the user or drop them silently.
 */
#include "common/ui/clsListView.h"

#include <QFont>
#include <QHeaderView>

#include <cmath>

#include "common/UTL_FIC.h"
#include "common/UTL_STR.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Paths.h"
#include "platform/print/Printer.h"
#include "platform/qtui/OrdenTextos.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Currency.h"
#include "platform/vb/Error.h"
#include "platform/vb/Regional.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"

namespace {

constexpr int RolClave = Qt::UserRole;        // row key, header key
constexpr int RolTag = Qt::UserRole + 1;      // row tag, header tag
constexpr int RolImagen = Qt::UserRole + 2;   // the row's image reference
// Alignment code held on the header cells; rows added later and the printed listing take it from
// there.
constexpr int RolAlineacion = Qt::UserRole + 3;

QString q(const std::string& s) { return QString::fromStdString(s); }

// Used both by the full sort and by the search for a new row's place, so the two agree on the
// order.
int comparar(const QTreeWidgetItem& a, const QTreeWidgetItem& b, int columna) {
    return qtui::compararTextos(a.text(columna), b.text(columna));
}

// Rows order by the display text of the sort column.
class FilaLista : public QTreeWidgetItem {
public:
    bool operator<(const QTreeWidgetItem& otra) const override {
        const int columna = treeWidget() ? treeWidget()->sortColumn() : 0;
        return comparar(*this, otra, columna) < 0;
    }
};

Qt::Alignment alineacionQt(long codigo) {
    switch (codigo) {
        case clsListView::AlineacionDerecha: return Qt::AlignRight | Qt::AlignVCenter;
        case clsListView::AlineacionCentro: return Qt::AlignHCenter | Qt::AlignVCenter;
        default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// "##,##0.00" with the regional separators.
std::string formatoImporte(double valor) {
    const vb::RegionalProfile& regional = vb::regional();
    const std::string texto = vb::Currency::fromDouble(valor).rounded(2).toString('.', 2);
    const bool negativo = !texto.empty() && texto[0] == '-';
    const std::size_t punto = texto.find('.');
    // The sign is taken off before grouping so that it does not count as a digit: "-123" would
    // otherwise get a separator after the minus.
    const std::string entero = texto.substr(negativo ? 1 : 0, punto - (negativo ? 1 : 0));
    std::string agrupado;
    // A separator goes before a digit when a multiple of three digits remain: for "1234567" that
    // is at i = 1 and i = 4.
    for (std::size_t i = 0; i < entero.size(); ++i) {
        if (i > 0 && (entero.size() - i) % 3 == 0) agrupado += regional.thousandsSeparator;
        agrupado += entero[i];
    }
    return (negativo ? "-" : "") + agrupado + regional.decimalSeparator + texto.substr(punto + 1);
}

void mostrarFallo(const std::string& titulo) { ui::showFailure(titulo, ui::describeCurrentException()); }

}  // namespace

void MostrarCuadricula(QTreeWidget& p_Lista) {
    p_Lista.setStyleSheet(QStringLiteral(
        "QTreeView::item { border-right: 1px solid palette(midlight); border-bottom: 1px solid palette(midlight); }"
        "QTreeView::item:selected { background: palette(highlight); color: palette(highlighted-text); }"));
}

// The list's name goes before the section names, so lists with different names can share one
// settings file. Saving and loading must use the same strNombre.
std::string clsListView::strSeccionConfiguracion() const {
    return strNombre.empty() ? "Configuracion" : strNombre + " - Configuracion";
}

std::string clsListView::strSeccionColumna(long columna) const {
    return (strNombre.empty() ? "Columna" : strNombre + " - Columna") + std::to_string(columna);
}

// The key ties a header cell to its record in colColumnas_. The counter is not reset by Clear, so
// keys stay distinct within this object.
std::string clsListView::strSiguienteClave() { return "K_" + std::to_string(contadorClaves_++); }

long clsListView::numeroCabeceras() const {
    long visibles = 0;
    for (const Columna& columna : colColumnas_)
        if (columna.visible) ++visibles;
    // A new QTreeWidget already has one column, so columnCount() alone would report a header
    // before any was declared.
    return control_ ? std::min<long>(visibles, control_->columnCount()) : 0;
}

QTreeWidgetItem* clsListView::fila(long numero) const {
    if (!control_ || numero < 1 || numero > control_->topLevelItemCount()) vb::raise(vb::err::SubscriptOutOfRange);
    return control_->topLevelItem(static_cast<int>(numero - 1));
}

// The click handler captures this and lives on the control, which may outlast this object.
clsListView::~clsListView() { QObject::disconnect(clicCabecera_); }

void clsListView::booPermitirOrdenar(bool permitir) {
    ordenado_ = permitir;
    ordenar();
}

void clsListView::Conectar(QTreeWidget* p_Control, bool p_booInicializar, bool p_booPermitirOrdenar) {
    try {
        // Drops the handler of an earlier connection, so that connecting the same control twice
        // does not make one click sort twice.
        QObject::disconnect(clicCabecera_);
        control_ = p_Control;
        clavesFilas_.clear();
        if (!control_) vb::raise(vb::err::ObjectVariableNotSet);
        // The control may already hold rows; their keys are collected again so that booAgregarFila
        // refuses duplicates of them. Keys are folded before comparison.
        for (int f = 0; f < control_->topLevelItemCount(); ++f)
            if (const QString clave = control_->topLevelItem(f)->data(0, RolClave).toString(); !clave.isEmpty())
                clavesFilas_.insert(vb::foldKey(clave.toStdString()));
        // Sorting is ours, so that a header click goes through ColumnClick.
        ordenado_ = p_booInicializar ? p_booPermitirOrdenar : control_->isSortingEnabled();
        // Must follow the line above, which may read the control's own sorting flag before it is
        // cleared.
        control_->setSortingEnabled(false);
        if (p_booInicializar) {
            control_->setRootIsDecorated(false);
            control_->setItemsExpandable(false);
            control_->setSelectionMode(QAbstractItemView::ExtendedSelection);
            control_->setSelectionBehavior(QAbstractItemView::SelectRows);
            control_->setAllColumnsShowFocus(true);
            control_->setEditTriggers(QAbstractItemView::NoEditTriggers);
            MostrarCuadricula(*control_);
            control_->header()->setVisible(true);
            control_->header()->setStretchLastSection(false);
        }
        control_->header()->setSortIndicatorShown(false);
        control_->header()->setSectionsClickable(true);
        // With control_ as context, Qt ends the connection when the control is destroyed. Sections
        // count from 0, columns in ColumnClick from 1.
        clicCabecera_ = QObject::connect(control_->header(), &QHeaderView::sectionClicked, control_,
                                         [this](int seccion) { ColumnClick(seccion + 1); });
        if (strFicheroConfiguracion.empty())
            strFicheroConfiguracion =
                UTL_FIC::strComponerRuta(os::programFolder().string(), control_->objectName().toStdString() + ".INI");
    } catch (...) {
        mostrarFallo("Conectar");
    }
}

bool clsListView::booAgregarColumna(const std::string& p_strTitulo, long p_lngAncho, long p_lngAlineacion,
                                    bool p_booVisible, long p_lngIcono, const std::string& p_strTag) {
    const std::string clave = strSiguienteClave();
    bool correcto = true;
    if (p_booVisible) {
        try {
            if (!control_) vb::raise(vb::err::ObjectVariableNotSet);
            // The new record is not in colColumnas_ yet, so the count of visible headers is the
            // index of the next one: 0 for the first.
            const int columna = static_cast<int>(numeroCabeceras());
            control_->setColumnCount(columna + 1);
            QTreeWidgetItem* cabecera = control_->headerItem();
            cabecera->setText(columna, q(p_strTitulo));
            cabecera->setData(columna, RolClave, q(clave));
            cabecera->setData(columna, RolTag, q(p_strTag));
            if (p_lngAlineacion != -1) {
                // The first visible column is left-aligned whatever code was asked for; -1 leaves
                // the column with no alignment code at all.
                const long alineacion = columna == 0 ? AlineacionIzquierda : p_lngAlineacion;
                cabecera->setData(columna, RolAlineacion, static_cast<int>(alineacion));
                cabecera->setTextAlignment(columna, alineacionQt(alineacion));
            }
            if (p_lngAncho != -1) control_->setColumnWidth(columna, qtui::twipsToPixels(p_lngAncho));
            if (p_lngIcono != 0) cabecera->setData(columna, RolImagen, static_cast<int>(p_lngIcono));
        } catch (...) {
            mostrarFallo("Agregar Columna");
            correcto = false;
        }
    }
    // Hidden columns are recorded too, because rows bring one value for each declared column and
    // booAgregarFila skips by this flag.
    colColumnas_.add(Columna{p_strTitulo, p_booVisible, clave}, clave);
    return correcto;
}

// The first visible value creates the row and later ones fill it, with columna counting visible
// cells only. With columns visible, hidden, visible, the values "a", "b", "c" put "a" in cell 0
// and "c" in cell 1.
bool clsListView::booAgregarFila(const vb::Collection<std::string>& p_colFila, const std::string& p_strKey,
                                 const std::string& p_strIcono, bool p_booBold, const std::string& p_strTag,
                                 bool p_booDetectarFtoNumerico, std::int32_t p_lngForeColor) {
    const std::string titulo = "Agregar Fila";
    bool correcto = true;
    QTreeWidgetItem* item = nullptr;
    int columna = 0;
    auto estilo = [&](int c) {
        QFont fuente = item->font(c);
        fuente.setBold(p_booBold);
        item->setFont(c, fuente);
        // The colour holds red in its low byte, then green and blue: 0x0000FF is red and 0xFF0000
        // is blue. -1 keeps the default.
        if (p_lngForeColor != -1)
            item->setForeground(c, QColor(p_lngForeColor & 0xFF, (p_lngForeColor >> 8) & 0xFF, (p_lngForeColor >> 16) & 0xFF));
        const QVariant alineacion = control_->headerItem()->data(c, RolAlineacion);
        if (alineacion.isValid()) item->setTextAlignment(c, alineacionQt(alineacion.toInt()));
    };
    for (long i = 1; i <= p_colFila.count(); ++i) {
        try {
            if (!control_) vb::raise(vb::err::ObjectVariableNotSet);
            std::string texto = p_colFila[i];
            if (texto.empty()) texto = " ";
            if (!colColumnas_[i].visible) continue;
            // Only values other than zero are reformatted, so "0" keeps its text.
            if (p_booDetectarFtoNumerico && vb::IsNumeric(texto) && std::fabs(vb::Val(texto)) > 0)
                texto = formatoImporte(vb::Variant(texto).toDouble());
            if (!item) {
                // The key is claimed before the row exists: a duplicate raises with item still
                // null, which ends the loop without adding anything. Rows with an empty key are
                // not checked against each other.
                if (!p_strKey.empty() && !clavesFilas_.insert(vb::foldKey(p_strKey)).second)
                    vb::raise(vb::err::DuplicateKey);
                // FilaLista and not a plain item, so that sortItems orders by its comparison.
                item = new FilaLista();
                item->setText(0, q(texto));
                item->setData(0, RolClave, q(p_strKey));
                if (!p_strIcono.empty()) item->setData(0, RolImagen, q(p_strIcono));
                control_->addTopLevelItem(item);
                item->setSelected(false);
                item->setData(0, RolTag, q(p_strTag));
                estilo(0);
                continue;
            }
            if (++columna >= control_->columnCount()) vb::raise(vb::err::SubscriptOutOfRange);
            item->setText(columna, q(texto));
            estilo(columna);
        } catch (...) {
            // Once the row exists a failure does not remove it: Presentacion stops filling it
            // there, General goes on to the next value.
            mostrarFallo(titulo);
            correcto = false;
            if (!item || variante_ == Variante::Presentacion) break;  // the row was refused: no sub-items either
        }
    }
    if (item && ordenado_) {
        // Put the new row in its place among the sorted ones.
        const int c = static_cast<int>(columnaOrden_);
        if (c < control_->columnCount()) {
            // The search expects a sorted list, so the new row is taken out of it first.
            control_->takeTopLevelItem(control_->indexOfTopLevelItem(item));
            int bajo = 0, alto = control_->topLevelItemCount();
            while (bajo < alto) {
                const int medio = (bajo + alto) / 2;
                const int orden = comparar(*control_->topLevelItem(medio), *item, c);
                // Equal rows are passed over, so the new row lands after them: "C" into A, C, C, E
                // tries position 2, then 3, and is inserted at 3.
                if (descendente_ ? orden >= 0 : orden <= 0) bajo = medio + 1;
                else alto = medio;
            }
            control_->insertTopLevelItem(bajo, item);
        }
    }
    return correcto;
}

void clsListView::AlineacionColumna(long p_lngColumna, long p_lngAlineacion) {
    try {
        if (!control_ || p_lngColumna < 1 || p_lngColumna > numeroCabeceras()) vb::raise(vb::err::SubscriptOutOfRange);
        const int c = static_cast<int>(p_lngColumna - 1);
        const long alineacion = c == 0 ? AlineacionIzquierda : p_lngAlineacion;
        // Stored on the header for rows still to come; the loop below changes those already
        // present.
        control_->headerItem()->setData(c, RolAlineacion, static_cast<int>(alineacion));
        control_->headerItem()->setTextAlignment(c, alineacionQt(alineacion));
        for (int f = 0; f < control_->topLevelItemCount(); ++f)
            control_->topLevelItem(f)->setTextAlignment(c, alineacionQt(alineacion));
    } catch (...) {
        mostrarFallo("Alineacion Columna");
    }
}

void clsListView::AnchoColumna(long p_lngColumna, long p_lngAncho) {
    try {
        if (!control_ || p_lngColumna < 1 || p_lngColumna > numeroCabeceras()) vb::raise(vb::err::SubscriptOutOfRange);
        control_->setColumnWidth(static_cast<int>(p_lngColumna - 1), qtui::twipsToPixels(p_lngAncho));
    } catch (...) {
        mostrarFallo("AnchoColumna");
    }
}

void clsListView::ColumnClick(long posicionCabecera) { OrdenarPorColumna(posicionCabecera, true); }

void clsListView::OrdenarPorColumna(long p_lngColumna, bool p_booInvertirOrden) {
    try {
        // A click on the sorted column turns the order round, while another column keeps the
        // current direction: column 2 descending, then a click on 3, gives column 3 descending.
        if (p_lngColumna == columnaOrden_ + 1) {
            if (p_booInvertirOrden) descendente_ = !descendente_;
        } else {
            columnaOrden_ = p_lngColumna - 1;
        }
        // Column and direction are already recorded here, so they take effect if sorting is
        // allowed later.
        if (!ordenado_ || !control_) return;
        const std::string marca = descendente_ ? "-" : "+";
        QTreeWidgetItem* cabecera = control_->headerItem();
        for (int c = 0; c < numeroCabeceras(); ++c) {
            // The record is found by key since hidden columns shift the positions. Its stored
            // title has no mark, so rewriting the header removes the old "+" or "-".
            const Columna* columna = colColumnas_.find(cabecera->data(c, RolClave).toString().toStdString());
            if (!columna) continue;
            cabecera->setText(c, q(c + 1 == p_lngColumna ? columna->titulo + " " + marca : columna->titulo));
        }
        ordenar();
    } catch (...) {
    }
}

void clsListView::ordenar() {
    // A recorded column can lie outside the present headers, for instance one read from a settings
    // file; nothing is sorted then.
    if (!control_ || !ordenado_ || columnaOrden_ < 0 || columnaOrden_ >= control_->columnCount()) return;
    control_->sortItems(static_cast<int>(columnaOrden_), descendente_ ? Qt::DescendingOrder : Qt::AscendingOrder);
}

bool clsListView::booElementosSeleccionados(vb::Collection<long>& p_colElementos) {
    try {
        // Row numbers are appended in display order; the collection is not emptied first.
        for (long f = 1; f <= lngElementos(); ++f)
            if (fila(f)->isSelected()) p_colElementos.add(f);
        return true;
    } catch (...) {
        mostrarFallo("Elementos seleccionados");
    }
    return false;
}

bool clsListView::booElementosCheckeados(vb::Collection<long>& p_colElementos) {
    try {
        for (long f = 1; f <= lngElementos(); ++f)
            if (fila(f)->checkState(0) == Qt::Checked) p_colElementos.add(f);
        return true;
    } catch (...) {
        mostrarFallo("Elementos booElementosCheckeados");
    }
    return false;
}

void clsListView::SeleccionarTodos() {
    try {
        for (long f = 1; f <= lngElementos(); ++f) fila(f)->setSelected(true);
    } catch (...) {
        mostrarFallo("Seleccionar Todos");
    }
}

void clsListView::SeleccionarFila(long numero) {
    try {
        // fila raises for a number out of range, and the empty catch turns that into no action.
        QTreeWidgetItem* item = fila(numero);
        item->setSelected(true);
        control_->scrollToItem(item);
    } catch (...) {
    }
}

long clsListView::lngElementoSeleccionado() {
    // With several rows selected the topmost one is returned; 0 stands for none, as rows count
    // from 1.
    for (long f = 1; f <= lngElementos(); ++f)
        if (fila(f)->isSelected()) return f;
    return 0;
}

long clsListView::lngElementos() { return control_ ? control_->topLevelItemCount() : 0; }

void clsListView::Clear() {
    if (control_) control_->clear();
    // The keys go with the rows, or adding a removed key again would be refused as a duplicate.
    // The column records stay.
    clavesFilas_.clear();
}

void clsListView::GuardarConfiguracion(std::string& p_strFichero) {
    try {
        // The name is passed by reference, so a caller who gives an empty one receives the path
        // used.
        if (p_strFichero.empty()) p_strFichero = strFicheroConfiguracion;
        if (!control_) return;
        ini::IniFile fichero(p_strFichero);
        const std::string seccion = strSeccionConfiguracion();
        // Presentacion stores only the number of columns and their widths; sorting is written for
        // General alone.
        if (variante_ == Variante::General) fichero.set(seccion, "Sorted", ordenado_ ? "S" : "N");
        if (variante_ == Variante::General && ordenado_) {
            fichero.set(seccion, "SortKey", std::to_string(columnaOrden_));
            fichero.set(seccion, "SortOrder", descendente_ ? "1" : "0");
        }
        const long cabeceras = numeroCabeceras();
        fichero.set(seccion, "Columnas", std::to_string(cabeceras));
        for (long n = 1; n <= cabeceras; ++n)
            fichero.set(strSeccionColumna(n), "Ancho",
                        std::to_string(qtui::pixelsToTwips(control_->columnWidth(static_cast<int>(n - 1)))));
        fichero.save();
    } catch (...) {
    }
}

void clsListView::CargarConfiguracion(std::string& p_strFichero) {
    try {
        if (p_strFichero.empty()) p_strFichero = strFicheroConfiguracion;
        if (!control_) return;
        const ini::IniFile fichero(p_strFichero);
        std::error_code error;
        if (UTL_FIC::booExisteFichero(p_strFichero) && std::filesystem::file_size(os::nativePath(p_strFichero), error) > 0) {
            for (long n = 1; n <= numeroCabeceras(); ++n) {
                // A missing, zero or negative width leaves the column as it is.
                const double ancho = vb::Val(fichero.get(strSeccionColumna(n), "Ancho", "0"));
                if (ancho > 0) control_->setColumnWidth(static_cast<int>(n - 1), qtui::twipsToPixels(ancho));
            }
        }
        if (variante_ == Variante::Presentacion) return;
        const std::string seccion = strSeccionConfiguracion();
        // With no "S" in the file the present sorting is left untouched, not switched off.
        if (vb::UCase(vb::Trim(fichero.get(seccion, "Sorted", "N"))) != "S") return;
        ordenado_ = true;
        const std::string orden = vb::Trim(fichero.get(seccion, "SortOrder", ""));
        // The direction is set before the call to OrdenarPorColumna, which gets false so that a
        // column equal to the current one does not flip it.
        if (orden == "0" || orden == "1") descendente_ = orden == "1";
        const long clave = static_cast<long>(vb::Val(fichero.get(seccion, "SortKey", "")));
        // SortKey counts from 0 and an absent one reads as 0, which becomes column 1.
        OrdenarPorColumna(clave + 1, false);
    } catch (...) {
    }
}

std::vector<clsListView::LineaListado> clsListView::ComponerListado(const std::string& p_strTitulo,
                                                                    const vb::Collection<long>* p_colAnchos,
                                                                    const vb::Collection<std::string>* p_colTitulos) {
    std::vector<LineaListado> lineas;
    if (!control_) return lineas;
    const long cabeceras = numeroCabeceras();
    std::vector<long> anchos(static_cast<std::size_t>(cabeceras), 0);
    for (long n = 1; n <= cabeceras; ++n) {
        // A width that cannot be read is reported and stays 0, which leaves that column out of the
        // listing.
        try {
            anchos[n - 1] = p_colAnchos ? p_colAnchos->item(n)
                                        : static_cast<long>(vb::Val(
                                              control_->headerItem()->data(static_cast<int>(n - 1), RolTag).toString().toStdString()));
        } catch (...) {
            mostrarFallo("Imprimir");
        }
    }
    const std::string margen = "     ";
    std::string cabecera = margen;
    for (long n = 1; n <= cabeceras; ++n)
        if (anchos[n - 1] > 0)
            cabecera += UTL_STR::strJustificar(control_->headerItem()->text(static_cast<int>(n - 1)).toStdString(),
                                               UTL_STR::TipoTexto, UTL_STR::JustificarIzquierda, anchos[n - 1]) +
                        " ";
    cabecera += margen;
    // The rule starts after one margin and is as long as the heading with both its margins: cells
    // of 10 and 5 characters give 5 + 11 + 6 + 5 = 27 hyphens.
    const std::string regla = margen + vb::String(vb::Len(cabecera), "-");

    const vb::Date ahora = vb::Now();
    lineas.push_back({regla});
    lineas.push_back({""});
    if (p_colTitulos)
        for (const std::string& titulo : *p_colTitulos) lineas.push_back({"          " + titulo, true});
    lineas.push_back({margen + "     Listado     : " + p_strTitulo, true});
    lineas.push_back({margen + "     Fecha       : " + ahora.format("DD/MM/YYYY"), true});
    lineas.push_back({margen + "     Hora        : " + ahora.format("hh:mm:ss"), true});
    lineas.push_back({""});
    lineas.push_back({regla});
    // The heading already begins with a margin and takes a second one, as the rows do below, so
    // titles and cells start at the same place.
    lineas.push_back({margen + cabecera});
    lineas.push_back({regla});
    lineas.push_back({""});
    for (int f = 0; f < control_->topLevelItemCount(); ++f) {
        const QTreeWidgetItem* item = control_->topLevelItem(f);
        std::string linea = margen;
        for (long n = 1; n <= cabeceras; ++n) {
            if (anchos[n - 1] <= 0) continue;
            const int c = static_cast<int>(n - 1);
            const QVariant alineacion = control_->headerItem()->data(c, RolAlineacion);
            const long codigo = alineacion.isValid() ? alineacion.toInt() : AlineacionIzquierda;
            const int modo = codigo == AlineacionDerecha  ? UTL_STR::JustificarDerecha
                             : codigo == AlineacionCentro ? UTL_STR::JustificarCentro
                                                          : UTL_STR::JustificarIzquierda;
            linea += UTL_STR::strJustificar(item->text(c).toStdString(), UTL_STR::TipoTexto, modo, anchos[n - 1]) + " ";
        }
        lineas.push_back({margen + linea});
    }
    lineas.push_back({""});
    lineas.push_back({regla});
    return lineas;
}

void clsListView::Imprimir(const std::string& p_strTitulo, const vb::Collection<long>* p_colAnchos,
                           long p_lngOrientacion, const std::string& p_strFont, long tamañoFuente,
                           const vb::Collection<std::string>* p_colTitulos) {
    ui::BusyPointer reloj;
    print::Printer& impresora = print::printer();
    try {
        // Composed in full before the printer is set up, so a failure while composing sends no
        // lines.
        const std::vector<LineaListado> lineas = ComponerListado(p_strTitulo, p_colAnchos, p_colTitulos);
        impresora.setDocumentName(p_strTitulo);
        impresora.setOrientation(static_cast<int>(p_lngOrientacion));
        impresora.setFontName(p_strFont);
        impresora.setFontSize(static_cast<double>(tamañoFuente));
        impresora.setFontTransparent(true);
        for (const LineaListado& linea : lineas) {
            impresora.setFontBold(linea.negrita);
            impresora.printLine(linea.texto);
        }
        impresora.setFontBold(false);
        impresora.endDoc();
    } catch (...) {
        mostrarFallo("Imprimir");
        // Closes a document left open by the failure, so that the next print does not continue in
        // it.
        if (impresora.documentOpen()) impresora.endDoc();
    }
}
