// The letters on a full disk. A part stored with the documents database's folder full tells
// the engine's full disk with its folder above the statement, leaves the database as it was
// and is stored once there is room; a free text the user typed is offered again until it is
// stored; a letter whose print-record file cannot be ended is told once and not printed.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "data/db/clsInterfazAlmacDAO36.h"
#include "documents/model/DocumentosFixture.h"
#include "documents/model/F_IMPRESORA.h"
#include "documents/model/ImpresionCartas.h"
#include "documents/model/PRINCIPAL.h"
#include "documents/model/clsRecurso.h"
#include "documents/model/clsRectificacion.h"
#include "documents/model/clsRequerimiento.h"
#include "documents/screens/F_ALEG_DOCU.h"
#include "documents/screens/F_LISTA.h"
#include "documents/screens/F_REQUER.h"
#include "documents/screens/VentanasCartasQt.h"
#include "platform/db/Database.h"
#include "platform/os/TempFiles.h"
#include "platform/vb/Clock.h"
#include "support/discolleno/CarpetaLlena.h"
#include "support/qt/NextModalWindow.h"
#include "support/qt/QtTestApplication.h"
#include "support/qt/Screenshot.h"

using namespace documentos;
namespace fs = std::filesystem;
using testing_support::CarpetaLlena;
using testing_support::NextModalWindow;

