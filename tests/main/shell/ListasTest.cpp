// The declarant and recipient lists as the main window opens them: child windows of the
// real program, on its managers, its locks, its certificate screens, the form-10T print
// module and the form-110/111 data.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "CarpetaPrograma.h"
#include "documents/model/PRINCIPAL.h"
#include "documents/screens/F_CAB_REQ.h"
#include "documents/screens/F_PERSONAS.h"
#include "documents/screens/F_REQUER.h"
#include "main/cert10t/F_ELEGIR_PERCEPTORES.h"
#include "main/cert10t/F_M10T.h"
#include "main/cert10t/F_PROCESO10T.h"
#include "main/entry/F_DECLARACION190.h"
#include "main/entry/F_PERCEPTOR.h"
#include "main/entry/F_PERCEPTOR_LISTA.h"
#include "main/entry/F_RETENEDOR.h"
#include "main/entry/F_RETENEDOR_LISTA.h"
#include "main/shell/Mdi.h"
#include "main/shell/ProgramaPrincipal.h"
#include "platform/db/Database.h"
#include "platform/os/HeldFile.h"
#include "platform/os/Paths.h"
#include "platform/qtui/FormControls.h"
#include "screens/runtime/ctlTextBox.h"
#include "screens/grid/RejillaLista.h"
#include "screens/grid/ctrlLista.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/qt/NextModalWindow.h"
#include "support/qt/QtTestApplication.h"
#include "support/qt/Screenshot.h"

