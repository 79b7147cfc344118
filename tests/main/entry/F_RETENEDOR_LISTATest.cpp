// The declarant list: commands guarded by the declarant's lock, new and modified declarants
// found again in the reloaded list, deletion, the road to the recipients and the letters.
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRadioButton>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "EntornoPantallas.h"
#include "main/entry/F_DECLARACION190.h"
#include "main/entry/F_RETENEDOR.h"
#include "main/entry/F_RETENEDOR_LISTA.h"
#include "platform/qtui/MdiMainWindow.h"
#include "screens/grid/RejillaLista.h"
#include "screens/grid/ctrlLista.h"
#include "support/qt/NextModalWindow.h"

using namespace entrada_test;

namespace {

// Tests the list with the program around it replaced by hooks in p: locking, opening child
// windows, the recipients' list, documents and exclusive access. Each test sets the hooks it
// needs, clicks a command and checks what the hooks received, which declarant is selected and what
// the tables hold.
class ListaDeclarantes : public EntornoPantallas {
protected:
    ListaDeclarantes() {
        p->BDCatalogo = m.catalogo.Dtb();
        p->strCarpetaPrograma = m.dir.path().string();
        // Each attempt is noted as "object:value" before the answer is given, so a refused lock
        // appears in bloqueos too. The flag is read at the moment of the call, which lets a test
        // open the list first and refuse afterwards.
        p->Bloquear = [this](const std::string& objeto, const std::string& valor) {
            bloqueos.push_back(objeto + ":" + valor);
            return bloqueado ? ServiciosPantallas::Bloqueo::EnOtroPuesto : ServiciosPantallas::Bloqueo::Concedido;
        };
        // A release names only the kind of object and no value, so liberados holds "RETENEDOR"
        // without a NIF.
        p->Desbloquear = [this](const std::string& objeto) { liberados.push_back(objeto); };
    }
    std::unique_ptr<F_RETENEDOR_LISTA> abrir() {
        auto f = std::make_unique<F_RETENEDOR_LISTA>(*p);
        f->resize(900, 600);
        f->show();
        f->activateWindow();
        testing_support::processEvents(50);
        return f;
    }
    // Returns the NIF of the selected row, or an empty string when there is no selection or it has
    // no data, so a test can compare it directly.
    std::string elegido(F_RETENEDOR_LISTA& f) {
        const auto& e = f.grdRetenedores->colElementoSeleccionado();
        return e && !e->empty() ? e->item("C010_NIF").toString() : std::string();
    }
    // The edit screen the list opens, filled by `rellenar` once it shows.
    void alAbrirEdicion(std::function<void(F_RETENEDOR&)> rellenar) {
        // The hook returns at once and the typing runs 50 ms later, inside the loop in which the
        // list waits for the edit screen. The callback is copied into both lambdas because the
        // argument is gone by then. The screen is the timer's context, so the shot is dropped if
        // the screen is destroyed first, and the reference to it is never used too late.
        p->MostrarVentanaHija = [rellenar](QWidget& w) {
            w.show();
            QTimer::singleShot(50, &w, [&w, rellenar] {
                auto& e = static_cast<F_RETENEDOR&>(w);
                rellenar(e);
                // If the acceptance was refused the screen is still active. Cancelling it lets the
                // list's click return, and the test then fails on its checks instead of hanging.
                if (e.booActivo) e.cmd[1]->click();  // never left waiting
            });
        };
    }
    // Objects asked for and objects released, in the order of the calls.
    std::vector<std::string> bloqueos, liberados;
    // When true, every lock is refused as if another workstation held it.
    bool bloqueado = false;
};

TEST_F(ListaDeclarantes, AnEmptyListOffersOnlyNewAndExitAndANewDeclarantIsSelectedOnceStored) {
    auto f = abrir();
    // These commands need a declarant to act on, and the table is empty. The two checks after the
    // loop cover New (0) and Exit (4).
    for (int i : {1, 2, 5, 3, 6, 7}) EXPECT_FALSE(f->Cmd[i]->isEnabled()) << i;
    EXPECT_TRUE(f->Cmd[0]->isEnabled());
    EXPECT_TRUE(f->Cmd[4]->isEnabled());
    alAbrirEdicion([this](F_RETENEDOR& e) {
        escribir(e, 0, "87654321X");
        escribir(e, 1, "EMPRESA NUEVA SA");
        domicilioDeclarante(e);
        e.cmd[0]->click();
    });
    // The click returns only after the edit screen has finished, so the row and the selection can
    // be checked straight away.
    f->Cmd[0]->click();
    EXPECT_EQ(m.filas("RETENEDOR"), 1) << (dialogos->last() ? dialogos->last()->prompt : "");
    EXPECT_EQ(elegido(*f), "87654321X");
    EXPECT_TRUE(f->Cmd[1]->isEnabled());
    EXPECT_TRUE(bloqueos.empty()) << "New takes no lock";
}

TEST_F(ListaDeclarantes, AsChildWindowsOfTheMainWindowTheEditScreenIsWaitedForAndLetGo) {
    qtui::MdiMainWindow mdi;
    mdi.resize(1000, 700);
    mdi.show();
    // No smart pointer here: once added, the list belongs to its child window in the main window,
    // and a second owner would delete it again.
    auto* f = new F_RETENEDOR_LISTA(*p);
    mdi.addChild(f, {f->MnuVacip});
    f->showMaximized();
    testing_support::processEvents(50);
    // Repeats what the main window does for an edit screen: it becomes a maximised child window
    // next to the list. The list must still wait for it, although it is not modal.
    p->MostrarVentanaHija = [&mdi](QWidget& w) {
        auto& e = static_cast<F_RETENEDOR&>(w);
        mdi.addChild(&e, {e.MNUVACIO});
        e.showMaximized();
        QTimer::singleShot(50, &e, [&e] {
            escribir(e, 0, "87654321X");
            escribir(e, 1, "EMPRESA NUEVA SA");
            domicilioDeclarante(e);
            e.cmd[0]->click();
            if (e.booActivo) e.cmd[1]->click();
        });
    };
    f->Cmd[0]->click();
    testing_support::processEvents(50);
    EXPECT_EQ(m.filas("RETENEDOR"), 1) << (dialogos->last() ? dialogos->last()->prompt : "");
    EXPECT_EQ(elegido(*f), "87654321X");
    // The one window left is the list's own.
    EXPECT_EQ(mdi.mdiArea().subWindowList().size(), 1) << "the edit screen's child window went";
    f->Cmd[4]->click();
    testing_support::processEvents(50);
    // The loop accepts both outcomes of a close, a child window that is hidden and one that is
    // already gone.
    for (QMdiSubWindow* w : mdi.mdiArea().subWindowList()) EXPECT_FALSE(w->isVisible()) << "exit closes the list";
}

// An activation runs the pending events first; one of them may be the list's own closing.
TEST_F(ListaDeclarantes, AnActivationWhoseEventsCloseTheListStopsThere) {
    qtui::MdiMainWindow mdi;
    mdi.show();
    // The QPointer turns null when the list is destroyed, which is how the last check sees that it
    // has gone.
    QPointer<F_RETENEDOR_LISTA> f = new F_RETENEDOR_LISTA(*p);
    QMdiSubWindow* ventana = mdi.addChild(f, {f->MnuVacip});
    // With this attribute close() only schedules the deletion, which happens when the event loop
    // runs. That leaves the gap in which the activation below arrives.
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    f->showMaximized();
    testing_support::processEvents(50);
    // Closed by a command from the main window's loop, then activated before the loop ends.
    ventana->close();
    // The list is the timer's context, so the activation is dropped if the list has already been
    // destroyed. Otherwise Activar runs on a list whose deletion is pending and may lose its own
    // object while it processes events.
    QTimer::singleShot(0, f, [f] { f->Activar(); });
    testing_support::processEvents(50);
    EXPECT_TRUE(f.isNull());
}

TEST_F(ListaDeclarantes, ModifyLocksTheDeclarantAndReleasesTheLocksAfterwards) {
    crearDeclarante("12345678Z", "EMPRESA UNO SA");
    auto f = abrir();
    ASSERT_EQ(elegido(*f), "12345678Z");
    alAbrirEdicion([this](F_RETENEDOR& e) {
        EXPECT_FALSE(caja(e, 0).isEnabled());
        escribir(e, 1, "EMPRESA UNO CAMBIADA SA");
        domicilioDeclarante(e);
        e.cmd[0]->click();
    });
    f->Cmd[1]->click();
    // Exactly one lock is taken, on the selected declarant, and it is given back once the edit
    // screen has closed.
    EXPECT_EQ(bloqueos, std::vector<std::string>{"RETENEDOR:12345678Z"});
    EXPECT_EQ(liberados, std::vector<std::string>{"RETENEDOR"});
    EXPECT_EQ(sql("SELECT NOMBRE FROM PERSONAS WHERE NIF = '12345678Z'"), "EMPRESA UNO CAMBIADA SA");
}

TEST_F(ListaDeclarantes, ADeclarantLockedElsewhereOpensNothing) {
    crearDeclarante("12345678Z", "EMPRESA UNO SA");
    auto f = abrir();
    bloqueado = true;
    // Replaces the opener by a failure, so a command that ignored the refusal would be reported at
    // the moment it opened a screen.
    p->MostrarVentanaHija = [](QWidget&) { ADD_FAILURE() << "an edit screen opened"; };
    // Modify, Delete, the summary and Recipients. Each click needs its own expected message, so it
    // is queued inside the loop.
    for (int i : {1, 2, 3, 6}) {
        dialogos->expectMessage("se están utilizando en otro puesto").titled("Declarantes");
        f->Cmd[i]->click();
    }
    EXPECT_TRUE(liberados.empty()) << "a refused lock releases nothing";
    EXPECT_EQ(m.filas("RETENEDOR"), 1);
}

TEST_F(ListaDeclarantes, DeletingADeclarantWithRecipientsAsksItsOwnQuestion) {
    ValoresObjeto r = crearDeclarante("12345678Z", "EMPRESA UNO SA");
    // One recipient is enough to change the question. Both answers are then tried on the same
    // list: No keeps the declarant, and Yes removes it together with its recipient.
    crearPerceptor(r, "22222222J", "PEREZ GARCIA JUAN");
    auto f = abrir();
    dialogos->expectMessage("tiene perceptores", ui::Answer::No).titled("Eliminar declarante");
    f->Cmd[2]->click();
    EXPECT_EQ(m.filas("RETENEDOR"), 1);
    dialogos->expectMessage("tiene perceptores", ui::Answer::Yes);
    f->Cmd[2]->click();
    EXPECT_EQ(m.filas("RETENEDOR"), 0);
    EXPECT_EQ(m.filas("PERCEPTOR"), 0);
    // The only declarant is gone, so the commands that need a selection are disabled again.
    EXPECT_FALSE(f->Cmd[1]->isEnabled());
}

// A count that fails may hide recipients: the question is the one for a declarant with them.
TEST_F(ListaDeclarantes, DeletingWhenTheRecipientsCannotBeCountedAsksTheQuestionOfADeclarantWithThem) {
    crearDeclarante("12345678Z", "EMPRESA UNO SA");
    auto f = abrir();
    // The table is renamed after the list has loaded, so only the count made for the deletion
    // fails.
    m.base().execute("ALTER TABLE PERCEPTOR RENAME TO PERCEPTOR_APARTE");
    // Two messages come in this order: the database error, which names the table, and then the
    // question. It is answered No, so no deletion is tried without the table.
    dialogos->expectMessage("PERCEPTOR");
    dialogos->expectMessage("tiene perceptores", ui::Answer::No).titled("Eliminar declarante");
    f->Cmd[2]->click();
    EXPECT_EQ(m.filas("RETENEDOR"), 1);
}

// Click a row, so that the grid has the focus, then use the buttons' access keys: each acts on
// that row, and Alt, Ctrl or Shift pressed alone leave the selection where it is. The list is
// a child window of the main window, and the keys go to the active window, as for a user.
TEST_F(ListaDeclarantes, AccessKeysWithTheGridFocusedActOnTheClickedRow) {
    // All four share one name, so only the NIF tells the rows apart. The second row is 22222222J.
    for (const char* nif : {"11111111H", "22222222J", "33333333P", "44444444A"}) crearDeclarante(nif, "EMPRESA");
    qtui::MdiMainWindow mdi;
    mdi.resize(1000, 700);
    mdi.show();
    // Returns a QPointer because the Recipients command destroys the list, and the test checks for
    // that before opening another one.
    const auto abrirLista = [&] {
        QPointer<F_RETENEDOR_LISTA> f = new F_RETENEDOR_LISTA(*p);
        comoHija(mdi, *f, f->MnuVacip);
        testing_support::processEvents(50);
        return f;
    };
    // The second row clicked: the grid has the focus.
    const auto enFila2 = [this](F_RETENEDOR_LISTA& f) {
        auto& rejilla = *f.grdRetenedores->findChild<grid::RejillaLista*>("grdLista");
        // Rows count from 0 here, so 1 is the second row. It is neither the first nor the last, so
        // a selection that jumped to either end would show up.
        clicFila(rejilla, 1);
        EXPECT_EQ(elegido(f), "22222222J");
        EXPECT_EQ(QApplication::focusWidget(), &rejilla);
    };
    QPointer<F_RETENEDOR_LISTA> f = abrirLista();
    enFila2(*f);
    for (Qt::Key k : {Qt::Key_Alt, Qt::Key_Control, Qt::Key_Shift}) {
        // The keys go to the window and not to a widget, so Qt routes them to whatever has the
        // focus, as it does with real input.
        QTest::keyPress(mdi.windowHandle(), k);
        QTest::keyRelease(mdi.windowHandle(), k);
    }
    EXPECT_EQ(elegido(*f), "22222222J") << "a modifier alone moves nothing";

    std::string editado;
    // Notes the NIF that the edit screen was opened with and then cancels, so the declarant is
    // unchanged for the steps that follow.
    p->MostrarVentanaHija = [&](QWidget& w) {
        auto& e = static_cast<F_RETENEDOR&>(w);
        mdi.addChild(&e, {e.MNUVACIO});
        e.showMaximized();
        QTimer::singleShot(50, &e, [&e, &editado] {
            editado = caja(e, 0).Text();
            if (e.booActivo) e.cmd[1]->click();
        });
    };
    teclaAcceso(mdi, Qt::Key_M);
    EXPECT_EQ(editado, "22222222J");

    std::string abierto;
    // Keeps the NIF of the declarant handed over to the recipients' list, which is not itself
    // opened.
    p->ListaPerceptores = [&](DatosObjetos& d, const std::string&) {
        abierto = m.texto("RETENEDOR", d.item("RETENEDOR"), "NIF");
    };
    ASSERT_TRUE(f);
    enFila2(*f);
    teclaAcceso(mdi, Qt::Key_P);
    EXPECT_EQ(abierto, "22222222J");
    EXPECT_TRUE(f.isNull()) << "the recipients close the declarant list";

    // The first list went away with the Recipients command, so a new one is opened and its second
    // row clicked again.
    QPointer<F_RETENEDOR_LISTA> g = abrirLista();
    enFila2(*g);
    dialogos->expectMessage("", ui::Answer::Yes).titled("Eliminar declarante");
    teclaAcceso(mdi, Qt::Key_E);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM RETENEDOR WHERE NIF = '22222222J'"), "0");
    // Four declarants were created and one deleted. The count shows that no other row went with
    // it.
    EXPECT_EQ(m.filas("RETENEDOR"), 3);
}

// The list goes away while its search window is open (Exit; Recipients, which closes it):
// the search window goes with it and the waiting search touches nothing of either.
TEST_F(ListaDeclarantes, ClosingTheListUnderItsSearchWindowEndsTheSearch) {
    crearDeclarante("12345678Z", "EMPRESA UNO SA");
    p->ListaPerceptores = [](DatosObjetos&, const std::string&) {};
    // Button 4 is Exit and 6 is Recipients, the two ways in which the list can close under its
    // search. Each round gets a main window of its own.
    for (int boton : {4, 6}) {
        SCOPED_TRACE(boton);
        qtui::MdiMainWindow mdi;
        mdi.resize(1000, 700);
        mdi.show();
        QPointer<F_RETENEDOR_LISTA> f = new F_RETENEDOR_LISTA(*p);
        mdi.addChild(f, {f->MnuVacip});
        f->showMaximized();
        testing_support::processEvents(50);
        QPointer<QWidget> buscar;
        // Set before the search is opened, because the click on cmdBuscar does not return until
        // the search has ended. The timer fires inside that wait, finds the search window and
        // closes the list beneath it.
        QTimer::singleShot(100, f, [&] {
            buscar = f->grdRetenedores->findChild<QWidget*>("frmListaBuscar");
            ASSERT_NE(buscar, nullptr);
            f->Cmd[boton]->click();
        });
        f->grdRetenedores->findChild<QPushButton*>("cmdBuscar")->click();
        testing_support::processEvents(50);
        // The list must be destroyed and not merely hidden, and the search window and the child
        // window must go with it.
        EXPECT_TRUE(f.isNull());
        EXPECT_TRUE(buscar.isNull());
        EXPECT_TRUE(mdi.mdiArea().subWindowList().isEmpty());
    }
}

TEST_F(ListaDeclarantes, RecipientsOpensTheirListKeepsTheLockAndClosesThisOne) {
    crearDeclarante("12345678Z", "EMPRESA UNO SA");
    auto f = abrir();
    std::string abierto;
    p->ListaPerceptores = [&](DatosObjetos& d, const std::string&) {
        // to_string turns each bool into 0 or 1, so "/11" means that both DEC_190 and PERCEPTOR
        // travel with the declarant.
        abierto = m.texto("RETENEDOR", d.item("RETENEDOR"), "NIF") + "/" +
                  std::to_string(d.contains("DEC_190")) + std::to_string(d.contains("PERCEPTOR"));
    };
    f->Cmd[6]->click();
    EXPECT_EQ(abierto, "12345678Z/11");
    // The lock stays held because the recipients' list goes on working with this declarant.
    EXPECT_TRUE(liberados.empty());
    EXPECT_FALSE(f->isVisible());
}

TEST_F(ListaDeclarantes, TheLettersGetTheDeclarantsIdentificationAndAddress) {
    ValoresObjeto r = crearDeclarante("12345678Z", "EMPRESA UNO SA");
    clsRetenedor retenedor(*m.s);
    // Gives the declarant a street and a postal code but no street type or number. Those gaps are
    // what the address checks below are about. The change is stored before the list opens, so the
    // list loads it.
    m.poner("RETENEDOR", r, "VIA", "MAYOR");
    m.poner("RETENEDOR", r, "CP", "48001");
    DatosObjetos d;
    d.add(ValoresObjeto(r), "RETENEDOR");
    bool importacion = false;
    ASSERT_TRUE(retenedor.booMEM_BAS(d, false, "C", importacion));
    auto f = abrir();
    EXPECT_FALSE(f->mnuDAdjuntos[1]->isVisible()) << "the rectification letter is hidden";
    std::vector<std::pair<int, DocumentoAdjunto>> abiertos;
    // Copies each document with its menu index, so both can be examined after the calls.
    p->MostrarDocumento = [&](int item, const DocumentoAdjunto& doc) { abiertos.emplace_back(item, doc); };
    f->mnuDAdjuntos_Click(2);
    f->mnuDAdjuntos_Click(3);
    // Stops the test if a letter is missing, since the checks below index into the vector.
    ASSERT_EQ(abiertos.size(), 2u);
    const DocumentoAdjunto& doc = abiertos[0].second;
    EXPECT_EQ(doc.strNif, "12345678Z");
    EXPECT_EQ(doc.strNombre, "EMPRESA UNO SA");
    EXPECT_EQ(doc.strDomicilio, "MAYOR") << "no street type, no leading blank";
    EXPECT_EQ(doc.strNumero, "") << "house number 0";
    EXPECT_EQ(doc.strCPO, "48001");
    EXPECT_EQ(doc.strNifRepresentante, "");
    EXPECT_NE(doc.strOrgano, "");
    EXPECT_EQ(doc.colConceptos.count(), 1);
    EXPECT_EQ(doc.strModelo, "190");
    EXPECT_EQ(abiertos[1].second.strOrgano, "") << "the appeal names no office";
    EXPECT_EQ(abiertos[1].second.colConceptos.count(), 1);
}

TEST_F(ListaDeclarantes, ANifChangeWithOtherUsersConnectedIsRefused) {
    crearDeclarante("12345678Z", "EMPRESA UNO SA");
    auto f = abrir();
    // Exclusive access is refused, so the command ends with its message and the selection stays
    // where it was.
    p->ConectarAccesoExclusivo = [] { return false; };
    dialogos->expectMessage("necesita el acceso exclusivo").titled("Declarantes");
    f->Cmd[5]->click();
    EXPECT_EQ(elegido(*f), "12345678Z");
}

TEST_F(ListaDeclarantes, OpenedFromTheRecipientsItIsPositionedOnTheirDeclarantOnce) {
    crearDeclarante("12345678Z", "EMPRESA UNO SA");
    crearDeclarante("87654321X", "EMPRESA DOS SL");
    auto f = std::make_unique<F_RETENEDOR_LISTA>(*p);
    // The NIF and the request to select it have to be set before the list shows, so abrir cannot
    // be used here. The declarant asked for is the second one, since the first row could be
    // selected without any positioning.
    f->strNif = "87654321X";
    f->booSeleccionar = true;
    f->show();
    f->activateWindow();
    testing_support::processEvents(300);
    EXPECT_EQ(elegido(*f), "87654321X");
    // Moves to the first row as a user might. If the request were still pending, the activation
    // that follows would jump back to 87654321X.
    f->grdRetenedores->SeleccionarFilaGrid(f->grdRetenedores->FirstRow());
    f->Activar();
    EXPECT_EQ(elegido(*f), "12345678Z") << "a later activation keeps the user's choice";
}

TEST_F(ListaDeclarantes, AnAcceptedSummaryIsStoredAndTheListKeepsItsDeclarant) {
    crearDeclarante("12345678Z", "EMPRESA UNO SA");
    auto f = abrir();
    // The action has to be registered before the click, because the summary is modal and the click
    // does not return while it is open.
    auto ventana = testing_support::NextModalWindow::act([](QWidget& w) {
        auto& r = static_cast<F_DECLARACION190&>(w);
        escribir(r, 2, "250");
        r.cmd[0]->click();
        // If the summary refused the figure it is still visible. Cancelling it ends the modal
        // loop, and the check of TOTAL then reports the failure.
        if (r.isVisible()) r.cmd[1]->click();
    });
    f->Cmd[3]->click();
    EXPECT_TRUE(ventana.done());
    EXPECT_EQ(sql("SELECT TOTAL FROM RETENEDOR"), "250") << (dialogos->last() ? dialogos->last()->prompt : "");
    EXPECT_EQ(elegido(*f), "12345678Z");
    EXPECT_EQ(liberados, std::vector<std::string>{"RETENEDOR"});
}

TEST_F(ListaDeclarantes, Screenshot) {
    crearDeclarante("12345678Z", "EMPRESA UNO SA");
    crearDeclarante("87654321X", "EMPRESA DOS SL");
    auto f = abrir();
    EXPECT_TRUE(captura(*f, "F_RETENEDOR_LISTA.png"));
}

}  // namespace
