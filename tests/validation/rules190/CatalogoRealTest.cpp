// The recipient rules on the form-190 catalogue as the program loads it: object
// definitions, error catalogue and code lists of the built DIVIVE06.MDB.
#include <gtest/gtest.h>

#include <functional>

#include "data/catalogs/clsGestorErrores.h"
#include "data/catalogs/clsListaErrores.h"
#include "data/db/clsInterfazAlmacDAO36.h"
#include "support/ScopedScriptedDialogs.h"
#include "validation/rules190/clsGesVal190.h"

namespace {

using Entradas = std::vector<std::pair<int, std::string>>;
using Cambio = std::function<void(ValoresObjeto&)>;

std::string ruta() { return std::string(TELVO_DATA_DIR) + "/DIVIVE06.MDB"; }

class CatalogoReal : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(catalogo.booConectar(ruta(), false, true));
        ASSERT_TRUE(objetos.booCargarGestorObjetos(*catalogo.Dtb(), "OBJETOS"));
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

    void poner(ValoresObjeto& instancia, const char* propiedad, vb::Variant valor) {
        ASSERT_TRUE(objetos.AsignarValor("PERCEPTOR", propiedad, valor, instancia)) << propiedad;
    }

    // A key-A employee of Bizkaia with 1000.00 paid, 150.00 withheld and 100.00 of expenses.
    ValoresObjeto perceptor(const Cambio& cambio) {
        ValoresObjeto p;
        EXPECT_TRUE(objetos.booCrearObjeto("PERCEPTOR", p));
        poner(p, "NIF", std::string("54362315K"));
        poner(p, "COD_REP", std::string("0"));
        poner(p, "NOMBRE", std::string("GARCIA PEREZ LUIS"));
        poner(p, "PROVINCIA_COD", std::string("48"));
        poner(p, "CLAVE_PER", std::string("A"));
        poner(p, "DISCAPACIDAD", std::string("0"));
        poner(p, "IMP_PERC_INT", vb::Currency::parse("1000").value());
        poner(p, "RETEN_PRACT", vb::Currency::parse("150").value());
        poner(p, "GAS_SEG_SOC", vb::Currency::parse("100").value());
        cambio(p);
        return p;
    }

    std::shared_ptr<clsListaErrores> validar(const ValoresObjeto& p, const char* nifRetenedor = "A13585625") {
        ValoresObjeto r;
        EXPECT_TRUE(objetos.booCrearObjeto("RETENEDOR", r));
        EXPECT_TRUE(objetos.AsignarValor("RETENEDOR", "NIF", std::string(nifRetenedor), r));
        auto lista = errores->objCrearListaErrores();
        const bool ok = val.booValidarPerceptor(p, r, "C", *lista);
        EXPECT_EQ(ok, lista->colErrores.empty());
        return lista;
    }

    Entradas entradas(const Cambio& cambio, const char* nifRetenedor = "A13585625") {
        Entradas resultado;
        const auto lista = validar(perceptor(cambio), nifRetenedor);
        for (const auto& e : lista->colErrores)
            resultado.emplace_back(e->lngCodigo, e->objCampo.strNombre);
        return resultado;
    }

    testing_support::ScopedScriptedDialogs dialogos;
    clsInterfazAlmacDAO36 catalogo;
    clsgestorObjetos objetos;
    colListas listas;
    std::shared_ptr<clsGestorErrores> errores = std::make_shared<clsGestorErrores>();
    clsGesVal190 val;
};

// A key and sub-key without expenses or withholding.
Cambio clave(const char* k, std::int32_t subclave, Cambio mas = [](ValoresObjeto&) {}) {
    return [=](ValoresObjeto& p) {
        p.remove("CLAVE_PER");
        p.add(std::string(k), "CLAVE_PER");
        p.remove("SUBCLAVE");
        p.add(subclave, "SUBCLAVE");
        p.remove("GAS_SEG_SOC");
        p.add(vb::Currency(), "GAS_SEG_SOC");
        p.remove("RETEN_PRACT");
        p.add(vb::Currency(), "RETEN_PRACT");
        mas(p);
    };
}

TEST_F(CatalogoReal, RecipientsOfEveryKeyPassOrReportOnTheirField) {
    auto ceuta = [](ValoresObjeto& p) {
        p.remove("CEUTAMELILLA");
        p.add(std::int32_t{1}, "CEUTAMELILLA");
    };
    EXPECT_EQ(entradas([](ValoresObjeto&) {}), Entradas{});
    EXPECT_EQ(entradas(clave("B", 2)), Entradas{});
    EXPECT_EQ(entradas(clave("B", 1)), (Entradas{{61, "CLAVE_PER"}}));
    EXPECT_EQ(entradas(clave("B", 1), "Q2826000H"), Entradas{});
    EXPECT_EQ(entradas(clave("C", 0), "P2807900B"), Entradas{});
    EXPECT_EQ(entradas(clave("E", 0)), Entradas{});
    EXPECT_EQ(entradas(clave("F", 2)), Entradas{});
    EXPECT_EQ(entradas(clave("G", 3)), Entradas{});
    EXPECT_EQ(entradas(clave("H", 2, ceuta)), (Entradas{{93, "CLAVE_PER"}}));
    EXPECT_EQ(entradas(clave("I", 1)), Entradas{});
    EXPECT_EQ(entradas(clave("J", 0, ceuta)), Entradas{});
    EXPECT_EQ(entradas(clave("K", 0)), Entradas{});
    EXPECT_EQ(entradas(clave("L", 14)), Entradas{});
    EXPECT_EQ(entradas(clave("L", 16)), (Entradas{{64, "SUBCLAVE"}}));
    EXPECT_EQ(entradas(clave("M", 0, [](ValoresObjeto& p) {
                  p.remove("DISCAPACIDAD");
                  p.add(std::string("3"), "DISCAPACIDAD");
              })),
              (Entradas{{55, "MARCAGASTOS"}}));
}

TEST_F(CatalogoReal, FirstSeriousErrorNamesTheFieldToFix) {
    auto lista = validar(perceptor([](ValoresObjeto& p) {
        p.remove("NIF");
        p.add(std::string("12345678A"), "NIF");
        p.remove("SIGNO_PERC_ESP");
        p.add(std::string("S"), "SIGNO_PERC_ESP");
    }));
    const auto primero = lista->objPrimerError();
    ASSERT_TRUE(primero);
    EXPECT_EQ(primero->lngCodigo, 2);
    std::string campo;
    EXPECT_EQ(primero->strMsgBox(*errores, "C", campo).find("El NIF no es correcto.") != std::string::npos, true);
    EXPECT_EQ(campo, "NIF");
}

}  // namespace