namespace {

namespace fs = std::filesystem;
using testing_support::NextModalWindow;

// A missing file reads as empty text, so a search in it finds nothing and the expectation prints
// what was read.
std::string leer(const std::string& ruta) {
    std::ifstream in(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A control that is missing or is no line edit gives "?", which shows up as a failed comparison
// instead of a crash.
QString texto(QWidget& form, const char* control, int i) {
    auto* caja = qobject_cast<QLineEdit*>(qtui::findControl(form, control, i));
    return caja ? caja->text() : QString("?");
}

// The cast is unchecked: the caller must name a control that exists and is a push button.
QPushButton& boton(QWidget& form, const char* control, int i) {
    return *static_cast<QPushButton*>(qtui::findControl(form, control, i));
}

// Accepts the print options of a form-10T run with a place, a date and one copy.
NextModalWindow aceptarOpciones() {
    // Callers must create this before the click that opens the options, and keep the returned
    // object so they can ask it afterwards whether the dialog came.
    return NextModalWindow::act([](QWidget& w) {
        auto caja = [&](int i) { return static_cast<QLineEdit*>(qtui::findControl(w, "txt", i)); };
        caja(0)->setText("BILBO");
        caja(1)->setText("1");
        // This field can be disabled, and is then left alone; the helper serves both the batch and
        // the single certificate.
        if (caja(2)->isEnabled()) caja(2)->setText("1");
        caja(3)->setText("05/03/2007");
        boton(w, "Cmd", 0).click();
    });
}

// Types into txt(i) as the user does: focus, text, then the next field.
void escribir(QWidget& form, int i, const std::string& texto) {
    auto* caja = qobject_cast<QLineEdit*>(qtui::findControl(form, "txt", i));
    // A fatal assertion in a helper leaves the helper alone, not the test that called it, so the
    // test goes on to its own checks.
    ASSERT_NE(caja, nullptr) << "txt(" << i << ")";
    // The focus goes in before the text and out after it, so that whatever the screen does on
    // entering or leaving a field happens as it would for a user.
    caja->setFocus();
    testing_support::processEvents();
    caja->setText(QString::fromStdString(texto));
    QWidget* siguiente = caja->nextInFocusChain();
    // The focus chain is a ring. Hidden, disabled and non-tab widgets are passed over, and coming
    // back to the starting field ends the search when there is no other candidate.
    while (siguiente != caja && !(siguiente->isVisible() && siguiente->isEnabled() &&
                                  (siguiente->focusPolicy() & Qt::TabFocus)))
        siguiente = siguiente->nextInFocusChain();
    siguiente->setFocus(Qt::TabFocusReason);
    testing_support::processEvents();
}

// Runs the real program on a folder of its own, started once per test. Tests reach the screens
// through the main window's active child, prepare data through the program's own write connection
// and read the results back with sql(). Screens that hold up the caller are driven by actions set
// up before the click that opens them.
class Listas : public ::testing::Test {
protected:
    Listas() {
        // The Qt application has to exist before the program builds any window.
        testing_support::qtApplication();
        carpeta.yaInstalado();
        // Must be set before Main(), which would otherwise show the splash screen.
        programa.booMostrarEscudo = false;
        EXPECT_TRUE(programa.Main());
        // The declarant list asks for a presenter first; without these two rows the command would
        // open the presenter screen instead of the list.
        datos().execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'PRESENTADOR')");
        datos().execute("INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF) VALUES ('PRESENTADOR', '11111111H')");
        ventana().resize(1000, 700);
        ventana().show();
        testing_support::processEvents(50);
    }
    Mdi& ventana() { return *programa.ventana(); }
    // Valid only while the program has its write database open, that is after Main() and until the
    // main window closes.
    db::Database& datos() { return *programa.goBDEscritura->Dtb(); }
    // Returns the first field of the first row as text, or an empty string when there is no row. A
    // COUNT(*) query has one row, so its zero comes back as "0" and not as empty.
    std::string sql(const std::string& consulta) {
        auto rst = datos().openRecordset(consulta);
        return rst->eof() ? std::string() : rst->field(0).text();
    }
    // Null when there is no active child, when it is hidden or when it is another screen, so one
    // check covers all three.
    template <class Form>
    Form* hija() {
        QWidget* activa = ventana().activeChild();
        return activa && activa->isVisible() ? dynamic_cast<Form*>(activa) : nullptr;
    }
    // Once the edit screen `Form` is the active child window, `rellenar` acts on it.
    template <class Form>
    void alAbrir(std::function<void(Form&)> rellenar) {
        // The edit screen runs inside the click that opens it, and the caller gets control back
        // once the screen has gone. A timer still fires during that wait, so it looks for the
        // screen every 50 ms. Being a child of the main window, it is also deleted with it if the
        // screen does not appear.
        auto* intento = new QTimer(&ventana());
        QObject::connect(intento, &QTimer::timeout, [this, intento, rellenar] {
            if (Form* f = hija<Form>(); f && f->booActivo) {
                // Stopped before the action runs: typing into fields processes events, and a timer
                // still running would start the same action a second time.
                intento->stop();
                // The timer is in the middle of emitting its own signal, so it is deleted later,
                // from the event loop.
                intento->deleteLater();
                rellenar(*f);
                // An action that merely reads the screen, or whose store was refused, leaves it
                // open; its cancel button then ends the wait.
                if (f->booActivo) f->cmd[1]->click();  // never left waiting
            }
        });
        intento->start(50);
    }
    // Added to failure messages: when a store is refused, the last dialog shown usually says why.
    std::string ultimo() { return cuadros->last() ? cuadros->last()->prompt : std::string(); }
    // A declarant of 2006 with one recipient that passes the form-190 and form-10T rules.
    void declarante() {
        datos().execute("INSERT INTO PERSONAS (NIF, NOMBRE, SIGLAS, VIA, NUMERO, MUNICIPIO, PRO_COD, PRO_DES, CP) "
                        "VALUES ('A13585625', 'INDUSTRIAS DEL NORTE SA', 'AV', 'LEHENDAKARI AGIRRE', 10, 'BILBAO', "
                        "'48', 'VIZCAYA', '48014')");
        // The figures agree with each other: January's 150 is the whole total and equals the 150
        // withheld from the one recipient below. The summary test starts from this January figure.
        datos().execute("INSERT INTO RETENEDOR (NIF, TIPO_CONTACTO, NOM_CONTACTO, TEL_CONTACTO, EJERCICIO, ACCESO, "
                        "ENERO, TOTAL) VALUES ('A13585625', 'O', 'JON ETXEBARRIA', '944111111', 2006, 'S', 150, 150)");
        datos().execute("INSERT INTO PERSONAS (NIF, NOMBRE, PRO_COD, PRO_DES) "
                        "VALUES ('54362315K', 'GARCIA PEREZ LUIS', '48', 'VIZCAYA')");
        // This recipient takes code 1; tests that add another to the same declarant use 2.
        datos().execute("INSERT INTO PERCEPTOR (COD_PER, NIF_RET, NIF, COD_REP, PRO_COD_REP, CLAVE_PER, IMP_PERC_INT, "
                        "RETEN_PRACT, GAS_SEG_SOC) VALUES (1, 'A13585625', '54362315K', '0', '48', 'A', 1000, 150, 100)");
    }
    // The recipient list of that declarant, opened from the declarant list.
    F_PERCEPTOR_LISTA* perceptoresDelDeclarante() {
        // Null when either list fails to open. The button acts on the row selected when the list
        // opens, so a test that adds declarants relies on A13585625 still being that row.
        ventana().Ejecutar("MnuRet", 1);
        auto* retenedores = hija<F_RETENEDOR_LISTA>();
        if (!retenedores) return nullptr;
        retenedores->Cmd[6]->click();
        testing_support::processEvents(50);
        return hija<F_PERCEPTOR_LISTA>();
    }

    // Members are built in this order and destroyed in reverse: the program needs the folder to
    // start from, and it must be gone before the dialogs and the folder go.
    shell_test::CarpetaPrograma carpeta;
    testing_support::ScopedScriptedDialogs cuadros;
    ProgramaPrincipal programa{carpeta.carpeta()};
};

TEST_F(Listas, FromTheDeclarantListADeclarantAndARecipientAreStoredAndItsCertificateOpens) {
    ventana().Ejecutar("MnuRet", 1);
    auto* retenedores = hija<F_RETENEDOR_LISTA>();
    ASSERT_NE(retenedores, nullptr) << "the declarant list is the active child window";
    EXPECT_TRUE(retenedores->parentWidget()->isMaximized());
    EXPECT_TRUE(ventana().menuBar()->actions().size() == 1 && !ventana().menuBar()->actions()[0]->isVisible())
        << "the list's empty menu blanks the menu bar";

    // Set up before the click below, which returns only after the edit screen has closed.
    alAbrir<F_RETENEDOR>([](F_RETENEDOR& e) {
        escribir(e, 0, "87654321X");
        escribir(e, 1, "EMPRESA NUEVA SA");
        escribir(e, 2, "CL");
        escribir(e, 3, "MAYOR");
        escribir(e, 4, "3");
        escribir(e, 9, "VIZ");
        escribir(e, 7, "BILBAO");
        escribir(e, 10, "48001");
        e.optDeclaracion[0]->click();
        e.optPersona[1]->click();
        e.cmd[0]->click();
    });
    retenedores->Cmd[0]->click();
    EXPECT_EQ(sql("SELECT COUNT(*) FROM RETENEDOR WHERE NIF = '87654321X'"), "1") << ultimo();
    // Only the list's own child window may remain in the area.
    EXPECT_EQ(ventana().mdiArea().subWindowList().size(), 1) << "the edit screen's child window went";

    // Opens the recipients of the selected declarant. The list is replaced in the process, so the
    // old pointer is not used from here on.
    retenedores->Cmd[6]->click();
    testing_support::processEvents(50);
    auto* perceptores = hija<F_PERCEPTOR_LISTA>();
    ASSERT_NE(perceptores, nullptr) << "the recipient list replaced the declarant list";
    // A lock asked for again by the program that holds it is granted; one held by another
    // workstation would be refused.
    EXPECT_TRUE(programa.goGestorRed->booBloquear("RETENEDOR", "87654321X")) << "its own lock";

    std::string certificado;
    bool alta = false;
    alAbrir<F_PERCEPTOR>([&](F_PERCEPTOR& e) {
        escribir(e, 0, "22222222J");
        escribir(e, 1, "PERCEPTOR UNO PRIMERO");
        escribir(e, 4, "VIZ");
        escribir(e, 5, "A");
        escribir(e, 8, "1000");
        escribir(e, 15, "60");
        // Created inside the action, right before the click that stores the recipient and opens
        // the certificate. Closing the certificate lets that click return.
        auto m10t = testing_support::NextModalWindow::act([&](QWidget& w) {
            if (auto* f = dynamic_cast<F_M10T*>(&w)) {
                // The certificate must arrive with the recipient's data filled in, not merely
                // open.
                certificado = f->Datos.item("PERCEPTOR").contains("NIF") ? "F_M10T" : "?";
                alta = f->booAlta;
            }
            w.close();
        });
        e.cmd[2]->click();  // 10T: stores, then opens the certificate
    });
    perceptores->cmd[0]->click();
    // The click has returned, so the recipient is already stored and can be read at once.
    EXPECT_EQ(sql("SELECT NIF FROM PERCEPTOR WHERE NIF_RET = '87654321X'"), "22222222J") << ultimo();
    EXPECT_EQ(certificado, "F_M10T");
    EXPECT_TRUE(alta) << "no certificate stored yet";

    // Back: the declarant list opens again on that declarant.
    perceptores->cmd[4]->click();
    // Gives the event loop time to remove the recipient list and open a new declarant list, which
    // is a different object from the first one.
    testing_support::processEvents(100);
    auto* otra = hija<F_RETENEDOR_LISTA>();
    ASSERT_NE(otra, nullptr);
    const auto& elegido = otra->grdRetenedores->colElementoSeleccionado();
    EXPECT_EQ(elegido ? elegido->item("C010_NIF").toString() : std::string(), "87654321X");
}

// Esc in a list, which has no control box, with the focus on its grid and then on a button.
struct CasoEsc {
    bool perceptores;  // the recipient list, else the declarant list
    const char* idioma;
    Qt::Key modificar;  // the access key of its Modify button in that language
};

// GoogleTest finds this function by the type of its argument and uses it to print the parameter in
// words instead of as raw bytes.
void PrintTo(const CasoEsc& c, std::ostream* salida) {
    *salida << (c.perceptores ? "perceptores" : "retenedores") << " " << c.idioma;
}

// The same program and data as the other list tests, run once for each list and language.
class EscEnLista : public Listas, public ::testing::WithParamInterface<CasoEsc> {
protected:
    void esc() {
        // The key goes to the window and not to a widget, so Qt hands it to shortcuts and to the
        // focused widget as it does with a real key press.
        QTest::keyClick(ventana().windowHandle(), Qt::Key_Escape);
        testing_support::processEvents(50);
    }
};

TEST_P(EscEnLista, EscLeavesTheListShownAndWorkingAndItsExitStillClosesIt) {
    const CasoEsc& caso = GetParam();
    declarante();
    // A second declarant and a second recipient, so that either list has two rows and a click can
    // move the selection away from the first.
    datos().execute("INSERT INTO PERSONAS (NIF, NOMBRE, PRO_COD, PRO_DES) VALUES ('B48000002', 'TALLERES ERANDIO SL', "
                    "'48', 'VIZCAYA'), ('22222222J', 'LOPEZ ARANA MIREN', '48', 'VIZCAYA')");
    datos().execute("INSERT INTO RETENEDOR (NIF, EJERCICIO) VALUES ('B48000002', 2006)");
    datos().execute("INSERT INTO PERCEPTOR (COD_PER, NIF_RET, NIF, COD_REP, PRO_COD_REP, CLAVE_PER, IMP_PERC_INT, "
                    "RETEN_PRACT) VALUES (2, 'A13585625', '22222222J', '0', '48', 'A', 500, 50)");
    // The language is changed before the list opens. "C" is the language the program starts in, so
    // it needs no command.
    if (std::string(caso.idioma) == "E") ventana().Ejecutar("mnuIdEus");
    QWidget* lista = nullptr;
    grid::ctrlLista* control = nullptr;
    // The two lists keep the tax number under different column names.
    const char* clave = caso.perceptores ? "NIF" : "C010_NIF";
    if (caso.perceptores) {
        F_PERCEPTOR_LISTA* f = perceptoresDelDeclarante();
        ASSERT_NE(f, nullptr);
        lista = f;
        control = f->grdPerceptores;
    } else {
        ventana().Ejecutar("MnuRet", 1);
        auto* f = hija<F_RETENEDOR_LISTA>();
        ASSERT_NE(f, nullptr);
        lista = f;
        control = f->grdRetenedores;
    }
    // Reads the selection afresh on each call; nothing selected gives an empty string.
    const auto elegido = [&] {
        const auto& e = control->colElementoSeleccionado();
        return e && !e->empty() ? e->item(clave).toString() : std::string();
    };
    ventana().activateWindow();
    // Qt reports a focus widget only in an active window, so the focus checks below need the
    // window to be active first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana(), 2000));
    // Esc must neither hide the list, nor move the activation to another child, nor remove the
    // child window. The argument names the step in the failure message.
    const auto sigue = [&](const char* donde) {
        EXPECT_TRUE(lista->isVisible()) << donde << ": the list is hidden";
        EXPECT_EQ(ventana().activeChild(), lista) << donde;
        EXPECT_EQ(ventana().mdiArea().subWindowList().size(), 1) << donde;
    };

    // The grid focused by a click on its second row.
    auto& rejilla = *control->findChild<grid::RejillaLista*>("grdLista");
    const std::string primero = elegido();
    // Row numbers start at 0, so index 1 is the second row; only its height matters, as the click
    // is made at a fixed 20 pixels from the left.
    const int y = rejilla.visualRect(rejilla.model()->index(1, 1)).center().y();
    // Item views take their mouse events in the viewport, and the row's rectangle is in viewport
    // coordinates too.
    QTest::mouseClick(rejilla.viewport(), Qt::LeftButton, {}, QPoint(20, y));
    const std::string pulsado = elegido();
    // Without a change here, the later comparisons would hold even if the click had done nothing.
    ASSERT_NE(pulsado, primero) << "the click chose the second row";
    ASSERT_EQ(QApplication::focusWidget(), &rejilla);
    esc();
    sigue("Esc on the grid");
    // For the recipient list in Basque this gives lista_perceptores_esc_eus.png, so the four cases
    // write four different pictures.
    const std::string foto = std::string(caso.perceptores ? "lista_perceptores" : "lista_retenedores") + "_esc_" +
                             (std::string(caso.idioma) == "E" ? "eus" : "cas") + ".png";
    const fs::path capturas = fs::path(TELVO_DATA_DIR).parent_path() / "e2e";
    fs::create_directories(capturas);
    EXPECT_TRUE(testing_support::saveScreenshot(ventana(), (capturas / foto).string()));

    // The button array is called cmd in the recipient list and Cmd in the declarant list.
    QWidget* nuevo = qtui::findControl(*lista, caso.perceptores ? "cmd" : "Cmd", 0);
    nuevo->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), nuevo);
    esc();
    sigue("Esc on a button");
    // Esc left the clicked row selected both times.
    EXPECT_EQ(elegido(), pulsado);

