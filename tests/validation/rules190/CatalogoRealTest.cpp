// The recipient rules on the form-190 catalogue as the program loads it: object
// definitions, error catalogue and code lists of the built DIVIVE06.MDB.
#include "Fixture190.h"
#include "data/db/clsInterfazAlmacDAO36.h"

namespace {

using fixture190::Cambio;
using fixture190::claveSinRetencion;
using fixture190::Entradas;
using fixture190::Poner;
using fixture190::s;

std::string ruta() { return std::string(TELVO_DATA_DIR) + "/DIVIVE06.MDB"; }

// Every test gets its own connection, object definitions, lists and error manager, so nothing set
// in one test reaches the next.
class CatalogoReal : public ::testing::Test {
protected:
    // The order matters: the database must be open before Dtb() is dereferenced, the table names
    // and path must be set before the error manager starts, and the validator comes last because
    // it takes the loaded objects and lists. A failed ASSERT here stops the test body from
    // running.
    void SetUp() override {
        ASSERT_TRUE(catalogo.booConectar(ruta(), false, true));
        ASSERT_TRUE(objetos.booCargarGestorObjetos(*catalogo.Dtb(), "OBJETOS"));
        // Each list is paired with a name built from its own, such as LISTA_SIGLAS for SIGLAS. The
        // std::string comparison tests the text rather than the pointer and is true for PROVINCIAS
        // alone.
        for (const char* lista : {"SIGLAS", "MESES", "PROVINCIAS", "DISCAPACIDAD", "CLAVEPERCEPCION", "SUBCLAVE_B",
                                  "SUBCLAVE_F", "SUBCLAVE_G", "SUBCLAVE_H", "SUBCLAVE_I", "SUBCLAVE_L"})
            ASSERT_TRUE(catalogo.booAgregarLista(lista, "CODIGO", std::string(lista) == "PROVINCIAS", "TXT_CAS",
                                                 "TXT_EUS", "CODIGO", std::string("LISTA_") + lista, listas));
        errores->strTablaErrores = "LISTA_ERRORES";
        errores->strTablaMaestroObjetos = "MAESTRO_OBJETOS";
        errores->strTablaObjetos = "OBJETOS";
        errores->strBDL = ruta();
        ASSERT_TRUE(errores->booInicializar());
        ASSERT_TRUE(val.booInicializar(objetos, listas, "PRESENTADOR", "RETENEDOR", "DEC_190", "PERCEPTOR",
                                       "DEC_10T", "OTROS", "Titulo"));
    }

    // A failed ASSERT leaves only this function, so the test goes on and the property name in the
    // message tells which assignment was refused. The helpers that return a value use EXPECT,
    // since ASSERT needs a void function.
    void poner(ValoresObjeto& instancia, const char* propiedad, vb::Variant valor) {
        ASSERT_TRUE(objetos.AsignarValor("PERCEPTOR", propiedad, valor, instancia)) << propiedad;
    }

    // The base recipient of the rule tests, changed.
    ValoresObjeto perceptor(const Cambio& cambio) {
        ValoresObjeto p;
        EXPECT_TRUE(objetos.booCrearObjeto("PERCEPTOR", p));
        const Poner ponerEn = [&](const char* campo, vb::Variant valor) { poner(p, campo, std::move(valor)); };
        // The correct base is written first so that the change passed in can overwrite single
        // fields.
        fixture190::PonerPerceptorCorrecto(ponerEn);
        cambio(ponerEn);
        return p;
    }

    // Builds a payer that is given only its NIF, then checks on every call that the returned
    // verdict agrees with the list: true exactly when no error was added.
    std::shared_ptr<clsListaErrores> validar(const ValoresObjeto& p, const char* nifRetenedor = "A13585625") {
        ValoresObjeto r;
        EXPECT_TRUE(objetos.booCrearObjeto("RETENEDOR", r));
        EXPECT_TRUE(objetos.AsignarValor("RETENEDOR", "NIF", std::string(nifRetenedor), r));
        auto lista = errores->objCrearListaErrores();
        const bool ok = val.booValidarPerceptor(p, r, "C", *lista);
        EXPECT_EQ(ok, lista->colErrores.empty());
        return lista;
    }

