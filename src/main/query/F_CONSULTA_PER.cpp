/*
 * Builds and runs a query dialog whose text boxes hold the criteria for a search that clsConsultas
 * carries out. The constructor creates the controls, and the first show loads settings, databases
 * and the combo, so the caller must fill the public fields in between. Text changes pass through
 * Txt_Change, which checks codes against lists and opens a pick list for a wrong one; leaving a
 * box passes through Txt_LostFocus, which sends the criteria to memory and back to format them.
 * The flag booCargando holds off those checks while the program itself fills boxes, and booBuscado
 * tells whether the rows shown still match the criteria.
 */
#include "main/query/F_CONSULTA_PER.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "common/ui/EnviarTecla_Tab.h"
#include "data/catalogs/clsGestorMensajes.h"
#include "data/db/clsInterfazAlmacDAO36.h"
#include "data/objects/clsgestorObjetos.h"
#include "main/model/TELVO_MAIN.h"
#include "main/query/clsConsultas.h"
#include "platform/qtui/FormControls.h"
#include "platform/qtui/Placement.h"
#include "platform/qtui/ScreenFont.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"
#include "screens/runtime/clsGestorPantallas.h"
#include "screens/runtime/ctlTextBox.h"
#include "validation/rules190/clsGesVal190.h"

namespace {

// Caption of the message boxes that Cmdl_Click shows.
const std::string Administracion = "Narvesko Foru Aldundia";

// Amount ranges: label index and the from and to boxes of each row.
constexpr int FilasImportes[8][3] = {{13, 8, 9},   {14, 10, 11}, {15, 13, 14}, {16, 15, 16},
                                     {17, 17, 18}, {18, 19, 20}, {19, 21, 22}, {20, 23, 24}};

// With ancho left at 0 the label takes the measured width of its text plus 60 twips; a positive
// ancho is used as given.
QLabel* etiqueta(QWidget* padre, int indice, const char* texto, int x, int y, int ancho = 0) {
    auto* l = new QLabel(QString::fromUtf8(texto), padre);
    qtui::setControlName(*l, "lbl", indice);
    l->adjustSize();
    qtui::placeTwips(*l, x, y, ancho > 0 ? ancho : qtui::pixelsToTwips(l->width()) + 60, 225);
    return l;
}

void marcoClase(QFrame& marco, const char* clase) { qtui::setControlClassName(marco, clase); }

// Reads the leading number of a text and drops its decimals, so "7.9" gives 7. Text without a
// number, a value outside 32 bits and an exception all give 0, which the callers treat as no code.
// The range test comes before the cast because converting an out-of-range double to an integer is
// undefined in C++.
std::int32_t numero(const std::string& texto) {
    try {
        const double v = vb::Val(vb::Trim(texto));
        return v > 2147483647.0 || v < -2147483648.0 ? 0 : static_cast<std::int32_t>(v);
    } catch (...) {
        return 0;
    }
}

}  // namespace

// The managers and lists are held by reference, so they must outlive the dialog. The query engine
// is created in the initialiser list, before Construir, because the handlers connected there use
// it.
F_CONSULTA_PER::F_CONSULTA_PER(const clsGestorPantallas& p_GestorPantallas, const clsgestorObjetos& p_GestorObjetos,
                               clsGestorMensajes& p_GestorMensajes, const colListas& p_Listas,
                               const clsGesVal190& p_GesVal190, const std::string& p_strCarpetaPrograma, QWidget* owner)
    : QDialog(owner),
      gestorPantallas_(p_GestorPantallas),
      gestorObjetos_(p_GestorObjetos),
      gestorMensajes_(p_GestorMensajes),
      listas_(p_Listas),
      gesVal190_(p_GesVal190),
      carpetaPrograma_(p_strCarpetaPrograma),
      objConsultas(std::make_unique<clsConsultas>(p_GestorMensajes, p_GestorObjetos)) {
    // A dialog of its owner: the window manager keeps it above the main window it disables.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    // Closing only hides the dialog. It keeps its controls and criteria until its owner destroys
    // it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    Construir();
}

// Defined here, where clsConsultas is a complete type; the header only declares it forward, and
// the unique_ptr needs the full type to delete it.
F_CONSULTA_PER::~F_CONSULTA_PER() = default;

