/*
 * Edits the persons of a letter in two frames with the same twelve fields, plus a bank row that
 * can be hidden. Inicializar sets the letter, the names of its screen and object and the property
 * prefixes, and must run before the first show, when Form_Load adapts the layout and MEM_PAN fills
 * the boxes. Leaving a box formats the tax number or the postal code. On acceptance, PAN_MEM
 * gathers the boxes into a fresh object, the letter validates it and GuardarPersona stores it; the
 * dialog closes as accepted only if all of that succeeds.
 */
#include "documents/screens/F_PERSONAS.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <vector>

#include "data/objects/clsgestorObjetos.h"
#include "documents/model/TeclaEnterComoTab.h"
#include "documents/model/clsCarta.h"
#include "documents/screens/ControlesTwips.h"
#include "platform/qtui/Placement.h"
#include "platform/qtui/ScreenFont.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"
#include "screens/runtime/clsGestorPantallas.h"
#include "screens/runtime/ctlTextBox.h"
#include "validation/fields/General.h"
#include "validation/fields/clsValNIF.h"

namespace documentos {
namespace {

// One field of a person: the index of its text box in the taxpayer's frame and in the
// representative's, then the place and width of the box. The order of the table is the order on
// the screen and for Tab; the indices do not follow it, since ESC is 24 and stands between 7 and
// 8.
struct Campo {
    const char* sufijo;
    int contribuyente, representante;
    double x, y, ancho;
};
// The three rows of a person, places relative to its frame.
constexpr Campo Campos[] = {
    {"NIF", 4, 14, 120, 510, 1335},   {"NOM", 5, 15, 1560, 510, 6900},  {"VIA", 6, 16, 120, 1110, 4095},
    {"NUM", 7, 17, 4320, 1110, 735},  {"ESC", 24, 26, 5160, 1110, 735}, {"PISO", 8, 18, 5995, 1110, 735},
    {"PTA", 25, 27, 6830, 1110, 735}, {"CPO", 9, 19, 7665, 1110, 795},  {"MUN", 10, 20, 120, 1710, 2895},
    {"PRO", 11, 21, 3120, 1710, 2295}, {"TEL", 12, 22, 5520, 1710, 1335}, {"EMAIL", 13, 23, 6960, 1710, 1500}};
// Height of the bank row. The first frame is 1980 + 450 = 2430 high and ends at 2490, 60 above the
// second; Form_Load takes the 450 away again when there is no bank row.
constexpr double AlturaBanco = 450;

}  // namespace

// Runs on focus loss, on handed-in data and again before storing, so its own results have to pass
// unchanged: "07000" has the value 7000 and is left alone. Text without a leading number, such as
// "abc", has the value 0 and gives an empty code, and a code longer than five characters is not
// cut.
std::string strNormalizarCodigoPostal(const std::string& p_strTexto) {
    std::string codigo = vb::Trim(p_strTexto);
    // The box's rule: no number, no code; a short one filled with zeros on the left.
    if (vb::Val(codigo) == 0) return {};
    if (vb::Len(codigo) < 5) codigo = fields::General::strAlinCadenaDer(codigo, 5, "0");
    // Then the letter's: a number below 10 as "0" and its digit, completed on the right.
    const double numero = vb::Val(codigo);
    // "7" arrives here as "00007", whose value is 7, so it is rebuilt as "07" and the loop makes
    // it "07000". "480" arrives as "00480" and, with the value 480, stays so.
    if (numero < 10) codigo = "0" + std::to_string(static_cast<int>(numero));
    while (vb::Len(codigo) < 5) codigo += '0';
    return codigo;
}

F_PERSONAS::F_PERSONAS(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    qtui::setControlName(*this, "F_PERSONAS");
    qtui::applyFont(*this, "MS Sans Serif", 8.25);
    fra_[1] = controlTwips<QGroupBox>(this, "fra", 1, 120, 60, 8625, 1980 + AlturaBanco);
    fra_[2] = controlTwips<QGroupBox>(this, "fra", 2, 120, 2550, 8625, 2040);
    // Each turn makes a label and its box, 225 twips lower, in both frames. Taxpayer labels are 0
    // to 11 and representative labels 21 to 32; index 20 is left for the bank row.
    for (int n = 0; n < 12; ++n) {
        const Campo& c = Campos[n];
        controlTwips<QLabel>(fra_[1], "lbl", n, c.x, c.y - 225, c.ancho, 210);
        controlTwips<ctlTextBox>(fra_[1], "txt", c.contribuyente, c.x, c.y, c.ancho, 285);
        controlTwips<QLabel>(fra_[2], "lbl", 21 + n, c.x, c.y - 225, c.ancho, 210);
        controlTwips<ctlTextBox>(fra_[2], "txt", c.representante, c.x, c.y, c.ancho, 285);
    }
    controlTwips<QLabel>(fra_[1], "lbl", 20, 120, 2130, 1800, 255);
    const double banco[4][2] = {{2040, 735}, {2880, 735}, {3720, 495}, {4320, 1695}};
    for (int i = 0; i < 4; ++i) controlTwips<ctlTextBox>(fra_[1], "txt", i, banco[i][0], 2100, banco[i][1], 285);
    cmd_[0] = controlTwips<QPushButton>(this, "cmd", 0, 6270, 4680, 1215, 495);
    cmd_[1] = controlTwips<QPushButton>(this, "cmd", 1, 7530, 4680, 1215, 495);
    for (QPushButton* b : cmd_) b->setAutoDefault(false);
    // Tab goes through the taxpayer's rows, the bank row, the representative's rows, then the buttons.
    std::vector<QWidget*> orden;
    // txt() finds boxes that already exist, so this has to follow their creation.
    for (const Campo& c : Campos) orden.push_back(txt(c.contribuyente));
    for (int i = 0; i < 4; ++i) orden.push_back(txt(i));
    for (const Campo& c : Campos) orden.push_back(txt(c.representante));
    orden.insert(orden.end(), {cmd_[0], cmd_[1]});
    // Each call places a widget right after the one before it, so the pairs must be linked from
    // first to last.
    for (std::size_t i = 1; i < orden.size(); ++i) QWidget::setTabOrder(orden[i - 1], orden[i]);
    connect(cmd_[0], &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(cmd_[1], &QPushButton::clicked, this, [this] { reject(); });
    for (QWidget* t : qtui::controlArray(*this, "txt")) t->installEventFilter(this);
    new TeclaEnterComoTab(*this);
    qtui::placeTwips(*this, 0, 0, 8865, 5760);
}

// Looks the box up by name and index on each call. Callers use the result without testing it, so
// the index must be one the constructor created, 0 to 27.
ctlTextBox* F_PERSONAS::txt(int i) const { return static_cast<ctlTextBox*>(qtui::findControl(*this, "txt", i)); }

void F_PERSONAS::Inicializar(clsCarta& p_objClase, const std::string& p_strObjeto, const std::string& p_strIdioma,
                             bool p_booAlta, const std::string& p_strConPer, const std::string& p_strConRep,
                             const std::string& p_strConMod, const std::string& p_strNombre,
                             const std::string& p_strCabPer, const std::string& p_strCabRep,
                             bool p_booDatosBancarios, const Persona& p_colRecurrente,
                             const Persona& p_colRepresentante) {
    // Only the address of the letter is kept, so the letter must outlive the dialog; the texts and
    // the two persons are copied.
    carta_ = &p_objClase;
    objeto_ = p_strObjeto;
    idioma_ = p_strIdioma;
    alta_ = p_booAlta;
    conPer_ = p_strConPer;
    conRep_ = p_strConRep;
    conMod_ = p_strConMod;
    nombre_ = p_strNombre;
    cabPer_ = p_strCabPer;
    cabRep_ = p_strCabRep;
    bancarios_ = p_booDatosBancarios;
    recurrente_ = p_colRecurrente;
    representante_ = p_colRepresentante;
}

void F_PERSONAS::showEvent(QShowEvent* event) {
    // Loading happens on the first show only. A second run would shrink the frames again and
    // overwrite what the user typed.
    if (!cargado_) {
        cargado_ = true;
        Form_Load();
        setFixedSize(size());  // as loaded; a fixed border: no resizing, no maximise
        qtui::centrarSobrePropietario(*this);
    }
    QDialog::showEvent(event);
}

void F_PERSONAS::Form_Load() {
    ui::StepRunner pasos("Form Load");
    // The definition is looked up under the name handed in, not under the class name, so one class
    // can serve several screens.
    pasos.step([&] { pantallas().Definiciones.item(nombre_).booInicializarPantalla(this, idioma_, false); });
    pasos.step([&] { pantallas().InicializarInterfaz(this, objetos(), nombre_, idioma_); });
    pasos.step([&] {
        // Without bank data the first frame loses 450 of its height, the second frame moves up
        // from 2550 to 2100 and the buttons from 4680 to 4230, and the window goes from 5760 to
        // 5310.
        if (bancarios_) return;
        const auto menos = [](QWidget* w, double alto, double arriba) {
            const auto g = qtui::geometryTwips(*w);
            qtui::placeTwips(*w, g.left, g.top - arriba, g.width, g.height - alto);
        };
        menos(fra_[1], AlturaBanco, 0);
        for (QWidget* w : {static_cast<QWidget*>(fra_[2]), static_cast<QWidget*>(cmd_[0]), static_cast<QWidget*>(cmd_[1])})
            menos(w, 0, AlturaBanco);
        const auto g = qtui::geometryTwips(*this);
        qtui::placeTwips(*this, g.left, g.top, g.width, g.height - AlturaBanco);
    });
    pasos.step([&] {
        qtui::findControl(*this, "lbl", 20)->setVisible(bancarios_);
        // The bank boxes exist even when unused; hidden widgets are passed over by Tab.
        for (int i = 0; i < 4; ++i) txt(i)->setVisible(bancarios_);
    });
    MEM_PAN();
}

void F_PERSONAS::MEM_PAN() {
    ui::trapped<bool>("MEM->PAN", false, [&] {
        // A taxpayer who was handed in keeps the NIF: its box is disabled whether the data come
        // from the caller or from the stored letter.
        if (!recurrente_.empty()) txt(4)->setEnabled(false);
        // The first time, the boxes are filled from the handed-in persons, and an empty one leaves
        // its frame untouched. Afterwards the letter is read from the database and those persons
        // are not used.
        if (carta_->booPrimeraVez) {
            if (!recurrente_.empty()) CargarDatosPersona(false);
            if (!representante_.empty()) CargarDatosPersona(true);
            return true;
        }
        DatosObjetos datos;
        carta_->booBAS_MEM(datos);
        pantallas().Interfaces.item(nombre_).booMEM_PAN(this, datos, objetos(), idioma_);
        return true;
    });
}

void F_PERSONAS::CargarDatosPersona(bool p_booRepresentante) {
    const Persona& persona = p_booRepresentante ? representante_ : recurrente_;
    const std::string& prefijo = p_booRepresentante ? cabRep_ : cabPer_;
    for (const char* sufijo : {"NIF", "NOM", "VIA", "NUM", "PISO", "CPO", "MUN", "PRO", "TEL", "EMAIL", "ESC", "PTA"}) {
        std::string valor;
        // Each field is read in a trapped call of its own into a new string, so a failed read
        // leaves that text empty and the loop goes on with the next.
        ui::trapped<bool>("Cargar datos persona", false, [&] {
            valor = persona.item(sufijo);
            return true;
        });
        // A handed-in postal code enters the letter as the letter keeps it.
        if (std::string(sufijo) == "CPO") valor = strNormalizarCodigoPostal(valor);
        MostrarValor(prefijo + sufijo, valor);
    }
}

// The screen definition tells which control shows the property. Nothing happens when it finds none
// or when the control is not a text box.
void F_PERSONAS::MostrarValor(const std::string& p_strPropiedad, const std::string& p_strValor) {
    ui::trapped<bool>("Mostrar Valor", false, [&] {
        QObject* control = nullptr;
        if (!pantallas().booObtenerReferenciaControl(this, nombre_, objeto_, p_strPropiedad, control)) return false;
        if (auto* t = dynamic_cast<ctlTextBox*>(control)) t->Text(p_strValor);
        return true;
    });
}

bool F_PERSONAS::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusOut) {
        if (auto* t = dynamic_cast<ctlTextBox*>(objeto)) {
            ui::trapped<bool>("txt lost focus", false, [&] {
                const int i = qtui::controlIndex(*t);
                // Boxes 4 and 14 hold the two NIFs, 9 and 19 the two postal codes; other boxes are
                // left as typed.
                if (i == 4 || i == 14) {
                    fields::clsValNIF nif;
                    nif.booAutoFormato(true);
                    nif.strValor(t->Text());
                    t->Text(nif.strValor());
                } else if (i == 9 || i == 19) {
                    t->Text(strNormalizarCodigoPostal(t->Text()));
                }
                return true;
            });
        }
    }
    // The event is passed on, so the box still does its own work on losing focus.
    return QDialog::eventFilter(objeto, evento);
}

