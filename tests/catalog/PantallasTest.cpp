// The screen tables of the form-190 catalogue: the screen manager loads them without a message,
// every binding names a format, an object property and a control type the runtime knows, every
// caption exists in both languages, and the main window's captions cover its menu tree.
#include <gtest/gtest.h>

#include <set>

#include "Catalogo.h"
#include "data/db/clsInterfazAlmacDAO36.h"
#include "screens/runtime/clsGestorPantallas.h"
#include "support/ScopedScriptedDialogs.h"

using namespace catalogo_test;

namespace {

const std::set<std::string> kTiposControl = {"FORM",  "MENU",  "TEXTBOX", "CUSTOM_TEXTBOX", "CUSTOM_SINO", "COMBO",
                                             "LABEL", "CHECK", "OPTION",  "BOTON",          "FRAME"};

class Pantallas : public ::testing::Test {
protected:
    Pantallas() : catalogo(abrir("DIVIVE06.MDB")), objetos(propiedades(*catalogo)) {}

    std::unique_ptr<db::Database> catalogo;
    Propiedades objetos;
    testing_support::ScopedScriptedDialogs dialogos;  // any box fails the test
};

TEST_F(Pantallas, TheScreenManagerLoadsTheCatalogueWithoutAMessage) {
    clsInterfazAlmacDAO36 almacen;
    ASSERT_TRUE(almacen.booConectar(rutaDatos("DIVIVE06.MDB"), false, true));
    clsGestorPantallas gestor;
    EXPECT_TRUE(gestor.booCargarGestorPantallas(almacen));
    EXPECT_TRUE(gestor.Definiciones.contains("MDI"));
    EXPECT_GT(gestor.Formatos.count(), 0);
}

TEST_F(Pantallas, AmountFormatsReadThePointAsTheDecimalComma) {
    for (auto f : filas(*catalogo, "SELECT * FROM INTERFACES_PAN_FORMATOS WHERE FORMATO_GENERICO = 'IMPORTE'"))
        EXPECT_EQ(mayusculas(f["PUNTO_COMA"]), "S") << f["FORMATO"];
}

TEST_F(Pantallas, EveryBindingNamesAKnownFormatPropertyAndControlType) {
    std::set<std::string> formatos;
    for (auto f : filas(*catalogo, "SELECT FORMATO FROM INTERFACES_PAN_FORMATOS")) formatos.insert(mayusculas(f["FORMATO"]));
    for (auto f : filas(*catalogo, "SELECT * FROM INTERFACES_PAN")) {
        const std::string donde = f["PANTALLA"] + " " + f["CONTROL"] + "(" + f["INDICE"] + ")";
        EXPECT_TRUE(f["FORMATO"].empty() || formatos.count(mayusculas(f["FORMATO"]))) << donde;
        EXPECT_TRUE(objetos.count(mayusculas(f["OBJETO"])) &&
                    objetos.at(mayusculas(f["OBJETO"])).count(mayusculas(f["PROPIEDAD"])))
            << donde << ": " << f["OBJETO"] << "." << f["PROPIEDAD"];
        EXPECT_TRUE(kTiposControl.count(f["TIPOCONTROL"])) << donde << ": " << f["TIPOCONTROL"];
    }
}

TEST_F(Pantallas, EveryCaptionExistsInBothLanguages) {
    for (auto f : filas(*catalogo, "SELECT * FROM DEFINICIONES_PAN")) {
        const std::string donde = f["PANTALLA"] + " " + f["CONTROL"] + "(" + f["INDICE"] + ")";
        EXPECT_TRUE(kTiposControl.count(f["TIPOCONTROL"])) << donde << ": " << f["TIPOCONTROL"];
        // A caption left empty on purpose is empty in both languages.
        EXPECT_EQ(f["DES_CAS"].empty(), f["DES_EUS"].empty()) << donde;
        for (const std::string& texto : {f["DES_CAS"], f["DES_EUS"]})
            EXPECT_FALSE(!texto.empty() && texto.back() == '_') << donde << ": a design placeholder";
    }
}

TEST_F(Pantallas, TheMainWindowCaptionsEveryEntryOfItsMenuTree) {
    const std::set<std::string> menu = {
        "MDI(-1)",           "MNURETENEDOR(0)",   "MNURET(1)",          "MNURET(3)",       "MNUCONSULTAS(0)",
        "MNUUTIL(0)",        "MNUHACERCOPIA(0)",  "MNURECUPERARCOPIA(0)", "MNUIMPORTACION(0)", "MNUIDIOMA(0)",
        "MNUIDCAS(0)",       "MNUIDEUS(0)",       "MNUVISOR(0)",        "MNUIMPRESION(0)", "MNUPRESENTADOR(0)",
        "MNUOTRASOPCIONES(0)", "MNUESCRITO(0)",   "MNUCONTESTACION(0)", "MNURECURSO(0)",   "MNUAYUDA(0)",
        "MNUAYIND(0)",       "MNUAYCONS(0)"};
    std::set<std::string> captionados;
    for (auto f : filas(*catalogo, "SELECT * FROM DEFINICIONES_PAN WHERE PANTALLA = 'MDI'")) {
        const std::string clave = mayusculas(f["CONTROL"]) + "(" + f["INDICE"] + ")";
        EXPECT_TRUE(menu.count(clave)) << clave;
        EXPECT_EQ(f["TIPOCONTROL"], clave == "MDI(-1)" ? "FORM" : "MENU") << clave;
        captionados.insert(clave);
    }
    EXPECT_EQ(captionados, menu);
}

}  // namespace
