/*
 * Checks that a screen's captions come from the catalogue in the chosen language. SetUp loads
 * caption rows for one form, and booInicializarPantalla goes through them, finds each control by
 * type, name and index, and sets its text. The form starts with marker texts ending in an
 * underscore, so a caption that was not replaced stands out. Rows that cannot be applied are
 * reported through the scripted dialogs and do not stop the rest.
 */
#include "screens/runtime/clsDefinicionPantalla.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "PantallasFixture.h"
#include "platform/qtui/FormControls.h"

namespace {

using namespace pantallas_test;

struct Form : QDialog {
    Form() {
        qtui::setControlName(*this, "F_CAPTION");
        setWindowTitle("F_CAPTION_");
        lbl = nuevo<QLabel>("lblNombre", -1, "Nombre_");
        // A control array of three, of which the catalogue describes only index 2; the others must
        // keep their marker.
        for (int i = 0; i < 3; ++i) cmd[i] = nuevo<QPushButton>("cmd", i, "cmd_");
        chk = nuevo<QCheckBox>("chkMarca", -1, "chk_");
        opt = nuevo<QRadioButton>("optA", 0, "opt_");
        fra = new QGroupBox("fra_", this);
        qtui::setControlName(*fra, "fraDatos");
        txt = nuevo<QLineEdit>("txtNif", -1, "B12345678");
        menu = new QMenu(this);
        accion = menu->addAction("Abrir_");
        // A menu action is not a widget, so it carries its name as a plain Qt object name instead
        // of going through setControlName.
        accion->setObjectName("mnuAbrir");
    }
    // T needs a constructor taking a text and a parent. The form becomes the parent and deletes
    // the control; index -1 means that it is not part of an array.
    template <class T>
    T* nuevo(const char* nombre, int indice, const char* texto) {
        auto* c = new T(texto, this);
        qtui::setControlName(*c, nombre, indice);
        return c;
    }
    QLabel* lbl;
    QPushButton* cmd[3];
    QCheckBox* chk;
    QRadioButton* opt;
    QGroupBox* fra;
    QLineEdit* txt;
    QMenu* menu;
    QAction* accion;
};

class Captions : public Pantallas {
protected:
    void SetUp() override {
        // The FORM row names a control that does not exist and still sets the window title,
        // because the form itself is the target. The TEXTBOX row has captions that must not be
        // used.
        cargar({}, {},
               {{"F_CAPTION", "cualquiera", "-1", "Datos del retenedor", "Atxikitzailearen datuak", "FORM"},
                {"F_CAPTION", "lblNombre", "-1", "Nombre", "Izena", "LABEL"},
                {"F_CAPTION", "cmd", "2", "&Aceptar", "&Onartu", "BOTON"},
                {"F_CAPTION", "chkMarca", "-1", "Marca", "Marka", "CHECK"},
                {"F_CAPTION", "optA", "0", "Opción", "Aukera", "OPTION"},
                {"F_CAPTION", "fraDatos", "-1", "Datos", "Datuak", "FRAME"},
                {"F_CAPTION", "mnuAbrir", "-1", "&Abrir", "", "MENU"},
                {"F_CAPTION", "txtNif", "-1", "no se usa", "ez", "TEXTBOX"}});
    }
    // The key is in lower case although the rows say F_CAPTION, so the lookup ignores case. It
    // returns a reference to the manager's own definition.
    const clsDefinicionPantalla& definicion() { return gestor.Definiciones.item("f_caption"); }
};

TEST_F(Captions, CastilianThenBasqueOnARealForm) {
    Form f;
    definicion().booInicializarPantalla(&f, "C", false);
    EXPECT_EQ(f.windowTitle(), "Datos del retenedor");
    EXPECT_EQ(f.lbl->text(), "Nombre");
    EXPECT_EQ(f.cmd[2]->text(), "&Aceptar");
    EXPECT_EQ(f.cmd[0]->text(), "cmd_");
    EXPECT_EQ(f.chk->text(), "Marca");
    EXPECT_EQ(f.opt->text(), "Opción");
    EXPECT_EQ(f.fra->title(), "Datos");
    EXPECT_EQ(f.accion->text(), "&Abrir");
    // In a text box the text is the user's data, so a caption row for it must not overwrite it.
    EXPECT_EQ(f.txt->text(), "B12345678");

    // The same form is captioned again, so every text that changes here replaces one set by the
    // first pass.
    definicion().booInicializarPantalla(&f, "E", false);
    EXPECT_EQ(f.windowTitle(), "Atxikitzailearen datuak");
    EXPECT_EQ(f.lbl->text(), "Izena");
    EXPECT_EQ(f.cmd[2]->text(), "&Onartu");
    EXPECT_EQ(f.fra->title(), "Datuak");
    EXPECT_EQ(f.accion->text(), "") << "an empty Basque text is not replaced by the Castilian one";

    // The form still shows Basque at this point, so the Castilian text below proves that this call
    // wrote it.
    definicion().booInicializarPantalla(&f, "e", false);
    EXPECT_EQ(f.lbl->text(), "Nombre") << "only \"E\" selects Basque";
}

TEST_F(Captions, AMissingControlOrUnknownTypeIsReportedAndTheOtherRowsStillCaptioned) {
    // A copy, so the rows added here do not reach the definition held by the manager.
    clsDefinicionPantalla d = definicion();
    FilaConsulta falta, rara;
    // The values follow the columns of the catalogue table: screen, control, index, Castilian
    // text, Basque text and type.
    for (const char* v : {"F_CAPTION", "lblNoHay", "-1", "x", "y", "LABEL"}) falta.add(v);
    for (const char* v : {"F_CAPTION", "lblNombre", "-1", "x", "y", "GRID"}) rara.add(v);
    // The row without a control goes in front of position 1 and the one with the unknown type goes
    // last. Good captions below therefore show that the first failure did not end the pass, and
    // that the last row did not put its "x" on lblNombre.
    d.Controles.addBefore(falta, std::nullopt, 1);
    d.Controles.add(rara);
    dialogs->expectMessage("lblNoHay").titled("Asignar control");
    dialogs->expectMessage("No se encuentra el tipo de control 'GRID' del control 'lblNombre'")
        .titled("Asignar Descripcion");
    Form f;
    d.booInicializarPantalla(&f, "C", false);
    EXPECT_EQ(f.lbl->text(), "Nombre");
    EXPECT_EQ(f.windowTitle(), "Datos del retenedor");
}

}  // namespace
