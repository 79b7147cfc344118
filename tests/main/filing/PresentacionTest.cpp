// The form-190 filing run end to end against the stand-in print module.
#include <gtest/gtest.h>

#include "main/filing/EntregaPresentacion.h"
#include "platform/vb/Strings.h"
#include "printmodule/support/clsGestorParametros.h"
#include "support/TablaPrueba.h"
#include "main/filing/EntornoFiling.h"

namespace {

using namespace filing_test;

class Presentacion : public ::testing::Test {
protected:
    void SetUp() override {
        w.declarante("A13585625", "INDUSTRIAS DEL NORTE SA", {{"54362315K", "GARCIA PEREZ LUIS", "1000", "150"}});
    }
    testing_support::ScopedScriptedDialogs dialogos;
    EntornoFiling w;
};

TEST_F(Presentacion, ACleanRunHandsOverItsFilesAndMarksTheDeclarant) {
    auto filas = w.filas({"A13585625"});
    bool refresco = false;
    auto siguiente = EntornoFiling::opciones();
    EXPECT_TRUE(w.presentar(filas, "P", refresco));
    EXPECT_TRUE(w.errores().empty()) << ::testing::PrintToString(w.errores());
    EXPECT_TRUE(refresco);
    EXPECT_EQ(vb::Left(w.destino("A13585625"), 2), "P|");
    const std::string datos = leer(w.conservado("QVDDAT.TXT"));
    EXPECT_EQ(datos.substr(0, 1), "1");
    EXPECT_NE(datos.find("\r\n8"), std::string::npos);
    EXPECT_NE(datos.find("\r\n2"), std::string::npos);
}

}  // namespace
