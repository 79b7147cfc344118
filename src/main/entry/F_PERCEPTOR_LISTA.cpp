/*
 * Builds the recipient list of one declarant, loads its rows with a validation mark and runs the
 * commands on them. The first show triggers Cargar, which sets up the list control and ends in
 * CargarLista; commands that change data go back through CargarLista, which also drops the stored
 * marks BeforeShow works from. Cmd_Click copies the selected row into a Clave and hands it to the
 * command. Datos must hold the RETENEDOR object before the first show and DEC_190 before an edit.
 * An edit waits with the list still open to the user, so the list may be gone when it ends.
 */
#include "main/entry/F_PERCEPTOR_LISTA.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "common/UTL_FIC.h"
#include "data/catalogs/clsListaErrores.h"
#include "data/catalogs/clsRegError.h"
#include "main/entry/DisenoFormulario.h"
#include "main/entry/F_PERCEPTOR.h"
#include "main/entry/clsModNifPantalla.h"
#include "main/model/FuncionesEntidad.h"
#include "main/model/TELVO_MAIN.h"
#include "main/model/clsGestorMarcas.h"
#include "platform/qtui/Escudo.h"
#include "platform/qtui/FormControls.h"
#include "platform/qtui/ScreenFont.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "screens/grid/ctrlLista.h"
#include "screens/runtime/clsGestorPantallas.h"

namespace {
// Keys of the declarant and the recipient in a DatosObjetos. Editar files the recipient under PER
// in the edit screen and reads the stored one back under the same key.
const std::string R = "RETENEDOR";
const std::string PER = "PERCEPTOR";
const char* const Titulo = "Lista de Perceptores";
}  // namespace

// Only the controls are built here. Datos and strIdioma are filled in by the caller after
// construction, so whatever depends on them waits for showEvent.
F_PERCEPTOR_LISTA::F_PERCEPTOR_LISTA(ServiciosPantallas& p_Servicios, QWidget* p_Padre)
    : QDialog(p_Padre), p(p_Servicios), objPerceptor(p_Servicios.Modelo) {
    qtui::setControlName(*this, "F_PERCEPTOR_LISTA");
    qtui::applyFont(*this, "MS Sans Serif", 8.25);
    Disenar();
}

F_PERCEPTOR_LISTA::~F_PERCEPTOR_LISTA() = default;

