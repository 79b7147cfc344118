#include "tools/viewer/F_PANTALLA_VISOR.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidget>

#include <unordered_map>

#include "common/UTL_FIC.h"
#include "common/UTL_FINI.h"
#include "common/UTL_FOR.h"
#include "common/ui/VentanaMensajesQt.h"
#include "filing/errortree/F_AVANCE.h"
#include "filing/errortree/ImagenImpresora.h"
#include "outside/wrappers/ClavesComponentes.h"
#include "outside/wrappers/clsCompresorZip.h"
#include "platform/os/Paths.h"
#include "platform/os/TempFiles.h"
#include "platform/print/Printer.h"
#include "platform/qtui/FormControls.h"
#include "platform/qtui/Placement.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "tools/viewer/F_DatoFormat.h"
#include "tools/viewer/LectorLineas.h"
#include "tools/viewer/ListadoVisor.h"
#include "tools/viewer/UTL_FIC.h"
#include "tools/viewer/clsVisor.h"

namespace fs = std::filesystem;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

constexpr const char* SeccionINI = "Visor";
constexpr const char* ClaveINI = "Fichero";

// The picture of a record node: a page with lines.
QIcon imagenRegistro() {
    QPixmap lienzo(16, 16);
    lienzo.fill(Qt::transparent);
    QPainter p(&lienzo);
    p.setPen(QColor(90, 90, 90));
    p.setBrush(Qt::white);
    p.drawRect(3, 1, 10, 14);
    p.setPen(QColor(40, 90, 180));
    for (int y = 4; y <= 12; y += 3) p.drawLine(5, y, 11, y);
    return QIcon(lienzo);
}

// Every node shows the record picture; drawn by the view rather than kept in each node.
class DelegadoRegistro : public QStyledItemDelegate {
public:
    explicit DelegadoRegistro(QObject* parent) : QStyledItemDelegate(parent), icono_(imagenRegistro()) {}

protected:
    void initStyleOption(QStyleOptionViewItem* opcion, const QModelIndex& indice) const override {
        QStyledItemDelegate::initStyleOption(opcion, indice);
        opcion->features |= QStyleOptionViewItem::HasDecoration;
        opcion->icon = icono_;
        opcion->decorationSize = QSize(16, 16);
    }

private:
    QIcon icono_;
};

std::string miles(std::int64_t n) { return UTL_FOR::strIncorporarSeparadoresDeMiles(std::to_string(n), "."); }

// A node's key "K_<n>" as its position in the load's list of nodes; 0 for another text.
std::size_t numeroClave(const std::string& clave) {
    if (!clave.starts_with("K_")) return 0;
    try {
        return static_cast<std::size_t>(std::stoul(clave.substr(2)));
    } catch (...) {
        return 0;
    }
}

}  // namespace

F_PANTALLA_VISOR::F_PANTALLA_VISOR(clsVisor& p_Visor, QWidget* parent)
    // A dialog of the window it opens over: the window manager keeps it above that window.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      objVisor(p_Visor) {
    qtui::setControlName(*this, "F_PANTALLA_VISOR");
    setWindowIcon(imagenRegistro());
    auto* marco = new QFrame(this);
    marco->setFrameShape(QFrame::StyledPanel);
    Fra_ = marco;
    qtui::setControlName(*Fra_, "Fra");
    qtui::placeTwips(*Fra_, 60, 30, 8385, 4695);
    Arbol_ = new QTreeWidget(Fra_);
    qtui::setControlName(*Arbol_, "Arbol");
    Arbol_->setHeaderHidden(true);
    Arbol_->setColumnCount(1);
    Arbol_->setUniformRowHeights(true);
    Arbol_->setItemDelegate(new DelegadoRegistro(Arbol_));
    qtui::placeTwips(*Arbol_, 105, 105, 6255, 4155);
    lblFichero_ = new QLabel("...", Fra_);
    qtui::setControlName(*lblFichero_, "lblFichero");
    QFont pequeña = lblFichero_->font();
    pequeña.setPointSizeF(6.75);
    lblFichero_->setFont(pequeña);
    qtui::placeTwips(*lblFichero_, 105, 4320, 6255, 285);
    fraBotones_ = new QWidget(Fra_);
    qtui::setControlName(*fraBotones_, "fraBotones");
    qtui::placeTwips(*fraBotones_, 6420, 105, 1905, 4500);
    const QIcon imagenes[] = {style()->standardIcon(QStyle::SP_DialogOpenButton),
                              style()->standardIcon(QStyle::SP_FileDialogContentsView), imagenImpresora(24),
                              style()->standardIcon(QStyle::SP_DialogCloseButton)};
    // The labels beside buttons 0, 1, 3 and 2.
    const char* etiquetas[] = {"M_LBLBUSCAR", "M_LBLMOSTRAR", "M_LBLSALIR", "M_LBLIMPRIMIR"};
    const int botonDeEtiqueta[] = {0, 1, 3, 2};
    for (int i = 0; i < 4; ++i) {
        auto* boton = new QPushButton(fraBotones_);
        qtui::setControlName(*boton, "cmd", i);
        boton->setIcon(imagenes[i]);
        boton->setIconSize(QSize(24, 24));
        boton->setAutoDefault(false);
        qtui::placeTwips(*boton, 30, 30 + i * 1080, 585, 585);
        QObject::connect(boton, &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
        cmd_.push_back(boton);
    }
    for (int i = 0; i < 4; ++i) {
        auto* etiqueta = new QLabel(fraBotones_);
        qtui::setControlName(*etiqueta, "Lbl", i);
        qtui::setTag(*etiqueta, etiquetas[i]);
        etiqueta->setWordWrap(true);
        qtui::placeTwips(*etiqueta, 690, 30 + botonDeEtiqueta[i] * 1080, 1200, 585);
    }
    qtui::placeTwips(*this, 0, 0, 8505, 4830);
    setFixedSize(size());
    ui::trappedBool("", [&] {
        carpetaZip_ = os::createUniqueFolder("VISOR");
        return true;
    });
    Cargar();
}

