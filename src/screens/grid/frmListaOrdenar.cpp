#include "screens/grid/frmListaOrdenar.h"

#include <QApplication>
#include <QCursor>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "platform/qtui/FormControls.h"
#include "platform/qtui/ScreenFont.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "screens/grid/ListaArrastre.h"
#include "screens/grid/TextosLista.h"
#include "screens/grid/clsControlLista.h"

namespace grid {

namespace {

constexpr int RolMarca = Qt::UserRole + 1;

// An arrow up (ascending) or down (descending) as the mark of an order entry.
QIcon flecha(bool ascendente) {
    QPixmap p(12, 12);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(ascendente ? QColor(0, 110, 0) : QColor(160, 0, 0));
    g.setPen(Qt::NoPen);
    const QPolygonF punta = ascendente ? QPolygonF({QPointF(6, 1), QPointF(11, 10), QPointF(1, 10)})
                                       : QPolygonF({QPointF(1, 2), QPointF(11, 2), QPointF(6, 11)});
    g.drawPolygon(punta);
    return QIcon(p);
}

void avisar(const std::string& titulo) { ui::showFailure(titulo, ui::describeCurrentException()); }

}  // namespace

frmListaOrdenar::frmListaOrdenar(QWidget* parent) : QDialog(parent) {
    setObjectName("frmListaOrdenar");
    setFont(qtui::screenFont("MS Sans Serif", 8.25));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* marco = new QFrame(this);
    qtui::setControlName(*marco, "fra", 0);
    marco->setFrameShape(QFrame::Box);
    marco->setFrameShadow(QFrame::Sunken);
    qtui::placeTwips(*marco, 45, -15, 6240, 3630);
    for (int i = 0; i < 2; ++i) {
        lblOrdenar_[i] = new QLabel(marco);
        qtui::setControlName(*lblOrdenar_[i], "lblOrdenar", i);
        lblOrdenar_[i]->setAlignment(Qt::AlignCenter);
        lblOrdenar_[i]->setWordWrap(true);
        lblOrdenar_[i]->setFont(qtui::screenFont("MS Sans Serif", 8.25, true));
        lblOrdenar_[i]->setStyleSheet("color: #C0FFFF; background-color: #000080;");
        cmdOrdenar_[i] = new QPushButton(this);
        qtui::setControlName(*cmdOrdenar_[i], "cmdOrdenar", i);
    }
    qtui::placeTwips(*lblOrdenar_[0], 105, 240, 2685, 375);
    qtui::placeTwips(*lblOrdenar_[1], 3345, 240, 2730, 375);
    lvCampos_ = new ListaArrastre(marco);
    qtui::setControlName(*lvCampos_, "lvCampos");
    lvOrden_ = new ListaArrastre(marco);
    qtui::setControlName(*lvOrden_, "lvOrden");
    qtui::placeTwips(*lvCampos_, 105, 630, 2685, 2880);
    qtui::placeTwips(*lvOrden_, 3345, 630, 2730, 2880);
    const QStyle::StandardPixmap dibujos[4] = {QStyle::SP_MediaSeekForward, QStyle::SP_ArrowRight,
                                               QStyle::SP_ArrowLeft, QStyle::SP_MediaSeekBackward};
    for (int i = 0; i < 4; ++i) {
        cmdOrden_[i] = new QPushButton(marco);
        qtui::setControlName(*cmdOrden_[i], "cmdOrden", i);
        cmdOrden_[i]->setIcon(style()->standardIcon(dibujos[i]));
        cmdOrden_[i]->setAutoDefault(false);
        qtui::placeTwips(*cmdOrden_[i], 2865, 1260 + 405 * i, 405, 330);
        connect(cmdOrden_[i], &QPushButton::clicked, this, [this, i] { moverBoton(i); });
    }
    qtui::placeTwips(*cmdOrdenar_[0], 6360, 120, 1155, 375);
    qtui::placeTwips(*cmdOrdenar_[1], 6360, 555, 1155, 375);
    cmdOrdenar_[0]->setDefault(true);
    connect(cmdOrdenar_[0], &QPushButton::clicked, this, [this] { aceptar(); });
    connect(cmdOrdenar_[1], &QPushButton::clicked, this, [this] {
        QApplication::processEvents();
        booAceptar = false;
        reject();
    });
    mnuOrden_ = new QMenu(this);
    mnuOrden_->setObjectName("mnuOrden");

    connect(lvCampos_, &QTreeWidget::itemPressed, this, [this] { lvOrden_->clearSelection(); });
    connect(lvOrden_, &QTreeWidget::itemPressed, this, [this] { lvCampos_->clearSelection(); });
    connect(lvOrden_, &QTreeWidget::itemDoubleClicked, this, [this] {
        for (QTreeWidgetItem* item : lvOrden_->selectedItems()) {
            const int m = marca(*item);
            if (m != SinMarca) marcar(*item, m == MarcaAsc ? MarcaDesc : MarcaAsc);
        }
    });
    connect(lvOrden_, &ListaArrastre::pulsadoDerecho, this, [this] {
        if (lvOrden_->selectedItems().isEmpty()) return;
        elegirDireccion();
        if (intTipoOrdenElegido_ == MarcaAsc || intTipoOrdenElegido_ == MarcaDesc)
            for (QTreeWidgetItem* item : lvOrden_->selectedItems()) marcar(*item, intTipoOrdenElegido_);
    });
    connect(lvCampos_, &ListaArrastre::soltado, this, [this](const QString& t, int) { soltadoEnCampos(t); });
    connect(lvOrden_, &ListaArrastre::soltado, this, [this](const QString& t, int d) { soltadoEnOrden(t, d); });
}

int frmListaOrdenar::exec() {
    cargar();
    return QDialog::exec();
}

bool frmListaOrdenar::booCampoOrdenable(const std::string& etiqueta) const {
    for (const std::string& t : CamposOrdenables)
        if (t == etiqueta) return true;
    return false;
}

void frmListaOrdenar::cargar() {
    const auto t = [&](int numero) { return QString::fromStdString(strTextoLista(numero + intIdioma)); };
    ui::StepRunner pasos("Carga de Pantalla");
    pasos.step([&] {
        qtui::placeTwips(*this, 0, 0, 7575, 3735);
        setFixedSize(size());
        if (QScreen* pantalla = screen()) {
            const QRect area = pantalla->availableGeometry();
            move(area.left() + (area.width() - width()) / 2,
                 area.top() + (area.height() - height()) / 2 + qtui::twipsToPixels(150));
        }
    });
    pasos.step([&] {
        setWindowTitle(t(texto::OrdenarPor));
        cmdOrdenar_[0]->setText(t(texto::Aceptar));
        cmdOrdenar_[1]->setText(t(texto::Cancelar));
        lblOrdenar_[0]->setText(t(texto::CamposDisponibles));
        lblOrdenar_[1]->setText(t(texto::CamposOrden));
        mnuOrden_->clear();
        QAction* asc = mnuOrden_->addAction(t(texto::Ascendente));
        mnuOrden_->addSeparator();
        QAction* desc = mnuOrden_->addAction(t(texto::Descendente));
        connect(asc, &QAction::triggered, this, [this] { intTipoOrdenElegido_ = MarcaAsc; });
        connect(desc, &QAction::triggered, this, [this] { intTipoOrdenElegido_ = MarcaDesc; });
    });
    pasos.step([&] {
        for (ListaArrastre* lista : {lvCampos_, lvOrden_}) {
            lista->setHeaderLabels({t(texto::Nombre)});
            lista->header()->resizeSection(0, qtui::twipsToPixels(4080));
        }
        lvCampos_->setSortingEnabled(true);
        lvCampos_->sortByColumn(0, Qt::AscendingOrder);
        lvCampos_->header()->setSectionsClickable(true);
        lvOrden_->setSortingEnabled(false);
    });
    for (long i = 1; i <= colDefinicion.count(); ++i) {
        pasos.step([&] {
            const clsControlLista& d = colDefinicion.item(i);
            const std::string& etiqueta = d.strEtiqueta();
            if (!booCampoOrdenable(etiqueta)) return;
            for (const auto& r : colCamposDialogo_)
                if (vb::EqualText(r.first, etiqueta)) vb::raise(vb::err::DuplicateKey);
            if (!booOrdenEstablecido && !etiqueta.empty()) agregarDisponible(QString::fromStdString(etiqueta));
            colCamposDialogo_.emplace_back(etiqueta, d.strOrigenDato());
        });
    }
    if (booOrdenEstablecido) {
        pasos.step([&] {
            for (const EntradaOrden& e : Orden) {
                for (const auto& r : colCamposDialogo_) {
                    if (r.second != e.CAMPO) continue;
                    if (!r.first.empty())
                        agregarOrden(QString::fromStdString(r.first),
                                     e.TIPO_ORDEN == "ASC" ? MarcaAsc : e.TIPO_ORDEN == "DESC" ? MarcaDesc : SinMarca);
                    break;
                }
            }
            for (const auto& r : colCamposDialogo_)
                if (!r.first.empty() && buscar(*lvOrden_, QString::fromStdString(r.first)) < 0)
                    agregarDisponible(QString::fromStdString(r.first));
        });
    }
}

void frmListaOrdenar::agregarDisponible(const QString& texto) {
    auto* item = new QTreeWidgetItem(QStringList{texto});
    lvCampos_->addTopLevelItem(item);
}

void frmListaOrdenar::agregarOrden(const QString& texto, int m) {
    auto* item = new QTreeWidgetItem(QStringList{texto});
    marcar(*item, m);
    lvOrden_->addTopLevelItem(item);
}

void frmListaOrdenar::marcar(QTreeWidgetItem& item, int m) {
    item.setData(0, RolMarca, m);
    item.setIcon(0, m == MarcaAsc ? flecha(true) : m == MarcaDesc ? flecha(false) : QIcon());
}

int frmListaOrdenar::marca(const QTreeWidgetItem& item) { return item.data(0, RolMarca).toInt(); }

int frmListaOrdenar::buscar(const ListaArrastre& lista, const QString& texto) {
    for (int i = 0; i < lista.topLevelItemCount(); ++i)
        if (lista.topLevelItem(i)->text(0) == texto) return i;
    return -1;
}

void frmListaOrdenar::elegirDireccion() { mnuOrden_->exec(QCursor::pos()); }

void frmListaOrdenar::moverBoton(int indice) {
    try {
        switch (indice) {
        case 0:
            if (lvCampos_->topLevelItemCount() == 0) break;
            elegirDireccion();
            if (intTipoOrdenElegido_ != MarcaAsc && intTipoOrdenElegido_ != MarcaDesc) break;
            for (int i = 0; i < lvCampos_->topLevelItemCount(); ++i)
                agregarOrden(lvCampos_->topLevelItem(i)->text(0), intTipoOrdenElegido_);
            lvCampos_->clear();
            break;
        case 1:
            if (lvCampos_->topLevelItemCount() == 0 || lvCampos_->selectedItems().isEmpty()) break;
            elegirDireccion();
            if (intTipoOrdenElegido_ != MarcaAsc && intTipoOrdenElegido_ != MarcaDesc) break;
            for (int i = 0; i < lvCampos_->topLevelItemCount();) {
                QTreeWidgetItem* item = lvCampos_->topLevelItem(i);
                if (!item->isSelected()) {
                    ++i;
                    continue;
                }
                agregarOrden(item->text(0), intTipoOrdenElegido_);
                delete lvCampos_->takeTopLevelItem(i);
            }
            break;
        case 2:
            if (lvOrden_->topLevelItemCount() == 0 || lvOrden_->selectedItems().isEmpty()) break;
            for (int i = 0; i < lvOrden_->topLevelItemCount();) {
                QTreeWidgetItem* item = lvOrden_->topLevelItem(i);
                if (!item->isSelected()) {
                    ++i;
                    continue;
                }
                agregarDisponible(item->text(0));
                delete lvOrden_->takeTopLevelItem(i);
            }
            break;
        case 3:
            for (int i = 0; i < lvOrden_->topLevelItemCount(); ++i) agregarDisponible(lvOrden_->topLevelItem(i)->text(0));
            lvOrden_->clear();
            break;
        default: break;
        }
    } catch (...) {
    }
    lvCampos_->clearSelection();
    lvOrden_->clearSelection();
}

void frmListaOrdenar::soltadoEnCampos(const QString& texto) {
    const int hallada = buscar(*lvOrden_, texto);
    if (hallada < 0) return;
    agregarDisponible(texto);
    delete lvOrden_->takeTopLevelItem(hallada);
}

void frmListaOrdenar::soltadoEnOrden(const QString& texto, int destino) {
    const int enOrden = buscar(*lvOrden_, texto);
    if (enOrden < 0) {
        const int enCampos = buscar(*lvCampos_, texto);
        if (enCampos < 0) return;
        agregarOrden(texto, MarcaAsc);
        delete lvCampos_->takeTopLevelItem(enCampos);
        return;
    }
    if (destino >= 0) ReordenarLista(enOrden, destino);
}

void frmListaOrdenar::ReordenarLista(int a, int b) {
    try {
        if (a == b) return;
        std::vector<std::pair<QString, int>> entradas;
        for (int i = 0; i < lvOrden_->topLevelItemCount(); ++i)
            entradas.emplace_back(lvOrden_->topLevelItem(i)->text(0), marca(*lvOrden_->topLevelItem(i)));
        auto movida = entradas[static_cast<std::size_t>(a)];
        entradas.erase(entradas.begin() + a);
        entradas.insert(entradas.begin() + b, movida);
        lvOrden_->clear();
        for (const auto& [texto, m] : entradas) agregarOrden(texto, m);
    } catch (...) {
        avisar("Reordenar Lista");
    }
}

void frmListaOrdenar::aceptar() {
    QApplication::processEvents();
    booAceptar = false;
    bool fallo = false;
    try {
        if (booOrdenEstablecido) Orden.clear();
        std::string direccion;
        for (int i = 0; i < lvOrden_->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = lvOrden_->topLevelItem(i);
            const int m = marca(*item);
            if (m == MarcaAsc) direccion = "ASC";
            if (m == MarcaDesc) direccion = "DESC";
            for (const auto& r : colCamposDialogo_)
                if (QString::fromStdString(r.first) == item->text(0))
                    fallo = !clsControlLista::booEstablecerOrden(r.second, Orden, direccion) || fallo;
        }
    } catch (...) {
        avisar("Acción");
        fallo = true;
    }
    if (fallo) return;
    booAceptar = true;
    accept();
}

std::vector<std::string> frmListaOrdenar::textosDisponibles() const {
    std::vector<std::string> textos;
    for (int i = 0; i < lvCampos_->topLevelItemCount(); ++i) textos.push_back(lvCampos_->topLevelItem(i)->text(0).toStdString());
    return textos;
}

std::vector<std::pair<std::string, int>> frmListaOrdenar::entradasOrden() const {
    std::vector<std::pair<std::string, int>> entradas;
    for (int i = 0; i < lvOrden_->topLevelItemCount(); ++i)
        entradas.emplace_back(lvOrden_->topLevelItem(i)->text(0).toStdString(), marca(*lvOrden_->topLevelItem(i)));
    return entradas;
}

}  // namespace grid
