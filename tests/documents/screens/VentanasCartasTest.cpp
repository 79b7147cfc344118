// The letters driven through their windows from a stand-in host, as a user fills them.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <filesystem>
#include <optional>
#include <string>

#include "data/db/clsInterfazAlmacDAO36.h"
#include "documents/model/F_IMPRESORA.h"
#include "documents/model/ImpresionCartas.h"
#include "documents/model/PRINCIPAL.h"
#include "documents/model/clsRecurso.h"
#include "documents/model/clsRectificacion.h"
#include "documents/model/clsRequerimiento.h"
#include "documents/screens/F_ALEG_DOCU.h"
#include "documents/screens/F_CAB_REQ.h"
#include "documents/screens/F_IDENTIFICACION.h"
#include "documents/screens/F_LISTA.h"
#include "documents/screens/F_PERSONAS.h"
#include "documents/screens/F_RECTIF.h"
#include "documents/screens/F_RECURSO.h"
#include "documents/screens/F_REQUER.h"
#include "documents/screens/F_SOL_SUSPENSION.h"
#include "documents/screens/VentanasCartasQt.h"
#include "platform/vb/Clock.h"
#include "platform/qtui/FormControls.h"
#include "screens/runtime/FlexGrid.h"
#include "screens/runtime/clsControladorGrid.h"
#include "screens/runtime/ctlTextBox.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"
#include "support/qt/NextModalWindow.h"
#include "support/qt/PantallaX.h"
#include "support/qt/QtTestApplication.h"
#include "support/qt/Screenshot.h"
#include "support/qt/TeclasAcceso.h"
#include "support/qt/TextosQueCaben.h"
#include "support/qt/Teclado.h"

using namespace documentos;
namespace fs = std::filesystem;

namespace {

// The pictures go to a folder beside the test data, created here on demand so that callers need
// give just a file name.
std::string imagen(const std::string& nombre) {
    const fs::path carpeta = fs::path(TELVO_DATA_DIR).parent_path() / "pictures" / "documents";
    fs::create_directories(carpeta);
    return (carpeta / nombre).string();
}

// Reads the first column of the first row; both collections count from 1. A query without rows
// yields a marker text, so the comparison in the test fails readably instead of asking an empty
// result for an item.
std::string celda(const std::string& sql) {
    ResultadoConsulta r;
    EXPECT_TRUE(baseDatos().booRecuperarDatosSQL(sql, r, false));
    return r.empty() ? std::string("<none>") : r.item(1).item(1);
}

// Each test drives real windows over its own copy of the database. The windows store through the
// component, and the tests read the result back with celda. The scripted dialogs answer the
// message boxes, and the fixed clock makes 2006 the current year, on which the offered years
// depend.
class VentanasCartas : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::qtApplication();
        fs::create_directories(carpeta.path() / "_RU" / "_WMF");
        // The tests insert and update rows, so they work on a copy and leave the original database
        // as it was.
        fs::copy_file(std::string(TELVO_DATA_DIR) + "/RU06.MDB", carpeta.path() / "_RU" / "RU06.MDB");
        // The component is pointed at the temporary folder before it is initialised, so that it
        // starts on the copy.
        CarpetaComponente(carpeta.path());
        ASSERT_TRUE(booInicializar("REQ", "C"));
        UsarVentanasCartas();
    }
    // Runs before the fixture's members are destroyed, so the managers are released while the
    // temporary folder still exists.
    void TearDown() override { LiberarGestores(); }

    testing_support::TempDir carpeta;
    testing_support::ScopedScriptedDialogs dialogos;
    vb::FixedClock reloj{vb::Date::fromYMD(2006, 12, 20)};
};

