// The recipient list: the validation mark of each row, the stored recipient found again,
// the NIF change refused for a represented recipient, the 10T batch list and the way back.
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <map>

#include "EntornoPantallas.h"
#include "main/entry/F_PERCEPTOR.h"
#include "main/entry/F_PERCEPTOR_LISTA.h"
#include "main/model/clsDeclaracion.h"
#include "platform/qtui/MdiMainWindow.h"
#include "screens/grid/RejillaLista.h"
#include "screens/grid/ctrlLista.h"

using namespace entrada_test;

namespace {

// Fixture for the list screen. Tests create their recipients first and then call abrir(), which
// loads the declaration and shows the list. They replace callbacks of the shared p to stand in for
// the windows that the list would open.
class ListaPerceptores : public EntornoPantallas {
protected:
    ListaPerceptores() {
        p->BDCatalogo = m.catalogo.Dtb();
        p->strCarpetaPrograma = m.dir.path().string();
        declarante = crearDeclarante("12345678Z", "EMPRESA UNO SA");
    }
    // The list reads its rows while it opens, so recipients must be stored before this call. The
    // declaration is loaded afresh each time, and the declarant goes in as a copy.
    std::unique_ptr<F_PERCEPTOR_LISTA> abrir() {
        auto f = std::make_unique<F_PERCEPTOR_LISTA>(*p);
        ValoresObjeto dec, per;
        clsDeclaracion(*m.s).booBAS_MEM(dec, declarante);
        f->Datos.add(ValoresObjeto(declarante), "RETENEDOR");
        f->Datos.add(std::move(dec), "DEC_190");
        f->resize(900, 600);
        f->show();
        f->activateWindow();
        testing_support::processEvents(50);
        return f;
    }
    // Builds a row by hand with "?" as its mark and passes it to BeforeShow, which puts the real
    // mark in its place. Items count from 1, so the mark is item 4 and the name item 5; the name
    // check fails if the mark were taken out and added again at the end.
    std::string marca(F_PERCEPTOR_LISTA& f, const std::string& nif, std::int32_t codPer) {
        grid::Fila fila;
        fila.add(vb::Variant(nif), "NIF");
        fila.add(vb::Variant("0"), "COD_REP");
        fila.add(vb::Variant(codPer), "COD_PER");
        fila.add(vb::Variant("?"), "MARCA");
        fila.add(vb::Variant("X"), "NOMBRE");
        f.BeforeShow(fila);
        EXPECT_EQ(fila.item(5).toString(), "X") << "the mark keeps its place";
        return fila.item(4).toString();
    }
    // Returns a field of the selected row, or an empty text when nothing is selected.
    std::string elegido(F_PERCEPTOR_LISTA& f, const char* campo) {
        const auto& e = f.grdPerceptores->colElementoSeleccionado();
        return e && !e->empty() ? e->item(campo).toString() : std::string();
    }
    ValoresObjeto declarante;
};

// The first recipient has a wrong NIF letter, as 12345678 goes with Z, and gets "*". The second
// has a good NIF but other errors and gets "@". A NIF error thus decides the mark before other
// errors are considered.
TEST_F(ListaPerceptores, EachRowIsMarkedByItsErrorsTheNifRuleFirst) {
    const std::int32_t nifMalo = crearPerceptor(declarante, "12345678A", "PEREZ GARCIA JUAN");
    const std::int32_t otros = crearPerceptor(declarante, "22222222J", "LOPEZ RUIZ ANA");
    auto f = abrir();
    EXPECT_EQ(marca(*f, "12345678A", nifMalo), "*");
    EXPECT_EQ(marca(*f, "22222222J", otros), "@");
    EXPECT_EQ(f->grdPerceptores->TextMatrix(f->grdPerceptores->FirstRow(), 1), "*") << "the grid shows the mark";
}

// An activation runs the pending events first; one of them may be the list's own closing.
TEST_F(ListaPerceptores, AnActivationWhoseEventsCloseTheListStopsThere) {
    qtui::MdiMainWindow mdi;
    mdi.show();
    // The main window takes over the list, so the unique_ptr gives it up here. The QPointer turns
    // null once the list is destroyed, which is what the test checks at the end.
    QPointer<F_PERCEPTOR_LISTA> f = abrir().release();
    QMdiSubWindow* ventana = mdi.addChild(f, {f->Mnuvacip});
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    f->showMaximized();
    testing_support::processEvents(50);
    // Closed by a command from the main window's loop, then activated before the loop ends.
    ventana->close();
    // The close has only scheduled the deletion, so the list still exists when this timer is set.
    // Using the list as context drops the call if it is destroyed first; otherwise Activar() runs
    // and must not touch the list after its own events have deleted it.
    QTimer::singleShot(0, f, [f] { f->Activar(); });
    testing_support::processEvents(50);
    EXPECT_TRUE(f.isNull());
}

TEST_F(ListaPerceptores, ARecipientStoredInTheEditScreenIsSelectedInTheReloadedList) {
    crearPerceptor(declarante, "22222222J", "LOPEZ RUIZ ANA");
    auto f = abrir();
    EXPECT_TRUE(f->cmd[1]->isEnabled());
    // Takes the place of the code that shows the edit screen and fills it in from a timer, once
    // the window is up and the click on the list button is still in progress.
    p->MostrarVentanaHija = [](QWidget& w) {
        w.show();
        QTimer::singleShot(50, &w, [&w] {
            auto& e = static_cast<F_PERCEPTOR&>(w);
            escribir(e, 0, "33333333P");
            escribir(e, 1, "MARTIN SANZ LUIS");
            escribir(e, 4, "VIZ");
            escribir(e, 5, "A");
            escribir(e, 8, "1000");
            escribir(e, 15, "60");
            e.cmd[0]->click();
            // If a rule refuses the recipient, the screen is still open. Cancelling it closes it,
            // and the row count below then reports the failure together with the last message.
            if (e.booActivo) e.cmd[1]->click();
        });
    };
    f->cmd[0]->click();
    EXPECT_EQ(m.filas("PERCEPTOR"), 2) << (dialogos->last() ? dialogos->last()->prompt : "");
    EXPECT_EQ(elegido(*f, "NIF"), "33333333P");
}

TEST_F(ListaPerceptores, ARepresentedRecipientsNifIsNotChangedHere) {
    // The represented recipient is built and stored through the model, because this test needs
    // COD_REP 1 and NOMBRE_REP set in the table.
    ValoresObjeto v;
    clsPerceptor e(*m.s);
    e.booNUEVO(v);
    m.poner("PERCEPTOR", v, "NIF", "22222222J");
    m.poner("PERCEPTOR", v, "NOMBRE_REP", "LOPEZ RUIZ ANA");
    m.poner("PERCEPTOR", v, "COD_REP", "1");
    m.poner("PERCEPTOR", v, "CLAVE_PER", "A");
    DatosObjetos d;
    d.add(std::move(v), "PERCEPTOR");
    d.add(ValoresObjeto(declarante), "RETENEDOR");
    bool importacion = false;
    ASSERT_TRUE(e.booMEM_BAS(d, true, "C", importacion));
    auto f = abrir();
    // The button acts on the selected row, so the test first makes sure that the represented
    // recipient is the one selected.
    ASSERT_EQ(elegido(*f, "COD_REP"), "1");
    dialogos->expectMessage("menor de edad").titled("Perceptores");
    f->cmd[3]->click();
    EXPECT_EQ(elegido(*f, "NIF"), "22222222J");
}

// The subkey shows as its code, as the code list writes it, in the list and on the edit
// screen alike; a key without subkeys shows none.
TEST_F(ListaPerceptores, TheSubkeyShowsAsTheSameCodeInTheListAndOnTheEditScreen) {
    const std::int32_t conSubclave = crearPerceptor(declarante, "22222222J", "LOPEZ RUIZ ANA");
    crearPerceptor(declarante, "33333333P", "MARTIN SANZ LUIS");
    // The table holds the subkey as the number 1, while the code list has its own spelling under
    // K_01. Both screens must show the latter.
    m.base().execute("UPDATE PERCEPTOR SET CLAVE_PER = 'B', SUBCLAVE = 1 WHERE COD_PER = " + std::to_string(conSubclave));
    const std::string codigo = m.s->Listas.item("SUBCLAVE_B").item("K_01").CODIGO;
    auto f = abrir();
    std::map<std::string, std::string> enLaLista;
    // Column 2 of the grid is the NIF and column 7 the subkey. Mapping by NIF makes the comparison
    // independent of the row order.
    for (long fila = f->grdPerceptores->FirstRow(); fila <= f->grdPerceptores->LastRow(); ++fila)
        enLaLista[f->grdPerceptores->TextMatrix(fila, 2)] = f->grdPerceptores->TextMatrix(fila, 7);
    EXPECT_EQ(enLaLista["22222222J"], codigo);
    EXPECT_EQ(enLaLista["33333333P"], "");
    std::map<std::string, std::string> enPantalla;
    p->MostrarVentanaHija = [&](QWidget& w) {
        w.show();
        QTimer::singleShot(50, &w, [&] {
            auto& e = static_cast<F_PERCEPTOR&>(w);
            enPantalla[caja(e, 0).Text()] = caja(e, 6).Text();
            // The screen is cancelled after reading, so the list goes on to the next recipient
            // with nothing changed.
            e.cmd[1]->click();
        });
    };
    for (const char* nif : {"22222222J", "33333333P"}) {
        // Selects a row by its NIF alone: an empty selection is prepared, one field is filled in
        // and the grid moves to the matching row.
        grid::Elemento posicion;
        f->grdPerceptores->InicializarColeccionSeleccion(posicion);
        grid::ctrlLista::ModificarCampoElementoSel(posicion, "NIF", nif);
        f->grdPerceptores->Posicionar(&posicion);
        ASSERT_EQ(elegido(*f, "NIF"), nif);
        f->cmd[1]->click();
    }
    EXPECT_EQ(enPantalla, enLaLista);
}

// With the grid focused by a click on a row, Alt+E deletes that row's recipient: the list is a
// child window of the main window, and the keys go to the active window, as for a user.
TEST_F(ListaPerceptores, DeleteByItsAccessKeyActsOnTheClickedRow) {
    // The names sort in the same order as the NIFs, so the second row is 33333333P whichever of
    // the two the list is ordered by.
    for (const auto& [nif, nombre] : {std::pair{"22222222J", "ALONSO PEREZ ANA"}, std::pair{"33333333P", "BARRIOS RUIZ LUIS"},
                                      std::pair{"44444444A", "CORTES GIL EVA"}})
        crearPerceptor(declarante, nif, nombre);
    qtui::MdiMainWindow mdi;
    mdi.resize(1000, 700);
    mdi.show();
    // Created with a plain new because it becomes a child of the main window.
    auto* f = new F_PERCEPTOR_LISTA(*p);
    ValoresObjeto dec;
    clsDeclaracion(*m.s).booBAS_MEM(dec, declarante);
    f->Datos.add(ValoresObjeto(declarante), "RETENEDOR");
    f->Datos.add(std::move(dec), "DEC_190");
    comoHija(mdi, *f, f->Mnuvacip);
    testing_support::processEvents(50);
    auto& rejilla = *f->grdPerceptores->findChild<grid::RejillaLista*>("grdLista");
    // Rows count from 0 here, so this is the second row. A deletion that ignored the click and
    // took the first one would remove another recipient.
    clicFila(rejilla, 1);
    EXPECT_EQ(QApplication::focusWidget(), &rejilla);
    const std::string nif = elegido(*f, "NIF");
    ASSERT_EQ(nif, "33333333P");
    dialogos->expectMessage("¿Desea eliminar el perceptor?", ui::Answer::Yes);
    // The key is sent to the main window, not to the list, so it has to find its way to the list's
    // button as it does for a user.
    teclaAcceso(mdi, Qt::Key_E);
    EXPECT_EQ(m.filas("PERCEPTOR"), 2);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM PERCEPTOR WHERE NIF = '" + nif + "'"), "0");
}

TEST_F(ListaPerceptores, DeleteAnsweredNoKeepsTheRecipient) {
    crearPerceptor(declarante, "22222222J", "LOPEZ RUIZ ANA");
    auto f = abrir();
    // The first answer must leave the row alone and the second must delete it. The same button is
    // pressed both times, so only the answer makes the difference.
    dialogos->expectMessage("¿Desea eliminar el perceptor?", ui::Answer::No).titled("Eliminar perceptor");
    f->cmd[2]->click();
    EXPECT_EQ(m.filas("PERCEPTOR"), 1);
    dialogos->expectMessage("¿Desea eliminar el perceptor?", ui::Answer::Yes);
    f->cmd[2]->click();
    EXPECT_EQ(m.filas("PERCEPTOR"), 0);
    // With the last recipient gone there is no row to act on, so the change button is disabled.
    EXPECT_FALSE(f->cmd[1]->isEnabled());
    EXPECT_FALSE(f->lblDat[1]->isEnabled());
}

TEST_F(ListaPerceptores, TheTenTBatchGetsTheChosenRecipientsWithTheirDeclarant) {
    crearPerceptor(declarante, "22222222J", "LOPEZ RUIZ ANA");
    auto f = abrir();
    // Stands in for the selection window and returns two recipients. The second, 33333333P, is not
    // in the table, which shows that the batch uses the rows chosen and does not read them again.
    p->ElegirPerceptores = [](const std::string& nif, const std::string&, const std::string&,
                              vb::Collection<TextosFila>& elegidos) {
        EXPECT_EQ(nif, "12345678Z");
        for (const char* n : {"22222222J", "33333333P"}) {
            TextosFila fila;
            // The chosen rows carry only NIF, representative code and name, without keys. The list
            // screen has to turn them into keyed rows and add the declarant's NIF and name to
            // each.
            fila.add(n);
            fila.add("0");
            fila.add(std::string("NOMBRE ") + n);
            elegidos.add(std::move(fila));
        }
        return true;
    };
    std::vector<std::string> lotes;
    // Replaces the printing of the batch and notes its type and, for each row, the fields by which
    // recipient and declarant are identified.
    p->RealizarPresentacionM10T = [&](vb::Collection<TextosFila>& lista, const std::string& tipo,
                                      const std::string&) {
        for (const TextosFila& fila : lista)
            lotes.push_back(tipo + ":" + fila.item("NIF_PER") + "/" + fila.item("NIF_RET") + "/" +
                            fila.item("NOMBRE_RET"));
        return true;
    };
    f->cmd[5]->click();
    EXPECT_EQ(lotes, (std::vector<std::string>{"C:22222222J/12345678Z/EMPRESA UNO SA",
                                                "C:33333333P/12345678Z/EMPRESA UNO SA"}));
}

TEST_F(ListaPerceptores, ExitOpensTheDeclarantListOnTheSameDeclarant) {
    auto f = abrir();
    std::string abierto;
    // Records the declarant passed on and whether it is to be selected, so the user returns to the
    // row they came from.
    p->ListaRetenedores = [&](const ValoresObjeto& r, bool seleccionar, const std::string&) {
        abierto = m.texto("RETENEDOR", r, "NIF") + (seleccionar ? "/seleccionado" : "");
    };
    f->cmd[4]->click();
    EXPECT_EQ(abierto, "12345678Z/seleccionado");
    // The list must hide itself on the way out, or both lists would remain on screen.
    EXPECT_FALSE(f->isVisible());
}

TEST_F(ListaPerceptores, Screenshot) {
    // The wrong NIF and the good one give the two different marks, "*" and "@", in the same
    // picture.
    crearPerceptor(declarante, "12345678A", "PEREZ GARCIA JUAN");
    crearPerceptor(declarante, "22222222J", "LOPEZ RUIZ ANA");
    auto f = abrir();
    EXPECT_TRUE(captura(*f, "F_PERCEPTOR_LISTA.png"));
}

}  // namespace
