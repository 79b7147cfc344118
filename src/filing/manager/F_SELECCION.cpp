#include "filing/manager/F_SELECCION.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>

#include "common/ui/VentanaMensajesQt.h"
#include "filing/errortree/ImagenImpresora.h"
#include "filing/manager/F_ORDEN.h"
#include "filing/manager/clsGesPresentacion.h"
#include "platform/print/Printer.h"
#include "platform/qtui/FormControls.h"
#include "platform/qtui/Placement.h"
#include "platform/qtui/ScreenFont.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "screens/runtime/UTL_IMP.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

const char* const SinObjetoPresentacion = "No se ha establecido el objeto presentacion";

template <class F>
void silencioso(F&& accion) {
    try {
        accion();
    } catch (...) {
    }
}

// The pictures of the filing buttons: a printer and a globe.
QIcon imagen(bool internet) {
    if (!internet) return imagenImpresora(24);
    QPixmap lienzo(24, 24);
    lienzo.fill(Qt::transparent);
    QPainter p(&lienzo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 70, 160), 2));
    p.setBrush(QColor(200, 225, 255));
    p.drawEllipse(2, 2, 20, 20);
    p.drawEllipse(8, 2, 8, 20);
    p.drawLine(2, 12, 22, 12);
    return QIcon(lienzo);
}

QLabel* etiqueta(QWidget* padre, const char* nombre, int indice, const char* texto, const char* clave) {
    auto* lbl = new QLabel(q(texto), padre);
    qtui::setControlName(*lbl, nombre, indice);
    if (clave) qtui::setTag(*lbl, clave);
    qtui::applyFont(*lbl, "Small Fonts", 6.75);
    lbl->setWordWrap(true);
    return lbl;
}

// A caption wider than its button goes on two lines, as a graphical button wraps it.
void partirTexto(QToolButton& boton) {
    const QString texto = boton.text();
    const int espacio = texto.lastIndexOf(' ');
    if (espacio > 0 && boton.fontMetrics().horizontalAdvance(texto) > boton.width() - 6)
        boton.setText(texto.left(espacio) + "\n" + texto.mid(espacio + 1));
}

}  // namespace