// Follows one letter through its life. Storing the header opens the persons section, storing the
// persons opens the remaining ones, and the list finally returns the stored letter. Each block
// depends on the rows and the enabled buttons left by the one before.
TEST_F(VentanasCartas, AReplyIsFilledSectionBySectionStoredAndReopenedFromTheList) {
    clsRequerimiento carta;
    carta.colConceptos = {"Impuesto sobre la Renta. Modelo 190"};
    carta.strOrgano = "Servicio de Gestión";
    carta.lngSecuencia = 1;
    Persona contribuyente, representante;
    for (const auto& [clave, valor] : {std::pair{"NIF", "12345678Z"}, {"NOM", "ROBLEDO MENDI, ANE"},
                                       {"VIA", "KALE NAGUSIA"}, {"CPO", "480"}, {"MUN", "BILBO"}, {"PRO", "BIZKAIA"}})
        contribuyente.add(valor, clave);
    CompletarDatosPersona(contribuyente);

    F_REQUER ventana;
    ventana.Inicializar(carta, contribuyente, representante, "C", "190");
    ventana.show();
    EXPECT_EQ(ventana.windowTitle().toStdString(), "Contestación a requerimiento");
    // Until the header has been stored there is no row for the other sections to complete, so
    // their buttons start disabled.
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(ventana.cmd(i)->isEnabled()) << i;
    EXPECT_TRUE(ventana.cmd(0)->isEnabled());
    EXPECT_TRUE(testing_support::saveScreenshot(ventana, imagen("F_REQUER.png")));

    // The header: the concept, then the years of form 190 (this year chosen) and the periods.
    auto cabecera = testing_support::NextModalWindow::act([&](QWidget& w) {
        auto& f = dynamic_cast<F_CAB_REQ&>(w);
        EXPECT_EQ(f.cbo(0)->currentText(), "Impuesto sobre la Renta. Modelo 190");
        EXPECT_EQ(f.cbo(1)->count(), 4);
        EXPECT_EQ(f.cbo(1)->currentText(), "2006");
        EXPECT_EQ(f.cbo(2)->currentText(), "Anual");
        EXPECT_EQ(f.txt(0)->Text(), "Servicio de Gestión");
        EXPECT_FALSE(f.txt(0)->isEnabled());
        // The four years run from 2003, at index 0, to the current 2006. Choosing another one must
        // reach strEjercicio at once, without waiting for Aceptar.
        f.cbo(1)->setCurrentIndex(0);
        EXPECT_EQ(f.strEjercicio, "2003");
        EXPECT_TRUE(testing_support::saveScreenshot(f, imagen("F_CAB_REQ.png")));
        dialogos->expectMessage("Falta un dato obligatorio:\nNº de requerimiento");
        f.cmd(0)->click();
        // A failed validation leaves the window open, so the missing number can be typed and
        // accepted in the same visit.
        EXPECT_TRUE(f.isVisible());
        // The apostrophe checks that the number survives being written through SQL: it is read
        // back unchanged below, unlike the one in the allegations.
        f.txt(2)->Text("r-2006/'15");
        f.cmd(0)->click();
        EXPECT_TRUE(f.booAceptar);
    });
    ventana.cmd(0)->click();
    EXPECT_TRUE(cabecera.done());
    // With the header stored the letter is no longer a new one, and the persons button becomes
    // available.
    EXPECT_FALSE(ventana.booAlta());
    EXPECT_TRUE(ventana.cmd(1)->isEnabled());
    EXPECT_EQ(celda("SELECT NUM_REQ FROM REQUERIMIENTO WHERE SECUENCIA = 1"), "r-2006/'15");
    EXPECT_EQ(celda("SELECT EJERCICIO FROM REQUERIMIENTO WHERE SECUENCIA = 1"), "2003");

    // The persons: the handed taxpayer, a representative whose NIF is typed in lower case.
    auto personas = testing_support::NextModalWindow::act([&](QWidget& w) {
        auto& f = dynamic_cast<F_PERSONAS&>(w);
        EXPECT_EQ(f.txt(4)->Text(), "12345678Z");
        EXPECT_FALSE(f.txt(4)->isEnabled());
        // The taxpayer was handed over with the postal code "480"; the window shows it completed
        // to five digits.
        EXPECT_EQ(f.txt(9)->Text(), "00480");
        EXPECT_FALSE(f.txt(0)->isVisible());
        // The value is corrected when the focus leaves the field, not while it is being set. The
        // test therefore focuses the field, writes, and moves to another field before it looks.
        f.txt(14)->setFocus();
        f.txt(14)->Text("00000000t");
        f.txt(5)->setFocus();
        EXPECT_EQ(f.txt(14)->Text(), "00000000T");
        f.txt(19)->setFocus();
        f.txt(19)->Text("7");
        f.txt(15)->setFocus();
        // A short code is read as a province: 7 becomes 07 and is filled up with zeros to 07000.
        EXPECT_EQ(f.txt(19)->Text(), "07000");
        EXPECT_TRUE(testing_support::saveScreenshot(f, imagen("F_REQ_PERSONAS.png")));
        // 1 modulo 23 is 1, whose letter is R, so T is wrong here although it was right for
        // 00000000. The attempts that follow go through the rules in order: a wrong letter, the
        // taxpayer's own NIF, then the missing name.
        f.txt(14)->Text("00000001T");
        dialogos->expectMessage("El NIF no es correcto").titled("Contestación a Requerimiento");
        f.cmd(0)->click();
        // After a refusal the focus goes to the field that the failed rule names, here the
        // representative's NIF.
        EXPECT_EQ(QApplication::focusWidget(), f.txt(14));
        f.txt(14)->Text("12345678z");
        dialogos->expectMessage("no puede ser el del contribuyente");
        f.cmd(0)->click();
        f.txt(14)->Text("00000000T");
        dialogos->expectMessage("Falta un dato obligatorio:\nApellidos y nombre (representante)");
        f.cmd(0)->click();
        EXPECT_EQ(QApplication::focusWidget(), f.txt(15));
        // Completes the name, street, town and province. The postal code 07000 is still there from
        // the earlier step.
        for (const auto& [i, v] : {std::pair{15, "GESTORIA"}, {16, "PLAZA"}, {20, "GETXO"}, {21, "BIZKAIA"}})
            f.txt(i)->Text(v);
        f.cmd(0)->click();
        EXPECT_TRUE(f.booAceptar);
    });
    ventana.cmd(1)->click();
    EXPECT_TRUE(personas.done());
    for (int i = 2; i <= 4; ++i) EXPECT_TRUE(ventana.cmd(i)->isEnabled()) << i;
    EXPECT_EQ(celda("SELECT CON_CPO FROM REQUERIMIENTO WHERE SECUENCIA = 1"), "00480");
    // The representative is also stored in PERSONAS, found by the NIF in capitals and with the
    // completed postal code.
    EXPECT_EQ(celda("SELECT CPO FROM PERSONAS WHERE NIF = '00000000T'"), "07000");
    EXPECT_FALSE(carta.booPrimeraVez);

    // The allegations: ten thousand characters with quotes, stored with every apostrophe turned.
    std::string largo;
    while (QString::fromStdString(largo).size() < 9996) largo += "L'alegación \"uno\". ";
    // The length is counted through QString, where the accented letter counts once and not as two
    // UTF-8 bytes. 527 passes of 19 characters give 10013, and the ending makes 10017.
    largo += "Fin.";
    auto alegacion = testing_support::NextModalWindow::act([&](QWidget& w) {
        auto& f = dynamic_cast<F_ALEG_DOCU&>(w);
        EXPECT_EQ(f.windowTitle().toStdString(), "Alegaciones");
        f.txtMemo()->setPlainText(QString::fromStdString(largo));
        EXPECT_TRUE(testing_support::saveScreenshot(f, imagen("F_ALEG_DOCU.png")));
        f.cmd(0)->click();
    });
    ventana.cmd(2)->click();
    EXPECT_TRUE(alegacion.done());
    std::string esperado = largo;
    // One character is exchanged for another of the same size, so the stored text must keep its
    // length in bytes.
    for (char& c : esperado)
        if (c == '\'') c = '"';
    const std::string guardada = celda("SELECT CON_ALEG FROM REQUERIMIENTO WHERE SECUENCIA = 1");
    EXPECT_EQ(guardada.size(), esperado.size());
    // Compared as a condition, so that a mismatch does not print both long texts; the size check
    // above gives the first hint.
    EXPECT_TRUE(guardada == esperado);

    // The list of the taxpayer's letters gives back the stored one.
    auto lista = testing_support::NextModalWindow::act([&](QWidget& w) {
        auto& f = dynamic_cast<F_LISTA&>(w);
        EXPECT_EQ(f.controlador().Datos.count(), 1);
        // Row 0 of the grid holds the headings, so the first letter is in row 1, with the name in
        // column 1.
        EXPECT_EQ(f.grdLista()->TextMatrix(1, 1), "ROBLEDO MENDI, ANE");
        EXPECT_TRUE(f.cmd(2)->isEnabled());
        EXPECT_TRUE(testing_support::saveScreenshot(f, imagen("F_LISTA.png")));
        // Button 2 takes the selected letter and closes the list; the window and the letter must
        // then carry its sequence number.
        f.cmd(2)->click();
    });
    ventana.cmd(6)->click();
    EXPECT_TRUE(lista.done());
    EXPECT_EQ(ventana.lngSecuencia, 1);
    EXPECT_EQ(carta.lngSecuencia, 1);
}

