/*
 * Lets the user build a sort order by moving field descriptions between an available list and a
 * chosen list. The caller fills the public fields first, then calls exec, which loads both lists
 * through Cargar and runs the modal loop; afterwards booAceptar tells whether Orden holds a newly
 * accepted order. A move between lists creates a new item in the target and deletes the old one,
 * so an entry is known by its text, which colCamposDescripcion turns back into a database field in
 * Aceptar. Direction is kept as a numeric mark on the entries of the chosen list.
 */
#include "main/query/F_ORDENAR_CONSULTA.h"

#include <QApplication>
#include <QDropEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

#include <functional>

#include "platform/qtui/FormControls.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "screens/runtime/clsDefinicionPantalla.h"

namespace {

// Item data role that holds the direction mark. The arrow icon just mirrors it; the code reads the
// mark and not the icon.
constexpr int RolMarca = Qt::UserRole + 1;

// A list whose drops hand the dragged entry's text to the dialog instead of moving items.
class ListaOrden : public QTreeWidget {
public:
    std::function<void(const std::string&, int)> AlSoltar;
    std::function<void()> AlBotonDerecho;

protected:
    // Drags are accepted when they start in a tree widget of this application. For a drag from
    // another program source() is null, the cast gives null and the event stays unaccepted.
    void dragEnterEvent(QDragEnterEvent* e) override {
        if (qobject_cast<QTreeWidget*>(e->source())) e->acceptProposedAction();
    }
    void dragMoveEvent(QDragMoveEvent* e) override {
        if (qobject_cast<QTreeWidget*>(e->source())) e->acceptProposedAction();
    }
    // Carries over the source's current entry, one per drop however many are selected. The text is
    // copied before AlSoltar runs, because the handler may delete the item it came from.
    void dropEvent(QDropEvent* e) override {
        auto* origen = qobject_cast<QTreeWidget*>(e->source());
        if (!origen || !origen->currentItem() || !AlSoltar) return;
        const std::string texto = origen->currentItem()->text(0).toStdString();
        const QModelIndex destino = indexAt(e->position().toPoint());
        // With IgnoreAction the source view does not remove its dragged rows when the drag ends.
        // The handlers behind AlSoltar do the moving, so a move action here would take rows away a
        // second time.
        e->setDropAction(Qt::IgnoreAction);
        e->accept();
        // Rows are handed on counted from 1: a drop on the third entry has row() 2 and passes 3,
        // and a drop on the empty area passes 0.
        AlSoltar(texto, destino.isValid() ? destino.row() + 1 : 0);
    }
    void mousePressEvent(QMouseEvent* e) override {
        // The base class goes first so that the click has already updated the selection when
        // AlBotonDerecho runs; MarcarSeleccion works on the selected entries.
        QTreeWidget::mousePressEvent(e);
        if (e->button() == Qt::RightButton && AlBotonDerecho) AlBotonDerecho();
    }
};

ListaOrden* lista(QWidget* padre, const char* nombre) {
    auto* l = new ListaOrden;
    l->setParent(padre);
    qtui::setControlName(*l, nombre);
    l->setRootIsDecorated(false);
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    l->setDragEnabled(true);
    l->setAcceptDrops(true);
    l->setDragDropMode(QAbstractItemView::DragDrop);
    l->setFrameShape(QFrame::Box);
    return l;
}

}  // namespace

