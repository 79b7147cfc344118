// The presenter screen: the first presenter is inserted, a changed NIF goes by the insert
// path with the one presenter row updated, and a known person's data can be taken over.
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "EntornoPantallas.h"
#include "main/entry/F_PRESENTADOR.h"
#include "main/model/clsPresentador.h"

using namespace entrada_test;

namespace {

// Runs every test of the presenter dialog on the database that EntornoPantallas holds for it. A
// test opens the dialog, types as a user would and accepts, then checks the stored rows by SQL.
// Opening the dialog twice in one test makes the second one start from what the first stored.
class Presentador : public EntornoPantallas {
protected:
    // Loads the presenter into a ValoresObjeto and hands it over under the key PRESENTADOR before
    // the dialog shows. The result of booBAS_MEM is not checked, so the same opening serves an
    // empty table and a stored presenter. The window is activated because Qt reports a focus
    // widget only for the active window.
    std::unique_ptr<F_PRESENTADOR> abrir() {
        auto f = std::make_unique<F_PRESENTADOR>(*p);
        ValoresObjeto v;
        clsPresentador(*m.s).booBAS_MEM(v);
        f->Datos.add(std::move(v), "PRESENTADOR");
        f->show();
        f->activateWindow();
        testing_support::processEvents(20);
        return f;
    }
    // Fills the boxes with deliberately rough input: a name with a comma, dots and a double blank,
    // a province cut to "ALAV" and a postal code of one digit. The tests then check what the
    // screen made of it, such as "1" turned into "01000".
    void rellenar(F_PRESENTADOR& f, const std::string& nif) {
        escribir(f, 0, nif);
        escribir(f, 1, "ASESORIA, GARCIA.  PEREZ");
        escribir(f, 2, "CL");
        escribir(f, 3, "MAYOR");
        escribir(f, 4, "7");
        escribir(f, 10, "ALAV");
        escribir(f, 8, "VITORIA");
        escribir(f, 11, "1");
        f.opt[0]->click();
        escribir(f, 14, "945000000");
        testing_support::processEvents();
    }
    void aceptar(F_PRESENTADOR& f) {
        f.cmd[0]->click();
        testing_support::processEvents();
    }
};

TEST_F(Presentador, TheFirstPresenterIsInsertedWithItsFixedKeyAndItsOwnNameAsContact) {
    auto f = abrir();
    EXPECT_EQ(QApplication::focusWidget(), &caja(*f, 0));
    rellenar(*f, "12345678Z");
    EXPECT_EQ(caja(*f, 1).Text(), "ASESORIA GARCIA PEREZ") << "a natural person's name loses commas and dots";
    EXPECT_EQ(caja(*f, 13).Text(), "ASESORIA GARCIA PEREZ");
    EXPECT_EQ(caja(*f, 11).Text(), "01000");
    aceptar(*f);
    ASSERT_TRUE(f->DatosGrabados.has_value()) << (dialogos->last() ? dialogos->last()->prompt : "");
    EXPECT_FALSE(f->isVisible());
    // Joining the columns with slashes lets one comparison check three of them, and a failure
    // prints all three.
    EXPECT_EQ(sql("SELECT COD_PRESENTADOR & '/' & NIF & '/' & TIPO_CONTACTO FROM PRESENTADOR"),
              "PRESENTADOR/12345678Z/P");
    EXPECT_EQ(sql("SELECT PRO_COD & '/' & CP FROM PERSONAS WHERE NIF = '12345678Z'"), "01/01000");
}

TEST_F(Presentador, AChangedNifIsStoredByTheInsertPathOverTheOnePresenterRow) {
    {
        auto f = abrir();
        rellenar(*f, "12345678Z");
        aceptar(*f);
        ASSERT_TRUE(f->DatosGrabados.has_value());
    }
    auto g = abrir();
    EXPECT_EQ(caja(*g, 0).Text(), "12345678Z");
    // Only the NIF is typed. The name expected under the new NIF below can therefore only come
    // from the data loaded on opening.
    escribir(*g, 0, "87654321X");
    aceptar(*g);
    ASSERT_TRUE(g->DatosGrabados.has_value()) << (dialogos->last() ? dialogos->last()->prompt : "");
    EXPECT_EQ(m.filas("PRESENTADOR"), 1);
    EXPECT_EQ(sql("SELECT NIF FROM PRESENTADOR"), "87654321X");
    EXPECT_EQ(sql("SELECT NOMBRE FROM PERSONAS WHERE NIF = '87654321X'"), "ASESORIA GARCIA PEREZ");
}

TEST_F(Presentador, AClearedAddressStoresTheDefaultMunicipality) {
    {
        auto f = abrir();
        rellenar(*f, "12345678Z");
        // The last three digits of the code give the municipality, so 01002 stores a 2. The check
        // after the block confirms it, so that the later clearing is known to replace a real
        // municipality.
        escribir(*f, 11, "01002");
        aceptar(*f);
        ASSERT_TRUE(f->DatosGrabados.has_value());
    }
    ASSERT_EQ(sql("SELECT MUNICIPIO_COD FROM PERSONAS WHERE NIF = '12345678Z'"), "2");
    auto g = abrir();
    for (int i : {2, 3, 4, 10, 8, 11}) escribir(*g, i, "");
    aceptar(*g);
    ASSERT_TRUE(g->DatosGrabados.has_value()) << (dialogos->last() ? dialogos->last()->prompt : "");
    esSinDomicilio("12345678Z");
}

// The presenter's dialog opens centred on the screen, not where its design put it.
TEST_F(Presentador, OpensCentredOnTheScreen) {
    auto f = abrir();
    const QRect pantalla = f->screen()->availableGeometry();
    // The frame's centre is compared, title bar included, and two pixels are allowed for the
    // rounding of whole-number sizes.
    EXPECT_LE(std::abs(f->frameGeometry().center().x() - pantalla.center().x()), 2);
    EXPECT_LE(std::abs(f->frameGeometry().center().y() - pantalla.center().y()), 2);
}

TEST_F(Presentador, AKnownPersonsDataIsOfferedAndTakenOver) {
    crearDeclarante("87654321X", "EMPRESA CONOCIDA SL");
    auto f = abrir();
    // The answer has to be queued before the typing, because the question comes up while escribir
    // is still running.
    dialogos->expectMessage("¿Desea recuperar sus datos personales?", ui::Answer::Yes);
    escribir(*f, 0, "87654321x");
    EXPECT_EQ(caja(*f, 1).Text(), "EMPRESA CONOCIDA SL");
    EXPECT_EQ(QApplication::focusWidget(), &caja(*f, 0));

    // Leaving it again with the text it had on entering asks nothing.
    caja(*f, 0).setFocus();
    testing_support::processEvents();
    // This name differs from the stored one, so it would be overwritten if the second visit to the
    // NIF took the data over again.
    escribir(*f, 1, "OTRO NOMBRE");
    caja(*f, 0).setFocus();
    salir(*f, 0);
    EXPECT_EQ(caja(*f, 1).Text(), "OTRO NOMBRE");
}

TEST_F(Presentador, Screenshot) {
    auto f = abrir();
    rellenar(*f, "12345678Z");
    EXPECT_TRUE(captura(*f, "F_PRESENTADOR.png"));
}

}  // namespace
