/*
 * Drives ctlTextBox through the events a user would cause: keys, pastes, focus changes and leaving
 * the field. Typed keys are filtered by format, flags and length, while leaving a field trims it,
 * cuts decimals or puts back the value it had on entry. Later tests let the screen manager prepare
 * and colour the control from loaded rows. A new control has a maximum length of 0 and accepts no
 * typing, so tests that type or paste set lngMaxLength first.
 */
#include "screens/runtime/ctlTextBox.h"

#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QFocusEvent>
#include <QKeyEvent>

#include "PantallasFixture.h"
#include "platform/qtui/FormControls.h"
#include "support/qt/QtTestApplication.h"

namespace {

using namespace pantallas_test;

// Sends one key press per character straight to the widget, so no visible window or focus is
// needed. The key code is 0 and only the text is given, which means that what passes is decided by
// the character.
void teclear(QWidget& w, const QString& texto) {
    for (QChar c : texto) {
        QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(&w, &tecla);
    }
}

// Delivers a focus-out event without moving the real focus, which is enough to run the checks made
// on leaving a field.
void salir(QWidget& w) {
    QFocusEvent fuera(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(&w, &fuera);
}

class TextBox : public Pantallas {
protected:
    ctlTextBox caja;
    std::string tras(const char* formato, int digitos, int decimales, const char* texto, bool signo = true) {
        caja.strFormato(formato);
        caja.booSigno(signo);
        caja.lngNumeroMaximoDigitos = digitos;
        caja.lngDecimales = decimales;
        caja.Text(texto);
        // Set after the text so that it stands for the value on entry: a result of previo means
        // that the text was refused and the old value restored.
        caja.strValorGotFocus = "previo";
        salir(caja);
        return caja.Text();
    }
};

TEST_F(TextBox, TheKeyFilterFollowsTheFormat) {
    caja.lngMaxLength(20);
    struct Caso {
        const char* formato;
        bool mayusculas, cualquier, letras;
        const char* tecleado;
        const char* queda;
    } casos[] = {
        {"TEXTO", false, true, false, "a<b>c[]'\"|*d", "abcd"},
        {"TEXTO", true, true, false, "año ñu", "AÑO ÑU"},
        {"TEXTO", false, true, false, "cáfé€ç", "cf"},
        {"TEXTO", false, false, true, "ñA1 b", "ñAb"},
        {"NUMERO", false, true, false, "1a.2,3-ñ", "1.2,3"},
        {"CODIGO", false, true, false, "12,3-x", "123"},
        {"FECHA", false, true, false, "31/12/2006", "31/12/2006"},
    };
    // Even with any character allowed, brackets, quotes, the bar and the asterisk are dropped from
    // a TEXTO, as are accented vowels, the euro sign and ç, while ñ passes. With letters only,
    // digits and blanks go too, so ñA1 b leaves ñAb.
    for (const auto& c : casos) {
        caja.clear();
        caja.strFormato(c.formato);
        caja.booMayusculas(c.mayusculas);
        caja.booCualquierCaracter = c.cualquier;
        caja.booAlfabeticos = c.letras;
        caja.booSigno(false);
        teclear(caja, QString::fromUtf8(c.tecleado));
        EXPECT_EQ(caja.QLineEdit::text().toStdString(), c.queda) << c.formato << " " << c.tecleado;
    }
    caja.strFormato("IMPORTE");
    caja.booSigno(true);
    EXPECT_EQ(caja.strCaracteresAceptados(), "0123456789,.-");
    caja.strProhibidos = "5";
    caja.clear();
    teclear(caja, "-456\n");
    // The forbidden 5 and the line break are dropped, and the minus sign stays because booSigno is
    // on.
    EXPECT_EQ(caja.QLineEdit::text(), "-46");
}

TEST_F(TextBox, LengthLimitAndANewControl) {
    ctlTextBox nueva;
    EXPECT_EQ(nueva.strFormato(), "TEXTO");
    teclear(nueva, "abc");
    EXPECT_EQ(nueva.QLineEdit::text(), "") << "no maximum length yet: nothing can be typed";
    nueva.lngMaxLength(2);
    teclear(nueva, "abc");
    EXPECT_EQ(nueva.QLineEdit::text(), "ab");
    // The field is full at 2 characters, but a selection is replaced by the key, so its room
    // counts as free.
    nueva.selectAll();
    teclear(nueva, "z");
    EXPECT_EQ(nueva.QLineEdit::text(), "z");
    nueva.strFormato(" importe ");
    EXPECT_EQ(nueva.strFormato(), "IMPORTE");
    nueva.strFormato("MONEDA");
    // An unknown format falls back to TEXTO instead of keeping the previous IMPORTE.
    EXPECT_EQ(nueva.strFormato(), "TEXTO");
    nueva.strCodigo(" 12.7 ");
    // The number is rounded, not cut: 12.7 gives 13. A code that is not a number gives 0, as
    // checked below.
    EXPECT_EQ(nueva.lngCodigo(), 13);
    nueva.strCodigo("a12");
    EXPECT_EQ(nueva.strCodigo(), "A12");
    EXPECT_EQ(nueva.lngCodigo(), 0);
}

// Every way of pasting inserts only what lngMaxLength leaves room for, over the selection as
// typing does; text that the program writes is never cut.
TEST_F(TextBox, PastingStopsAtTheMaximumLengthAndTheProgramsTextIsNeverCut) {
    QDialog form;
    auto* c = new ctlTextBox(&form);
    c->lngMaxLength(5);
    c->Text("ABCDEFGHIJ");
    EXPECT_EQ(c->Text(), "ABCDEFGHIJ");
    // Shortcuts, the popup menu and mouse clicks are delivered as in real use, so the form has to
    // be shown and active and the control must have the focus.
    form.show();
    form.activateWindow();
    c->setFocus();
    QApplication::clipboard()->setText("123456789");
    // Puts the given text in the field with the cursor at its end, runs one way of pasting and
    // returns what the field then holds.
    const auto pegar = [&](const std::string& antes, const std::function<void()>& como) {
        c->setText(QString::fromStdString(antes));
        c->end(false);
        como();
        return c->Text();
    };
    EXPECT_EQ(pegar("AB", [&] { QTest::keyClick(c, Qt::Key_V, Qt::ControlModifier); }), "AB123");
    EXPECT_EQ(pegar("AB", [&] { QTest::keyClick(c, Qt::Key_Insert, Qt::ShiftModifier); }), "AB123");
    EXPECT_EQ(pegar("ABCDE", [&] { QTest::keyClick(c, Qt::Key_V, Qt::ControlModifier); }), "ABCDE");
    EXPECT_EQ(pegar("ABCDE", [&] {
                  // BCD is selected, which frees three places in the full field: 123 goes in
                  // between A and E.
                  c->setSelection(1, 3);
                  QTest::keyClick(c, Qt::Key_V, Qt::ControlModifier);
              }),
              "A123E")
        << "over a selection, its room too";
    EXPECT_EQ(pegar("AB", [&] {
                  // The context menu runs its own event loop inside sendEvent, so the click on its
                  // paste entry must be queued beforehand. The timer fires once that loop is
                  // running, and closing the menu lets sendEvent return.
                  QTimer::singleShot(0, [] {
                      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                      ASSERT_NE(menu, nullptr);
                      for (QAction* a : menu->actions())
                          if (a->text().startsWith("&Paste")) a->trigger();  // the standard menu's paste
                      menu->close();
                  });
                  QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(2, 2), c->mapToGlobal(QPoint(2, 2)));
                  QCoreApplication::sendEvent(c, &menu);
              }),
              "AB123");
    if (QGuiApplication::platformName() == "xcb") EXPECT_TRUE(QApplication::clipboard()->supportsSelection());
    // The middle button pastes the mouse selection, which not every platform has. The click lands
    // near the right edge, beyond the short text, so the insertion goes after AB.
    if (QApplication::clipboard()->supportsSelection()) {
        QApplication::clipboard()->setText("987654", QClipboard::Selection);
        EXPECT_EQ(pegar("AB", [&] { QTest::mouseClick(c, Qt::MiddleButton, {}, QPoint(c->width() - 2, 4)); }),
                  "AB987");
    }
    c->lngMaxLength(0);
    EXPECT_EQ(pegar("", [&] { QTest::keyClick(c, Qt::Key_V, Qt::ControlModifier); }), "") << "a new control's maximum";
}

// The value a field had when it got the focus is taken when the focus comes from another
// control, not when the window is left and activated again.
TEST_F(TextBox, SwitchingToAnotherWindowAndBackIsNoNewVisitOfTheField) {
    QDialog form, otra;
    auto* c = new ctlTextBox(&form);
    auto* d = new ctlTextBox(&form);
    c->lngMaxLength(10);
    c->Text("X");
    form.show();
    otra.show();
    // Activation arrives from the window system later, so events are processed for up to 50 rounds
    // until the window is active. A failed ASSERT leaves only this lambda and the test goes on.
    const auto activar = [](QWidget& w) {
        w.activateWindow();
        for (int i = 0; i < 50 && !w.isActiveWindow(); ++i) testing_support::processEvents(10);
        ASSERT_TRUE(w.isActiveWindow());
    };
    activar(form);
    c->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(c->strValorGotFocus, "X");
    c->end(false);
    teclear(*c, "Y");
    activar(otra);
    activar(form);
    EXPECT_EQ(QApplication::focusWidget(), c);
    // The field already holds XY here, but coming back to the window must not take that as the new
    // entry value.
    EXPECT_EQ(c->strValorGotFocus, "X");
    EXPECT_EQ(c->lngBackColor(), 0xFF0000u) << "still the field being typed in";
    d->setFocus(Qt::TabFocusReason);
    c->setFocus(Qt::BacktabFocusReason);
    EXPECT_EQ(c->strValorGotFocus, "XY") << "a visit from another control";
}

TEST_F(TextBox, LeavingCutsDecimalsAndKeepsWhatFits) {
    EXPECT_EQ(tras("IMPORTE", 12, 2, "-1.234,5"), "-1.234,5");
    // No decimals are allowed, so the comma goes along with the digits after it.
    EXPECT_EQ(tras("NUMERO", 5, 0, "-12,5"), "-12");
    // A zero is put before a leading comma, and the decimals beyond the second are cut.
    EXPECT_EQ(tras("IMPORTE", 12, 2, "-,12345"), "-0,12");
    // In an amount the point is read as the decimal mark and turned into a comma. The third
    // decimal is cut and not rounded, as 1234,57 would show otherwise.
    EXPECT_EQ(tras("IMPORTE", 12, 2, "1234.567"), "1234,56");
    EXPECT_EQ(tras("NUMERO", 5, 0, "12.345"), "12.345") << "a point in a number is the thousands point";
    // With a maximum of 0 digits the number is left as it is, decimals included.
    EXPECT_EQ(tras("NUMERO", 0, 0, "123456789,123"), "123456789,123");
    EXPECT_EQ(tras("TEXTO", 2, 0, "123,456"), "123,456");
}

TEST_F(TextBox, AnAmountWithTooManyIntegerDigitsIsRefused) {
    // The limit is the digits less the decimals: 12 - 2 and 10 - 0 both allow 10 integer digits.
    // The first two texts have 13 and 11 of them and show the message; the third has 13, but its
    // three leading zeros do not count.
    dialogs->expectMessage("más de 10 cifras enteras").repeated(2);
    EXPECT_EQ(tras("IMPORTE", 12, 2, "1234567890123,456"), "previo");
    EXPECT_EQ(tras("NUMERO", 10, 0, "1.234.567.890.1"), "previo");
    EXPECT_EQ(tras("IMPORTE", 12, 2, "0001234567890"), "0001234567890");
}

TEST_F(TextBox, FocusColoursAndTheManagersPaleYellow) {
    QDialog form;
    qtui::setControlName(form, "F_T");
    auto* c = new ctlTextBox(&form);
    qtui::setControlName(*c, "txt", 0);
    c->setText(" valor ");
    c->Enfocar();
    // The value on entry is kept with its blanks; they are removed only on leaving, as checked
    // below.
    EXPECT_EQ(c->strValorGotFocus, " valor ");
    EXPECT_EQ(c->lngBackColor(), 0xFF0000u);
    EXPECT_TRUE(c->hasSelectedText());
    salir(*c);
    EXPECT_EQ(c->lngBackColor(), 0xFFFFFFu);
    EXPECT_EQ(c->Text(), "valor");

    cargar(formatosBase(), {{"F_T", "PRUEBA", "NIF", "txt", "0", "CUSTOM_TEXTBOX", "TEXTO_MAY", ""}}, {});
    gestor.InicializarInterfaz(&form, objetosGestor, "F_T", "C");
    EXPECT_EQ(c->lngMaxLength(), 9);
    gestor.DesHabilitar("PRUEBA", "NIF", &form, "F_T");
    EXPECT_FALSE(c->isEnabled());
    // Disabling gives the manager's own colour, and enabling goes back to the colour of a field
    // without focus.
    EXPECT_EQ(c->lngBackColor(), clsGestorPantallas::ColorDeshabilitado);
    gestor.Habilitar("PRUEBA", "NIF", &form, "F_T");
    EXPECT_EQ(c->lngBackColor(), 0xFFFFFFu);
    gestor.Vaciar("PRUEBA", "NIF", &form, "F_T");
    EXPECT_EQ(c->Text(), "");
}

TEST_F(TextBox, PreparedFromTheFormatCompletedByTheObjectCatalogue) {
    QDialog form;
    // The three boxes share the name txt and are told apart by their index, which the rows below
    // repeat.
    ctlTextBox* cajas[3];
    for (int i = 0; i < 3; ++i) {
        cajas[i] = new ctlTextBox(&form);
        qtui::setControlName(*cajas[i], "txt", i);
    }
    std::vector<Formato> formatos = formatosBase();
    formatos.push_back({.nombre = "NUM2", .generico = "NUMERO", .decimales = "2"});
    formatos.push_back({.nombre = "IMP", .generico = "IMPORTE", .longitud = "9", .puntoComa = "S"});
    // NIF has a catalogue length of 9, IMPORTE of 12 with 2 decimals.
    cargar(formatos,
           {{"F_T", "PRUEBA", "NIF", "txt", "0", "CUSTOM_TEXTBOX", "NUM2", ""},
            {"F_T", "PRUEBA", "IMPORTE", "txt", "1", "CUSTOM_TEXTBOX", "IMP", "DER"},
            {"F_T", "PRUEBA", "NOMBRE", "txt", "2", "CUSTOM_TEXTBOX", "", ""}},
           {});
    gestor.InicializarInterfaz(&form, objetosGestor, "F_T", "C");
    // The format has no length, so the 9 digits come from the catalogue and one more place is
    // added for the comma.
    EXPECT_EQ(cajas[0]->lngMaxLength(), 10) << "room for the decimal comma of a number";
    EXPECT_EQ(cajas[0]->lngNumeroMaximoDigitos, 9);
    EXPECT_EQ(cajas[0]->lngDecimales, 2);
    EXPECT_EQ(cajas[0]->strFormato(), "NUMERO");
    // Here the format's own length of 9 limits the typing, while the number of digits still comes
    // from the catalogue.
    EXPECT_EQ(cajas[1]->lngMaxLength(), 9);
    EXPECT_EQ(cajas[1]->lngNumeroMaximoDigitos, 12);
    EXPECT_EQ(cajas[1]->strCaracteresAceptados(), "0123456789,.") << "an empty SIGNO allows no sign";
    EXPECT_EQ(cajas[1]->toolTip(), "Importe");
    EXPECT_EQ(cajas[2]->lngMaxLength(), 20);
    EXPECT_EQ(cajas[2]->strFormato(), "TEXTO");
}

}  // namespace
