/*
 * Lets the user edit one certificate's amounts, recalculates them and then saves or prints them.
 * The constructor builds frames, labels and boxes from fixed tables, and the first show
 * translates, protects, calculates and displays Datos. From then on the text boxes hold the
 * working values: leaving a changed box runs Recalcular, which reads the screen into a fresh set
 * of objects, calculates it and writes it back. Comando reads the screen once more, validates that
 * set and passes it to booMEM_BAS or to Presentacion.
 */
#include "main/cert10t/F_M10T.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "common/UTL_COL.h"
#include "common/ui/EnviarTecla_Tab.h"
#include "main/model/FuncionesEntidad.h"
#include "platform/qtui/FormControls.h"
#include "platform/qtui/ScreenFont.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "screens/runtime/clsGestorPantallas.h"
#include "screens/runtime/ctlTextBox.h"

namespace {

constexpr const char* Pantalla = "F_M10T";
constexpr const char* OBJ_RET = "RETENEDOR";
constexpr const char* OBJ_PER = "PERCEPTOR";
constexpr int AltoCampo = 285;

struct Lugar {
    int left, top, width, height;
};

// Design captions, shown where the catalogue has no row, and places of the labels.
struct Etiqueta {
    const char* caption;
    Lugar lugar;
};
// The position in this table becomes the index given to the label's control name, so reordering
// entries renumbers the labels. More entries than NumeroEtiquetas do not compile; fewer leave
// labels without a caption or size at the end.
const Etiqueta kEtiquetas[F_M10T::NumeroEtiquetas] = {
    {"Ejercicio_", {120, 105, 900, 240}},
    {"Trabajador_", {120, 435, 1650, 240}},
    {"Retenedor_", {120, 750, 1650, 240}},
    {"Representante_", {120, 1065, 1650, 240}},
    {"Nif_", {1830, 60, 1290, 315}},
    {"Apellidos y Nombre/Razón Social_", {3180, 60, 3570, 315}},
    {"Provincia/Título de la representación_", {6810, 60, 2460, 315}},
    {"Rendimiento íntegro_", {180, 1800, 1050, 330}},
    {"Cantidad no integrada_", {1290, 1800, 1050, 330}},
    {"Rendimiento a integrar_", {2400, 1800, 1050, 330}},
    {"Retención_", {3510, 1800, 1050, 330}},
    {"Conceptos generales_", {180, 3375, 1440, 330}},
    {"Aportaciones EPSV. _", {180, 4350, 1440, 240}},
    {"Aportaciones PP y MPS_", {180, 4650, 1440, 240}},
    {"Valoración_", {1680, 3375, 920, 330}},
    {"Ingreso a cta. Rep_", {2660, 3375, 920, 330}},
    {"Ingreso a cta.NO Rep_", {3640, 3375, 920, 330}},
    {"Dietas y asignaciones para gastos de viaje_", {4800, 2010, 3270, 240}},
    {"Indemnizaciones por despido o cese_", {4800, 2310, 3270, 240}},
    {"Resto retribuciones exentas_", {4800, 2610, 3270, 240}},
    {"Importe_", {8130, 1770, 1050, 210}},
    {"Año Dev._", {6300, 3180, 780, 240}},
    {"Importe_", {7140, 3180, 1050, 240}},
    {"Retención_", {8250, 3180, 960, 240}},
    {"Cotizaciones a la seguridad social o a mutualidades_", {4800, 4470, 3270, 300}},
    {"Cooperativeas:seguridad social,previsión social,mutualidades,etc_", {4800, 4770, 3270, 330}},
    {"Retribuciones dinerarias o en especie de actividades profesionales_", {120, 5670, 2430, 300}},
    {"Retribuciones dinerarias  o en especie de actividades agricolas y _", {120, 5970, 2430, 300}},
    {"Otras actividades economicas_", {120, 6270, 2430, 300}},
    {"Importe/Valoración_", {2580, 5355, 1000, 315}},
    {"Retención/Ing a cta_", {3630, 5355, 960, 315}},
    {"Premios dinerarios_", {4800, 5700, 2280, 240}},
    {"Premios en especie_", {4800, 6000, 2280, 240}},
    {"Importe/Valoración_", {7140, 5355, 1050, 315}},
    {"Retención/Ing a cta_", {8250, 5355, 960, 315}},
};

// The frames are siblings of the boxes, not their parents, so these places and those of the labels
// and fields all count from the dialog's corner.
const Etiqueta kMarcos[F_M10T::NumeroMarcos] = {
    {"RENDIMIENTOS DE TRABAJO_", {60, 1350, 9270, 3780}},
    {"RETRIBUCIONES DINERARIAS_", {120, 1560, 4530, 1545}},
    {"RETRIBUCIONES EN ESPECIE_", {120, 3135, 4530, 1980}},
    {"RETRIBUCIONES EXENTAS_", {4740, 1560, 4530, 1380}},
    {"ATRASOS_", {4740, 2970, 4530, 1260}},
    {"GASTOS DEDUCIBLES_", {4740, 4260, 4530, 870}},
    {"RENDIMIENTO DE ACTIVIDADES ECONOMICAS_", {60, 5160, 4590, 1440}},
    {"PREMIOS(juegos,concursos,rifas o combinaciones aleatorias)_", {4740, 5160, 4530, 1140}},
};

// Comando takes these positions as its argument: 0 stores, 1 cancels and 2 prints.
const Etiqueta kComandos[3] = {
    {"&Aceptar_", {4800, 6360, 1080, 390}},
    {"&Cancelar_", {5940, 6360, 1080, 390}},
    {"&Imprimir certificado_", {7080, 6360, 2190, 390}},
};

// The places of the text boxes, by index.
std::vector<Lugar> lugaresCampos() {
    // The order of the push_back calls fixes each box's index, and the total must be NumeroCampos:
    // 1 + 9 + 12 + 14 + 3 + 8 + 2 + 6 + 4 = 59. Crear reads the vector by index without a check,
    // so a missing entry would mean a read past its end.
    std::vector<Lugar> l;
    l.push_back({1050, 60, 720, AltoCampo});
    // Boxes 1 to 9, three identification rows 315 twips apart: recipient, withholder and
    // representative, each with NIF, name, and province or title.
    for (int r = 0; r < 3; ++r) {
        const int y = 390 + r * 315;
        l.push_back({1830, y, 1290, AltoCampo});
        l.push_back({3180, y, 3570, AltoCampo});
        l.push_back({6810, y, 2460, AltoCampo});
    }
    // Boxes 10 to 21, filled row by row: r = 1 and k = 2 gives box 16 at left 2400, top 2445, in
    // the column of the label at left 2400.
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 4; ++k) l.push_back({180 + k * 1110, 2145 + r * 300, 1050, AltoCampo});
    // Boxes 22 to 35. Only the first two rows have a box at the left; the other two have fixed
    // labels there, so the rows take four, four, three and three indexes.
    for (int r = 0; r < 4; ++r) {
        const int y = 3720 + r * 300;
        if (r < 2) l.push_back({180, y, 1440, AltoCampo});
        for (int k = 0; k < 3; ++k) l.push_back({1680 + k * 980, y, 920, AltoCampo});
    }
    for (int r = 0; r < 3; ++r) l.push_back({8130, 1980 + r * 300, 1050, AltoCampo});
    for (int r = 0; r < 2; ++r) {
        const int y = 3450 + r * 300;
        l.push_back({4800, y, 1440, AltoCampo});
        l.push_back({6300, y, 780, AltoCampo});
        l.push_back({7140, y, 1050, AltoCampo});
        l.push_back({8250, y, 960, AltoCampo});
    }
    l.push_back({8130, 4470, 1050, AltoCampo});
    l.push_back({8130, 4800, 1050, AltoCampo});
    for (int r = 0; r < 3; ++r) {
        l.push_back({2580, 5670 + r * 300, 1000, AltoCampo});
        l.push_back({3630, 5670 + r * 300, 960, AltoCampo});
    }
    for (int r = 0; r < 2; ++r) {
        l.push_back({7140, 5670 + r * 300, 1050, AltoCampo});
        l.push_back({8250, 5670 + r * 300, 960, AltoCampo});
    }
    return l;
}