// Starts with an empty taxpayer, so the persons are typed in full, and runs in Basque to check
// captions and messages in that language. Each section is first refused by one rule, then
// corrected and accepted in the same window.
TEST_F(VentanasCartas, AnAppealAsksForExactlyOneActAndAnAmountForItsGuarantee) {
    clsRecurso carta;
    carta.colConceptos = {"Modelo 190"};
    carta.lngSecuencia = 1;
    Persona contribuyente, representante;
    F_RECURSO ventana;
    ventana.Inicializar(carta, contribuyente, representante, "E", "190");
    ventana.show();
    EXPECT_EQ(ventana.windowTitle().toStdString(), "Berraztertzeko errekurtsoa");
    EXPECT_TRUE(testing_support::saveScreenshot(ventana, imagen("F_RECURSO_eus.png")));
    auto personas = testing_support::NextModalWindow::act([&](QWidget& w) {
        auto& f = dynamic_cast<F_PERSONAS&>(w);
        // The bank fields, 0 to 3, show for an appeal; the reply's persons window hides them.
        EXPECT_TRUE(f.txt(0)->isVisible());
        for (const auto& [i, v] : {std::pair{4, "12345678Z"}, {5, "ANE"}, {6, "KALEA"}, {9, "48001"}, {10, "BILBO"},
                                   {11, "BIZKAIA"}, {0, "2100"}, {1, "0418"}, {2, "46"}, {3, "0200051332"}})
            f.txt(i)->Text(v);
        EXPECT_TRUE(testing_support::saveScreenshot(f, imagen("F_RECU_PERSONAS_eus.png")));
        dialogos->expectMessage("Banku-datuak ez dira zuzenak");
        f.cmd(0)->click();
        // Correcting the control digits alone is enough, because the refusal kept the other fields
        // as they were typed.
        f.txt(2)->Text("45");
        f.cmd(0)->click();
        EXPECT_TRUE(f.booAceptar);
    });
    ventana.cmd(0)->click();
    EXPECT_TRUE(personas.done());
    EXPECT_TRUE(ventana.cmd(1)->isEnabled());

    auto identificacion = testing_support::NextModalWindow::act([&](QWidget& w) {
        auto& f = dynamic_cast<F_IDENTIFICACION&>(w);
        EXPECT_TRUE(f.txt(0)->isEnabled());
        f.txt(0)->Text("TRIBUNAL");
        f.txt(1)->Text("L-1");
        // The check boxes follow the order of the acts in the rules, so index 5 is the sanction
        // and 6 the others. The casts rely on "chk" naming check boxes.
        auto* sancion = static_cast<QCheckBox*>(qtui::findControl(f, "chk", 5));
        auto* otros = static_cast<QCheckBox*>(qtui::findControl(f, "chk", 6));
        sancion->setChecked(true);
        otros->setChecked(true);
        EXPECT_TRUE(testing_support::saveScreenshot(f, imagen("F_IDENTIFICACION_eus.png")));
        dialogos->expectMessage("egintza bakar bat");
        f.cmd(0)->click();
        // The rule blames the group and names its first act, so the focus goes to box 0 and not to
        // one of the two that were ticked.
        EXPECT_EQ(QApplication::focusWidget(), qtui::findControl(f, "chk", 0));
        otros->setChecked(false);
        f.cmd(0)->click();
        EXPECT_TRUE(f.booAceptar);
    });
    ventana.cmd(1)->click();
    EXPECT_TRUE(identificacion.done());
    EXPECT_EQ(celda("SELECT SANCION FROM RECURSO WHERE SECUENCIA = 1"), "S");

    auto suspension = testing_support::NextModalWindow::act([&](QWidget& w) {
        auto& f = dynamic_cast<F_SOL_SUSPENSION&>(w);
        // Ticking a guarantee while the amount is empty counts as an amount of zero, which the
        // rule refuses.
        static_cast<QCheckBox*>(qtui::findControl(f, "chk", 1))->setChecked(true);
        EXPECT_TRUE(testing_support::saveScreenshot(f, imagen("F_SOL_SUSPENSION_eus.png")));
        dialogos->expectMessage("zenbatekoa ezin da zero izan");
        f.cmd(0)->click();
        EXPECT_EQ(QApplication::focusWidget(), qtui::findControl(f, "txt", 0));
        static_cast<ctlTextBox*>(qtui::findControl(f, "txt", 0))->Text("1500,50");
        f.cmd(0)->click();
        EXPECT_TRUE(f.booAceptar);
    });
    ventana.cmd(4)->click();
    EXPECT_TRUE(suspension.done());
    // The amount is read back as a number written with a decimal comma, so the last zero typed in
    // "1500,50" is gone.
    EXPECT_EQ(celda("SELECT IMP_GARAN FROM RECURSO WHERE SECUENCIA = 1"), "1500,5");
}

}  // namespace

