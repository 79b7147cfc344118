/*
 * Runs the main window: it builds the menu, turns each entry into a command and opens the screens
 * and tools behind it. An entry's control name and index form the key that Ejecutar looks up in
 * comandos_; from there control passes to a child list, a screen that is waited for, or a job
 * under ComandoExclusivo. The long jobs share booProcesando, which makes closeEvent refuse, and
 * the window's enabled state, without which Ejecutar drops commands. idioma_ goes to the screens
 * and messages opened from here; captions are first set when the window is first shown.
 */
#include "main/shell/Mdi.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>

#include "common/B_Utilidades_Comun.h"
#include "common/UTL_FIC.h"
#include "documents/model/PRINCIPAL.h"
#include "documents/model/clsRecurso.h"
#include "documents/model/clsRectificacion.h"
#include "documents/model/clsRequerimiento.h"
#include "documents/screens/VentanasCartasQt.h"
#include "filing/manager/clsGesPresentacion.h"
#include "main/filing/AdaptadorImportacion.h"
#include "main/filing/ClsPresentacion.h"
#include "main/entry/F_PERCEPTOR_LISTA.h"
#include "main/entry/F_RETENEDOR_LISTA.h"
#include "main/model/FuncionesEntidad.h"
#include "main/model/TELVO_MAIN.h"
#include "main/model/clsRetenedor.h"
#include "main/query/F_CONSULTA_PER.h"
#include "main/shell/F_ATTCON.h"
#include "main/shell/F_ESCUDO.h"
#include "main/shell/ProgramaPrincipal.h"
#include "main/shell/ServiciosPrograma.h"
#include "platform/os/Paths.h"
#include "platform/print/Printer.h"
#include "platform/qtui/Espera.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "tools/backup/clsGestorCopiaSeguridad.h"
#include "tools/help/clsGestorAyuda.h"
#include "tools/import/clsGestorMarImpTLV.h"
#include "tools/import/clsVorEduortacion.h"
#include "tools/viewer/clsVisor.h"

namespace {

// Builds the key shared by acciones_ and comandos_: control "MnuRet" with index 3 gives
// "MnuRet(3)". A difference in letter case makes another key, so "mnuRet(3)" would not be found.
std::string clave(const std::string& control, int indice) { return control + "(" + std::to_string(indice) + ")"; }

// Saving and restoring hand the same key to the backup component, so a change here touches both
// directions.
const std::string ClaveCopia = "COP_190_2006";

}  // namespace

