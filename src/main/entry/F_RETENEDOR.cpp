/*
 * Builds the declarant edit form and runs one RETENEDOR instance through load, edit, validation
 * and storage. Cargar decides between a new declarant and a change of an existing one, and adds a
 * freshly read presenter, which the calculation needs as input. Each refresh copies the controls
 * over a copy of the loaded instance, recalculates and shows the result again. Aceptar reports its
 * outcome through booAceptar and DatosGrabados, which the caller reads once the form has closed.
 */
#include "main/entry/F_RETENEDOR.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>

#include "main/entry/DisenoFormulario.h"
#include "main/entry/ReglasDomicilio.h"
#include "main/model/TELVO_MAIN.h"
#include "platform/qtui/Escudo.h"
#include "platform/db/Database.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "screens/runtime/clsGestorPantallas.h"
#include "screens/runtime/clsInterfazPantalla.h"
#include "screens/runtime/ctlTextBox.h"

namespace {
const std::string R = "RETENEDOR";
}

F_RETENEDOR::F_RETENEDOR(ServiciosPantallas& p_Servicios, QWidget* p_Padre)
    : FormularioEntrada(p_Servicios, "F_RETENEDOR", p_Padre),
      objRetenedor(p_Servicios.Modelo),
      objPresentador(p_Servicios.Modelo) {
    // Disenar creates the controls, so it has to run before Preparar.
    Disenar();
    Preparar();
}

