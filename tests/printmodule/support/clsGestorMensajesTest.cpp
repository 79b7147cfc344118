/*
 * Exercises clsGestorMensajes against a scratch database table of messages. A test fills the table
 * through cargar, or opens a database without one, and then asks strMensaje for a text by code,
 * type and language. Message boxes go to the scripted dialogs, so a test announces the warnings it
 * expects before the call that raises them.
 */
#include "printmodule/support/clsGestorMensajes.h"

#include <gtest/gtest.h>

#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"
#include "support/TablaPrueba.h"

namespace {

class MensajesModulo : public ::testing::Test {
protected:
    // The load result is checked with EXPECT, so a test still reaches its lookups when it differs
    // from esperado. Since dir is declared before base, the database is released before its
    // directory object is destroyed.
    void cargar(const std::vector<std::vector<fixture::Celda>>& filas, bool esperado) {
        base = db::Database::create(dir.file("cat.db"));
        fixture::crearTabla(*base, "MI_MENSAJES", {"CODIGO", "TIPO", "DES_CAS", "DES_EUS", "OTRA"}, filas);
        EXPECT_EQ(gestor.booCargarMensajes(*base, "MI_MENSAJES"), esperado);
    }
    testing_support::TempDir dir;
    testing_support::ScopedScriptedDialogs dialogs;
    std::unique_ptr<db::Database> base;
    mi::clsGestorMensajes gestor;
};

// Codes are compared as text, so "801" and "0801" are two messages. Code, type and language lose
// their outer blanks and ignore case; E picks DES_EUS, while an empty or unknown language such as
// X falls back to DES_CAS. A null text comes back as "" without a warning.
TEST_F(MensajesModulo, LooksUpByTrimmedCodeTypeAndLanguage) {
    cargar({{"801", "MEN", "  Fin del proceso  ", " Prozesuaren amaiera "},
            {"0801", "men", "Otro", "Beste"},
            {"229", " GRV ", "Grave", std::nullopt}},
           true);
    struct {
        const char *codigo, *tipo, *idioma, *texto;
    } casos[] = {
        {"801", "MEN", "C", "Fin del proceso"},  {" 801", " men ", "e", "Prozesuaren amaiera"},
        {"801", "MEN", " E ", "Prozesuaren amaiera"}, {"801", "MEN", "", "Fin del proceso"},
        {"801", "MEN", "X", "Fin del proceso"},  {"0801", "MEN", "C", "Otro"},
        {"229", "grv", "C", "Grave"},            {"229", "GRV", "E", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + "/" + c.tipo + "/" + c.idioma);
        EXPECT_EQ(gestor.strMensaje(c.codigo, c.tipo, c.idioma), c.texto);
    }
    EXPECT_TRUE(dialogs->messages().empty());
}

// The warning quotes the normalised key: " 12 " and "avi" appear as '12' and 'AVI'. Loading an
// empty table still counts as success.
TEST_F(MensajesModulo, AMissingMessageWarnsOnceAndGivesEmptyText) {
    cargar({}, true);
    dialogs->expectMessage("No se encuentra el mensaje Tipo: 'AVI', Código: '12'").titled("Mensaje");
    EXPECT_EQ(gestor.strMensaje(" 12 ", "avi", "C"), "");
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->messages()[0].icon, ui::Icon::Exclamation);
}

// "300 " with "men " trims to the key of the first row, so it is refused and the load returns
// false. Row 301 comes after the duplicate and is still found, which shows that loading goes on
// past it.
TEST_F(MensajesModulo, ARepeatedKeyKeepsTheFirstRowAndFailsTheLoad) {
    dialogs->expectMessage("").titled("Agregar Mensaje");
    cargar({{"300", "MEN", "Primero", "Lehena"}, {"300 ", "men ", "Segundo", "Bigarrena"}, {"301", "MEN", "Otro", "Beste"}},
           false);
    EXPECT_EQ(gestor.strMensaje("300", "MEN", "C"), "Primero");
    EXPECT_EQ(gestor.strMensaje("301", "MEN", "C"), "Otro");
}

// MI_MENSAJES is not created here, so the query itself fails; a later lookup must still work and
// give "".
TEST_F(MensajesModulo, AFailedQueryLeavesAnEmptyTable) {
    base = db::Database::create(dir.file("cat.db"));
    dialogs->expectMessage("").anyTimes();
    EXPECT_FALSE(gestor.booCargarMensajes(*base, "MI_MENSAJES"));
    EXPECT_EQ(gestor.strMensaje("1", "MEN", "C"), "");
}

}  // namespace
