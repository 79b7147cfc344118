// The recipient chooser offscreen: ticks and the current line survive a change of order,
// the ticked rows come back in the order of the list, and an empty choice is refused.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <filesystem>

#include "CertificadoFixture.h"
#include "main/cert10t/F_ELEGIR_PERCEPTORES.h"
#include "platform/qtui/FormControls.h"
#include "platform/qtui/OrdenTextos.h"
#include "screens/runtime/clsGestorPantallas.h"
#include "support/qt/QtTestApplication.h"
#include "support/qt/Screenshot.h"
#include "support/qt/TextosQueCaben.h"
#include "support/qt/ValoresConMarcas.h"

namespace {

using cert10t_test::Certificado;

// Puts three recipients in four payment rows behind the chooser. Two share a NIF and differ just
// in COD_REP, so a line is identified by the pair and not by the NIF.
class ElegirPerceptores : public Certificado {
protected:
    ElegirPerceptores() {
        // Qt needs its application object before the first widget is constructed, so this comes
        // ahead of any call to abrir.
        testing_support::qtApplication();
        EXPECT_TRUE(pantallas.booCargarGestorPantallas(e.catalogo));
        // Two rows for one recipient, who must still take up a single line in the list.
        filas("87654321X", "0", {{"A", 0, 0, {{"IMP_PERC_INT", "1"}}}, {"A", 0, 0, {{"IMP_PERC_INT", "2"}}}});
        filas("11111111H", "0", {{"A", 0, 0, {{"IMP_PERC_INT", "1"}}}});
        filas("87654321X", "1", {{"A", 0, 0, {{"IMP_PERC_INT", "1"}}}});
    }

    // Fills in the form's public fields before showing it, then lets the pending events run so
    // that a test finds the window in its settled state. A NIF without rows opens an empty list.
    std::unique_ptr<F_ELEGIR_PERCEPTORES> abrir(const std::string& nif = NifRet, const std::string& idioma = "C") {
        auto f = std::make_unique<F_ELEGIR_PERCEPTORES>(*e.s, pantallas);
        f->strIdioma = idioma;
        f->strNifRetenedor = nif;
        f->strNombreRetenedor = "EMPRESA DECLARANTE SA";
        f->show();
        testing_support::processEvents();
        return f;
    }
    static std::vector<std::string> lineas(F_ELEGIR_PERCEPTORES& f, bool soloMarcadas = false) {
        std::vector<std::string> l;
        for (int i = 0; i < f.LstElegir->count(); ++i)
            if (!soloMarcadas || f.LstElegir->item(i)->checkState() == Qt::Checked)
                l.push_back(f.LstElegir->item(i)->text().toStdString());
        return l;
    }
    // Joins columns 1 to 3 of each chosen row, which are NIF, COD_REP and name, as in
    // "87654321X/1/REPRESENTADO 1". The code keeps the two lines with one NIF distinguishable.
    static std::vector<std::string> elegidos(const F_ELEGIR_PERCEPTORES& f) {
        std::vector<std::string> l;
        for (const FilaConsulta& fila : f.colNifsSeleccionados) l.push_back(fila.item(1) + "/" + fila.item(2) + "/" + fila.item(3));
        return l;
    }

