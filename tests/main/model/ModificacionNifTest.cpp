// The NIF change of a declarant carries its recipients, certificates and import marks; the
// change of one recipient row touches that row only.
#include <gtest/gtest.h>

#include "support/main/EntornoModelo.h"
#include "main/model/clsModNifPrivada.h"
#include "platform/db/Database.h"
#include "support/ScopedScriptedDialogs.h"

namespace {

using modelo_test::EntornoModelo;

// Both declarants exist before each test, and recipients 1 and 3 share the NIF 87654321X under
// different declarants. A change that picked its rows too broadly would therefore show up in data
// that should stay put.
class ModificacionNif : public ::testing::Test {
protected:
    void SetUp() override {
        e.base().execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'DECLARANTE'), "
                         "('87654321X', 'PERCEPTOR UNO'), ('11111111H', 'PERCEPTOR DOS'), ('44444444A', 'OTRO')");
        e.base().execute("INSERT INTO RETENEDOR (NIF) VALUES ('12345678Z'), ('44444444A')");
        // Two recipients belong to 12345678Z and one to 44444444A, so after moving the first
        // declarant the counts per NIF_RET must be 2 and 1.
        e.base().execute("INSERT INTO PERCEPTOR (COD_PER, NIF_RET, NIF) VALUES (1, '12345678Z', '87654321X'), "
                         "(2, '12345678Z', '11111111H'), (3, '44444444A', '87654321X')");
        e.base().execute("INSERT INTO M10T (M10T_RET_NIF, M10T_PER_NIF, M10T_COD_REP, EJERCICIO) "
                         "VALUES ('12345678Z', '87654321X', '0', 2006)");
        e.base().execute("INSERT INTO MARCAS_IMPORTACION VALUES ('12345678Z'), ('44444444A')");
        // The messages are loaded before a test calls booValidarNif or booModificacionNif. A fatal
        // failure in SetUp keeps the test body from running.
        ASSERT_TRUE(nif.booCargarMensajes());
    }
    // Without campo the change covers the whole NIF. With campo and valor it is narrowed to the
    // row where that column has that value. The outcome comes back in three places: the return
    // value, mensaje and existente.
    bool cambiar(const char* tabla, const char* anterior, const char* nuevo, const std::string& campo = {},
                 const vb::Variant& valor = {}) {
        return nif.objModNifPublica.booModificacionNif(tabla, "NIF", "DUPLICADO", anterior, nuevo, e.base(), mensaje,
                                                       true, true, true, campo, valor, existente);
    }

    // Declared before the environment, so the scripted dialogs are in place while it is built and
    // until it is gone.
    testing_support::ScopedScriptedDialogs dialogos;
    EntornoModelo e;
    // Holds the services of e, so it must stay declared after e.
    clsModNifPrivada nif{*e.s};
    std::string mensaje;
    bool existente = false;
};

TEST_F(ModificacionNif, ADeclarantTakesItsRecipientsCertificatesAndMarksToAFreeNif) {
    // This person is neither declarant nor recipient, so the NIF counts as free although PERSONAS
    // already has a row for it.
    e.base().execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('22222222J', 'RESTO SIN USO')");
    ASSERT_TRUE(nif.booValidarNif("RETENEDOR", "22222222J", mensaje));
    ASSERT_TRUE(cambiar("RETENEDOR", "12345678Z", "22222222J")) << mensaje;
    EXPECT_FALSE(existente);
    EXPECT_EQ(e.consulta("SELECT COUNT(*) FROM PERCEPTOR WHERE NIF_RET = '22222222J'"), "2");
    EXPECT_EQ(e.consulta("SELECT COUNT(*) FROM PERCEPTOR WHERE NIF_RET = '44444444A'"), "1");
    EXPECT_EQ(e.consulta("SELECT M10T_RET_NIF FROM M10T"), "22222222J");
    EXPECT_EQ(e.consulta("SELECT COUNT(*) FROM MARCAS_IMPORTACION WHERE IDENTIFICADOR = '22222222J'"), "1");
    EXPECT_EQ(e.consulta("SELECT COUNT(*) FROM MARCAS_IMPORTACION WHERE IDENTIFICADOR = '44444444A'"), "1");
    // The left-over person of the new NIF gave way to a copy of the old one, which stays.
    EXPECT_EQ(e.consulta("SELECT NOMBRE FROM PERSONAS WHERE NIF = '22222222J'"), "DECLARANTE");
    EXPECT_EQ(e.consulta("SELECT NOMBRE FROM PERSONAS WHERE NIF = '12345678Z'"), "DECLARANTE");
}

TEST_F(ModificacionNif, ADeclarantNifInUseIsRefusedBeforeAnyChange) {
    const std::string antes = e.volcado();
    EXPECT_FALSE(nif.booValidarNif("RETENEDOR", "44444444A", mensaje));
    EXPECT_EQ(mensaje, "Ya existe un declarante con este NIF.");
    // Validation depends on the table: a table it does not handle is refused by name, while a
    // recipient may take a NIF that already belongs to a declarant.
    EXPECT_FALSE(nif.booValidarNif("PRESENTADOR", "22222222J", mensaje));
    EXPECT_EQ(mensaje, "No se puede modificar Nif del objeto 'PRESENTADOR'.");
    EXPECT_TRUE(nif.booValidarNif("PERCEPTOR", "44444444A", mensaje));
    EXPECT_EQ(e.volcado(), antes);
}

