// A letter of the documents component as the menu opens it: a reply to a requirement filled
// section by section, stored in the program folder's documents database, found again in the
// list of stored letters and printed to PDF.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <filesystem>

#include "Recorrido.h"
#include "documents/model/F_IMPRESORA.h"
#include "documents/screens/F_ALEG_DOCU.h"
#include "documents/screens/F_CAB_REQ.h"
#include "documents/screens/F_LISTA.h"
#include "documents/screens/F_PERSONAS.h"
#include "documents/screens/F_REQUER.h"
#include "main/shell/Mdi.h"
#include "main/shell/ProgramaPrincipal.h"
#include "platform/db/Database.h"
#include "screens/runtime/FlexGrid.h"
#include "screens/runtime/clsControladorGrid.h"
#include "screens/runtime/ctlTextBox.h"
#include "support/PdfInspection.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/qt/Screenshot.h"

namespace {

namespace fs = std::filesystem;
using namespace documentos;

// Points printing at a folder for as long as the object lives. The destructor also runs when an
// ASSERT leaves the test early, so the setting does not reach later tests; it removes the variable
// and does not bring back an earlier value.
struct EntornoImpresion {
    explicit EntornoImpresion(const std::string& carpeta) { setenv("TELVO_PRINT_DIR", carpeta.c_str(), 1); }
    ~EntornoImpresion() { unsetenv("TELVO_PRINT_DIR"); }
};

// Opens its own read-only connection for each query and returns the first column of the first row
// as text, so the check reads what is stored in the file and not what a screen holds.
std::string valor(const std::string& baseDatos, const std::string& sql) {
    return db::Database::open(baseDatos, db::OpenMode::ReadOnly)->openRecordset(sql)->field(0).text();
}

// The menu order near the end sets everything off. While it runs, the pilot's callback fills and
// accepts each window that appears and notes what it saw; the expectations after the order compare
// those notes, the database and the PDF.
TEST(Carta, AReplyToARequirementStoredListedAndPrinted) {
    e2e::Recorrido r("carta");
    r.escribirIni("Instalacion", "PrimeraVez", "N");
    const fs::path impresos = r.salida("impresos");
    // Declared before the program, so it is destroyed after it and the folder stays set for the
    // program's whole life.
    EntornoImpresion entorno(impresos.string());
    testing_support::ScopedScriptedDialogs cuadros;
    ProgramaPrincipal programa(r.programa());
    programa.booMostrarEscudo = false;
    // The main window is dereferenced next, so a failed start has to end the test here.
    ASSERT_TRUE(programa.Main());
    Mdi& ventana = *programa.ventana();

    // The accent matters: the database must return this text unchanged, while the PDF is searched
    // for it in capitals and with NOMINA unaccented.
    const std::string alegacion = "El importe declarado en enero corresponde a la nómina de diciembre.";
    std::vector<std::string> vistas;
    std::string titulo, listada;
    int cartas = -1, esperas = 0;
    // Returning true marks the window as dealt with; false leaves it to be offered again, which
    // the list branch uses while its rows load.
    e2e::Piloto piloto([&](QWidget& w) {
        if (auto* carta = dynamic_cast<F_REQUER*>(&w)) {
            vistas.push_back("F_REQUER");
            titulo = carta->windowTitle().toStdString();
            EXPECT_TRUE(testing_support::saveScreenshot(*carta, r.salida("F_REQUER.png")));
            // The clicks wait for the event loop, so this callback has already returned when the
            // first of them opens another window that the callback must handle.
            QTimer::singleShot(0, carta, [carta] {
                // The three sections open the header, the taxpayer and the text windows in this
                // order, which is the order expected in vistas.
                for (int seccion : {0, 1, 2}) carta->cmd(seccion)->click();
                carta->cmd(4)->click();  // print
                carta->cmd(6)->click();  // the stored letters
                carta->cmd(5)->click();  // exit
            });
            return true;
        }
        if (auto* cabecera = dynamic_cast<F_CAB_REQ*>(&w)) {
            vistas.push_back("F_CAB_REQ");
            cabecera->txt(2)->Text("R-2007/0042");
            EXPECT_TRUE(testing_support::saveScreenshot(*cabecera, r.salida("F_CAB_REQ.png")));
            cabecera->cmd(0)->click();
            // Read after the click: the flag shows that the form took the data and was not merely
            // closed.
            EXPECT_TRUE(cabecera->booAceptar);
            return true;
        }
        if (auto* personas = dynamic_cast<F_PERSONAS*>(&w)) {
            vistas.push_back("F_PERSONAS");
            // The first entry names std::pair so that the type of the whole list can be deduced;
            // the other entries follow it.
            for (const auto& [i, texto] : {std::pair{4, "A13585625"}, {5, "INDUSTRIAS DEL NORTE SA"},
                                           {6, "LEHENDAKARI AGIRRE"}, {9, "48014"}, {10, "BILBAO"}, {11, "BIZKAIA"}})
                personas->txt(i)->Text(texto);
            EXPECT_TRUE(testing_support::saveScreenshot(*personas, r.salida("F_PERSONAS.png")));
            personas->cmd(0)->click();
            EXPECT_TRUE(personas->booAceptar);
            return true;
        }
        if (auto* texto = dynamic_cast<F_ALEG_DOCU*>(&w)) {
            vistas.push_back("F_ALEG_DOCU");
            texto->txtMemo()->setPlainText(QString::fromStdString(alegacion));
            EXPECT_TRUE(testing_support::saveScreenshot(*texto, r.salida("F_ALEG_DOCU.png")));
            texto->cmd(0)->click();
            return true;
        }
        if (auto* opciones = dynamic_cast<documentos::F_IMPRESORA*>(&w)) {
            vistas.push_back("F_IMPRESORA");
            opciones->txtLocalidad()->setText("Bilbao");
            opciones->txtInteresado()->setText("1");
            EXPECT_TRUE(testing_support::saveScreenshot(*opciones, r.salida("F_IMPRESORA.png")));
            opciones->cmdAceptar()->click();
            return true;
        }
        // The wait has a limit: the first 249 looks at an empty row return false and the 250th
        // goes on, so a list that stays empty is recorded as it is and fails the expectations
        // below instead of holding the test.
        if (auto* lista = dynamic_cast<F_LISTA*>(&w)) {
            // The list yields while it loads: it is read once its row is shown.
            if (lista->grdLista()->TextMatrix(1, 1).empty() && ++esperas < 250) return false;
            vistas.push_back("F_LISTA");
            cartas = static_cast<int>(lista->controlador().Datos.count());
            listada = lista->grdLista()->TextMatrix(1, 1);
            EXPECT_TRUE(testing_support::saveScreenshot(*lista, r.salida("F_LISTA.png")));
            // With no letters there is nothing to choose, so the window is left by its other
            // button and the test can still reach its checks.
            lista->cmd(cartas > 0 ? 2 : 3)->click();  // choose it, or leave
            return true;
        }
        return false;
    });
    // The copy's file is named after the letter and the taxpayer, and the user is told where it is.
    const fs::path copia = impresos / "Contestación a requerimiento A13585625.pdf";
    // Announced before the menu order because the message appears while that order is running.
    cuadros->expectMessage("El documento se ha guardado en el fichero '" + copia.string() + "'.");
    // Returns once the letter has been closed, so vistas, titulo, cartas and listada are complete
    // from here on.
    ventana.Ejecutar("mnuContestacion");
    // Compares order and number together: a window that is missing, repeated or out of turn makes
    // the lists differ.
    EXPECT_EQ(vistas, (std::vector<std::string>{"F_REQUER", "F_CAB_REQ", "F_PERSONAS", "F_ALEG_DOCU", "F_IMPRESORA",
                                                "F_LISTA"}));
    EXPECT_EQ(titulo, "Contestación a requerimiento");
    // The main window must accept input again after the letter's windows have closed.
    EXPECT_TRUE(ventana.isEnabled());

    // Stored in the program folder's documents database.
    const std::string documentos = r.programa("_RU/RU06.MDB");
    // One string checks four things. With a count of 1, each MAX is simply the value in the only
    // row, so a second stored letter would show in the first field.
    EXPECT_EQ(valor(documentos, "SELECT COUNT(*) || '|' || MAX(NUM_REQ) || '|' || MAX(CON_NIF) || '|' || MAX(CON_ALEG) "
                                "FROM REQUERIMIENTO"),
              "1|R-2007/0042|A13585625|" + alegacion);
    // Listed.
    EXPECT_EQ(cartas, 1);
    // The first row shows the taxpayer's name typed in F_PERSONAS, which ties the list to the
    // letter just stored.
    EXPECT_EQ(listada, "INDUSTRIAS DEL NORTE SA");
    // Printed: one copy for the taxpayer.
    std::vector<fs::path> pdfs;
    // If nothing was printed the folder may not exist; pdfs then stays empty and the next
    // comparison reports it.
    if (fs::exists(impresos))
        for (const auto& e : fs::directory_iterator(impresos)) pdfs.push_back(e.path());
    // Requires exactly this one file, under the name given in the message, and protects the access
    // to pdfs[0] below.
    ASSERT_EQ(pdfs, std::vector<fs::path>{copia});
    const std::string texto = testing_support::pdfText(pdfs[0].string());
    for (const char* visto : {"Servicio de Gestión de Impuestos Directos", "Retenciones e ingresos a cuenta. Modelo 190",
                              "INDUSTRIAS DEL NORTE SA", "A13585625", "R-2007/0042", "BILBAO",
                              "EL IMPORTE DECLARADO EN ENERO CORRESPONDE A LA NOMINA DE DICIEMBRE"})
        EXPECT_NE(texto.find(visto), std::string::npos) << visto << "\n" << texto;
}

}  // namespace
