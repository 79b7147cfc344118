/*
 * Edits one recipient, stores it and can lead on to its 10T certificate. MEM_PAN shows a set of
 * values and PAN_MEM builds a new set from copies of the loaded ones plus the controls, so unsaved
 * edits do not reach Datos until Pulsar has stored them. The 10T button stores just as Accept does
 * but keeps the screen open: Enlace10T then finds the years, lets the user choose from a menu if
 * there are several, and Modificar10T opens the certificate. That path reads the recipient from
 * Datos, so the store must come first.
 */
#include "main/entry/F_PERCEPTOR.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>

#include "main/entry/DisenoFormulario.h"
#include "main/entry/ReglasDomicilio.h"
#include "main/model/TELVO_MAIN.h"
#include "platform/qtui/Escudo.h"
#include "platform/db/Database.h"
#include "platform/qtui/FormControls.h"
#include "platform/qtui/ScreenFont.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "screens/runtime/clsGestorPantallas.h"
#include "screens/runtime/clsInterfazPantalla.h"
#include "screens/runtime/ctlTextBox.h"

namespace {
const std::string PER = "PERCEPTOR";
const std::string R = "RETENEDOR";
const std::string D190 = "DEC_190";
}  // namespace

F_PERCEPTOR::F_PERCEPTOR(ServiciosPantallas& p_Servicios, QWidget* p_Padre)
    : FormularioEntrada(p_Servicios, "F_PERCEPTOR", p_Padre),
      objPerceptor(p_Servicios.Modelo),
      // Reading the years and deriving a certificate use no record format of their own.
      objM10T(std::make_unique<ClsM10T>(p_Servicios.Modelo, p_Servicios.ProcesadorFicheros10T
                                                                ? *p_Servicios.ProcesadorFicheros10T
                                                                : p_Servicios.Modelo.ProcesadorFicheros)) {
    Disenar();
    Preparar();
}

