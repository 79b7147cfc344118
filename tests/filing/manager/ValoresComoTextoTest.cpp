// The payment-method notice and the payment-letter warning show the account and the declarations'
// identifiers they are handed as written, whatever markup another account stored in them: nothing
// is rendered as markup, no file a value points at is opened, the window goes on answering.
#include <gtest/gtest.h>

#include "filing/manager/F_AVISOFORMAPAGO.h"
#include "filing/manager/F_CARTAPAGO.h"
#include "filing/manager/clsGesPresentacion.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/qt/NextModalWindow.h"
#include "support/qt/QtTestApplication.h"
#include "support/qt/ValoresConMarcas.h"

namespace {

using testing_support::muestraComoSeEscribe;
using testing_support::NextModalWindow;

class ValoresComoTexto : public ::testing::Test {
protected:
    ValoresComoTexto() { testing_support::qtApplication(); }
    testing_support::ScopedScriptedDialogs dialogos;
    testing_support::FifoVigilado fifo;
};

TEST_F(ValoresComoTexto, TheNoticeShowsTheAccountAsWritten) {
    clsGesPresentacion gestor;
    for (const auto& [caso, valor] : testing_support::valoresConMarcas(fifo)) {
        SCOPED_TRACE(caso);
        F_AVISOFORMAPAGO aviso;
        aviso.objGesPresentacion = &gestor;
        aviso.booDomiciliacion = true;
        aviso.strEntidad = "2095";
        aviso.strSucursal = "0001";
        aviso.strDC = "25";
        aviso.strCuenta = valor;
        auto ventana = NextModalWindow::act([&](QWidget& w) {
            muestraComoSeEscribe(w, "2095-0001-25-" + valor);
            static_cast<F_AVISOFORMAPAGO&>(w).Pulsar(2);
        });
        aviso.exec();
    }
    EXPECT_FALSE(fifo.abierto()) << "the notice opened the image a value points at";
}

// The rows past the first are made and measured while the window loads, before it shows.
TEST_F(ValoresComoTexto, TheLetterWarningShowsEveryDeclarationsIdentifierAsWritten) {
    for (const auto& [caso, valor] : testing_support::valoresConMarcas(fifo)) {
        SCOPED_TRACE(caso);
        F_CARTAPAGO aviso;
        aviso.strIdioma = "C";
        for (int i = 0; i < 2; ++i) {
            vb::Collection<std::string> linea;
            linea.add("Modelo 190");
            linea.add(valor);
            aviso.colMensajes.add(std::move(linea));
        }
        auto ventana = NextModalWindow::act([&](QWidget& w) {
            EXPECT_EQ(testing_support::etiquetasCon(w, valor).size(), 2u);
            muestraComoSeEscribe(w, valor);
            static_cast<F_CARTAPAGO&>(w).Pulsar(2);
        });
        aviso.exec();
    }
    EXPECT_FALSE(fifo.abierto()) << "the warning opened the image a value points at";
}

}  // namespace
