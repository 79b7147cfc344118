/*
 * Checks the helpers that place, name and find the controls of a form, and the font chosen for its
 * text. Most tests build a bare QWidget as the form, give it child controls and read back through
 * one helper what another has set. The forms are never shown, so geometry and lookups are checked
 * without a window on screen.
 */
#include "platform/qtui/FormControls.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "platform/qtui/ScreenFont.h"
#include "platform/qtui/TwipsGeometry.h"
#include "support/qt/QtTestApplication.h"

namespace {

class FormControlsTest : public ::testing::Test {
protected:
    // Qt aborts when a QWidget is built before the application object exists, so this runs ahead
    // of each test body.
    void SetUp() override { testing_support::qtApplication(); }
};

TEST_F(FormControlsTest, ControlsArePlacedInTwips) {
    QWidget form;
    auto* label = new QLabel(&form);
    qtui::placeTwips(*label, 90, 480, 4035, 1830);
    // A pixel is 15 twips here: 90 / 15 = 6, 480 / 15 = 32, 4035 / 15 = 269, 1830 / 15 = 122. All
    // four divide exactly, so the next check gets the same twips back.
    EXPECT_EQ(label->geometry(), QRect(6, 32, 269, 122));
    EXPECT_EQ(qtui::geometryTwips(*label), (qtui::TwipsRect{90, 480, 4035, 1830}));
    // Rounds to the nearest pixel: 7 / 15 is under a half, 8 / 15 over it.
    EXPECT_EQ(qtui::twipsToPixels(7), 0);
    EXPECT_EQ(qtui::twipsToPixels(8), 1);
}

TEST_F(FormControlsTest, ControlsAreFoundByNameIndexAndTag) {
    QWidget form;
    auto* nif = new QLineEdit(&form);
    qtui::setControlName(*nif, "txtNIF");
    qtui::setTag(*nif, "RETENEDOR.NIF");
    QLineEdit* amounts[3];
    // Created out of order, so that controlArray below must sort by index to pass.
    for (int index : {2, 0, 1}) {
        amounts[index] = new QLineEdit(&form);
        qtui::setControlName(*amounts[index], "txtImporte", index);
    }
    auto* copies = new QSpinBox(&form);  // holds an inner line edit of Qt's own
    qtui::setControlName(*copies, "spnCopias");

    EXPECT_EQ(qtui::findControl(form, "TXTnif"), nif);
    EXPECT_EQ(qtui::findControl(form, "txtImporte", 1), amounts[1]);
    EXPECT_EQ(qtui::findControl(form, "txtImporte"), nullptr);  // an array needs its index
    EXPECT_EQ(qtui::findControl(form, "txtImporte", 3), nullptr);
    // A control named without an index has index -1 and does not answer to 0.
    EXPECT_EQ(qtui::findControl(form, "txtNIF", 0), nullptr);
    EXPECT_EQ(qtui::controlArray(form, "txtimporte"), (std::vector<QWidget*>{amounts[0], amounts[1], amounts[2]}));
    EXPECT_EQ(qtui::findControlByTag(form, " retenedor.nif "), nif);
    EXPECT_EQ(qtui::findControlByTag(form, ""), nullptr);
    EXPECT_EQ(qtui::controlIndex(*nif), -1);
    EXPECT_EQ(qtui::controlIndex(*amounts[2]), 2);
    EXPECT_EQ(qtui::tag(*nif), "RETENEDOR.NIF");
    EXPECT_EQ(qtui::controlsOf(form).size(), 5u);  // in creation order, without the spin box's editor
    EXPECT_EQ(qtui::controlsOf(form).front(), nif);
    EXPECT_FALSE(qtui::isMdiChild(form));
}

TEST_F(FormControlsTest, ControlsAnswerTheClassNameTheFormsKnow) {
    QWidget form;
    // Declared after the form, these are destroyed before it; the other way round, the form would
    // delete objects on the stack.
    QLineEdit texto(&form);
    QLabel etiqueta(&form);
    QCheckBox casilla(&form);
    QSpinBox numero(&form);
    EXPECT_EQ(qtui::controlClassName(texto), "TextBox");
    EXPECT_EQ(qtui::controlClassName(etiqueta), "Label");
    EXPECT_EQ(qtui::controlClassName(casilla), "CheckBox");
    EXPECT_EQ(qtui::controlClassName(numero), "QSpinBox");
    qtui::setControlClassName(texto, "ctlTextBox");
    EXPECT_EQ(qtui::controlClassName(texto), "ctlTextBox");
}

TEST_F(FormControlsTest, FormFontsUseTheInstalledSubstitutes) {
    struct Case {
        const char* name;
        const char* family;
    } cases[] = {{"Arial", "Liberation Sans"},
                 {"Times New Roman", "Liberation Serif"},
                 {"Courier New", "Liberation Mono"},
                 {"MS Sans Serif", "DejaVu Sans"}};
    for (const Case& c : cases) {
        const QFont font = qtui::screenFont(c.name, 14.25, true);
        // QFontInfo gives the family really matched, so the test needs these fonts installed.
        EXPECT_EQ(QFontInfo(font).family(), c.family) << c.name;
        EXPECT_DOUBLE_EQ(font.pointSizeF(), 14.25);
        EXPECT_TRUE(font.bold());
    }
}

}  // namespace