F_PANTALLA_VISOR::~F_PANTALLA_VISOR() {
    BorrarFicheroDescomprimido();
    std::error_code error;
    if (!carpetaZip_.empty()) fs::remove_all(carpetaZip_, error);
}

std::int32_t F_PANTALLA_VISOR::lngLongitudCampo(const std::string& p_strTipo, std::int32_t p_lngLongitud) {
    return ListadoVisor::lngLongitudCampo(p_strTipo, p_lngLongitud);
}

void F_PANTALLA_VISOR::Cargar() {
    ui::trappedBool("Form load", [&] {
        VentanaMensajesQt ventana(this);
        objVisor.objGesMsg.CargarMensajes(ventana, "M_FRM_ARCHIVOS");
        const std::string fichero =
            vb::Trim(UTL_FINI::strLeerValorINI(objVisor.strFicheroConfiguracion, SeccionINI, ClaveINI, ""));
        if (UTL_FIC::booExisteFichero(fichero)) lblFichero_->setText(q(fichero));
        return true;
    });
}

void F_PANTALLA_VISOR::showEvent(QShowEvent* event) {
    qtui::mantenerSobrePropietario(*this);
    QDialog::showEvent(event);
    if (booActivado_) return;
    booActivado_ = true;
    qtui::centrarEnPantalla(*this);
    QTimer::singleShot(0, this, [this] {
        ui::trappedBool("", [&] {
            const std::string fichero = vb::Trim(lblFichero_->text().toStdString());
            if (!fichero.empty()) CargarConControles(fichero);
            return true;
        });
    });
}

void F_PANTALLA_VISOR::closeEvent(QCloseEvent* event) {
    if (booOcupado_) {
        event->ignore();
        return;
    }
    BorrarFicheroDescomprimido();
    std::error_code error;
    if (!carpetaZip_.empty()) fs::remove_all(carpetaZip_, error);
    carpetaZip_.clear();
    booActivo = false;
    event->accept();
}

bool F_PANTALLA_VISOR::AbrirFichero(const std::string& p_strRuta) {
    lblFichero_->setText(q(p_strRuta));
    return CargarConControles(p_strRuta);
}

bool F_PANTALLA_VISOR::CargarConControles(const std::string& p_strRuta) {
    booOcupado_ = true;
    UTL_BAS::GuardarEstadoControlesFormulario(this, estados_, true);
    const bool cargado = CargarArbol(p_strRuta);
    UTL_BAS::RestaurarEstadoControlesFormulario(this, estados_);
    booOcupado_ = false;
    return cargado;
}

std::string F_PANTALLA_VISOR::strRutaTrabajo() const {
    return booInternet_ ? strDescomprimido_ : vb::Trim(lblFichero_->text().toStdString());
}

void F_PANTALLA_VISOR::cmd_Click(int p_intIndice) {
    ui::trappedBool("Click Boton", [&] {
        switch (p_intIndice) {
            case 0:
                BuscarArchivo();
                break;
            case 1:
                Mostrar();
                break;
            case 2:
                if (Arbol_->topLevelItemCount() > 0) {
                    // The listing's file is named after the window and the file it lists.
                    print::printer().setDocumentName(
                        windowTitle().toStdString() + " - " +
                        UTL_FIC::strExtraerNombreFichero(vb::Trim(lblFichero_->text().toStdString())));
                    ListadoVisor::booImprimirFichero(objVisor, strRutaTrabajo(), booInternet_);
                }
                break;
            case 3:
                close();
                break;
            default:
                break;
        }
        return true;
    });
}