// Creates the controls first and connects the signals last, so that no handler runs against a
// half-built screen. The indices given here are the ones that the handlers switch on, so
// renumbering a control means changing them too.
void F_CONSULTA_PER::Construir() {
    qtui::setControlName(*this, "F_CONSULTA_PER");
    setWindowTitle(QString::fromUtf8("Consulta-Listado de Declarados"));
    qtui::applyFont(*this, "MS Sans Serif", 8.25);
    resize(qtui::twipsToPixels(9465), qtui::twipsToPixels(7725));
    setFixedSize(size());

    etiqueta(this, 0, "Retenedor", 90, 180, 1230);
    Cbo = new QComboBox(this);
    qtui::setControlName(*Cbo, "Cbo", 0);
    qtui::placeTwips(*Cbo, 1350, 135, 6735, 315);
    // Files each box in Txt under its index, which is also the number that Txt_Change and
    // Txt_LostFocus receive.
    const auto caja = [&](QWidget* padre, int indice, int x, int y, int ancho) {
        auto* t = new ctlTextBox(padre);
        qtui::setControlName(*t, "Txt", indice);
        qtui::placeTwips(*t, x, y, ancho, 285);
        Txt[indice] = t;
        return t;
    };
    caja(this, 0, 8100, 180, 1215);
    // The index chooses the action in Cmd_Click and is independent of the position: button 3
    // stands above button 2.
    const auto boton = [&](int indice, const char* texto, int y) {
        Cmd[indice] = new QPushButton(QString::fromUtf8(texto), this);
        qtui::setControlName(*Cmd[indice], "Cmd", indice);
        qtui::placeTwips(*Cmd[indice], 8130, y, 1275, 375);
    };
    boton(0, "Buscar Ahora", 540);
    boton(1, "Imprimir", 990);
    boton(3, "Vaciar Campos", 1440);
    boton(2, "Salir", 4500);
    // Printing starts disabled. Choosing another declarant, changing a criterion or clearing the
    // boxes disables it again, since the rows would no longer match.
    Cmd[1]->setEnabled(false);

    auto* picFijo = new QFrame(this);
    qtui::setControlName(*picFijo, "picFijo", 0);
    marcoClase(*picFijo, "PictureBox");
    qtui::placeTwips(*picFijo, 45, 495, 8010, 4500);

    auto* fra0 = new QGroupBox(picFijo);
    qtui::setControlName(*fra0, "fra", 0);
    qtui::placeTwips(*fra0, 30, 0, 7890, 2220);
    QLabel* titulo = etiqueta(fra0, 21, "Datos de la consulta", 165, 150);
    qtui::applyFont(*titulo, "MS Sans Serif", 8.25, true);
    titulo->adjustSize();

    etiqueta(fra0, 2, "Apellidos y Nombre o Razón Social", 165, 540, 4395);
    caja(fra0, 2, 165, 795, 4395);
    const auto lupa = [&](int indice, int x, int y) {
        cmdL[indice] = new QPushButton("...", fra0);
        qtui::setControlName(*cmdL[indice], "cmdL", indice);
        QFont pequeña("Small Fonts");
        pequeña.setPointSizeF(6.75);
        cmdL[indice]->setFont(pequeña);
        // Without focus of its own, a click here leaves the focus in the text box, so
        // Txt_LostFocus does not run before the list opens.
        cmdL[indice]->setFocusPolicy(Qt::NoFocus);
        qtui::placeTwips(*cmdL[indice], x, y, 255, 225 + 60);
    };
    etiqueta(fra0, 1, "Provincia", 90, 1125, 1150);
    caja(fra0, 1, 1275, 1095, 435);
    lupa(0, 1740, 1095);
    // Shows the province name beside its code. It is kept out of Txt, so writing to it triggers
    // neither Txt_Change nor the event filter.
    TxtD = new QLineEdit(fra0);
    qtui::setControlName(*TxtD, "TxtD", 0);
    qtui::placeTwips(*TxtD, 2040, 1095, 2520, 285);
    etiqueta(fra0, 3, "Clave", 90, 1410, 1150);
    caja(fra0, 4, 1275, 1380, 435);
    lupa(1, 1740, 1380);
    etiqueta(fra0, 4, "Subclave", 90, 1695, 1150);
    caja(fra0, 5, 1275, 1665, 435);
    lupa(2, 1740, 1665);
    etiqueta(fra0, 22, "Discapacidad", 90, 1965, 1150);
    caja(fra0, 12, 1275, 1935, 435);
    lupa(3, 1740, 1935);
    etiqueta(fra0, 5, "Ejercicio Devengo", 2475, 1395, 1800);
    caja(fra0, 7, 2805, 1650, 615);

    etiqueta(fra0, 8, "Si", 6135 + 90, 495, 420);
    etiqueta(fra0, 9, "No", 6135 + 510, 495, 420);
    etiqueta(fra0, 10, "Todos", 6135 + 900, 495, 660);
    // Each frame is the parent of its three radio buttons, which makes them exclusive among
    // themselves and independent of the other frame. The chosen answer is kept as text in a box of
    // its own, so it travels with the other criteria.
    const auto marcoSiNo = [&](int indiceMarco, int etiquetaIndice, const char* texto, int y, const char* opcion,
                               QRadioButton** opciones, int indiceValor) {
        etiqueta(fra0, etiquetaIndice, texto, 4650, y + 120, 1450);
        auto* marco = new QFrame(fra0);
        qtui::setControlName(*marco, "fra", indiceMarco);
        marcoClase(*marco, "Frame");
        qtui::placeTwips(*marco, 6135, y, 1320, 420);
        for (int i = 0; i < 3; ++i) {
            opciones[i] = new QRadioButton(marco);
            qtui::setControlName(*opciones[i], opcion, i);
            // The buttons fall at 150, 570 and 990 twips, under the three headings placed above.
            qtui::placeTwips(*opciones[i], 150 + 420 * i, 90, 255, 255);
        }
        // The value box lies beyond the frame's right edge: the user never sees it.
        caja(marco, indiceValor, 1590, 90, 300);
    };
    marcoSiNo(1, 6, "Representante", 735, "Opt0", Opt0, 3);
    marcoSiNo(4, 7, "Ceuta o Melilla", 1140, "Opt1", Opt1, 6);

    auto* fra2 = new QGroupBox(picFijo);
    qtui::setControlName(*fra2, "fra", 2);
    qtui::placeTwips(*fra2, 30, 2250, 7890, 2175);
    etiqueta(fra2, 11, "Desde", 2970, 150, 1815)->setAlignment(Qt::AlignCenter);
    etiqueta(fra2, 12, "Hasta", 5010, 150, 1815)->setAlignment(Qt::AlignCenter);
    for (int f = 0; f < 8; ++f) {
        // Rows are 225 twips apart: the first starts at 360 and the eighth at 1935, which ends at
        // 2160, just inside the 2175 of the group.
        const int y = 360 + 225 * f;
        static const char* const textos[8] = {"Percepcion dineraria",   "Retención practicada",  "Valoración",
                                              "Ingreso a cta. efectuado", "Ingr a cta. repercutido", "Cantidad a no integrar",
                                              "Pensión compensatoria",  "Seguridad social y"};
        etiqueta(fra2, FilasImportes[f][0], textos[f], 165, y, 2760);
        // A little less than a row, so that the rows of boxes stand apart.
        caja(fra2, FilasImportes[f][1], 2970, y, 1815)->setFixedHeight(qtui::twipsToPixels(195));
        caja(fra2, FilasImportes[f][2], 5010, y, 1815)->setFixedHeight(qtui::twipsToPixels(195));
    }

    Lis = new QTreeWidget(this);
    qtui::setControlName(*Lis, "Lis", 0);
    qtui::placeTwips(*Lis, 30, 5025, 9390, 2325);
    // The list starts in the colour for outdated rows, because no search has been made yet.
    clsConsultas::ColorLista(Lis, clsConsultas::ColorListaVieja);

    auto* pic = new QFrame(this);
    qtui::setControlName(*pic, "pic", 1);
    marcoClase(*pic, "PictureBox");
    pic->setFrameShape(QFrame::Panel);
    pic->setFrameShadow(QFrame::Sunken);
    qtui::placeTwips(*pic, 45, 7350, 9360, 315);
    lblEstado = new QLabel(pic);
    qtui::setControlName(*lblEstado, "lblEstado", 0);
    qtui::placeTwips(*lblEstado, 90, 30, 9180, 255);

    // Handlers.
    connect(Cbo, &QComboBox::currentIndexChanged, this, [this](int i) { Cbo_Click(i); });
    // One loop serves both arrays because each has four buttons.
    for (int i = 0; i < 4; ++i) {
        connect(Cmd[i], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
        connect(cmdL[i], &QPushButton::clicked, this, [this, i] { Cmdl_Click(i); });
    }
    for (int i = 0; i < 3; ++i) {
        // The signal comes from the button switched off as well as from the one switched on; only
        // the latter may write the answer. It also fires for setChecked, which is how Cargar sets
        // the initial choice.
        connect(Opt0[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) Opt_Click(0, i);
        });
        connect(Opt1[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) Opt_Click(1, i);
        });
    }
    for (int i = 0; i < 25; ++i) {
        if (!Txt[i]) continue;
        // This signal fires for setText as well as for typing, so a handler that writes to a box
        // can re-enter Txt_Change before its own next line runs.
        connect(Txt[i], &QLineEdit::textChanged, this, [this, i] { Txt_Change(i); });
        Txt[i]->installEventFilter(this);
    }
    connect(Lis->header(), &QHeaderView::sectionClicked, this, [this](int c) {
        try {
            // Qt counts header sections from 0 and the call passes columns from 1, so a click on
            // the first header sends 1.
            objConsultas->OrdenarList(this, Lis, static_cast<std::int16_t>(c + 1));
        } catch (...) {
        }
    });
}

