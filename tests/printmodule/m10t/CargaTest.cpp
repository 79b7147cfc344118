// Loading a certificate's box records into its objects: value lengths, the decimal point of
// amounts, record types against their boxes, ceilings, and where the load stops.
#include <gtest/gtest.h>

#include <memory>

#include "common/UTL_FINI.h"
#include "data/objects/clsgestorObjetos.h"
#include "formats/clsProcesadorFicheros.h"
#include "platform/db/Database.h"
#include "printmodule/m10t/clsDeclaracion.h"
#include "printmodule/m10t/clsMI10T.h"
#include "printmodule/support/ClsGestorErrores.h"
#include "printmodule/support/clsGestorMensajes.h"
#include "printmodule/support/clsGestorParametros.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

// Box records go through clsMI10T::booCargarDeclaracion, which puts their values into valores and
// their faults into lista. The fixture first loads the formats, objects, messages and parameters
// from the catalogue, hands them to proceso by pointer and has booNuevo prepare valores. The tests
// then look at three results together: the return value, the faults and the records left in the
// vector, which the load consumes as it goes. importe and codigos turn the values and faults into
// something easy to compare.
class Carga : public ::testing::Test {
protected:
    Carga() : catalogo(db::Database::open(std::string(TELVO_DATA_DIR) + "/TELKAR06.MDB", db::OpenMode::ReadOnly)) {
        EXPECT_TRUE(registros.booFormatos_Cargar(*catalogo, "MI_FORMATO_ENTRADA"));
        EXPECT_TRUE(objetos.booCargarGestorObjetos(*catalogo, "MI_OBJETOS"));
        EXPECT_TRUE(mensajes.booCargarMensajes(*catalogo, "MI_MENSAJES"));
        EXPECT_TRUE(parametros.booCargarConfiguracion(*catalogo, "MI_PARAMETROS"));
        const std::string ini = dir.file("PARAM.INI");
        UTL_FINI::GuardarValorINI(ini, "Parametros", "IDIOMA", "C");
        bool aceptado = true, defecto = false;
        EXPECT_TRUE(parametros.booCargar_FicParametros(ini, aceptado, defecto));
        proceso.clsProcesadorFicheros = &registros;
        proceso.clsGestorObjetos = &objetos;
        proceso.clsGestorParametros = &parametros;
        proceso.clsGestorErrores = &errores;
        proceso.clsGestorMensajes = &mensajes;
        proceso.intNumeroDeclaracionProceso(1);
        m10t::clsDeclaracion d;
        d.clsGestorObjetos = &objetos;
        // Must come before a load or a call to importe, which looks up DEC10T in valores.
        EXPECT_TRUE(d.booNuevo(valores));
    }

    vb::Currency importe(const std::string& propiedad) {
        vb::Variant v = vb::Currency();
        objetos.RecuperarValor("DEC10T", propiedad, v, valores.item("DEC10T"));
        return v.toCurrency();
    }

    // Joins code and type in the order the faults were added, as in "178 AVI", so one comparison
    // covers number, order and severity.
    std::vector<std::string> codigos() const {
        std::vector<std::string> c;
        for (long i = 1; i <= lista.count(); ++i) c.push_back(lista.item(i).CODIGO + " " + lista.item(i).TIPO);
        return c;
    }

    using clsDeclaracion = m10t::clsDeclaracion;
    testing_support::ScopedScriptedDialogs dialogos;
    testing_support::TempDir dir;
    std::unique_ptr<db::Database> catalogo;
    formats::clsProcesadorFicheros registros;
    clsgestorObjetos objetos;
    mi::clsGestorMensajes mensajes;
    mi::clsGestorParametros parametros;
    mi::ClsGestorErrores errores;
    // Declared after the objects it points to, so it is destroyed before them. Keep that order
    // when adding members.
    m10t::clsMI10T proceso;
    DatosObjetos valores;
    mi::ListaErroresMI lista;
};

TEST_F(Carga, AmountsTakeTheirDecimalPointAndSign) {
    // A record is a five-character type, a three-digit box and the value. For an amount the value
    // is a sign and 15 digits, the last two being decimals: box 012 with -000000000000845 is
    // -8.45.
    std::vector<std::string> r = {"P00IM012-000000000000845", "P00IM001+000000001234567"};
    EXPECT_TRUE(proceso.booCargarDeclaracion(r, valores, lista, "REF"));
    EXPECT_TRUE(r.empty()) << "a whole load consumes every record";
    EXPECT_EQ(importe("M10T_RET_3"), vb::Currency::fromDouble(-8.45));
    EXPECT_EQ(importe("M10T_RI_1"), vb::Currency::fromDouble(12345.67));
    EXPECT_TRUE(lista.count() == 0);
}