void F_PERCEPTOR::Disenar() {
    setWindowTitle("Perceptor_");
    qtui::placeTwips(*this, 0, 0, 9480, 7200);
    Mnuvacip = MenuVacio("Mnuvacip");
    mnuEjercicios = new QMenu(this);
    mnuEjercicios->setObjectName("mnuEjercicios");
    // The entries count from 1 and have neither text nor year yet; Cargar supplies both. The
    // handler reads the year from the tag at the time of the click.
    for (int i = 1; i <= 10; ++i) {
        mnuEjer[i] = mnuEjercicios->addAction(QString());
        mnuEjer[i]->setObjectName("mnuEjer");
        mnuEjer[i]->setProperty(qtui::IndexProperty, i);
        connect(mnuEjer[i], &QAction::triggered, this, [this, i] {
            // An exception must not pass from a slot into Qt's event loop, hence the catch-all.
            try {
                Modificar10T(static_cast<std::int32_t>(vb::Val(mnuEjer[i]->property(qtui::TagProperty)
                                                                   .toString()
                                                                   .toStdString())));
            } catch (...) {
            }
        });
    }

    DisenoFormulario f(*this);
    fra[0] = f.marco("fra", 0, "", 120, 60, 9120, 6690);
    fra[0]->setFlat(true);
    const DisenoFormulario g = f.dentro(*fra[0]);
    qtui::mostrarEscudo(*g.etiqueta("imgEscudo", -1, "", 90, 120, 315, 315));
    g.titulo("Datos del perceptor_", 420, 120, 8580);
    lblDat[0] = g.etiqueta("lblDat", 0, "", 90, 510, 8910);
    qtui::applyFont(*lblDat[0], "MS Sans Serif", 8.25, true);

    fra[1] = g.marco("fra", 1, "Perceptor_", 90, 840, 8910, 1860);
    const DisenoFormulario a = g.dentro(*fra[1]);
    a.etiqueta("lbl", 0, "NIF_", 150, 330, 2500);
    txt[0] = a.caja(0, 2700, 300, 1335);
    chk[0] = a.casilla("chk", 0, "Menor de edad: NIF del representante legal_", 4200, 300, 4560);
    a.etiqueta("lbl", 1, "Nombre o razón social_", 150, 690, 2500);
    txt[1] = a.caja(1, 2700, 660, 6030);
    // Lies exactly over txt[1]: the recipient's name and the one used with a representative share
    // one place, and Menor shows one of the two.
    txt[2] = a.caja(2, 2700, 660, 6030);
    txt[2]->hide();
    a.etiqueta("lbl", 2, "Provincia_", 150, 1050, 2500);
    txt[4] = a.caja(4, 2700, 1020, 2550);
    cmdL[0] = a.boton("cmdL", 0, "...", 5280, 1020, 300, 285);
    chk[2] = a.casilla("chk", 2, "Residente en Ceuta o Melilla_", 5760, 1020, 3000);
    a.etiqueta("lbl", 3, "Clave de percepción_", 150, 1410, 2500);
    txt[5] = a.caja(5, 2700, 1380, 420);
    cmdL[1] = a.boton("cmdL", 1, "...", 3150, 1380, 300, 285);
    a.etiqueta("lbl", 4, "Subclave_", 3660, 1410, 1050);
    txt[6] = a.caja(6, 4740, 1380, 480);
    cmdL[2] = a.boton("cmdL", 2, "...", 5250, 1380, 300, 285);

    g.etiqueta("lbl", 5, "Percepciones dinerarias_", 90, 2820, 4400);
    g.etiqueta("lbl", 6, "Importe de la percepción_", 240, 3180, 2300);
    txt[8] = g.caja(8, 2580, 3150, 1800);
    g.etiqueta("lbl", 7, "Retenciones practicadas_", 240, 3540, 2300);
    txt[9] = g.caja(9, 2580, 3510, 1800);
    g.etiqueta("lbl", 8, "Percepciones en especie_", 4620, 2820, 4400);
    g.etiqueta("lbl", 9, "Valoración_", 4620, 3180, 2850);
    txt[10] = g.caja(10, 7500, 3150, 1500);
    g.etiqueta("lbl", 10, "Ingresos a cuenta efectuados_", 4620, 3540, 2850);
    txt[11] = g.caja(11, 7500, 3510, 1500);
    g.etiqueta("lbl", 11, "Ingresos a cuenta repercutidos_", 4620, 3900, 2850);
    txt[12] = g.caja(12, 7500, 3870, 1500);
    g.linea("Line1", 1, 90, 4290, 8910);
    g.etiqueta("lbl", 12, "Ejercicio de devengo_", 240, 4440, 2300);
    txt[7] = g.caja(7, 2580, 4410, 660);
    g.etiqueta("lbl", 13, "Discapacidad_", 240, 4800, 2300);
    txt[3] = g.caja(3, 2580, 4770, 420);
    cmdL[3] = g.boton("cmdL", 3, "...", 3030, 4770, 300, 285);
    g.etiqueta("lbl", 14, "Descendientes_", 240, 5160, 2300);
    txt[13] = g.caja(13, 2580, 5130, 480);
    g.etiqueta("lbl", 15, "Cantidades no integrables_", 4620, 4440, 2850);
    txt[14] = g.caja(14, 7500, 4410, 1500);
    g.etiqueta("lbl", 16, "Gastos de Seguridad Social_", 4620, 4800, 2850);
    txt[15] = g.caja(15, 7500, 4770, 1500);
    g.etiqueta("lbl", 17, "Pensión compensatoria_", 4620, 5160, 2850);
    txt[16] = g.caja(16, 7500, 5130, 1500);
    chk[1] = g.casilla("chk", 1, "Gastos de difícil justificación_", 240, 5550, 4200);
    g.linea("Line1", 2, 90, 5940, 8910);
    cmd[2] = g.boton("cmd", 2, "10T", 90, 6090, 1275, 405);
    cmd[0] = g.boton("cmd", 0, "&Aceptar_", 6360, 6090, 1275, 405);
    cmd[1] = g.boton("cmd", 1, "&Cancelar_", 7725, 6090, 1275, 405);

    for (int i = 0; i < 3; ++i) connect(cmd[i], &QPushButton::clicked, this, [this, i] { Pulsar(i); });
    for (int i = 0; i < 4; ++i) connect(cmdL[i], &QPushButton::clicked, this, [this, i] { Lista(i); });
    // The toggled signal, unlike clicked, is also emitted when MEM_PAN changes the box from code,
    // so the name boxes follow in both cases.
    connect(chk[0], &QCheckBox::toggled, this, [this] { Menor(); });
}