std::string F_CONSULTA_PER::strMensaje(const std::string& p_strGrupo, int p_intNumero) const {
    return TELVO_MAIN::strObtenerMensaje(gestorMensajes_, p_strGrupo, p_intNumero, strIdioma);
}

// Loading waits for the first show because the language and database paths are public fields set
// after construction. The flag goes up before Cargar, so a second show event neither reloads nor
// recentres the dialog.
void F_CONSULTA_PER::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!cargada_) {
        cargada_ = true;
        Cargar();
        if (QWidget* dueño = parentWidget()) qtui::centrarSobre(*this, *dueño);
    }
}

// Runs the start-up in separate steps, each with its own catch, so that a failing step does not
// stop the ones after it. The order matters: databases, then the combo, then the engine settings,
// then the engine's own initialisation.
void F_CONSULTA_PER::Cargar() {
    const auto paso = [](auto&& cuerpo) {
        try {
            cuerpo();
        } catch (...) {
        }
    };
    paso([&] {
        booActivo = true;
        booBuscado = false;
        setProperty("booDesarrollo", booDesarrollo);
    });
    paso([&] {
        if (gestorPantallas_.Definiciones.contains(Interfaz))
            gestorPantallas_.Definiciones.item(Interfaz).booInicializarPantalla(this, strIdioma, false);
    });
    paso([&] { gestorPantallas_.InicializarInterfaz(this, gestorObjetos_, Interfaz, strIdioma); });
    // The databases open before the combo, which reads the declarants from the user database.
    paso([&] {
        // Both connections are made on local objects and handed over together at the end. If
        // either call throws, the engine keeps what it had and the local objects are freed.
        auto escritura = std::make_unique<clsInterfazAlmacDAO36>();
        auto lectura = std::make_unique<clsInterfazAlmacDAO36>();
        escritura->booConectar(strBDEscritura, false, true);
        lectura->booConectar(strBDLectura, false, true);
        objConsultas->DtbEscritura = std::move(escritura);
        objConsultas->DtbLectura = std::move(lectura);
    });
    paso([&] { CargarCombos(); });
    // From here on a text change is checked and counts as a change by the user. Clearing the flag
    // earlier would make filling the combo count as one, since selecting a declarant writes
    // Txt[0].
    paso([&] {
        booCargando = false;
        TxtD->setEnabled(false);
    });
    // These settings must be in place before booInicializar is called in the next step. Language
    // "C" selects the CAS query, and any other value selects the EUS one.
    paso([&] {
        clsConsultas& c = *objConsultas;
        c.strIdioma = strIdioma;
        c.booApaisado = true;
        c.strConsultaDatos = strIdioma == "C" ? "CONSULTA_PER_CAS" : "CONSULTA_PER_EUS";
        c.StrFicheroINI = "TELVO_2006.INI";
        c.strCarpetaPrograma = carpetaPrograma_;
        c.strTituloImpreso = TELVO_MAIN::strObtenerMensaje(gestorMensajes_, "LIS", 1, strIdioma);
        c.strTituloNumRegs = TELVO_MAIN::strObtenerMensaje(gestorMensajes_, "LIS", 2, strIdioma);
        c.strTituloModelo = TELVO_MAIN::strObtenerMensaje(gestorMensajes_, "LIS", 3, strIdioma);
        c.GestorPantallas = &gestorPantallas_;
    });
    paso([&] {
        if (objConsultas->booInicializar(this, Lis)) {
            Opt0[2]->setChecked(true);
            Opt1[2]->setChecked(true);
        } else {
            ui::msgBox("Error en la inicialización de la pantalla de consultas", ui::style::Critical,
                       windowTitle().toStdString());
        }
    });
}