    // Its Modify, by its access key, opens the clicked row.
    std::string abierto;
    // The action just notes the number in the first field; alAbrir then cancels the screen, so
    // nothing is stored.
    if (caso.perceptores)
        alAbrir<F_PERCEPTOR>([&](F_PERCEPTOR& e) { abierto = texto(e, "txt", 0).toStdString(); });
    else
        alAbrir<F_RETENEDOR>([&](F_RETENEDOR& e) { abierto = texto(e, "txt", 0).toStdString(); });
    QTest::keyClick(ventana().windowHandle(), caso.modificar, Qt::AltModifier);
    // Leaves time for the 50 ms timer to find the edit screen, read it and close it.
    testing_support::processEvents(300);
    EXPECT_EQ(abierto, pulsado);
    sigue("after Modify");

    // The main window refuses to close while a child window is open.
    EXPECT_FALSE(ventana().close()) << "the main window closed under its list";
    EXPECT_TRUE(lista->isVisible());
    if (caso.perceptores) {
        // Its exit goes back to the declarant list.
        boton(*lista, "cmd", 4).click();
        testing_support::processEvents(100);
        // The recipient list has gone, so the pointer moves on to the declarant list. Both
        // branches then leave through the same exit button below.
        lista = hija<F_RETENEDOR_LISTA>();
        ASSERT_NE(lista, nullptr);
        EXPECT_EQ(ventana().mdiArea().subWindowList().size(), 1);
    }
    boton(*lista, "Cmd", 4).click();
    testing_support::processEvents(50);
    EXPECT_TRUE(ventana().mdiArea().subWindowList().isEmpty());
    // With no child left, the same close that was refused before is accepted.
    EXPECT_TRUE(ventana().close());
}

