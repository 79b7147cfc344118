// The screen tables of the form-190 catalogue: the screen manager loads them without a message,
// every binding names a format, an object property and a control type the runtime knows, every
// caption exists in both languages, and the main window's captions cover its menu tree.
#include <gtest/gtest.h>

#include <set>

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "Catalogo.h"
#include "platform/qtui/FormControls.h"
#include "data/db/clsInterfazAlmacDAO36.h"
#include "screens/runtime/clsGestorPantallas.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/qt/QtTestApplication.h"

using namespace catalogo_test;

namespace {

// Compared with TIPOCONTROL exactly as stored, without changing case, so a lower-case type in the
// tables fails.
const std::set<std::string> kTiposControl = {"FORM",  "MENU",  "TEXTBOX", "CUSTOM_TEXTBOX", "CUSTOM_SINO", "COMBO",
                                             "LABEL", "CHECK", "OPTION",  "BOTON",          "FRAME"};

// Holds the screen tables' database together with the object properties that bindings are checked
// against. The scripted dialogs cover the whole life of each test body.
class Pantallas : public ::testing::Test {
protected:
    Pantallas() : catalogo(abrir("DIVIVE06.MDB")), objetos(propiedades(*catalogo)) {}

    std::unique_ptr<db::Database> catalogo;
    Propiedades objetos;
    testing_support::ScopedScriptedDialogs dialogos;  // any box fails the test
};

// Goes through the real storage and screen manager classes, with a connection of its own, where
// most other tests here query the tables directly. A failed connection ends the test, as loading
// would then prove nothing.
TEST_F(Pantallas, TheScreenManagerLoadsTheCatalogueWithoutAMessage) {
    clsInterfazAlmacDAO36 almacen;
    ASSERT_TRUE(almacen.booConectar(rutaDatos("DIVIVE06.MDB"), false, true));
    clsGestorPantallas gestor;
    EXPECT_TRUE(gestor.booCargarGestorPantallas(almacen));
    EXPECT_TRUE(gestor.Definiciones.contains("MDI"));
    EXPECT_GT(gestor.Formatos.count(), 0);
}

// Covers only formats whose generic format is IMPORTE; the others may set PUNTO_COMA as they like.
TEST_F(Pantallas, AmountFormatsReadThePointAsTheDecimalComma) {
    for (auto f : filas(*catalogo, "SELECT * FROM INTERFACES_PAN_FORMATOS WHERE FORMATO_GENERICO = 'IMPORTE'"))
        EXPECT_EQ(mayusculas(f["PUNTO_COMA"]), "S") << f["FORMATO"];
}

TEST_F(Pantallas, EveryBindingNamesAKnownFormatPropertyAndControlType) {
    // Format names are put in capitals here and again at the lookup, so a binding may spell its
    // format in another case.
    std::set<std::string> formatos;
    for (auto f : filas(*catalogo, "SELECT FORMATO FROM INTERFACES_PAN_FORMATOS")) formatos.insert(mayusculas(f["FORMATO"]));
    for (auto f : filas(*catalogo, "SELECT * FROM INTERFACES_PAN")) {
        const std::string donde = f["PANTALLA"] + " " + f["CONTROL"] + "(" + f["INDICE"] + ")";
        // A binding without a format is valid; only a name that is given has to exist.
        EXPECT_TRUE(f["FORMATO"].empty() || formatos.count(mayusculas(f["FORMATO"]))) << donde;
        // The order of the two conditions matters: at() throws for an unknown object, and the
        // count before it keeps that from happening, so the row is reported as a failed
        // expectation instead.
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
        // A trailing underscore marks design text that was never replaced, the same mark the
        // Principal window below puts on its menus. The empty test comes first because back() is
        // undefined on an empty string.
        for (const std::string& texto : {f["DES_CAS"], f["DES_EUS"]})
            EXPECT_FALSE(!texto.empty() && texto.back() == '_') << donde << ": a design placeholder";
    }
}

// Compares the MDI captions with a fixed list in both directions. Keys are the control name in
// capitals plus its index, such as MNURET(3); the form itself has index -1. MNURET(2) is absent
// because that entry is a separator and has no caption.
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
        // Names each unexpected entry by itself; the set comparison after the loop is what finds
        // entries that are missing.
        EXPECT_TRUE(menu.count(clave)) << clave;
        EXPECT_EQ(f["TIPOCONTROL"], clave == "MDI(-1)" ? "FORM" : "MENU") << clave;
        captionados.insert(clave);
    }
    EXPECT_EQ(captionados, menu);
}

}  // namespace

