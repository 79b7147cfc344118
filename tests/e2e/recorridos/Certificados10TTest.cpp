// The form-10T certificates of a recipient, as a user reaches them from the recipient list:
// the certificate of one year derived from the payment rows, edited and recalculated, printed
// by the form-10T print module and stored; then a batch of the declarant's recipients with its
// generation log. Every printed page carries a barcode that decodes to its certificate.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "Recorrido.h"
#include "e2e/CodigosBarras.h"
#include "filing/manager/F_IMPRESORA.h"
#include "main/cert10t/F_ELEGIR_PERCEPTORES.h"
#include "main/cert10t/F_M10T.h"
#include "main/cert10t/F_PROCESO10T.h"
#include "main/entry/F_PERCEPTOR.h"
#include "main/entry/F_PERCEPTOR_LISTA.h"
#include "main/entry/F_RETENEDOR_LISTA.h"
#include "main/model/FuncionesEntidad.h"
#include "main/model/clsDeclaracion.h"
#include "main/model/clsPerceptor.h"
#include "main/model/clsPresentador.h"
#include "main/model/clsRetenedor.h"
#include "main/shell/Mdi.h"
#include "main/shell/ProgramaPrincipal.h"
#include "platform/db/Database.h"
#include "platform/qtui/FormControls.h"
#include "screens/grid/ctrlLista.h"
#include "screens/runtime/ctlTextBox.h"
#include "support/PdfInspection.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/qt/Screenshot.h"