// The access key depends on the language and not on the list: M in Castilian and A in Basque for
// both.
INSTANTIATE_TEST_SUITE_P(Listas, EscEnLista,
                         ::testing::Values(CasoEsc{false, "C", Qt::Key_M}, CasoEsc{false, "E", Qt::Key_A},
                                           CasoEsc{true, "C", Qt::Key_M}, CasoEsc{true, "E", Qt::Key_A}),
                         [](const auto& info) {
                             // Test names allow letters and digits but no spaces, and must differ:
                             // the recipient list in Basque becomes PerceptoresE.
                             return std::string(info.param.perceptores ? "Perceptores" : "Retenedores") +
                                    info.param.idioma;
                         });

TEST_F(Listas, ADeclarantLockedByAnotherWorkstationIsNotChanged) {
    datos().execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('A48000001', 'TALLERES SA')");
    datos().execute("INSERT INTO RETENEDOR (NIF) VALUES ('A48000001')");
    {
        // A second connection plays the other workstation. It is closed at the end of the block,
        // before the program looks at the lock.
        auto red = db::Database::open(carpeta.ruta("TELVON06.MDB"), db::OpenMode::Shared);
        red->execute("INSERT INTO BLOQUEOS (OBJETO, VALOR, USUARIO) VALUES ('RETENEDOR', 'A48000001', "
                     "'Usuario_0002.TXT')");
    }
    // Holding the marker file shows that the lock's owner is still running, so the lock counts. It
    // must stay held until the click below is over.
    os::HeldFile otro(carpeta.ruta("_Usuarios/Usuario_0002.TXT"));
    ventana().Ejecutar("MnuRet", 1);
    auto* retenedores = hija<F_RETENEDOR_LISTA>();
    ASSERT_NE(retenedores, nullptr);
    cuadros->expectMessage("se están utilizando en otro puesto");
    // No action waits for an edit screen here, because the lock must keep it from opening.
    retenedores->Cmd[1]->click();
    EXPECT_EQ(ventana().mdiArea().subWindowList().size(), 1) << "no edit screen opened";
}

