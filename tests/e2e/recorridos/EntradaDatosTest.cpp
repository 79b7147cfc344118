// A declarant entered through the main window's screens: its presenter, the declarant with
// the representative of its 10T certificates, its monthly summary and 30 recipients of
// several keys, one a minor with a legal representative and one with certificates of two
// years. On each screen the rule errors a user makes are shown on their field and mended.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>

#include "Recorrido.h"
#include "main/cert10t/F_M10T.h"
#include "main/entry/F_PERCEPTOR.h"
#include "main/entry/F_PERCEPTOR_LISTA.h"
#include "main/shell/Mdi.h"
#include "main/shell/ProgramaPrincipal.h"
#include "platform/db/Database.h"
#include "platform/qtui/FormControls.h"
#include "screens/grid/ctrlLista.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/qt/QtTestApplication.h"
#include "support/qt/Screenshot.h"

namespace {

const std::string Titulo = ProgramaPrincipal::Administracion;
// Typed as the declarant's NIF, then tried as a recipient's, where it must be refused, and used at
// the end to select the stored rows.
const std::string Declarante = "A48000004";

// One rule error: what spoils the screen's data, the control that then has the focus, the
// field and error the message names, and what mends it.
struct ErrorRegla {
    // Two lists: the buttons to press, by control name and index, and the fields to type, by index
    // and text. For example, {{}, {{0, "B95000001"}}} presses nothing and types into txt(0).
    e2e::Teclas mal;
    // Not necessarily the control that was spoiled: emptying txt(15) of a recipient puts the focus
    // on chk(1).
    std::pair<const char*, int> foco;
    const char* campo;
    const char* error;
    // Must undo all that `mal` did to the screen, because the next error is tried on the same
    // screen and has to be the only one there.
    e2e::Teclas bien;
};

class EntradaDatos : public ::testing::Test {
protected:
    EntradaDatos() {
        r.escribirIni("Instalacion", "PrimeraVez", "N");
        programa.booMostrarEscudo = false;
        // EXPECT and not ASSERT: the fatal assertions of GoogleTest return from the function,
        // which a constructor does not allow.
        EXPECT_TRUE(programa.Main());
        ventana().resize(1024, 720);
    }
    Mdi& ventana() { return *programa.ventana(); }
    std::string valor(const std::string& sql) {
        return programa.goBDEscritura->Dtb()->openRecordset(sql)->field(0).text();
    }
    // The first field of each row joined with "|" in the order of the query, as in "A12|B6|E2". No
    // rows give an empty string.
    std::string filas(const std::string& sql) {
        std::string texto;
        for (auto rs = programa.goBDEscritura->Dtb()->openRecordset(sql); !rs->eof(); rs->moveNext())
            texto += (texto.empty() ? "" : "|") + rs->field(0).text();
        return texto;
    }

    // Each error in turn on the typed screen: Accept shows it and leaves the screen open with
    // the focus on its field; then it is mended.
    e2e::Tecleo::Paso errores(std::vector<ErrorRegla> p_Errores, const std::string& p_strCaptura = "") {
        // The step runs later, when the screen has been typed, so it owns copies of the list and
        // of the file name. It also uses the fixture through `this`, and must therefore run while
        // the test does.
        return [this, lista = std::move(p_Errores), p_strCaptura](QWidget& pantalla) {
            for (const ErrorRegla& e : lista) {
                SCOPED_TRACE(std::string(e.campo) + ": " + e.error);
                e2e::teclear(pantalla, e.mal);
                // The script is given only the second half of the prompt. The whole text, with the
                // name of the field, is compared below through last().
                cuadros->expectMessage(std::string("Error: ") + e.error).titled(Titulo);
                qobject_cast<QPushButton*>(qtui::findControl(pantalla, "cmd", 0))->click();
                // Lets pending window and focus events run before the screen's visibility and
                // focus are looked at.
                testing_support::processEvents();
                // Fatal, because the remaining errors would be typed into a screen that has
                // closed. It leaves this step only; the test itself goes on.
                ASSERT_TRUE(pantalla.isVisible()) << "stored in spite of the error";
                ASSERT_NE(cuadros->last(), nullptr);
                EXPECT_EQ(cuadros->last()->prompt, std::string("Campo: ") + e.campo + "\rError: " + e.error);
                EXPECT_EQ(QApplication::focusWidget(), qtui::findControl(pantalla, e.foco.first, e.foco.second))
                    << "the focus is not on " << e.foco.first << "(" << e.foco.second << ")";
                e2e::teclear(pantalla, e.bien);
            }
            // Taken after the last mending, so the picture shows the screen with good data.
            // Without a name no picture is taken.
            if (!p_strCaptura.empty()) {
                EXPECT_TRUE(testing_support::saveScreenshot(*pantalla.window(), r.salida(p_strCaptura)));
            }
        };
    }