// Fills the combo with names and colNifRetenedores with the matching identifiers. Cbo_Click uses
// the combo position as an index into that vector, so the two must keep the same order.
void F_CONSULTA_PER::CargarCombos() {
    ui::trapped<bool>("Cargar Combos", false, [&] {
        return objConsultas->booCargarCombo(Cbo, "SELECT C020_NOMBRE, C010_NIF FROM LST01", &colNifRetenedores);
    });
}

void F_CONSULTA_PER::Cbo_Click(int p_intIndice) {
    try {
        // The index is -1 when nothing is selected, and the signal can also fire while the combo
        // is being filled, before its identifier is there.
        if (p_intIndice < 0 || p_intIndice >= static_cast<int>(colNifRetenedores.size())) return;
        const std::string& nif = colNifRetenedores[static_cast<std::size_t>(p_intIndice)];
        // Choosing the declarant already in the box changes nothing, so printing stays as it was.
        if (nif != Txt[0]->text().toStdString()) {
            EscribirCaja(0, nif);
            Cmd[1]->setEnabled(false);
        }
    } catch (...) {
    }
}

// Writing a different text runs Txt_Change for that box before this call returns; writing the same
// text does not.
void F_CONSULTA_PER::EscribirCaja(int p_intIndice, const std::string& p_strTexto) {
    Txt[p_intIndice]->setText(QString::fromStdString(p_strTexto));
}