void F_PERCEPTOR::Cargar() {
    ui::StepRunner pasos("Form Load");
    pasos.step([&] { p.GestorPantallas.Definiciones.item(strNombre).booInicializarPantalla(this, strIdioma, false); });
    pasos.step([&] { p.GestorPantallas.InicializarInterfaz(this, p.Modelo.GestorObjetos, strNombre, strIdioma); });
    pasos.step([&] { booActivo = true; });
    pasos.step([&] {
        const ValoresObjeto& r = Datos.item(R);
        lblDat[0]->setText(QString::fromStdString(strMensaje("GRP", 2) + "  " + strV(R, "NIF", r) + " - " +
                                                  strV(R, "NOMBRE", r)));
    });
    pasos.step([&] {
        mnuEjercicios->menuAction()->setVisible(false);
        for (int i = 1; i <= 10; ++i) {
            // Entry 1 is 2006 and entry 10 is 1997. The tag holds the year for the click handler
            // and for MostrarEjercicios.
            const QString anio = QString::number(2006 - (i - 1));
            mnuEjer[i]->setText(anio);
            mnuEjer[i]->setProperty(qtui::TagProperty, anio);
        }
    });
    pasos.step([&] { strNifRetenedor = strV(R, "NIF", Datos.item(R)); });
    pasos.step([&] {
        // Only a new recipient can have its NIF and the representative mark entered. PAN_MEM
        // relies on this: for an existing recipient it takes COD_REP from Datos and not from the
        // box.
        if (booAlta) return;
        HabilitarCampo(PER, "NIF", false);
        chk[0]->setEnabled(false);
    });
    pasos.step([&] { booAceptar = false; });
    // Runs on Datos before MEM_PAN, so that the first display already has the calculated values.
    pasos.step([&] { Calcular(Datos); });
    pasos.step([&] { MEM_PAN(Datos); });
}

void F_PERCEPTOR::PrimeraActivacion() {
    // Comes before Enfocar because a hidden box cannot take the focus: the name box that applies
    // must be the visible one by then.
    Menor();
    if (booAlta)
        Enfocar(PER, "NIF");
    else
        Enfocar(PER, chk[0]->isChecked() ? "NOMBRE_REP" : "NOMBRE");
}

void F_PERCEPTOR::Menor() {
    try {
        const bool menor = chk[0]->isChecked();
        txt.at(2)->setVisible(menor);
        txt.at(1)->setVisible(!menor);
    } catch (...) {
    }
}

void F_PERCEPTOR::resizeEvent(QResizeEvent* p_Evento) {
    FormularioEntrada::resizeEvent(p_Evento);
    ui::trappedBool("Carga...", [&] {
        // Centres the frame, raised by the height of a button but never above the top edge. At 96
        // dpi the frame is 446 pixels high and the button 27: a height of 600 gives 77 - 27 = 50,
        // while 480 gives 17 - 27 = -10 and so 0.
        fra[0]->move((width() - fra[0]->width()) / 2,
                     std::max(0, (height() - fra[0]->height()) / 2 - cmd[0]->height()));
        return true;
    });
}

void F_PERCEPTOR::HabilitarCampo(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                 bool p_booHabilitar) {
    // A failure is dropped here so that the caller goes on; in Cargar the line that disables the
    // representative box still has to run.
    try {
        if (p_booHabilitar)
            p.GestorPantallas.Habilitar(p_strObjeto, p_strPropiedad, this, strNombre);
        else
            p.GestorPantallas.DesHabilitar(p_strObjeto, p_strPropiedad, this, strNombre);
    } catch (...) {
    }
}

void F_PERCEPTOR::MEM_PAN(const DatosObjetos& d) {
    booCargando = true;
    ui::trappedBool("MEM->PAN", [&] {
        Interfaz().booMEM_PAN(this, d, p.Modelo.GestorObjetos, strIdioma);
        const ValoresObjeto& v = d.item(PER);
        std::string codRep = strV(PER, "COD_REP", v);
        // The comparison is of texts: "2" is greater than "1" and checks the box like "1", while
        // "0" or an empty code leaves it clear. Only this local copy is reduced, so the stored
        // code keeps its value.
        if (codRep > "1") codRep = "1";
        chk[0]->setChecked(codRep == "1");
        // Called explicitly because toggled is not emitted when the box already had this state,
        // and the name boxes must still be set right.
        Menor();
        chk[2]->setChecked(v.item("CEUTAMELILLA").toLong() == 1);
        chk[1]->setChecked(vb::UCase(strV(PER, "MARCAGASTOS", v)) == "S");
        return true;
    });
    // The flags are cleared after the trapped block, so that a fill that breaks off does not leave
    // the screen in its loading state.
    booCargando = false;
    booCambios = false;
    booCambioNif = false;
}