namespace {

// A main window laid out as the menu tree: submenus are menus, commands are entries.
struct Principal : QMainWindow {
    // Gives every menu and entry a text ending in an underscore, so a test can tell afterwards
    // which ones the screen manager did not caption. Names and indexes must follow the catalogue's
    // MDI rows, though their case may differ, as in MnuRet and MNURET.
    Principal() {
        qtui::setControlName(*this, "MDI");
        QMenu* declarante = submenu(menuBar(), "MnuRetenedor");
        // MnuRet is a control array, so its three entries share one name and differ only by index;
        // index 2 is the separator.
        for (int i : {1, 2, 3}) entrada(declarante, "MnuRet", i);
        entrada(menuBar(), "mnuConsultas");
        QMenu* util = submenu(menuBar(), "mnuUtil");
        for (const char* e : {"MnuHacerCopia", "MnuRecuperarCopia", "MnuImportacion"}) entrada(util, e);
        QMenu* idioma = submenu(util, "mnuIdioma");
        entrada(idioma, "mnuIdCas");
        entrada(idioma, "mnuIdEus");
        entrada(util, "mnuGuion");
        entrada(util, "MnuVisor");
        entrada(menuBar(), "mnuImpresion");
        entrada(menuBar(), "MnuPresentador");
        QMenu* otras = submenu(menuBar(), "mnuOtrasOpciones");
        for (const char* e : {"mnuEscrito", "mnuContestacion", "mnuRecurso"}) entrada(otras, e);
        QMenu* ayuda = submenu(menuBar(), "mnuAyuda");
        entrada(ayuda, "mnuAyInd");
        entrada(ayuda, "mnuAyCons");
    }
    // A template because the parent may be the menu bar or another menu. Qt makes the new menu a
    // child of that parent, which also deletes it.
    template <class W>
    QMenu* submenu(W* padre, const char* nombre) {
        QMenu* m = padre->addMenu(QString(nombre) + "_");
        qtui::setControlName(*m, nombre, 0);
        return m;
    }
    // Records the action under its name and index joined together, so MnuRet with index 3 is found
    // as MnuRet3 and an entry without an index as mnuGuion0.
    template <class W>
    QAction* entrada(W* padre, const char* nombre, int indice = 0) {
        QAction* a = padre->addAction(QString(nombre) + "_");
        a->setObjectName(nombre);
        a->setProperty(qtui::IndexProperty, indice);
        acciones[std::string(nombre) + std::to_string(indice)] = a;
        return a;
    }
    // Plain pointers that own nothing: the actions belong to the menus they were added to.
    std::map<std::string, QAction*> acciones;
};

// Captions one window twice, first with "C" and then with "E", and reads the texts back from the
// Qt objects. The second pass starts from a window already captioned, so it also shows that
// existing texts are replaced.
TEST(PantallaPrincipal, CaptionsTheMainWindowAndItsMenusInBothLanguages) {
    // Has to come first: Qt widgets can't be created before the application object exists.
    testing_support::qtApplication();
    testing_support::ScopedScriptedDialogs dialogos;
    clsInterfazAlmacDAO36 almacen;
    ASSERT_TRUE(almacen.booConectar(rutaDatos("DIVIVE06.MDB"), false, true));
    clsGestorPantallas gestor;
    ASSERT_TRUE(gestor.booCargarGestorPantallas(almacen));
    Principal mdi;
    gestor.Definiciones.item("MDI").booInicializarPantalla(&mdi, "C", false);
    // The ampersand marks the keyboard mnemonic in Qt and is part of the stored text, so it must
    // match as well.
    EXPECT_EQ(mdi.acciones["MnuRet3"]->text(), "&Salir");
    EXPECT_EQ(mdi.findChild<QMenu*>("mnuIdioma")->title(), "Idioma");
    EXPECT_EQ(mdi.acciones["MnuRet2"]->text(), "MnuRet_") << "the separator keeps its design text";
    for (QMenu* m : mdi.findChildren<QMenu*>()) EXPECT_FALSE(m->title().endsWith('_')) << m->objectName().toStdString();
    // The two separators are left out because they keep their design text, underscore included.
    for (const auto& [nombre, accion] : mdi.acciones)
        if (nombre != "MnuRet2" && nombre != "mnuGuion0") EXPECT_FALSE(accion->text().endsWith('_')) << nombre;
    gestor.Definiciones.item("MDI").booInicializarPantalla(&mdi, "E", false);
    EXPECT_EQ(mdi.acciones["MnuRet3"]->text(), "Ir&ten");
    EXPECT_EQ(mdi.findChild<QMenu*>("mnuAyuda")->title(), "&Laguntza");
    EXPECT_FALSE(mdi.windowTitle().isEmpty());
}

}  // namespace

namespace {

// Requires the certificate screen to be a single control array, txt, with each index bound once,
// and every DEC_10T property to appear on it.
TEST_F(Pantallas, TheCertificateScreenBindsEachOfItsFieldsOnce) {
    std::set<long> indices;
    for (auto f : filas(*catalogo, "SELECT * FROM INTERFACES_PAN WHERE PANTALLA = 'F_M10T'")) {
        EXPECT_EQ(mayusculas(f["CONTROL"]), "TXT");
        EXPECT_EQ(f["TIPOCONTROL"], "CUSTOM_TEXTBOX");
        EXPECT_TRUE(indices.insert(std::stol(f["INDICE"])).second) << "txt " << f["INDICE"] << " bound twice";
    }
    // Together with the lowest index 0 and the highest 58, 59 different values leave no room for a
    // gap.
    EXPECT_EQ(indices.size(), 59u);
    EXPECT_EQ(*indices.begin(), 0);
    EXPECT_EQ(*indices.rbegin(), 58);
    // Every certificate property is on the screen.
    std::set<std::string> mostradas;
    for (auto f : filas(*catalogo, "SELECT PROPIEDAD FROM INTERFACES_PAN WHERE PANTALLA = 'F_M10T' AND OBJETO = 'DEC_10T'"))
        mostradas.insert(mayusculas(f["PROPIEDAD"]));
    // Comparing counts is enough, because EveryBindingNamesAKnownFormatPropertyAndControlType
    // already requires each bound name to be a real property. A property added to DEC_10T without
    // a field on the screen fails here.
    EXPECT_EQ(mostradas.size(), objetos.at("DEC_10T").size());
    // Both screens need a FORM row of their own in DEFINICIONES_PAN, apart from the captions of
    // their controls.
    for (const char* pantalla : {"F_M10T", "F_ELEGIR_PERCEPTORES"})
        EXPECT_FALSE(filas(*catalogo, std::string("SELECT * FROM DEFINICIONES_PAN WHERE PANTALLA = '") + pantalla +
                                          "' AND TIPOCONTROL = 'FORM'")
                         .empty())
            << pantalla;
}

}  // namespace