// Builds and wires the controls but loads no data, since strIdioma, CamposOrdenables and Orden are
// set by the caller after construction. The loading waits for Cargar.
F_ORDENAR_CONSULTA::F_ORDENAR_CONSULTA(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    qtui::setControlName(*this, "F_ORDENAR_CONSULTA");
    setWindowTitle("Ordenar por ...");
    qtui::placeTwips(*this, 0, 0, 7635, 3735);
    setFixedSize(size());
    auto* fra = new QFrame(this);
    qtui::setControlName(*fra, "fra", 0);
    fra->setFrameShape(QFrame::StyledPanel);
    qtui::placeTwips(*fra, 45, 0, 6240, 3615);
    const auto titulo = [&](int indice, const char* texto, int x, int ancho) {
        auto* l = new QLabel(QString::fromUtf8(texto), fra);
        qtui::setControlName(*l, "lbl", indice);
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        l->setStyleSheet("font-weight:bold; color:rgb(192,255,255); background:rgb(0,0,128);");
        qtui::placeTwips(*l, x, 225, ancho, 375);
    };
    titulo(0, "Campos disponibles", 105, 2550);
    titulo(1, "Campos por los que se ordenará la lista", 3390, 2730);
    // The locals keep the ListaOrden type because the members are plain QTreeWidget pointers,
    // through which the AlSoltar and AlBotonDerecho hooks set further down cannot be reached.
    auto* disponibles = lista(fra, "lvCampos");
    auto* orden = lista(fra, "lvOrden");
    lvCampos = disponibles;
    lvOrden = orden;
    qtui::placeTwips(*lvCampos, 105, 615, 2550, 2880);
    qtui::placeTwips(*lvOrden, 3390, 615, 2730, 2880);
    const char* flechas[4] = {">>", ">", "<", "<<"};
    for (int i = 0; i < 4; ++i) {
        cmdOrden[i] = new QPushButton(QString::fromUtf8(flechas[i]), fra);
        qtui::setControlName(*cmdOrden[i], "cmdOrden", i);
        qtui::placeTwips(*cmdOrden[i], 2820, 1245 + 405 * i, 405, 330);
        // i is captured by value, so each button passes its own index to Mover: 0 and 1 move all
        // or the selected entries to the chosen list, 2 and 3 bring the selected or all of them
        // back.
        connect(cmdOrden[i], &QPushButton::clicked, this, [this, i] { Mover(i); });
    }
    const char* botones[2] = {"&Aceptar", "&Cancelar"};
    for (int i = 0; i < 2; ++i) {
        cmd[i] = new QPushButton(QString::fromUtf8(botones[i]), this);
        qtui::setControlName(*cmd[i], "cmd", i);
        qtui::placeTwips(*cmd[i], 6390, 90 + 435 * i, 1155, 375);
    }
    connect(cmd[0], &QPushButton::clicked, this, [this] { Aceptar(); });
    // Cancelling leaves Orden untouched; the caller has to look at booAceptar before using it.
    connect(cmd[1], &QPushButton::clicked, this, [this] {
        QCoreApplication::processEvents();
        booAceptar = false;
        reject();
    });
    mnuOrden = new QMenu(this);
    mnuOrden->setObjectName("mnuOrden");
    // Relies on the menu order set in Cargar: the action at position 0 is ascending, the separator
    // cannot be picked, so another chosen action means descending. Being a public function object,
    // it can be replaced to supply a direction without showing a menu.
    ElegirDireccion = [this] {
        QAction* asc = mnuOrden->actions().value(0);
        QAction* elegida = mnuOrden->exec(QCursor::pos());
        return !elegida ? 0 : elegida == asc ? 1 : 2;
    };
    // A click in one list clears the selection of the other, so the two lists do not both keep
    // highlighted entries.
    connect(lvCampos, &QTreeWidget::itemClicked, this, [this] { lvOrden->clearSelection(); });
    connect(lvOrden, &QTreeWidget::itemClicked, this, [this] { lvCampos->clearSelection(); });
    connect(lvOrden, &QTreeWidget::itemDoubleClicked, this, [this] { CambiarDireccion(); });
    connect(lvCampos->header(), &QHeaderView::sectionClicked, this, [this] {
        const Qt::SortOrder o = lvCampos->header()->sortIndicatorOrder() == Qt::AscendingOrder ? Qt::DescendingOrder
                                                                                              : Qt::AscendingOrder;
        lvCampos->sortByColumn(0, o);
    });
    disponibles->AlSoltar = [this](const std::string& t, int) { SoltarEnDisponibles(t); };
    orden->AlSoltar = [this](const std::string& t, int fila) { SoltarEnOrden(t, fila); };
    orden->AlBotonDerecho = [this] { MarcarSeleccion(); };
}

