// A declarant's and a recipient's name that another account of the office wrote into the shared
// database as markup show as written in the recipient list and the recipient's screen: nothing
// is rendered as markup, no file the name points at is opened, the window goes on answering.
#include <QLineEdit>

#include "EntornoPantallas.h"
#include "main/entry/F_PERCEPTOR.h"
#include "main/entry/F_PERCEPTOR_LISTA.h"
#include "main/model/clsDeclaracion.h"
#include "main/model/clsRetenedor.h"
#include "platform/db/Database.h"
#include "screens/grid/ctrlLista.h"
#include "support/qt/ValoresConMarcas.h"

using namespace entrada_test;
using testing_support::muestraComoSeEscribe;

namespace {

// Each test writes a name into PERSONAS and then opens a new window through abrir, which reads the
// declarant and the declaration again, so the window gets the name just written.
class ValoresComoTexto : public EntornoPantallas {
protected:
    ValoresComoTexto() {
        p->BDCatalogo = m.catalogo.Dtb();
        p->strCarpetaPrograma = m.dir.path().string();
        crearDeclarante("12345678Z", "EMPRESA UNO SA");
    }
    // The name as a group member writes it, past the program.
    void escribirNombre(const std::string& nif, const std::string& nombre) {
        // quoteText turns each value into an SQL literal, so a quote inside a name can't end the
        // statement early.
        m.base().execute("UPDATE PERSONAS SET NOMBRE = " + db::quoteText(nombre) + " WHERE NIF = " + db::quoteText(nif));
    }
    ValoresObjeto declarante() {
        ValoresObjeto v;
        EXPECT_TRUE(clsRetenedor(*m.s).booBAS_MEM(v, "12345678Z"));
        return v;
    }
    // Ventana has to be named by the caller, since it can't be deduced from a lambda. `antes` runs
    // once RETENEDOR and DEC_190 are in Datos and before show(), so what it sets is there when the
    // window first appears.
    template <class Ventana>
    std::unique_ptr<Ventana> abrir(const std::function<void(Ventana&)>& antes = {}) {
        auto f = std::make_unique<Ventana>(*p);
        ValoresObjeto r = declarante();
        ValoresObjeto dec;
        clsDeclaracion(*m.s).booBAS_MEM(dec, r);
        f->Datos.add(ValoresObjeto(r), "RETENEDOR");
        f->Datos.add(std::move(dec), "DEC_190");
        if (antes) antes(*f);
        f->resize(900, 600);
        f->show();
        testing_support::processEvents(50);
        return f;
    }
    // The names under test are built from this FIFO. abierto() is asked after the loops, so one
    // check covers every name and window of a test.
    testing_support::FifoVigilado fifo;
};

TEST_F(ValoresComoTexto, TheRecipientListShowsTheDeclarantsAndTheRecipientsNamesAsWritten) {
    ValoresObjeto r = declarante();
    crearPerceptor(r, "22222222J", "LOPEZ RUIZ ANA");
    for (const auto& [caso, valor] : testing_support::valoresConMarcas(fifo)) {
        escribirNombre("12345678Z", valor);
        escribirNombre("22222222J", valor);
        for (const std::string idioma : {"C", "E"}) {
            SCOPED_TRACE(caso + (" in " + idioma));
            auto f = abrir<F_PERCEPTOR_LISTA>([&](F_PERCEPTOR_LISTA& l) { l.strIdioma = idioma; });
            muestraComoSeEscribe(*f, valor);
            // Taken for one value only, so the language is enough to tell the pictures apart: two
            // files, ending in _C.png and _E.png.
            if (valor == "<b>x</b>") EXPECT_TRUE(captura(*f, "F_PERCEPTOR_LISTA_marcas_" + idioma + ".png"));
            EXPECT_TRUE(f->lblDat[0]->text().endsWith(QString::fromStdString(" - " + valor))) << "the heading";
            // The search covers every column of the first row, so it doesn't rest on where the
            // name stands. The test adds a single recipient, so that row is the recipient's.
            bool enLaLista = false;
            for (long c = 0; c < f->grdPerceptores->Cols(); ++c)
                enLaLista = enLaLista || f->grdPerceptores->TextMatrix(f->grdPerceptores->FirstRow(), c) == valor;
            EXPECT_TRUE(enLaLista) << "the recipient's row";
        }
    }
    EXPECT_FALSE(fifo.abierto()) << "a window opened the image a name points at";
}

TEST_F(ValoresComoTexto, TheRecipientsScreenShowsTheDeclarantsAndTheRecipientsNamesAsWritten) {
    ValoresObjeto r = declarante();
    // The number is kept because the loop loads the record by its full key: NIF 22222222J, code 0
    // and this number.
    const std::int32_t cod = crearPerceptor(r, "22222222J", "LOPEZ RUIZ ANA");
    for (const auto& [caso, valor] : testing_support::valoresConMarcas(fifo)) {
        SCOPED_TRACE(caso);
        escribirNombre("12345678Z", valor);
        escribirNombre("22222222J", valor);
        auto f = abrir<F_PERCEPTOR>([&](F_PERCEPTOR& e) {
            // The declarant is read again here because r still holds the name from before the
            // loop.
            ValoresObjeto v, suyo = declarante();
            EXPECT_TRUE(clsPerceptor(*m.s).booBAS_MEM(v, suyo, "22222222J", "0", cod));
            e.Datos.add(std::move(v), "PERCEPTOR");
        });
        muestraComoSeEscribe(*f, valor);
        EXPECT_TRUE(f->lblDat[0]->text().endsWith(QString::fromStdString(" - " + valor))) << "the declarant line";
        EXPECT_EQ(caja(*f, 1).text().toStdString(), valor) << "the recipient's name";
    }
    EXPECT_FALSE(fifo.abierto()) << "a window opened the image a name points at";
}

}  // namespace