    clsGestorPantallas pantallas;
    const std::string garcia = "87654321X GARCIA LOPEZ ANE", oneill = "11111111H O'NEILL MIKEL",
                      representado = "87654321X REPRESENTADO 1";
};

TEST_F(ElegirPerceptores, TicksAndTheCurrentLineSurviveAChangeOfOrder) {
    auto f = abrir();
    EXPECT_EQ(f->windowTitle().toStdString(), "Selección de perceptores");
    EXPECT_EQ(f->Lbl[0]->text().toStdString(), "Declarante  12345678Z - EMPRESA DECLARANTE SA");
    // The list opens in name order: GARCIA, O'NEILL, REPRESENTADO.
    ASSERT_EQ(lineas(*f), (std::vector<std::string>{garcia, oneill, representado}));
    // One NIF with two representative codes: two lines, ticked apart.
    f->LstElegir->item(0)->setCheckState(Qt::Checked);
    f->LstElegir->item(2)->setCheckState(Qt::Checked);
    f->LstElegir->setCurrentRow(2);
    testing_support::saveScreenshot(*f, (std::filesystem::temp_directory_path() / "F_ELEGIR_PERCEPTORES.png").string());

    // Opt[1] orders by NIF, which moves 11111111H to the top and pushes garcia from row 0 to row
    // 1.
    f->Opt[1]->click();
    EXPECT_EQ(lineas(*f), (std::vector<std::string>{oneill, garcia, representado}));
    // The ticks were set on rows 0 and 2 and now sit on 1 and 2, so they follow the recipient and
    // not the position.
    EXPECT_EQ(lineas(*f, true), (std::vector<std::string>{garcia, representado}));
    EXPECT_EQ(f->LstElegir->currentRow(), 2);
    // The represented recipient is last in both orders, so row 2 alone would not prove that the
    // current line moves along. Garcia does change place, from row 1 back to row 0.
    f->LstElegir->setCurrentRow(1);
    f->Opt[0]->click();
    EXPECT_EQ(lineas(*f, true), (std::vector<std::string>{garcia, representado}));
    EXPECT_EQ(f->LstElegir->currentRow(), 0);

    f->Cmd[0]->click();
    EXPECT_TRUE(f->booAceptado);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(elegidos(*f), (std::vector<std::string>{"87654321X/0/GARCIA LOPEZ ANE", "87654321X/1/REPRESENTADO 1"}));
}

TEST_F(ElegirPerceptores, SelectAllHandsOverEveryRecipientInTheOrderShown) {
    auto f = abrir();
    f->Opt[1]->click();
    // Cmd[2] ticks the lines but leaves the window open; the choice is handed over just when
    // Cmd[0] is clicked.
    f->Cmd[2]->click();
    EXPECT_TRUE(f->isVisible());
    f->Cmd[0]->click();
    // Here the NIF order is in force, so O'NEILL comes first, whereas the name order would start
    // with GARCIA.
    EXPECT_EQ(elegidos(*f), (std::vector<std::string>{"11111111H/0/O'NEILL MIKEL", "87654321X/0/GARCIA LOPEZ ANE",
                                                      "87654321X/1/REPRESENTADO 1"}));
}

TEST_F(ElegirPerceptores, AnEmptyChoiceIsRefusedUntilCancel) {
    auto f = abrir("99999999R");
    EXPECT_EQ(f->LstElegir->count(), 0);
    // The expected message is registered before the click that raises it, since the dialog is
    // answered from the script and not by a user.
    dialogos->expectMessage("No ha seleccionado ningún perceptor").titled("Selección de perceptores");
    f->Cmd[0]->click();
    EXPECT_FALSE(f->booAceptado);
    // Refusal leaves the chooser open so the user can still choose or cancel; Cmd[1] then closes
    // it as rejected with nothing selected.
    EXPECT_TRUE(f->isVisible());
    f->Cmd[1]->click();
    EXPECT_FALSE(f->booAceptado);
    EXPECT_EQ(f->result(), QDialog::Rejected);
    EXPECT_TRUE(f->colNifsSeleccionados.empty());
}

// A declarant's name that another account wrote as markup shows as written in the heading, and
// no file it points at is opened.
TEST_F(ElegirPerceptores, TheDeclarantsNameShowsAsWritten) {
    // One watched FIFO serves all the cases, so the single check after the loop covers each name
    // tried.
    testing_support::FifoVigilado fifo;
    for (const auto& [caso, valor] : testing_support::valoresConMarcas(fifo)) {
        SCOPED_TRACE(caso);
        // Built directly instead of through abrir, so strIdioma keeps the form's default value.
        auto f = std::make_unique<F_ELEGIR_PERCEPTORES>(*e.s, pantallas);
        f->strNifRetenedor = NifRet;
        f->strNombreRetenedor = valor;
        f->show();
        testing_support::processEvents();
        testing_support::muestraComoSeEscribe(*f, valor);
        EXPECT_EQ(f->Lbl[0]->text().toStdString(), "Declarante  12345678Z - " + valor);
    }
    EXPECT_FALSE(fifo.abierto()) << "the chooser opened the image the name points at";
}

// By name the chooser lists its recipients as a Spanish list does, as the recipient query's list
// sorts them by name: accents, Ü and case weigh nothing before the letters that follow, and Ñ
// comes between N and O; a represented recipient by its represented person's name.
TEST_F(ElegirPerceptores, ByNameTheListIsInTheSpanishOrderOfTheRecipientQueryInBothLanguages) {
    // A declarant of its own keeps the fixture's three recipients out of the list under test.
    const std::string declarante = "A13585625";
    e.base().execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('" + declarante + "', 'OTRA EMPRESA SA')");
    e.base().execute("INSERT INTO RETENEDOR (NIF) VALUES ('" + declarante + "')");
    // Inserted in NIF order, which differs from the name order expected. Plain byte order would
    // fail as well: it puts "arregi" and the names starting with Á or Ñ after ZABALA.
    const std::vector<std::pair<std::string, std::string>> personas = {
        {"00000001R", "ZABALA ETXEBERRIA JON"}, {"00000002W", "ÑUÑEZ GOMEZ ANA"},   {"00000003A", "arregi lasa miren"},
        {"00000004G", "NUNO PEREZ LUIS"},       {"00000005M", "ÁLVAREZ ROS ANE"},   {"00000006Y", "GUZMAN RIOS EVA"},
        {"00000007F", "GÜEMES SAINZ IKER"},     {"00000008P", "NUÑEZ DIAZ PABLO"},  {"00000009D", "OCHOA MUÑOZ IRENE"},
        {"00000010X", "ALVAREZ SAEZ BEÑAT"}};
    for (std::size_t i = 0; i < personas.size(); ++i) {
        const auto& [nif, nombre] = personas[i];
        e.base().execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('" + nif + "', '" + nombre + "')");
        // Numbering goes on from the four rows the constructor wrote, so these get 5 to 14 and no
        // row number is repeated.
        e.base().execute("INSERT INTO PERCEPTOR (COD_PER, NIF_RET, NIF, COD_REP, CLAVE_PER) VALUES (" +
                         std::to_string(++codPer) + ", '" + declarante + "', '" + nif + "', '0', 'A')");
    }
    e.base().execute("INSERT INTO PERCEPTOR (COD_PER, NIF_RET, NIF, COD_REP, NOMBRE_REP, CLAVE_PER) VALUES (" +
                     std::to_string(++codPer) + ", '" + declarante + "', '00000001R', '1', 'IBÁÑEZ URIA ENEKO', 'A')");
    // Neighbours that test a rule: ROS before SAEZ once Á equals A, GÜEMES before GUZMAN because E
    // precedes Z, and NUNO before NUÑEZ because Ñ follows N.
    const std::vector<std::string> espanol = {
        "ÁLVAREZ ROS ANE", "ALVAREZ SAEZ BEÑAT", "arregi lasa miren", "GÜEMES SAINZ IKER", "GUZMAN RIOS EVA",
        "IBÁÑEZ URIA ENEKO", "NUNO PEREZ LUIS",  "NUÑEZ DIAZ PABLO",  "ÑUÑEZ GOMEZ ANA",   "OCHOA MUÑOZ IRENE",
        "ZABALA ETXEBERRIA JON"};
    // Checks the expected list itself against compararTextos first, so the literal order above and
    // the shared comparison cannot drift apart unnoticed.
    EXPECT_TRUE(std::is_sorted(espanol.begin(), espanol.end(), [](const std::string& a, const std::string& b) {
        return qtui::compararTextos(QString::fromStdString(a), QString::fromStdString(b)) < 0;
    })) << "the recipient query's list sorts them so";
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        auto f = abrir(declarante, idioma);
        // The list already opens by name, so switching to NIF order and back makes the change of
        // order itself produce the sorting that is checked.
        f->Opt[1]->click();
        f->Opt[0]->click();
        std::vector<std::string> nombres;
        // A NIF holds no space, so cutting after the first one leaves the whole name, spaces
        // included.
        for (const std::string& linea : lineas(*f)) nombres.push_back(linea.substr(linea.find(' ') + 1));
        EXPECT_EQ(nombres, espanol);
        // The picture is an extra for the eye and decides nothing; on other platforms the test
        // runs the same without it.
        if (QGuiApplication::platformName() == "xcb")
            testing_support::saveScreenshot(
                *f, (std::filesystem::temp_directory_path() / ("F_ELEGIR_PERCEPTORES_nombres_" + std::string(idioma) + ".png")).string());
    }
}