namespace {

// The concept decides the years, and the year decides the periods. The current year is chosen when
// the form has it; in 2009 the choice falls on 2007, the latest one. With no concepts the form
// handed to Inicializar, 190, still fills both lists.
TEST_F(VentanasCartas, TheHeaderCascadeOffersTheYearsAndPeriodsOfTheForm) {
    // A stands for the annual period, T for the four quarters and M for the twelve months. T is
    // inserted before A for 2007, yet the list must show the annual period first.
    baseDatos().Dtb()->execute("INSERT INTO MOD_EJ_PER VALUES ('190', 2007, 'T'), ('190', 2007, 'A'), ('110', 2005, 'M')");
    struct Caso {
        std::vector<std::string> conceptos;
        bool variosModelos;
        int ano;                      // the clock's year
        const char* concepto;         // concept to choose after opening ("" keeps the first)
        const char* anoElegido;
        std::vector<std::string> periodos;
    } casos[] = {
        {{"Modelo 190"}, false, 2006, "", "2006", {"Anual"}},
        {{"Modelo 190"}, false, 2009, "", "2007", {"Anual", "Primer trimestre", "Segundo trimestre", "Tercer trimestre",
                                                   "Cuarto trimestre"}},
        {{}, false, 2005, "", "2005", {"Anual"}},
        {{"Modelo 190", "Modelo 110"}, true, 2006, "Modelo 110", "2005",
         {"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio", "Agosto", "Septiembre", "Octubre",
          "Noviembre", "Diciembre"}},
    };
    for (const Caso& c : casos) {
        // Replaces the fixture's clock for one case and must exist before the window is
        // initialised, since the year is chosen then.
        vb::FixedClock otroReloj(vb::Date::fromYMD(c.ano, 6, 1));
        clsRequerimiento carta;
        carta.colConceptos = c.conceptos;
        carta.booVariosModelos = c.variosModelos;
        carta.lngSecuencia = 1;
        F_CAB_REQ f;
        f.Inicializar(carta, "C", "190", true);
        f.show();
        // A concept missing from the list would give index -1 and clear the selection, and the
        // checks that follow would then fail.
        if (*c.concepto) f.cbo(0)->setCurrentIndex(f.cbo(0)->findText(c.concepto));
        EXPECT_EQ(f.cbo(1)->currentText().toStdString(), c.anoElegido) << c.ano << c.concepto;
        std::vector<std::string> periodos;
        for (int i = 0; i < f.cbo(2)->count(); ++i) periodos.push_back(f.cbo(2)->itemText(i).toStdString());
        EXPECT_EQ(periodos, c.periodos) << c.ano << c.concepto;
        // strPeriodo keeps the code behind the chosen entry, as text, and not its caption.
        EXPECT_EQ(f.strPeriodo, std::to_string(f.cbo(2)->currentData().toInt()));
        f.close();
    }
}

}  // namespace