void F_PERCEPTOR::PAN_MEM(DatosObjetos& d) {
    ui::StepRunner pasos("PAN->MEM");
    // The loaded recipient is the base, so that what no control shows survives the edit.
    pasos.step([&] { d.add(ValoresObjeto(Datos.item(PER)), PER); });
    pasos.step([&] { d.add(ValoresObjeto(Datos.item(R)), R); });
    pasos.step([&] { d.add(ValoresObjeto(Datos.item(D190)), D190); });
    // Writes the controls over the copies made above, so it must come after them; the steps below
    // derive their values from what it brings in.
    pasos.step([&] { Interfaz().booPAN_MEM(this, d, p.Modelo.GestorObjetos, strIdioma); });
    ValoresObjeto& v = d.item(PER);
    pasos.step([&] { Poner(PER, "NOMBRE", TELVO_MAIN::strFormatearNombre(strV(PER, "NOMBRE", v), strV(PER, "NIF", v)), v); });
    pasos.step([&] {
        // The code is derived from the province text each time, so that the two cannot drift apart
        // when the user changes the province.
        Poner(PER, "PROVINCIA_COD",
              ReglasDomicilio::strCodigoProvincia(p.Modelo, strV(PER, "PROVINCIA", v), strIdioma), v);
    });
    pasos.step([&] {
        // A new recipient gets "1" or "0" from the box. An existing one gets its stored code back,
        // because the box cannot tell a "2" from a "1" and would lose it.
        Poner(PER, "COD_REP",
              booAlta ? std::string(chk[0]->isChecked() ? "1" : "0") : strV(PER, "COD_REP", Datos.item(PER)), v);
    });
    pasos.step([&] {
        // Needs the COD_REP set by the step before. With "0" there is no representative, and
        // NOMBRE_REP is left as it is.
        if (strV(PER, "COD_REP", v) != "0")
            Poner(PER, "NOMBRE_REP",
                  TELVO_MAIN::strFormatearNombre(strV(PER, "NOMBRE_REP", v), strV(PER, "NIF", v)), v);
    });
    pasos.step([&] {
        // Puts the loaded COD_PER back over whatever the controls brought, so an edit keeps the
        // record's own code. A new recipient gets none here.
        if (!booAlta) Poner(PER, "COD_PER", Datos.item(PER).item("COD_PER").toLong(), v);
    });
    pasos.step([&] { Poner(PER, "CEUTAMELILLA", std::int32_t{chk[2]->isChecked() ? 1 : 0}, v); });
    pasos.step([&] { Poner(PER, "MARCAGASTOS", chk[1]->isChecked() ? "S" : "N", v); });
    // Last, so that the calculation sees the edited values together with the codes and marks set
    // above.
    pasos.step([&] { Calcular(d); });
}

void F_PERCEPTOR::Calcular(DatosObjetos& d) {
    ui::trappedBool("Calcular", [&] {
        objPerceptor.Calcular(d.item(PER), d.item(R));
        return true;
    });
}

// A round trip through PAN_MEM and MEM_PAN that shows the calculated and formatted values of the
// current entries. Datos stays as it was and nothing is stored.
void F_PERCEPTOR::Refrescar() {
    DatosObjetos d;
    PAN_MEM(d);
    MEM_PAN(d);
}

// Index 0 accepts, 1 cancels and 2 stores and goes on to the certificate. A failed check returns
// before the store, so the screen stays open with the user's entries and Datos unchanged.
void F_PERCEPTOR::Pulsar(int p_intIndice) {
    bool grabado = false;
    const bool sinFallo = ui::trappedBool("cmd click", [&] {
        QCoreApplication::processEvents();
        if (p_intIndice == 1) {
            Descargar();
            return true;
        }
        if (p_intIndice != 0 && p_intIndice != 2) return true;
        DatosObjetos d;
        PAN_MEM(d);
        const std::int32_t ejercicio = Datos.item(D190).item("EJERCICIO").toLong();
        // Tested before the store, so with a declaration of 2005 the 10T button shows the message
        // and stores nothing. Accept has no such limit.
        if (p_intIndice == 2 && ejercicio < 2006) {
            ui::msgBox(strMensaje("PAN", 38), ui::style::Information, windowTitle().toStdString());
            return false;
        }
        std::string campo;
        if (!objPerceptor.booValidar(d, campo, strIdioma)) {
            // The name of the refused field is brought to upper case for the comparisons below.
            // Two of the fields are check boxes and take the focus directly; the others go through
            // EnfocarError.
            campo = vb::UCase(vb::Trim(campo));
            if (campo == "CEUTAMELILLA")
                chk[2]->setFocus();
            else if (campo == "MARCAGASTOS") {
                // A disabled box cannot take the focus, so it is left where it was.
                if (chk[1]->isEnabled()) chk[1]->setFocus();
            } else if (!campo.empty())
                EnfocarError(PER, campo);
            return false;
        }
        bool importacion = false;
        if (!objPerceptor.booMEM_BAS(d, booAlta, strIdioma, importacion)) return false;
        // The copy must come before the move, which leaves d without usable values. From here on
        // Datos is the stored recipient, the base for the certificate and for the next PAN_MEM.
        DatosGrabados = d;
        Datos = std::move(d);
        grabado = true;
        // The recipient is stored, whatever the certificate link below meets: a later store of
        // this screen updates it instead of inserting it again.
        booAlta = false;
        booAceptar = true;
        // Comes after the new Datos and the cleared booAlta, since the link reads the recipient
        // from Datos and a later press must already count as an update.
        if (p_intIndice == 2) Enlace10T();
        return true;
    });
    // Only a successful Accept unloads the screen here. Cancel has already done so above, and
    // after the 10T button the screen stays open for the certificate.
    if (sinFallo && grabado && p_intIndice == 0) Descargar();
}