int F_ORDENAR_CONSULTA::exec() {
    Cargar();
    return QDialog::exec();
}

void F_ORDENAR_CONSULTA::Cargar() {
    // The guard makes loading happen once per dialog object. A second exec shows the lists as the
    // user left them and does not pick up fields changed in the meantime.
    if (cargado_) return;
    cargado_ = true;
    // Runs one part of the loading and reports its failure, so that the remaining parts still get
    // their turn.
    const auto paso = [](auto&& cuerpo) {
        try {
            cuerpo();
        } catch (...) {
            ui::showFailure("Carga de Pantalla", ui::describeCurrentException());
        }
    };
    paso([&] {
        if (Definicion) Definicion->booInicializarPantalla(this, strIdioma, false);
    });
    paso([&] {
        // Emptied first so that the ascending entry ends up at position 0, where ElegirDireccion
        // looks for it.
        mnuOrden->clear();
        const bool cas = strIdioma == "C", eus = strIdioma == "E";
        mnuOrden->addAction(QString::fromUtf8(cas ? "Ascendente " : eus ? "Behetik gora" : "Ascendente"));
        mnuOrden->addSeparator();
        mnuOrden->addAction(QString::fromUtf8(cas ? "Descendente" : eus ? "Goitik behera" : "Descendente"));
    });
    paso([&] {
        for (QTreeWidget* l : {lvCampos, lvOrden}) {
            l->setHeaderLabels({strIdioma == "C" ? "Nombre" : "Izena"});
            l->setColumnWidth(0, qtui::twipsToPixels(4080));
        }
        // Sorting is switched on for the available list alone. Entries added there later fall into
        // alphabetical place, while the chosen list keeps insertion order, because its order is
        // the precedence of the sort.
        lvCampos->setSortingEnabled(true);
        lvCampos->sortByColumn(0, Qt::AscendingOrder);
    });
    for (const Fila& campo : CamposOrdenables) {
        paso([&] {
            const std::string descripcion = campo.item("DESCRIPCION");
            // Without a stored order each field can go straight to the available list. With one,
            // placing has to wait until colCamposDescripcion is complete. A field with an empty
            // description is not listed.
            if (!booOrdenEstablecido && !descripcion.empty()) Poner(lvCampos, descripcion, 0);
            Fila elemento;
            elemento.add(descripcion, "DESCRIPCION");
            elemento.add(strObtenerCampo(descripcion), "CAMPO_BD");
            colCamposDescripcion.add(std::move(elemento), descripcion);
        });
    }
    if (booOrdenEstablecido) {
        paso([&] {
            // Walks the stored order on the outside so that precedence is kept, and finds each
            // description by its database field. Stored fields that are no longer sortable find no
            // match and drop out. A type other than "DESC" is shown as ascending.
            for (const Fila& entrada : Orden) {
                for (const Fila& e : colCamposDescripcion) {
                    if (e.item("CAMPO_BD") != entrada.item("CAMPO")) continue;
                    if (!e.item("DESCRIPCION").empty())
                        Poner(lvOrden, e.item("DESCRIPCION"), entrada.item("TIPO_ORDEN") == "DESC" ? 2 : 1);
                    break;
                }
            }
            lvOrden->clearSelection();
            for (const Fila& e : colCamposDescripcion)
                if (!e.item("DESCRIPCION").empty() && !Buscar(lvOrden, e.item("DESCRIPCION")))
                    Poner(lvCampos, e.item("DESCRIPCION"), 0);
            lvCampos->clearSelection();
        });
    }
}

// Creates the entry at the end of the list, which takes ownership of it. The mark is applied in
// the chosen list and ignored for the available one.
void F_ORDENAR_CONSULTA::Poner(QTreeWidget* l, const std::string& texto, int marca) {
    auto* item = new QTreeWidgetItem(QStringList{QString::fromStdString(texto)});
    item->setFlags(item->flags() & ~Qt::ItemIsDropEnabled);
    l->addTopLevelItem(item);
    if (l == lvOrden) PonerMarca(item, marca);
}