namespace {

// In SQL a doubled apostrophe stands for one, so letters 1 and 3 belong to the NIF X'1 and letter
// 2 to someone else. The list receives the NIF with its single apostrophe and must find those two.
TEST_F(VentanasCartas, TheListShowsTheLettersOfTheTaxpayerWhoseNifItIsGivenAsTyped) {
    baseDatos().Dtb()->execute(
        "INSERT INTO REQUERIMIENTO (SECUENCIA, CON_NIF, CON_NOM, PERIODO) VALUES "
        "(1, 'X''1', 'ZUBIA, ANE', '0'), (2, '12345678Z', 'ARANA, MIKEL', '0'), (3, 'X''1', 'ABAD, JON', '1')");
    F_LISTA lista;
    lista.Inicializar(false, true, false, "X'1", "Contestación a requerimiento", "C");
    lista.show();
    ASSERT_EQ(lista.controlador().Datos.count(), 2);
    // The list opens sorted by name: ABAD comes before ZUBIA although it was inserted later. Row 2
    // is therefore ZUBIA's letter, whose period 0 reads "Anual".
    EXPECT_EQ(lista.grdLista()->TextMatrix(1, 1), "ABAD, JON");
    EXPECT_EQ(lista.grdLista()->TextMatrix(2, 4), "Anual");
    // The caption names the order that a click would bring, so it changes with each change of
    // order.
    EXPECT_EQ(lista.cmd(1)->text().toStdString(), "&Ordenar por NIF");
    lista.cmd(1)->click();
    EXPECT_EQ(lista.cmd(1)->text().toStdString(), "&Ordenar por nombre");
    lista.close();

    F_LISTA ninguna;
    // The quotes inside this NIF are plain text to compare. No letter has such a NIF, so the count
    // is 0 although the table holds three rows.
    ninguna.Inicializar(false, true, false, "' OR '1'='1", "", "C");
    ninguna.show();
    EXPECT_EQ(ninguna.controlador().Datos.count(), 0);
    // With nothing to choose, the button that returns a letter stays disabled.
    EXPECT_FALSE(ninguna.cmd(2)->isEnabled());
    ninguna.close();
}

}  // namespace