TEST_F(Carga, AShortTextIsAWarningAndIsStillAssigned) {
    // The value has 9 + 30 = 39 characters where the format wants 40, the length named at the end
    // of the warning. The padding is gone when the property is read back.
    std::vector<std::string> r = {"P00TX046" + std::string("12345678Z") + std::string(30, ' ')};
    EXPECT_TRUE(proceso.booCargarDeclaracion(r, valores, lista, "REF"));
    EXPECT_EQ(codigos(), (std::vector<std::string>{"178 AVI"}));
    EXPECT_EQ(lista.item(1).DESCRIPCION.substr(lista.item(1).DESCRIPCION.size() - 13), "46 (P00TX-40)");
    vb::Variant v = std::string();
    objetos.RecuperarValor("DECLARANTE", "REP_NIF", v, valores.item("DECLARANTE"));
    EXPECT_EQ(v.toString(), "12345678Z");
}

TEST_F(Carga, ASeriousFaultStopsTheLoadAfterItsRecord) {
    // The second record of each case is well formed, so finding it still in the vector shows that
    // the load stopped and did not merely run out of records. The first amount has 14 digits
    // instead of 15.
    const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> casos = {
        // A short amount, an unknown box, a year box sent as an amount.
        {{"P00IM001+00000000001234", "P00IM003+000000000001234"}, {"177 GRV"}},
        {{"P00IM099+000000000001234", "P00IM003+000000000001234"}, {"158 GRV"}},
        {{"P00IM028+000000000002006", "P00IM003+000000000001234"}, {"148 GRV"}},
    };
    for (const auto& [registrosCaso, esperado] : casos) {
        lista = {};
        std::vector<std::string> r = registrosCaso;
        EXPECT_FALSE(proceso.booCargarDeclaracion(r, valores, lista, "REF")) << registrosCaso[0];
        EXPECT_EQ(codigos(), esperado) << registrosCaso[0];
        EXPECT_EQ(r.size(), 1u) << "the record after the fault stays";
    }
    // lista is emptied at the start of each round, so here it holds the fault of the last case,
    // box 28.
    EXPECT_NE(lista.item(1).DESCRIPCION.find("28 P00IM"), std::string::npos) << lista.item(1).DESCRIPCION;
}

TEST_F(Carga, EveryCeilingFaultIsReportedAtTheEndInRecordOrder) {
    // Box 26 carries 9999999999999 hundredths, which is 99,999,999,999.99 and passes; the others
    // carry 1,000,000,000,000.00 and fail. Unlike the faults of the previous test, these do not
    // stop the load, and the record of unknown type in between adds no fault.
    std::vector<std::string> r = {"P00IM025+100000000000000", "X00 SIN TIPO", "P00IM026+009999999999999",
                                  "P00IM027+100000000000000", "P00IM034+100000000000000"};
    EXPECT_FALSE(proceso.booCargarDeclaracion(r, valores, lista, "REF"));
    EXPECT_EQ(codigos(), (std::vector<std::string>{"148 GRV", "148 GRV", "148 GRV"}));
    EXPECT_NE(lista.item(1).DESCRIPCION.find("25"), std::string::npos);
    EXPECT_NE(lista.item(3).DESCRIPCION.find("34"), std::string::npos);
    EXPECT_EQ(importe("M10T_DIET"), vb::Currency::fromDouble(99999999999.99)) << "the ceiling itself passes";
}

TEST(ValorFichero, OnlyAmountsTakeADecimalPoint) {
    EXPECT_EQ(m10t::clsMI10T::strConvertirValorFIC("P00IM", "-000000000000845"), "-0000000000008.45");
    // The type is matched without regard to case or outer blanks. The point goes before the last
    // two characters and no zero is added, so "+12" becomes "+.12".
    EXPECT_EQ(m10t::clsMI10T::strConvertirValorFIC(" p00im ", "+12"), "+.12");
    EXPECT_EQ(m10t::clsMI10T::strConvertirValorFIC("P00FE", "0000002004"), "0000002004");
}

}  // namespace