// Sets mark and arrow together so that they cannot disagree; a mark of 0 removes the arrow.
void F_ORDENAR_CONSULTA::PonerMarca(QTreeWidgetItem* item, int marca) const {
    item->setData(0, RolMarca, marca);
    item->setIcon(0, marca == 1   ? style()->standardIcon(QStyle::SP_ArrowUp)
                     : marca == 2 ? style()->standardIcon(QStyle::SP_ArrowDown)
                                  : QIcon());
}

int F_ORDENAR_CONSULTA::intMarca(const QTreeWidgetItem* p_Item) { return p_Item->data(0, RolMarca).toInt(); }

QTreeWidgetItem* F_ORDENAR_CONSULTA::Buscar(QTreeWidget* l, const std::string& texto) const {
    const QString t = QString::fromStdString(texto);
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        if (l->topLevelItem(i)->text(0).startsWith(t, Qt::CaseInsensitive)) return l->topLevelItem(i);
    return nullptr;
}

std::string F_ORDENAR_CONSULTA::strObtenerCampo(const std::string& p_strDescripcion) const {
    return ui::trapped<std::string>("Obtener Campo", {}, [&]() -> std::string {
        for (const Fila& c : CamposOrdenables)
            if (c.item("DESCRIPCION") == p_strDescripcion) return c.item("CAMPO");
        return {};
    });
}

void F_ORDENAR_CONSULTA::LimpiarSelecciones() {
    lvCampos->clearSelection();
    lvOrden->clearSelection();
}

// Asks for a direction and remembers it. Closing the menu without a choice falls back on the last
// one, so 0 comes back just until a first choice has been made: after one descending choice, a
// closed menu gives 2 again.
int F_ORDENAR_CONSULTA::Direccion() {
    const int elegida = ElegirDireccion ? ElegirDireccion() : 0;
    if (elegida == 1 || elegida == 2) intOrdenElegido = elegida;
    return intOrdenElegido;
}

void F_ORDENAR_CONSULTA::Mover(int p_intIndice) {
    try {
        // Copies the selected items into a vector, top to bottom, because the loops below delete
        // items while they run and would otherwise upset the indexes of the list being walked.
        const auto seleccionados = [](QTreeWidget* l) {
            std::vector<QTreeWidgetItem*> s;
            for (int i = 0; i < l->topLevelItemCount(); ++i)
                if (l->topLevelItem(i)->isSelected()) s.push_back(l->topLevelItem(i));
            return s;
        };
        // The text must be read before the delete. Deleting an item that still belongs to a list
        // also takes it out of that list.
        const auto devolver = [&](QTreeWidgetItem* item) {
            Poner(lvCampos, item->text(0).toStdString(), 0);
            delete item;
        };
        switch (p_intIndice) {
            case 0:
                // The count is tested before Direccion so that no menu opens for an empty list. A
                // direction of 0 leaves everything where it is.
                if (lvCampos->topLevelItemCount() > 0 && Direccion() != 0) {
                    std::vector<std::string> textos;
                    for (int i = 0; i < lvCampos->topLevelItemCount(); ++i)
                        textos.push_back(lvCampos->topLevelItem(i)->text(0).toStdString());
                    for (const std::string& t : textos) Poner(lvOrden, t, intOrdenElegido);
                    lvCampos->clear();
                }
                break;
            case 1:
                if (!seleccionados(lvCampos).empty() && Direccion() != 0)
                    for (QTreeWidgetItem* item : seleccionados(lvCampos)) {
                        Poner(lvOrden, item->text(0).toStdString(), intOrdenElegido);
                        delete item;
                    }
                break;
            case 2:
                for (QTreeWidgetItem* item : seleccionados(lvOrden)) devolver(item);
                break;
            // Takes the first entry until none is left; going back needs no direction, since
            // available entries carry no mark.
            case 3:
                while (lvOrden->topLevelItemCount() > 0) devolver(lvOrden->takeTopLevelItem(0));
                break;
        }
        LimpiarSelecciones();
    } catch (...) {
    }
}