namespace {

TEST_F(VentanasCartas, LeavingTheListWithoutAChoiceChangesNothing) {
    clsRequerimiento carta;
    // A number unlike the window's own 0, so that a change to either one would show after the list
    // closes.
    carta.lngSecuencia = 5;
    Persona contribuyente, representante;
    F_REQUER ventana;
    ventana.Inicializar(carta, contribuyente, representante, "C", "190");
    ventana.show();
    // Button 3 leaves the list without choosing a letter.
    auto lista = testing_support::NextModalWindow::act([](QWidget& w) { dynamic_cast<F_LISTA&>(w).cmd(3)->click(); });
    ventana.cmd(6)->click();
    EXPECT_TRUE(lista.done());
    EXPECT_EQ(ventana.lngSecuencia, 0);
    EXPECT_EQ(carta.lngSecuencia, 5);
    EXPECT_TRUE(carta.booPrimeraVez);
    // The window is still at a new letter, so the sections after the header remain closed.
    EXPECT_TRUE(ventana.booAlta());
    EXPECT_FALSE(ventana.cmd(1)->isEnabled());
}

}  // namespace

namespace {

// The digits are read as a number. Zero or text without digits gives an empty code, one digit is
// taken as a province, and three or four are filled with zeros on the left: 480 becomes 00480.
// "00007" is the number 7 and so gives 07000. Six digits are left as they are.
TEST(CodigoPostalCarta, ThePostalCodeShownIsTheCodeStored) {
    for (const auto& [tecleado, guardado] :
         {std::pair{"", ""}, {"0", ""}, {"00000", ""}, {"abc", ""}, {"7", "07000"}, {"00007", "07000"},
          {"480", "00480"}, {"1001", "01001"}, {" 48001 ", "48001"}, {"123456", "123456"}}) {
        EXPECT_EQ(strNormalizarCodigoPostal(tecleado), guardado) << tecleado;
        // Normalising a stored code again must not change it, or a letter would alter each time it
        // was reopened and saved.
        EXPECT_EQ(strNormalizarCodigoPostal(guardado), guardado) << tecleado;
    }
}

}  // namespace

