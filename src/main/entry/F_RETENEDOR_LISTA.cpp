/*
 * Shows the declarants in a grid and starts each action on the selected one. Cmd_Click is the
 * centre: it reads the key from the grid, takes a lock where the action needs one, calls the
 * action and then releases the lock. After an edit, a deletion or a NIF change, the list is loaded
 * again and moved to the row concerned. Editing waits without blocking the main window, so the
 * list can be closed meanwhile, and code that runs after such a wait checks for this first.
 * Attached documents have their own menu, filled from the stored declarant.
 */
#include "main/entry/F_RETENEDOR_LISTA.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include "common/UTL_FIC.h"
#include "main/entry/DisenoFormulario.h"
#include "main/entry/F_DECLARACION190.h"
#include "main/entry/F_RETENEDOR.h"
#include "main/entry/clsModNifPantalla.h"
#include "main/model/FuncionesEntidad.h"
#include "main/model/TELVO_MAIN.h"
#include "platform/qtui/Escudo.h"
#include "platform/db/Database.h"
#include "platform/qtui/FormControls.h"
#include "platform/qtui/ScreenFont.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "screens/grid/ctrlLista.h"
#include "screens/runtime/clsGestorPantallas.h"

namespace {
const std::string R = "RETENEDOR";
const char* const Clave = "C010_NIF";
const char* const Titulo = "Lista de Retenedores";
}  // namespace

F_RETENEDOR_LISTA::F_RETENEDOR_LISTA(ServiciosPantallas& p_Servicios, QWidget* p_Padre)
    : QDialog(p_Padre),
      p(p_Servicios),
      objRetenedor(p_Servicios.Modelo),
      objDeclaracion(p_Servicios.Modelo),
      objPerceptor(p_Servicios.Modelo) {
    qtui::setControlName(*this, "F_RETENEDOR_LISTA");
    qtui::applyFont(*this, "MS Sans Serif", 8.25);
    Disenar();
}

F_RETENEDOR_LISTA::~F_RETENEDOR_LISTA() = default;

