/*
 * Checks how message texts are found by group, number and language, and above all where each
 * answer comes from. A group preloaded by booInicializar, or loaded later by
 * booCargarTablaMensajes, answers from memory; other groups are read one text at a time and kept
 * in a bounded cache. The tests tell these sources apart by changing the table through a second
 * connection between two look-ups: an old text means memory, a new one means the database was
 * read.
 */
#include "data/catalogs/clsGestorMensajes.h"

#include <gtest/gtest.h>

#include "data/catalogs/CatalogosFixture.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

using fixture::FilaMensaje;

std::vector<FilaMensaje> mensajes() {
    std::vector<FilaMensaje> filas = {
        {"CON", 1, "  Aceptar  ", " Ados "},
        {"CON", 2, "Cancelar", "Utzi"},
        {"PAN", 7, " Texto siete ", "Zazpi testua"},
        {"PAN", 8, "   ", "   "},
        {"VAL", 9, "Certificados correctos", "Ziurtagiri zuzenak"},
    };
    // Together with PAN 7 these give 501 different cache keys, one more than the cache holds.
    for (int i = 1; i <= 500; ++i)
        filas.push_back({"LIS", i, "Lista " + std::to_string(i), "Zerrenda " + std::to_string(i)});
    return filas;
}

class GestorMensajes : public ::testing::Test {
protected:
    // The local connection ends with this method, before a test starts the manager on the file.
    void SetUp() override {
        auto base = db::Database::create(ruta);
        fixture::crearTablaMensajes(*base, mensajes());
    }
    // Changes the catalogue behind the catalogue's back, through a connection of its own.
    void cambiar(const std::string& sql) {
        auto base = db::Database::open(ruta, db::OpenMode::Shared);
        base->execute(sql);
    }
    // Both arguments name the group CON, with blanks and lower case that must be normalised. The
    // ASSERT returns only from this helper: on failure the calling test is marked as failed but
    // goes on.
    void inicializar() { ASSERT_TRUE(gestor.booInicializar(ruta, " con", "CON ")); }

    testing_support::TempDir dir;
    std::string ruta = dir.file("mensajes.db");
    testing_support::ScopedScriptedDialogs dialogs;
    clsGestorMensajes gestor;
};

TEST_F(GestorMensajes, GroupsAndLanguageCodesAreNormalised) {
    inicializar();
    // Only E, trimmed and in either case, selects Basque. Whatever else is given, including an
    // empty code and "EUS", falls back to Castilian; there is no match on a prefix.
    struct Caso {
        const char* grupo;
        std::int32_t numero;
        const char* idioma;
        const char* texto;
    } casos[] = {
        {"con", 1, "e", "Ados"},    {" CON ", 1, " E ", "Ados"},   {"CON", 1, "", "Aceptar"},
        {"CON", 1, "c", "Aceptar"}, {"CON", 1, "X", "Aceptar"},    {"CON", 1, "EUS", "Aceptar"},
        {"pan", 7, "e", "Zazpi testua"}, {" Pan", 7, "EUS", "Texto siete"}, {"VAL", 9, "C", "Certificados correctos"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.grupo) + "/" + c.idioma);
        EXPECT_EQ(gestor.strMensaje(c.grupo, c.numero, c.idioma), c.texto);
    }
}

TEST_F(GestorMensajes, ThePreloadedGroupAnswersFromMemory) {
    inicializar();
    cambiar("UPDATE MENSAJES SET TXT_CAS = 'Otro' WHERE OBJETO = 'CON' AND CODIGO = 2");
    EXPECT_EQ(gestor.strMensaje("CON", 2, "C"), "Cancelar");
}

TEST_F(GestorMensajes, AMessageMissingFromThePreloadedGroupShowsTheNotFoundBox) {
    inicializar();
    // The box quotes the language actually used, so the unknown code "x" appears as 'C'.
    dialogs->expectMessage("No se encuentra el mensaje número '22':'C' en la tabla 'CON'").titled("Mensaje");
    EXPECT_EQ(gestor.strMensaje("CON", 22, "x"), "");
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->messages()[0].prompt, "No se encuentra el mensaje número '22':'C' en la tabla 'CON'");
    EXPECT_EQ(dialogs->messages()[0].icon, ui::Icon::Exclamation);
}

TEST_F(GestorMensajes, OtherGroupsAreReadOnceAndKeptInTheCache) {
    inicializar();
    EXPECT_EQ(gestor.strMensaje("PAN", 7, "C"), "Texto siete");
    cambiar("UPDATE MENSAJES SET TXT_CAS = 'Nuevo', TXT_EUS = 'Berria' WHERE OBJETO = 'PAN' AND CODIGO = 7");
    EXPECT_EQ(gestor.strMensaje("pan", 7, "C"), "Texto siete");  // cached under PAN_000007_C
    EXPECT_EQ(gestor.strMensaje("PAN", 7, "E"), "Berria");       // another key: read now
    // An unknown language code reads Castilian and is cached under its own key.
    EXPECT_EQ(gestor.strMensajeInmediato("PAN", 7, "x"), "Nuevo");
    // The text stays "Nuevo", which shows that "x" and "X" share one key and that
    // strMensajeInmediato also answers from the cache.
    cambiar("UPDATE MENSAJES SET TXT_CAS = 'Tercero' WHERE OBJETO = 'PAN' AND CODIGO = 7");
    EXPECT_EQ(gestor.strMensajeInmediato("PAN", 7, "X"), "Nuevo");
}

