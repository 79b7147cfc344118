// The declarant edit screen driven as the user drives it: creating, changing, refusing a
// NIF already taken, the postal code and province rules, and the focus on a rule's field.
#include <QPushButton>
#include <QTest>

#include "EntornoPantallas.h"
#include "main/entry/ReglasDomicilio.h"
#include "main/model/clsRetenedor.h"

using namespace entrada_test;

namespace {

// Drives the declarant edit screen in its two modes, new and stored, and reads the outcome from
// three places: the screen's flags booAceptar and booActivo, its DatosGrabados, and the rows in
// the database.
class DeclaranteEdicion : public EntornoPantallas {
protected:
    // An empty NIF opens the screen for a new declarant, with nothing in Datos. Otherwise the
    // stored declarant is read and handed over under the key RETENEDOR. The read is checked with
    // EXPECT_TRUE because the ASSERT macros return without a value and cannot be used in a
    // function that returns one.
    std::unique_ptr<F_RETENEDOR> abrir(const std::string& nif = {}) {
        auto f = std::make_unique<F_RETENEDOR>(*p);
        if (!nif.empty()) {
            clsRetenedor r(*m.s);
            ValoresObjeto v;
            EXPECT_TRUE(r.booBAS_MEM(v, nif));
            f->Datos.add(std::move(v), "RETENEDOR");
        }
        f->show();
        f->activateWindow();
        testing_support::processEvents(20);
        return f;
    }
};

TEST_F(DeclaranteEdicion, CreatesADeclarantThenChangesItKeepingItsNif) {
    auto f = abrir();
    EXPECT_EQ(QApplication::focusWidget(), &caja(*f, 0)) << "a new declarant starts on the NIF";
    // The NIF goes in with a small z, and the next check expects it in capitals.
    rellenarDeclarante(*f, "12345678z");
    EXPECT_EQ(caja(*f, 0).Text(), "12345678Z");
    EXPECT_EQ(caja(*f, 9).Text(), "VIZCAYA");
    EXPECT_EQ(caja(*f, 11).Text(), "EMPRESA DE PRUEBAS SA") << "the declarant as its own contact";
    f->cmd[0]->click();
    testing_support::processEvents();
    ASSERT_TRUE(f->booAceptar) << (dialogos->last() ? dialogos->last()->prompt : "");
    ASSERT_TRUE(f->DatosGrabados.has_value());
    EXPECT_FALSE(f->booActivo);
    EXPECT_EQ(sql("SELECT NOMBRE FROM PERSONAS WHERE NIF = '12345678Z'"), "EMPRESA DE PRUEBAS SA");
    // The expected text reads as province 48, municipality 1 (from the last digits of 48001), the
    // postal code, and then TIPO and TIPO_CONTACTO side by side as NR.
    EXPECT_EQ(sql("SELECT P.PRO_COD & '/' & P.MUNICIPIO_COD & '/' & P.CP & '/' & R.TIPO & R.TIPO_CONTACTO FROM RETENEDOR R "
                  "INNER JOIN PERSONAS P ON P.NIF = R.NIF"),
              "48/1/48001/NR");

    auto g = abrir("12345678Z");
    EXPECT_FALSE(caja(*g, 0).isEnabled()) << "the NIF of a stored declarant is not edited here";
    EXPECT_EQ(QApplication::focusWidget(), &caja(*g, 1));
    EXPECT_TRUE(g->optDeclaracion[0]->isChecked());
    escribir(*g, 3, "NUEVA");
    g->cmd[0]->click();
    testing_support::processEvents();
    EXPECT_TRUE(g->booAceptar);
    EXPECT_EQ(sql("SELECT VIA FROM PERSONAS WHERE NIF = '12345678Z'"), "NUEVA");
    // Still one row: the second acceptance changed the declarant and did not add another.
    EXPECT_EQ(m.filas("RETENEDOR"), 1);
}

// The edit starts from the loaded declarant, but a cleared address takes the municipality's
// default with it: the old municipality would otherwise travel as a postal code.
TEST_F(DeclaranteEdicion, AClearedAddressStoresTheDefaultMunicipality) {
    {
        auto f = abrir();
        rellenarDeclarante(*f, "12345678Z");
        f->cmd[0]->click();
        testing_support::processEvents();
        ASSERT_TRUE(f->booAceptar);
    }
    ASSERT_EQ(sql("SELECT MUNICIPIO_COD & '/' & CP FROM PERSONAS WHERE NIF = '12345678Z'"), "1/48001");
    auto g = abrir("12345678Z");
    // Empties every address box, among them the province (9) and the postal code (10), and leaves
    // the NIF and the name, so that the same person is stored without an address.
    for (int i : {2, 3, 4, 9, 7, 10}) escribir(*g, i, "");
    g->cmd[0]->click();
    testing_support::processEvents();
    ASSERT_TRUE(g->booAceptar) << (dialogos->last() ? dialogos->last()->prompt : "");
    esSinDomicilio("12345678Z");
}

TEST_F(DeclaranteEdicion, ANifThatIsAlreadyADeclarantIsEmptiedWithItsMessage) {
    auto f = abrir();
    rellenarDeclarante(*f, "12345678Z");
    f->cmd[0]->click();
    testing_support::processEvents();
    ASSERT_TRUE(f->booAceptar);

    // Opened without a NIF, so this is a new declarant whose number clashes with the one just
    // stored.
    auto g = abrir();
    dialogos->expectMessage("Ya existe un declarante con este NIF").titled("Narvesko Foru Aldundia");
    escribir(*g, 0, "12345678Z");
    EXPECT_EQ(caja(*g, 0).Text(), "");
}

// Switching to another window while typing the NIF is no new visit of the field: leaving it
// afterwards still compares with what it held before the typing, and refuses a taken NIF.
TEST_F(DeclaranteEdicion, ASwitchToAnotherWindowWhileTypingKeepsTheNifCheck) {
    crearDeclarante("12345678Z", "EMPRESA UNO SA");
    auto f = abrir();
    QWidget otra;
    otra.show();
    // Activation depends on the window system and may arrive late, so events are run for up to 50
    // rounds until the window is active. A failed ASSERT_TRUE leaves only this lambda, not the
    // test.
    const auto activar = [](QWidget& w) {
        w.activateWindow();
        for (int i = 0; i < 50 && !w.isActiveWindow(); ++i) testing_support::processEvents(10);
        ASSERT_TRUE(w.isActiveWindow());
    };
    activar(*f);
    caja(*f, 0).setFocus(Qt::TabFocusReason);
    // Typed key by key without leaving the box, so the check of the NIF is still pending when the
    // other window takes over.
    QTest::keyClicks(&caja(*f, 0), "12345678Z");
    activar(otra);
    activar(*f);
    ASSERT_EQ(QApplication::focusWidget(), &caja(*f, 0));
    dialogos->expectMessage("Ya existe un declarante con este NIF").titled("Narvesko Foru Aldundia");
    salir(*f, 0);
    EXPECT_EQ(caja(*f, 0).Text(), "");
}

TEST_F(DeclaranteEdicion, ARuleErrorKeepsTheScreenOpenAndFocusesItsField) {
    auto f = abrir();
    rellenarDeclarante(*f, "12345678Z");
    // An empty name is the one fault in an otherwise complete form, so the focus must end on box
    // 1.
    escribir(*f, 1, "");
    dialogos->expectMessage("").titled("Narvesko Foru Aldundia");
    f->cmd[0]->click();
    testing_support::processEvents();
    EXPECT_FALSE(f->booAceptar);
    EXPECT_FALSE(f->DatosGrabados.has_value());
    // A refused acceptance leaves the screen active, whereas both a successful one and a cancel
    // clear booActivo. List tests rely on this flag to tell whether a screen still has to be
    // closed.
    EXPECT_TRUE(f->booActivo);
    EXPECT_EQ(QApplication::focusWidget(), &caja(*f, 1)) << dialogos->last()->prompt;
    EXPECT_EQ(m.filas("RETENEDOR"), 0);
}

TEST_F(DeclaranteEdicion, CancelStoresNothing) {
    auto f = abrir();
    // The form is complete and could be accepted, so the empty table at the end is due to the
    // cancel and not to a rule.
    rellenarDeclarante(*f, "12345678Z");
    f->cmd[1]->click();
    testing_support::processEvents();
    EXPECT_FALSE(f->booAceptar);
    EXPECT_FALSE(f->DatosGrabados.has_value());
    EXPECT_FALSE(f->booActivo);
    EXPECT_EQ(m.filas("RETENEDOR"), 0);
}

TEST(ReglasDomicilio, PostalCodesArePaddedAsStored) {
    struct Caso {
        const char* tecleado;
        const char* guardado;
        int municipio;
    };
    // One or two digits are taken as a province: "8" gets a zero in front and three behind, giving
    // 08000. Four digits are taken as a code that lost its leading zero: "4800" becomes 04800,
    // which is municipality 800. Blanks around the digits are dropped.
    for (const Caso& c : {Caso{"48", "48000", 0}, Caso{"8", "08000", 0}, Caso{"4800", "04800", 800},
                          Caso{"48001", "48001", 1}, Caso{" 20 ", "20000", 0}, Caso{"", "", 0}}) {
        const std::string cp = ReglasDomicilio::strRellenarCodigoPostal(c.tecleado);
        EXPECT_EQ(cp, c.guardado) << c.tecleado;
        // An empty code stays empty and has no municipality to ask for, so that case stops at the
        // padding.
        if (!cp.empty()) EXPECT_EQ(ReglasDomicilio::lngMunicipio(cp), c.municipio) << c.tecleado;
    }
}

TEST_F(DeclaranteEdicion, AZeroPostalCodeIsEmptiedAndAProvinceIsCompletedOrEmptied) {
    auto f = abrir();
    escribir(*f, 10, "00000");
    EXPECT_EQ(caja(*f, 10).Text(), "");
    // Blanks are trimmed, case is ignored and the start of a name is enough: "  guip " gives
    // GUIPUZCOA. "XYZ" below begins no province and leaves the box empty.
    escribir(*f, 9, "  guip ");
    EXPECT_EQ(caja(*f, 9).Text(), "GUIPUZCOA");
    escribir(*f, 9, "XYZ");
    EXPECT_EQ(caja(*f, 9).Text(), "");
}

TEST_F(DeclaranteEdicion, EnterMovesOnAsTabDoes) {
    auto f = abrir();
    ASSERT_EQ(QApplication::focusWidget(), &caja(*f, 0));
    // The event can live on the stack because sendEvent delivers it before returning and does not
    // take ownership of it. The "\r" is the text a real Return key carries.
    QKeyEvent intro(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(&caja(*f, 0), &intro);
    testing_support::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), &caja(*f, 1));
}

TEST_F(DeclaranteEdicion, ScreenshotInBasque) {
    // Built here rather than through abrir, because the language has to be set before the screen
    // shows.
    auto f = std::make_unique<F_RETENEDOR>(*p);
    f->strIdioma = "E";
    f->show();
    testing_support::processEvents(20);
    EXPECT_EQ(f->windowTitle().toStdString(), "Aitorlearen datuak");
    EXPECT_TRUE(captura(*f, "F_RETENEDOR_E.png"));
}

TEST_F(DeclaranteEdicion, Screenshot) {
    auto f = abrir();
    rellenarDeclarante(*f, "12345678Z");
    EXPECT_TRUE(captura(*f, "F_RETENEDOR.png"));
}

}  // namespace