void F_RETENEDOR_LISTA::Disenar() {
    setWindowTitle("Declarantes_");
    qtui::placeTwips(*this, 0, 0, 8550, 5730);
    MnuVacip = new QMenu(QString(), this);
    MnuVacip->setObjectName("MnuVacip");
    mnuOtrasOpciones = new QMenu(this);
    mnuOtrasOpciones->setObjectName("mnuOtrasOpciones");
    // The menu indexes start at 1, and the same number is passed to MostrarDocumento.
    for (int i = 1; i <= 3; ++i) {
        mnuDAdjuntos[i] = mnuOtrasOpciones->addAction(QString("Documento_"));
        mnuDAdjuntos[i]->setObjectName("mnuDAdjuntos");
        mnuDAdjuntos[i]->setProperty(qtui::IndexProperty, i);
        connect(mnuDAdjuntos[i], &QAction::triggered, this, [this, i] { mnuDAdjuntos_Click(i); });
    }
    mnuDAdjuntos[1]->setVisible(false);

    DisenoFormulario f(*this);
    Fra[0] = f.marco("Fra", 0, "", 60, 60, 8415, 5565);
    Fra[0]->setFlat(true);
    const DisenoFormulario g = f.dentro(*Fra[0]);
    qtui::mostrarEscudo(*g.etiqueta("imgEscudo", -1, "", 90, 180, 315, 315));
    lblTitulo[0] = g.titulo("Declarantes_", 420, 180, 7935);
    lblDat[0] = g.etiqueta("lblDat", 0, "Lista de declarantes_", 210, 675, 6600, 255);
    qtui::applyFont(*lblDat[0], "MS Sans Serif", 9.75, true);
    grdRetenedores = new grid::ctrlLista(Fra[0]);
    qtui::setControlName(*grdRetenedores, "grdRetenedores");
    qtui::placeTwips(*grdRetenedores, 135, 690, 6750, 4770);
    // The subtitle stands over the list's top strip, beside its buttons, and takes no clicks.
    lblDat[0]->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblDat[0]->raise();
    // Table of the buttons in screen order, top to bottom. The index is the action number that
    // Cmd_Click switches on, so "Modificar N&IF_" is 5 although it stands third.
    struct Boton {
        int indice, top, alto;
        const char* texto;
    };
    for (const Boton& b : {Boton{0, 1020, 405, "&Nuevo_"}, Boton{1, 1470, 405, "&Modificar_"},
                           Boton{5, 1920, 405, "Modificar N&IF_"}, Boton{2, 2370, 405, "&Eliminar_"},
                           Boton{3, 2895, 885, "&Resumen_"}, Boton{6, 3825, 405, "&Perceptores_"},
                           Boton{7, 4290, 405, "Más &opciones_"}, Boton{4, 4950, 405, "&Salir_"}}) {
        Cmd[b.indice] = g.boton("Cmd", b.indice, b.texto, 6990, b.top, 1275, b.alto);
        const int i = b.indice;
        connect(Cmd[i], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
    }
    Cmd[3]->setStyleSheet("text-align: center;");
    // A double click does the same as the Modify button, with its checks for a selection and a
    // lock.
    connect(grdRetenedores, &grid::ctrlLista::DblClick, this, [this] {
        try {
            Cmd_Click(1);
        } catch (...) {
        }
    });
    // Titles are read at print time, so the printout carries the captions in the language loaded
    // by Cargar.
    connect(grdRetenedores, &grid::ctrlLista::BeforePrint, this, [this] {
        try {
            grdRetenedores->TipoImpresion = 1;
            grdRetenedores->strTituloImpresion = lblTitulo[0]->text().toStdString();
            grdRetenedores->strTituloModelo = "190";
            grdRetenedores->strSubTituloImpresion = lblDat[0]->text().toStdString();
            grdRetenedores->intTamañoFuenteImpresion = 9;
        } catch (...) {
        }
    });
}

void F_RETENEDOR_LISTA::Cargar() {
    ui::StepRunner pasos("Carga Formulario");
    pasos.step([&] {
        p.GestorPantallas.Definiciones.item("F_RETENEDOR_LISTA").booInicializarPantalla(this, strIdioma, false);
        lblDat[0]->adjustSize();  // sized to its caption
    });
    pasos.step([&] {
        grid::PropiedadesLista propiedades;
        propiedades.WidthLista = 6435;
        propiedades.HeightLista = 3670;
        grdRetenedores->LeerPropiedades(propiedades);
        grdRetenedores->AnchoControl(6750);
        grdRetenedores->AltoControl(4770);
    });
    pasos.step([&] {
        grdRetenedores->FicheroINI(UTL_FIC::strComponerRuta(p.strCarpetaPrograma, "TELVO_2006.INI"));
        grdRetenedores->objFormulario(this);
        grdRetenedores->Idioma(strIdioma);
    });
    pasos.step([&] {
        // These are the actions that work on a selected row. New (0) and Exit (4) are left out
        // because they need none.
        for (int i : {1, 2, 5, 3, 6, 7}) grdRetenedores->AddControlDependiente("Cmd", i);
    });
    pasos.step([&] {
        grdRetenedores->BDRead(p.BDCatalogo);
        grdRetenedores->BDWrite(p.Modelo.BDEscritura.Dtb());
    });
    pasos.step([&] {
        grdRetenedores->Rows(18);
        grdRetenedores->VisibleNReg(true);
        grdRetenedores->VisibleSel(false);
    });
    pasos.step([&] {
        // The grid's databases, language and row settings are given above, before the list is
        // configured and filled.
        grdRetenedores->ConfigurarLista("LST01_ITEM");
        grdRetenedores->CargarDatos();
    });
    // Set at the end of loading, so the first Activar after it does the one-time positioning.
    booPrimeraActivacion = true;
}

void F_RETENEDOR_LISTA::showEvent(QShowEvent* p_Evento) {
    QDialog::showEvent(p_Evento);
    // showEvent comes again whenever the window is shown anew; the flag keeps loading to the first
    // time.
    if (!cargado_) {
        cargado_ = true;
        Cargar();
    }
    // Queued with a zero timer, so that it runs when control is back in the event loop and not
    // inside the show event.
    QTimer::singleShot(0, this, [this] { Activar(); });
}

void F_RETENEDOR_LISTA::changeEvent(QEvent* p_Evento) {
    QDialog::changeEvent(p_Evento);
    if (p_Evento->type() == QEvent::ActivationChange && isActiveWindow() && cargado_) Activar();
}

void F_RETENEDOR_LISTA::Activar() {
    // The pending events may close the list (its child window goes with it).
    const QPointer<F_RETENEDOR_LISTA> vivo(this);
    try {
        QCoreApplication::processEvents();
        if (!vivo) return;
        grdRetenedores->strNumRegistros(vb::Trim(strMensaje("GRP", 8)));
        if (!booPrimeraActivacion) return;
        // Cleared before the events are processed again; an activation arriving in between would
        // otherwise repeat the positioning.
        booPrimeraActivacion = false;
        if (!booSeleccionar) return;
        QCoreApplication::processEvents();
        if (!vivo) return;
        QThread::msleep(100);
        if (!vivo) return;
        Posicionar(strNif);
    } catch (...) {
    }
}

void F_RETENEDOR_LISTA::resizeEvent(QResizeEvent* p_Evento) {
    QDialog::resizeEvent(p_Evento);
    ui::trappedBool("Carga...", [&] {
        // Places the frame in the middle across and a button height above the middle down. With
        // 600 for the window, 580 for the frame and 27 for the button, 10 - 27 is negative and the
        // top becomes 0.
        Fra[0]->move((width() - Fra[0]->width()) / 2, std::max(0, (height() - Fra[0]->height()) / 2 - Cmd[0]->height()));
        return true;
    });
}

void F_RETENEDOR_LISTA::keyPressEvent(QKeyEvent* p_Evento) {
    // QDialog closes on Escape by default; accepting the key here keeps the list open.
    if (p_Evento->matches(QKeySequence::Cancel)) {
        p_Evento->accept();
        return;
    }
    QDialog::keyPressEvent(p_Evento);
}

void F_RETENEDOR_LISTA::Cerrar() {
    // As the main window's child, its child window goes with it.
    if (auto* ventana = qobject_cast<QMdiSubWindow*>(parentWidget()))
        ventana->close();
    else
        close();
}

std::string F_RETENEDOR_LISTA::strMensaje(const std::string& p_strGrupo, std::int32_t p_lngNumero) const {
    return TELVO_MAIN::strObtenerMensaje(p.Modelo.GestorMensajes, p_strGrupo, p_lngNumero, strIdioma);
}

std::string F_RETENEDOR_LISTA::strTitulo() const { return lblTitulo[0]->text().toStdString(); }

// Returns true when the action may go on. Without a locking service there is nothing to ask and
// the answer is yes.
bool F_RETENEDOR_LISTA::booBloquear(const std::string& p_strNif) {
    if (!p.Bloquear) return true;
    using Bloqueo = ServiciosPantallas::Bloqueo;
    // Starts as locked elsewhere, so a call that throws counts as a refusal and shows the message.
    // A result that is neither this nor Concedido refuses without a message.
    Bloqueo bloqueo = Bloqueo::EnOtroPuesto;
    try {
        bloqueo = p.Bloquear(R, p_strNif);
    } catch (...) {
    }
    if (bloqueo == Bloqueo::EnOtroPuesto) ui::msgBox(strMensaje("PAN", 8), ui::style::Information, strTitulo());
    return bloqueo == Bloqueo::Concedido;
}

// Builds a grid element that carries only the key and lets the grid look for the matching row.
void F_RETENEDOR_LISTA::Posicionar(const std::string& p_strNif) {
    grid::Elemento posicion;
    grdRetenedores->InicializarColeccionSeleccion(posicion);
    grid::ctrlLista::ModificarCampoElementoSel(posicion, Clave, p_strNif);
    grdRetenedores->Posicionar(&posicion);
}

void F_RETENEDOR_LISTA::Cmd_Click(int p_intIndice) {
    if (p_intIndice == 4) {
        Cerrar();
        return;
    }
    std::string nif;
    if (p_intIndice != 0) {
        const auto& elegido = grdRetenedores->colElementoSeleccionado();
        if (grdRetenedores->lngNumRegistros() < 1 || !elegido || elegido->empty()) return;
        // Copied out of the grid, because the actions reload the list and the selection does not
        // have to survive that.
        nif = elegido->item(Clave).toString();
    }
    // Modify, delete, summary and recipients take the lock. The NIF change is not among them, as
    // it asks for exclusive access to the database instead. A refused lock returns here, before
    // there is anything to release.
    if ((p_intIndice == 1 || p_intIndice == 2 || p_intIndice == 3 || p_intIndice == 6) && !booBloquear(nif)) return;
    ui::StepRunner pasos(Titulo);
    bool liberar = true;
    // The services outlive the list, which may be closed during the edit screen's wait.
    ServiciosPantallas& servicios = p;
    pasos.step([&] {
        switch (p_intIndice) {
            case 0:
            case 1: Editar(nif); break;
            case 2: Eliminar(nif); break;
            case 3: Resumen(nif); break;
            case 5: CambiarNif(nif); break;
            case 6:
                Perceptores(nif);
                // When a recipient list was opened, the lock is kept for it. When the service is
                // absent, Perceptores only shows a message and the lock is released as usual.
                liberar = !p.ListaPerceptores;
                break;
            case 7: mnuOtrasOpciones->exec(QCursor::pos()); break;
            default: break;
        }
    });
    if (liberar) pasos.step([&] {
        if (servicios.Desbloquear) servicios.Desbloquear(R);
    });
}

// Common end of the edit and summary screens. Saved data supplies the NIF to return to, which may
// be new, while the list is loaded again only if the screen was accepted. If it was accepted
// without saved data, the position passed to the grid is an empty element.
void F_RETENEDOR_LISTA::RecargarTras(const std::optional<DatosObjetos>& p_DatosGrabados, bool p_booAceptar,
                                     std::string& p_strNif) {
    grid::Elemento posicion;
    if (p_DatosGrabados) {
        grdRetenedores->InicializarColeccionSeleccion(posicion);
        p_strNif = modelo::strValor(p.Modelo, R, "NIF", p_DatosGrabados->item(R));
        grid::ctrlLista::ModificarCampoElementoSel(posicion, Clave, p_strNif);
    }
    if (!p_booAceptar) return;
    grdRetenedores->CargarDatos();
    grdRetenedores->Posicionar(&posicion);
}

void F_RETENEDOR_LISTA::Editar(const std::string& p_strNif) {
    auto edicion = std::make_unique<F_RETENEDOR>(p);
    edicion->strIdioma = strIdioma;
    // An empty NIF comes from the New button. Datos then stays without a declarant, which makes
    // F_RETENEDOR start an insert.
    if (!p_strNif.empty()) {
        ValoresObjeto retenedor;
        objRetenedor.booBAS_MEM(retenedor, p_strNif);
        edicion->Datos.add(std::move(retenedor), R);
    }
    FormularioEntrada::MostrarHija(*edicion, p);
    // The list may be closed while it waits (as the main window's child, the user can reach it).
    const QPointer<F_RETENEDOR_LISTA> vivo(this);
    edicion->EsperarMientrasActivo();
    // After the wait this object may be gone, so members are used only under this test. The edit
    // screen is a local and is handed to Liberar either way.
    if (vivo) {
        std::string nif = p_strNif;
        RecargarTras(edicion->DatosGrabados, edicion->booAceptar, nif);
    }
    FormularioEntrada::Liberar(std::move(edicion));
}

void F_RETENEDOR_LISTA::Eliminar(const std::string& p_strNif) {
    ResultadoConsulta filas;
    // The milder question only when the count says "0": a count that failed may hide recipients.
    const bool contado = p.Modelo.BDEscritura.booRecuperarDatosSQL(
        "SELECT COUNT(*) FROM PERCEPTOR WHERE NIF_RET = [P1]", {db::Parameter{"P1", p_strNif}}, filas);
    const bool sinPerceptores = contado && !filas.empty() && filas.item(1).count() > 0 && filas.item(1).item(1) == "0";
    if (ui::msgBox(strMensaje("PAN", sinPerceptores ? 1 : 4), ui::style::YesNo | ui::style::Question,
                   strMensaje("PAN", 5)) != ui::Answer::Yes)
        return;
    ValoresObjeto retenedor;
    objRetenedor.booBAS_MEM(retenedor, p_strNif);
    objRetenedor.booELIMINAR(retenedor, strIdioma);
    // A copy, not a reference, since CargarDatos replaces the rows the selection was taken from.
    const std::optional<grid::Elemento> actual = grdRetenedores->colElementoSeleccionado();
    grdRetenedores->CargarDatos();
    grdRetenedores->Posicionar(actual ? &*actual : nullptr);
}

void F_RETENEDOR_LISTA::Resumen(const std::string& p_strNif) {
    ValoresObjeto retenedor, declaracion;
    objRetenedor.booBAS_MEM(retenedor, p_strNif);
    // The declaration is looked up through the declarant, so that one has to be loaded first and
    // may be moved into Datos only afterwards.
    objDeclaracion.booBAS_MEM(declaracion, retenedor);
    F_DECLARACION190 resumen(p, this);
    resumen.strIdioma = strIdioma;
    resumen.Datos.add(std::move(retenedor), R);
    resumen.Datos.add(std::move(declaracion), "DEC_190");
    // Runs modally, so unlike Editar it needs no check that the list still exists.
    resumen.exec();
    QCoreApplication::processEvents();
    std::string nif = p_strNif;
    RecargarTras(resumen.DatosGrabados, resumen.booAceptar, nif);
}

void F_RETENEDOR_LISTA::CambiarNif(const std::string& p_strNif) {
    // A NIF change needs the database for itself. If that is refused, the list is reloaded and
    // shown without a sought row, and no dialog opens. Without such a service the change goes
    // ahead directly.
    if (p.ConectarAccesoExclusivo && !p.ConectarAccesoExclusivo()) {
        ui::msgBox(strMensaje("PAN", 19), ui::style::Information, strTitulo());
        QCoreApplication::processEvents();
        grdRetenedores->CargarDatos();
        grid::Elemento vacia;
        grdRetenedores->Posicionar(&vacia);
        return;
    }
    bool modificado = false;
    std::string nuevo;
    {
        clsModNifPantalla cambio(p, this);
        F_NIF& dialogo = *cambio.frmNif;
        dialogo.strNif = p_strNif;
        dialogo.strIdioma = strIdioma;
        dialogo.strMensajeDup = strMensaje("CLS", 1);
        dialogo.strTabla = R;
        dialogo.strCampo = "NIF";
        dialogo.strMensajeProhibido = strMensaje("CLS", 7);
        ResultadoConsulta perceptores;
        objDeclaracion.booObtenerPerceptores(p_strNif, perceptores);
        // The dialog receives the NIF of each recipient of this declarant, taken from the first
        // column of the result.
        for (const FilaConsulta& fila : perceptores) dialogo.booAgregarNif(fila.item(1), "");
        cambio.ModificarNif();
        // Results are copied out before the block ends, because the dialog is destroyed with it.
        modificado = dialogo.booModificado;
        nuevo = dialogo.strNif;
    }
    // Shared access is restored before the test below, so a cancelled change does not leave the
    // exclusive connection in place.
    if (p.ConectarAccesoCompartido) p.ConectarAccesoCompartido();
    QCoreApplication::processEvents();
    if (!modificado) return;
    grdRetenedores->CargarDatos();
    Posicionar(nuevo);
}

void F_RETENEDOR_LISTA::Perceptores(const std::string& p_strNif) {
    // Checked before anything is read. Cmd_Click tests the same service to decide about the lock,
    // so both conditions must stay alike.
    if (!p.ListaPerceptores) {
        ui::msgBox(strMensaje("PAN", 90), ui::style::Information, p.Modelo.strAdministracion);
        return;
    }
    DatosObjetos datos;
    ValoresObjeto retenedor, declaracion, perceptor;
    objRetenedor.booBAS_MEM(retenedor, p_strNif);
    objDeclaracion.booBAS_MEM(declaracion, retenedor);
    objPerceptor.booNUEVO(perceptor);
    // Moved only after the declaration was read, which still needed the declarant's values.
    datos.add(std::move(retenedor), R);
    datos.add(std::move(perceptor), "PERCEPTOR");
    datos.add(std::move(declaracion), "DEC_190");
    p.ListaPerceptores(datos, strIdioma);
    // The recipient list takes the place of this one, which closes once the data has been handed
    // over.
    Cerrar();
}

void F_RETENEDOR_LISTA::mnuDAdjuntos_Click(int p_intIndice) {
    ui::StepRunner pasos("mnuDAdjuntos");
    DocumentoAdjunto doc;
    pasos.step([&] {
        const auto& elegido = grdRetenedores->colElementoSeleccionado();
        // Without a selected row the NIF stays empty and is passed on like that to the read below.
        if (elegido && !elegido->empty()) doc.strNif = elegido->item(Clave).toString();
    });
    ValoresObjeto r;
    pasos.step([&] { objRetenedor.booBAS_MEM(r, doc.strNif); });
    // Holds r by reference, so it returns the values loaded by the step above although it is
    // called later.
    auto v = [&](const char* propiedad) { return modelo::strValor(p.Modelo, R, propiedad, r); };
    pasos.step([&] {
        doc.strNombre = v("NOMBRE");
        // The trim covers a missing street type: an empty SIGLAS with "MAYOR" gives "MAYOR"
        // without a leading space.
        doc.strDomicilio = vb::Trim(v("SIGLAS") + " " + v("VIA"));
        const std::int32_t numero = modelo::lngValor(p.Modelo, R, "NUMERO", r);
        // A house number of 0 means none and gives an empty text; 12 gives "12".
        doc.strNumero = numero == 0 ? std::string() : std::to_string(numero);
        doc.strPiso = v("PISO");
        doc.strMunicipio = v("MUNICIPIO");
        doc.strProvincia = v("PROVINCIA");
        doc.strCPO = v("CP");
        doc.strNifRepresentante = v("NIFREPRESENT10T");
        doc.strNombreRepresentante = v("NOMBREREPRESENT10T");
        doc.strEscalera = v("ESCALERA");
        doc.strPuerta = v("MANO");
    });
    pasos.step([&] {
        if (p_intIndice == 1 || p_intIndice == 2) doc.strOrgano = strMensaje("PAN", 66);
        doc.colConceptos.add(strMensaje("PAN", 65));
        doc.strIdioma = strIdioma;
        doc.booPrueba = p.lngRevision > 0;
    });
    pasos.step([&] {
        // Only the three menu entries lead to a document. If no document service is set, the user
        // gets a message instead.
        if (p_intIndice < 1 || p_intIndice > 3) return;
        if (!p.MostrarDocumento) {
            ui::msgBox(strMensaje("PAN", 90), ui::style::Information, p.Modelo.strAdministracion);
            return;
        }
        p.MostrarDocumento(p_intIndice, doc);
    });
}