TEST_F(Listas, TheCertificatesOfTheRecipientsGoToTheForm10TPrintModuleInABatchAndOneByOne) {
    fs::create_directories(carpeta.ruta("M10T"));
    // The simulated print module has to be in place under this name before a run starts it.
    fs::copy_file(TELVO_MODULO_SIMULADO, carpeta.ruta("M10T/KQM10T06"));
    declarante();
    auto* perceptores = perceptoresDelDeclarante();
    ASSERT_NE(perceptores, nullptr);

    // Declared outside the action so that it outlives it: the options dialog may come after the
    // chooser has closed.
    std::optional<NextModalWindow> opciones;
    auto eleccion = NextModalWindow::act([&](QWidget& w) {
        auto& f = dynamic_cast<F_ELEGIR_PERCEPTORES&>(w);
        f.Cmd[2]->click();  // all of them
        // Created only now, with the chooser already open, so that the next modal window is the
        // options dialog and not the chooser itself.
        opciones.emplace(aceptarOpciones());
        f.Cmd[0]->click();
    });
    perceptores->cmd[5]->click();
    testing_support::processEvents(50);
    // If the run stopped before the options, the last dialog tells why, and reading the file would
    // make no sense.
    ASSERT_TRUE(opciones && opciones->done()) << ultimo();
    const std::string lote = leer(carpeta.ruta("QVDDAT.TXT"));
    EXPECT_NE(lote.find("R0110T2006C"), std::string::npos) << lote;
    EXPECT_NE(lote.find("54362315K"), std::string::npos);
    EXPECT_EQ(hija<F_PERCEPTOR_LISTA>(), perceptores) << "the log window closed after a run without faults";

    // Removed so that the text found at the end can come only from the second run.
    fs::remove(carpeta.ruta("QVDDAT.TXT"));
    bool impreso = false;
    alAbrir<F_PERCEPTOR>([&](F_PERCEPTOR& e) {
        auto m10t = NextModalWindow::act([&](QWidget& w) {
            auto& f = dynamic_cast<F_M10T&>(w);
            // Three levels are open here: recipient, certificate and options. The options action
            // is set up before the print click, and its result can be read as soon as that click
            // returns.
            auto uno = aceptarOpciones();
            f.cmd[2]->click();  // print
            impreso = uno.done();
            // Closing the certificate returns to the recipient screen, which alAbrir then cancels.
            w.close();
        });
        e.cmd[2]->click();
    });
    perceptores->cmd[1]->click();
    EXPECT_TRUE(impreso) << ultimo();
    EXPECT_NE(leer(carpeta.ruta("QVDDAT.TXT")).find("R0110T2006"), std::string::npos) << "the certificate's own run";
}