void F_PERCEPTOR_LISTA::Disenar() {
    setWindowTitle("Perceptores_");
    // Sizes are in twips, 15 to a pixel at 96 dpi, so 8550 by 5730 is 570 by 382 pixels.
    qtui::placeTwips(*this, 0, 0, 8550, 5730);
    Mnuvacip = new QMenu(QString(), this);
    Mnuvacip->setObjectName("Mnuvacip");
    DisenoFormulario f(*this);
    Fra[0] = f.marco("Fra", 0, "", 60, 60, 8415, 5565);
    Fra[0]->setFlat(true);
    const DisenoFormulario g = f.dentro(*Fra[0]);
    qtui::mostrarEscudo(*g.etiqueta("imgEscudo", -1, "", 90, 180, 315, 315));
    lblTitulo[0] = g.titulo("Perceptores_", 420, 180, 7935);
    lblDat[0] = g.etiqueta("lblDat", 0, "", 210, 540, 7900, 255);
    qtui::applyFont(*lblDat[0], "MS Sans Serif", 9.75, true);
    grdPerceptores = new grid::ctrlLista(Fra[0]);
    qtui::setControlName(*grdPerceptores, "grdPerceptores");
    qtui::placeTwips(*grdPerceptores, 135, 840, 6750, 4620);
    struct Boton {
        int indice, top, alto;
        const char* texto;
    };
    // The rows stand in screen order from top to bottom, while the first number is the command
    // that Cmd_Click switches on. That is why 3 (NIF change) sits between 1 and 2.
    for (const Boton& b : {Boton{0, 1020, 405, "&Nuevo_"}, Boton{1, 1470, 405, "&Modificar_"},
                           Boton{3, 1920, 405, "Modificar N&IF_"}, Boton{2, 2370, 405, "&Eliminar_"},
                           Boton{5, 2895, 600, "10T"}, Boton{4, 4950, 405, "&Salir_"}}) {
        cmd[b.indice] = g.boton("cmd", b.indice, b.texto, 6990, b.top, 1275, b.alto);
        // The index is copied for the lambda because b refers to a temporary list that is gone
        // when the loop ends, long before a click.
        const int i = b.indice;
        connect(cmd[i], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
    }
    lblDat[1] = g.etiqueta("lblDat", 1, "Certificados 10T_", 6990, 3540, 1275, 420);
    lblDat[1]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblDat[1]->setWordWrap(true);
    // A double click acts as the Modify button. Exceptions end here because they must not pass out
    // of a Qt slot into the event loop.
    connect(grdPerceptores, &grid::ctrlLista::DblClick, this, [this] {
        try {
            Cmd_Click(1);
        } catch (...) {
        }
    });
    connect(grdPerceptores, &grid::ctrlLista::BeforeShow, this, [this](grid::Fila& fila) { BeforeShow(fila); });
    // The titles are read from the labels at print time, so the printout carries the declarant's
    // NIF and name that Cargar puts in lblDat[0].
    connect(grdPerceptores, &grid::ctrlLista::BeforePrint, this, [this] {
        try {
            grdPerceptores->TipoImpresion = 1;
            grdPerceptores->strTituloImpresion = lblTitulo[0]->text().toStdString();
            grdPerceptores->strSubTituloImpresion = lblDat[0]->text().toStdString();
            grdPerceptores->strTituloModelo = "190";
            grdPerceptores->intTamañoFuenteImpresion = 9;
        } catch (...) {
        }
    });
}

void F_PERCEPTOR_LISTA::Cerrar() {
    // As the main window's child, its child window goes with it.
    if (auto* ventana = qobject_cast<QMdiSubWindow*>(parentWidget()))
        ventana->close();
    else
        close();
}

std::string F_PERCEPTOR_LISTA::strMensaje(const std::string& p_strGrupo, std::int32_t p_lngNumero) const {
    return TELVO_MAIN::strObtenerMensaje(p.Modelo.GestorMensajes, p_strGrupo, p_lngNumero, strIdioma);
}

std::string F_PERCEPTOR_LISTA::strNifRetenedor() const {
    return modelo::strValor(p.Modelo, R, "NIF", Datos.item(R));
}

void F_PERCEPTOR_LISTA::Cargar() {
    ui::StepRunner pasos("Carga Formulario");
    pasos.step([&] {
        p.GestorPantallas.Definiciones.item("F_PERCEPTOR_LISTA").booInicializarPantalla(this, strIdioma, false);
    });
    pasos.step([&] {
        lblDat[0]->setText(QString::fromStdString(" " + strMensaje("GRP", 2) + "  " + strNifRetenedor() + " - " +
                                                  modelo::strValor(p.Modelo, R, "NOMBRE", Datos.item(R))));
    });
    pasos.step([&] {
        grid::PropiedadesLista propiedades;
        propiedades.WidthLista = 6435;
        propiedades.HeightLista = 3670;
        grdPerceptores->LeerPropiedades(propiedades);
        grdPerceptores->AnchoControl(6750);
        grdPerceptores->AltoControl(4770);
    });
    pasos.step([&] {
        grdPerceptores->FicheroINI(UTL_FIC::strComponerRuta(p.strCarpetaPrograma, "TELVO_2006.INI"));
        grdPerceptores->objFormulario(this);
        grdPerceptores->Idioma(strIdioma);
    });
    pasos.step([&] {
        // Commands 0 and 4 are left out because New and Exit work without a selected row;
        // Cmd_Click demands one for the four listed here.
        for (int i : {1, 2, 3, 5}) grdPerceptores->AddControlDependiente("cmd", i);
        grdPerceptores->AddControlDependiente("lblDat", 1);
    });
    pasos.step([&] {
        grdPerceptores->BDRead(p.BDCatalogo);
        grdPerceptores->BDWrite(p.Modelo.BDEscritura.Dtb());
    });
    pasos.step([&] {
        grdPerceptores->Rows(18);
        grdPerceptores->VisibleNReg(true);
        grdPerceptores->VisibleSel(false);
    });
    pasos.step([&] { grdPerceptores->ConfigurarLista("LST02_ITEM"); });
    // The condition is passed as SQL text without parameters, so the NIF has to be quoted. It is
    // set before the load below to limit the rows to this declarant.
    pasos.step([&] { grdPerceptores->strSQLWhere("NIF_RET = " + db::quoteText(strNifRetenedor())); });
    pasos.step([&] {
        // This is a copy of the selection, so the pointer handed to CargarLista stays valid while
        // the control reloads its rows.
        const std::optional<grid::Elemento> actual = grdPerceptores->colElementoSeleccionado();
        CargarLista(actual ? &*actual : nullptr);
    });
}

void F_PERCEPTOR_LISTA::showEvent(QShowEvent* p_Evento) {
    QDialog::showEvent(p_Evento);
    // A window can be shown more than once; the flag keeps the setup to the first time.
    if (!cargado_) {
        cargado_ = true;
        Cargar();
    }
    // The zero timer puts Activar off until control is back in the event loop, after this show
    // event is done. With this as its context, the call is dropped if the list is destroyed first.
    QTimer::singleShot(0, this, [this] { Activar(); });
}

void F_PERCEPTOR_LISTA::changeEvent(QEvent* p_Evento) {
    QDialog::changeEvent(p_Evento);
    // The event also comes when the window loses activation, hence the isActiveWindow test. The
    // flag ignores activations that arrive before the first show.
    if (p_Evento->type() == QEvent::ActivationChange && isActiveWindow() && cargado_) Activar();
}

void F_PERCEPTOR_LISTA::Activar() {
    // The pending events may close the list (its child window goes with it).
    const QPointer<F_PERCEPTOR_LISTA> vivo(this);
    try {
        QCoreApplication::processEvents();
        // vivo is a local that Qt sets to null when the list is destroyed, so it can still be read
        // when the members no longer can.
        if (!vivo) return;
        grdPerceptores->strNumRegistros(vb::Trim(strMensaje("GRP", 7)));
    } catch (...) {
    }
}

void F_PERCEPTOR_LISTA::closeEvent(QCloseEvent* p_Evento) {
    // A failure while the control shuts down is swallowed so that the base class still handles the
    // close.
    try {
        grdPerceptores->Terminar();
    } catch (...) {
    }
    QDialog::closeEvent(p_Evento);
}

void F_PERCEPTOR_LISTA::resizeEvent(QResizeEvent* p_Evento) {
    QDialog::resizeEvent(p_Evento);
    ui::trappedBool("Carga...", [&] {
        // Centres the frame across the window and places it one button height above the vertical
        // centre, but not above the top edge. With a window 600 pixels high, a frame of 371 and a
        // button of 27, the top is 114 - 27 = 87.
        Fra[0]->move((width() - Fra[0]->width()) / 2, std::max(0, (height() - Fra[0]->height()) / 2 - cmd[0]->height()));
        return true;
    });
}

void F_PERCEPTOR_LISTA::keyPressEvent(QKeyEvent* p_Evento) {
    if (p_Evento->matches(QKeySequence::Cancel)) {
        p_Evento->accept();
        return;
    }
    QDialog::keyPressEvent(p_Evento);
}

void F_PERCEPTOR_LISTA::CargarLista(const grid::Elemento* p_Valores) {
    ui::StepRunner pasos("Cargar lista");
    // The marks go first because BeforeShow uses a stored mark without validating again; otherwise
    // an edited recipient would keep its old mark after the reload.
    pasos.step([&] { objMarcas.Vaciar(); });
    pasos.step([&] { grdPerceptores->CargarDatos(); });
    pasos.step([&] { grdPerceptores->Posicionar(p_Valores); });
}

void F_PERCEPTOR_LISTA::Cmd_Click(int p_intIndice) {
    ui::StepRunner pasos(Titulo);
    if (p_intIndice == 4) {
        pasos.step([&] {
            // The hook may be unset. It is called before Cerrar, while Datos is still sure to
            // exist.
            if (p.ListaRetenedores) p.ListaRetenedores(Datos.item(R), true, strIdioma);
        });
        Cerrar();
        return;
    }
    // For a new recipient the key keeps an empty NIF and the default COD_PER of 1; only COD_REP is
    // filled in, with "0".
    Clave c;
    bool seguir = true;
    pasos.step([&] {
        if (p_intIndice == 0) {
            c.strCodRep = "0";
            return;
        }
        const auto& elegido = grdPerceptores->colElementoSeleccionado();
        if (grdPerceptores->lngNumRegistros() < 1 || !elegido || elegido->empty()) {
            // A return inside the step leaves only the lambda, so this flag carries the stop out
            // to the method.
            seguir = false;
            return;
        }
        c.strNif = elegido->item("NIF").toString();
        c.strCodRep = elegido->item("COD_REP").toString();
        c.lngCodPer = elegido->item("COD_PER").toLong();
        c.strNombre = elegido->item("NOMBRE").toString();
    });
    if (!seguir) return;
    // The command must stay the last thing done here: Editar can return after the list has been
    // destroyed, and from then on no member may be touched.
    pasos.step([&] {
        switch (p_intIndice) {
            case 0:
            case 1: Editar(c, p_intIndice == 0); break;
            case 2: Eliminar(c); break;
            case 3: CambiarNif(c); break;
            case 5: Certificados10T(); break;
            default: break;
        }
    });
}

void F_PERCEPTOR_LISTA::Editar(const Clave& c, bool p_booAlta) {
    ValoresObjeto perceptor;
    objPerceptor.booBAS_MEM(perceptor, Datos.item(R), c.strNif, c.strCodRep, c.lngCodPer);
    auto edicion = std::make_unique<F_PERCEPTOR>(p);
    edicion->strIdioma = strIdioma;
    if (p_booAlta) edicion->booAlta = true;
    // The edit screen gets its own copies of the declarant and of DEC_190, so what it changes in
    // them does not reach the list's Datos.
    edicion->Datos.add(ValoresObjeto(Datos.item(R)), R);
    edicion->Datos.add(ValoresObjeto(Datos.item("DEC_190")), "DEC_190");
    edicion->Datos.add(std::move(perceptor), PER);
    FormularioEntrada::MostrarHija(*edicion, p);
    // The list may be closed while it waits (as the main window's child, the user can reach it).
    const QPointer<F_PERCEPTOR_LISTA> vivo(this);
    edicion->EsperarMientrasActivo();
    // From here only locals may be used if the list is gone. The edit screen is handed to Liberar
    // on both ways out.
    if (!vivo) {
        FormularioEntrada::Liberar(std::move(edicion));
        return;
    }
    grid::Elemento posicion;
    if (edicion->DatosGrabados) {
        // The row to return to is taken from the stored values and not from c, since the edit may
        // have changed the NIF and a new recipient had no key of its own before.
        const ValoresObjeto& grabado = edicion->DatosGrabados->item(PER);
        grdPerceptores->InicializarColeccionSeleccion(posicion);
        for (const char* clave : {"NIF", "COD_REP", "COD_PER"})
            grid::ctrlLista::ModificarCampoElementoSel(posicion, clave, grabado.item(clave).toString());
    }
    if (edicion->booAceptar) CargarLista(&posicion);
    FormularioEntrada::Liberar(std::move(edicion));
}

void F_PERCEPTOR_LISTA::Eliminar(const Clave& c) {
    if (ui::msgBox(strMensaje("PAN", 3), ui::style::YesNo | ui::style::Question, strMensaje("PAN", 7)) !=
        ui::Answer::Yes)
        return;
    // The whole recipient is read again by its key, because the selected row supplies just the key
    // fields and the name while booELIMINAR takes the full object.
    ValoresObjeto perceptor;
    objPerceptor.booBAS_MEM(perceptor, Datos.item(R), c.strNif, c.strCodRep, c.lngCodPer);
    objPerceptor.booELIMINAR(perceptor, Datos.item(R), strIdioma);
    // The deleted row can't be found again, so no position is passed.
    CargarLista(nullptr);
}

void F_PERCEPTOR_LISTA::CambiarNif(const Clave& c) {
    const std::string titulo = lblTitulo[0]->text().toStdString();
    // Set only when the dialog ends without a change, which leaves the list as it is. The other
    // paths reload it, with an empty position after a refusal.
    bool sinCambio = false;
    grid::Elemento posicion;
    if (p.ConectarAccesoExclusivo && !p.ConectarAccesoExclusivo()) {
        ui::msgBox(strMensaje("PAN", 19), ui::style::Information, titulo);
    } else {
        // A recipient with a COD_REP above zero is turned away: "0" goes on to the dialog, "1"
        // gets the message.
        if (vb::Val(c.strCodRep) > 0) {
            ui::msgBox(strMensaje("PAN", 64), ui::style::Information, titulo);
        } else {
            clsModNifPantalla cambio(p, this);
            F_NIF& dialogo = *cambio.frmNif;
            dialogo.strNif = c.strNif;
            dialogo.strIdioma = strIdioma;
            dialogo.strMensajeDup = strMensaje("CLS", 2);
            dialogo.strTabla = PER;
            dialogo.strCampo = "NIF";
            // Gives the dialog the declarant's own NIF. The message set for a forbidden NIF, CLS
            // 5, is the one the edit screen shows when that NIF is typed for a recipient.
            dialogo.booAgregarNif(strNifRetenedor(), "");
            dialogo.strMensajeProhibido = strMensaje("CLS", 5);
            dialogo.strcampoOpcional = "COD_PER";
            dialogo.varValorOpcional = vb::Variant(c.lngCodPer);
            cambio.ModificarNif();
            if (dialogo.booModificado) {
                grdPerceptores->InicializarColeccionSeleccion(posicion);
                grid::ctrlLista::ModificarCampoElementoSel(posicion, "NIF", dialogo.strNif);
                grid::ctrlLista::ModificarCampoElementoSel(posicion, "COD_REP", c.strCodRep);
                grid::ctrlLista::ModificarCampoElementoSel(posicion, "COD_PER", std::to_string(c.lngCodPer));
                grid::ctrlLista::ModificarCampoElementoSel(posicion, "NOMBRE", c.strNombre);
            } else {
                sinCambio = true;
            }
        }
        // Reached only if exclusive access was not refused above; shared access is back before the
        // list is read again.
        if (p.ConectarAccesoCompartido) p.ConectarAccesoCompartido();
    }
    QCoreApplication::processEvents();
    if (!sinCambio) CargarLista(&posicion);
}

// Works on the recipients picked in ElegirPerceptores, not on the selected row. Both hooks must be
// set, and a false result from the picker ends the command.
void F_PERCEPTOR_LISTA::Certificados10T() {
    if (!p.ElegirPerceptores || !p.RealizarPresentacionM10T) {
        ui::msgBox(strMensaje("PAN", 90), ui::style::Information, p.Modelo.strAdministracion);
        return;
    }
    const std::string nombre = modelo::strValor(p.Modelo, R, "NOMBRE", Datos.item(R));
    vb::Collection<TextosFila> elegidos;
    if (!p.ElegirPerceptores(strNifRetenedor(), nombre, strIdioma, elegidos)) return;
    vb::Collection<TextosFila> lista;
    for (const TextosFila& e : elegidos) {
        // The picker's rows are read by position (1 NIF, 2 COD_REP, 3 name) and rebuilt with named
        // fields, each with the declarant's NIF and name added.
        TextosFila fila;
        fila.add(e.item(1), "NIF_PER");
        fila.add(e.item(2), "COD_REP");
        fila.add(e.item(3), "NOMBRE");
        fila.add(strNifRetenedor(), "NIF_RET");
        fila.add(nombre, "NOMBRE_RET");
        lista.add(std::move(fila));
    }
    p.RealizarPresentacionM10T(lista, "C", strIdioma);
}

void F_PERCEPTOR_LISTA::BeforeShow(grid::Fila& p_Fila) {
    ui::trappedBool("grdPerceptores_BeforeShow", [&] {
        const std::string nif = p_Fila.item("NIF").toString();
        const std::string codRep = p_Fila.item("COD_REP").toString();
        const std::int32_t codPer = p_Fila.item("COD_PER").toLong();
        // Marks are stored under COD_PER alone, so it has to differ between the rows of the list.
        const std::string clave = std::to_string(codPer);
        std::string marca = " ";
        if (!objMarcas.booRecuperarMarca(clave, marca)) {
            // Set again because the failed lookup had marca by reference; a recipient without
            // errors must end up with the blank.
            marca = " ";
            clsGestorMarcas marcas;
            marcas.AgregarMarca(2, "*");
            ValoresObjeto perceptor;
            objPerceptor.booBAS_MEM(perceptor, Datos.item(R), nif, codRep, codPer);
            auto errores = p.Modelo.GestorErrores->objCrearListaErrores();
            p.Modelo.GesVal190.booValidarPerceptor(perceptor, Datos.item(R), strIdioma, *errores);
            for (const auto& error : errores->colErrores) {
                marca = marcas.strObtenerMarca(error->lngCodigo);
                // "@" is the weaker mark, so the search goes on past it and stops at the first
                // other one. Error codes 7 and 2 give "@" and then "*", which stays; 7 alone
                // leaves "@".
                if (marca != "@") break;
            }
            objMarcas.AsignarMarca(clave, marca);
        }
        SustituirElemento(p_Fila, marca, "MARCA");
        return true;
    });
}

void F_PERCEPTOR_LISTA::SustituirElemento(grid::Fila& p_Fila, const vb::Variant& p_Valor,
                                          const std::string& p_strClave) {
    ui::trappedBool("SustituirElemento", [&] {
        // Replaces a value without moving its column, by way of a temporary key. For NIF, MARCA,
        // NOMBRE the new value goes in as BORRAR_MARCA before MARCA, the old MARCA is removed, the
        // value is added as MARCA before BORRAR_MARCA, and the temporary goes. The key must
        // already be in the row.
        const std::string aparte = "BORRAR_" + p_strClave;
        p_Fila.addBefore(p_Valor, aparte, p_strClave);
        p_Fila.remove(p_strClave);
        p_Fila.addBefore(p_Valor, p_strClave, aparte);
        p_Fila.remove(aparte);
        return true;
    });
}
