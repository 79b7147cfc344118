/*
 * Builds the modal presenter dialog and moves one PRESENTADOR instance between memory, controls
 * and database. Cargar makes sure Datos holds an instance and MEM_PAN shows it. Leaving a field
 * after an edit runs PAN_MEM and then MEM_PAN, so formatted and calculated values come back to the
 * screen. These round trips work on a copy, and Datos stays as loaded. Aceptar takes a last copy,
 * validates and stores it, and leaves it in DatosGrabados. The flags booCargando, booCambios and
 * booCambioNif keep the form's own writes apart from the user's edits.
 */
#include "main/entry/F_PRESENTADOR.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "main/entry/DisenoFormulario.h"
#include "main/entry/ReglasDomicilio.h"
#include "main/model/TELVO_MAIN.h"
#include "main/model/clsRetenedor.h"
#include "platform/qtui/Placement.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "screens/runtime/clsGestorPantallas.h"
#include "screens/runtime/clsInterfazPantalla.h"
#include "screens/runtime/ctlTextBox.h"

namespace {
const std::string P = "PRESENTADOR";
}

F_PRESENTADOR::F_PRESENTADOR(ServiciosPantallas& p_Servicios, QWidget* p_Padre)
    : FormularioEntrada(p_Servicios, "F_PRESENTADOR", p_Padre), objPresentador(p_Servicios.Modelo) {
    Disenar();
    Preparar();
}

