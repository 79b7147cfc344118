// The program's own loaders read the built catalogue without a single message box: objects of
// both catalogues, connections and their design checked against the user data template, the
// error catalogue, the record formats, the code lists and the messages.
#include <gtest/gtest.h>

#include <filesystem>

#include "Catalogo.h"
#include "data/catalogs/clsGestorErrores.h"
#include "data/catalogs/clsGestorMensajes.h"
#include "data/db/clsInterfazAlmacDAO36.h"
#include "data/objects/clsgestorObjetos.h"
#include "data/sql/clsGestorConexSQL.h"
#include "formats/clsProcesadorFicheros.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"

using namespace catalogo_test;

namespace {

// GoogleTest builds a new fixture for each test, so the dialog guard is in place before the body
// runs and is not shared between tests.
class Carga : public ::testing::Test {
protected:
    testing_support::ScopedScriptedDialogs dialogos;  // any box fails the test
};

TEST_F(Carga, ObjectCataloguesLoad) {
    auto base = abrir("DIVIVE06.MDB");
    for (const char* tabla : {"OBJETOS", "MI_OBJETOS"}) {
        // A new manager for each table, so the second load cannot lean on what the first one left.
        clsgestorObjetos objetos;
        EXPECT_TRUE(objetos.booCargarGestorObjetos(*base, tabla)) << tabla;
    }
}

TEST_F(Carga, ConnectionsLoadAndTheUserDatabaseHasTheirDesign) {
    clsInterfazAlmacDAO36 catalogo;
    ASSERT_TRUE(catalogo.booConectar(rutaDatos("DIVIVE06.MDB"), false, true));
    clsGestorConexSQL conexiones;
    ASSERT_TRUE(conexiones.booCargarConexiones(catalogo));
    // Tied to the catalogue's contents: adding or removing a connection there means changing this
    // number. The object count in the error catalogue test works the same way.
    EXPECT_EQ(conexiones.Conexiones().count(), 10);

    testing_support::TempDir carpeta;
    // The template is copied to a temporary folder and opened there, so the test leaves the
    // original file alone.
    std::filesystem::copy_file(rutaDatos("RERARI06.MDB"), carpeta.file("RERARI06.MDB"));
    clsInterfazAlmacDAO36 datos;
    ASSERT_TRUE(datos.booConectar(carpeta.file("RERARI06.MDB"), false, false));
    ListaDiseño diseno;
    // The expected design comes from the connections loaded above, so they must be loaded before
    // this call.
    conexiones.DiseñoBaseDatos(diseno);
    EXPECT_TRUE(datos.booValidarDiseñoBaseDatos(diseno));
}

TEST_F(Carga, ErrorCatalogueLoads) {
    auto errores = std::make_shared<clsGestorErrores>();
    // booInicializar takes no arguments, so the table names and the database path have to be set
    // before it is called.
    errores->strTablaErrores = "LISTA_ERRORES";
    errores->strTablaMaestroObjetos = "MAESTRO_OBJETOS";
    errores->strTablaObjetos = "OBJETOS";
    errores->strBDL = rutaDatos("DIVIVE06.MDB");
    EXPECT_TRUE(errores->booInicializar());
    EXPECT_EQ(errores->colObjetos.count(), 6);
}

TEST_F(Carga, RecordFormatsLoad) {
    auto base = abrir("DIVIVE06.MDB");
    for (const char* tabla : {"MI_FORMATO_ENTRADA", "MI_FORMATO_LOG"}) {
        formats::clsProcesadorFicheros motor;
        EXPECT_TRUE(motor.booFormatos_Cargar(*base, tabla)) << tabla;
    }
}

TEST_F(Carga, CodeListsLoad) {
    clsInterfazAlmacDAO36 catalogo;
    ASSERT_TRUE(catalogo.booConectar(rutaDatos("DIVIVE06.MDB"), false, true));
    colListas listas;
    // Includes the lists that the recipient rules ask for by name: the provinces, the payment
    // keys, the disabilities and the six sub-key lists. A list renamed here alone would no longer
    // cover those rules.
    for (const char* lista : {"SIGLAS", "MESES", "PROVINCIAS", "ERRORES", "DISCAPACIDAD", "CLAVEPERCEPCION",
                              "SUBCLAVE_B", "SUBCLAVE_F", "SUBCLAVE_G", "SUBCLAVE_H", "SUBCLAVE_I", "SUBCLAVE_L"}) {
        // PROVINCIAS is the only list loaded with this flag set.
        const bool numerica = std::string(lista) == "PROVINCIAS";
        // The table name is built from the list's, so "MESES" is read from LISTA_MESES. EXPECT
        // lets the remaining lists be tried after a failure.
        EXPECT_TRUE(catalogo.booAgregarLista(lista, "CODIGO", numerica, "TXT_CAS", "TXT_EUS", "CODIGO",
                                             std::string("LISTA_") + lista, listas))
            << lista;
    }
}

TEST_F(Carga, MessagesLoadAndAnswerInBothLanguages) {
    clsGestorMensajes mensajes;
    ASSERT_TRUE(mensajes.booInicializar(rutaDatos("DIVIVE06.MDB"), "CON", "CON"));
    // The wording is compared exactly, so rewording this message in the catalogue means updating
    // the test.
    EXPECT_EQ(mensajes.strMensaje("CLS", 1, "C"), "Ya existe un declarante con este NIF.");
    EXPECT_EQ(mensajes.strMensaje("CLS", 1, "E"), "Badago IFZ hau duen aitortzaile bat.");
}

}  // namespace
