/*
 * Fills a QTreeWidget, which it never deletes, with report columns and rows and keeps the column
 * widths between runs. Conectar stores the widget and must come first. The columns follow, since
 * booAgregarFila reads their visibility and header alignment to place each value.
 * CargarConfiguracion belongs after the columns too, because it sets widths only on those already
 * there.
 */
#include "tools/backup/clsListView.h"

#include <QHeaderView>
#include <QTreeWidget>

#include <cstdlib>

#include "common/UTL_FIC.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Paths.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"
#include "tools/backup/clsOrdenacion.h"

namespace copia {

namespace {

// Codes other than 1 and 2 fall to the left.
Qt::Alignment alineacion(long codigo) {
    return (codigo == 1 ? Qt::AlignRight : codigo == 2 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
}

}  // namespace

void clsListView::Conectar(QTreeWidget* p_Control, bool p_booInicializar, bool p_booPermitirOrdenar) {
    ui::trappedBool("Conectar", [&] {
        lista_ = p_Control;
        if (!lista_) vb::raise(vb::err::ObjectRequired);
        if (p_booInicializar) {
            lista_->setRootIsDecorated(false);
            lista_->setSelectionMode(QAbstractItemView::ExtendedSelection);
            lista_->setAllColumnsShowFocus(true);
            lista_->setSortingEnabled(p_booPermitirOrdenar);
            lista_->setColumnCount(0);
        }
        // A path set before connecting is kept. Otherwise the file is named after the widget, so
        // lists with equal object names share it and only strNombre, through prefijo(), keeps
        // their sections apart.
        if (strFicheroConfiguracion.empty())
            strFicheroConfiguracion =
                UTL_FIC::strComponerRuta(os::programFolder().string(), lista_->objectName().toStdString() + ".INI");
        return true;
    });
}

bool clsListView::booAgregarColumna(const std::string& p_strTitulo, long p_lngAncho, long p_lngAlineacion,
                                    bool p_booVisible) {
    return ui::trappedBool("Agregar Columna", [&] {
        if (!lista_) vb::raise(vb::err::ObjectVariableNotSet);
        // Recorded before the early return, so that entry i matches value i of a row even when the
        // widget gets no column for it.
        visibles_.push_back(p_booVisible);
        if (!p_booVisible) return true;
        const int n = lista_->columnCount();
        lista_->setColumnCount(n + 1);
        auto* cabecera = lista_->headerItem();
        cabecera->setText(n, QString::fromStdString(p_strTitulo));
        if (p_lngAlineacion != -1) cabecera->setTextAlignment(n, alineacion(n == 0 ? 0 : p_lngAlineacion));
        if (p_lngAncho != -1) lista_->setColumnWidth(n, qtui::twipsToPixels(static_cast<double>(p_lngAncho)));
        return true;
    });
}

bool clsListView::booAgregarFila(const std::vector<std::string>& p_colFila, bool p_booBold,
                                 bool p_booDetectarFtoNumerico) {
    return ui::trappedBool("Agregar Fila", [&] {
        if (!lista_) vb::raise(vb::err::ObjectVariableNotSet);
        auto* fila = new QTreeWidgetItem(lista_);
        int n = 0;
        // A row may hold fewer values than the columns added, but not more. n moves only past
        // visible ones: with visibility true, false, true, the row A, B, C puts A in widget column
        // 0 and C in column 1.
        for (std::size_t i = 0; i < p_colFila.size(); ++i) {
            if (i >= visibles_.size()) vb::raise(vb::err::SubscriptOutOfRange);
            if (!visibles_[i]) continue;
            std::string s = p_colFila[i].empty() ? " " : p_colFila[i];
            // Val needs a point as decimal mark, hence the replacement; "0,00" gives 0 and keeps
            // its text.
            if (p_booDetectarFtoNumerico && vb::IsNumeric(s) && std::abs(vb::Val(vb::Replace(s, ",", "."))) > 0)
                s = strFormatoImporte(s);
            fila->setText(n, QString::fromStdString(s));
            fila->setTextAlignment(n, Qt::Alignment(lista_->headerItem()->textAlignment(n)));
            if (p_booBold) {
                QFont f = fila->font(n);
                f.setBold(true);
                fila->setFont(n, f);
                fila->setForeground(n, QColor(0, 0, 128));
            }
            ++n;
        }
        return true;
    });
}

// The header and visibles_ stay, so new rows need no new columns.
void clsListView::Clear() {
    if (lista_) lista_->clear();
}

long clsListView::lngElementos() const { return lista_ ? lista_->topLevelItemCount() : 0; }

// Sections are numbered from 1 by widget column, so hidden columns take no number. An exception is
// swallowed and ends the saving there.
void clsListView::GuardarConfiguracion(std::string p_strFichero) {
    try {
        if (p_strFichero.empty()) p_strFichero = strFicheroConfiguracion;
        if (!lista_) return;
        const int n = lista_->columnCount();
        ini::writeString(p_strFichero, prefijo() + "Configuracion", "Columnas", std::to_string(n));
        for (int i = 0; i < n; ++i)
            ini::writeString(p_strFichero, prefijo() + "Columna" + std::to_string(i + 1), "Ancho",
                             std::to_string(qtui::pixelsToTwips(lista_->columnWidth(i))));
    } catch (...) {
    }
}

void clsListView::CargarConfiguracion(std::string p_strFichero) {
    try {
        if (p_strFichero.empty()) p_strFichero = strFicheroConfiguracion;
        if (!lista_ || !UTL_FIC::booExisteFichero(p_strFichero)) return;
        for (int i = 0; i < lista_->columnCount(); ++i) {
            const std::string texto =
                ini::readString(p_strFichero, prefijo() + "Columna" + std::to_string(i + 1), "Ancho", "0");
            const double ancho = vb::Val(texto);  // a decimal comma ends the number
            // A missing entry reads as "0" and leaves the current width.
            if (ancho > 0) lista_->setColumnWidth(i, qtui::twipsToPixels(ancho));
        }
    } catch (...) {
    }
}

}  // namespace copia