TEST_F(Listas, ABatchWithARecipientThatFailsItsRulesWaitsOnItsLogUntilTheUserLeavesIt) {
    fs::create_directories(carpeta.ruta("M10T"));
    fs::copy_file(TELVO_MODULO_SIMULADO, carpeta.ruta("M10T/KQM10T06"));
    declarante();
    // The check letter of a NIF comes from its number modulo 23: 70000003 leaves 9, which stands
    // for D, so the X makes this recipient fail its rules.
    datos().execute("INSERT INTO PERSONAS (NIF, NOMBRE, PRO_COD, PRO_DES) VALUES ('70000003X', 'NIF ERRONEO', '48', "
                    "'VIZCAYA')");
    datos().execute("INSERT INTO PERCEPTOR (COD_PER, NIF_RET, NIF, COD_REP, PRO_COD_REP, CLAVE_PER, IMP_PERC_INT, "
                    "RETEN_PRACT) VALUES (2, 'A13585625', '70000003X', '0', '48', 'A', 500, 50)");
    auto* perceptores = perceptoresDelDeclarante();
    ASSERT_NE(perceptores, nullptr);

    // The user reads the log, a child window of the main window, and leaves it once it can.
    QStringList lineas;
    // The log is a child window and not a modal one, so the helper for modal windows does not see
    // it; a timer plays the user instead.
    auto* usuario = new QTimer(&ventana());
    QObject::connect(usuario, &QTimer::timeout, [&, usuario] {
        auto* log = dynamic_cast<F_PROCESO10T*>(ventana().activeChild());
        // The exit button is disabled at first, so the lines are read once it is enabled and the
        // log is complete.
        if (!log || !log->cmdSalir->isEnabled()) return;
        // Stopped first, so that a further tick cannot collect the lines twice.
        usuario->stop();
        // Runs of blanks become one, which keeps the comparison free of the padding in the log.
        for (int i = 0; i < log->lst10T->count(); ++i) lineas << log->lst10T->item(i)->text().simplified();
        log->cmdSalir->click();
    });
    usuario->start(50);
    std::optional<NextModalWindow> opciones;
    auto eleccion = NextModalWindow::act([&](QWidget& w) {
        auto& f = dynamic_cast<F_ELEGIR_PERCEPTORES&>(w);
        f.Cmd[2]->click();
        opciones.emplace(aceptarOpciones());
        f.Cmd[0]->click();
    });
    perceptores->cmd[5]->click();
    testing_support::processEvents(50);
    // One line per recipient, numbered from 0001; the faulty one neither stops the batch nor hides
    // the result of the first.
    EXPECT_EQ(lineas, (QStringList{"0001.GARCIA PEREZ LUIS ... Validación correcta.",
                                   "0002.NIF ERRONEO ... Con errores."}));
    EXPECT_EQ(hija<F_PERCEPTOR_LISTA>(), perceptores) << "the log went with its exit";
}