// The captions in either language fit their controls and no two controls share room; under a
// real X server the chooser is kept as a picture of each language.
TEST_F(ElegirPerceptores, EveryCaptionFitsAndNoControlsOverlapInEitherLanguage) {
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        auto f = abrir(NifRet, idioma);
        // Joining the offending captions and comparing with an empty text makes a failure print
        // which ones do not fit.
        EXPECT_EQ(testing_support::textosQueNoCaben(*f).join("\n").toStdString(), "");
        std::vector<QWidget*> controles;
        // Just direct children are compared, because a nested widget lies inside its parent and
        // would count as an overlap. Hidden controls take no visible room and are left out.
        for (QWidget* c : f->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (c->isVisible()) controles.push_back(c);
        // Starting j at i + 1 tests each pair once and never a control against itself. Controls
        // that merely touch pass: spans of 0 to 9 and 10 to 19 do not intersect.
        for (std::size_t i = 0; i < controles.size(); ++i)
            for (std::size_t j = i + 1; j < controles.size(); ++j)
                EXPECT_FALSE(controles[i]->geometry().intersects(controles[j]->geometry()))
                    << controles[i]->objectName().toStdString() << " " << qtui::controlIndex(*controles[i]) << " and "
                    << controles[j]->objectName().toStdString() << " " << qtui::controlIndex(*controles[j]);
        // The language code in the name stops the second picture from overwriting the first.
        const std::string foto = "F_ELEGIR_PERCEPTORES_" + std::string(idioma) + ".png";
        if (QGuiApplication::platformName() == "xcb")
            testing_support::saveScreenshot(*f, (std::filesystem::temp_directory_path() / foto).string());
    }
}

}  // namespace
