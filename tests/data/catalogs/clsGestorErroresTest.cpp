/*
 * Exercises the loading of an error catalogue from a database file and the look-ups made on it
 * afterwards. A typical test builds the tables with crear, passes path and table names through
 * preparar, then calls booInicializar, which fills colErrores and colObjetos and reports trouble
 * by its return value and by message boxes. Expected boxes are scripted before the call that shows
 * them. A load adds to what the manager already holds, so tests that need empty collections a
 * second time swap in a new manager.
 */
#include "data/catalogs/clsGestorErrores.h"

#include <gtest/gtest.h>

#include "data/catalogs/CatalogosFixture.h"
#include "data/catalogs/clsListaErrores.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

using fixture::FilaCampo;
using fixture::FilaError;
using fixture::FilaObjeto;

// The last number of a row is its order, and it agrees with neither the insertion order nor the
// codes: these rows must load as 10, 20, -3.
std::vector<FilaError> errores() {
    return {{20, "Veinte", "Hogei", "AVISO", 2}, {10, "Diez", "Hamar", "GRAVE", 1}, {-3, "Menos", "Minus", "MENSAJE", 3}};
}
// PERCEPTOR is inserted first but has order 2, so RETENEDOR becomes item 1 of colObjetos.
std::vector<FilaObjeto> objetos() { return {{"PERCEPTOR", "Perceptor", "Hartzailea", 2}, {"RETENEDOR", "Retenedor", "Atxikitzailea", 1}}; }
// Field order counts within one object, so NIF and IMPORTE can both be 1. RETENEDOR's fields are
// inserted as NOMBRE, NIF and must come back as NIF, NOMBRE.
std::vector<FilaCampo> campos() {
    return {{"RETENEDOR", "NOMBRE", "Nombre", "Izena", 2}, {"RETENEDOR", "NIF", "NIF", "IFZ", 1},
            {"PERCEPTOR", "IMPORTE", "Importe", "Zenbatekoa", 1}};
}

class GestorErrores : public ::testing::Test {
protected:
    // Builds the catalogue file; a table left out by an empty optional is not created.
    std::string crear(const std::vector<FilaError>& e, const std::vector<FilaObjeto>& o, const std::vector<FilaCampo>& c,
                      bool conTablaObjetos = true, const std::string& nombre = "catalogo.db") {
        const std::string ruta = dir.file(nombre);
        auto base = db::Database::create(ruta);
        fixture::crearTablaErrores(*base, e);
        fixture::crearTablaMaestro(*base, o);
        // With false the table is absent, not merely empty, and the load then fails. An empty
        // vector still makes its table, just without rows.
        if (conTablaObjetos) fixture::crearTablaObjetos(*base, c);
        base->close();
        return ruta;
    }
    // Must run before booInicializar, which reads these members. The blanks and lower case in the
    // table names are there to be normalised by the load; the path is not altered.
    void preparar(const std::string& ruta) {
        gestor->strTablaErrores = " lista_errores ";
        gestor->strTablaMaestroObjetos = "MAESTRO_OBJETOS";
        gestor->strTablaObjetos = "objetos";
        gestor->strBDL = ruta;
    }

    // Members are destroyed in reverse order, so the manager goes first and the folder holding its
    // catalogue outlives it.
    testing_support::TempDir dir;
    testing_support::ScopedScriptedDialogs dialogs;
    std::shared_ptr<clsGestorErrores> gestor = std::make_shared<clsGestorErrores>();
};

TEST_F(GestorErrores, LoadsDefinitionsInOrderFromALowerCasePath) {
    // The file name is lower case on a case-sensitive file system: the path is used as given.
    preparar(crear(errores(), objetos(), campos()));
    ASSERT_TRUE(gestor->booInicializar());
    EXPECT_EQ(gestor->strTablaErrores, "LISTA_ERRORES");
    EXPECT_EQ(gestor->strTablaObjetos, "OBJETOS");
    EXPECT_EQ(gestor->strBDL, dir.file("catalogo.db"));

    ASSERT_EQ(gestor->colErrores.count(), 3);
    // Positions count from 1, and a key is the code written as decimal text, sign included.
    EXPECT_EQ(gestor->colErrores.keyAt(1), "10");
    EXPECT_EQ(gestor->colErrores.keyAt(3), "-3");
    const clsDefError* veinte = gestor->objDefError(20);
    ASSERT_NE(veinte, nullptr);
    EXPECT_EQ(veinte->strDesEus, "Hogei");
    EXPECT_EQ(veinte->strTipo, "AVISO");
    EXPECT_EQ(veinte->lngOrden, 2);

    EXPECT_EQ(gestor->colObjetos.item(1).strNombre, "RETENEDOR");
    // Named variables rather than literals, because the look-up writes the trimmed, upper-case
    // text back into them, as checked below.
    std::string objeto = "  retenedor ", campo = " nif";
    const clsDefCampo* nif = gestor->objDefCampo(objeto, campo);
    ASSERT_NE(nif, nullptr);
    EXPECT_EQ(nif->strDesEus, "IFZ");
    EXPECT_EQ(objeto, "RETENEDOR");
    EXPECT_EQ(campo, "NIF");
    const clsDefObjeto* retenedor = gestor->objDefObjeto("Retenedor");
    ASSERT_NE(retenedor, nullptr);
    EXPECT_EQ(retenedor->colCampos.item(1).strNombre, "NIF");
    EXPECT_EQ(retenedor->colCampos.item(2).strNombre, "NOMBRE");
    EXPECT_TRUE(gestor->objDefObjeto("PERCEPTOR")->colCampos.count() == 1);
}