// Builds the menu and then fills the command table. The entries do not hold their commands: each
// looks its own up through Ejecutar when it is triggered, so the table may be filled after the
// menu exists.
Mdi::Mdi(ProgramaPrincipal& p_Programa) : programa_(p_Programa) {
    setObjectName("Mdi");
    ConstruirMenu();
    // Every child fills the window. The area restores the child under a maximised one to
    // its never-used normal size; once the one over it has gone, it is maximised again.
    connect(&mdiArea(), &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* p_Ventana) {
        if (p_Ventana && !p_Ventana->isMaximized()) p_Ventana->showMaximized();
    });
    comandos_ = {
        {clave("MnuRet", 1), [this] { MnuRet(1); }},
        {clave("MnuRet", 3), [this] { MnuRet(3); }},
        {clave("mnuConsultas", 0), [this] { Consultas(); }},
        {clave("MnuHacerCopia", 0), [this] { ComandoExclusivo([this] { HacerCopia(); }); }},
        {clave("MnuRecuperarCopia", 0), [this] { ComandoExclusivo([this] { RecuperarCopia(); }); }},
        {clave("MnuImportacion", 0),
         [this] {
             // Without a presenter there is nothing to import under: the user gets the message and
             // the presenter's data screen instead. The test comes before ComandoExclusivo, so
             // exclusive access is not asked for in that case.
             if (!TELVO_MAIN::booExistePresentador(*programa_.goBDEscritura->Dtb())) {
                 ui::msgBox(Mensaje(26), ui::style::Information, ProgramaPrincipal::Administracion);
                 programa_.MostrarDatosPresentador(idioma_);
                 return;
             }
             ComandoExclusivo([this] { Importacion(); });
         }},
        {clave("mnuImpresion", 0),
         [this] {
             ComandoExclusivo([this] {
                 // Here the presenter is checked with exclusive access already held. The return
                 // leaves only the inner job, so ComandoExclusivo still goes back to shared
                 // access.
                 if (!TELVO_MAIN::booExistePresentador(*programa_.goBDEscritura->Dtb())) {
                     ui::msgBox(Mensaje(22), ui::style::Information, ProgramaPrincipal::Administracion);
                     programa_.MostrarDatosPresentador(idioma_);
                     return;
                 }
                 Presentacion();
             });
         }},
        {clave("mnuIdCas", 0), [this] { CambiarIdioma("C"); }},
        {clave("mnuIdEus", 0), [this] { CambiarIdioma("E"); }},
        {clave("MnuPresentador", 0), [this] { programa_.MostrarDatosPresentador(idioma_); }},
        {clave("MnuVisor", 0), [this] { Visor(); }},
        {clave("mnuContestacion", 0), [this] { MenuDocumento(2); }},
        {clave("mnuEscrito", 0), [this] { MenuDocumento(1); }},
        {clave("mnuRecurso", 0), [this] { MenuDocumento(3); }},
        {clave("mnuAyInd", 0),
         [this] {
             // Help is optional: whatever fails while opening it is dropped without a message and
             // the main window goes on.
             try {
                 clsGestorAyuda ayuda;
                 ayuda.strRuta = programa_.strRutaPrograma("_html");
                 ayuda.MostrarAyuda("Normativa", idioma_, "");
             } catch (...) {
             }
         }},
        {clave("mnuAyCons", 0),
         [this] {
             try {
                 F_ATTCON consultas(programa_.goGestorPantallas->Definiciones.item("F_ATTCON"), this);
                 consultas.strIdioma = idioma_;
                 consultas.exec();
             } catch (...) {
             }
         }},
    };
}

// Adds a submenu to `padre`, or to the menu bar when it is null, and records its action under
// index 0, where accion() finds it. It has no entry in comandos_, since opening a submenu runs
// nothing.
QMenu* Mdi::Submenu(QMenu* padre, const std::string& control, const char* caption) {
    QMenu* menu = padre ? padre->addMenu(QString::fromUtf8(caption)) : menuBar()->addMenu(QString::fromUtf8(caption));
    menu->setObjectName(QString::fromStdString(control));
    menu->menuAction()->setObjectName(QString::fromStdString(control));
    menu->menuAction()->setProperty("controlIndex", 0);
    acciones_[clave(control, 0)] = menu->menuAction();
    return menu;
}

// Adds an entry that runs a command and records its action for accion(). The lambda copies
// `control` and `indice`, because the parameters are gone by the time the user picks the entry.
QAction* Mdi::Entrada(QMenu* padre, const std::string& control, int indice, const char* caption) {
    QAction* a = padre ? padre->addAction(QString::fromUtf8(caption)) : menuBar()->addAction(QString::fromUtf8(caption));
    a->setObjectName(QString::fromStdString(control));
    a->setProperty("controlIndex", indice);
    acciones_[clave(control, indice)] = a;
    connect(a, &QAction::triggered, this, [this, control, indice] { Ejecutar(control, indice); });
    return a;
}

