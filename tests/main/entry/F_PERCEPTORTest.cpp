// The recipient edit screen and its field rules, driven as the user drives them.
#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include "EntornoPantallas.h"
#include "main/entry/F_PERCEPTOR.h"
#include "main/filing/ClsPresentacion.h"
#include "main/model/clsDeclaracion.h"
#include "main/model/clsPerceptor.h"
#include "screens/runtime/F_LISTA.h"
#include "support/qt/NextModalWindow.h"

using namespace entrada_test;
using testing_support::NextModalWindow;

namespace {

// Fixture for the edit screen. The constructor leaves a stored declarant and its declaration in
// memory, abrir() hands copies of them to a new screen, and the tests then fill boxes by index and
// press buttons through aceptar(). Box 0 is the NIF, 1 the name, 2 the minor's name, 4 the
// province, 5 the key and 6 the subkey.
class PerceptorEdicion : public EntornoPantallas {
protected:
    PerceptorEdicion() {
        // The declarant has to be stored first, because its declaration is looked up from it in
        // the next step.
        declarante = crearDeclarante("12345678Z", "EMPRESA UNO");
        clsDeclaracion(*m.s).booBAS_MEM(declaracion, declarante);
    }
    // With codPer 0 the screen opens on a new recipient, and with a positive code on the stored
    // row of that code. The cambiar callback alters the values in memory only, so a test can give
    // the screen something the table does not hold.
    std::unique_ptr<F_PERCEPTOR> abrir(std::int32_t codPer = 0, const std::function<void(ValoresObjeto&)>& cambiar = {},
                                       const std::string& idioma = "C") {
        auto f = std::make_unique<F_PERCEPTOR>(*p);
        f->strIdioma = idioma;
        ValoresObjeto v;
        if (codPer > 0) {
            // booBAS_MEM takes the NIF and the representative code as well as COD_PER, so both are
            // first read from the row itself.
            const std::string nif = sql("SELECT NIF FROM PERCEPTOR WHERE COD_PER = " + std::to_string(codPer));
            const std::string rep = sql("SELECT COD_REP FROM PERCEPTOR WHERE COD_PER = " + std::to_string(codPer));
            EXPECT_TRUE(clsPerceptor(*m.s).booBAS_MEM(v, declarante, nif, rep, codPer));
        } else {
            clsPerceptor(*m.s).booNUEVO(v);
            // booAlta marks the screen as an insertion. For a stored recipient it keeps its
            // initial value, and accepting is then expected to update.
            f->booAlta = true;
        }
        // This must come before v is moved into Datos below, since v no longer holds the recipient
        // after that.
        if (cambiar) cambiar(v);
        // The declarant and declaration go in as copies, so the fixture's own objects stay usable
        // when a test opens several screens in a loop.
        f->Datos.add(ValoresObjeto(declarante), "RETENEDOR");
        f->Datos.add(ValoresObjeto(declaracion), "DEC_190");
        f->Datos.add(std::move(v), "PERCEPTOR");
        // The data has to be in Datos before the window is shown. Activation and a round of events
        // follow because QApplication::focusWidget(), which many tests compare, needs an active
        // window.
        f->show();
        f->activateWindow();
        testing_support::processEvents(20);
        return f;
    }
    // Types the text key by key into txt(i) and leaves it.
    void teclear(F_PERCEPTOR& f, int i, const std::string& texto) {
        // The typed text is expected to replace what the box held, not to be added to it: the test
        // that renames a stored recipient relies on this when it reads the new name back.
        caja(f, i).setFocus(Qt::TabFocusReason);
        testing_support::processEvents();
        QTest::keyClicks(&caja(f, i), QString::fromStdString(texto));
        salir(f, i);
    }
    // Button 0 accepts, and button 2 is "10T", which stores and then opens the certificate. An
    // expected dialog must be announced before this call, because it appears while the click is
    // being handled.
    void aceptar(F_PERCEPTOR& f, int boton = 0) {
        f.cmd[boton]->click();
        testing_support::processEvents();
    }
    // Prompt of the latest dialog, or an empty string if there was none. It serves as failure
    // text, so that a refused accept tells which rule stopped it.
    std::string ultimo() { return dialogos->last() ? dialogos->last()->prompt : std::string(); }
    ValoresObjeto declarante, declaracion;
};

TEST_F(PerceptorEdicion, RecipientsOfKeysABAndGAreStoredOneAMinorWithItsRepresentative) {
    struct Caso {
        const char* nif;
        const char* clave;
        const char* subclave;
        bool menor;
        const char* guardado;  // CLAVE_PER/SUBCLAVE/COD_REP/NOMBRE_REP
    };
    // In the third case the subkey typed as "01" reads back as "1", the name loses its comma, and
    // COD_REP is 1 with the name in NOMBRE_REP. The two adults keep COD_REP 0 and an empty
    // NOMBRE_REP.
    const Caso casos[] = {
        {"22222222J", "A", "", false, "A//0/"},
        {"33333333P", "B", "2", false, "B/2/0/"},
        {"11111111H", "G", "01", true, "G/1/1/PEREZ GARCIA JUAN"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.clave);
        auto f = abrir();
        EXPECT_EQ(QApplication::focusWidget(), &caja(*f, 0)) << "a new recipient starts on the NIF";
        // The minor box goes first because it decides which name box is visible: box 2 when it is
        // checked, box 1 otherwise.
        if (c.menor) f->chk[0]->click();
        EXPECT_EQ(caja(*f, 2).isVisible(), c.menor);
        escribir(*f, 0, c.nif);
        escribir(*f, c.menor ? 2 : 1, "PEREZ GARCIA, JUAN");
        escribir(*f, 4, "VIZ");
        escribir(*f, 5, c.clave);
        // An empty subkey is skipped, so for key A box 6 is never touched.
        if (*c.subclave) escribir(*f, 6, c.subclave);
        escribir(*f, 8, "1000");
        escribir(*f, 9, "150");
        // For key G box 15 is left as it is, and the recipient must still be accepted.
        if (std::string(c.clave) != "G") escribir(*f, 15, "60");
        aceptar(*f);
        ASSERT_TRUE(f->booAceptar) << ultimo();
        ASSERT_TRUE(f->DatosGrabados.has_value());
        // The code comes from DatosGrabados, what the screen reports as stored, so the queries
        // read this pass's row and not one of an earlier pass.
        const std::string donde = " FROM PERCEPTOR WHERE COD_PER = " +
                                  m.texto("PERCEPTOR", f->DatosGrabados->item("PERCEPTOR"), "COD_PER");
        EXPECT_EQ(sql("SELECT CLAVE_PER" + donde) + "/" + sql("SELECT SUBCLAVE" + donde) + "/" +
                      sql("SELECT COD_REP" + donde) + "/" + sql("SELECT NOMBRE_REP" + donde),
                  c.guardado);
    }
    // One row per case shows that each accept inserted a recipient of its own.
    EXPECT_EQ(m.filas("PERCEPTOR"), 3);
}

// The sign field has no box here. It is set to "N" in memory only, so finding it in DatosGrabados
// after the accept shows that the screen carries over fields it does not display instead of
// rebuilding the recipient from its boxes.
TEST_F(PerceptorEdicion, AChangeLocksTheNifAndTheMinorBoxAndKeepsWhatTheScreenDoesNotShow) {
    const std::int32_t cod = crearPerceptor(declarante, "22222222J", "PERCEPTOR UNO PRIMERO");
    auto f = abrir(cod, [&](ValoresObjeto& v) { m.poner("PERCEPTOR", v, "SIGNO_PERC_INT", "N"); });
    EXPECT_FALSE(caja(*f, 0).isEnabled());
    EXPECT_FALSE(f->chk[0]->isEnabled());
    // With the NIF locked, the focus starts on the name, the next box that can be edited.
    EXPECT_EQ(QApplication::focusWidget(), &caja(*f, 1));
    escribir(*f, 4, "ALA");
    escribir(*f, 8, "500");
    f->chk[1]->click();
    aceptar(*f);
    ASSERT_TRUE(f->booAceptar) << ultimo();
    EXPECT_EQ(m.texto("PERCEPTOR", f->DatosGrabados->item("PERCEPTOR"), "SIGNO_PERC_INT"), "N");
    EXPECT_EQ(sql("SELECT IMP_PERC_INT FROM PERCEPTOR WHERE COD_PER = " + std::to_string(cod)), "500");
    EXPECT_EQ(m.filas("PERCEPTOR"), 1) << "a change updates";
}

// Negative payments as the user types them, in both languages: the amount keeps its minus and
// the rules decide whether it may be negative (only for an earlier year of accrual); a stored
// one reaches the filing record unsigned, its sign field "N".
TEST_F(PerceptorEdicion, ANegativePaymentIsTypedAndTheRulesDecideWhetherItMayBe) {
    struct Caso {
        const char* percepcion;  // txt(8), IMP_PERC_INT
        const char* especie;     // txt(10), VAL_PERC_ESP
        const char* devengo;     // txt(7), EJ_DEVENGO
        int codigo;              // the rule's error shown; 0: stored
        int caja;                // the field of that error
        const char* guardado;    // IMP_PERC_INT/VAL_PERC_ESP stored
        const char* registro;    // SIGNO_PERC_INT/IMP_PERC_INT/SIGNO_PERC_ESP/VAL_PERC_ESP of record "2"
    };
    // The same -150,00 is stored for 2005 but refused with error 36 for 2006 and for a blank year.
    // In the record, 150,00 becomes 15000 hundredths padded to 13 digits with sign "N", while the
    // amount not given is all zeros with a blank sign.
    const Caso casos[] = {
        {"-150,00", "", "2005", 0, 0, "-150/", "N/0000000015000/ /0000000000000"},
        {"", "-40,50", "2005", 0, 0, "/-40,5", " /0000000000000/N/0000000004050"},
        {"-150,00", "", "2006", 36, 8, "", ""},
        {"-150,00", "", "", 36, 8, "", ""},
        {"", "-40,50", "", 34, 10, "", ""},
    };
    ClsPresentacion presentacion(ServiciosPresentacion{*m.s, *m.catalogo.Dtb()});
    // Cuts one named field out of a record of type "2", so the expected text does not depend on
    // column positions.
    auto campo = [&](const std::string& registro, const char* nombre) {
        return m.registros.strFTO_ExtraerCampo(registro, nombre, "", 0, "2");
    };
    // Reads the rule's text from the catalogue in the column of the given language, so the test
    // also proves that the message follows the screen's language.
    auto textoError = [&](int codigo, const std::string& idioma) {
        const std::string columna = idioma == "C" ? "TXT_CAS" : "TXT_EUS";
        return m.catalogo.Dtb()
            ->openRecordset("SELECT " + columna + " FROM LISTA_ERRORES WHERE CODIGO = " + std::to_string(codigo))
            ->field(0)
            .text();
    };
    for (const std::string idioma : {"C", "E"})
        for (const Caso& c : casos) {
            SCOPED_TRACE(idioma + " " + c.percepcion + c.especie + " of " + c.devengo);
            m.base().execute("DELETE FROM PERCEPTOR");
            // The person must go as well as the recipient. A person left by the previous pass
            // would make the screen offer to recover the personal data as soon as the NIF is
            // typed.
            m.base().execute("DELETE FROM PERSONAS WHERE NIF = '22222222J'");
            auto f = abrir(0, {}, idioma);
            escribir(*f, 0, "22222222J");
            escribir(*f, 1, "PEREZ GARCIA JUAN");
            escribir(*f, 4, "VIZ");
            escribir(*f, 5, "A");
            // Both amounts are typed and left while the year is still blank, a state in which a
            // negative one is not allowed. The two checks below then show that leaving the box
            // neither refuses nor strips the minus, and that the rule waits for the accept.
            teclear(*f, 8, c.percepcion);
            teclear(*f, 10, c.especie);
            teclear(*f, 7, c.devengo);
            EXPECT_EQ(caja(*f, 8).Text(), c.percepcion) << "the minus is kept as typed";
            EXPECT_EQ(caja(*f, 10).Text(), c.especie);
            if (c.codigo != 0) {
                const std::string texto = textoError(c.codigo, idioma);
                // Stops here if the catalogue has no text for the code, since the dialog check
                // would then have nothing to compare.
                ASSERT_FALSE(texto.empty());
                dialogos->expectMessage(texto).titled("Narvesko Foru Aldundia");
                aceptar(*f);
                EXPECT_FALSE(f->booAceptar) << ultimo();
                EXPECT_EQ(m.filas("PERCEPTOR"), 0);
                EXPECT_EQ(QApplication::focusWidget(), &caja(*f, c.caja));
                // A refused case leaves no row, so there is nothing to read back or to file.
                continue;
            }
            aceptar(*f);
            ASSERT_TRUE(f->booAceptar) << ultimo();
            // No WHERE is needed because the table was emptied at the start of the pass. The
            // amount that was not typed reads back as an empty text, not as 0.
            EXPECT_EQ(sql("SELECT IMP_PERC_INT FROM PERCEPTOR") + "/" + sql("SELECT VAL_PERC_ESP FROM PERCEPTOR"),
                      c.guardado);

            // The recipient as the filing reads it and writes its record.
            const std::int32_t cod = std::stoi(sql("SELECT COD_PER FROM PERCEPTOR"));
            ValoresObjeto perceptor;
            ASSERT_TRUE(clsPerceptor(*m.s).booBAS_MEM(perceptor, declarante, "22222222J", "0", cod));
            // This runs between loading and writing the record, because the row holds -150 while
            // the record wants 150 and the sign in separate fields.
            presentacion.ImportesNegativas(perceptor);
            ValoresObjeto otros;
            ASSERT_TRUE(m.objetos.booCrearObjeto("OTROS", otros));
            vb::Collection<std::string> registros;
            ASSERT_TRUE(clsPerceptor(*m.s).booObtenerRegistroPerceptor(declarante, perceptor, otros, registros));
            ASSERT_EQ(registros.count(), 1);
            // Collections count from 1, so this is the first and only record.
            const std::string& r = registros.item(1);
            EXPECT_EQ(campo(r, "SIGNO_PERC_INT") + "/" + campo(r, "IMP_PERC_INT") + "/" + campo(r, "SIGNO_PERC_ESP") +
                          "/" + campo(r, "VAL_PERC_ESP"),
                      c.registro);
        }
}

// A recipient with negative payments of an earlier year, as the import stores one, is changed
// and stored again.
TEST_F(PerceptorEdicion, ARecipientWithNegativePaymentsIsChangedAndStored) {
    const std::int32_t cod = crearPerceptor(declarante, "22222222J", "PERCEPTOR UNO PRIMERO");
    m.base().execute("UPDATE PERCEPTOR SET IMP_PERC_INT = -1234.56, VAL_PERC_ESP = -78.9, EJ_DEVENGO = 2004");
    // The province is filled in by SQL because the test itself edits only the name.
    m.base().execute("UPDATE PERSONAS SET PRO_DES = 'VIZCAYA', PRO_COD = '48' WHERE NIF = '22222222J'");
    // The second pass opens the row that the first one stored, so any drift in the amounts would
    // show. Each pass types a different name to make a real change, and the name checked at the
    // end is the second one.
    for (const std::string idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        auto f = abrir(cod, {}, idioma);
        // The stored -1234.56 appears with a dot for thousands and a comma for decimals in both
        // languages. Accepting has to turn that text back into the same number.
        EXPECT_EQ(caja(*f, 8).Text(), "-1.234,56");
        teclear(*f, 1, idioma == "C" ? "PERCEPTOR UNO SEGUNDO" : "PERCEPTOR UNO HIRUGARREN");
        aceptar(*f);
        ASSERT_TRUE(f->booAceptar) << ultimo();
        EXPECT_EQ(sql("SELECT IMP_PERC_INT & '/' & VAL_PERC_ESP & '/' & EJ_DEVENGO FROM PERCEPTOR"),
                  "-1234.56/-78.9/2004");
    }
    EXPECT_EQ(sql("SELECT NOMBRE FROM PERSONAS WHERE NIF = '22222222J'"), "PERCEPTOR UNO HIRUGARREN");
}

TEST_F(PerceptorEdicion, ARepresentedRecipientShowsTheMinorBoxAndTheMinorsName) {
    const std::int32_t cod = crearPerceptor(declarante, "22222222J", "PERCEPTOR UNO PRIMERO");
    // COD_REP and NOMBRE_REP are set only in the values handed to the screen, which is enough for
    // it to check the minor box and swap the name boxes.
    auto f = abrir(cod, [&](ValoresObjeto& v) {
        m.poner("PERCEPTOR", v, "COD_REP", "2");
        m.poner("PERCEPTOR", v, "NOMBRE_REP", "MENOR GARCIA LUIS");
    });
    EXPECT_TRUE(f->chk[0]->isChecked());
    EXPECT_TRUE(caja(*f, 2).isVisible());
    EXPECT_FALSE(caja(*f, 1).isVisible());
    EXPECT_EQ(QApplication::focusWidget(), &caja(*f, 2)) << "the visible name";
}

// Only the NIF and the name are filled in. Which rule complains first is left open: the test asks
// that the focus move to some widget other than the Accept button, that the screen stay open and
// that no row be written.
TEST_F(PerceptorEdicion, ARuleErrorFocusesItsFieldAndStoresNothing) {
    auto f = abrir();
    escribir(*f, 0, "22222222J");
    escribir(*f, 1, "PERCEPTOR UNO PRIMERO");
    dialogos->expectMessage("").titled("Narvesko Foru Aldundia");
    aceptar(*f);
    EXPECT_FALSE(f->booAceptar);
    EXPECT_FALSE(f->DatosGrabados.has_value());
    EXPECT_TRUE(f->booActivo);
    EXPECT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_NE(QApplication::focusWidget(), f->cmd[0]) << "the focus is on the field of " << ultimo();
    EXPECT_EQ(m.filas("PERCEPTOR"), 0);
}

TEST_F(PerceptorEdicion, TheDeclarantsOwnNifIsRefusedAndAKnownPersonIsOffered) {
    // A second declarant is an easy way to have a known person whose NIF is not that of the
    // declarant being edited.
    crearDeclarante("87654321X", "PERSONA CONOCIDA");
    auto f = abrir();
    dialogos->expectMessage("no puede ser el del declarante").titled("Narvesko Foru Aldundia");
    // The lower-case letter still counts as the declarant's 12345678Z. The box is emptied and
    // keeps the focus, so another NIF can be typed at once.
    escribir(*f, 0, "12345678z");
    EXPECT_EQ(caja(*f, 0).Text(), "");
    EXPECT_EQ(QApplication::focusWidget(), &caja(*f, 0));

    dialogos->expectMessage("¿Desea recuperar sus datos personales?", ui::Answer::OK);
    // Accepting the offer fills in the name, and the focus jumps over the personal data to the key
    // in box 5.
    escribir(*f, 0, "87654321X");
    EXPECT_EQ(caja(*f, 1).Text(), "PERSONA CONOCIDA");
    EXPECT_EQ(QApplication::focusWidget(), &caja(*f, 5)) << "on to the key";
}

TEST_F(PerceptorEdicion, AKeyNotInTheListOpensItsPickListAndTheSubkeyButtonNeedsAKey) {
    auto f = abrir();
    dialogos->expectMessage("Indique primero la clave");
    f->cmdL[2]->click();
    EXPECT_EQ(QApplication::focusWidget(), &caja(*f, 5));

    {
        // The handler must be in place before the key is set: the list is modal, so it has to be
        // answered while the lines below are still running.
        auto lista = NextModalWindow::act([](QWidget& w) {
            EXPECT_EQ(w.windowTitle().trimmed().toStdString(), "Claves de percepción");
            static_cast<F_LISTA&>(w).reject();
        });
        caja(*f, 5).setText("Z");
        testing_support::processEvents();
        EXPECT_TRUE(lista.done());
    }
    // Dismissing the list leaves the unknown key in the box. It is emptied only when the list is
    // dismissed again on leaving the box, as checked further down.
    EXPECT_EQ(caja(*f, 5).Text(), "Z");
    dialogos->expectMessage("La clave de percepción no es correcta");
    // The subkey button tells two cases apart: without a key it asks for one, and with an unknown
    // key it says the key is wrong.
    f->cmdL[2]->click();
    {
        auto lista = NextModalWindow::act([](QWidget& w) { static_cast<F_LISTA&>(w).reject(); });
        salir(*f, 5);
        EXPECT_TRUE(lista.done()) << "leaving an unknown key opens the list again";
    }
    EXPECT_EQ(caja(*f, 5).Text(), "");

    // With key A there are no subkeys, and the disability is checked as it is typed.
    escribir(*f, 5, "A");
    caja(*f, 6).setText("7");
    {
        auto lista = NextModalWindow::act([](QWidget& w) {
            EXPECT_EQ(w.windowTitle().trimmed().toStdString(), "Grados de discapacidad");
            static_cast<F_LISTA&>(w).reject();
        });
        caja(*f, 3).setText("9");
        testing_support::processEvents();
    }
    // An emptied disability box falls back to "0" instead of staying blank.
    escribir(*f, 3, "");
    EXPECT_EQ(caja(*f, 3).Text(), "0");
}

// A key or subkey that is not in its list opens the list on its first row: Enter at once puts
// that row's code into the field.
TEST_F(PerceptorEdicion, AnUnknownKeyOrSubkeyOpensItsListWhereEnterTakesTheFirstRow) {
    auto f = abrir();
    // Sends Enter to the focused widget if it lies inside the list, and otherwise to the list
    // window, so that the key cannot land on the edit screen behind it.
    const auto intro = [](QWidget& w) {
        QWidget* foco = QApplication::focusWidget();
        QTest::keyClick(foco && w.isAncestorOf(foco) ? foco : &w, Qt::Key_Return);
    };
    {
        auto lista = NextModalWindow::act(intro);
        escribir(*f, 5, "Z");
        EXPECT_TRUE(lista.done());
    }
    EXPECT_EQ(caja(*f, 5).Text(), m.s->Listas.item("CLAVEPERCEPCION").item(1).CODIGO);
    // The key comes before the subkey, because it selects the list that "99" is checked against,
    // here SUBCLAVE_B.
    escribir(*f, 5, "B");
    {
        auto lista = NextModalWindow::act(intro);
        escribir(*f, 6, "99");
        EXPECT_TRUE(lista.done());
    }
    EXPECT_EQ(caja(*f, 6).Text(), m.s->Listas.item("SUBCLAVE_B").item(1).CODIGO);
}

// A recipient typed in Castilian, edited after the switch to Basque: its province is valid,
// leaving the box gives its Basque name instead of emptying it, and it is stored as before.
TEST_F(PerceptorEdicion, AfterASwitchToBasqueACastilianProvinceIsStillFoundAndStored) {
    const std::int32_t cod = crearPerceptor(declarante, "22222222J", "PEREZ GARCIA JUAN");
    m.base().execute("UPDATE PERSONAS SET PRO_DES = 'VIZCAYA', PRO_COD = '48' WHERE NIF = '22222222J'");
    auto f = abrir(cod, {}, "E");
    EXPECT_EQ(caja(*f, 4).Text(), "VIZCAYA");
    // The box is entered and left without typing, so the change to the Basque name comes from
    // leaving it alone.
    caja(*f, 4).setFocus(Qt::TabFocusReason);
    salir(*f, 4);
    EXPECT_EQ(caja(*f, 4).Text(), "BIZKAIA");
    // "gui" begins the Castilian name but not GIPUZKOA, so the match has to be made on the
    // Castilian names even though the screen is in Basque.
    escribir(*f, 4, "gui");
    EXPECT_EQ(caja(*f, 4).Text(), "GIPUZKOA") << "typed in Castilian, completed in Basque";
    escribir(*f, 8, "1000");
    escribir(*f, 9, "150");
    escribir(*f, 15, "60");
    aceptar(*f);
    ASSERT_TRUE(f->booAceptar) << ultimo();
    // The code moves from 48 to 20 together with the name, so the two columns still describe the
    // same province.
    EXPECT_EQ(sql("SELECT PRO_DES & '/' & PRO_COD FROM PERSONAS WHERE NIF = '22222222J'"), "GIPUZKOA/20");
}

TEST_F(PerceptorEdicion, AccrualYearsAreCompletedToFourDigits) {
    auto f = abrir();
    // The pairs 50 and 51 mark the border: 50 gives 2050 and 51 gives 1951. Texts of three or four
    // digits stay as typed, so "100" is not completed.
    for (const auto& [tecleado, visto] : std::vector<std::pair<std::string, std::string>>{
             {"5", "2005"}, {"50", "2050"}, {"51", "1951"}, {"00", "2000"}, {"2004", "2004"}, {"100", "100"}}) {
        escribir(*f, 7, tecleado);
        EXPECT_EQ(caja(*f, 7).Text(), visto) << tecleado;
    }
}

TEST_F(PerceptorEdicion, TheYearsMenuCountsDownFrom2006) {
    auto f = abrir();
    // The entries are numbered from 1, so entry 1 shows 2007 - 1 = 2006 and entry 10 shows 1997.
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(f->mnuEjer[i]->text().toStdString(), std::to_string(2007 - i));
    vb::Collection<std::int32_t> anios;
    anios.add(2006, "K_2006");
    EXPECT_TRUE(F_PERCEPTOR::booExisteEjercicio(2006, anios));
    EXPECT_FALSE(F_PERCEPTOR::booExisteEjercicio(2005, anios));
}

TEST_F(PerceptorEdicion, TenTStoresThenOpensTheCertificateAndALaterAcceptUpdates) {
    std::vector<std::pair<bool, std::string>> abiertos;
    // Stands in for the certificate screen and records whether it was asked for a new certificate,
    // and for which NIF.
    p->MostrarM10T = [&](DatosObjetos& d, bool alta, const std::string&) {
        abiertos.emplace_back(alta, m.texto("PERCEPTOR", d.item("PERCEPTOR"), "NIF"));
    };
    auto f = abrir();
    escribir(*f, 0, "22222222J");
    escribir(*f, 1, "PERCEPTOR UNO PRIMERO");
    escribir(*f, 4, "VIZ");
    escribir(*f, 5, "A");
    escribir(*f, 8, "1000");
    escribir(*f, 15, "60");
    aceptar(*f, 2);
    ASSERT_EQ(abiertos.size(), 1u) << ultimo();
    EXPECT_TRUE(abiertos[0].first) << "no certificate stored yet";
    EXPECT_EQ(abiertos[0].second, "22222222J");
    EXPECT_TRUE(f->booActivo) << "10T leaves the screen open";
    EXPECT_TRUE(f->booAceptar);
    // The screen began as an insertion and 10T has already inserted the row. This accept must
    // therefore update it, which the single row and the new amount confirm.
    escribir(*f, 9, "100");
    aceptar(*f);
    EXPECT_EQ(m.filas("PERCEPTOR"), 1) << "the later accept updated";
    EXPECT_EQ(sql("SELECT RETEN_PRACT FROM PERCEPTOR"), "100");
}

// The certificate years of a recipient come from all its rows: a row of another key whose amount
// cannot be read makes them fail after "10T" has inserted the new row. That row stays the
// screen's own: Accept then updates it, and the list is told it was stored.
TEST_F(PerceptorEdicion, AfterTenTStoredANewRecipientAFailedReadOfItsYearsLeavesAcceptAnUpdate) {
    crearPerceptor(declarante, "22222222J", "PERCEPTOR UNO PRIMERO");
    // An amount of 1e300 is accepted by the table but overflows when the recipient's rows are
    // read, which causes the "Desbordamiento" messages expected below.
    m.base().execute("UPDATE PERCEPTOR SET CLAVE_PER = 'B', SUBCLAVE = 1, GAS_SEG_SOC = 1e300");
    int abiertos = 0;
    p->MostrarM10T = [&](DatosObjetos&, bool, const std::string&) { ++abiertos; };
    auto f = abrir();
    // The person already exists from the seeded row, so the screen offers the data. Taking the
    // offer supplies the name, which is why the test does not type it.
    dialogos->expectMessage("¿Desea recuperar sus datos personales?", ui::Answer::OK);
    escribir(*f, 0, "22222222J");
    escribir(*f, 4, "VIZ");
    escribir(*f, 5, "A");
    escribir(*f, 8, "1000");
    escribir(*f, 15, "60");
    // The years, then the certificate derived from the same rows.
    dialogos->expectMessage("Desbordamiento").titled("booRecuperarDatos");
    dialogos->expectMessage("Desbordamiento").titled("booRecuperarDatos");
    aceptar(*f, 2);
    EXPECT_EQ(abiertos, 1) << "the certificate opens for 2006 all the same";
    EXPECT_EQ(sql("SELECT COUNT(*) FROM PERCEPTOR WHERE CLAVE_PER = 'A'"), "1") << ultimo();
    EXPECT_TRUE(f->booAceptar);
    EXPECT_TRUE(f->booActivo);

    escribir(*f, 9, "100");
    aceptar(*f);
    EXPECT_FALSE(f->booActivo) << ultimo();
    EXPECT_EQ(sql("SELECT COUNT(*) FROM PERCEPTOR WHERE CLAVE_PER = 'A'"), "1") << "Accept inserted it again";
    EXPECT_EQ(sql("SELECT RETEN_PRACT FROM PERCEPTOR WHERE CLAVE_PER = 'A'"), "100");
    // The seeded row of key B and the one new row of key A.
    EXPECT_EQ(m.filas("PERCEPTOR"), 2);
}

TEST_F(PerceptorEdicion, TenTOnASummaryOfAnEarlierYearStoresNothing) {
    // Changed before abrir(), because the screen receives a copy of the declaration and would not
    // see a later change.
    m.poner("DEC_190", declaracion, "EJERCICIO", std::int32_t{2005});
    auto f = abrir();
    escribir(*f, 0, "22222222J");
    escribir(*f, 1, "PERCEPTOR UNO PRIMERO");
    dialogos->expectMessage("ejercicio 2006");
    // The year is checked before anything is stored, so neither a row nor booAceptar is left
    // behind.
    aceptar(*f, 2);
    EXPECT_EQ(m.filas("PERCEPTOR"), 0);
    EXPECT_FALSE(f->booAceptar);
}

// Nothing is accepted here: the boxes are filled so that the picture shows a realistic screen, and
// only the capture itself is checked.
TEST_F(PerceptorEdicion, Screenshot) {
    auto f = abrir();
    escribir(*f, 0, "22222222J");
    escribir(*f, 1, "PEREZ GARCIA JUAN");
    escribir(*f, 4, "VIZ");
    escribir(*f, 5, "A");
    escribir(*f, 8, "21000");
    escribir(*f, 9, "3150");
    EXPECT_TRUE(captura(*f, "F_PERCEPTOR.png"));
}

}  // namespace
