// The NIF change dialog as the declarant list uses it: the refusals keep it open with their
// message, a new NIF of eight characters is padded, and a change carries the recipients.
#include <QLineEdit>
#include <QPushButton>

#include "EntornoPantallas.h"
#include "main/entry/clsModNifPantalla.h"
#include "main/model/clsDeclaracion.h"
#include "support/qt/NextModalWindow.h"

using namespace entrada_test;
using testing_support::NextModalWindow;

namespace {

// Runs the NIF change dialog from start to finish and checks its flags and the stored rows
// afterwards. A test fills the fields of frmNif, among them the table and column to change, the
// forbidden NIFs and the refusal messages, and then calls ModificarNif. That call blocks while the
// dialog is open, so teclear arranges beforehand the handler that types and clicks inside it. The
// result is read from frmNif once the call has returned, since the clsModNifPantalla object still
// owns the dialog.
class CambioNif : public EntornoPantallas {
protected:
    // The second declarant supplies a NIF that is already taken, and the two recipients supply the
    // forbidden ones.
    CambioNif() {
        declarante = crearDeclarante("12345678Z", "EMPRESA UNO");
        crearDeclarante("87654321X", "EMPRESA DOS");
        crearPerceptor(declarante, "00000001R", "PERCEPTOR UNO PRIMERO");
        crearPerceptor(declarante, "00000002W", "PERCEPTOR DOS SEGUNDO");
    }
    // The dialog set up as the declarant list sets it up for the declarant.
    std::unique_ptr<clsModNifPantalla> paraDeclarante() {
        auto c = std::make_unique<clsModNifPantalla>(*p);
        F_NIF& d = *c->frmNif;
        d.strNif = "12345678Z";
        d.strIdioma = "C";
        d.strMensajeDup = m.s->GestorMensajes.strMensaje("CLS", 1, "C");
        d.strTabla = "RETENEDOR";
        d.strCampo = "NIF";
        d.strMensajeProhibido = m.s->GestorMensajes.strMensaje("CLS", 7, "C");
        ResultadoConsulta filas;
        clsDeclaracion(*m.s).booObtenerPerceptores("12345678Z", filas);
        // Each recipient's NIF becomes forbidden for the declarant, which is why 00000001R is
        // refused later on.
        for (const FilaConsulta& f : filas) d.booAgregarNif(f.item(1), "");
        return c;
    }
    // Types the NIFs one after another, accepting each, then cancels when not closed.
    void teclear(clsModNifPantalla& c, std::vector<std::string> nifs, bool cancelar = true) {
        // The list and the flag are captured by value, the rest by reference; that holds because
        // ModificarNif is called from this same function, while c and the fixture are alive.
        auto ventana = NextModalWindow::act([&, nifs, cancelar](QWidget& w) {
            auto& d = static_cast<F_NIF&>(w);
            for (const std::string& nif : nifs) {
                d.txt[0]->setFocus();
                d.txt[0]->setText(QString::fromStdString(nif));
                // Moving the focus to the button makes the box lose it, which is when the text is
                // padded and put in capitals. The text is read after that and before the click,
                // which may close the dialog.
                d.Cmd[0]->setFocus();
                testing_support::processEvents();
                if (nif == nifs.back()) ultimoTexto = d.txt[0]->text().toStdString();
                d.Cmd[0]->click();
                if (!d.isVisible()) return;
            }
            // Without this click a dialog that refused every NIF would stay open and ModificarNif
            // would not return.
            if (cancelar) d.Cmd[1]->click();
        });
        c.ModificarNif();
        EXPECT_TRUE(ventana.done());
    }
    ValoresObjeto declarante;
    std::string ultimoTexto;
};

TEST_F(CambioNif, RefusalsKeepTheDialogOpenWithTheirMessages) {
    auto c = paraDeclarante();
    dialogos->expectMessage("el nuevo es igual al anterior").titled("Modificar NIF");
    dialogos->expectMessage("El NIF no es correcto").titled("Modificar NIF");
    dialogos->expectMessage("uno de sus perceptores").titled("Modificar NIF");
    dialogos->expectMessage("Ya existe un declarante con este NIF").titled("Modificar NIF");
    // One refusal for each entry, in the order of the expected messages: the current NIF in lower
    // case, an empty one, a recipient's and another declarant's.
    teclear(*c, {"12345678z", "", "00000001R", "87654321X"});
    EXPECT_FALSE(c->frmNif->booModificado);
    // Cancelling leaves strNif empty, although it held 12345678Z when the dialog was opened.
    EXPECT_EQ(c->frmNif->strNif, "");
    EXPECT_EQ(sql("SELECT COUNT(*) FROM PERCEPTOR WHERE NIF_RET = '12345678Z'"), "2");
}

TEST_F(CambioNif, AChangedDeclarantNifCarriesItsRecipients) {
    auto c = paraDeclarante();
    // Eight characters gain a leading zero and the letter becomes a capital, giving the nine of
    // 01234567L.
    teclear(*c, {"1234567l"});
    EXPECT_EQ(ultimoTexto, "01234567L") << "padded on leaving the box";
    ASSERT_TRUE(c->frmNif->booModificado);
    EXPECT_EQ(c->frmNif->strNif, "01234567L");
    EXPECT_EQ(sql("SELECT COUNT(*) FROM RETENEDOR WHERE NIF = '12345678Z'"), "0");
    EXPECT_EQ(sql("SELECT COUNT(*) FROM PERCEPTOR WHERE NIF_RET = '01234567L'"), "2");
}

TEST_F(CambioNif, ARecipientsChangeTouchesOnlyItsRowAndRefusesTheDeclarantsNif) {
    // Shares its NIF with a recipient from the fixture, so the NIF alone cannot tell the two rows
    // apart.
    const std::int32_t otro = crearPerceptor(declarante, "00000001R", "PERCEPTOR UNO BIS");
    auto c = std::make_unique<clsModNifPantalla>(*p);
    F_NIF& d = *c->frmNif;
    d.strNif = "00000001R";
    d.strMensajeDup = m.s->GestorMensajes.strMensaje("CLS", 2, "C");
    d.strTabla = "PERCEPTOR";
    d.strCampo = "NIF";
    d.booAgregarNif("12345678Z", "");
    d.strMensajeProhibido = m.s->GestorMensajes.strMensaje("CLS", 5, "C");
    // This extra column and its value narrow the change to one row: the recipient with that
    // COD_PER gets the new NIF, and the other keeps 00000001R.
    d.strcampoOpcional = "COD_PER";
    d.varValorOpcional = vb::Variant(otro);
    dialogos->expectMessage("no puede ser el del declarante");
    teclear(*c, {"12345678Z", "11111111H"});
    ASSERT_TRUE(d.booModificado);
    EXPECT_EQ(sql("SELECT NIF FROM PERCEPTOR WHERE COD_PER = " + std::to_string(otro)), "11111111H");
    EXPECT_EQ(sql("SELECT COUNT(*) FROM PERCEPTOR WHERE NIF = '00000001R'"), "1");
}

TEST_F(CambioNif, Screenshot) {
    auto c = paraDeclarante();
    // The picture has to be taken inside the handler, while the dialog is open; the cancel click
    // then lets ModificarNif return.
    auto ventana = NextModalWindow::act([](QWidget& w) {
        auto& d = static_cast<F_NIF&>(w);
        d.txt[0]->setText("1234567L");
        EXPECT_TRUE(captura(d, "F_NIF.png"));
        d.Cmd[1]->click();
    });
    c->ModificarNif();
}

}  // namespace