TEST_F(GestorMensajes, TheCacheKeepsTheFiveHundredNewestTexts) {
    inicializar();
    EXPECT_EQ(gestor.strMensaje("PAN", 7, "C"), "Texto siete");
    cambiar("UPDATE MENSAJES SET TXT_CAS = 'Nuevo' WHERE OBJETO = 'PAN' AND CODIGO = 7");
    // PAN 7 plus these 499 texts fill the cache to exactly 500 entries, with PAN 7 the oldest.
    for (int i = 1; i <= 499; ++i) ASSERT_EQ(gestor.strMensaje("LIS", i, "C"), "Lista " + std::to_string(i));
    EXPECT_EQ(gestor.strMensaje("PAN", 7, "C"), "Texto siete");  // 500 entries: still there, a hit moves nothing
    EXPECT_EQ(gestor.strMensaje("LIS", 500, "C"), "Lista 500");   // the 501st removes the oldest
    EXPECT_EQ(gestor.strMensaje("PAN", 7, "C"), "Nuevo");
    // LIS 1 went out when PAN 7 came back in.
    cambiar("UPDATE MENSAJES SET TXT_CAS = 'Cambiada' WHERE OBJETO = 'LIS'");
    // LIS 2 has to be asked for first: reading LIS 1 again adds an entry, and that would push out
    // LIS 2, by then the oldest.
    EXPECT_EQ(gestor.strMensaje("LIS", 2, "C"), "Lista 2");
    EXPECT_EQ(gestor.strMensaje("LIS", 1, "C"), "Cambiada");
}

TEST_F(GestorMensajes, MissingAndBlankTextsAreNeverCached) {
    inicializar();
    EXPECT_EQ(gestor.strMensaje("PAN", 22, "C"), "");  // no box for groups read one by one
    EXPECT_EQ(gestor.strMensaje("PAN", 8, "C"), "");
    // Had the empty answers above been cached, the look-ups below would still return them instead
    // of the new texts.
    cambiar("INSERT INTO MENSAJES VALUES ('PAN', 22, 'Veintidós', 'Hogeita bi')");
    cambiar("UPDATE MENSAJES SET TXT_CAS = 'Ocho' WHERE OBJETO = 'PAN' AND CODIGO = 8");
    EXPECT_EQ(gestor.strMensaje("PAN", 22, "C"), "Veintidós");
    EXPECT_EQ(gestor.strMensaje("PAN", 8, "C"), "Ocho");
}

TEST_F(GestorMensajes, LoadingAnotherGroupIntoTheLocalTable) {
    inicializar();
    // A group that is blank after trimming is refused without a box.
    EXPECT_FALSE(gestor.booCargarTablaMensajes("  "));
    EXPECT_TRUE(gestor.booCargarTablaMensajes(" pan"));
    cambiar("UPDATE MENSAJES SET TXT_CAS = 'Nuevo' WHERE OBJETO = 'PAN' AND CODIGO = 7");
    EXPECT_TRUE(gestor.booCargarTablaMensajes("PAN"));  // already held: nothing read
    EXPECT_EQ(gestor.strMensaje("PAN", 7, "C"), "Texto siete");
    EXPECT_EQ(gestor.strMensaje("CON", 1, "C"), "Aceptar");  // the global group stays
    // While PAN is held in the local table, a missing number shows the box; when PAN is read text
    // by text, the same number gives an empty text silently.
    dialogs->expectMessage("No se encuentra el mensaje número '22':'E' en la tabla 'PAN'").titled("Mensaje");
    EXPECT_EQ(gestor.strMensaje("PAN", 22, "e"), "");
}

TEST_F(GestorMensajes, FaultyRowsOfThePreloadedGroupFailTheStart) {
    cambiar("INSERT INTO MENSAJES VALUES ('CON', 2, 'Repetido', 'Errepikatua')");
    // The one repeated row accounts for both boxes. The start fails, yet the rows already loaded
    // still answer look-ups.
    dialogs->expect({}).titled("Agregar Mensaje").repeated(2);
    EXPECT_FALSE(gestor.booInicializar(ruta, "CON", "CON"));
    EXPECT_EQ(gestor.strMensaje("CON", 2, "C"), "Cancelar");  // the first row's texts stay

    // With the repeated row gone, the NULL text is the only reason left for the next start to
    // fail, and it has a box title of its own.
    cambiar("DELETE FROM MENSAJES WHERE TXT_CAS = 'Repetido'");
    cambiar("INSERT INTO MENSAJES VALUES ('CON', 3, NULL, 'Hiru')");
    dialogs->expect({}).titled("Cargar Tabla");
    EXPECT_FALSE(gestor.booInicializar(ruta, "CON", "CON"));
}

TEST_F(GestorMensajes, BeforeAndWithoutAConnection) {
    dialogs->expectMessage("No se encuentra el mensaje número '1':'C' en la tabla ''").titled("Mensaje");
    EXPECT_EQ(gestor.strMensaje("", 1, "C"), "");
    // PAN is not held in memory, so its text would have to come from the database; with no
    // connection yet, the result is this box and an empty text.
    dialogs->expect({}).titled("Mensaje Inmediato");
    EXPECT_EQ(gestor.strMensaje("PAN", 7, "C"), "");
    dialogs->expect({}).titled("Conectar Servidor de Mensajes");
    EXPECT_FALSE(gestor.booInicializar(dir.file("no-existe.db"), "CON", "CON"));
}

// The padding counts digits, not characters: -5 becomes "-000005", seven characters long, and
// 1234567 is not cut. Cache keys such as PAN_000007_C carry a number in this form.
TEST(NumeroSeisCifras, WritesAtLeastSixDigitsWithTheSignInFront) {
    EXPECT_EQ(strNumeroSeisCifras(7), "000007");
    EXPECT_EQ(strNumeroSeisCifras(1234567), "1234567");
    EXPECT_EQ(strNumeroSeisCifras(-5), "-000005");
    EXPECT_EQ(strNumeroSeisCifras(0), "000000");
}

}  // namespace