void colocar(QWidget& control, const Lugar& l) { qtui::placeTwips(control, l.left, l.top, l.width, l.height); }

}  // namespace

F_M10T::F_M10T(ServiciosModelo& p_Servicios, const formats::clsProcesadorFicheros& p_Procesador10T,
               const clsGestorPantallas& p_GestorPantallas, PresentacionM10T p_Presentacion, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      s(p_Servicios),
      GestorPantallas(p_GestorPantallas),
      Presentacion(std::move(p_Presentacion)) {
    try {
        objM10T = std::make_unique<ClsM10T>(s, p_Procesador10T);
    } catch (...) {
    }
    Crear();
}

F_M10T::~F_M10T() = default;

void F_M10T::Crear() {
    qtui::setControlName(*this, Pantalla);
    setModal(true);
    setWindowTitle("MODELO 10T_");
    qtui::applyFont(*this, "MS Sans Serif", 8.25);
    qtui::placeTwips(*this, 0, 0, 9495, 7260);
    setFixedSize(size());
    // Only the size is set: the dialog is centred when it is first shown.
    setAttribute(Qt::WA_Moved, false);
    // Frames first, so that what lies in them is drawn over them.
    for (int i = 0; i < NumeroMarcos; ++i) {
        fra[i] = new QGroupBox(QString::fromUtf8(kMarcos[i].caption), this);
        qtui::setControlName(*fra[i], "fra", i);
        qtui::applyFont(*fra[i], "MS Sans Serif", 6.75, true);
        colocar(*fra[i], kMarcos[i].lugar);
    }
    for (int i = 0; i < NumeroEtiquetas; ++i) {
        lbl[i] = new QLabel(QString::fromUtf8(kEtiquetas[i].caption), this);
        qtui::setControlName(*lbl[i], "lbl", i);
        lbl[i]->setWordWrap(true);
        lbl[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        qtui::applyFont(*lbl[i], "MS Sans Serif", 6.75);
        colocar(*lbl[i], kEtiquetas[i].lugar);
    }
    const std::vector<Lugar> lugares = lugaresCampos();
    for (int i = 0; i < NumeroCampos; ++i) {
        txt[i] = new ctlTextBox(this);
        qtui::setControlName(*txt[i], "txt", i);
        colocar(*txt[i], lugares[static_cast<std::size_t>(i)]);
        // The filter sees key presses and the loss of focus before the box does, which is how
        // Enter moves on and leaving a box triggers a recalculation.
        txt[i]->installEventFilter(this);
        // textChanged also fires for text set by the program, so MEM_PAN has to lower this flag
        // after it fills the boxes.
        connect(txt[i], &QLineEdit::textChanged, this, [this] { booModificado = true; });
    }
    for (int i = 0; i < 3; ++i) {
        cmd[i] = new QPushButton(QString::fromUtf8(kComandos[i].caption), this);
        qtui::setControlName(*cmd[i], "cmd", i);
        // No button takes Enter: Enter moves to the next field.
        cmd[i]->setAutoDefault(false);
        cmd[i]->setDefault(false);
        colocar(*cmd[i], kComandos[i].lugar);
        cmd[i]->installEventFilter(this);
        connect(cmd[i], &QPushButton::clicked, this, [this, i] { Comando(i); });
    }
}

void F_M10T::showEvent(QShowEvent* event) {
    // The opener fills Datos, strIdioma and booAlta after construction, so the load waits for the
    // first show and then runs once.
    if (!cargada_) {
        cargada_ = true;
        Cargar();
    }
    QDialog::showEvent(event);
}

void F_M10T::Cargar() {
    ui::StepRunner pasos("Carga de Pantalla");
    pasos.step([&] { GestorPantallas.Definiciones.item(Pantalla).booInicializarPantalla(this, strIdioma, false); });
    pasos.step([&] { GestorPantallas.InicializarInterfaz(this, s.GestorObjetos, Pantalla, strIdioma); });
    pasos.step([&] {
        for (const char* p : {"NIF", "NOMBRE", "PROVINCIA"}) HabilitarCampo(OBJ_PER, p, false);
        for (const char* p : {"NIF", "NOMBRE", "PROVINCIA", "NIFREPRESENT10T", "NOMBREREPRESENT10T", "TITULOREPRESENT10T"})
            HabilitarCampo(OBJ_RET, p, false);
        HabilitarCampo(OBJ_M10T, "EJERCICIO", false);
    });
    pasos.step([&] {
        ListaNombres propiedades;
        s.GestorObjetos.ObtenerListaPropiedades(OBJ_M10T, propiedades);
        for (const std::string& propiedad : propiedades) {
            bool protegido = true;  // a tag that cannot be read protects its field
            try {
                protegido = UTL_COL::booContieneCadena(s.GestorObjetos.strTag(OBJ_M10T, propiedad), "PROTEGIDO");
            } catch (...) {
                ui::showFailure(pasos.title(), ui::describeCurrentException());
            }
            if (protegido) HabilitarCampo(OBJ_M10T, propiedad, false);
        }
    });
    // Calculated before it is displayed, so the screen opens with the derived amounts filled in.
    // MEM_PAN then leaves booModificado false, and merely tabbing through the boxes recalculates
    // nothing.
    pasos.step([&] { Calcular(Datos); });
    pasos.step([&] { MEM_PAN(Datos); });
}

void F_M10T::HabilitarCampo(const std::string& p_strObjeto, const std::string& p_strPropiedad, bool p_booHabilitar) {
    // A failure for one property is dropped without a message, so the loops in Cargar go on to the
    // next one.
    try {
        if (p_booHabilitar)
            GestorPantallas.Habilitar(p_strObjeto, p_strPropiedad, this, Pantalla);
        else
            GestorPantallas.DesHabilitar(p_strObjeto, p_strPropiedad, this, Pantalla);
    } catch (...) {
    }
}

void F_M10T::MEM_PAN(const DatosObjetos& p_Datos) {
    ui::trappedBool("MEM->PAN", [&] {
        GestorPantallas.Interfaces.item(Pantalla).booMEM_PAN(this, p_Datos, s.GestorObjetos, strIdioma);
        return true;
    });
    // The changes the display itself made are no edit.
    booModificado = false;
}

void F_M10T::PAN_MEM(DatosObjetos& p_Datos) {
    ui::trappedBool("PAN->MEM", [&] {
        // p_Datos must arrive empty. The new certificate and the two identification objects have
        // to be in it before booPAN_MEM fills it from the controls, and Calcular comes last
        // because it needs the typed amounts.
        ValoresObjeto certificado;
        objM10T->booNUEVO(certificado);
        p_Datos.add(std::move(certificado), OBJ_M10T);
        p_Datos.add(Datos.item(OBJ_RET), OBJ_RET);
        p_Datos.add(Datos.item(OBJ_PER), OBJ_PER);
        GestorPantallas.Interfaces.item(Pantalla).booPAN_MEM(this, p_Datos, s.GestorObjetos, strIdioma);
        Calcular(p_Datos);
        return true;
    });
}

void F_M10T::Calcular(DatosObjetos& p_Datos) {
    ui::trappedBool("Calcular", [&] {
        ValoresObjeto& perceptor = p_Datos.item(OBJ_PER);
        // The code is compared below as text, not as a number: an empty code and "0" fail the
        // test, while "1" and "01" pass it.
        const std::string codigo = modelo::strValor(s, OBJ_PER, "COD_REP", perceptor);
        const std::string nombre = modelo::strValor(s, OBJ_PER, "NOMBRE_REP", perceptor);
        // A represented recipient is named after the person represented.
        if (codigo > "0") modelo::Asignar(s, OBJ_PER, "NOMBRE", vb::Variant(nombre), perceptor);
        objM10T->Calcular(p_Datos);
        return true;
    });
}

void F_M10T::Recalcular() {
    // Leaving a box without a change stops here. Otherwise the round trip ends in MEM_PAN, which
    // lowers the flag, so one edit gives one recalculation even when several focus changes are
    // queued.
    if (!booModificado) return;
    DatosObjetos datos;
    PAN_MEM(datos);
    MEM_PAN(datos);
}

bool F_M10T::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            // A code of 0 after the call means the key has been used up, so the filter returns
            // true and the control never sees the Enter; with any other value the key passes on.
            std::int16_t codigo = 13;
            B_Utilidades_Comun::EnviarTecla_Tab(codigo);
            return codigo == 0;
        }
    } else if (evento->type() == QEvent::FocusOut && dynamic_cast<ctlTextBox*>(objeto)) {
        // After the box has done its own leaving (decimals cut).
        QMetaObject::invokeMethod(this, [this] { Recalcular(); }, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(objeto, evento);
}

void F_M10T::Comando(int p_intIndice) {
    // A pending focus change and its recalculation first.
    QCoreApplication::processEvents();
    booAceptar = false;
    if (p_intIndice == 1) {
        reject();
        return;
    }
    DatosObjetos datos;
    bool valido = false;
    std::string propiedad;
    const bool ok = ui::trappedBool("Acción", [&] {
        PAN_MEM(datos);
        valido = objM10T->booValidar(datos, propiedad, strIdioma);
        return true;
    });
    if (!ok) return;
    if (!valido) {
        // The focus goes to the property that booValidar named; when it names none, the screen
        // just stays open.
        if (!vb::Trim(propiedad).empty()) GestorPantallas.Enfocar(OBJ_M10T, propiedad, this, Pantalla);
        return;
    }
    if (p_intIndice == 0) {
        bool guardado = false;
        // Only a stored certificate closes the screen. After a failure or a false result it stays
        // open with booAceptar false, and the user can try again.
        if (!ui::trappedBool("Acción", [&] { return guardado = objM10T->booMEM_BAS(datos, booAlta, strIdioma); }))
            return;
        if (guardado) {
            booAceptar = true;
            accept();
        }
    } else {
        ui::trappedBool("Acción", [&] {
            // The opener may pass an empty function, and then Print does nothing beyond the
            // validation. The screen stays open either way.
            if (Presentacion) Presentacion(datos, strIdioma);
            return true;
        });
    }
}