TEST_F(Listas, TheSummaryReadsTheMonthlyTotalsOfTheForm110DataAndStoresThemOnlyOnAccept) {
    declarante();
    const std::string base110 = carpeta.ruta("MOD_110/RAZEZO05.RIV");
    fs::create_directories(carpeta.ruta("MOD_110"));
    {
        auto base = db::Database::create(base110);
        base->execute("CREATE TABLE LST03 (NIF TEXT, PERIODO TEXT, PARTIDA39 DOUBLE)");
        // '1T' is the first quarter and counts in its last month, March; '5M' is May, whose two
        // rows are added: 40 + 2.5 = 42.5. The 999 belongs to another declarant and must be
        // ignored.
        base->execute("INSERT INTO LST03 VALUES ('A13585625', '1T', 300), ('A13585625', '5M', 40), "
                      "('A13585625', '5M', 2.5), ('B48000002', '5M', 999)");
    }
    ventana().Ejecutar("MnuRet", 1);
    auto* retenedores = hija<F_RETENEDOR_LISTA>();
    ASSERT_NE(retenedores, nullptr);

    QString tras_cancelar, marzo, mayo, total;
    auto resumen = NextModalWindow::act([&](QWidget& w) {
        auto& f = dynamic_cast<F_DECLARACION190&>(w);
        {
            // The block ends this action before the second search creates its own, so that each
            // one meets a single search dialog.
            auto busqueda = NextModalWindow::act([](QWidget& d) { boton(d, "Cmd", 2).click(); });
            f.cmd[2]->click();
        }
        // Field 2 is January, which keeps the stored 150.
        tras_cancelar = texto(f, "txt", 2);
        {
            // No registered form-110/111 program: the search dialog finds the database.
            auto busqueda = NextModalWindow::act([&](QWidget& d) {
                qobject_cast<QLineEdit*>(qtui::findControl(d, "Txt", 0))->setText(QString::fromStdString(base110));
                boton(d, "Cmd", 1).click();
            });
            cuadros->expectMessage("Se ha recuperado el resumen de retenciones");
            f.cmd[2]->click();
        }
        // A month's field is its number plus one: March is 4 and May is 6. The total, 14, follows
        // December's 13.
        marzo = texto(f, "txt", 4);
        mayo = texto(f, "txt", 6);
        total = texto(f, "txt", 14);
        // Leaves with cancel, so the figures read into the screen must not reach the database.
        f.cmd[1]->click();
    });
    retenedores->Cmd[3]->click();
    testing_support::processEvents();
    ASSERT_TRUE(resumen.done());
    EXPECT_EQ(tras_cancelar, "150,00") << "a cancelled search reads nothing";
    EXPECT_EQ(marzo, "300,00");
    EXPECT_EQ(mayo, "42,50");
    // 300 + 42.5 = 342.5: January's earlier 150 is replaced, not added to.
    EXPECT_EQ(total, "342,50");
    EXPECT_EQ(sql("SELECT TOTAL FROM RETENEDOR WHERE NIF = 'A13585625'"), "150") << "cancelled: nothing stored";
}