    // Reduces each error to its code and field name, so one comparison covers the number of
    // errors, their order and the fields they point at.
    Entradas entradas(const Cambio& cambio, const char* nifRetenedor = "A13585625") {
        Entradas resultado;
        const auto lista = validar(perceptor(cambio), nifRetenedor);
        for (const auto& e : lista->colErrores)
            resultado.emplace_back(e->lngCodigo, e->objCampo.strNombre);
        return resultado;
    }

    // Declared first, so it exists before the other members are built and outlives them when the
    // fixture is destroyed.
    testing_support::ScopedScriptedDialogs dialogos;
    clsInterfazAlmacDAO36 catalogo;
    clsgestorObjetos objetos;
    colListas listas;
    std::shared_ptr<clsGestorErrores> errores = std::make_shared<clsGestorErrores>();
    clsGesVal190 val;
};

TEST_F(CatalogoReal, RecipientsOfEveryKeyPassOrReportOnTheirField) {
    // Passed as an extra change, which is how a key that is otherwise accepted can be made to
    // fail.
    auto ceuta = [](auto set) { set("CEUTAMELILLA", std::int32_t{1}); };
    EXPECT_EQ(entradas([](auto) {}), Entradas{});
    EXPECT_EQ(entradas(claveSinRetencion("B", 2)), Entradas{});
    // The payer's NIF takes part in the rule: key B with subkey 1 gives 61 under the default
    // A13585625 and passes under Q2826000H on the next line.
    EXPECT_EQ(entradas(claveSinRetencion("B", 1)), (Entradas{{61, "CLAVE_PER"}}));
    EXPECT_EQ(entradas(claveSinRetencion("B", 1), "Q2826000H"), Entradas{});
    EXPECT_EQ(entradas(claveSinRetencion("C", 0), "P2807900B"), Entradas{});
    EXPECT_EQ(entradas(claveSinRetencion("E", 0)), Entradas{});
    EXPECT_EQ(entradas(claveSinRetencion("F", 2)), Entradas{});
    EXPECT_EQ(entradas(claveSinRetencion("G", 3)), Entradas{});
    EXPECT_EQ(entradas(claveSinRetencion("H", 2, ceuta)), (Entradas{{93, "CLAVE_PER"}}));
    EXPECT_EQ(entradas(claveSinRetencion("I", 1)), Entradas{});
    EXPECT_EQ(entradas(claveSinRetencion("J", 0, ceuta)), (Entradas{{64, "CLAVE_PER"}})) << "not in the list";
    EXPECT_EQ(entradas(claveSinRetencion("K", 0)), Entradas{});
    EXPECT_EQ(entradas(claveSinRetencion("L", 14)), Entradas{});
    // Subkey 14 passes and 16 does not; the error falls on SUBCLAVE, whereas the unlisted key J is
    // reported with the same code on CLAVE_PER.
    EXPECT_EQ(entradas(claveSinRetencion("L", 16)), (Entradas{{64, "SUBCLAVE"}}));
    EXPECT_EQ(entradas(claveSinRetencion("M", 0, [](auto set) { set("DISCAPACIDAD", s("3")); })),
              (Entradas{{55, "MARCAGASTOS"}}));
}

// Two fields are altered. The NIF has a wrong letter, as 12345678 takes Z, and it is the one named
// first.
TEST_F(CatalogoReal, FirstSeriousErrorNamesTheFieldToFix) {
    auto lista = validar(perceptor([](auto set) {
        set("NIF", s("12345678A"));
        set("SIGNO_PERC_ESP", s("S"));
    }));
    const auto primero = lista->objPrimerError();
    ASSERT_TRUE(primero);
    EXPECT_EQ(primero->lngCodigo, 2);
    // Filled in by strMsgBox with the name of the field, so it may only be compared after that
    // call.
    std::string campo;
    EXPECT_EQ(primero->strMsgBox(*errores, "C", campo).find("El NIF no es correcto.") != std::string::npos, true);
    EXPECT_EQ(campo, "NIF");
}

}  // namespace