// Builds the whole menu tree. The control names and indexes must match the keys of comandos_
// letter for letter; an entry without a match would appear in the menu and do nothing when picked.
void Mdi::ConstruirMenu() {
    QMenu* retenedor = Submenu(nullptr, "MnuRetenedor", "&Declarante_");
    Entrada(retenedor, "MnuRet", 1, "&Abrir_");
    // Separators get an object name but go in neither map, so accion() cannot find them.
    retenedor->addSeparator()->setObjectName("MnuRet");
    Entrada(retenedor, "MnuRet", 3, "&Salir_");
    Entrada(nullptr, "mnuConsultas", 0, "&Consultas");
    QMenu* util = Submenu(nullptr, "mnuUtil", "&Utilidades_");
    Entrada(util, "MnuHacerCopia", 0, "Hacer Copias de Seguridad_");
    Entrada(util, "MnuRecuperarCopia", 0, "Recuperar Copia de Seguridad_");
    Entrada(util, "MnuImportacion", 0, "Importar Datos_");
    QMenu* idioma = Submenu(util, "mnuIdioma", "Idioma_");
    Entrada(idioma, "mnuIdCas", 0, "Castellano_")->setCheckable(true);
    Entrada(idioma, "mnuIdEus", 0, "Euskera_")->setCheckable(true);
    util->addSeparator()->setObjectName("mnuGuion");
    Entrada(util, "MnuVisor", 0, "Examinar el contenido del fichero de Internet ó disquete para presentar_");
    Entrada(nullptr, "mnuImpresion", 0, "D&isquetes-Impresos/Internet_");
    Entrada(nullptr, "MnuPresentador", 0, "&Presentador_");
    QMenu* otras = Submenu(nullptr, "mnuOtrasOpciones", "&Otras Opciones_");
    // The entry is hidden, yet its command stays in the table and a direct call to Ejecutar can
    // still run it.
    Entrada(otras, "mnuEscrito", 0, "&Escrito Rectificacion_")->setVisible(false);
    Entrada(otras, "mnuContestacion", 0, "&Contestación a Requerimineto_");
    Entrada(otras, "mnuRecurso", 0, "&Recurso de Reposición_");
    QMenu* ayuda = Submenu(nullptr, "mnuAyuda", "&Ayuda_");
    Entrada(ayuda, "mnuAyInd", 0, "Instrucciones_");
    Entrada(ayuda, "mnuAyCons", 0, "Atención a consultas_");
    // Only a starting value; Cargar sets both ticks again from idioma_ when the window is first
    // shown.
    acciones_.at(clave("mnuIdCas", 0))->setChecked(true);
}

// Gives null for a control that was never recorded, so a caller unsure of the name has to test the
// result.
QAction* Mdi::accion(const std::string& p_strControl, int p_intIndice) const {
    const auto it = acciones_.find(clave(p_strControl, p_intIndice));
    return it == acciones_.end() ? nullptr : it->second;
}

// The single way from a menu entry to its command; a key with no command is ignored.
void Mdi::Ejecutar(const std::string& p_strControl, int p_intIndice) {
    // Jobs that disable the window still let events run while their own screen is open, and this
    // test keeps a second command from starting on top of them.
    if (!isEnabled()) return;
    const auto it = comandos_.find(clave(p_strControl, p_intIndice));
    if (it != comandos_.end()) it->second();
}

// Sets the language before the window is shown. Case and outer blanks do not matter, so " e "
// gives "E", and whatever else comes in gives "C". Captions are not touched here: Cargar applies
// them at the first showing, and CambiarIdioma serves a change made later.
void Mdi::strIdioma(const std::string& p_strIdioma) {
    idioma_ = vb::UCase(vb::Trim(p_strIdioma)) == "E" ? "E" : "C";
    print::printer().setLanguage(idioma_);  // what the printer tells the user
    ui::dialogs().setLanguage(idioma_);      // the buttons of the boxes
}

namespace {

// Fills and shows one of the three letter classes, which take the same data through the same
// setters. The first argument of each setter says whose data it is: false for the person
// concerned, true for the representative, of whom only NIF and name are passed. With p_booPersona
// false none of it is set.
template <class Carta>
void MostrarCarta(const DocumentoAdjunto& d, bool p_booPersona) {
    Carta carta;
    if (p_booPersona) {
        carta.AsignarNIF(false, d.strNif);
        carta.AsignarNombre(false, d.strNombre);
        carta.AsignarCPO(false, d.strCPO);
        carta.AsignarDomicilio(false, d.strDomicilio);
        carta.AsignarMunicipio(false, d.strMunicipio);
        carta.AsignarNumero(false, d.strNumero);
        carta.AsignarPiso(false, d.strPiso);
        carta.AsignarEscalera(false, d.strEscalera);
        carta.AsignarPuerta(false, d.strPuerta);
        carta.AsignarProvincia(false, d.strProvincia);
        carta.AsignarNIF(true, d.strNifRepresentante);
        carta.AsignarNombre(true, d.strNombreRepresentante);
    }
    carta.strOrgano = d.strOrgano;
    for (const std::string& concepto : d.colConceptos) carta.colConceptos.push_back(concepto);
    // The showing method has a different name for each class. `if constexpr` compiles only the
    // branch that fits Carta, so each instance needs just its own method.
    if constexpr (std::is_same_v<Carta, documentos::clsRequerimiento>)
        carta.MostrarRequerimiento(d.strIdioma, d.strModelo, d.booPrueba);
    else if constexpr (std::is_same_v<Carta, documentos::clsRectificacion>)
        carta.MostrarRectificacion(d.strIdioma, d.strModelo, d.booPrueba);
    else
        carta.MostrarRecurso(d.strIdioma, d.strModelo, d.booPrueba);
}

}  // namespace