void F_CONSULTA_PER::Enfocar(const std::string& p_strPropiedad) {
    try {
        gestorPantallas_.Enfocar(Objeto, p_strPropiedad, this, Interfaz);
    } catch (...) {
    }
}

// Trims and upper-cases the key before comparing, so " b " gives "SUBCLAVE_B" with title 32 and
// width 6500. For a key without a list the result is empty and p_intTitulo keeps the caller's
// value.
std::string F_CONSULTA_PER::strListaSubclave(const std::string& p_strClave, int& p_intTitulo, int& p_intAncho) {
    const std::string k = vb::UCase(vb::Trim(p_strClave));
    p_intAncho = 6500;
    if (k == "B") p_intTitulo = 32;
    else if (k == "F") p_intTitulo = 33;
    else if (k == "G") p_intTitulo = 34;
    else if (k == "H") p_intTitulo = 35, p_intAncho = 7000;
    else if (k == "I") p_intTitulo = 67;
    else if (k == "L") p_intTitulo = 36, p_intAncho = 7500;
    else return {};
    return "SUBCLAVE_" + k;
}

// Opens the pick list of a coded field and writes the chosen code to its box. Besides the "..."
// buttons, Txt_Change and Txt_LostFocus call it when a code is not accepted, so the list doubles
// as the error response.
void F_CONSULTA_PER::Cmdl_Click(int p_intIndice) {
    ui::trapped<bool>("Cmdl_click", false, [&] {
        std::string lista, propiedad;
        int titulo = 0, ancho = 0;
        switch (p_intIndice) {
            case 0: lista = "PROVINCIAS", propiedad = "PRO_COD", titulo = 29, ancho = 0; break;
            case 1: lista = "CLAVEPERCEPCION", propiedad = "CLAVE_PER", titulo = 31, ancho = 8250; break;
            case 3: lista = "DISCAPACIDAD", propiedad = "DISCAPACIDAD", titulo = 52, ancho = 7100; break;
            // The subkey list depends on the key, so the key must be there first. Each refusal
            // shows a message and sends the focus to the key box.
            case 2: {
                propiedad = "SUBCLAVE";
                const std::string clave = vb::Trim(Txt[4]->text().toStdString());
                if (clave.empty()) {
                    ui::msgBox(strMensaje("VAL", 3), ui::style::Information, Administracion);
                    Enfocar("CLAVE_PER");
                    return true;
                }
                // The key is checked here only when a subkey is already present. With the subkey
                // empty, an unknown key such as "Z" is stopped below, because no list exists for
                // it.
                if (!vb::Trim(Txt[5]->text().toStdString()).empty()) {
                    bool correcta = false;
                    gesVal190_.booValidarCodClavePercepcion(listas_.item("CLAVEPERCEPCION"), clave, correcta);
                    if (!correcta) {
                        ui::msgBox(strMensaje("VAL", 6), ui::style::Information, Administracion);
                        Enfocar("CLAVE_PER");
                        return true;
                    }
                }
                lista = strListaSubclave(clave, titulo, ancho);
                if (lista.empty() || !listas_.contains(lista)) {
                    // A key without subkeys has no list to choose from.
                    ui::msgBox(strMensaje("PAN", 70), ui::style::Information, Administracion);
                    Enfocar("CLAVE_PER");
                    return true;
                }
                break;
            }
            default: return true;
        }
        std::string codigo, descripcion;
        // A false result means there is nothing to write: the box keeps its text and only the
        // focus moves to it.
        if (!gestorPantallas_.booDesplegarListaDescripciones(listas_.item(lista), strIdioma, codigo, descripcion,
                                                             strMensaje("PAN", titulo), ancho, 0, true)) {
            Enfocar(propiedad);
            return true;
        }
        // The target box is found by property name through the screen manager, not by its index in
        // Txt. A control that is missing or of another type ends the call without writing.
        QObject* control = nullptr;
        if (!gestorPantallas_.booObtenerReferenciaControl(this, Interfaz, Objeto, propiedad, control) || !control)
            return true;
        auto* caja = dynamic_cast<ctlTextBox*>(control);
        if (!caja) return true;
        if (p_intIndice == 0) TxtD->setText(QString::fromStdString(descripcion));
        caja->Text(codigo);
        caja->strCodigo(codigo);
        // When the list was opened because the user was leaving the box, taking the focus back
        // would hold the user there. The flag serves for one choice and is then lowered.
        if (!booPerdidaFoco) caja->setFocus();
        booPerdidaFoco = false;
        return true;
    });
}