namespace {

// The title of the box shown when a store fails, with the blank at its end.
const std::string TituloGrabacion = "Error de grabación en Base de Datos ";

// A picture of the text offered again, kept for review in build/pictures/documents/.
std::string imagen(const std::string& columna, const std::string& idioma) {
    // The column and the language are part of the name, so the four pictures of a run do not
    // overwrite one another.
    const fs::path carpeta = fs::path(TELVO_DATA_DIR).parent_path() / "pictures" / "documents";
    fs::create_directories(carpeta);
    return (carpeta / ("F_ALEG_DOCU_" + columna + "_pendiente_" + idioma + ".png")).string();
}

// Lets a test compare the stored data before and after a failed store.
class CartasDiscoLleno : public DocumentosFixture {
protected:
    // The folder of the documents database. This is the one to fill, because the engine needs room
    // there to write.
    std::string carpetaBase() const { return (carpeta.path() / "_RU").string(); }
    // Every row of the letters' tables and of their persons, as text.
    std::string contenido() {
        // Joins table name and field values line by line, so that two calls can be compared as
        // plain texts. A new, missing or changed row makes them differ.
        std::string filas;
        for (const std::string tabla : {"REQUERIMIENTO", "RECTIFICACION", "RECURSO", "PERSONAS"})
            for (auto r = baseDatos().Dtb()->openRecordset("SELECT * FROM " + tabla); !r->eof(); r->moveNext()) {
                filas += tabla;
                for (int i = 0; i < r->fieldCount(); ++i) filas += "|" + r->field(i).text();
                filas += "\n";
            }
        return filas;
    }
    std::string celda(const std::string& sql) {
        auto r = baseDatos().Dtb()->openRecordset(sql);
        return r->eof() ? std::string("<none>") : r->field(0).text();
    }
    // SQLite answers "ok" when it finds no damage in the file.
    std::string integridad() { return celda("PRAGMA integrity_check"); }
};

TEST_F(CartasDiscoLleno, EveryPartOfEveryLetterTellsTheFullDiskWithItsFolderAndIsStoredOnceThereIsRoom) {
    // A kind of letter with the values that fill its parts, so that one loop can test the three
    // classes.
    struct Carta {
        std::function<std::unique_ptr<clsCarta>()> crear;
        std::vector<std::pair<std::string, vb::Variant>> valores;
    };
    // The six NIFs all differ: the persons of the three letters go into the same table, and each
    // of them has to be a new row there.
    const Carta cartas[] = {
        {[] { return std::make_unique<clsRequerimiento>(); },
         {{"CONT_ORGANO", "Hacienda"}, {"CONT_CONC_IMP", "Modelo 190"}, {"CONT_EJERCICIO", std::int32_t{2006}},
          {"CONT_PERIODO", "0"}, {"CONT_NUM_REQ", "R-1"}, {"CONT_CON_NIF", "12345678Z"}, {"CONT_CON_NOM", "ANE"},
          {"CONT_REP_NIF", "00000000T"}, {"CONT_REP_NOM", "GESTORIA"}, {"CONT_CON_ALEG", "Alegación"},
          {"CONT_CON_DOC", "DNI"}}},
        {[] { return std::make_unique<clsRectificacion>(); },
         {{"RECT_ORGANO", "Hacienda"}, {"RECT_CONC_IMP", "Modelo 190"}, {"RECT_EJERCICIO", std::int32_t{2006}},
          {"RECT_PERIODO", "0"}, {"RECT_CON_NIF", "11111111H"}, {"RECT_CON_NOM", "JON"},
          {"RECT_REP_NIF", "22222222J"}, {"RECT_REP_NOM", "ASESORIA"}, {"RECT_CON_ALEG", "Alegación"},
          {"RECT_CON_DOC", "DNI"}}},
        {[] { return std::make_unique<clsRecurso>(); },
         {{"RECU_REC_NIF", "33333333P"}, {"RECU_REC_NOM", "MIREN"}, {"RECU_REP_NIF", "44444444A"},
          {"RECU_REP_NOM", "DESPACHO"}, {"RECU_ORGANO", "Tribunal"}, {"RECU_CONC_IMP", "Modelo 190"},
          {"RECU_EJERCICIO", std::int32_t{2006}}, {"RECU_PERIODO", "0"}, {"RECU_SANCION", "S"},
          {"RECU_DEPOSITO", "S"}, {"RECU_ALEGACION", "Alegación"}, {"RECU_DOC", "DNI"}}},
    };
    for (const Carta& c : cartas) {
        const std::unique_ptr<clsCarta> carta = c.crear();
        // The same number serves all three letters, as each kind is stored in its own table.
        carta->lngSecuencia = 1;
        const DefinicionCarta& def = carta->definicion();
        DatosObjetos d = datos(*carta, c.valores);
        // In the order the windows store them: the first part inserts the letter, the later
        // ones update it, and the two persons' rows are new.
        const std::size_t n = def.colConexiones.size();
        for (std::size_t i = 0; i < n; ++i) {
            const std::string& conexion = def.colConexiones[i];
            SCOPED_TRACE(conexion);
            // True for the last two connections: with n = 5, for i = 3 and 4. Written as a sum
            // because n - 2 would wrap round for a shorter list, the type being unsigned.
            const bool persona = i + 2 >= n;
            const bool alta = i == 0 || persona;
            const std::string antes = contenido();
            // The text expected is the full disk with the folder, then an empty line; the failed
            // statement comes below it.
            dialogos->expectMessage("Disco lleno: " + carpetaBase() + "\r\n\r\n").titled(TituloGrabacion);
            {
                // The folder stays full while this object lives. The block ends it before the
                // database is read and the store is tried again.
                const CarpetaLlena llena(carpetaBase());
                EXPECT_FALSE(carta->booMEM_BAS(d, "C", conexion, alta, persona));
            }
            // ASSERT, because the next line goes through the pointer.
            ASSERT_NE(dialogos->last(), nullptr);
            const std::string& caja = dialogos->last()->prompt;
            // The statement in the box must name the table being written: PERSONAS for the last
            // two parts, the letter's own for the others.
            EXPECT_NE(caja.find(persona ? std::string("PERSONAS") : def.strTabla), std::string::npos) << caja;
            // The general error text must not take the place of the engine's reason.
            EXPECT_EQ(caja.find("Error definido"), std::string::npos) << caja;
            EXPECT_EQ(contenido(), antes);
            EXPECT_EQ(integridad(), "ok");

            // The same call with the same arguments. It is still an insert where it was one, which
            // works because the failed attempt left no row behind.
            EXPECT_TRUE(carta->booMEM_BAS(d, "C", conexion, alta, persona));
            EXPECT_NE(contenido(), antes);
        }
    }
}

// The allegations and the documentation typed into a reply's window, in both languages.
TEST_F(CartasDiscoLleno, ATypedTextWhoseStoreFailsIsOfferedAgainUntilItIsStored) {
    UsarVentanasCartas();
    // Waits until the window is active, so that the keys sent next reach it.
    const auto activa = [](QWidget& w) {
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w, 2000));
    };
    // Presses Alt with the letter of a button. The key goes to the native window and not to a
    // widget, so that Qt handles it as a shortcut, and events are then processed to let the button
    // act.
    const auto tecla = [](QWidget& w, Qt::Key letra) {
        QTest::keyClick(w.windowHandle(), letra, Qt::AltModifier);
        testing_support::processEvents(300);
    };
    // Counts on over both languages, giving letter 1 for "C" and letter 2 for "E", so the second
    // does not meet the row of the first.
    std::int32_t numero = 0;
    for (const std::string idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        // The shortcut letters follow the language of the window: A and C for "C", O and E for
        // "E".
        const Qt::Key aceptar = idioma == "C" ? Qt::Key_A : Qt::Key_O;
        const Qt::Key cancelar = idioma == "C" ? Qt::Key_C : Qt::Key_E;
        // One person for each language, since the person is stored below as a new row.
        const std::string nif = idioma == "C" ? "12345678Z" : "00000000T";
        clsRequerimiento carta;
        carta.lngSecuencia = ++numero;
        auto d = datos(carta, {{"CONT_ORGANO", "Hacienda"}, {"CONT_CONC_IMP", "Modelo 190"},
                               {"CONT_EJERCICIO", std::int32_t{2006}}, {"CONT_PERIODO", "0"}, {"CONT_NUM_REQ", "1"},
                               {"CONT_CON_NIF", nif}, {"CONT_CON_NOM", "ANE"}});
        // The header inserts the row, the reply updates it, and so the order cannot be changed.
        ASSERT_TRUE(carta.booMEM_BAS(d, idioma, "CABECERA_REQUERIMIENTO", true, false));
        ASSERT_TRUE(carta.booMEM_BAS(d, idioma, "CONTESTACION_REQUERIMIENTO", false, false));
        ASSERT_TRUE(carta.booMEM_BAS(d, idioma, "PERSONA_CONTRIBUYENTE_REQ", true, true));
        Persona contribuyente, representante;
        contribuyente.add(nif, "NIF");
        F_REQUER ventana;
        ventana.Inicializar(carta, contribuyente, representante, idioma, "190");
        ventana.show();
        // The stored letter reopened from the list of the taxpayer's letters.
        auto lista = NextModalWindow::act([](QWidget& w) { dynamic_cast<F_LISTA&>(w).cmd(2)->click(); });
        ventana.cmd(6)->click();
        ASSERT_TRUE(lista.done());

        // The number is the button of F_REQUER that opens the text, paired with the column where
        // the text is stored.
        for (const auto& [seccion, columna] : {std::pair{2, "CON_ALEG"}, {3, "CON_DOC"}}) {
            SCOPED_TRACE(columna);
            const std::string consulta =
                std::string("SELECT ") + columna + " FROM REQUERIMIENTO WHERE SECUENCIA = " + std::to_string(numero);
            // Contains single quotes on purpose, to follow them through the window and the
            // statement.
            const std::string tecleado = std::string("Texto 'tecleado' de ") + columna + " " + idioma;
            std::string esperado = tecleado;
            // Single quotes typed by the user turn into double ones: 'tecleado' comes back as
            // "tecleado".
            std::replace(esperado.begin(), esperado.end(), '\'', '"');
            // The cast to a reference throws if a window of another class has opened.
            const auto memo = [](QWidget& w) { return dynamic_cast<F_ALEG_DOCU&>(w).txtMemo()->toPlainText().toStdString(); };

            // Typed and accepted on the full disk: the store's box is all that shows.
            std::optional<CarpetaLlena> llena(std::in_place, carpetaBase());
            dialogos->expectMessage("Disco lleno: " + carpetaBase() + "\r\n\r\n").titled(TituloGrabacion);
            auto escrito = NextModalWindow::act([&](QWidget& w) {
                activa(w);
                EXPECT_EQ(memo(w), "");
                QTest::keyClicks(dynamic_cast<F_ALEG_DOCU&>(w).txtMemo(), QString::fromStdString(tecleado));
                tecla(w, aceptar);
            });
            ventana.cmd(seccion)->click();
            ASSERT_TRUE(escrito.done());
            EXPECT_EQ(celda(consulta), "");

            // Reopened, the typed text; left with Cancel, it is still offered.
            for (int vez = 0; vez < 2; ++vez) {
                // The first pass leaves with Cancel while the disk is still full; the second
                // accepts once there is room. Both must find the typed text.
                auto reabierto = NextModalWindow::act([&](QWidget& w) {
                    activa(w);
                    // The quotes are already replaced, although nothing has been stored yet.
                    EXPECT_EQ(memo(w), esperado);
                    if (vez == 0) EXPECT_TRUE(testing_support::saveScreenshot(w, imagen(columna, idioma)));
                    tecla(w, vez == 0 ? cancelar : aceptar);
                });
                // Must come before the click, because accepting stores the text while the click is
                // still running.
                if (vez == 1) llena.reset();  // room freed: accepting stores it
                ventana.cmd(seccion)->click();
                ASSERT_TRUE(reabierto.done());
            }
            EXPECT_EQ(celda(consulta), esperado);

            // Once stored, the section shows what is stored.
            baseDatos().Dtb()->execute("UPDATE REQUERIMIENTO SET " + std::string(columna) +
                                       " = 'otro' WHERE SECUENCIA = " + std::to_string(numero));
            // The row is changed directly, without the window. If the window went on offering the
            // typed text after storing it, the memo would not say "otro".
            auto guardado = NextModalWindow::act([&](QWidget& w) {
                EXPECT_EQ(memo(w), "otro");
                dynamic_cast<F_ALEG_DOCU&>(w).cmd(1)->click();
            });
            ventana.cmd(seccion)->click();
            ASSERT_TRUE(guardado.done());
        }
        ventana.close();
    }
}