TEST_F(GestorErrores, LookUpsOfMissingItemsShowTheirMessages) {
    preparar(crear(errores(), objetos(), campos()));
    ASSERT_TRUE(gestor->booInicializar());
    // Both names appear in the boxes in normalised form (" declara" as DECLARA, "edad" as EDAD),
    // and the object's box names the fields table, not the master table.
    dialogs->expectMessage("No existe el error con código 99 en la tabla de errores LISTA_ERRORES")
        .titled("Propiedad Obtener Error");
    dialogs->expectMessage("No existe el objeto DECLARA en la tabla de objetos OBJETOS").titled("Propiedad Obtener Objeto");
    dialogs->expectMessage("No existe el campo EDAD en el objeto RETENEDOR").titled("Propiedad Obtener Campo");
    EXPECT_EQ(gestor->objDefError(99), nullptr);
    EXPECT_EQ(gestor->objDefCampo(" declara", "NIF"), nullptr);  // one message: the object's
    EXPECT_EQ(gestor->objDefCampo("RETENEDOR", "edad"), nullptr);
    for (const auto& box : dialogs->messages()) EXPECT_EQ(box.icon, ui::Icon::Information);
}

TEST_F(GestorErrores, TypesAreCheckedTrimmedAndUpperCaseButStoredAsTheyAre) {
    preparar(crear({{1, "Uno", "Bat", " grave ", 1}, {2, "Dos", "Bi", "aViso", 2}}, objetos(), campos()));
    ASSERT_TRUE(gestor->booInicializar());
    // The stored type keeps its blanks and case, so code that compares types has to go through
    // strTipoNormalizado instead of reading strTipo directly.
    EXPECT_EQ(gestor->objDefError(1)->strTipo, " grave ");
    EXPECT_EQ(strTipoNormalizado(*gestor->objDefError(2)), "AVISO");
}

TEST_F(GestorErrores, AnInvalidTypeStopsTheErrorLoadAtItsRow) {
    preparar(crear({{1, "Uno", "Bat", "GRAVE", 1}, {2, "Dos", "Bi", "fatal", 2}, {3, "Tres", "Hiru", "AVISO", 3}},
                   objetos(), campos()));
    // Row 1 is added, row 2 stops the load with its type shown in upper case, and row 3 is not
    // reached although it is valid: one entry remains.
    dialogs->expectMessage("El tipo de error FATAL es inválido").titled("Cargar Errores");
    EXPECT_FALSE(gestor->booInicializar());
    EXPECT_EQ(gestor->colErrores.count(), 1);
    EXPECT_EQ(gestor->colObjetos.count(), 2);  // the objects still load
}

TEST_F(GestorErrores, AfterAFaultyRowTheLaterRowsAreCheckedButNotAdded) {
    const std::string ruta = crear({{1, "Uno", "Bat", "GRAVE", 1}}, objetos(), campos());
    {
        // Plain SQL can put the text 'dos' in the code column. The block ends this connection
        // before the manager opens the file.
        auto base = db::Database::open(ruta, db::OpenMode::Shared);
        base->execute("INSERT INTO LISTA_ERRORES VALUES ('dos', 'Dos', 'Bi', 'GRAVE', 2)");
        base->execute("INSERT INTO LISTA_ERRORES VALUES (3, 'Tres', 'Hiru', 'AVISO', 3)");
        base->execute("INSERT INTO LISTA_ERRORES VALUES (4, 'Cuatro', 'Lau', 'OTRO', 4)");
    }
    preparar(ruta);
    dialogs->expect({}).titled("Cargar Errores");  // the faulty code
    // Unlike an invalid type, a faulty code does not end the reading: row 3 is valid but left out,
    // and row 4 is still checked, hence this second box. Only code 1 stays.
    dialogs->expectMessage("El tipo de error OTRO es inválido").titled("Cargar Errores");
    EXPECT_FALSE(gestor->booInicializar());
    ASSERT_EQ(gestor->colErrores.count(), 1);
    EXPECT_EQ(gestor->colErrores.keyAt(1), "1");
}

