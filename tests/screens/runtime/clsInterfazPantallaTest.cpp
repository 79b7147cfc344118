/*
 * Moves the values of an object between memory and a window and checks each direction, along with
 * the grid line and the list made from the same rows. SetUp registers twelve controls of the
 * screen F_PRUEBA, and Form builds a window whose control names match them. A typical test fills
 * the window from ejemplo with booMEM_PAN, changes a control, reads back with booPAN_MEM and
 * compares the properties. The window and the rows must stay in step, because a row whose control
 * is not found makes the transfer fail.
 */
#include "screens/runtime/clsInterfazPantalla.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "PantallasFixture.h"
#include "platform/qtui/FormControls.h"

namespace {

using namespace pantallas_test;

vb::Currency cur(const char* text) { return vb::Currency::parse(text).value(); }

// The controls are children of the dialog, which deletes them; the pointers kept here do not own
// anything.
struct Form : QDialog {
    Form() {
        qtui::setControlName(*this, "F_PRUEBA");
        for (const char* nombre : {"txtNif", "txtFecha", "txtHora", "txtImporte", "txtNumero", "txtClave", "txtSino"})
            texto[nombre] = linea(nombre);
        chk = new QCheckBox(this);
        qtui::setControlName(*chk, "chkMarca");
        for (int i = 0; i < 2; ++i) {
            opt[i] = new QRadioButton(this);
            // Both radio buttons carry the name opt and differ only by index, as in the rows for
            // OPCION_A and OPCION_B.
            qtui::setControlName(*opt[i], "opt", i);
        }
        cbo = new QComboBox(this);
        qtui::setControlName(*cbo, "cboProvincia");
        cbo->addItem("Araba", 1);
        // The number is the item's data and is what the property holds: 48 selects Bizkaia
        // although it stands at position 1.
        cbo->addItem("Bizkaia", 48);
        cbo->addItem("Gipuzkoa", 20);
        lbl = new QLabel(this);
        qtui::setControlName(*lbl, "lblEtiqueta");
    }
    QLineEdit* linea(const char* nombre) {
        auto* l = new QLineEdit(this);
        qtui::setControlName(*l, nombre);
        return l;
    }
    // The name must be one of those created in the constructor, since operator[] would insert a
    // null pointer for another one.
    std::string t(const char* nombre) { return texto[nombre]->text().toStdString(); }
    std::map<std::string, QLineEdit*> texto;
    QCheckBox* chk;
    QRadioButton* opt[2];
    QComboBox* cbo;
    QLabel* lbl;
};

class Transferencia : public Pantallas {
protected:
    void SetUp() override {
        const std::string P = "F_PRUEBA", O = "PRUEBA";
        cargar(formatosBase(),
               {{P, O, "NIF", "txtNif", "-1", "TEXTBOX", "TEXTO_MAY", ""},
                {P, O, "FECHA", "txtFecha", "-1", "TEXTBOX", "FECHA", "CEN"},
                {P, O, "HORA", "txtHora", "-1", "TEXTBOX", "HORA", ""},
                {P, O, "IMPORTE", "txtImporte", "-1", "TEXTBOX", "IMPORTE", " der "},
                {P, O, "NUMERO", "txtNumero", "-1", "TEXTBOX", "NUMERO", "DER"},
                {P, O, "CLAVE", "txtClave", "-1", "TEXTBOX", "CODIGO2", ""},
                {P, O, "SINO", "txtSino", "-1", "TEXTBOX", "TEXTO_MAY", ""},
                {P, O, "MARCA", "chkMarca", "-1", "CHECK", "", ""},
                {P, O, "OPCION_A", "opt", "0", "OPTION", "", ""},
                {P, O, "OPCION_B", "opt", "1", "OPTION", "", ""},
                {P, O, "PROVINCIA", "cboProvincia", "-1", "COMBO", "", ""},
                {P, O, "ETIQUETA", "lblEtiqueta", "-1", "LABEL", "", ""}},
               {});
    }
    const clsInterfazPantalla& interfaz() { return gestor.Interfaces.item("F_PRUEBA"); }
    // Gives a data set with one freshly created PRUEBA object, so that a value found in it later
    // can only come from the screen.
    DatosObjetos nuevo() {
        ValoresObjeto instancia;
        EXPECT_TRUE(objetosGestor.booCrearObjeto("PRUEBA", instancia));
        DatosObjetos datos;
        datos.add(std::move(instancia), "PRUEBA");
        return datos;
    }
    // Gives a value to each of the twelve registered properties. They are written through a
    // reference into datos, so the object must already be in the collection.
    DatosObjetos ejemplo() {
        DatosObjetos datos = nuevo();
        ValoresObjeto& v = datos.item("PRUEBA");
        auto poner = [&](const char* p, vb::Variant valor) {
            EXPECT_TRUE(objetosGestor.AsignarValor("PRUEBA", p, valor, v)) << p;
        };
        poner("NIF", "B12345678");
        poner("FECHA", "31-12-2006");
        poner("HORA", "09:05:07");
        poner("IMPORTE", cur("1234.5"));
        poner("NUMERO", std::int32_t{-1234});
        poner("CLAVE", "07");
        poner("SINO", "S");
        poner("MARCA", true);
        poner("OPCION_A", false);
        poner("OPCION_B", true);
        poner("PROVINCIA", std::int32_t{48});
        poner("ETIQUETA", "etiqueta");
        return datos;
    }
    const vb::Variant& valor(const DatosObjetos& d, const char* p) { return d.item("PRUEBA").item(p); }
};

TEST_F(Transferencia, EveryKindGoesFromMemoryToTheScreenAndBack) {
    Form f;
    gestor.InicializarInterfaz(&f, objetosGestor, "f_prueba", "C");
    const DatosObjetos datos = ejemplo();
    ASSERT_TRUE(interfaz().booMEM_PAN(&f, datos, objetosGestor, "C"));
    EXPECT_EQ(f.t("txtNif"), "B12345678");
    EXPECT_EQ(f.t("txtFecha"), "31-12-2006");
    EXPECT_EQ(f.t("txtHora"), "09:05:07");
    EXPECT_EQ(f.t("txtImporte"), "1.234,50");
    // A negative number is shown with its sign at the end: -1234 becomes 1.234-.
    EXPECT_EQ(f.t("txtNumero"), "1.234-");
    EXPECT_EQ(f.t("txtClave"), "07");
    EXPECT_EQ(f.t("txtSino"), "S");
    EXPECT_TRUE(f.chk->isChecked());
    EXPECT_FALSE(f.opt[0]->isChecked());
    EXPECT_TRUE(f.opt[1]->isChecked());
    EXPECT_EQ(f.cbo->currentText(), "Bizkaia");
    EXPECT_EQ(f.lbl->text(), "etiqueta");

    DatosObjetos leidos = nuevo();
    ASSERT_TRUE(interfaz().booPAN_MEM(&f, leidos, objetosGestor, "C"));
    for (const char* p : {"NIF", "FECHA", "HORA", "IMPORTE", "NUMERO", "CLAVE", "SINO", "MARCA", "OPCION_A", "OPCION_B",
                          "PROVINCIA", "ETIQUETA"})
        EXPECT_EQ(valor(leidos, p), valor(datos, p)) << p;
}

TEST_F(Transferencia, TypedTextsReadAsTheUserMeantThem) {
    Form f;
    // What a point means depends on the format: 1234.56 is an amount with two decimals, while
    // 1.234 in a number is one thousand two hundred and thirty-four. An impossible date such as
    // 31/02/2006 reads as empty text without failing the transfer. The NIF text loses its outer
    // blanks and is cut to 9 characters, but keeps its lower case.
    struct Caso {
        const char* control;
        const char* texto;
        const char* propiedad;
        vb::Variant esperado;
    } casos[] = {
        {"txtImporte", "1234.56", "IMPORTE", cur("1234.56")},
        {"txtImporte", "1.234,56", "IMPORTE", cur("1234.56")},
        {"txtNumero", "1.234", "NUMERO", std::int32_t{1234}},
        {"txtNumero", "-12", "NUMERO", std::int32_t{-12}},
        {"txtFecha", "1/2/06", "FECHA", "01-02-2006"},
        {"txtFecha", "31/02/2006", "FECHA", ""},
        {"txtHora", "9:5", "HORA", "09:05:00"},
        {"txtNif", "  b1234567890 ", "NIF", "b12345678"},
        {"txtSino", " n ", "SINO", "n"},
    };
    for (const auto& c : casos) {
        DatosObjetos leidos = nuevo();
        // The whole window is filled again for each case, so the text typed in the previous one
        // cannot affect this reading.
        ASSERT_TRUE(interfaz().booMEM_PAN(&f, ejemplo(), objetosGestor, "C"));
        f.texto[c.control]->setText(c.texto);
        EXPECT_TRUE(interfaz().booPAN_MEM(&f, leidos, objetosGestor, "C")) << c.texto;
        EXPECT_EQ(valor(leidos, c.propiedad), c.esperado) << c.control << " " << c.texto;
    }
}

TEST_F(Transferencia, ASignWhereNoneIsAllowedIsRefusedAndThePropertyKept) {
    Form f;
    // Starts from the filled object, not from nuevo, so that the amount of 1234.5 can be seen to
    // survive the refused -5.
    DatosObjetos leidos = ejemplo();
    ASSERT_TRUE(interfaz().booMEM_PAN(&f, leidos, objetosGestor, "C"));
    f.texto["txtImporte"]->setText("-5");
    dialogs->expectMessage("no admite valores negativos: '-5'");
    EXPECT_FALSE(interfaz().booPAN_MEM(&f, leidos, objetosGestor, "C"));
    EXPECT_EQ(valor(leidos, "IMPORTE"), vb::Variant(cur("1234.5")));
}

TEST_F(Transferencia, PrepareSetsLengthAlignmentAndTheDescriptionAsTooltip) {
    Form f;
    gestor.InicializarInterfaz(&f, objetosGestor, "F_PRUEBA", "E");
    // The 9 is a limit on the control itself, set by InicializarInterfaz; the reading tests above
    // never call it and still get a text of 9 characters.
    EXPECT_EQ(f.texto["txtNif"]->maxLength(), 9);
    EXPECT_EQ(f.texto["txtNif"]->toolTip(), "IFZ");
    // The row says der in lower case with blanks around it, which still means right alignment.
    EXPECT_TRUE(f.texto["txtImporte"]->alignment() & Qt::AlignRight);
    EXPECT_TRUE(f.texto["txtFecha"]->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(f.texto["txtFecha"]->maxLength(), 10);
    EXPECT_EQ(f.texto["txtImporte"]->toolTip(), "Zenbatekoa");
}

TEST_F(Transferencia, GridLineAndListHoldOneCellPerRowInControlOrder) {
    const DatosObjetos datos = ejemplo();
    // The cells hold values rather than what the controls display: the combo gives 48 and not
    // Bizkaia, and flags become S or N. Twelve cells need eleven tabs.
    const std::string linea = interfaz().strMEM_GRID(datos, objetosGestor, "C");
    // Rows sorted by control name: cboProvincia, chkMarca, lblEtiqueta, opt(0), opt(1), txtClave, ...
    EXPECT_EQ(linea, "48\tS\tetiqueta\tN\tS\t07\t31-12-2006\t09:05:07\t1.234,50\tB12345678\t1.234-\tS");
    std::vector<std::string> lista;
    interfaz().MEM_LIST(datos, objetosGestor, "C", &lista);
    EXPECT_EQ(lista.size(), 12u);
    // A null list is accepted and the call simply has to return.
    interfaz().MEM_LIST(datos, objetosGestor, "C", nullptr);
}

TEST_F(Transferencia, AMissingObjectOrControlFailsOnlyItsRows) {
    Form f;
    // Deleting a child also takes it out of the dialog, so it is not deleted a second time when
    // the form goes.
    delete f.lbl;
    DatosObjetos vacio;
    // Twelve rows give twelve messages: eleven for the missing object and one for the deleted
    // label, whose row stops at the control and does not report the object as well.
    dialogs->expectMessage("").titled("Transferencia").repeated(11);
    dialogs->expectMessage("lblEtiqueta").titled("Asignar control");
    EXPECT_FALSE(interfaz().booMEM_PAN(&f, vacio, objetosGestor, "C"));
    dialogs->expectMessage("").titled("Transferencia").repeated(12);
    // No window is involved here, so all twelve rows report the missing object. Each leaves an
    // empty cell, which keeps the columns in place.
    EXPECT_EQ(interfaz().strMEM_GRID(vacio, objetosGestor, "C"), std::string(11, '\t'));
}

}  // namespace