// Shows letter 1 (rectification), 2 (answer to a request) or 3 (appeal).
void Mdi::MostrarDocumento(int p_intItem, const DocumentoAdjunto& p_Documento, bool p_booPersona) {
    static const char* const titulos[] = {"", "mnuEscrito", "mnuContestacion", "mnuRecurso"};
    // Comes before the use of titulos, so that a number outside 1 to 3 never indexes it; the empty
    // entry 0 only makes the numbers line up.
    if (p_intItem < 1 || p_intItem > 3) return;
    ui::trapped<bool>(titulos[p_intItem], false, [&] {
        documentos::UsarVentanasCartas(this);
        // The component's database and page backgrounds are those of this program's folder.
        documentos::CarpetaComponente(programa_.strCarpetaPrograma());
        if (p_intItem == 1) MostrarCarta<documentos::clsRectificacion>(p_Documento, p_booPersona);
        if (p_intItem == 2) MostrarCarta<documentos::clsRequerimiento>(p_Documento, p_booPersona);
        if (p_intItem == 3) MostrarCarta<documentos::clsRecurso>(p_Documento, p_booPersona);
        return true;
    });
}

// Opens a letter from the menu with no person filled in, which is why MostrarDocumento gets false.
// It carries only message 65 as its concept and, except for the appeal (3), message 66 as the body
// addressed.
void Mdi::MenuDocumento(int p_intItem) {
    DocumentoAdjunto documento;
    documento.colConceptos.add(Mensaje(65));
    if (p_intItem != 3) documento.strOrgano = Mensaje(66);
    documento.strIdioma = idioma_;
    documento.booPrueba = B_Utilidades_Comun::booVersionPrueba();
    MostrarDocumento(p_intItem, documento, false);
}

// Texts come from group PAN in the current language, so one asked for after CambiarIdioma is
// already in the new one.
std::string Mdi::Mensaje(int p_lngNumero) { return programa_.strObtenerMensaje("PAN", p_lngNumero, idioma_); }

// The version is put on the title last, working on whatever title the window has once the screen
// definition has been applied.
void Mdi::PonerCaptions() {
    programa_.goGestorPantallas->Definiciones.item("MDI").booInicializarPantalla(this, idioma_, false);
    std::string titulo = windowTitle().toStdString();
    B_Utilidades_Comun::PonerVersionEnTitulo(titulo);
    setWindowTitle(QString::fromStdString(titulo));
}

// Later showings skip the load, so hiding the window and showing it again does not repeat the
// captions or the splash.
void Mdi::showEvent(QShowEvent* evento) {
    if (!cargado_) {
        cargado_ = true;
        Cargar();
    }
    qtui::MdiMainWindow::showEvent(evento);
}

void Mdi::Cargar() {
    // Cleared so that the first activation after the load goes through Activar.
    booActivado_ = false;
    ui::trapped<bool>("MDI:Load", false, [&] {
        PonerCaptions();
        return true;
    });
    // Here a language other than "C" ticks Basque; idioma_ holds just "C" or "E" when it was set
    // through strIdioma or the menu.
    accion("mnuIdCas")->setChecked(idioma_ == "C");
    accion("mnuIdEus")->setChecked(idioma_ != "C");
}

void Mdi::changeEvent(QEvent* evento) {
    qtui::MdiMainWindow::changeEvent(evento);
    // Qt sends ActivationChange when the window loses the focus as well, so isActiveWindow() picks
    // out the times it gains it.
    if (evento->type() == QEvent::ActivationChange && isActiveWindow()) Activar();
}