// Adds to the printing setup a temporary folder of its own, which can be filled without touching
// the one the rest of the system uses.
class ImpresionDiscoLleno : public ImpresionFixture {
protected:
    void SetUp() override {
        ImpresionFixture::SetUp();
        fs::create_directories(carpeta.path() / "tmp");
        // Set once the folder exists, and before the test asks for the temporary folder or prints.
        setenv("TMPDIR", (carpeta.path() / "tmp").c_str(), 1);
    }
    void TearDown() override {
        // The variable goes first, so that it does not outlive the test's own folder.
        unsetenv("TMPDIR");
        ImpresionFixture::TearDown();
    }
    // Prepares the answer to the printer dialog, which appears during the call to
    // ImprimirDocumento. The result must be kept in a variable until that call is over, and it
    // serves one dialog, so each printing needs a new one.
    static NextModalWindow unaCopia() {
        return NextModalWindow::acceptDialog([](QDialog& dialogo) {
            auto& f = static_cast<F_IMPRESORA&>(dialogo);
            f.txtLocalidad()->setText("Bilbo");
            f.txtInteresado()->setText("1");
            f.cmdAceptar()->click();
        });
    }
    // A fixed day, so that what is printed does not depend on when the test runs.
    vb::FixedClock reloj{vb::Date::fromYMD(2006, 12, 20)};
};

