/*
 * Shows, recalculates, imports and stores the monthly withholdings of one declaration. Datos holds
 * the loaded values: MEM_PAN puts a set of values on the controls, and PAN_MEM builds a new set
 * from a copy of Datos plus the controls and calculates it. Leaving a changed amount makes that
 * round trip at once, and so does the import with the months it has fetched. Only Aceptar stores;
 * it then leaves the stored values in DatosGrabados, sets booAceptar and unloads the screen.
 */
#include "main/entry/F_DECLARACION190.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "main/entry/DisenoFormulario.h"
#include "platform/db/Database.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "screens/runtime/clsGestorPantallas.h"
#include "screens/runtime/clsInterfazPantalla.h"
#include "screens/runtime/ctlTextBox.h"

namespace {
const std::string D190 = "DEC_190";
const std::string R = "RETENEDOR";
}  // namespace

F_DECLARACION190::F_DECLARACION190(ServiciosPantallas& p_Servicios, QWidget* p_Padre)
    : FormularioEntrada(p_Servicios, "F_DECLARACION190", p_Padre), objDeclaracion(p_Servicios.Modelo) {
    Disenar();
    Preparar();
}

void F_DECLARACION190::Disenar() {
    setWindowTitle("Resumen de retenciones_");
    // No close box: the screen ends by its Accept and Cancel buttons.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    qtui::placeTwips(*this, 0, 0, 9420, 5280);
    setFixedSize(size());
    DisenoFormulario f(*this);
    f.etiqueta("lbl", 0, "NIF_", 150, 150, 1380);
    txt[0] = f.caja(0, 1560, 120, 1335);
    f.etiqueta("lbl", 1, "Nombre_", 150, 510, 1380);
    txt[15] = f.caja(15, 1560, 480, 7530);
    f.etiqueta("lbl", 2, "Ejercicio_", 150, 870, 1380);
    txt[1] = f.caja(1, 1560, 840, 660);
    // Three columns of four months, each with its period and amount captions.
    for (int c = 0; c < 3; ++c) {
        const int x = 150 + c * 3030;
        f.etiqueta("lbl", 3 + c, "Período_", x, 1320, 1500);
        f.etiqueta("lbl", 6 + c, "Importe_", x + 1500, 1320, 1380)->setAlignment(Qt::AlignRight);
        for (int r = 0; r < 4; ++r) {
            const int y = 1650 + r * 390;
            // Boxes 0, 1, 14 and 15 are the NIF, year, total and name, so the months take 2 to 13,
            // running down each column: c = 1 and r = 2 give 2 + 4 + 2 = 8, the seventh month. Its
            // caption has index 9 + 4 + 2 = 15.
            const int i = 2 + c * 4 + r;
            f.etiqueta("lbl", 9 + c * 4 + r, "Mes_", x, y + 30, 1500);
            txt[i] = f.caja(i, x + 1500, y, 1380);
        }
        f.linea("Line1", c, x, 1590, 2880);
    }
    f.etiqueta("lbl", 21, "Total_", 5280, 3330, 1410)->setAlignment(Qt::AlignRight);
    txt[14] = f.caja(14, 6750, 3300, 2340);
    f.etiqueta("lbl", 22, "¿Ha ingresado las retenciones con el modelo 110-111?_", 150, 3810, 5700);
    chk[0] = f.casilla("chk", 0, "Sí_", 6750, 3810, 900);
    chk[1] = f.casilla("chk", 1, "No_", 7830, 3810, 900);
    f.linea("Line1", 3, 150, 4200, 8940);
    cmd[2] = f.boton("cmd", 2, "Importar_", 150, 4350, 1275, 405);
    f.etiqueta("lbl", 24, "Importar del modelo 110-111_", 1530, 4425, 4200);
    cmd[0] = f.boton("cmd", 0, "&Aceptar_", 6420, 4350, 1275, 405);
    cmd[1] = f.boton("cmd", 1, "&Cancelar_", 7815, 4350, 1275, 405);

    // The clicked signal comes from the user's clicks and not from setChecked, so the boxes set by
    // Marcar and MEM_PAN do not lead back here.
    for (int i = 0; i < 2; ++i)
        connect(chk[i], &QCheckBox::clicked, this, [this, i](bool marcado) { Marcar(i, marcado); });
    connect(cmd[0], &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(cmd[1], &QPushButton::clicked, this, [this] {
        ui::trappedBool("Acción", [&] {
            QCoreApplication::processEvents();
            booAceptar = false;
            Descargar();
            return true;
        });
    });
    connect(cmd[2], &QPushButton::clicked, this, [this] { Importar(); });
}

void F_DECLARACION190::Cargar() {
    ui::StepRunner pasos("Carga de Pantalla");
    pasos.step([&] { p.GestorPantallas.Definiciones.item(strNombre).booInicializarPantalla(this, strIdioma, false); });
    pasos.step([&] { p.GestorPantallas.InicializarInterfaz(this, p.Modelo.GestorObjetos, strNombre, strIdioma); });
    pasos.step([&] {
        // A new declaration leaves the step here, so the four fields below are passed to
        // DesHabilitar only when an existing one is edited.
        if (booAlta) return;
        for (const auto& [objeto, propiedad] : {std::pair{R, "NIF"}, std::pair{R, "NOMBRE"},
                                                std::pair{D190, "EJERCICIO"}, std::pair{D190, "TOTAL"}})
            p.GestorPantallas.DesHabilitar(objeto, propiedad, this, strNombre);
    });
    // Calculates on Datos itself and before MEM_PAN, so that the screen opens with the calculated
    // values.
    pasos.step([&] { Calcular(Datos, true); });
    pasos.step([&] { MEM_PAN(Datos); });
    booActivo = true;
}

void F_DECLARACION190::PrimeraActivacion() { Enfocar(D190, "ENERO"); }

void F_DECLARACION190::AlCambiar(int) {
    // While MEM_PAN fills the boxes their changes are not the user's; counting them would make the
    // next exit recalculate for nothing.
    if (!booCargando) booCambios = true;
}

void F_DECLARACION190::AlSalir(int i) {
    // Leaving the NIF, year or name box (0, 1, 15) recalculates nothing. Their change stays noted
    // in booCambios, so the next exit from an amount box makes the round trip even if that amount
    // is unchanged.
    if (!booCambios || i == 0 || i == 1 || i == 15) return;
    DatosObjetos d;
    PAN_MEM(d, true);
    MEM_PAN(d);
}

void F_DECLARACION190::Marcar(int p_intIndice, bool p_booMarcado) {
    // Clearing a box leaves the other alone, so both can be clear; PAN_MEM then writes a space as
    // the type. Checking one clears the other, so both are never left checked.
    if (!p_booMarcado) return;
    for (int i = 0; i < 2; ++i)
        if (i != p_intIndice) chk[i]->setChecked(false);
}

void F_DECLARACION190::MEM_PAN(const DatosObjetos& d) {
    booCargando = true;
    ui::trappedBool("MEM->PAN", [&] {
        Interfaz().booMEM_PAN(this, d, p.Modelo.GestorObjetos, strIdioma);
        // The space that PAN_MEM writes for "no answer" trims to empty and clears both boxes. A
        // value other than S, N or blank leaves the boxes as they were.
        const std::string tipo = vb::UCase(vb::Trim(strV(D190, "TIPO_RESUMEN", d.item(D190))));
        if (tipo.empty()) {
            chk[0]->setChecked(false);
            chk[1]->setChecked(false);
        } else if (tipo == "N" || tipo == "S") {
            const int i = tipo == "S" ? 0 : 1;
            chk[i]->setChecked(true);
            Marcar(i, true);
        }
        return true;
    });
    // Reset after the trapped block and not at its end, so that a fill that stops halfway does not
    // leave the screen ignoring the user's changes.
    booCargando = false;
    booCambios = false;
}

void F_DECLARACION190::PAN_MEM(DatosObjetos& d, bool p_booNoMarcar) {
    ui::StepRunner pasos("PAN->MEM");
    // The loaded declaration is the base, so that what no control shows survives the edit.
    pasos.step([&] { d.add(ValoresObjeto(Datos.item(D190)), D190); });
    pasos.step([&] { d.add(ValoresObjeto(Datos.item(R)), R); });
    // Must follow the two copies above, since it writes the contents of the controls over them.
    pasos.step([&] { Interfaz().booPAN_MEM(this, d, p.Modelo.GestorObjetos, strIdioma); });
    pasos.step([&] {
        Poner(D190, "TIPO_RESUMEN", chk[0]->isChecked() ? "S" : chk[1]->isChecked() ? "N" : " ", d.item(D190));
    });
    // Comes last so that the calculation works on the edited months and not on the loaded ones.
    pasos.step([&] { Calcular(d, p_booNoMarcar); });
}

void F_DECLARACION190::Calcular(DatosObjetos& d, bool p_booNoMarcar) {
    ui::trappedBool("Calcular", [&] {
        clsDeclaracion(p.Modelo).Calcular(d.item(D190), p_booNoMarcar);
        return true;
    });
}

void F_DECLARACION190::Aceptar() {
    DatosObjetos d;
    const bool grabado = ui::trappedBool("Acción", [&] {
        QCoreApplication::processEvents();
        booAceptar = false;
        PAN_MEM(d, false);
        std::string campo;
        // On failure campo names the field to correct. TIPO_RESUMEN has no text box, so its focus
        // goes to a check box instead of through Enfocar.
        if (!objDeclaracion.booValidar(d, campo, strIdioma)) {
            campo = vb::Trim(campo);
            if (campo == "TIPO_RESUMEN")
                chk[1]->setFocus();
            else if (!campo.empty())
                Enfocar(D190, campo);
            return false;
        }
        Poner(D190, "ACCESO", "S", d.item(D190));
        // Set after the validation and just before the store: the declaration is stored with year
        // 2006 whatever the year box holds, and DatosGrabados carries the same value.
        Poner(D190, "EJERCICIO", std::int32_t{2006}, d.item(D190));
        return objDeclaracion.booMEM_BAS(d, booAlta, strIdioma);
    });
    // Emptied before the result is looked at, so that a failed accept cannot leave the values of
    // an earlier one behind. The screen then stays open with the user's entries.
    DatosGrabados.reset();
    if (!grabado) return;
    DatosGrabados = std::move(d);
    booAceptar = true;
    Descargar();
}

void F_DECLARACION190::Importar() {
    ui::trappedBool("Acción", [&] {
        QCoreApplication::processEvents();
        booAceptar = false;
        // The import is an optional service of the program; when it is not set the user gets a
        // message and the screen keeps its values.
        if (!p.RecuperarResumen110) {
            ui::msgBox(strMensaje("PAN", 90), ui::style::Information, p.Modelo.strAdministracion);
            return false;
        }
        DatosObjetos d;
        // Takes the screen as it stands, so the query uses the NIF shown and edits not yet stored
        // are kept beside the imported months.
        PAN_MEM(d, true);
        const std::string nif = strV(R, "NIF", d.item(R));
        const std::string consulta = "SELECT SUM(PARTIDA39), PERIODO FROM LST03 WHERE NIF = " + db::quoteText(nif) +
                                     " GROUP BY PERIODO";
        bool cancelado = false;
        // Works on d, not on the controls or Datos, so an import that returns false here leaves
        // the screen as it was.
        if (!p.RecuperarResumen110(d, consulta, strIdioma, cancelado)) return false;
        // The imported months are shown with their total; they are stored by the accept.
        Calcular(d, true);
        ui::msgBox(strMensaje("IMPORTAR", 8), ui::style::Information, p.Modelo.strAdministracion);
        MEM_PAN(d);
        return true;
    });
}