void F_RETENEDOR::Disenar() {
    setWindowTitle("Declarante_");
    qtui::placeTwips(*this, 0, 0, 9480, 7560);
    MNUVACIO = MenuVacio("MNUVACIO");
    DisenoFormulario f(*this);
    fraGeneral = f.marco("fraGeneral", -1, "", 120, 60, 9120, 6990);
    fraGeneral->setFlat(true);
    // Frames are nested, and each position counts from its own frame: the NIF box at 300 in a
    // frame at 510 in fraGeneral at 60 stands 870 twips down the form.
    const DisenoFormulario g = f.dentro(*fraGeneral);
    qtui::mostrarEscudo(*g.etiqueta("imgEscudo", -1, "", 90, 120, 315, 315));
    g.titulo("Datos del declarante_", 420, 120, 8580);

    QGroupBox* identidad = g.marco("Fra", 0, "Identificación_", 90, 510, 8910, 2440);
    const DisenoFormulario a = g.dentro(*identidad);
    a.etiqueta("lbl", 0, "NIF_", 150, 330, 2500);
    // These indexes are the ones tested in AlCambiar, AlSalir and Contacto, so moving a box on the
    // form must not renumber it: 16 and 17 stand between 4 and 5.
    txt[0] = a.caja(0, 2700, 300, 1335);
    a.etiqueta("lbl", 1, "Nombre o razón social_", 150, 690, 2500);
    txt[1] = a.caja(1, 2700, 660, 6030);
    a.etiqueta("lbl", 2, "Siglas_", 150, 1050, 2500);
    txt[2] = a.caja(2, 2700, 1020, 420);
    cmdL[0] = a.boton("cmdL", 0, "...", 3150, 1020, 300, 285);
    a.etiqueta("lbl", 3, "Vía pública_", 3480, 1050, 1110);
    txt[3] = a.caja(3, 4620, 1020, 4110);
    a.etiqueta("lbl", 4, "Número_", 150, 1410, 2500);
    txt[4] = a.caja(4, 2700, 1380, 600);
    a.etiqueta("lbl", 5, "Letra_", 3420, 1410, 600);
    txt[16] = a.caja(16, 4050, 1380, 480);
    a.etiqueta("lbl", 6, "Escalera_", 4680, 1410, 870);
    txt[17] = a.caja(17, 5580, 1380, 420);
    a.etiqueta("lbl", 7, "Piso_", 6060, 1410, 660);
    txt[5] = a.caja(5, 6720, 1380, 420);
    a.etiqueta("lbl", 8, "Puerta_", 7290, 1410, 810);
    txt[6] = a.caja(6, 8310, 1380, 420);
    a.etiqueta("lbl", 9, "Provincia_", 150, 1770, 2500);
    txt[9] = a.caja(9, 2700, 1740, 2550);
    cmdL[1] = a.boton("cmdL", 1, "...", 5280, 1740, 300, 285);
    a.etiqueta("lbl", 10, "Código postal_", 5790, 1770, 1470);
    txt[10] = a.caja(10, 7290, 1740, 720);
    a.etiqueta("lbl", 11, "Municipio_", 150, 2130, 2500);
    txt[7] = a.caja(7, 2700, 2100, 6030);

    QGroupBox* tipo = g.marco("Frame2", -1, "Tipo de declaración_", 90, 2970, 8910, 600);
    const DisenoFormulario t = g.dentro(*tipo);
    optDeclaracion[0] = t.opcion("optDeclaracion", 0, "Normal_", 240, 270, 2400);
    optDeclaracion[1] = t.opcion("optDeclaracion", 1, "Complementaria_", 3090, 270, 2400);
    optDeclaracion[2] = t.opcion("optDeclaracion", 2, "Sustitutiva_", 5940, 270, 2400);

    QGroupBox* contacto = g.marco("Frame3", -1, "Persona de contacto_", 90, 3660, 8910, 1320);
    const DisenoFormulario c = g.dentro(*contacto);
    optPersona[0] = c.opcion("optPersona", 0, "Contacto del presentador_", 240, 270, 2760);
    optPersona[1] = c.opcion("optPersona", 1, "El declarante_", 3090, 270, 2400);
    optPersona[2] = c.opcion("optPersona", 2, "Otra persona_", 5940, 270, 2400);
    c.etiqueta("lbl", 12, "Apellidos y nombre_", 150, 630, 2500);
    txt[11] = c.caja(11, 2700, 600, 6030);
    c.etiqueta("lbl", 13, "Teléfono_", 150, 990, 2500);
    txt[12] = c.caja(12, 2700, 960, 1335);

    g.linea("Line1", 0, 90, 5070, 8910);
    g.etiqueta("lbl", 14, "Representante en los certificados 10T_", 90, 5130, 8910);
    g.etiqueta("lbl", 15, "NIF_", 240, 5490, 2500);
    txt[13] = g.caja(13, 2790, 5460, 1335);
    g.etiqueta("lbl", 16, "Nombre o razón social_", 240, 5850, 2500);
    txt[14] = g.caja(14, 2790, 5820, 6030);
    g.etiqueta("lbl", 17, "Título de la representación_", 240, 6210, 2500);
    txt[15] = g.caja(15, 2790, 6180, 6030);
    g.linea("Line1", 1, 90, 6540, 8910);
    cmd[0] = g.boton("cmd", 0, "&Aceptar_", 6360, 6600, 1275, 345);
    cmd[1] = g.boton("cmd", 1, "&Cancelar_", 7725, 6600, 1275, 345);

    connect(cmd[0], &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(cmd[1], &QPushButton::clicked, this, [this] {
        ui::trappedBool("Acción", [&] {
            // Reset before unloading, so the caller does not take a cancelled edit for an accepted
            // one.
            booAceptar = false;
            Descargar();
            return true;
        });
    });
    for (int i = 0; i < 2; ++i) connect(cmdL[i], &QPushButton::clicked, this, [this, i] { Lista(i); });
    for (int i = 0; i < 3; ++i) connect(optPersona[i], &QRadioButton::clicked, this, [this, i] { Contacto(i); });
}

void F_RETENEDOR::Cargar() {
    ui::StepRunner pasos("Carga de Pantalla");
    pasos.step([&] { p.GestorPantallas.Definiciones.item(strNombre).booInicializarPantalla(this, strIdioma, false); });
    pasos.step([&] { p.GestorPantallas.InicializarInterfaz(this, p.Modelo.GestorObjetos, strNombre, strIdioma); });
    pasos.step([&] { booActivo = true; });
    pasos.step([&] {
        // An instance supplied by the caller means a change. Its NIF is the key of the stored row,
        // so the box is disabled here; the list form has a separate dialog to change it.
        if (Datos.count() > 0 && Datos.contains(R)) {
            p.GestorPantallas.DesHabilitar(R, "NIF", this, strNombre);
        } else {
            ValoresObjeto nuevo;
            objRetenedor.booNUEVO(nuevo);
            Datos.add(std::move(nuevo), R);
            booAlta = true;
        }
    });
    pasos.step([&] {
        ValoresObjeto presentador;
        // Read from the database on each load and put in place of any presenter already in Datos,
        // so the calculation does not use an outdated one.
        objPresentador.booBAS_MEM(presentador);
        if (Datos.contains("PRESENTADOR")) Datos.remove("PRESENTADOR");
        Datos.add(std::move(presentador), "PRESENTADOR");
    });
    // Needs both instances, so it follows the two steps that put them in Datos.
    pasos.step([&] { Calcular(Datos.item("PRESENTADOR"), Datos.item(R)); });
    pasos.step([&] { MEM_PAN(Datos); });
}

// For an existing declarant the NIF box is disabled, so the focus starts at the name.
void F_RETENEDOR::PrimeraActivacion() { Enfocar(R, booAlta ? "NIF" : "NOMBRE"); }

void F_RETENEDOR::resizeEvent(QResizeEvent* p_Evento) {
    FormularioEntrada::resizeEvent(p_Evento);
    ui::trappedBool("Carga...", [&] {
        // Centres the frame across, and places it one button height above the middle. With a
        // height of 800, a frame of 500 and a button of 23, the top is 150 - 23 = 127. On a low
        // window the result is held at 0, so the title stays visible.
        fraGeneral->move((width() - fraGeneral->width()) / 2,
                         std::max(0, (height() - fraGeneral->height()) / 2 - cmd[0]->height()));
        return true;
    });
}

void F_RETENEDOR::MEM_PAN(const DatosObjetos& d) {
    booCargando = true;
    ui::trappedBool("MEM->PAN", [&] {
        Interfaz().booMEM_PAN(this, d, p.Modelo.GestorObjetos, strIdioma);
        const ValoresObjeto& r = d.item(R);
        const std::string contacto = vb::UCase(strV(R, "TIPO_CONTACTO", r));
        // The checked button of an auto-exclusive group cannot be unchecked in Qt, so exclusivity
        // is off while the three states are set.
        for (int i = 0; i < 3; ++i) optPersona[i]->setAutoExclusive(false);
        // The button index picks a letter of "PRO": for "R" only index 1 matches, which is the
        // declarant. An empty or unknown value leaves all three unchecked.
        for (int i = 0; i < 3; ++i) optPersona[i]->setChecked(contacto == std::string(1, "PRO"[i]));
        for (int i = 0; i < 3; ++i) optPersona[i]->setAutoExclusive(true);
        const std::string tipo = vb::UCase(strV(R, "TIPO", r));
        for (int i = 0; i < 3; ++i) optDeclaracion[i]->setAutoExclusive(false);
        // Same scheme with "NCS": "C" checks index 1, the complementary declaration. The order
        // must match the buttons made in Disenar and the letters written in PAN_MEM.
        for (int i = 0; i < 3; ++i) optDeclaracion[i]->setChecked(tipo == std::string(1, "NCS"[i]));
        for (int i = 0; i < 3; ++i) optDeclaracion[i]->setAutoExclusive(true);
        return true;
    });
    // Reset after the trapped block, when the controls have been written and no user edit is
    // pending.
    booCargando = false;
    booCambios = false;
    booCambioNif = false;
}

void F_RETENEDOR::PAN_MEM(DatosObjetos& d) {
    ui::StepRunner pasos("PAN->MEM");
    // The loaded instance is the base, so that what no control shows survives the edit.
    pasos.step([&] { d.add(ValoresObjeto(Datos.item(R)), R); });
    pasos.step([&] { Interfaz().booPAN_MEM(this, d, p.Modelo.GestorObjetos, strIdioma); });
    // Taken after the instance was added to d; the later steps write through it.
    ValoresObjeto& r = d.item(R);
    pasos.step([&] {
        // The last letter is the fallback, so with no button checked the contact becomes "O" and,
        // in the next step, the declaration type "S".
        Poner(R, "TIPO_CONTACTO", optPersona[0]->isChecked() ? "P" : optPersona[1]->isChecked() ? "R" : "O", r);
    });
    pasos.step([&] {
        Poner(R, "TIPO", optDeclaracion[0]->isChecked() ? "N" : optDeclaracion[1]->isChecked() ? "C" : "S", r);
    });
    pasos.step([&] { Poner(R, "NOMBRE", TELVO_MAIN::strFormatearNombre(strV(R, "NOMBRE", r), strV(R, "NIF", r)), r); });
    pasos.step([&] {
        Poner(R, "NOM_CONTACTO",
              TELVO_MAIN::strFormatearNombre(strV(R, "NOM_CONTACTO", r), clsRetenedor::NifPersonaFisica), r);
    });
    pasos.step([&] {
        const std::string nif = strV(R, "NIFREPRESENT10T", r);
        // The representative is optional. Without a NIF there is nothing to format the name by,
        // and it stays as typed.
        if (!vb::Trim(nif).empty())
            Poner(R, "NOMBREREPRESENT10T", TELVO_MAIN::strFormatearNombre(strV(R, "NOMBREREPRESENT10T", r), nif), r);
    });
    pasos.step([&] {
        Poner(R, "PROVINCIA_COD", ReglasDomicilio::strCodigoProvincia(p.Modelo, strV(R, "PROVINCIA", r), strIdioma),
              r);
    });
    pasos.step([&] {
        const std::string cp = ReglasDomicilio::strRellenarCodigoPostal(strV(R, "CP", r));
        Poner(R, "CP", cp, r);
        // Without a postal code the municipality is the default 0, not the loaded one.
        Poner(R, "MUNICIPIO_COD", cp.empty() ? 0 : ReglasDomicilio::lngMunicipio(cp), r);
    });
    // The presenter comes from Datos, not from d, because d was given only the declarant. This
    // step is last so that it works on the formatted names and derived codes.
    pasos.step([&] { Calcular(Datos.item("PRESENTADOR"), r); });
}

void F_RETENEDOR::Calcular(const ValoresObjeto& p_Presentador, ValoresObjeto& p_Retenedor) {
    ui::trappedBool("Calcular", [&] {
        objRetenedor.Calcular(p_Presentador, p_Retenedor);
        return true;
    });
}

// The copy in d is dropped afterwards. Calculated values without a control are not lost by this,
// as the next PAN_MEM calculates them again.
void F_RETENEDOR::Refrescar() {
    DatosObjetos d;
    PAN_MEM(d);
    MEM_PAN(d);
}

void F_RETENEDOR::AlCambiar(int i) {
    if (booCargando) return;
    booCambios = true;
    // One flag serves the declarant's NIF and the representative's; AlSalir tells them apart by
    // the index of the box being left.
    if (i == 0 || i == 13) booCambioNif = true;
}

void F_RETENEDOR::AlSalir(int i) {
    try {
        ctlTextBox* caja = txt.at(i);
        if (i == 0 && booCambioNif) {
            caja->Text(ReglasDomicilio::strNormalizarNif(caja->Text()));
            bool rechazado = false;
            // Only a NIF that differs from the one at focus time is looked up, and in its
            // normalised form. A hit means the declarant already exists, so the entry is refused.
            if (caja->Text() != caja->strValorGotFocus) {
                ResultadoConsulta filas;
                p.Modelo.BDEscritura.booRecuperarDatosSQL("SELECT NIF FROM RETENEDOR WHERE NIF = [P1]",
                                                          {db::Parameter{"P1", caja->Text()}}, filas);
                if (!filas.empty()) {
                    rechazado = true;
                    ui::msgBox(strMensaje("CLS", 1), ui::style::Information, p.Modelo.strAdministracion);
                    caja->Text("");
                    // The box is emptied and takes the focus back; rechazado then skips the person
                    // lookup, which would have nothing to search for.
                    caja->Enfocar();
                }
            }
            const auto leer = [this](DatosObjetos& d) { PAN_MEM(d); };
            const auto escribir = [this](const DatosObjetos& d) { MEM_PAN(d); };
            if (!rechazado && booRecuperarDatosPersona(caja->Text(), R, leer, escribir)) Enfocar(R, "NIF");
            booCambioNif = false;
        } else if (i == 9) {
            caja->Text(ReglasDomicilio::strCompletarProvincia(p, caja->Text(), strIdioma));
        } else if (i == 10) {
            // A value of 0 means no postal code: "000" is emptied, "08001" has the value 8001 and
            // stays.
            if (vb::Val(vb::Trim(caja->Text())) == 0) caja->Text("");
        } else if (i == 13 && booCambioNif) {
            // The representative's NIF is only normalised. It is not checked against the stored
            // declarants and fetches no personal data.
            caja->Text(ReglasDomicilio::strNormalizarNif(caja->Text()));
            booCambioNif = false;
        }
    } catch (...) {
    }
    // A separate block, so an exception in the rules above does not prevent the refresh.
    try {
        if (booCambios) Refrescar();
    } catch (...) {
    }
}

void F_RETENEDOR::Contacto(int i) {
    if (booCargando) return;
    try {
        // Emptied first, because the refresh reads the boxes. For the presenter or the declarant
        // the calculation then runs with the new contact type; for another person the boxes wait
        // for input.
        txt.at(11)->Text("");
        txt.at(12)->Text("");
        if (i == 0 || i == 1) Refrescar();
    } catch (...) {
    }
}

void F_RETENEDOR::Lista(int i) {
    ui::trappedBool("", [&] {
        if (i == 0) return booElegirDeLista("SIGLAS", R, "SIGLAS", strMensaje("PAN", 28), 0, false);
        return booElegirDeLista("PROVINCIAS", R, "PROVINCIA", strMensaje("PAN", 29), 0, true);
    });
}

void F_RETENEDOR::Aceptar() {
    DatosObjetos d;
    const bool grabado = ui::trappedBool("Acción", [&] {
        QCoreApplication::processEvents();
        // Cleared at each attempt and set again only after the data was stored.
        booAceptar = false;
        PAN_MEM(d);
        std::string campo;
        if (!objRetenedor.booValidar(d, campo, strIdioma)) {
            // Moves the focus to the rejected field when validation names one; the form stays open
            // for correction.
            if (!vb::Trim(campo).empty()) EnfocarError(R, campo);
            return false;
        }
        bool importacion = false;
        return objRetenedor.booMEM_BAS(d, booAlta, strIdioma, importacion);
    });
    DatosGrabados.reset();
    if (!grabado) return;
    // Both results are in place before Descargar, since the list form reads them as soon as its
    // wait for this form ends.
    DatosGrabados = std::move(d);
    booAceptar = true;
    Descargar();
}
