// The summary declaration screen: the total follows the months, the unanswered question
// becomes "S" when some month has an amount, and an import from the form-110/111 data shows
// the months with their total and reaches the database only with the accept.
#include <QCheckBox>
#include <QPushButton>

#include "EntornoPantallas.h"
#include "main/entry/F_DECLARACION190.h"
#include "main/model/clsDeclaracion.h"

using namespace entrada_test;

namespace {

// Opens the summary screen on a stored declarant, types or imports monthly amounts, and compares
// what the boxes show with what reaches the RETENEDOR row. The screen works on instances in memory
// placed in Datos by abrir; cmd[0] accepts and stores them, cmd[1] cancels and cmd[2] imports. The
// month boxes start at 2 for January and run in calendar order, so March is 4, and box 14 holds
// the total. Reading total() before and after a command therefore tells whether it wrote to the
// database.
class Resumen : public EntornoPantallas {
protected:
    Resumen() { declarante = crearDeclarante("12345678Z", "EMPRESA UNO"); }
    // cambiar alters the loaded declaration before it is moved into the form, so the screen sees
    // the change while the database does not.
    std::unique_ptr<F_DECLARACION190> abrir(const std::function<void(ValoresObjeto&)>& cambiar = {}) {
        auto f = std::make_unique<F_DECLARACION190>(*p);
        ValoresObjeto dec;
        EXPECT_TRUE(clsDeclaracion(*m.s).booBAS_MEM(dec, declarante));
        // Calling an empty std::function would throw, so the default argument is tested first.
        if (cambiar) cambiar(dec);
        f->Datos.add(ValoresObjeto(declarante), "RETENEDOR");
        f->Datos.add(std::move(dec), "DEC_190");
        f->show();
        f->activateWindow();
        testing_support::processEvents(20);
        return f;
    }
    // Read from the database, not from the screen, so it comes without the box's format: "1334,5"
    // where box 14 shows "1.334,50".
    std::string total() { return sql("SELECT TOTAL FROM RETENEDOR WHERE NIF = '12345678Z'"); }
    ValoresObjeto declarante;
};

TEST_F(Resumen, TheTotalFollowsTheMonthsAndAnAnsweredlessSummaryWithAmountsIsMarkedPaid) {
    auto f = abrir();
    EXPECT_EQ(QApplication::focusWidget(), &caja(*f, 2)) << "January first";
    EXPECT_FALSE(caja(*f, 0).isEnabled());
    EXPECT_FALSE(caja(*f, 14).isEnabled());
    escribir(*f, 2, "1234,5");
    escribir(*f, 13, "100");
    EXPECT_EQ(caja(*f, 2).Text(), "1.234,50");
    // 1.234,50 and 100,00 add up without any command being clicked; leaving the month box is
    // enough.
    EXPECT_EQ(caja(*f, 14).Text(), "1.334,50");
    f->cmd[0]->click();
    testing_support::processEvents();
    ASSERT_TRUE(f->booAceptar) << (dialogos->last() ? dialogos->last()->prompt : "");
    EXPECT_EQ(sql("SELECT TIPO_RESUMEN & '/' & ACCESO & '/' & EJERCICIO FROM RETENEDOR"), "S/S/2006");
    EXPECT_EQ(total(), "1334,5");
}

TEST_F(Resumen, TheBoxesExcludeEachOtherAndANoGoesToTheRulesAsItIs) {
    auto f = abrir();
    f->chk[0]->click();
    f->chk[1]->click();
    EXPECT_FALSE(f->chk[0]->isChecked());
    EXPECT_TRUE(f->chk[1]->isChecked());
    // A second click on the checked box clears it, which a pair of exclusive option buttons would
    // not allow.
    f->chk[1]->click();
    EXPECT_FALSE(f->chk[0]->isChecked() || f->chk[1]->isChecked()) << "both may be clear";
    f->chk[1]->click();
    escribir(*f, 3, "10");
    dialogos->expectMessage("Hay importes mensuales").titled("Narvesko Foru Aldundia");
    f->cmd[0]->click();
    testing_support::processEvents();
    EXPECT_FALSE(f->booAceptar);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), f->chk[1]) << "the answer's error focuses the no box";
    EXPECT_EQ(total(), "0");

    // The same "no" is accepted once the month is back to zero, so the refusal came from the
    // amount and not from the answer.
    escribir(*f, 3, "0");
    f->cmd[0]->click();
    testing_support::processEvents();
    ASSERT_TRUE(f->booAceptar);
    EXPECT_EQ(sql("SELECT TIPO_RESUMEN FROM RETENEDOR"), "N");
}