void F_PRESENTADOR::Disenar() {
    setWindowTitle("Presentador_");
    // No close box: the screen ends by its Accept and Cancel buttons.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    qtui::placeTwips(*this, 0, 0, 9120, 4860);
    // Comes after placeTwips, because size() must already be the converted design size when it is
    // frozen.
    setFixedSize(size());
    DisenoFormulario f(*this);
    QGroupBox* marco = f.marco("Fra", 0, "", 90, 30, 8940, 3750);
    // Positions given through this object count from the frame: the NIF box at 180, in a frame at
    // 30, stands 210 twips down the dialog.
    const DisenoFormulario a = f.dentro(*marco);
    a.etiqueta("lbl", 0, "NIF_", 150, 210, 2500);
    // The index is the key by which AlCambiar and AlSalir know a box. It does not follow the
    // screen order: the letter box is 12 but stands between 4 and 5.
    txt[0] = a.caja(0, 2700, 180, 1335);
    a.etiqueta("lbl", 1, "Nombre o razón social_", 150, 570, 2500);
    txt[1] = a.caja(1, 2700, 540, 6030);
    a.etiqueta("lbl", 2, "Siglas_", 150, 930, 2500);
    txt[2] = a.caja(2, 2700, 900, 420);
    cmdL[0] = a.boton("cmdL", 0, "...", 3150, 900, 300, 285);
    a.etiqueta("lbl", 3, "Vía pública_", 3480, 930, 1110);
    txt[3] = a.caja(3, 4620, 900, 4110);
    a.etiqueta("lbl", 4, "Número_", 150, 1290, 2500);
    txt[4] = a.caja(4, 2700, 1260, 600);
    a.etiqueta("lbl", 5, "Letra_", 3420, 1290, 600);
    txt[12] = a.caja(12, 4050, 1260, 480);
    a.etiqueta("lbl", 6, "Escalera_", 4680, 1290, 870);
    txt[5] = a.caja(5, 5580, 1260, 420);
    a.etiqueta("lbl", 7, "Piso_", 6060, 1290, 660);
    txt[6] = a.caja(6, 6720, 1260, 420);
    a.etiqueta("lbl", 8, "Puerta_", 7290, 1290, 810);
    txt[7] = a.caja(7, 8310, 1260, 420);
    a.etiqueta("lbl", 9, "Provincia_", 150, 1650, 2500);
    txt[10] = a.caja(10, 2700, 1620, 2550);
    cmdL[1] = a.boton("cmdL", 1, "...", 5280, 1620, 300, 285);
    a.etiqueta("lbl", 10, "Código postal_", 5790, 1650, 1470);
    txt[11] = a.caja(11, 7290, 1620, 720);
    a.etiqueta("lbl", 11, "Municipio_", 150, 2010, 2500);
    txt[8] = a.caja(8, 2700, 1980, 6030);
    a.linea("Line1", -1, 90, 2400, 8760);
    a.etiqueta("lbl", 12, "Persona de contacto_", 150, 2490, 2500);
    opt[0] = a.opcion("opt", 0, "El presentador_", 2700, 2490, 2400);
    opt[1] = a.opcion("opt", 1, "Otra persona_", 5280, 2490, 2400);
    a.etiqueta("lbl", 13, "Apellidos y nombre_", 150, 2880, 2500);
    txt[13] = a.caja(13, 2700, 2850, 6030);
    a.etiqueta("lbl", 14, "Teléfono_", 150, 3240, 2500);
    txt[14] = a.caja(14, 2700, 3210, 1335);
    cmd[0] = f.boton("cmd", 0, "&Aceptar_", 6360, 3870, 1275, 345);
    cmd[1] = f.boton("cmd", 1, "&Cancelar_", 7755, 3870, 1275, 345);

    connect(cmd[0], &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(cmd[1], &QPushButton::clicked, this, [this] {
        ui::trappedBool("Acción", [&] {
            Descargar();
            return true;
        });
    });
    connect(cmdL[0], &QPushButton::clicked, this, [this] {
        ui::trappedBool("", [&] { return booElegirDeLista("SIGLAS", P, "SIGLAS", p.Modelo.strAdministracion, 0, false); });
    });
    connect(cmdL[1], &QPushButton::clicked, this, [this] {
        ui::trappedBool("", [&] {
            return booElegirDeLista("PROVINCIAS", P, "PROVINCIA", p.Modelo.strAdministracion, 0, true);
        });
    });
    // Qt emits clicked for a user's click but not for setChecked, so MEM_PAN can set these buttons
    // without Contacto wiping the contact fields.
    for (int i = 0; i < 2; ++i) connect(opt[i], &QRadioButton::clicked, this, [this, i] { Contacto(i); });
}

void F_PRESENTADOR::Cargar() {
    ui::StepRunner pasos("Carga de Pantalla");
    pasos.step([&] { qtui::centrarEnPantalla(*this); });
    pasos.step([&] { p.GestorPantallas.Definiciones.item(strNombre).booInicializarPantalla(this, strIdioma, false); });
    pasos.step([&] { p.GestorPantallas.InicializarInterfaz(this, p.Modelo.GestorObjetos, strNombre, strIdioma); });
    pasos.step([&] {
        // A caller may have filled Datos beforehand. Without an instance a new one is made, since
        // the steps below and PAN_MEM read it from Datos.
        if (!Datos.contains(P)) {
            ValoresObjeto nuevo;
            objPresentador.booNUEVO(nuevo);
            Datos.add(std::move(nuevo), P);
        }
        const std::string nif = strV(P, "NIF", Datos.item(P));
        // An empty NIF means an insert. Otherwise the NIF is remembered, so that Aceptar can tell
        // whether the user changed it.
        if (nif.empty())
            booAlta = true;
        else
            strNifOriginal = nif;
    });
    // Runs before the display, so the first view already shows the calculated values.
    pasos.step([&] { Calcular(Datos); });
    pasos.step([&] { MEM_PAN(Datos); });
    booActivo = true;
}

void F_PRESENTADOR::PrimeraActivacion() { Enfocar(P, "NIF"); }

void F_PRESENTADOR::MEM_PAN(const DatosObjetos& d) {
    // While this is set, AlCambiar and Contacto return at once, so text written here does not
    // count as an edit.
    booCargando = true;
    ui::trappedBool("MEM->PAN", [&] {
        Interfaz().booMEM_PAN(this, d, p.Modelo.GestorObjetos, strIdioma);
        const std::string contacto = vb::UCase(strV(P, "TIPO_CONTACTO", d.item(P)));
        // Qt refuses to uncheck the checked button of an auto-exclusive group, so exclusivity is
        // lifted while both states are written. An empty TIPO_CONTACTO then leaves both buttons
        // unchecked.
        for (QRadioButton* o : opt) o->setAutoExclusive(false);
        opt[0]->setChecked(contacto == "P");
        opt[1]->setChecked(contacto == "O");
        for (QRadioButton* o : opt) o->setAutoExclusive(true);
        return true;
    });
    booCargando = false;
    booCambios = false;
    booCambioNif = false;
}

void F_PRESENTADOR::PAN_MEM(DatosObjetos& d) {
    ui::StepRunner pasos("PAN->MEM");
    // The loaded instance is the base, so that what no control shows survives the edit.
    pasos.step([&] { d.add(ValoresObjeto(Datos.item(P)), P); });
    pasos.step([&] { Interfaz().booPAN_MEM(this, d, p.Modelo.GestorObjetos, strIdioma); });
    // The reference points into d, so it is taken after the instance was added; the steps below
    // change d in place.
    ValoresObjeto& v = d.item(P);
    // Whatever is not the first button is stored as "O", also when neither is checked.
    pasos.step([&] { Poner(P, "TIPO_CONTACTO", opt[0]->isChecked() ? "P" : "O", v); });
    pasos.step([&] { Poner(P, "COD_PRESENTADOR", clsPresentador::CodPresentador, v); });
    pasos.step([&] {
        // Needs the NIF already copied from the screen. The contact person has no NIF box, so a
        // constant NIF stands in for the formatting.
        Poner(P, "NOMBRE", TELVO_MAIN::strFormatearNombre(strV(P, "NOMBRE", v), strV(P, "NIF", v)), v);
        Poner(P, "NOM_CONTACTO",
              TELVO_MAIN::strFormatearNombre(strV(P, "NOM_CONTACTO", v), clsRetenedor::NifPersonaFisica), v);
    });
    pasos.step([&] {
        Poner(P, "PROVINCIA_COD", ReglasDomicilio::strCodigoProvincia(p.Modelo, strV(P, "PROVINCIA", v), strIdioma),
              v);
    });
    pasos.step([&] {
        // The filled-up code is what gets stored, and the municipality code is derived from that
        // same text, so the two agree.
        const std::string cp = ReglasDomicilio::strRellenarCodigoPostal(strV(P, "CP", v));
        Poner(P, "CP", cp, v);
        // Without a postal code the municipality is the default 0, not the loaded one.
        Poner(P, "MUNICIPIO_COD", cp.empty() ? 0 : ReglasDomicilio::lngMunicipio(cp), v);
    });
    pasos.step([&] { Calcular(d); });
}

void F_PRESENTADOR::Calcular(DatosObjetos& d) {
    ui::trappedBool("Calcular", [&] {
        objPresentador.Calcular(d.item(P));
        return true;
    });
}

// Sends the screen through PAN_MEM and back, which shows what formatting and calculation changed.
// MEM_PAN also clears the edit flags, so the next field left without an edit does not refresh
// again.
void F_PRESENTADOR::Refrescar() {
    DatosObjetos d;
    PAN_MEM(d);
    MEM_PAN(d);
}

void F_PRESENTADOR::AlCambiar(int i) {
    if (booCargando) return;
    booCambios = true;
    if (i == 0) booCambioNif = true;
}

void F_PRESENTADOR::AlSalir(int i) {
    try {
        ctlTextBox* caja = txt.at(i);
        if (i == 0 && booCambioNif) {
            // Normalised before the comparison, so a NIF retyped in another notation of the same
            // value does not start a person lookup.
            caja->Text(ReglasDomicilio::strNormalizarNif(caja->Text()));
            const auto leer = [this](DatosObjetos& d) { PAN_MEM(d); };
            const auto escribir = [this](const DatosObjetos& d) { MEM_PAN(d); };
            if (caja->Text() != caja->strValorGotFocus && booRecuperarDatosPersona(caja->Text(), P, leer, escribir))
                Enfocar(P, "NIF");
            booCambioNif = false;
        } else if (i == 10) {
            caja->Text(ReglasDomicilio::strCompletarProvincia(p, caja->Text(), strIdioma));
        } else if (i == 11) {
            // Text whose numeric value is 0 counts as no postal code: "00000" is blanked, "28001"
            // stays.
            if (vb::Val(vb::Trim(caja->Text())) == 0) caja->Text("");
        }
    } catch (...) {
    }
    // Kept apart from the block above, so the refresh still runs when a field rule throws.
    try {
        if (booCambios) Refrescar();
    } catch (...) {
    }
}

void F_PRESENTADOR::Contacto(int i) {
    if (booCargando) return;
    try {
        // Cleared before the refresh, because PAN_MEM reads these boxes and would carry the former
        // contact along. For the other person they stay empty for typing.
        txt.at(13)->Text("");
        txt.at(14)->Text("");
        if (i == 0) Refrescar();
    } catch (...) {
    }
}

void F_PRESENTADOR::Aceptar() {
    DatosObjetos d;
    const bool grabado = ui::trappedBool("Acción", [&] {
        // Lets pending events finish before the screen is read.
        QCoreApplication::processEvents();
        PAN_MEM(d);
        // A presenter whose NIF changed is stored by the insert path.
        if (strV(P, "NIF", d.item(P)) != strNifOriginal) booAlta = true;
        std::string campo;
        if (!objPresentador.booValidar(d, campo, strIdioma)) {
            // Validation names the offending property; an empty name leaves the focus where it is.
            // The dialog stays open in both cases.
            if (!vb::Trim(campo).empty()) EnfocarError(P, campo);
            return false;
        }
        bool importacion = false;
        return objPresentador.booMEM_BAS(d, booAlta, strIdioma, importacion);
    });
    // A failed attempt must not leave an earlier result behind, and a stored one is set before the
    // form unloads.
    DatosGrabados.reset();
    if (!grabado) return;
    DatosGrabados = std::move(d);
    Descargar();
}