// Runs on each change of a box, typed or written by code. The checks are skipped while booCargando
// is set, but the closing part, which marks the rows as outdated and disables printing, still
// runs.
void F_CONSULTA_PER::Txt_Change(int p_intIndice) {
    try {
        if (!booCargando) {
            booCambios = true;
            const std::string texto = vb::Trim(Txt[p_intIndice]->text().toStdString());
            switch (p_intIndice) {
                case 1: {
                    if (texto.empty()) {
                        TxtD->clear();
                        break;
                    }
                    // The province counts as unknown when codigo is 0 after the search. Text such
                    // as "abc" is already 0 before it.
                    std::int32_t codigo = numero(texto);
                    std::string nombre;
                    TELVO_MAIN::BuscarCampo(listas_, nombre, "PROVINCIAS", strIdioma, codigo, true);
                    if (codigo != 0) {
                        TxtD->setText(QString::fromStdString(nombre));
                    } else {
                        // Clearing the box re-enters this handler with an empty text, which takes
                        // the short branch above; the list opens after that.
                        EscribirCaja(1, "");
                        TxtD->clear();
                        Cmdl_Click(0);
                    }
                    break;
                }
                case 4: {
                    if (texto.empty()) {
                        // Subkey and disability depend on the key, so they are emptied along with
                        // it.
                        EscribirCaja(5, "");
                        EscribirCaja(12, "");
                        HabilitarSubclaveDiscapacidad(texto);
                        break;
                    }
                    if (!vb::Trim(Txt[6]->text().toStdString()).empty()) EscribirCaja(6, "");
                    bool correcta = false;
                    // A false return means that the check itself failed. The dependent boxes are
                    // then left alone, and only a completed check that finds the key wrong opens
                    // the list.
                    if (!gesVal190_.booValidarCodClavePercepcion(listas_.item("CLAVEPERCEPCION"), texto, correcta)) break;
                    if (!correcta) {
                        Cmdl_Click(1);
                        return;  // without the common tail
                    }
                    // The old subkey and disability belonged to the previous key and are dropped
                    // before the fields for the new one are enabled.
                    EscribirCaja(5, "");
                    EscribirCaja(12, "");
                    HabilitarSubclaveDiscapacidad(texto);
                    break;
                }
                case 5: {
                    if (texto.empty()) break;
                    int titulo = 0, ancho = 0;
                    const std::string lista = strListaSubclave(Txt[4]->text().toStdString(), titulo, ancho);
                    // A key without subkeys has nothing to check the subkey against.
                    if (lista.empty() || !listas_.contains(lista)) break;
                    bool correcta = false;
                    // Here a failed check and a wrong subkey are treated alike: both open the
                    // list.
                    if (!gesVal190_.booValidarCodSubclave(listas_.item(lista), texto, correcta) || !correcta) Cmdl_Click(2);
                    break;
                }
                case 12: {
                    bool correcta = false;
                    // An empty box is checked as code "0", so clearing it opens the list unless
                    // the validator accepts "0".
                    if (!gesVal190_.booValidarCodSubclave(listas_.item("DISCAPACIDAD"), texto.empty() ? "0" : texto,
                                                          correcta) ||
                        !correcta)
                        Cmdl_Click(3);
                    break;
                }
                default: break;
            }
        }
        // The list is recoloured only at the first change after a search; lowering the flag spares
        // the later ones.
        if (booBuscado) {
            booBuscado = false;
            clsConsultas::ColorLista(Lis, clsConsultas::ColorListaVieja);
        }
        lblEstado->clear();
        Cmd[1]->setEnabled(false);
    } catch (...) {
    }
}