TEST_F(GestorErrores, DuplicatesStopTheirLoad) {
    struct Caso {
        std::vector<FilaError> e;
        std::vector<FilaObjeto> o;
        std::vector<FilaCampo> c;
        // Duplicates are found on the normalised text, but the box quotes the name as stored:
        // "retenedor " leaves two blanks before "ya existe".
        std::string mensaje, titulo;
    } casos[] = {
        {{{1, "a", "a", "GRAVE", 1}, {1, "b", "b", "GRAVE", 2}}, objetos(), campos(),
         "El error con código 1 ya existe en la tabla de errores LISTA_ERRORES de la base de datos", "Cargar Errores"},
        {errores(), {{"RETENEDOR", "r", "r", 1}, {"retenedor ", "r", "r", 2}}, campos(),
         "El objeto retenedor  ya existe en la tabla de maestro MAESTRO_OBJETOS de la base de datos",
         "Cargar Objetos - Campos"},
        {errores(), objetos(), {{"RETENEDOR", "NIF", "a", "a", 1}, {"RETENEDOR", "nif", "b", "b", 2}},
         "El campo nif del objeto RETENEDOR ya existe en la tabla de objetos OBJETOS de la base de datos", "Cargar Campos"},
    };
    int n = 0;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.mensaje);
        testing_support::ScopedScriptedDialogs propios;
        auto otro = std::make_shared<clsGestorErrores>();
        // A manager that has already loaded would report its own earlier rows as duplicates, so
        // each case gets a new one.
        gestor = otro;
        // The counter gives d0.db, d1.db and d2.db, so each case creates its catalogue at an
        // unused path.
        preparar(crear(caso.e, caso.o, caso.c, true, "d" + std::to_string(n++) + ".db"));
        propios->expectMessage(caso.mensaje).titled(caso.titulo);
        EXPECT_FALSE(gestor->booInicializar());
    }
}

TEST_F(GestorErrores, MissingTablesAndFilesAreReported) {
    preparar(crear(errores(), objetos(), campos(), false));
    dialogs->expectMessage("No existe la tabla de objetos OBJETOS en la base de datos").titled("Cargar Campos");
    EXPECT_FALSE(gestor->booInicializar());
    // The errors load before the missing table is met and are kept, while no object stays,
    // although the master table has two rows.
    EXPECT_EQ(gestor->colErrores.count(), 3);
    EXPECT_EQ(gestor->colObjetos.count(), 0);

    auto nuevo = std::make_shared<clsGestorErrores>();
    // The first manager still holds three errors, which would hide whether the failed opening left
    // the collections empty.
    gestor = nuevo;
    preparar(dir.file("no-existe.db"));
    dialogs->expect({}).titled("Abrir Base Datos");
    EXPECT_FALSE(gestor->booInicializar());
    EXPECT_EQ(gestor->colErrores.count(), 0);
    EXPECT_EQ(gestor->colObjetos.count(), 0);
}

TEST_F(GestorErrores, ASecondLoadFindsTheFirstCodeAlreadyThere) {
    preparar(crear(errores(), objetos(), campos()));
    ASSERT_TRUE(gestor->booInicializar());
    // Nothing is cleared between loads. Code 10 and RETENEDOR have order 1, so each load stops at
    // once with a single box, and the objects are tried even though the errors failed.
    dialogs->expectMessage("El error con código 10 ya existe");
    dialogs->expectMessage("El objeto RETENEDOR ya existe");
    EXPECT_FALSE(gestor->booInicializar());
}

TEST_F(GestorErrores, AnEmptyErrorTableLoadsSilentlyAndRefusesEveryError) {
    preparar(crear({}, objetos(), campos()));
    ASSERT_TRUE(gestor->booInicializar());
    auto lista = gestor->objCrearListaErrores();
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->objGestorErrores, gestor);
    dialogs->expectMessage("No existe el error con código 10 en la tabla de errores LISTA_ERRORES");
    // The object and the field exist, so the unknown code alone is enough to refuse the entry.
    EXPECT_FALSE(lista->booAgregarError(10, "RETENEDOR", 1, "NIF"));
    EXPECT_EQ(lista->colErrores.count(), 0);
}

TEST(GestorErroresSinPropietario, CreatesNoListWhenNotSharedOwned) {
    testing_support::ScopedScriptedDialogs dialogs;
    dialogs->expect({}).titled("Crear Lista Errores");
    // A list shares ownership of its manager, and no shared_ptr owns this local object, so there
    // is nothing to share and the result is null.
    clsGestorErrores local;
    EXPECT_EQ(local.objCrearListaErrores(), nullptr);
}

}  // namespace