void F_PERCEPTOR::Enlace10T() {
    const ValoresObjeto& per = Datos.item(PER);
    vb::Collection<std::int32_t> ejercicios;
    // Years that cannot be read leave those read so far (2006 at least).
    objM10T->booObtenerEjerciciosII(strNifRetenedor, strV(PER, "NIF", per), strV(PER, "COD_REP", per), ejercicios);
    // With several years the menu decides and the certificate opens from its click; a single year
    // opens directly, and with none the certificate of 2006 is used.
    if (ejercicios.count() > 1)
        MostrarEjercicios(ejercicios);
    else if (ejercicios.count() == 1)
        Modificar10T(ejercicios.item(1));
    else
        Modificar10T(2006);
}

bool F_PERCEPTOR::booExisteEjercicio(std::int32_t p_lngEjercicio, const vb::Collection<std::int32_t>& p_colEjercicios) {
    // The key is "K_" followed by the year, K_2006 for instance, and has to match the keys under
    // which the years were added to the collection.
    return p_colEjercicios.contains("K_" + std::to_string(p_lngEjercicio));
}

void F_PERCEPTOR::MostrarEjercicios(const vb::Collection<std::int32_t>& p_colEjercicios) {
    try {
        // Entries are hidden, not removed, so each call can show a different selection. A year
        // outside 1997 to 2006 has no entry and so cannot be chosen here.
        for (int i = 1; i <= 10; ++i)
            mnuEjer[i]->setVisible(booExisteEjercicio(
                static_cast<std::int32_t>(vb::Val(mnuEjer[i]->property(qtui::TagProperty).toString().toStdString())),
                p_colEjercicios));
        // Returns at once, unlike exec: the choice arrives later through the triggered signal,
        // after Pulsar has ended, which is why Modificar10T takes the recipient from Datos.
        mnuEjercicios->popup(QCursor::pos());
    } catch (...) {
    }
}

void F_PERCEPTOR::Modificar10T(std::int32_t p_lngEjercicio) {
    ui::trappedBool("Modificar10T", [&] {
        // The certificate screen is an optional service of the program; without it the user gets a
        // message and the recipient stays stored.
        if (!p.MostrarM10T) {
            ui::msgBox(strMensaje("PAN", 90), ui::style::Information, p.Modelo.strAdministracion);
            return false;
        }
        const ValoresObjeto& per = Datos.item(PER);
        const std::string codRep = strV(PER, "COD_REP", per);
        ValoresObjeto c;
        objM10T->booBAS_MEM(c, Datos.item(R), per, p_lngEjercicio);
        // The certificate is looked up by the recipient's stored NIF.
        ResultadoConsulta filas;
        // The key is the declarant's NIF, the recipient's NIF, the representative code and the
        // year. The same NIF with codes "0" and "1" therefore has separate certificates. Only the
        // presence of a row matters, not its contents.
        p.Modelo.BDEscritura.booRecuperarDatosSQL(
            "SELECT EJERCICIO FROM M10T WHERE M10T_RET_NIF = [P1] AND M10T_PER_NIF = [P2] AND M10T_COD_REP = [P3] "
            "AND EJERCICIO = [P4]",
            {db::Parameter{"P1", strNifRetenedor}, db::Parameter{"P2", strV(PER, "NIF", per)},
             db::Parameter{"P3", codRep}, db::Parameter{"P4", p_lngEjercicio}},
            filas);
        DatosObjetos certificado;
        // The declarant and recipient are copied into the new set, so that what the certificate
        // screen does with it cannot change Datos; c is moved because it is not used again.
        certificado.add(ValoresObjeto(Datos.item(R)), R);
        certificado.add(ValoresObjeto(per), PER);
        certificado.add(std::move(c), "DEC_10T");
        // An empty result means that no certificate is stored under this key, and that is what the
        // second argument tells the certificate screen.
        p.MostrarM10T(certificado, filas.empty(), strIdioma);
        QCoreApplication::processEvents();
        return true;
    });
}