// Turns the chosen option into the text kept in box 3 or 6. In frame 0, option 1 writes "No" to
// box 3 with language "C" and "Ez" with any other; option 2 writes an empty text.
void F_CONSULTA_PER::Opt_Click(int p_intMarco, int p_intIndice) {
    try {
        const bool cas = strIdioma == "C";
        const std::string valor = p_intIndice == 0 ? (cas ? "Si" : "Bai") : p_intIndice == 1 ? (cas ? "No" : "Ez") : "";
        EscribirCaja(p_intMarco == 0 ? 3 : 6, valor);
    } catch (...) {
    }
}

// Decides which dependent fields a key allows. Key "B" enables both, "G" only the subkey, "A" or
// an empty key only the disability, and "E" neither.
void F_CONSULTA_PER::HabilitarSubclaveDiscapacidad(const std::string& p_strClave) {
    bool subclave = false, discapacidad = true;
    ui::trapped<bool>("DesHabilitacion Subclave discapacidad", false, [&] {
        const std::string k = vb::UCase(vb::Trim(p_strClave));
        subclave = !(k.empty() || k == "A" || k == "C" || k == "E" || k == "J" || k == "K" || k == "M");
        discapacidad = k.empty() || k == "A" || k == "B" || k == "C" || k == "M";
        return true;
    });
    // The fields are set outside the trapped block, so they get a definite state even when it
    // fails: the starting values, with subkey off and disability on. Each "..." button is shown or
    // hidden with its field.
    HabilitarCampo(Objeto, "SUBCLAVE", subclave);
    cmdL[2]->setVisible(subclave);
    HabilitarCampo(Objeto, "DISCAPACIDAD", discapacidad);
    cmdL[3]->setVisible(discapacidad);
}

void F_CONSULTA_PER::HabilitarCampo(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                    bool p_booHabilitar) {
    // Errors stay here so that trouble with one field does not stop the caller from setting the
    // next.
    try {
        if (p_booHabilitar)
            gestorPantallas_.Habilitar(p_strObjeto, p_strPropiedad, this, Interfaz);
        else
            gestorPantallas_.DesHabilitar(p_strObjeto, p_strPropiedad, this, Interfaz);
    } catch (...) {
    }
}

// Puts a new instance into p_Datos under Objeto before the screen interface copies the boxes into
// memory. The instance is moved, so it must not be used after the add.
void F_CONSULTA_PER::PAN_MEM(DatosObjetos& p_Datos) {
    ui::trapped<bool>("PAN->MEM", false, [&] {
        ValoresObjeto instancia;
        objConsultas->booNUEVO(Objeto, instancia);
        p_Datos.add(std::move(instancia), Objeto);
        gestorPantallas_.Interfaces.item(Interfaz).booPAN_MEM(this, p_Datos, gestorObjetos_, strIdioma);
        return true;
    });
}

// Writing the boxes fires Txt_Change for each text that differs. The flag keeps those writes from
// being checked or counted as changes by the user.
void F_CONSULTA_PER::MEM_PAN(DatosObjetos& p_Datos) {
    booCargando = true;
    ui::trapped<bool>("MEM->PAN", false, [&] {
        return gestorPantallas_.Interfaces.item(Interfaz).booMEM_PAN(this, p_Datos, gestorObjetos_, strIdioma);
    });
    booCargando = false;
}