namespace {

// The window of a letter and each window its sections open, in both languages: captions fit
// their controls by the font's metrics, access keys are unique, and under a real X server
// each is kept as a picture in build/pictures/documents/.
void revisarVentana(QWidget& w, const std::string& nombre) {
    SCOPED_TRACE(nombre);
    w.activateWindow();
    // Gives the window time to be laid out and painted before its controls are measured.
    testing_support::processEvents(100);
    // The offending texts are joined and compared with an empty string, so a failure prints the
    // captions themselves and not just how many there are.
    EXPECT_EQ(testing_support::textosQueNoCaben(w).join("\n").toStdString(), "");
    EXPECT_EQ(testing_support::teclasRepetidas(w).join("\n").toStdString(), "");
    if (QGuiApplication::platformName() == "xcb") {
        EXPECT_TRUE(testing_support::saveScreenshot(w, imagen(nombre + ".png")));
    }
}

// Works for a letter window that numbers its sections from button 0. secciones is their count, and
// idioma is "C" or "E".
template <class Ventana, class Carta>
void revisarCarta(const std::string& nombre, int secciones, const std::string& idioma) {
    Carta carta;
    carta.colConceptos = {"Impuesto sobre la Renta. Modelo 190"};
    carta.lngSecuencia = 1;
    Persona contribuyente, representante;
    Ventana ventana;
    ventana.Inicializar(carta, contribuyente, representante, idioma, "190");
    ventana.show();
    const std::string sufijo = idioma == "C" ? "_cas" : "_eus";
    revisarVentana(ventana, nombre + sufijo);
    // Each section, the list of stored letters last.
    std::vector<int> botones;
    for (int i = 0; i < secciones; ++i) botones.push_back(i);
    // The list's button comes two places after the last section's number plus one: button 6 for a
    // letter with four sections and 7 for one with five.
    botones.push_back(secciones + 2);
    for (int i : botones) {
        std::string abierta;
        auto seccion = testing_support::NextModalWindow::act([&](QWidget& w) {
            // The name of the window that opened goes into its picture's name and the failure
            // trace, so sections are told apart without a table here.
            abierta = w.objectName().toStdString();
            revisarVentana(w, nombre + "_" + abierta + sufijo);
            // Closed without accepting, so the section's mandatory data need not be filled in.
            w.close();
        });
        // The sections normally wait for earlier ones to be stored. Enabling the button by hand
        // lets each window open on an empty letter.
        ventana.cmd(i)->setEnabled(true);
        ventana.cmd(i)->click();
        // Fails if the click opened no window, in which case the checks inside the action would
        // not have run at all.
        EXPECT_TRUE(seccion.done()) << nombre << " " << i;
    }
    ventana.close();
}

TEST_F(VentanasCartas, TheirCaptionsFitAndTheirAccessKeysAreUniqueInBothLanguages) {
    for (const std::string idioma : {"C", "E"}) {
        // A reply and a rectification have four sections, while an appeal has five.
        revisarCarta<F_REQUER, clsRequerimiento>("F_REQUER", 4, idioma);
        revisarCarta<F_RECTIF, clsRectificacion>("F_RECTIF", 4, idioma);
        revisarCarta<F_RECURSO, clsRecurso>("F_RECURSO", 5, idioma);
    }
}

TEST_F(VentanasCartas, TabGoesThroughThePersonsRowByRowAndLeavingAPostalCodeShowsTheCodeStored) {
    clsRecurso carta;
    carta.lngSecuencia = 1;
    Persona contribuyente, representante;
    F_PERSONAS f;
    f.Inicializar(carta, "RECURSO", "C", true, "PERSONA_RECURRENTE_RECURSO", "PERSONA_REPRESENTANTE_RECURSO",
                  "RECURSO_REPOSICION", "F_RECU_PERSONAS", "RECU_REC_", "RECU_REP_", true, contribuyente, representante);
    f.show();
    f.activateWindow();
    testing_support::processEvents(50);
    // The walk starts at the taxpayer's NIF, the first field in the expected order.
    f.txt(4)->setFocus();
    std::vector<int> orden;
    // Stops on reaching button 1, which is not recorded. The limit of 40, above the 29 expected
    // stops, ends the loop if Tab goes round without getting there.
    for (int n = 0; n < 40 && QApplication::focusWidget() != f.cmd(1); ++n) {
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        // Just the index is kept, so the 0 at the end of the expected list is button 0, while the
        // earlier 0 is a bank field. Fields 24 to 27 were numbered outside the row order and show
        // that Tab follows the rows, not the numbers.
        orden.push_back(qtui::controlIndex(*foco));
        QTest::keyClick(foco, Qt::Key_Tab);
    }
    // The taxpayer's rows, the bank row, the representative's rows, then Aceptar.
    EXPECT_EQ(orden, (std::vector<int>{4, 5, 6, 7, 24, 8, 25, 9, 10, 11, 12, 13, 0, 1, 2, 3, 14, 15, 16, 17, 26, 18, 27,
                                       19, 20, 21, 22, 23, 0}));
    for (const auto& [tecleado, mostrado] : {std::pair{"1001", "01001"}, {"7", "07000"}, {"abc", ""}}) {
        // The field is typed in three times in a row, so each result must replace the previous
        // one; "abc" has to leave it empty.
        testing_support::escribir(*f.txt(9), tecleado);
        EXPECT_EQ(f.txt(9)->Text(), mostrado) << tecleado;
    }
    f.close();
}

// The print options a letter window asks for open centred on it, wherever the user left it, and
// show a whole date in either language. Under tests/support/xvfb-openbox-run the window manager
// frames both windows, whose frames are read from the X server (the widget's own frame is
// only what Qt heard at its last move, which may be from before the frame was given), and the
// screen is kept as a picture in build/pictures/documents/.
TEST_F(VentanasCartas, ThePrintOptionsOpenCentredOnTheirLetterWindowWithTheWholeDate) {
    setenv("TELVO_WINDIR", carpeta.path().c_str(), 1);
    // Filled just under a real X server. The helpers below test it and fall back on Qt's own
    // geometry when it is empty, so the test also runs on other platforms.
    std::optional<testing_support::PantallaX> x;
    if (QGuiApplication::platformName() == "xcb") x.emplace();
    const auto enmarcada = [&x](const QWidget& w) {
        return w.isVisible() && (!x || x->enmarcada(static_cast<testing_support::VentanaX>(w.winId())));
    };
    const auto marco = [&x](const QWidget& w) {
        return x ? x->marco(static_cast<testing_support::VentanaX>(w.winId())) : w.frameGeometry();
    };
    // The distance between the centres on the worse of the two axes: centres 3 pixels apart across
    // and 1 down give 3.
    const auto lejos = [](const QRect& a, const QRect& b) {
        return std::max(std::abs(a.center().x() - b.center().x()), std::abs(a.center().y() - b.center().y()));
    };
    for (const std::string idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        clsRequerimiento carta;
        carta.lngSecuencia = 1;
        Persona contribuyente, representante;
        F_REQUER ventana;
        ventana.Inicializar(carta, contribuyente, representante, idioma, "190");
        ventana.show();
        // The frame's width is needed to place the window, so the test waits until the window
        // manager has added it.
        ASSERT_TRUE(testing_support::processEventsUntil([&] { return enmarcada(ventana); }, 15000));
        testing_support::processEvents(100);
        // Left by the user near the top right, well away from the screen's centre and corner.
        const QRect pantalla = QGuiApplication::primaryScreen()->availableGeometry();
        // Leaves 120 pixels free to the right of the frame. With a right edge at 1279 and a frame
        // 700 wide, the window goes to x = 459.
        const QPoint sitio(pantalla.right() - marco(ventana).width() - 120, pantalla.top() + 90);
        ventana.move(sitio);
        ventana.activateWindow();
        // Moving and activating are requests that the window manager carries out later, so both
        // are awaited, with 2 pixels of tolerance in the position.
        ASSERT_TRUE(testing_support::processEventsUntil(
            [&] { return ventana.isActiveWindow() && (marco(ventana).topLeft() - sitio).manhattanLength() <= 2; },
            15000))
            << testing_support::texto(marco(ventana));

        // Registered here but run further down, when booRecuperarDatosImpresion opens the options
        // and waits for them.
        auto opciones = testing_support::NextModalWindow::act([&](QWidget& w) {
            auto& f = dynamic_cast<F_IMPRESORA&>(w);
            // Framed and placed again by then; a loaded machine may take its time.
            testing_support::processEventsUntil(
                [&] { return enmarcada(f) && lejos(marco(f), marco(ventana)) <= 2; }, 15000);
            testing_support::processEvents(100);
            // The wait above may end by running out of time, and its result is not used. This
            // measurement, taken after things settle, is the one that decides.
            EXPECT_LE(lejos(marco(f), marco(ventana)), 2)
                << "the options' frame " << testing_support::texto(marco(f)) << ", the letter's "
                << testing_support::texto(marco(ventana));

            // The whole date in the field's room.
            QLineEdit& fecha = *f.txtFecha();
            const QString hoy = idioma == "E" ? "2026/12/29" : "29/12/2026";
            // The date the dialog proposes must already be a whole one: two digits, two digits,
            // four digits and two separators make ten characters.
            EXPECT_EQ(fecha.text().size(), 10) << fecha.text().toStdString();
            fecha.setText(hoy);
            // Measured with a date of the test's own in the language's order, so the result does
            // not depend on the day the dialog proposes.
            EXPECT_EQ(testing_support::faltaEnCampo(fecha, hoy), 0) << hoy.toStdString();
            EXPECT_EQ(testing_support::textosQueNoCaben(f).join("\n").toStdString(), "");
            // No two controls share room, in the frame or on the dialog.
            for (QWidget* padre : {static_cast<QWidget*>(&f), fecha.parentWidget()})
                EXPECT_EQ(testing_support::controlesQueSeSolapan(*padre).join("\n").toStdString(), "");
            fecha.setCursorPosition(fecha.text().size());  // the caret at its end, as after typing
            testing_support::processEvents(100);
            // The whole screen is taken, not the dialog alone, so the picture shows both windows
            // and their positions.
            if (x)
                QGuiApplication::primaryScreen()->grabWindow(0).save(
                    QString::fromStdString(imagen("F_IMPRESORA-F_REQUER_" + idioma + ".png")));
            f.cmdCancelar()->click();
        });
        std::string localidad, dia, impresora;
        std::int16_t copias = 0;
        // Returns once the action above has pressed Cancelar, and cancelling is what makes the
        // result false. done() is checked afterwards because the action runs inside this call.
        EXPECT_FALSE(booRecuperarDatosImpresion(idioma, localidad, dia, impresora, copias));
        EXPECT_TRUE(opciones.done());
        ventana.close();
    }
    unsetenv("TELVO_WINDIR");
}

}  // namespace