// Swaps 1 and 2 on the selected entries; an entry without a mark stays without one.
void F_ORDENAR_CONSULTA::CambiarDireccion() {
    for (int i = 0; i < lvOrden->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = lvOrden->topLevelItem(i);
        if (!item->isSelected()) continue;
        const int marca = intMarca(item);
        if (marca == 1 || marca == 2) PonerMarca(item, marca == 1 ? 2 : 1);
    }
}

// Applies one direction to the whole selection. If none has ever been chosen Direccion gives 0 and
// the entries lose their mark; Aceptar then settles their direction from the entry before them.
void F_ORDENAR_CONSULTA::MarcarSeleccion() {
    if (lvOrden->selectedItems().isEmpty()) return;
    const int marca = Direccion();
    for (QTreeWidgetItem* item : lvOrden->selectedItems()) PonerMarca(item, marca);
}

void F_ORDENAR_CONSULTA::SoltarEnDisponibles(const std::string& p_strTexto) {
    if (QTreeWidgetItem* item = Buscar(lvOrden, p_strTexto)) {
        Poner(lvCampos, item->text(0).toStdString(), 0);
        delete item;
    }
}

// An entry coming from the available list is appended as ascending, whatever row it was dropped
// on. An entry already chosen moves to the target row, and a drop outside the entries (row 0)
// leaves it in place.
void F_ORDENAR_CONSULTA::SoltarEnOrden(const std::string& p_strTexto, int p_intFilaDestino) {
    QTreeWidgetItem* elegido = Buscar(lvOrden, p_strTexto);
    if (!elegido) {
        if (QTreeWidgetItem* disponible = Buscar(lvCampos, p_strTexto)) {
            Poner(lvOrden, disponible->text(0).toStdString(), 1);
            delete disponible;
        }
        return;
    }
    if (p_intFilaDestino < 1) return;
    ReordenarLista(lvOrden->indexOfTopLevelItem(elegido) + 1, p_intFilaDestino, lvOrden);
}

// Both positions count from 1 and must exist. The target is the final position after removal: with
// A, B, C, D, moving 1 to 3 takes A out and inserts it at index 2, giving B, C, A, D; moving 4 to
// 2 gives A, D, B, C.
void F_ORDENAR_CONSULTA::ReordenarLista(int p_intDesde, int p_intHasta, QTreeWidget* p_Lista) {
    ui::trapped<bool>("Reordenar Lista", false, [&] {
        if (p_intDesde == p_intHasta) return true;
        QTreeWidgetItem* item = p_Lista->takeTopLevelItem(p_intDesde - 1);
        p_Lista->insertTopLevelItem(p_intHasta - 1, item);
        return true;
    });
}

void F_ORDENAR_CONSULTA::Aceptar() {
    QCoreApplication::processEvents();
    // Stays false until the order has been rebuilt without an error. After a failure the message
    // is shown and the dialog remains open.
    booAceptar = false;
    bool ok = true;
    try {
        if (booOrdenEstablecido) Orden = {};
        // Declared outside the loop to carry the direction from one entry to the next: marks 0, 2,
        // 0, 1 give ASC, DESC, DESC, ASC.
        std::string tipo;
        for (int i = 0; i < lvOrden->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = lvOrden->topLevelItem(i);
            const std::string descripcion = item->text(0).toStdString();
            if (!colCamposDescripcion.contains(descripcion)) continue;
            const int marca = intMarca(item);
            // An entry without a mark follows the one before it, ascending when it is the first.
            tipo = marca == 2 ? "DESC" : marca == 1 ? "ASC" : (tipo.empty() ? "ASC" : tipo);
            Fila entrada;
            entrada.add(colCamposDescripcion.item(descripcion).item("CAMPO_BD"), "CAMPO");
            entrada.add(tipo, "TIPO_ORDEN");
            Orden.add(std::move(entrada));
        }
    } catch (...) {
        ui::showFailure("Acción", ui::describeCurrentException());
        ok = false;
    }
    if (ok) {
        booAceptar = true;
        accept();
    }
}