TEST_F(Resumen, AnEditKeepsWhatTheScreenDoesNotShow) {
    auto f = abrir([&](ValoresObjeto& dec) { m.poner("DEC_190", dec, "PERIODO", "0A"); });
    escribir(*f, 2, "5");
    f->cmd[0]->click();
    testing_support::processEvents();
    // An assertion that ends the test, because the next line reads through the optional and it
    // must hold a value.
    ASSERT_TRUE(f->DatosGrabados.has_value());
    EXPECT_EQ(m.texto("DEC_190", f->DatosGrabados->item("DEC_190"), "PERIODO"), "0A");
}

TEST_F(Resumen, AnImportShowsTheMonthsWithTheirTotalAndIsStoredOnlyOnAccept) {
    std::string consulta;
    p->RecuperarResumen110 = [&](DatosObjetos& d, const std::string& sqlTexto, const std::string&, bool&) {
        consulta = sqlTexto;
        for (const char* mes : clsDeclaracion::Meses) m.poner("DEC_190", d.item("DEC_190"), mes, vb::Currency::fromInteger(0));
        m.poner("DEC_190", d.item("DEC_190"), "ENERO", vb::Currency::fromInteger(100));
        m.poner("DEC_190", d.item("DEC_190"), "MARZO", vb::Currency::fromInteger(50));
        return true;
    };
    auto f = abrir();
    // Typed into March so that the import has something to replace: the box must end at 50,00, and
    // the 77 must not remain in the total.
    escribir(*f, 4, "77");
    dialogos->expectMessage("Se ha recuperado el resumen de retenciones");
    f->cmd[2]->click();
    testing_support::processEvents();
    EXPECT_NE(consulta.find("NIF = '12345678Z'"), std::string::npos) << consulta;
    EXPECT_EQ(caja(*f, 4).Text(), "50,00");
    // April was imported as zero, and a zero month is shown as an empty box.
    EXPECT_EQ(caja(*f, 5).Text(), "");
    EXPECT_EQ(caja(*f, 14).Text(), "150,00");
    EXPECT_EQ(total(), "0") << "nothing stored before the accept";
    f->cmd[1]->click();
    testing_support::processEvents();
    EXPECT_EQ(total(), "0") << "cancel after an import stores nothing";

    // A second screen loads the declaration again from the database, so it does not start from the
    // import cancelled in the first.
    auto g = abrir();
    dialogos->expectMessage("Se ha recuperado el resumen de retenciones");
    g->cmd[2]->click();
    g->cmd[0]->click();
    testing_support::processEvents();
    EXPECT_EQ(total(), "150");
}

TEST_F(Resumen, WithoutTheImporterTheCommandSaysItIsNotAvailable) {
    // RecuperarResumen110 is not set here; p is made anew for each test, so the function assigned
    // in the import test does not carry over.
    auto f = abrir();
    dialogos->expectMessage("todavía no está disponible");
    f->cmd[2]->click();
    EXPECT_TRUE(f->isVisible());
}

TEST_F(Resumen, Screenshot) {
    auto f = abrir();
    escribir(*f, 2, "1234,5");
    escribir(*f, 7, "99");
    EXPECT_TRUE(captura(*f, "F_DECLARACION190.png"));
}

}  // namespace