TEST_F(ModificacionNif, AFailedExistenceCheckNeverCountsAsAFreeNif) {
    // With the table renamed, the lookup itself fails. The answer must then be false with an empty
    // mensaje, because the SQL box has already informed the user and "in use" would be untrue.
    e.base().execute("ALTER TABLE RETENEDOR RENAME TO RETENEDOR_OCULTO");
    dialogos->expectMessage("").titled("Consulta SQL");
    EXPECT_FALSE(nif.booValidarNif("RETENEDOR", "22222222J", mensaje));
    EXPECT_EQ(mensaje, "");
}

TEST_F(ModificacionNif, ANifInUseAsksFirstAndNoChangesNothing) {
    const std::string antes = e.volcado();
    // The question lists NIF and name from PERSONAS. Answering No returns false with an empty
    // mensaje, which sets a refusal by the user apart from a collision or a database failure.
    dialogos->expectMessage("El NIF nuevo ya está en uso:\r\n\r\n44444444A - OTRO\r\n\r\n¿Desea continuar", ui::Answer::No)
        .titled("Narvesko Foru Aldundia");
    EXPECT_FALSE(cambiar("PERCEPTOR", "87654321X", "44444444A", "COD_PER", std::int32_t{1}));
    EXPECT_EQ(mensaje, "");
    EXPECT_EQ(e.volcado(), antes);

    dialogos->expectMessage("44444444A - OTRO", ui::Answer::Yes);
    // The pair COD_PER = 1 limits the update. Row 3 holds the same old NIF under another declarant
    // and must keep it.
    ASSERT_TRUE(cambiar("PERCEPTOR", "87654321X", "44444444A", "COD_PER", std::int32_t{1})) << mensaje;
    EXPECT_TRUE(existente);
    EXPECT_EQ(e.consulta("SELECT NIF FROM PERCEPTOR WHERE COD_PER = 1"), "44444444A");
    EXPECT_EQ(e.consulta("SELECT NIF FROM PERCEPTOR WHERE COD_PER = 3"), "87654321X");
}

TEST_F(ModificacionNif, ACollisionGivesTheDuplicateMessageAndChangesNothing) {
    const std::string antes = e.volcado();
    // Saying Yes does not force the change: 44444444A is already a declarant, so the update
    // collides and mensaje receives the duplicate text handed in by cambiar.
    dialogos->expectMessage("44444444A - OTRO", ui::Answer::Yes);
    EXPECT_FALSE(cambiar("RETENEDOR", "12345678Z", "44444444A"));
    EXPECT_EQ(mensaje, "DUPLICADO");
    EXPECT_EQ(e.volcado(), antes);
}

TEST_F(ModificacionNif, AChangeThatFailsHalfWayLeavesTheDatabaseAsItWas) {
    // The left-over person of the new NIF is deleted and the declarant moved before the
    // import mark refuses to follow.
    e.base().execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('22222222J', 'RESTO SIN USO')");
    // In SQLite, RAISE(ABORT) undoes the failing statement but leaves earlier ones of the same
    // transaction in force. Equal dumps therefore need the whole change to be rolled back, not
    // just its last step.
    e.base().execute("CREATE TRIGGER falla BEFORE UPDATE ON MARCAS_IMPORTACION BEGIN SELECT RAISE(ABORT, 'falla'); END");
    // Taken after the left-over person and the trigger are in place, so the comparison covers the
    // NIF change alone.
    const std::string antes = e.volcado();
    EXPECT_FALSE(cambiar("RETENEDOR", "12345678Z", "22222222J"));
    EXPECT_FALSE(mensaje.empty());
    EXPECT_EQ(e.volcado(), antes);
}

TEST_F(ModificacionNif, APersonCopyWritesNullForEmptyValues) {
    // The doubled quote stores O'Donnell. The copy has to carry that quote through its own insert,
    // and it turns the empty NOMBRE into NULL.
    e.base().execute("UPDATE PERSONAS SET NOMBRE = '', VIA = 'O''Donnell' WHERE NIF = '11111111H'");
    ASSERT_TRUE(nif.objModNifPublica.booDuplicarRegistro(e.base(), "11111111H", "33333333P"));
    EXPECT_EQ(e.consulta("SELECT COUNT(*) FROM PERSONAS WHERE NIF = '33333333P' AND NOMBRE IS NULL"), "1");
    EXPECT_EQ(e.consulta("SELECT VIA FROM PERSONAS WHERE NIF = '33333333P'"), "O'Donnell");
    // A source NIF without a person row gives false, since there is nothing to copy.
    EXPECT_FALSE(nif.objModNifPublica.booDuplicarRegistro(e.base(), "99999999R", "55555555K"));
}

}  // namespace