TEST_F(ImpresionDiscoLleno, ALetterWhosePrintRecordCannotBeEndedIsToldOnceAndPrintedOnceThereIsRoom) {
    clsRequerimiento carta;
    carta.lngSecuencia = 1;
    guardarContestacion(carta);
    // Asked of the program itself, so the folder filled and the one named in the message are the
    // one it really uses.
    const std::string temporal = os::temporaryFilesFolder().string();

    {
        auto opciones = unaCopia();
        // The dialog is still answered as usual; the failure comes when the document is ended, as
        // the title says.
        dialogos->expectMessage("Disco lleno: " + temporal).titled("FinDocumento");
        const CarpetaLlena llena(temporal);
        ImprimirDocumento(carta, "C", "Contestación a Requerimiento");
    }
    // One box in all: the failed ending must not lead to further messages from the printing.
    EXPECT_EQ(dialogos->messages().size(), 1u);
    EXPECT_TRUE(pdfs().empty());

    auto opciones = unaCopia();
    // With room again the same letter is printed in full, and nothing left from the failed attempt
    // gets in the way.
    dialogos->expectMessage("El documento se ha guardado en el fichero");
    ImprimirDocumento(carta, "C", "Contestación a Requerimiento");
    // Comparing the whole list also shows that there is just one file, named after the title and
    // the NIF of the letter.
    EXPECT_EQ(pdfs(), std::vector<std::string>{(carpeta.path() / "pdf" / "Contestación a Requerimiento 12345678Z.pdf").string()});
}

}  // namespace