void F_PANTALLA_VISOR::BuscarArchivo() {
    std::optional<std::string> elegido;
    ui::trappedBool("Buscar Archivo", [&] {
        ui::FileDialogRequest peticion;
        peticion.initialFolder = UTL_FIC::strExtraerRuta(lblFichero_->text().toStdString());
        if (peticion.initialFolder.empty()) peticion.initialFolder = os::programFolder().string();
        const auto entrada = [&](const char* codigo, const std::string& mascara) {
            return ui::FileFilter{objVisor.objGesMsg.strMensaje(codigo) + " (" + mascara + ")", mascara};
        };
        peticion.filters = {entrada("M_TIPO_INT", objVisor.strMascaraFicInternet),
                            entrada("M_TIPO_DIS", objVisor.strMascaraFicDisquete)};
        peticion.filterIndex = 2;
        elegido = ui::dialogs().openFile(peticion);
        return true;
    });
    if (!elegido || elegido->empty()) return;
    AbrirFichero(*elegido);
}

std::string F_PANTALLA_VISOR::strRegistroNodo(const QTreeWidgetItem& p_Nodo) const {
    LectorLineas lector(strRutaTrabajo());
    lector.Situar(lngPosicion(p_Nodo));
    std::string linea;
    std::int64_t posicion = 0;
    lector.booLeerLinea(linea, posicion);
    return booInternet_ ? RegistroXML(linea) : linea;
}

void F_PANTALLA_VISOR::Mostrar() {
    QTreeWidgetItem* nodo = Arbol_->currentItem();
    if (!nodo || !nodo->isSelected()) {
        ui::msgBox(objVisor.objGesMsg.strMensaje("M_ERR_TREE"), ui::style::Information, windowTitle().toStdString());
    } else {
        F_DatoFormat grid(this);
        grid.objVisor = &objVisor;
        grid.strNombre = nodo->text(0).toStdString();
        grid.strRegistro = strRegistroNodo(*nodo);
        grid.exec();
    }
    Arbol_->setFocus();
}

std::int64_t F_PANTALLA_VISOR::lngPosicion(const QTreeWidgetItem& p_Nodo) {
    return p_Nodo.data(0, Qt::UserRole).toLongLong();
}

void F_PANTALLA_VISOR::BorrarFicheroDescomprimido() {
    try {
        if (!strDescomprimido_.empty()) UTL_FIC::booBorrarFichero(strDescomprimido_);
    } catch (...) {
    }
    strDescomprimido_.clear();
}

void F_PANTALLA_VISOR::ClearArbol() {
    ui::trappedBool("Clear Arbol", [&] {
        if (Arbol_->topLevelItemCount() == 0) return true;
        F_AVANCE avance(this);
        avance.strTitulo(objVisor.objGesMsg.strMensaje("M_VACIADO_PANTALLA"));
        avance.strCancelar(objVisor.objGesMsg.strMensaje("M_CANCELAR"));
        avance.lngMinimo = 1;
        avance.lngMaximo = 100;
        avance.lngIncremento = 50;
        avance.booAutoIncremento = true;
        avance.booAutoReverse = true;
        avance.show();
        avance.Avanzar(objVisor.objGesMsg.strMensaje("M_ESPERE"));
        Arbol_->clear();
        avance.Descargar(true);
        QCoreApplication::processEvents();
        return true;
    });
}

