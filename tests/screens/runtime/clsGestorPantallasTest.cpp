/*
 * Loads tables of formats, controls and captions into the screen manager and checks the registries
 * it builds, then its operations on live Qt controls and its splash window. Rows go in through the
 * fixture's cargar, and controls are found afterwards by screen, object and property, which lead
 * to a control name and index on the form. The names set with setControlName must therefore match
 * the loaded rows.
 */
#include "screens/runtime/clsGestorPantallas.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include "PantallasFixture.h"
#include "platform/qtui/FormControls.h"
#include "screens/runtime/F_INICIO.h"

namespace {

using namespace pantallas_test;

class GestorPantallas : public Pantallas {};

TEST_F(GestorPantallas, LoadsFormatsScreensAndCaptionsGroupingScreensWithoutRegardToCase) {
    std::vector<Formato> formatos = formatosBase();
    formatos.push_back({.nombre = " importe2 ", .generico = "IMPORTE"});
    cargar(formatos,
           {{"F_NIF", "PRUEBA", "NIF", "txtNif", "-1", "TEXTBOX", "", ""},
            {"f_nif", "PRUEBA", "NOMBRE", "txtNombre", "-1", "TEXTBOX", "", ""},
            {"F_OTRA", "prueba", "importe", "txt", "0", "TEXTBOX", "IMPORTE", "DER"}},
           {{"F_NIF", "F_NIF", "-1", "NIF", "IFZ", "FORM"}, {"f_NIF", "lbl", "-1", "A", "B", "LABEL"}});
    EXPECT_EQ(gestor.Formatos.count(), 8);
    EXPECT_TRUE(gestor.booExisteFormato("importe2"));
    // A blank name counts as an existing format, so the rows above with an empty format load
    // without a message.
    EXPECT_TRUE(gestor.booExisteFormato("   "));
    EXPECT_FALSE(gestor.booExisteFormato("OTRO"));
    ASSERT_EQ(gestor.Interfaces.count(), 2);
    // F_NIF and f_nif fall into one screen, which holds the controls of both rows.
    EXPECT_EQ(gestor.Interfaces.item("f_nif").Controles.count(), 2);
    // Controls are keyed by object and property in upper case, joined by an underscore: prueba and
    // importe give PRUEBA_IMPORTE.
    EXPECT_TRUE(gestor.Interfaces.item("F_OTRA").Controles.contains("PRUEBA_IMPORTE"));
    ASSERT_EQ(gestor.Definiciones.count(), 1);
    EXPECT_EQ(gestor.Definiciones.item("F_NIF").Controles.count(), 2);
    EXPECT_EQ(clsGestorPantallas::strClaveCampoInterfaz(" retenedor ", "nif"), "RETENEDOR_NIF");
}

TEST_F(GestorPantallas, AMissingFormatIsReportedAndTheRowStillAdded) {
    dialogs->expectMessage("Error en el control 'txt(0) de la pantalla 'F_A: Su formato 'NADA' no está definido")
        .titled("Cargar Interfaces");
    cargar(formatosBase(), {{"F_A", "PRUEBA", "NIF", "txt", "0", "TEXTBOX", "NADA", ""}}, {});
    // The unknown format is only reported; the control stays registered and can still be looked
    // up.
    EXPECT_TRUE(gestor.Interfaces.item("F_A").Controles.contains("PRUEBA_NIF"));
}

TEST_F(GestorPantallas, CollidingFormatsFailTheLoadAndLeaveTheLaterRegistriesUnread) {
    dialogs->expectMessage("").titled("Cargar Formatos");
    // Same name in other letter case: the table keeps both, the registry cannot.
    std::vector<Formato> formatos = {{.nombre = "IMP", .generico = "IMPORTE"}, {.nombre = "imp ", .generico = "NUMERO"}};
    cargar(formatos, {{"F_A", "PRUEBA", "NIF", "txt", "0", "TEXTBOX", "", ""}},
           {{"F_A", "F_A", "-1", "a", "b", "FORM"}}, false);
    // Both registries are empty although their tables have rows, because the load stops at the
    // formats, which are read first.
    EXPECT_EQ(gestor.Interfaces.count(), 0);
    EXPECT_EQ(gestor.Definiciones.count(), 0);
}

TEST_F(GestorPantallas, ControlOperationsOnTheBoundControl) {
    cargar(formatosBase(),
           {{"F_OP", "PRUEBA", "NIF", "txtNif", "-1", "TEXTBOX", "", ""},
            {"F_OP", "PRUEBA", "ETIQUETA", "lbl", "-1", "LABEL", "", ""},
            {"F_OP", "PRUEBA", "MARCA", "chk", "0", "CHECK", "", ""}},
           {});
    QDialog form;
    // The form and its children get the names used in the rows. A row index of -1 goes with a
    // control named without an index, and 0 with one named with index 0.
    qtui::setControlName(form, "F_OP");
    auto* txt = new QLineEdit("abc", &form);
    qtui::setControlName(*txt, "txtNif");
    auto* lbl = new QLabel("texto", &form);
    qtui::setControlName(*lbl, "lbl");
    auto* chk = new QCheckBox("marca", &form);
    qtui::setControlName(*chk, "chk", 0);

    QObject* control = nullptr;
    EXPECT_TRUE(gestor.booObtenerReferenciaControl(&form, "f_op", "prueba", "nif", control));
    EXPECT_EQ(control, txt);
    gestor.EnviarValor("PRUEBA", "ETIQUETA", "1.234", &form, "F_OP");
    EXPECT_EQ(lbl->text(), "1.234");
    gestor.Vaciar("PRUEBA", "NIF", &form, "F_OP");
    EXPECT_EQ(txt->text(), "");
    gestor.Vaciar("PRUEBA", "MARCA", &form, "F_OP");
    // Emptying a check box must leave its caption alone, since the text of a check box is its
    // label and not its value.
    EXPECT_EQ(chk->text(), "marca");

    gestor.DesHabilitar("PRUEBA", "NIF", &form, "F_OP");
    EXPECT_FALSE(txt->isEnabled());
    // Disabling also takes the text box out of the focus order, and enabling has to bring the
    // focus policy back to StrongFocus.
    EXPECT_EQ(txt->focusPolicy(), Qt::NoFocus);
    gestor.DesHabilitar("PRUEBA", "ETIQUETA", &form, "F_OP");
    EXPECT_FALSE(lbl->isEnabled());
    gestor.Habilitar("PRUEBA", "NIF", &form, "F_OP");
    EXPECT_TRUE(txt->isEnabled());
    EXPECT_EQ(txt->focusPolicy(), Qt::StrongFocus);

    dialogs->expectMessage("").titled("Obtener Referencia de Control");
    // The pointer starts out non-null so that the check below proves that a failed lookup resets
    // it.
    control = txt;
    EXPECT_FALSE(gestor.booObtenerReferenciaControl(&form, "F_NO", "PRUEBA", "NIF", control));
    EXPECT_EQ(control, nullptr);
    dialogs->expectMessage("").titled("Obtener Control");
    // Here the screen is known but has no row for HORA, which is reported under another title than
    // an unknown screen.
    EXPECT_FALSE(gestor.booObtenerReferenciaControl(&form, "F_OP", "PRUEBA", "HORA", control));
}

TEST_F(GestorPantallas, SplashWindowShowsItsTextsAndProgressLine) {
    std::unique_ptr<F_INICIO> inicio;
    gestor.ObtenerPantallaInicio(inicio);
    ASSERT_TRUE(inicio);
    EXPECT_FALSE(inicio->isVisible());
    // The texts are set before show(), and the labels are checked only after it.
    inicio->strAplicacion = "Resumen anual de retenciones\nModelo 190";
    inicio->strEjercicio = "Ejercicio 2006";
    inicio->show();
    EXPECT_EQ(inicio->lblCaption->text(), "Narvesko Foru Aldundia");
    EXPECT_EQ(inicio->lblEjercicio->text(), "Ejercicio 2006");
    EXPECT_EQ(inicio->lblMensaje->text(), "Iniciando Aplicación ...");
    inicio->strMensaje("Cargando el gestor de pantallas");
    // The window adds the blank and the three dots itself, so callers pass the bare message.
    EXPECT_EQ(inicio->lblMensaje->text(), "Cargando el gestor de pantallas ...");
    // Descargar hides the window but does not destroy it; the unique_ptr still owns it, so it can
    // be queried afterwards.
    inicio->Descargar();
    EXPECT_FALSE(inicio->isVisible());
}

}  // namespace