// Shows the splash at most once after a load.
void Mdi::Activar() {
    if (booActivado_) return;
    // Set before exec(): opening and closing the splash changes the activation of this window
    // again, and with the flag still false Activar would enter itself.
    booActivado_ = true;
    if (!programa_.booMostrarEscudo) return;
    F_ESCUDO escudo(this);
    escudo.strMsgCas1 = "Este programa ha sido elaborado con la finalidad"
                        " de facilitarle la confección de su declaración de "
                        "Retenciones e ingresos a Cuenta";
    escudo.strMsgEus1 = "Programa hau, atxikipenen eta konturako sarreren"
                        " aitorpena egiten laguntzeko prestatu dugu.";
    escudo.strTituloCas = "RETENCIONES E INGRESOS A CUENTA";
    escudo.strTituloEus = "ATXIKIPENAK ETA KONTURAKO SARRERAK";
    escudo.exec();
    QCoreApplication::processEvents();
}

// Refuses to close while a child window is open or a job is running. The program's objects are
// released only after the close is accepted, as open screens and jobs still use them. "Salir" goes
// through close() and so obeys the same rule.
void Mdi::closeEvent(QCloseEvent* evento) {
    if (!mdiArea().subWindowList().isEmpty() || booProcesando) {
        evento->ignore();
        return;
    }
    evento->accept();
    programa_.LiberarObjetos();
}

void Mdi::CambiarIdioma(const std::string& p_strIdioma) {
    // Both ticks are set even when the language stays the same, because a checkable entry flips
    // itself when clicked: picking the current language would otherwise clear its tick.
    accion("mnuIdCas")->setChecked(p_strIdioma == "C");
    accion("mnuIdEus")->setChecked(p_strIdioma == "E");
    if (idioma_ != p_strIdioma) {
        idioma_ = p_strIdioma;
        print::printer().setLanguage(idioma_);
        ui::dialogs().setLanguage(idioma_);
        ui::trapped<bool>("MDI:Idioma", false, [&] {
            PonerCaptions();
            return true;
        });
    }
    // Written on each choice, changed or not, so the INI ends up with the language picked last.
    B_Utilidades_Comun::EscribirINI(programa_.strCarpetaPrograma(), "TELVO_2006.INI", "Opciones", "Idioma", idioma_);
}

// Index 3 closes the window; any other opens the list of declarants, provided a presenter exists.
// The list starts from a new, empty declarant made by clsRetenedor.
void Mdi::MnuRet(int p_intIndice) {
    if (p_intIndice == 3) {
        close();
        return;
    }
    if (!TELVO_MAIN::booExistePresentador(*programa_.goBDEscritura->Dtb())) {
        ui::msgBox(Mensaje(22), ui::style::Information, ProgramaPrincipal::Administracion);
        programa_.MostrarDatosPresentador(idioma_);
        return;
    }
    ValoresObjeto retenedor;
    clsRetenedor(programa_.serviciosPantallas().Modelo).booNUEVO(retenedor);
    ListaRetenedores(retenedor, false);
}