bool F_PANTALLA_VISOR::CargarArbol(const std::string& p_strRuta) {
    BorrarFicheroDescomprimido();
    booInternet_ = false;
    const std::string ruta = vb::Trim(p_strRuta);
    ClearArbol();
    if (!UTL_FIC::booExisteFichero(ruta)) return true;
    return ui::trappedBool("Cargar Arbol", [&] {
        UTL_FINI::GuardarValorINI(objVisor.strFicheroConfiguracion, SeccionINI, ClaveINI, ruta);
        std::string fichero = ruta;
        const std::string extension = vb::UCase(vb::Trim(visor::UTL_FIC::strExtraerExtension(ruta)));
        if (extension == vb::UCase(vb::Trim(visor::UTL_FIC::strExtraerExtension(objVisor.strMascaraFicInternet)))) {
            // Only the first entry is read; whatever else the archive held goes with the folder.
            if (carpetaZip_.empty()) vb::raise(vb::err::PathNotFound);
            std::error_code error;
            for (const auto& entrada : fs::directory_iterator(carpetaZip_, error))
                fs::remove_all(entrada.path(), error);
            wrappers::clsCompresorZip zip;
            zip.strPassword = wrappers::strPasswordZipVisor();
            std::string causa;
            if (!zip.booDescomprimir(ruta, carpetaZip_.string(), causa) || zip.strArchivo(1).empty())
                vb::raise(vb::err::InvalidCall, "No se ha podido descomprimir el fichero '" + ruta + "'." +
                                                    (causa.empty() ? std::string() : "\r\n" + causa));
            fichero = zip.strArchivo(1);
            strDescomprimido_ = fichero;
            booInternet_ = true;
        }
        ClsGestorTipos& tipos = objVisor.objGesTipos;
        tipos.booFicheroColectivo = false;
        for (ClsTipo& tipo : tipos.colTipos) tipo.strUltimoValorIns.clear();
        LectorLineas lector(fichero);
        const std::int64_t longitud = lector.lngLongitud();
        F_AVANCE avance(this);
        avance.strTitulo(objVisor.objGesMsg.strMensaje("M_CONFIGURACION"));
        avance.lngMinimo = 1;
        avance.lngMaximo = static_cast<long>(std::max<std::int64_t>(longitud, 1));
        avance.booHabilitarCancelar = true;
        avance.strCancelar(objVisor.objGesMsg.strMensaje("M_CANCELAR"));
        avance.show();
        // The bar moves by the bytes really read, at most once per 1/100 of the file.
        const std::int64_t paso = std::max<std::int64_t>(longitud / 100, 1);
        std::int64_t mostrados = 0;
        const auto avanzar = [&] {
            const std::int64_t leidos = lector.lngBytesLeidos();
            avance.Incrementar(static_cast<long>(leidos - mostrados),
                               miles(leidos) + " / " + miles(longitud) + " Bytes.");
            mostrados = leidos;
        };
        // Nodes are made apart from the tree and handed to it at the end, so the tree lays
        // itself out once. The node texts of a type come from the catalogue once per load.
        struct DatosTipo {
            std::string campo, descripcion, padre;
        };
        std::unordered_map<std::string, DatosTipo> datosTipos;
        std::vector<QTreeWidgetItem*> nodos;
        QList<QTreeWidgetItem*> raices;
        std::string linea;
        std::int64_t posicion = 0;
        const auto entregar = [&] {
            Arbol_->addTopLevelItems(raices);
            for (QTreeWidgetItem* nodo : nodos)
                if (nodo->childCount() > 0) nodo->setExpanded(true);
        };
        try {
            while (!avance.booCancelarPulsado && lector.booLeerLinea(linea, posicion)) {
                if (lector.lngBytesLeidos() - mostrados >= paso) avanzar();
                const std::string registro = strRegistroDeLinea(linea, booInternet_);
                if (registro.empty()) continue;
                const std::string formato = objVisor.strObtenerFormato(registro);
                if (formato.empty()) continue;
                if (nodos.empty() && objVisor.booExclusivoColectivas(formato)) tipos.booFicheroColectivo = true;
                auto datos = datosTipos.find(formato);
                if (datos == datosTipos.end())
                    datos = datosTipos
                                .emplace(formato, DatosTipo{objVisor.strObtenerCampoContenido(formato),
                                                            objVisor.strObtenerDescripcion(formato),
                                                            objVisor.strObtenerTipoPadre(formato)})
                                .first;
                const std::string clave = "K_" + std::to_string(nodos.size() + 1);
                const std::string texto =
                    datos->second.descripcion + ": " +
                    vb::Trim(objVisor.strObtenerValorCampo(registro, datos->second.campo, formato));
                auto* nodo = new QTreeWidgetItem();
                if (datos->second.padre == "RAIZ") {
                    raices.push_back(nodo);
                } else {
                    const std::string clavePadre = tipos.strValorUltimaInsercion(datos->second.padre);
                    const std::size_t numero = numeroClave(clavePadre);
                    if (numero == 0 || numero > nodos.size()) {
                        delete nodo;
                        vb::raise(35601, "No se encontró el elemento '" + clavePadre + "'");
                    }
                    nodos[numero - 1]->addChild(nodo);
                }
                nodo->setText(0, q(texto));
                nodo->setData(0, Qt::UserRole, static_cast<qlonglong>(posicion));
                nodos.push_back(nodo);
                tipos.strValorUltimaInsercion(formato, clave);
            }
            if (!avance.booCancelarPulsado) avanzar();
        } catch (...) {
            entregar();
            avance.Descargar(false);
            throw;
        }
        entregar();
        avance.Descargar(false);
        return true;
    });
}