void F_PERSONAS::PAN_MEM(DatosObjetos& p_Datos) {
    ui::trapped<bool>("PAN->MEM", false, [&] {
        ValoresObjeto instancia;
        carta_->booNuevo(instancia);
        // The new instance must be in the collection before the screen is read into it and before
        // the postal codes are looked up there by object name.
        p_Datos.add(std::move(instancia), objeto_);
        pantallas().Interfaces.item(nombre_).booPAN_MEM(this, p_Datos, objetos(), idioma_);
        // Done here as well, so that the stored code does not depend on a box having lost focus.
        // An empty representative's code stays empty.
        FormatearCodigoPostal(cabPer_ + "CPO", p_Datos);
        FormatearCodigoPostal(cabRep_ + "CPO", p_Datos);
        return true;
    });
}

void F_PERSONAS::FormatearCodigoPostal(const std::string& p_strPropiedad, DatosObjetos& p_Datos) {
    ui::trapped<bool>("Formatear código postal", false, [&] {
        ValoresObjeto& i = p_Datos.item(objeto_);
        vb::Variant valor = std::string();
        objetos().RecuperarValor(objeto_, p_strPropiedad, valor, i);
        objetos().AsignarValor(objeto_, p_strPropiedad, strNormalizarCodigoPostal(valor.toString()), i);
        return true;
    });
}