    // The order of the three members matters: the program is built last, from the folder of `r`
    // and with the scripted dialogs in place, and is destroyed first.
    e2e::Recorrido r{"entrada_datos"};
    testing_support::ScopedScriptedDialogs cuadros;
    ProgramaPrincipal programa{r.programa()};
};

// The letter is the remainder of the number by 23 looked up in the table: 11111111 % 23 = 18 gives
// H, so "11111111H". The number is not padded with zeros, so callers pass eight digits.
std::string dni(int n) {
    static const char letras[] = "TRWAGMYFPDXBNJZSQVHLCKE";
    return std::to_string(n) + letras[n % 23];
}

// A recipient of a key: NIF, name, province, key, subkey, amounts (perception, retention),
// then what its key asks for.
e2e::Tecleo perceptor(int n, const char* clave, const char* subclave, const std::string& percepcion,
                      const std::string& retencion, std::vector<std::pair<int, std::string>> mas = {}) {
    e2e::Tecleo t;
    // The name has three words, as the rule for natural persons asks, and its last word varies
    // with n: 11111111 % 26 = 11 gives "LNE". The minor's case below relies on the name being the
    // second entry.
    t.campos = {{0, dni(n)}, {1, "ARRIETA GOIKOETXEA " + std::string(1, static_cast<char>('A' + n % 26)) + "NE"},
                {4, "VIZCAYA"}, {5, clave}};
    // An empty subkey leaves field 6 out altogether, whereas an empty retention, as used with key
    // L, is still listed as an empty text.
    if (*subclave) t.campos.emplace_back(6, subclave);
    t.campos.emplace_back(8, percepcion);
    t.campos.emplace_back(9, retencion);
    // The extra fields go last, after the key, since the key decides which of them may be filled.
    // `mas` is this function's own copy, so its texts can be moved out.
    for (auto& m : mas) t.campos.push_back(std::move(m));
    return t;
}

TEST_F(EntradaDatos, ADeclarantWithItsPresenterSummaryAndThirtyRecipientsEveryRuleErrorShownThenMended) {
    // Without a presenter, Declarante > Abrir asks for it first.
    {
        cuadros->expectMessage("Debe introducir primero los datos del presentador.").titled(Titulo);
        // Stands for a user who gives up: the presenter screen is closed with cmd(1) and nothing
        // is typed.
        e2e::Piloto piloto([](QWidget& w) {
            if (w.objectName() != "F_PRESENTADOR") return false;
            qobject_cast<QPushButton*>(qtui::findControl(w, "cmd", 1))->click();
            return true;
        });
        ventana().Ejecutar("MnuRet", 1);
        EXPECT_EQ(piloto.vistas(), 1);
        // With no presenter entered, the declarant's screen must not have opened either.
        EXPECT_TRUE(ventana().mdiArea().subWindowList().isEmpty());
    }

    // Only a script at this point. Nothing is typed until entrarDeclarante runs it near the end,
    // so the local objects its steps refer to must live until then.
    e2e::DeclaranteTecleado d;
    d.presentador.pulsar = {{"opt", 1}};
    d.presentador.campos = {{0, "B95000006"}, {1, "ASESORIA NERBIOI SL"}, {2, "CL"},          {3, "ERCILLA"},
                            {4, "12"},        {10, "VIZ"},                {11, "48009"},       {8, "BILBAO"},
                            {13, "ETXEBERRIA LANDA ANE"}, {14, "944123456"}};
    // B95000001 has the wrong control digit: 9 doubled is 18, which counts as 1 + 8 = 9, plus 5
    // makes 14, and 6 completes the ten, hence B95000006. The street name is required because the
    // rest of the address is filled in.
    d.presentador.antesDeAceptar = errores(
        {{{{}, {{0, "B95000001"}}}, {"txt", 0}, "NIF del presentador", "El NIF no es correcto.",
          {{}, {{0, "B95000006"}}}},
         {{{}, {{3, ""}}}, {"txt", 3}, "Nombre de la vía pública",
          "Falta un dato necesario por los demás datos indicados.",
          {{}, {{3, "ERCILLA"}}}},
         {{{}, {{11, "99001"}}}, {"txt", 11}, "Código postal", "El código postal no corresponde a ninguna provincia.",
          {{}, {{11, "48009"}}}},
         {{{}, {{13, "ANE"}}}, {"txt", 13}, "Persona de contacto",
          "El nombre de la persona de contacto debe tener al menos dos palabras.",
          {{}, {{13, "ETXEBERRIA LANDA ANE"}}}},
         {{{}, {{14, "94412"}}}, {"txt", 14}, "Teléfono de contacto", "El valor no es válido.",
          {{}, {{14, "944123456"}}}}},
        "presentador.png");

    // The declarant starts as optPersona(2), the choice that allows a contact other than the
    // declarant; one of the errors below switches it to 1.
    d.declarante.pulsar = {{"optDeclaracion", 0}, {"optPersona", 2}};
    d.declarante.campos = {{0, Declarante},  {1, "TALLERES URIBE SA"}, {2, "CL"},          {3, "GRAN VIA"},
                           {4, "30"},        {5, "2"},                 {9, "VIZ"},         {10, "48011"},
                           {7, "BILBAO"},    {11, "URIBE ZUBIRI JON"}, {12, "944000111"}, {13, dni(72000001)},
                           {14, "LOPEZ GARCIA MIREN"}, {15, "APODERADA"}};
    // Mending the optPersona error takes more than the option: the contact's name and telephone
    // are typed again too. A48111116 has a correct control digit, so it is refused for belonging
    // to an entity and not for being a malformed NIF.
    d.declarante.antesDeAceptar = errores(
        {{{{}, {{1, ""}}}, {"txt", 1}, "Apellidos y nombre o razón social del declarante", "Falta un dato obligatorio.",
          {{}, {{1, "TALLERES URIBE SA"}}}},
         {{{}, {{7, ""}}}, {"txt", 7}, "Municipio", "Falta un dato necesario por los demás datos indicados.",
          {{}, {{7, "BILBAO"}}}},
         {{{{"optPersona", 1}}, {}}, {"txt", 11}, "Persona de contacto",
          "El contacto sólo puede ser el propio retenedor cuando éste es persona física.",
          {{{"optPersona", 2}}, {{11, "URIBE ZUBIRI JON"}, {12, "944000111"}}}},
         {{{}, {{12, "000000000"}}}, {"txt", 12}, "Teléfono de contacto", "El teléfono no puede ser 000000000.",
          {{}, {{12, "944000111"}}}},
         {{{}, {{13, "A48111116"}}}, {"txt", 13}, "NIF del representante en los certificados",
          "El representante debe ser persona física.",
          {{}, {{13, dni(72000001)}}}},
         {{{}, {{14, "LOPEZ"}}}, {"txt", 14}, "Apellidos y nombre del representante en los certificados",
          "Los apellidos y nombre deben tener al menos tres palabras: primer apellido, segundo apellido y nombre.",
          {{}, {{14, "LOPEZ GARCIA MIREN"}}}}},
        "declarante.png");

    // The monthly summary: what was paid in with form 110-111, month by month.
    d.resumen.pulsar = {{"chk", 0}};
    // The months are fields 2 to 13, with 1000,50 in the first and 10 more in each one after, up
    // to 1110,50. The decimal comma is what a user types.
    for (int mes = 0; mes < 12; ++mes) d.resumen.campos.emplace_back(2 + mes, std::to_string(1000 + 10 * mes) + ",50");
    // The boxes chk(0) and chk(1) contradict each other once the months are filled: pressing the
    // second raises the error and pressing the first again mends it.
    const auto erroresResumen = errores(
        {{{{{"chk", 1}}, {}}, {"chk", 1}, "Resumen de retenciones",
          "Hay importes mensuales y ha indicado que no hay resumen mensual.",
          {{{"chk", 0}}, {}}}},
        "resumen.png");
    // Wraps the error step to take a picture of the main window first. It holds erroresResumen by
    // reference, so that object has to outlive the typing.
    d.resumen.antesDeAceptar = [&](QWidget& pantalla) {
        // Under the summary, the declarant list with its new declarant.
        EXPECT_TRUE(testing_support::saveScreenshot(ventana(), r.salida("declarantes.png")));
        erroresResumen(pantalla);
    };

    // 30 recipients: keys A (12, of which two rows of one recipient with their 10T years and
    // one minor), B (6), G (5), L (3), E (2), F (2).
    e2e::Tecleo primero = perceptor(11111111, "A", "", "30000", "4500", {{15, "1900"}});
    // The limits are tried where they bite: a retention equal to the perception of 30000 is
    // already refused, as it must be smaller. The mended values are the ones stored, so this
    // recipient ends up as GARCIA LOPEZ ANA with 2 descendants.
    const auto erroresPrimero = errores(
        {{{{}, {{0, "11111111A"}}}, {"txt", 0}, "NIF del perceptor o de su representante legal",
          "El NIF no es correcto.", {{}, {{0, "11111111H"}}}},
         {{{}, {{1, "GARCIA ANA"}}}, {"txt", 1}, "Apellidos y nombre o razón social del perceptor",
          "Los apellidos y nombre deben tener al menos tres palabras: primer apellido, segundo apellido y nombre.",
          {{}, {{1, "GARCIA LOPEZ ANA"}}}},
         {{{}, {{9, "30000"}}}, {"txt", 9}, "Retenciones practicadas",
          "La retención practicada debe ser menor que la percepción dineraria.", {{}, {{9, "4500"}}}},
         {{{}, {{7, "1990"}}}, {"txt", 7}, "Ejercicio de devengo",
          "El ejercicio de devengo debe estar entre 1996 y 2006.",
          {{}, {{7, ""}}}},
         {{{}, {{13, "45"}}}, {"txt", 13}, "Número total de descendientes",
          "El número de descendientes no puede ser mayor que 40.", {{}, {{13, "2"}}}},
         {{{}, {{15, ""}}}, {"chk", 1}, "Gastos deducibles de difícil justificación",
          "Debe indicar los gastos de Seguridad Social o marcar que no los hay.", {{}, {{15, "1900"}}}}},
        "perceptor.png");
    // Unlike the rule errors, this refusal comes without pressing Accept, so it cannot go through
    // errores(). The message is queued before the typing that causes it.
    primero.antesDeAceptar = [&](QWidget& pantalla) {
        // The declarant's own NIF is refused as the field is left.
        cuadros->expectMessage("El NIF del perceptor no puede ser el del declarante.").titled(Titulo);
        e2e::teclear(pantalla, {{}, {{0, Declarante}}});
        auto* nif = qtui::findControl(pantalla, "txt", 0);
        // The refused NIF is wiped from the field and the focus stays there, so the user cannot
        // move on with it.
        EXPECT_EQ(qobject_cast<QLineEdit*>(nif)->text().toStdString(), "");
        EXPECT_EQ(QApplication::focusWidget(), nif);
        // Puts back a good NIF, so that the list of errors starts from a screen with nothing else
        // wrong.
        e2e::teclear(pantalla, {{}, {{0, "11111111H"}}});
        erroresPrimero(pantalla);
    };
    // The script is copied into the list, so its step has to be assigned before this line; a later
    // change to `primero` would not reach it.
    d.perceptores.push_back(primero);
    // NIF numbers 30000001 to 30000008, with perceptions from 21000 to 28000.
    for (int i = 1; i <= 8; ++i)
        d.perceptores.push_back(
            perceptor(30000000 + i, "A", "", "2" + std::to_string(i) + "000", "3000", {{15, "1500"}}));
    // The minor: the NIF is its legal representative's, the name the minor's.
    e2e::Tecleo menor = perceptor(30000020, "A", "", "9000", "900", {{15, "600"}});
    menor.pulsar = {{"chk", 0}};
    // Replaces the second entry, the name in field 1, with field 2, the name of the person
    // represented. Field 1 is therefore not typed at all for the minor.
    menor.campos[1] = {2, "ARRIETA SOLOZABAL IKER"};
    menor.antesDeAceptar = errores({{{{}, {{2, "IKER"}}}, {"txt", 2}, "Apellidos y nombre del perceptor representado",
                                     "Los apellidos y nombre deben tener al menos tres palabras: primer apellido, "
                                     "segundo apellido y nombre.",
                                     {{}, {{2, "ARRIETA SOLOZABAL IKER"}}}}});
    d.perceptores.push_back(menor);
    // The recipient with certificates of two years: this year's pay and arrears of 2005.
    const std::string conAtrasos = dni(30000030);
    // The current year's row goes in first. The one for 2005 then finds the recipient already
    // stored, which brings up the offer to recover the personal data.
    d.perceptores.push_back(perceptor(30000030, "A", "", "25000", "3500", {{15, "1600"}}));
    e2e::Tecleo atrasos = perceptor(30000030, "A", "", "2000", "300", {{7, "2005"}, {15, "120"}});
    // Filled while the arrears row is typed and compared at the end of the test, so they live
    // outside the step.
    std::vector<std::string> anios;
    bool certificado2005 = false;
    atrasos.antesDeAceptar = [&](QWidget& pantalla) {
        auto& f = dynamic_cast<F_PERCEPTOR&>(pantalla);
        // A pilot of its own for the certificate window, alive only during this step.
        e2e::Piloto certificado([&](QWidget& w) {
            auto* m10t = dynamic_cast<F_M10T*>(&w);
            if (!m10t) return false;
            EXPECT_TRUE(testing_support::saveScreenshot(*m10t, r.salida("certificado_10T.png")));
            m10t->cmd[0]->click();
            testing_support::processEvents();
            // Read after the click on cmd(0): it tells whether the certificate was accepted or
            // merely closed.
            certificado2005 = m10t->booAceptar;
            return true;
        });
        f.cmd[2]->click();  // stores the row and offers the years of its certificates
        testing_support::processEvents();
        for (int i = 1; i <= 10; ++i)
            if (f.mnuEjer[i]->isVisible()) anios.push_back(f.mnuEjer[i]->text().toStdString());
        // The menu is closed by hand, and its entry is then triggered directly instead of being
        // clicked on the screen.
        f.mnuEjercicios->hide();
        // The second entry is 2005. With any other number of years nothing is triggered, and the
        // comparison of `anios` at the end reports what was offered.
        if (anios.size() == 2) f.mnuEjer[2]->trigger();
        // The certificate window may open after trigger() has returned. Waiting here keeps its
        // pilot alive until it has been answered.
        e2e::esperarA([&] { return certificado.vistas() == 1; });
    };
    d.perceptores.push_back(atrasos);
    for (int i = 1; i <= 6; ++i)
        d.perceptores.push_back(perceptor(30000040 + i, "B", "2", "1" + std::to_string(i) + "000", "1200"));
    e2e::Tecleo profesional = perceptor(30000050, "G", "1", "8000", "1200");
    // Field 15, which key A had to fill, must stay empty with key G, so the error is made by
    // typing 100 and mended by clearing it.
    profesional.antesDeAceptar =
        errores({{{{}, {{15, "100"}}}, {"txt", 15}, "Gastos deducibles por cotizaciones a la Seguridad Social",
                  "Con esta clave de percepción este dato debe quedar vacío o a cero.", {{}, {{15, ""}}}}});
    d.perceptores.push_back(profesional);
    for (int i = 1; i <= 4; ++i)
        d.perceptores.push_back(perceptor(30000050 + i, "G", "1", std::to_string(i) + "500", "150"));
    e2e::Tecleo dietas = perceptor(30000060, "L", "1", "1200", "");
    // Key L admits no retention, so even 10 against a perception of 1200 is refused, and the field
    // is left empty again.
    dietas.antesDeAceptar = errores({{{{}, {{9, "10"}}}, {"txt", 9}, "Retenciones practicadas",
                                      "Con la clave L la retención debe ser cero.", {{}, {{9, ""}}}}});
    d.perceptores.push_back(dietas);
    for (int i = 1; i <= 2; ++i) d.perceptores.push_back(perceptor(30000060 + i, "L", "1", std::to_string(i) + "00", ""));
    for (int i = 1; i <= 2; ++i) d.perceptores.push_back(perceptor(30000070 + i, "E", "", "6000", "2100"));
    for (int i = 1; i <= 2; ++i) d.perceptores.push_back(perceptor(30000080 + i, "F", "2", "900", "135"));
    // 12 + 6 + 5 + 3 + 2 + 2 = 30. Fatal, because the counts checked below depend on it.
    ASSERT_EQ(d.perceptores.size(), 30u);

    // The second row of a recipient offers the personal data already stored.
    cuadros->expectMessage("¿Desea recuperar sus datos personales?", ui::Answer::OK).titled(Titulo);
    // The whole script runs inside this call, with its error steps and pictures, and the list of
    // recipients comes back for the checks.
    F_PERCEPTOR_LISTA* lista = e2e::entrarDeclarante(ventana(), d);
    ASSERT_NE(lista, nullptr);
    testing_support::processEvents(20);
    // A QMdiArea puts each child in a frame of its own, a QMdiSubWindow, and it is the frame that
    // is maximized, not the list.
    auto* hija = qobject_cast<QMdiSubWindow*>(lista->parentWidget());
    ASSERT_NE(hija, nullptr);
    EXPECT_TRUE(hija->isMaximized()) << "the list is back under its last recipient, filling the window";
    EXPECT_TRUE(testing_support::saveScreenshot(ventana(), r.salida("perceptores.png")));

    // Rows and not persons: the recipient with arrears has two, so the 30 rows belong to 29
    // recipients.
    EXPECT_EQ(lista->grdPerceptores->lngNumRegistros(), 30);
    // The list checks each row by the rules again: none is marked.
    const grid::ctrlLista& filasVistas = *lista->grdPerceptores;
    int vistas = 0;
    // Goes through the rows on view only, from the first visible one. Those with nothing in column
    // 2 are blank and skipped; in the others column 1 holds the mark and must be empty.
    for (long fila = filasVistas.FirstRow(); fila < filasVistas.FirstRow() + filasVistas.Rows(); ++fila) {
        if (filasVistas.TextMatrix(fila, 2).empty()) continue;
        ++vistas;
        EXPECT_EQ(filasVistas.TextMatrix(fila, 1), "") << filasVistas.TextMatrix(fila, 2);
    }
    // Keeps the loop from passing without having checked anything. It asks for more than 10 and
    // not for 30 because only part of the list fits in the window.
    EXPECT_GT(vistas, 10);
    // The mended NIF was stored, not the one with the wrong control digit.
    EXPECT_EQ(valor("SELECT NIF FROM PRESENTADOR"), "B95000006");
    // The final "NO" is not a word but TIPO and TIPO_CONTACTO joined without a slash. In SQL a
    // null in any of the columns would make the whole result null, so this also checks that all
    // four are filled.
    EXPECT_EQ(valor("SELECT NIF || '/' || NIFREPRESENT10T || '/' || TIPO || TIPO_CONTACTO FROM RETENEDOR"),
              Declarante + "/" + dni(72000001) + "/NO");
    // 12 months of 1000.50 to 1110.50.
    EXPECT_EQ(valor("SELECT TIPO_RESUMEN || '/' || EJERCICIO || '/' || ENERO || '/' || TOTAL FROM RETENEDOR"),
              "S/2006/1000.5/12666");
    EXPECT_EQ(filas("SELECT CLAVE_PER || COUNT(*) FROM PERCEPTOR WHERE NIF_RET = '" + Declarante +
                    "' GROUP BY CLAVE_PER ORDER BY CLAVE_PER"),
              "A12|B6|E2|F2|G5|L3");
    // The row with a representative keeps the representative's NIF in NIF and the minor's name in
    // NOMBRE_REP.
    EXPECT_EQ(valor("SELECT NIF || '/' || NOMBRE_REP FROM PERCEPTOR WHERE COD_REP = '1'"),
              dni(30000020) + "/ARRIETA SOLOZABAL IKER");
    // The years are offered with the current one first, which is why the step above triggers entry
    // 2 for 2005.
    EXPECT_EQ(anios, (std::vector<std::string>{"2006", "2005"}));
    EXPECT_TRUE(certificado2005);
    // Only the certificate that was opened and accepted is stored; being offered 2006 in the menu
    // leaves no row.
    EXPECT_EQ(filas("SELECT EJERCICIO FROM M10T WHERE M10T_PER_NIF = '" + conAtrasos + "'"), "2005");
    // No scripted message is left over, so each one announced during the test was really shown.
    EXPECT_EQ(cuadros->unused().size(), 0u);
}

}  // namespace