// Puts a form in the MDI area, with its menu if there is one; a null menu gives an empty list. The
// frame has a title but no system buttons, so the form has to offer its own way to close. With
// p_booBorrarAlCerrar the subwindow deletes itself once closed.
void Mdi::MostrarHija(QWidget& p_Form, QMenu* p_Menu, bool p_booBorrarAlCerrar) {
    QMdiSubWindow* ventana = addChild(&p_Form, p_Menu ? QList<QMenu*>{p_Menu} : QList<QMenu*>{},
                                      Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ventana->setAttribute(Qt::WA_DeleteOnClose, p_booBorrarAlCerrar);
    ventana->showMaximized();
}

// Opens the list of declarants as a child window, after releasing the lock on RETENEDOR.
void Mdi::ListaRetenedores(const ValoresObjeto& p_Retenedor, bool p_booSeleccionar) {
    ui::trapped<bool>("Lista Retenedores", false, [&] {
        programa_.goGestorRed->Desbloquear("RETENEDOR", "");
        ServiciosPantallas& s = programa_.serviciosPantallas();
        // Made with new and no local owner: the list outlives this call, and the `true` given to
        // MostrarHija has it deleted on closing.
        auto* lista = new F_RETENEDOR_LISTA(s);
        // The values are copied because the caller's object may go first; in MnuRet it is a local
        // that ends while the list is still open.
        lista->Datos.add(ValoresObjeto(p_Retenedor), "RETENEDOR");
        lista->strIdioma = idioma_;
        lista->strNif = modelo::strValor(s.Modelo, "RETENEDOR", "NIF", p_Retenedor);
        lista->booSeleccionar = p_booSeleccionar;
        MostrarHija(*lista, lista->MnuVacip, true);
        return true;
    });
}

// Opens the list of recipients the same way, with its own copies of the three objects it works on:
// RETENEDOR, PERCEPTOR and DEC_190.
void Mdi::ListaPerceptores(DatosObjetos& p_Datos) {
    ui::trapped<bool>("Lista Perceptores", false, [&] {
        auto* lista = new F_PERCEPTOR_LISTA(programa_.serviciosPantallas());
        for (const char* objeto : {"RETENEDOR", "PERCEPTOR", "DEC_190"})
            lista->Datos.add(ValoresObjeto(p_Datos.item(objeto)), objeto);
        lista->strIdioma = idioma_;
        MostrarHija(*lista, lista->Mnuvacip, true);
        return true;
    });
}

// Opens the query screen and stays here until it is finished. With no declarants stored there is
// nothing to query, so it ends with message 47.
void Mdi::Consultas() {
    ui::trapped<bool>("Consultas", false, [&] {
        if (TELVO_MAIN::lngNumeroRetenedores(*programa_.goBDEscritura->Dtb()) <= 0) {
            ui::msgBox(Mensaje(47), ui::style::Exclamation, windowTitle().toStdString());
            return false;
        }
        // Declared before the guard below, since locals are destroyed in reverse order: the guard
        // then runs while the screen still exists.
        F_CONSULTA_PER consulta(*programa_.goGestorPantallas, *programa_.goGestorObjetos, *programa_.goGestorMensajes,
                                *programa_.gcolListas, *programa_.goGesVal190, programa_.strCarpetaPrograma(), this);
        booProcesando = true;
        setEnabled(false);
        // However the wait ends, the window is given back before the screen goes.
        const auto devolver = qScopeGuard([this] {
            setEnabled(true);
            activateWindow();
            showMaximized();
            booProcesando = false;
        });
        consulta.strIdioma = idioma_;
        consulta.booDesarrollo = false;
        consulta.strBDLectura = programa_.strRutaPrograma("DIVIVE06.MDB");
        consulta.strBDEscritura = programa_.strRutaTrabajo("RERARI06.MDB");
        // Disabling the main window reaches its child widgets too, so the query screen is enabled
        // on its own account.
        consulta.setEnabled(true);
        consulta.show();
        // show() returns at once, so this wait keeps the local screen alive until it clears
        // booActivo; events go on being handled meanwhile.
        qtui::esperarMientras([&] { return consulta.booActivo; });
        return true;
    });
}

// Runs the viewer of the filing file; a failure anywhere in it is dropped without a message.
void Mdi::Visor() {
    try {
        clsVisor visor;
        // The viewer writes its INI: it lives in the user's settings folder, not the program's.
        visor.strFicheroConfiguracion = UTL_FIC::strComponerRuta(os::windowsFolder().string(), "Visor.ini");
        visor.strIdioma = idioma_;
        visor.lngTamaño = 5;
        visor.strBDL = UTL_FIC::strComponerRuta(programa_.strCarpetaPrograma(), "DIVIVE06.MDB");
        visor.strTablaFormatoEntrada = "MI_FORMATO_ENTRADA";
        visor.strMascaraFicDisquete = "*.*";
        visor.strMascaraFicInternet = "*.190";
        // Leaves before the window is disabled, so there is nothing to put back.
        if (!visor.booInicializar()) return;
        booProcesando = true;
        setEnabled(false);
        visor.Mostrar();
        setEnabled(true);
        setFocus();
        showMaximized();
        booProcesando = false;
    } catch (...) {
        // An exception can come after the window was disabled. Left that way, Ejecutar would drop
        // every command, and booProcesando left true would make closeEvent refuse to close.
        setEnabled(true);
        booProcesando = false;
    }
}

// Saves the working database in three steps: close it, make the copy, connect again. A return
// inside a step leaves only that step, so giving up in the middle one does not by itself skip the
// reconnection.
void Mdi::HacerCopia() {
    ui::StepRunner pasos("Hacer Copia");
    const std::string datos = programa_.strRutaTrabajo("RERARI06.MDB");
    pasos.step([&] { programa_.goBDEscritura->CerrarBD(); });
    pasos.step([&] {
        copia::clsGestorCopiaSeguridad gestor;
        gestor.strIdioma = idioma_;
        gestor.strClave = ClaveCopia;
        gestor.strModelo = "190";
        gestor.intEjercicio = 2006;
        gestor.strCarpetaTrabajo = programa_.gstrCarpetaTrabajo;
        gestor.strCarpetaSeleccionArchivos = programa_.gstrCarpetaTrabajo;
        if (!gestor.booAgregarFichero("", "RERARI06.MDB")) return;
        std::string fichero;
        bool cancelado = false;
        const bool hecho = gestor.booSalvar(fichero, cancelado);
        // A cancelled backup also counts as done, so it is sorted out here and ends without a
        // message. Otherwise message 15 reports success and 17 failure.
        if (hecho && cancelado) return;
        // A failure's cause, where the backup knows it, names what could not be written.
        const std::string causa = hecho || gestor.strCausaFallo.empty() ? "" : "\r\n" + gestor.strCausaFallo;
        ui::msgBox(Mensaje(hecho ? 15 : 17) + " " + fichero + causa, ui::style::Information,
                   windowTitle().toStdString());
    });
    pasos.step([&] { programa_.goBDEscritura->booConectar(datos, false, false); });
}

// Restores the working database from a backup, with the connection closed around it. `error`
// gathers the failures of the first two steps and decides at the end whether the reopened database
// is checked.
void Mdi::RecuperarCopia() {
    ui::StepRunner pasos("Recuperar Copia");
    bool error = false;
    // Keeps a failure in `error` for good; nothing sets it back, so a later step that goes well
    // cannot hide an earlier one that did not.
    const auto paso = [&](const std::function<void()>& cuerpo) {
        pasos.step(cuerpo);
        if (!pasos.ok()) error = true;
    };
    const std::string datos = programa_.strRutaTrabajo("RERARI06.MDB");
    paso([&] { programa_.goBDEscritura->CerrarBD(); });
    paso([&] {
        // When the database could not be closed, the restore is not tried.
        if (error) return;
        copia::clsGestorCopiaSeguridad gestor;
        gestor.strIdioma = idioma_;
        gestor.strClave = ClaveCopia;
        gestor.strCarpetaSeleccionArchivos = programa_.gstrCarpetaTrabajo;
        gestor.strCarpetaTrabajo = programa_.gstrCarpetaTrabajo;
        gestor.strBDLectura = programa_.strRutaPrograma("DIVIVE06.MDB");
        gestor.strFIni = programa_.strRutaPrograma("TELVO_2006.INI");
        gestor.colConsultas = {"RESUMEN_DECLARANTES", "RESUMEN_PRESENTADOR"};
        gestor.booAgregarFichero("", "RERARI06.MDB");  // the only file an archive may bring back
        gestor.strTituloListaElementos = Mensaje(68);
        gestor.strTituloNumElementos = Mensaje(69);
        for (const char* tabla : {"PERSONAS", "PRESENTADOR", "RETENEDOR", "PERCEPTOR", "M10T", "MARCAS_IMPORTACION"})
            gestor.objConversorBD.booAgregarTabla(tabla, true);
        gestor.objConversorBD.booAgregarTabla("T_DESTINOS", false);
        gestor.objConversorBD.booAgregarTabla("T_VERSION", false);
        bool cancelado = false;
        setEnabled(false);
        const bool hecho = gestor.booRestaurar(cancelado, true);
        setEnabled(true);
        // There are three outcomes: a failure shows message 18 and marks the error, a completed
        // restore shows 16, and a cancelled one says nothing.
        if (!hecho) {
            error = true;
            ui::msgBox(Mensaje(18), ui::style::Information, windowTitle().toStdString());
        } else if (!cancelado) {
            ui::msgBox(Mensaje(16), ui::style::Information, windowTitle().toStdString());
        }
    });
    // Repeated outside the step because a failure inside booRestaurar would jump over the call
    // that follows it, leaving the menu dead.
    setEnabled(true);
    // Runs through pasos directly and without looking at `error`: the program needs its database
    // back after a failed restore as well.
    pasos.step([&] { programa_.goBDEscritura->booConectar(datos, false, false); });
    // Comes after the reconnection because it works on the open database. It also runs when the
    // user cancelled, since cancelling is not an error.
    if (!error) pasos.step([&] { clsGestorMarImpTLV().booComprobarBD(*programa_.goBDEscritura->Dtb()); });
}

// Runs a job with exclusive access to the data and then goes back to shared access. If exclusive
// access is not granted, message 19 is shown and the job does not start. booProcesando keeps the
// window from closing meanwhile. A return inside the job comes back here, so the last two lines
// still run.
void Mdi::ComandoExclusivo(const std::function<void()>& p_Trabajo) {
    if (!programa_.goGestorRed->booConectarAccesoExclusivo()) {
        ui::msgBox(Mensaje(19), ui::style::Information, windowTitle().toStdString());
        return;
    }
    booProcesando = true;
    p_Trabajo();
    booProcesando = false;
    programa_.goGestorRed->booConectarAccesoCompartido();
}

// Runs the import wizard over an adapter that links it to this program's importer.
void Mdi::Importacion() {
    // Declared outside the trapped block so that booTerminar can still be called on it after the
    // wizard has gone. It stays null if making the importer fails, hence the test there.
    std::shared_ptr<AdaptadorImportacion> retorno;
    ui::trapped<bool>("Importar Datos", false, [&] {
        const std::string catalogo = programa_.strRutaPrograma("DIVIVE06.MDB");
        auto importador = std::make_shared<clsImportador>(CrearServiciosPresentacion(programa_));
        importador->strIdioma = idioma_;
        retorno = std::make_shared<AdaptadorImportacion>(importador);
        clsVorEduortacion asistente;
        asistente.objAppImportacion = retorno;
        asistente.StrFicheroINI = programa_.strRutaPrograma("TELVO_2006.INI");
        asistente.strIdioma = idioma_;
        asistente.strModelo = "190";
        // Lists and formats are added only once the wizard has loaded its settings from the
        // catalogue, and the window is disabled only in that case.
        if (asistente.booInicializar(catalogo)) {
            asistente.booAgregarListaSQL("SELECT * FROM LST01", programa_.strRutaTrabajo("RERARI06.MDB"),
                                         "LST_RETENEDORES");
            asistente.booAgregarFormato("KUL2004", catalogo, "MI_FORMATO_ENTRADA", Mensaje(27), false, "");
            booProcesando = true;
            setEnabled(false);
            asistente.MostrarVentana();
            setEnabled(true);
            activateWindow();
            showMaximized();
            booProcesando = false;
        }
        return true;
    });
    // What the imports of the wizard stored is kept once it has closed.
    if (retorno) retorno->booTerminar(true);
    // Done again here in case the block was left by an error between disabling the window and
    // giving it back.
    setEnabled(true);
    booProcesando = false;
}

// Runs the selection screen for filing and printing, called with exclusive access held by
// ComandoExclusivo, which also looks after booProcesando.
void Mdi::Presentacion() {
    ui::trapped<bool>("Menu Impresión/Internet", false, [&] {
        auto presentacion = std::make_shared<ClsPresentacion>(CrearServiciosPresentacion(programa_));
        presentacion->strIdioma = idioma_;
        clsGesPresentacion gestor;
        gestor.strIdioma = idioma_;
        gestor.strModelo = "190";
        gestor.strBD = programa_.strRutaTrabajo("RERARI06.MDB");
        gestor.strCaption = Mensaje(37);
        gestor.strConsulta = "LST03";
        gestor.strFicConfiguracion = programa_.strRutaPrograma("TELVO_2006.INI");
        gestor.booExclusivo = false;
        gestor.objPresentacion = presentacion;
        // The screen opens only if its configuration loads; gestor.Cerrar() below runs in both
        // cases.
        if (gestor.booCargarConfiguracion(programa_.strRutaPrograma("DIVIVE06.MDB"))) {
            setEnabled(false);
            gestor.booMostrarPantallaSeleccion();
            setEnabled(true);
            activateWindow();
        }
        gestor.Cerrar();
        return true;
    });
}