TEST_F(Listas, AReplyToARequirementOpensWithTheChosenDeclarantsIdentificationAndRepresentative) {
    fs::create_directories(carpeta.ruta("_RU/_WMF"));
    fs::copy_file(std::string(TELVO_DATA_DIR) + "/RU06.MDB", carpeta.ruta("_RU/RU06.MDB"));
    // The documents component keeps its folder outside this fixture, so the test points it at its
    // own folder and sets it back on the last line.
    documentos::CarpetaComponente(carpeta.carpeta());
    declarante();
    // The representative is stored on the declarant's row, and the reply has to take it from
    // there.
    datos().execute("UPDATE RETENEDOR SET NIFREPRESENT10T = '12345678Z', NOMBREREPRESENT10T = 'ROBLEDO MENDI, ANE' "
                    "WHERE NIF = 'A13585625'");
    ventana().Ejecutar("MnuRet", 1);
    auto* retenedores = hija<F_RETENEDOR_LISTA>();
    ASSERT_NE(retenedores, nullptr);

    std::string nif, nombre, organo, representante, nombreRepresentante;
    // The letter stays open while two further dialogs are opened from it, one after the other.
    // Each inner action is created just before the click that opens its dialog and ends with its
    // block.
    auto carta = NextModalWindow::act([&](QWidget& w) {
        auto& f = dynamic_cast<documentos::F_REQUER&>(w);
        {
            auto cabecera = NextModalWindow::act([&](QWidget& d) {
                auto& c = dynamic_cast<documentos::F_CAB_REQ&>(d);
                // Read before anything is typed, so it is the addressee the program filled in by
                // itself.
                organo = c.txt(0)->Text();
                // The reference is typed in before the header is accepted.
                c.txt(2)->Text("R-2006/15");
                c.cmd(0)->click();
            });
            f.cmd(0)->click();
        }
        {
            auto personas = NextModalWindow::act([&](QWidget& d) {
                auto& p = dynamic_cast<documentos::F_PERSONAS&>(d);
                nif = p.txt(4)->Text();
                nombre = p.txt(5)->Text();
                representante = p.txt(14)->Text();
                nombreRepresentante = p.txt(15)->Text();
                d.close();
            });
            f.cmd(1)->click();
        }
        // Closing the letter lets the menu action below return.
        w.close();
    });
    retenedores->mnuDAdjuntos[2]->trigger();
    ASSERT_TRUE(carta.done()) << ultimo();
    EXPECT_EQ(nif, "A13585625");
    EXPECT_EQ(nombre, "INDUSTRIAS DEL NORTE SA");
    EXPECT_EQ(representante, "12345678Z") << "its representative in the certificates";
    EXPECT_EQ(nombreRepresentante, "ROBLEDO MENDI, ANE");
    EXPECT_FALSE(organo.empty()) << "the reply is addressed to the office";
    documentos::CarpetaComponente(os::programFolder());
}

}  // namespace