namespace {

namespace fs = std::filesystem;

using Valores = std::vector<std::pair<std::string, vb::Variant>>;

// The parsed value is dereferenced without a test, so texto must be a well-formed amount.
vb::Variant importe(const char* texto) { return vb::Variant(*vb::Currency::parse(texto)); }

// Starts from the blank object made by VaciarYCrear and assigns the listed properties in their
// order; those not listed keep the value they had in the blank object.
ValoresObjeto instancia(ServiciosModelo& m, const std::string& objeto, const Valores& valores) {
    ValoresObjeto v;
    modelo::VaciarYCrear(m, objeto, v);
    for (const auto& [propiedad, valor] : valores) modelo::Asignar(m, objeto, propiedad, valor, v);
    return v;
}

// The presenter, the declarant with its 2006 summary and its recipients, stored through the
// model's entities as the entry screens store them. The first recipient has a second row of
// arrears accrued in 2004 with social-security expenses: a certificate of that year too. The
// second one's NIF breaks the NIF rule, as a row stored unfinished does.
void sembrar(ServiciosModelo& m) {
    // Both are shared by the calls below; propiedad is printed when a validation does not give the
    // expected result.
    bool importacion = false;
    std::string propiedad;
    {
        clsPresentador presentador(m);
        ValoresObjeto p;
        presentador.booBAS_MEM(p);  // none stored yet: a fresh one under the presenter's key
        for (const auto& [k, v] : Valores{{"NIF", "B64717838"}, {"NOMBRE", "ASESORIA FISCAL SL"}, {"SIGLAS", "CL"},
                                          {"VIA", "MAYOR"}, {"NUMERO", std::int32_t{3}}, {"MUNICIPIO", "BILBAO"},
                                          {"PROVINCIA", "VIZCAYA"}, {"PROVINCIA_COD", "48"}, {"CP", "48001"},
                                          {"TIPO_CONTACTO", "O"}, {"NOM_CONTACTO", "ANA LOPEZ"},
                                          {"TEL_CONTACTO", "944000000"}})
            modelo::Asignar(m, "PRESENTADOR", k, v, p);
        DatosObjetos d;
        // The collection takes the values over by move, so p must not be used after this line.
        d.add(std::move(p), "PRESENTADOR");
        ASSERT_TRUE(presentador.booValidar(d, propiedad, "C")) << propiedad;
        ASSERT_TRUE(presentador.booMEM_BAS(d, true, "C", importacion));
    }
    clsRetenedor retenedor(m);
    DatosObjetos declarante;
    declarante.add(instancia(m, "RETENEDOR",
                             {{"NIF", "A13585625"}, {"NOMBRE", "INDUSTRIAS DEL NORTE SA"}, {"SIGLAS", "AV"},
                              {"VIA", "LEHENDAKARI AGIRRE"}, {"NUMERO", std::int32_t{10}}, {"MUNICIPIO", "BILBAO"},
                              {"PROVINCIA", "VIZCAYA"}, {"PROVINCIA_COD", "48"}, {"CP", "48014"},
                              {"TIPO_CONTACTO", "O"}, {"NOM_CONTACTO", "JON ETXEBARRIA"},
                              {"TEL_CONTACTO", "944111111"}}),
                   "RETENEDOR");
    ASSERT_TRUE(retenedor.booValidar(declarante, propiedad, "C")) << propiedad;
    ASSERT_TRUE(retenedor.booMEM_BAS(declarante, true, "C", importacion));
    // The declarant is read back from the database, so the recipients and the summary below work
    // with the row as stored and not with the values typed above.
    ValoresObjeto r;
    ASSERT_TRUE(retenedor.booBAS_MEM(r, "A13585625"));

    clsPerceptor perceptor(m);
    // valido is the result expected from the validation. The row is stored whatever that result
    // is, which is how the recipient with the wrong NIF gets into the database.
    const auto grabar = [&](const Valores& valores, bool valido) {
        DatosObjetos d;
        ValoresObjeto p = instancia(m, "PERCEPTOR", valores);
        modelo::Asignar(m, "PERCEPTOR", "PROVINCIA", "VIZCAYA", p);
        modelo::Asignar(m, "PERCEPTOR", "PROVINCIA_COD", "48", p);
        modelo::Asignar(m, "PERCEPTOR", "CLAVE_PER", "A", p);
        d.add(std::move(p), "PERCEPTOR");
        // A copy, because r is needed again for the next recipient and for the summary; only its
        // last use, at the end of the function, moves it.
        d.add(ValoresObjeto(r), "RETENEDOR");
        EXPECT_EQ(perceptor.booValidar(d, propiedad, "C"), valido) << propiedad;
        EXPECT_TRUE(perceptor.booMEM_BAS(d, true, "C", importacion));
    };
    grabar({{"NIF", "54362315K"}, {"NOMBRE", "GARCIA PEREZ LUIS"}, {"IMP_PERC_INT", importe("21000")},
            {"RETEN_PRACT", importe("3150")}, {"GAS_SEG_SOC", importe("1300")}},
           true);
    // Same NIF as the row before but another accrual year: the declarant ends with three rows for
    // two people, and the counts checked later depend on that difference.
    grabar({{"NIF", "54362315K"}, {"NOMBRE", "GARCIA PEREZ LUIS"}, {"EJ_DEVENGO", std::int32_t{2004}},
            {"IMP_PERC_INT", importe("300")}, {"RETEN_PRACT", importe("30")}, {"GAS_SEG_SOC", importe("20")}},
           true);
    grabar({{"NIF", "12345678A"}, {"NOMBRE", "PEREZ GARCIA JUAN"}, {"IMP_PERC_INT", importe("1000")},
            {"RETEN_PRACT", importe("150")}},
           false);

    clsDeclaracion declaracion(m);
    ValoresObjeto resumen;
    ASSERT_TRUE(declaracion.booBAS_MEM(resumen, r));
    modelo::Asignar(m, "DEC_190", "EJERCICIO", std::int32_t{2006}, resumen);
    // The total withheld in the three rows: 3150 + 30 + 150 = 3330.
    modelo::Asignar(m, "DEC_190", "ENERO", importe("3330"), resumen);
    // Runs after the assignments so that it works on them, and before the summary is moved into
    // the collection.
    declaracion.Calcular(resumen, false);
    DatosObjetos d;
    d.add(std::move(resumen), "DEC_190");
    d.add(std::move(r), "RETENEDOR");
    ASSERT_TRUE(declaracion.booMEM_BAS(d, false, "C"));
}

// Finds the first visible child window of the given type, or null. Hidden windows are skipped, so
// null also serves to check that a window has closed, and the tests can call it repeatedly until
// one opens.
template <class Form>
Form* hija(Mdi& ventana) {
    for (QMdiSubWindow* s : ventana.mdiArea().subWindowList())
        if (auto* f = dynamic_cast<Form*>(s->widget()); f && f->isVisible()) return f;
    return nullptr;
}

// Runs once the current event has been handled: a click that opens a modal window must not
// run inside the pilot's own action.
void luego(std::function<void()> p_Accion) { QTimer::singleShot(0, qApp, std::move(p_Accion)); }

// Types into a box of the form and leaves it, as a user does.
void teclear(QWidget& form, ctlTextBox& caja, const char* texto) {
    QApplication::setActiveWindow(&form);
    caja.setFocus();
    // With the old content selected, the typed text replaces it instead of being added to it.
    caja.selectAll();
    QTest::keyClicks(&caja, texto);
    // Leaving the box lets the form react to the new value; the events are then processed so that
    // the caller can read the recalculated boxes at once.
    QTest::keyClick(&caja, Qt::Key_Tab);
    QApplication::processEvents();
}

// Lists the PDFs from the oldest to the newest, so the certificate printed alone stays at index 0
// and those of the batch follow in the order they were written. A missing folder gives an empty
// list.
std::vector<fs::path> pdfs(const fs::path& carpeta) {
    std::vector<fs::path> lista;
    if (fs::exists(carpeta))
        for (const auto& e : fs::directory_iterator(carpeta))
            if (e.path().extension() == ".pdf") lista.push_back(e.path());
    // Files with the same write time are ordered by path, which keeps the order definite when the
    // clock cannot tell them apart.
    std::sort(lista.begin(), lista.end(), [](const fs::path& a, const fs::path& b) {
        return fs::last_write_time(a) < fs::last_write_time(b) ||
               (fs::last_write_time(a) == fs::last_write_time(b) && a < b);
    });
    return lista;
}

// Sends printed documents to the test's folder during the object's life and removes the variable
// on every way out of the test.
struct EntornoImpresion {
    explicit EntornoImpresion(const std::string& carpeta) { setenv("TELVO_PRINT_DIR", carpeta.c_str(), 1); }
    ~EntornoImpresion() { unsetenv("TELVO_PRINT_DIR"); }
};

// Works in two rounds, the single certificate and then the batch. Each queues a click, waits for
// it to return while the pilot attends the windows it opens, and then checks the notes taken, the
// database and the PDFs. paso tells the pilot which action is due.
TEST(Certificados10T, DerivedEditedPrintedByThePrintModuleAndStoredThenABatchWithItsLog) {
    e2e::Recorrido r("certificados_10t");
    r.escribirIni("Instalacion", "PrimeraVez", "N");
    const fs::path impresos = r.salida("impresos");
    EntornoImpresion entorno(impresos.string());
    testing_support::ScopedScriptedDialogs cuadros;
    ProgramaPrincipal programa(r.programa());
    programa.booMostrarEscudo = false;
    ASSERT_TRUE(programa.Main());
    Mdi& ventana = *programa.ventana();
    ServiciosModelo modelo = programa.servicios();
    // Must be announced before sembrar, which raises this message while it validates the second
    // recipient.
    cuadros->expectMessage("El NIF no es correcto");  // the second recipient's check
    sembrar(modelo);
    // An ASSERT that fails inside sembrar leaves only that function; this check is what ends the
    // test.
    if (HasFatalFailure()) return;

    // The declarant list from the menu, then its recipients.
    ventana.Ejecutar("MnuRet", 1);
    auto* declarantes = hija<F_RETENEDOR_LISTA>(ventana);
    ASSERT_NE(declarantes, nullptr);
    // The list is used only once its single declarant has been loaded.
    ASSERT_TRUE(e2e::esperarA([&] { return declarantes->grdRetenedores->lngNumRegistros() == 1; }));
    declarantes->Cmd[6]->click();
    F_PERCEPTOR_LISTA* lista = nullptr;
    // The condition also keeps the window it finds, so lista is set when the wait succeeds.
    ASSERT_TRUE(e2e::esperarA([&] { return (lista = hija<F_PERCEPTOR_LISTA>(ventana)) != nullptr; }));
    auto& grid = *lista->grdPerceptores;
    // Rows, not people: the first recipient appears twice, for 2006 and for 2004.
    ASSERT_EQ(grid.lngNumRegistros(), 3);
    // Selects row after row and stops on the one with code 1, leaving it selected for the buttons
    // used later. A row may give no element, hence the test before reading it.
    for (long fila = grid.FirstRow(); fila <= grid.LastRow(); ++fila) {
        grid.SeleccionarFilaGrid(fila);
        const auto& e = grid.colElementoSeleccionado();
        if (e && !e->empty() && e->item("COD_PER").toLong() == 1) break;
    }
    // The loop can also end without a match, so the selection is confirmed before going on.
    ASSERT_EQ(grid.colElementoSeleccionado()->item("NIF").toString(), "54362315K");

    // The pilot sees the main window again and again; the step makes each action happen once. The
    // first round goes Edicion, Certificado, Guardado, Cerrando; the batch goes from Lote to Fin.
    enum class Paso { Edicion, Certificado, Guardado, Cerrando, Lote, Fin } paso = Paso::Edicion;
    std::vector<std::string> anios, derivados, recalculados, lineasLog;
    int opciones = 0;
    bool eleccion = false;
    e2e::Piloto piloto([&](QWidget& w) {
        if (&w == &ventana) {  // the main window's child windows, every time
            if (auto* edicion = hija<F_PERCEPTOR>(ventana)) {
                if (paso == Paso::Edicion) {
                    // The step changes before the click is queued, so another look at the same
                    // window cannot queue it twice.
                    paso = Paso::Certificado;
                    edicion->resize(900, 600);
                    EXPECT_TRUE(testing_support::saveScreenshot(*edicion, r.salida("F_PERCEPTOR.png")));
                    luego([edicion] { edicion->cmd[2]->click(); });  // 10T: store, then the years
                } else if (paso == Paso::Guardado) {
                    paso = Paso::Cerrando;
                    luego([edicion] { edicion->cmd[1]->click(); });
                }
            }
            auto* log = hija<F_PROCESO10T>(ventana);
            // The exit button is enabled when the batch has finished, and only then are the lines
            // of the log complete.
            if (log && paso == Paso::Lote && log->cmdSalir->isEnabled()) {
                paso = Paso::Fin;
                for (int i = 0; i < log->lst10T->count(); ++i)
                    lineasLog.push_back(log->lst10T->item(i)->text().trimmed().toStdString());
                EXPECT_TRUE(testing_support::saveScreenshot(*log, r.salida("F_PROCESO10T.png")));
                luego([log] { log->cmdSalir->click(); });
            }
            // The main window is never marked as dealt with, so its child windows go on being
            // watched.
            return false;
        }
        if (auto* menu = qobject_cast<QMenu*>(&w); menu && menu->objectName() == "mnuEjercicios") {
            QAction* elegido = nullptr;
            for (QAction* a : menu->actions()) {
                // Hidden entries are left out, so anios holds just the years offered to the user.
                if (!a->isVisible()) continue;
                anios.push_back(a->text().toStdString());
                if (a->text() == "2006") elegido = a;
            }
            // The menu is closed first and the chosen year triggered afterwards, from the event
            // loop, because it opens the certificate window that this same callback must handle.
            menu->hide();
            if (elegido) luego([elegido] { elegido->trigger(); });
            return true;
        }
        if (auto* certificado = dynamic_cast<F_M10T*>(&w)) {
            // Read before anything is typed, so these are the values derived from the payment
            // rows.
            for (int i : {0, 1, 2, 4, 10, 11, 12, 13, 47}) derivados.push_back(certificado->txt[i]->text().toStdString());
            // The two entries drive the third box read below: 500 - 100 = 400.
            teclear(*certificado, *certificado->txt[14], "500");
            teclear(*certificado, *certificado->txt[15], "100");
            for (int i : {14, 15, 16}) recalculados.push_back(certificado->txt[i]->text().toStdString());
            EXPECT_TRUE(testing_support::saveScreenshot(*certificado, r.salida("F_M10T.png")));
            // Printing comes before accepting, so the document is made from the edited screen
            // while nothing has been stored yet. The step moves to Guardado after both clicks,
            // which keeps the pilot from closing the recipient's screen too soon.
            luego([certificado, &paso] {
                certificado->cmd[2]->click();  // print: the options, then the print module
                certificado->cmd[0]->click();  // accept: stored
                EXPECT_TRUE(certificado->booAceptar);
                paso = Paso::Guardado;
            });
            return true;
        }
        if (auto* impresion = dynamic_cast<F_IMPRESORA*>(&w)) {
            // Counts how often the print options are asked for: once for the single certificate
            // and once more for the whole batch, although the batch prints two documents.
            ++opciones;
            const auto caja = [&](int i) { return qobject_cast<QLineEdit*>(qtui::findControl(*impresion, "txt", i)); };
            caja(0)->setText("BILBAO");
            caja(1)->setText("1");
            // This box is filled only when the form enables it.
            if (caja(2)->isEnabled()) caja(2)->setText("1");
            // The date is checked later in the printed text: 31/01/2007 with BILBAO becomes "En
            // BILBAO, a 31 de ENERO de 2007".
            caja(3)->setText("31/01/2007");
            EXPECT_TRUE(testing_support::saveScreenshot(*impresion, r.salida("F_IMPRESORA_" + std::to_string(opciones) + ".png")));
            qobject_cast<QPushButton*>(qtui::findControl(*impresion, "Cmd", 0))->click();
            return true;
        }
        if (auto* elegir = dynamic_cast<F_ELEGIR_PERCEPTORES*>(&w)) {
            eleccion = true;
            // The three stored rows make two lines here, as both rows of the first recipient share
            // one.
            EXPECT_EQ(elegir->LstElegir->count(), 2) << "one line per recipient";
            elegir->Cmd[2]->click();  // all of them
            EXPECT_TRUE(testing_support::saveScreenshot(*elegir, r.salida("F_ELEGIR_PERCEPTORES.png")));
            elegir->Cmd[0]->click();
            return true;
        }
        return false;
    });

    // The recipient's screen: 10T stores it and offers its two certificate years.
    bool cerrada = false;
    // The click returns only when the recipient's screen has closed, so cerrada marks the end of
    // the whole first round. Queuing it lets the wait below run the event loop meanwhile.
    luego([&] {
        lista->cmd[1]->click();
        cerrada = true;
    });
    ASSERT_TRUE(e2e::esperarA([&] { return cerrada; }, 120000));
    // Reaching this step shows that the certificate was accepted and the screen then closed by the
    // pilot, not by some other way.
    EXPECT_EQ(paso, Paso::Cerrando);
    EXPECT_EQ(anios, (std::vector<std::string>{"2006", "2004"}));
    // The 2006 certificate leaves the arrears out: it shows 21.000,00 and not 21.300,00, and
    // expenses of 1.300,00 without the 20 of the 2004 row.
    EXPECT_EQ(derivados, (std::vector<std::string>{"2006", "54362315K", "GARCIA PEREZ LUIS", "A13585625", "21.000,00",
                                                   "", "21.000,00", "3.150,00", "1.300,00"}));
    EXPECT_EQ(recalculados, (std::vector<std::string>{"500,00", "100,00", "400,00"}));
    EXPECT_EQ(opciones, 1);
    auto& base = *programa.goBDEscritura->Dtb();
    // Count and value in one string: a single certificate was stored, the 2006 one, with the
    // recalculated 400.
    EXPECT_EQ(base.openRecordset("SELECT COUNT(*) || '/' || MAX(M10T_RAI_2) FROM M10T")->field(0).text(), "1/400");

    // The printed certificate and its barcode: the screen's values, not the stored ones.
    auto documentos = pdfs(impresos);
    // Protects the access to the first document below.
    ASSERT_EQ(documentos.size(), 1u);
    EXPECT_EQ(testing_support::pdfPageCount(documentos[0].string()), 1);
    const std::string texto = testing_support::pdfText(documentos[0].string());
    for (const char* visto : {"54362315K", "GARCIA PEREZ LUIS", "INDUSTRIAS DEL NORTE SA", "21.000,00", "500,00",
                              "400,00", "3.150,00", "1.300,00", "En BILBAO, a 31 de ENERO de 2007"})
        EXPECT_NE(texto.find(visto), std::string::npos) << visto;
    const std::string carga = e2e::cargaCertificado10T(documentos[0], 1, r.salida("barras_individual"));
    // substr from position 0 is valid even on an empty string, so an unread barcode fails the
    // comparison instead of throwing.
    EXPECT_EQ(carga.substr(0, 6), "PDF10T");
    EXPECT_NE(carga.find("54362315K"), std::string::npos);
    EXPECT_NE(carga.find("A13585625"), std::string::npos);

    // The batch over every recipient of the declarant: two certificates of the first, the
    // second refused by its NIF; the log waits for the user.
    paso = Paso::Lote;
    bool lote = false;
    // The step is already Lote when the click runs, so the pilot recognises the log as soon as its
    // exit is enabled.
    luego([&] {
        lista->cmd[5]->click();
        lote = true;
    });
    ASSERT_TRUE(e2e::esperarA([&] { return lote; }, 120000));
    EXPECT_TRUE(eleccion);
    EXPECT_EQ(paso, Paso::Fin);
    EXPECT_EQ(opciones, 2);
    // One line for each recipient, not for each certificate; the two accesses below depend on this
    // size.
    ASSERT_EQ(lineasLog.size(), 2u);
    // rfind limited to position 0 tests only the start of the line, so whatever the log writes
    // after the name does not matter.
    EXPECT_EQ(lineasLog[0].rfind("0001.GARCIA PEREZ LUIS", 0), 0u) << lineasLog[0];
    EXPECT_EQ(lineasLog[1].rfind("0002.PEREZ GARCIA JUAN", 0), 0u) << lineasLog[1];
    EXPECT_EQ(hija<F_PROCESO10T>(ventana), nullptr) << "the log closes on its exit";

    documentos = pdfs(impresos);
    // The earlier certificate plus two from the batch. The refused recipient adds none.
    ASSERT_EQ(documentos.size(), 3u);
    std::vector<std::string> ejercicios;
    // Starts at 1 because index 0 is the certificate printed on its own, the oldest file.
    for (std::size_t i = 1; i < documentos.size(); ++i) {
        const std::string c = e2e::cargaCertificado10T(documentos[i], 1, r.salida("barras_lote_" + std::to_string(i)));
        EXPECT_EQ(c.substr(0, 6), "PDF10T");
        EXPECT_NE(c.find("54362315K"), std::string::npos);
        // The refused recipient's NIF must not turn up in the barcode of another's certificate.
        EXPECT_EQ(c.find("12345678A"), std::string::npos);
        const std::string t = testing_support::pdfText(documentos[i].string());
        // The year is looked for in the first line alone, so that a 2004 elsewhere on the page
        // cannot decide the case. If the text has no line break, the whole of it is taken.
        const std::string identificacion = t.substr(0, t.find('\n'));  // NIF, name, reference, year
        const bool atrasos = identificacion.find("2004") != std::string::npos;
        ejercicios.push_back(atrasos ? "2004" : "2006");
        // The year's certificate is the stored one, with its edit.
        if (!atrasos) EXPECT_NE(t.find("400,00"), std::string::npos) << t;
    }
    // The files come in writing order, so this also checks that the batch prints 2006 before the
    // arrears of 2004.
    EXPECT_EQ(ejercicios, (std::vector<std::string>{"2006", "2004"}));
    EXPECT_TRUE(ventana.isEnabled());
}

}  // namespace