F_SELECCION::F_SELECCION(clsGesPresentacion& gestor, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      objGesPresentacion_(gestor) {
    qtui::setControlName(*this, "F_SELECCION");
    fra_ = new QGroupBox(this);
    qtui::setControlName(*fra_, "fra");
    qtui::placeTwips(*fra_, 30, 90, 11205, 7155);
    QLabel* combo0 = etiqueta(fra_, "lblCombo", 0, "...", nullptr);
    qtui::placeTwips(*combo0, 210, 240, 1605, 225);
    lblCombo_.push_back(combo0);
    auto* cbo = new QComboBox(fra_);
    qtui::setControlName(*cbo, "cboSeleccion", 0);
    qtui::placeTwips(*cbo, 180, 480, 1515, 315);
    cboSeleccion_.push_back(cbo);
    QObject::connect(cbo, &QComboBox::currentIndexChanged, this, [this] { ClickFiltro(0); });
    const auto boton = [&](const char* nombre, const char* texto, const char* clave, double l, double w) {
        auto* b = new QToolButton(fra_);
        qtui::setControlName(*b, nombre);
        qtui::setTag(*b, clave);
        b->setText(q(texto));
        qtui::applyFont(*b, "Small Fonts", 6.75);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        qtui::placeTwips(*b, l, 270, w, 555);
        return b;
    };
    cmdSelAll_ = boton("cmdSelAll", "Seleccionar Todas _", "M_SEL_TODAS", 8880, 1035);
    cmdImprimirLista_ = boton("cmdImprimirLista", "Imprimir Lista_", "M_LISTA", 9930, 1005);
    lstPresentacion_ = new QTreeWidget(fra_);
    qtui::setControlName(*lstPresentacion_, "lstPresentacion");
    qtui::placeTwips(*lstPresentacion_, 150, 900, 10815, 5235);
    lbl_[4] = etiqueta(fra_, "lbl", 4, "...", "M_TECLAS");
    QFont subrayada = lbl_[4]->font();
    subrayada.setUnderline(true);
    lbl_[4]->setFont(subrayada);
    qtui::placeTwips(*lbl_[4], 150, 6150, 10800, 270);
    const auto comando = [&](int i, const char* texto, const char* clave, double l, double w) {
        cmd_[i] = new QPushButton(q(texto), fra_);
        qtui::setControlName(*cmd_[i], "cmd", i);
        if (clave) qtui::setTag(*cmd_[i], clave);
        cmd_[i]->setAutoDefault(false);
        qtui::placeTwips(*cmd_[i], l, 6480, w, 465);
        QObject::connect(cmd_[i], &QPushButton::clicked, this, [this, i] { Comando(i); });
    };
    comando(0, "Ordenar por ... _", "M_ORDENAR", 150, 1695);
    lbl_[0] = etiqueta(fra_, "lbl", 0, "...", nullptr);
    lbl_[0]->setStyleSheet("color: rgb(0, 0, 128);");
    qtui::placeTwips(*lbl_[0], 1920, 6435, 1800, 660);
    comando(3, "€", nullptr, 3735, 495);
    lbl_[3] = etiqueta(fra_, "lbl", 3, "Modificar Forma de Pago_", "M_FORMA_PAGO");
    qtui::placeTwips(*lbl_[3], 4275, 6495, 1095, 495);
    comando(1, "", nullptr, 5400, 495);
    cmd_[1]->setIcon(imagen(false));
    lbl_[1] = etiqueta(fra_, "lbl", 1, "IMPRIMIR declaraciones _", "M_IMPRIMIR");
    qtui::placeTwips(*lbl_[1], 5970, 6540, 1215, 525);
    comando(2, "", nullptr, 7260, 495);
    cmd_[2]->setIcon(imagen(true));
    lbl_[2] = etiqueta(fra_, "lbl", 2, "Obtener fichero para presentar por INTERNET _", "M_INTERNET");
    qtui::placeTwips(*lbl_[2], 7800, 6540, 1905, 525);
    comando(4, "&Salir_", "M_SALIR", 9810, 1125);
    for (int i : {1, 2, 3}) {
        QFont negrita = lbl_[i]->font();
        negrita.setBold(true);
        lbl_[i]->setFont(negrita);
    }
    cmd_[3]->hide();
    lbl_[3]->hide();
    QObject::connect(cmdSelAll_, &QToolButton::clicked, this, [this] { silencioso([&] { lista_.SeleccionarTodos(); }); });
    QObject::connect(cmdImprimirLista_, &QToolButton::clicked, this, [this] { silencioso([&] { ImprimirLista(); }); });
    qtui::placeTwips(*this, 0, 0, 11295, 7305);
    setFixedSize(size());
}

F_SELECCION::~F_SELECCION() = default;

std::string F_SELECCION::caption() const { return objGesPresentacion_.strCaption; }

void F_SELECCION::showEvent(QShowEvent* evento) {
    qtui::mantenerSobrePropietario(*this);
    if (!cargado_) qtui::centrarEnPantalla(*this);
    QDialog::showEvent(evento);
    if (cargado_) return;
    cargado_ = true;
    cargar();
}

void F_SELECCION::cargar() {
    ui::StepRunner pasos("Form Load");
    pasos.step([&] { manejador_.InicializarFormularioNormal(this); });
    pasos.step([&] {
        manejador_.AsignarControlAdaptable(fra_, true, true, false, false);
        manejador_.AsignarControlAdaptable(lstPresentacion_, true, true, false, false);
        for (int i = 0; i < 5; ++i) {
            manejador_.AsignarControlAdaptable(cmd_[i], false, false, false, true);
            manejador_.AsignarControlAdaptable(lbl_[i], false, false, false, true);
        }
        manejador_.AsignarControlAdaptable(cmdImprimirLista_, false, false, true, false);
        manejador_.AsignarControlAdaptable(cmdSelAll_, false, false, true, false);
        manejador_.AsignarControlAdaptable(cmd_[4], false, false, true, false);
    });
    booCargando_ = true;
    InicializarPantalla();
    CargarLista();
    booCargando_ = false;
}

void F_SELECCION::InicializarPantalla() {
    ui::StepRunner pasos("Inicializar Pantalla");
    clsGesPresentacion& g = objGesPresentacion_;
    pasos.step([&] { setWindowTitle(q(g.strCaption)); });
    pasos.step([&] {
        VentanaMensajesQt ventana(this);
        g.objGestorMensajes->CargarMensajes(ventana, "");
    });
    pasos.step([&] {
        cmd_[3]->setEnabled(g.booHabilitarFormaPago);
        cmd_[3]->setVisible(g.booHabilitarFormaPago);
        lbl_[3]->setEnabled(g.booHabilitarFormaPago);
        lbl_[3]->setVisible(g.booHabilitarFormaPago);
        cmd_[2]->setEnabled(g.booHabilitarInternet);
        cmd_[2]->setVisible(g.booHabilitarInternet);
        lbl_[2]->setEnabled(g.booHabilitarInternet);
        lbl_[2]->setVisible(g.booHabilitarInternet);
    });
    pasos.step([&] {
        for (QToolButton* boton : {cmdSelAll_, cmdImprimirLista_}) partirTexto(*boton);
    });
    pasos.step([&] {
        cmdImprimirLista_->setToolTip(q(g.objGestorMensajes->strMensaje("M_IMPRIMIR_LISTA")));
        cmdSelAll_->setToolTip(q(g.objGestorMensajes->strMensaje("M_SELECCIONAR_TODAS")));
    });
    pasos.step([&] {
        lista_.strFicheroConfiguracion = g.strFicConfiguracion;
        lista_.Conectar(lstPresentacion_, true, false);
    });
    for (const auto& campo : g.colCampos)
        pasos.step([&] { lista_.booAgregarColumna(campo->strTitulo, -1, campo->lngColAlignment(), campo->booVisible); });
    // Titles fit their columns until the user's own widths are read back.
    pasos.step([&] {
        const QFontMetrics medida = lstPresentacion_->fontMetrics();
        int c = 0;
        for (const auto& campo : g.colCampos) {
            if (!campo->booVisible) continue;
            const int titulo = medida.horizontalAdvance(q(campo->strTitulo));
            const int valores = medida.horizontalAdvance('0') * static_cast<int>(std::min<long>(campo->lngLongitud, 24));
            lstPresentacion_->setColumnWidth(c++, std::max(titulo, valores) + 16);
        }
    });
    pasos.step([&] {
        std::string fichero;
        lista_.CargarConfiguracion(fichero);
    });
    for (long i = 0; i < g.colCombos.count(); ++i) {
        const auto& combo = g.colCombos[i + 1];
        pasos.step([&] {
            if (i > 0) {
                QComboBox* anterior = cboSeleccion_.back();
                auto* cbo = new QComboBox(fra_);
                qtui::setControlName(*cbo, "cboSeleccion", static_cast<int>(i));
                cbo->setFont(cboSeleccion_[0]->font());
                cbo->setGeometry(anterior->x() + anterior->width() + qtui::twipsToPixels(100), cboSeleccion_[0]->y(),
                                 cboSeleccion_[0]->width(), cboSeleccion_[0]->height());
                auto* lbl = new QLabel(fra_);
                qtui::setControlName(*lbl, "lblCombo", static_cast<int>(i));
                lbl->setFont(lblCombo_[0]->font());
                lbl->setGeometry(cbo->x(), lblCombo_[0]->y(), lblCombo_[0]->width(), lblCombo_[0]->height());
                QWidget::setTabOrder(anterior, cbo);
                cboSeleccion_.push_back(cbo);
                lblCombo_.push_back(lbl);
                const int indice = static_cast<int>(i);
                QObject::connect(cbo, &QComboBox::currentIndexChanged, this, [this, indice] { ClickFiltro(indice); });
                cbo->show();
                lbl->show();
            }
            QComboBox* cbo = cboSeleccion_[static_cast<std::size_t>(i)];
            QLabel* lbl = lblCombo_[static_cast<std::size_t>(i)];
            if (combo->lngAnchura > 0) {
                cbo->resize(qtui::twipsToPixels(combo->lngAnchura), cbo->height());
                lbl->resize(qtui::twipsToPixels(combo->lngAnchura), lbl->height());
            }
            lbl->setText(q(combo->strDescripcion));
            combo->CargarComboBox(cbo);
        });
    }
}

void F_SELECCION::CargarLista() {
    ui::StepRunner pasos("Cargar Lista");
    clsGesPresentacion& g = objGesPresentacion_;
    const bool anterior = booCargando_;
    booCargando_ = true;
    {
        ui::BusyPointer reloj;
        pasos.step([&] {
            lista_.Clear();
            g.booCargarDeclaraciones();
        });
        for (const FilaConsulta& fila : g.colDeclaraciones) pasos.step([&] { lista_.booAgregarFila(fila, ""); });
        pasos.step([&] { lbl_[0]->setText(q(g.strListaOrdenacion())); });
        pasos.step([&] {
            const bool hayFilas = !g.colDeclaraciones.empty();
            for (QWidget* w : std::initializer_list<QWidget*>{cmd_[1], lbl_[1], cmd_[2], lbl_[2]}) w->setEnabled(hayFilas);
            if (g.booHabilitarFormaPago) {
                cmd_[3]->setEnabled(hayFilas);
                lbl_[3]->setEnabled(hayFilas);
            }
        });
    }
    booCargando_ = anterior;
}

void F_SELECCION::ClickFiltro(int indice) {
    silencioso([&] {
        if (booCargando_) return;
        objGesPresentacion_.colCombos[indice + 1]->lngValorSeleccionado(cboSeleccion_[static_cast<std::size_t>(indice)]->currentIndex());
        CargarLista();
    });
}

void F_SELECCION::RecargarFiltros() {
    booCargando_ = true;
    for (long i = 1; i <= objGesPresentacion_.colCombos.count(); ++i)
        ui::trappedBool("", [&] {
            const auto& combo = objGesPresentacion_.colCombos[i];
            combo->CargarValores();
            combo->CargarComboBox(cboSeleccion_.at(static_cast<std::size_t>(i - 1)));
            return true;
        });
    booCargando_ = false;
}

void F_SELECCION::Comando(int indice) {
    ui::trappedBool("cmd Click", [&] {
        colSeleccionados_.clear();
        lista_.booElementosSeleccionados(colSeleccionados_);
        switch (indice) {
            case 0: {
                F_ORDEN orden(objGesPresentacion_, this);
                orden.exec();
                if (orden.booDatosModificados) CargarLista();
                break;
            }
            case 1: Presentar("P"); break;
            case 2: Presentar("I"); break;
            case 3: CambiarFormaPago(); break;
            case 4: close(); break;
            default: break;
        }
        return true;
    });
}

void F_SELECCION::Presentar(const std::string& tipoPedido) {
    clsGesPresentacion& g = objGesPresentacion_;
    if (g.colDeclaraciones.empty()) return;
    std::string tipo = tipoPedido;
    bool fallo = false;
    DatosPresentacion datos;
    const auto paso = [&](auto&& accion) {
        try {
            accion();
        } catch (...) {
            ui::showFailure("cmd Click", ui::describeCurrentException());
            fallo = true;
        }
    };
    paso([&] {
        for (long posicion : colSeleccionados_) datos.push_back(&g.colDeclaraciones[posicion]);
    });
    if (!g.objPresentacion) {
        ui::msgBox(SinObjetoPresentacion, ui::style::Information, caption());
        fallo = true;
    }
    booPresentando_ = true;
    UTL_BAS::GuardarEstadoControlesFormulario(this, estados_, true);
    if (!fallo)
        paso([&] {
            vb::Collection<std::string> errores;
            if (!g.objPresentacion->booValidarSeleccion(datos, tipo, errores)) {
                ui::msgBox(errores.empty() ? std::string() : errores[1], ui::style::Information, caption());
                fallo = true;
            }
        });
    if (!fallo)
        paso([&] {
            bool refrescar = false;
            if (!g.objPresentacion->booRealizarPresentacion(datos, tipo, refrescar, g)) fallo = true;
            if (refrescar) {
                RecargarFiltros();
                CargarLista();
            }
        });
    if (!fallo && tipoPedido == "I") paso([&] { g.booMostrarConexionNarvesNet(); });
    UTL_BAS::RestaurarEstadoControlesFormulario(this, estados_);
    booPresentando_ = false;
}

void F_SELECCION::CambiarFormaPago() {
    clsGesPresentacion& g = objGesPresentacion_;
    if (g.colDeclaraciones.empty() || colSeleccionados_.empty()) return;
    if (colSeleccionados_.count() > 1) {
        ui::msgBox(g.objGestorMensajes->strMensaje("M_FP_SELUNA"), ui::style::Information,
                   g.strIdioma == "C" ? "Cambiar Forma de Pago" : "Aldatu Ordainera");
        return;
    }
    const long posicion = colSeleccionados_[1];
    const FilaConsulta& fila = g.colDeclaraciones[posicion];
    if (!g.objPresentacion) {
        ui::msgBox(SinObjetoPresentacion, ui::style::Information, caption());
        return;
    }
    if (g.objPresentacion->booModificarFormaPago(g, fila)) {
        CargarLista();
        lista_.SeleccionarFila(posicion);
    }
}

void F_SELECCION::resizeEvent(QResizeEvent* evento) {
    QDialog::resizeEvent(evento);
    if (cargado_) silencioso([&] { manejador_.Resize(this); });
}

void F_SELECCION::closeEvent(QCloseEvent* evento) {
    if (booPresentando_) {
        evento->ignore();
        return;
    }
    QDialog::closeEvent(evento);
}

void F_SELECCION::reject() {
    if (!booPresentando_) QDialog::reject();
}

void F_SELECCION::done(int resultado) {
    // Closing is refused while the host is filing.
    if (booPresentando_) return;
    silencioso([&] {
        std::string fichero;
        lista_.GuardarConfiguracion(fichero);
    });
    booActivo = false;
    QDialog::done(resultado);
}

std::string F_SELECCION::strLineaCabecera() {
    return ui::trapped<std::string>("", {}, [&] {
        std::string linea = vb::Space(5);
        for (const auto& campo : objGesPresentacion_.colCampos)
            if (campo->booVisible) linea += " " + campo->strValorFormateado(campo->strTitulo);
        return linea + vb::Space(5);
    });
}

std::string F_SELECCION::strLineaFila(const FilaConsulta& fila) {
    return ui::trapped<std::string>("", {}, [&] {
        std::string linea = vb::Space(5);
        for (const auto& campo : objGesPresentacion_.colCampos)
            if (campo->booVisible) linea += " " + campo->strValorFormateado(fila.item(campo->strCampoTabla()));
        return linea;
    });
}

std::vector<std::string> F_SELECCION::LineasListado() {
    clsGesPresentacion& g = objGesPresentacion_;
    const std::string cabecera = strLineaCabecera();
    const std::string regla = vb::String(vb::Len(cabecera), "-");
    std::vector<std::string> lineas = {regla, vb::Space(5) + g.objGestorMensajes->strMensaje("M_IMPRESO_TITULO"), regla,
                                       cabecera, regla, ""};
    for (const FilaConsulta& fila : g.colDeclaraciones) lineas.push_back(strLineaFila(fila));
    lineas.push_back("");
    lineas.push_back(regla);
    lineas.push_back(vb::Space(5) + g.objGestorMensajes->strMensaje("M_IMPRESO_NUMERO") + ": " +
                     std::to_string(g.colDeclaraciones.count()));
    lineas.push_back(regla);
    return lineas;
}

void F_SELECCION::ImprimirLista() {
    if (print::Printer::installedPrinters().empty()) return;
    ui::BusyPointer reloj;
    ui::trappedBool("Imprimir Lista", [&] {
        const std::vector<std::string> lineas = LineasListado();
        print::Printer& impresora = print::printer();
        impresora.setDocumentName(caption());
        impresora.setOrientation(static_cast<int>(print::Orientation::Landscape));
        for (const std::string& linea : lineas) UTL_IMP::ImprimirCadena(false, linea, 8);
        impresora.endDoc();
        return true;
    });
}