// Works in two parts with separate catches: first the province code is completed, then all
// criteria are reformatted. A failure in the first does not prevent the second.
void F_CONSULTA_PER::Txt_LostFocus(int p_intIndice) {
    try {
        if (p_intIndice == 1) {
            const std::string texto = vb::Trim(Txt[1]->text().toStdString());
            if (texto.empty()) {
                TxtD->clear();
            } else {
                if (numero(texto) == 0) {
                    // Tells Cmdl_Click that the user is already leaving this box, so it does not
                    // pull the focus back.
                    booPerdidaFoco = true;
                    Cmdl_Click(0);
                }
                // The box is read again because the list may just have put a valid code in it.
                std::int32_t codigo = numero(Txt[1]->text().toStdString());
                std::string nombre;
                TELVO_MAIN::BuscarCampo(listas_, nombre, "PROVINCIAS", strIdioma, codigo, true);
                if (codigo != 0) {
                    // Codes have two digits: 8 becomes "08", while 48 stays "48".
                    const std::string dos = codigo < 10 ? "0" + std::to_string(codigo) : std::to_string(codigo);
                    EscribirCaja(1, dos);
                    TxtD->setText(QString::fromStdString(nombre));
                } else {
                    EscribirCaja(1, "");
                    TxtD->clear();
                    Cmdl_Click(0);
                }
            }
        }
    } catch (...) {
    }
    try {
        // Until some box has changed there is nothing to reformat.
        if (!booCambios) return;
        // A typed 0 stays a criterion: the formats show zero as empty, so the boxes that held a
        // zero get their typed text back after the transfer.
        std::vector<std::pair<int, QString>> ceros;
        for (int i = 0; i < 25; ++i) {
            if (!Txt[i]) continue;
            const std::string t = vb::Trim(Txt[i]->text().toStdString());
            // A text counts as zero when it has no other characters than these, so "0,00" is
            // remembered and "10" is not.
            if (!t.empty() && t.find_first_not_of("0,.-+") == std::string::npos) ceros.emplace_back(i, Txt[i]->text());
        }
        DatosObjetos datos;
        // The trip to memory and back rewrites each box in the format of its field.
        PAN_MEM(datos);
        MEM_PAN(datos);
        // MEM_PAN lowers the flag when it ends, so it is raised again to put the zeros back
        // without setting off the checks.
        booCargando = true;
        for (const auto& [i, texto] : ceros)
            if (Txt[i]->text().trimmed().isEmpty()) Txt[i]->setText(texto);
        booCargando = false;
    } catch (...) {
        // Without this, an exception during the restore would leave the checks switched off for
        // good.
        booCargando = false;
    }
}

void F_CONSULTA_PER::Cmd_Click(int p_intIndice) {
    const auto paso = [](auto&& cuerpo) {
        try {
            cuerpo();
        } catch (...) {
        }
    };
    clsConsultas& c = *objConsultas;
    switch (p_intIndice) {
        case 0:
            // Marks the rows as belonging to the present criteria, so that the next change in a
            // box recolours the list as outdated.
            paso([&] { booBuscado = true; });
            // Printing replaces this title with its own, so each search sets it back.
            paso([&] { c.strTituloNumRegs = TELVO_MAIN::strObtenerMensaje(gestorMensajes_, "LIS", 2, strIdioma); });
            paso([&] { c.booCargarListView(this, Lis, -1, false); });
            paso([&] { clsConsultas::ColorLista(Lis, clsConsultas::ColorListaActual); });
            break;
        case 1:
            paso([&] {
                // The printed heading joins the message text, the declarant's identifier and the
                // name shown in the combo, separated by spaces.
                c.strTituloImpreso = vb::Trim(strMensaje("PAN", 50)) + " " + vb::Trim(Txt[0]->text().toStdString()) + " " +
                                     Cbo->currentText().toStdString();
            });
            paso([&] { c.strTituloNumRegs = vb::Trim(strMensaje("PAN", 51)); });
            paso([&] { c.booImprimirListView(this, Lis); });
            break;
        case 2: paso([&] { close(); }); break;
        case 3:
            paso([&] { c.VaciarCampos(this, Lis); });
            paso([&] { Cmd[1]->setEnabled(false); });
            paso([&] { clsConsultas::ColorLista(Lis, clsConsultas::ColorListaVieja); });
            break;
        default: break;
    }
}

// Catches the moment when one of the criteria boxes loses the focus; other events follow the
// normal path.
bool F_CONSULTA_PER::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusOut) {
        for (int i = 0; i < 25; ++i) {
            if (Txt[i] != objeto) continue;
            // The box's own leaving first (its decimals cut), then the screen's rule.
            objeto->event(evento);
            Txt_LostFocus(i);
            // The box has already handled the event through the direct call above. Returning false
            // would deliver it a second time.
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

// Enter moves to the next field as Tab does. It is not passed on to QDialog, which would press the
// default button.
void F_CONSULTA_PER::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        std::int16_t tecla = 13;
        B_Utilidades_Comun::EnviarTecla_Tab(tecla);
        return;
    }
    QDialog::keyPressEvent(event);
}

// Qt can deliver the first resize before the show event, and so before Cargar has prepared the
// engine; an exception at that point is dropped.
void F_CONSULTA_PER::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    try {
        objConsultas->Resize(this);
    } catch (...) {
    }
}

// Goes through close() so that closeEvent also runs for Esc and lowers booActivo.
void F_CONSULTA_PER::reject() { close(); }

// Accepts the event directly instead of calling QDialog's version, which calls reject() on a
// visible dialog and would lead back to close().
void F_CONSULTA_PER::closeEvent(QCloseEvent* event) {
    booActivo = false;
    event->accept();
}
