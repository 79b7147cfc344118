/*
 * Runs B_Controles against real Qt widgets on an unshown dialog. The fixture names the widgets
 * through qtui::setControlName, and the tests pass each one with a type word such as COMBO or
 * CHECK, which decides how its value is read or written. Text is the common currency: numbers, S/N
 * flags and strings go in and come out as std::string. Reports to the user go to the scripted
 * dialogs, so an expected message has to be registered before the call that raises it.
 */
#include "screens/runtime/B_Controles.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "platform/qtui/FormControls.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/qt/QtTestApplication.h"

namespace {

class Controles : public ::testing::Test {
protected:
    Controles() {
        qtui::setControlName(form, "F_C");
        qtui::setControlName(*combo, "cbo");
        combo->addItem("uno", 1);
        combo->addItem("siete", 7);
        // With no item selected, the first read of the combo in ReadAndWriteByType has to give an
        // empty text.
        combo->setCurrentIndex(-1);
        qtui::setControlName(*check, "chk");
        qtui::setControlName(*opcion, "opt", 0);
        qtui::setControlName(*texto, "txt", 2);
    }
    std::string leer(QObject* c, const char* tipo) {
        // The starting "x" shows that RecuperarValor overwrites the text even when it has nothing
        // to deliver, as with the type GRID.
        std::string v = "x";
        B_Controles::RecuperarValor(c, tipo, v);
        return v;
    }
    // Members are built in declaration order, so this one starts the Qt application before the
    // dialog and its children exist; Qt does not allow a widget without an application.
    struct Aplicacion {
        Aplicacion() { testing_support::qtApplication(); }
    } aplicacion;
    testing_support::ScopedScriptedDialogs dialogs;
    QDialog form;
    // The dialog owns this widget and the next three and deletes them with itself, so form must
    // stay declared above them.
    QComboBox* combo = new QComboBox(&form);
    QCheckBox* check = new QCheckBox(&form);
    QRadioButton* opcion = new QRadioButton(&form);
    QLineEdit* texto = new QLineEdit(&form);
};

TEST_F(Controles, ReadAndWriteByType) {
    EXPECT_EQ(leer(combo, "COMBO"), "");
    // The combo is set by the number stored with an item, not by its position or text: "07" is 7,
    // which belongs to "siete" at index 1.
    B_Controles::AsignarValor(combo, "combo", "07");
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(leer(combo, " COMBO "), "7");
    // A text that is empty, not a number or a number no item has leaves the selection where it
    // was, without a message.
    for (const char* nada : {"", "ABC", "3"}) {
        B_Controles::AsignarValor(combo, "COMBO", nada);
        EXPECT_EQ(combo->currentIndex(), 1) << nada;
    }
    dialogs->expectMessage("").titled("Control: Asignar Valor");
    B_Controles::AsignarValor(combo, "COMBO", "70000");

    B_Controles::AsignarValor(check, "CHECK", "s");
    EXPECT_TRUE(check->isChecked());
    B_Controles::AsignarValor(check, "CHECK", "");
    EXPECT_FALSE(check->isChecked());
    // Qt's isChecked() is true for a partially checked box, so reading N here depends on looking
    // at the full check state.
    check->setCheckState(Qt::PartiallyChecked);
    EXPECT_EQ(leer(check, "CHECK"), "N");

    // An empty text turns an option on, whereas it turns a check box off; an N, trimmed and in
    // either case, turns the option off.
    B_Controles::AsignarValor(opcion, "OPTION", "");
    EXPECT_TRUE(opcion->isChecked());
    EXPECT_EQ(leer(opcion, "OPTION"), "S");
    B_Controles::AsignarValor(opcion, "OPTION", " n ");
    EXPECT_FALSE(opcion->isChecked());

    B_Controles::AsignarValor(texto, "textbox", "  abc ");
    EXPECT_EQ(leer(texto, "TEXTBOX"), "abc");

    dialogs->expectMessage("Tipo de control no tratable: 'GRID'").titled("Recuperar Valor");
    EXPECT_EQ(leer(texto, "GRID"), "");
    dialogs->expectMessage("Tipo de control no tratable: 'BOTON'").titled("Asignar Valor");
    B_Controles::AsignarValor(texto, "BOTON", "x");
}

TEST_F(Controles, FindByTypeNameAndIndex) {
    QObject* c = nullptr;
    EXPECT_TRUE(B_Controles::AsignarControl(&form, "loquesea", 5, "FORM", c));
    EXPECT_EQ(c, &form);
    EXPECT_TRUE(B_Controles::AsignarControl(&form, "CHK", -1, "CHECK", c));
    EXPECT_EQ(c, check);
    EXPECT_TRUE(B_Controles::AsignarControl(&form, "txt", 2, "TEXTBOX", c));
    EXPECT_EQ(c, texto);
    dialogs->expectMessage("txt(0)").titled("Asignar control");
    // A failed search must leave the caller's pointer alone, so c gets a known value first. The
    // name txt exists, but with index 2, and index 0 does not match it.
    c = check;
    EXPECT_FALSE(B_Controles::AsignarControl(&form, "txt", 0, "TEXTBOX", c));
    EXPECT_EQ(c, check);
}

TEST_F(Controles, PrepareComparesTheTypeExactly) {
    // Here the type is compared by case: "textbox" still sets the tooltip, but the length stays at
    // QLineEdit's default of 32767 and the alignment is not applied. The same call with "TEXTBOX"
    // applies both.
    B_Controles::InicializarControl(texto, "textbox", "DER", "TEXTO", true, false, 5, "ayuda", 0, 0, true, false, false,
                                    false, "", "");
    EXPECT_EQ(texto->toolTip(), "ayuda");
    EXPECT_EQ(texto->maxLength(), 32767);
    EXPECT_FALSE(texto->alignment() & Qt::AlignRight);
    B_Controles::InicializarControl(texto, "TEXTBOX", "DER", "TEXTO", true, false, 5, "ayuda", 0, 0, true, false, false,
                                    false, "", "");
    EXPECT_EQ(texto->maxLength(), 5);
    EXPECT_TRUE(texto->alignment() & Qt::AlignRight);
    EXPECT_EQ(B_Controles::intAlineacion(" der "), 1);
    EXPECT_EQ(B_Controles::intAlineacion("cen"), 2);
    EXPECT_EQ(B_Controles::intAlineacion("IZQ"), 0);
}

TEST_F(Controles, CaptionsOnlyTheTypesThatHaveOne) {
    QLabel etiqueta("antes", &form);
    B_Controles::AsignarDescripcion(&etiqueta, " label ", "después");
    EXPECT_EQ(etiqueta.text(), "después");
    // A combo has no caption, so the call must neither select nor show anything; it also raises no
    // message.
    B_Controles::AsignarDescripcion(combo, "COMBO", "nada");
    EXPECT_EQ(combo->currentText(), "");
    B_Controles::AsignarDescripcion(&form, "FORM", "Título");
    EXPECT_EQ(form.windowTitle(), "Título");
}

}  // namespace