// Stores the taxpayer, then the representative if there is a NIF, and the letter's row last. The
// first store that fails ends the method with false, and booAceptar is not set.
bool F_PERSONAS::GuardarPersona(DatosObjetos& p_Datos) {
    return ui::trappedBool("Guardar persona", [&] {
        std::string nifPer, nifRep;
        ui::trapped<bool>("Recuperar NIFs", false, [&] {
            vb::Variant v = std::string();
            objetos().RecuperarValor(objeto_, cabPer_ + "NIF", v, p_Datos.item(objeto_));
            nifPer = v.toString();
            vb::Variant r = std::string();
            objetos().RecuperarValor(objeto_, cabRep_ + "NIF", r, p_Datos.item(objeto_));
            nifRep = r.toString();
            return true;
        });
        // The fourth argument says whether the row is new. For a person that depends on whether
        // the NIF is already stored, for the letter on alta_, so a new letter can update a known
        // person.
        if (!carta_->booMEM_BAS(p_Datos, idioma_, conPer_, !booExistePersona(nifPer), true)) return false;
        if (!vb::Trim(nifRep).empty() &&
            !carta_->booMEM_BAS(p_Datos, idioma_, conRep_, !booExistePersona(nifRep), true))
            return false;
        if (!carta_->booMEM_BAS(p_Datos, idioma_, conMod_, alta_, false)) return false;
        booAceptar = true;
        return true;
    });
}

void F_PERSONAS::Aceptar() {
    ui::trapped<bool>("cmd_Click", false, [&] {
        DatosObjetos datos;
        PAN_MEM(datos);
        std::string campo;
        // On failure campo names the property at fault, and the focus goes to its box unless the
        // name is blank. The dialog stays open with what was typed.
        if (!carta_->booValidar(datos.item(objeto_), idioma_, campo, nombre_)) {
            if (!vb::Trim(campo).empty()) pantallas().Enfocar(objeto_, campo, this, nombre_);
            return false;
        }
        if (GuardarPersona(datos)) accept();
        return true;
    });
}

}  // namespace documentos
