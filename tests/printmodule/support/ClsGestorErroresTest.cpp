/*
 * Checks how long error descriptions are cut and how errors become lines of a file. The fixture
 * loads one format table into both the writer and a reader, so a test writes through gestor, gets
 * the raw lines back with lineas and picks single fields out with campo. Errors go in from a list,
 * one by one or whole, or directly through booGrabarErrorEjGrave.
 */
#include "printmodule/support/ClsGestorErrores.h"

#include <gtest/gtest.h>

#include "formats/clsProcesadorFicheros.h"
#include "platform/os/Paths.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

using Piezas = std::vector<std::string>;

// With a width of 10, "abc defgh abcdefghijkl z" breaks at the blank after nine characters. That
// blank opens the next piece without counting towards its width, so " abcdefghij" is eleven long.
// A word longer than the width is cut inside. The width counts characters, not bytes: "añoñoñoñoñ"
// has ten characters but 15 bytes in UTF-8 and stays whole.
TEST(DescripcionErrores, IsCutAtBlanksWithoutLosingCharacters) {
    struct {
        const char* texto;
        Piezas piezas;
    } casos[] = {
        {"corta", {"corta"}},
        {"", {""}},
        {"abc defgh abcdefghijkl z", {"abc defgh", " abcdefghij", "kl z"}},
        {"abcdefghijklmn", {"abcdefghij", "klmn"}},
        {"abcdefghij siguiente", {"abcdefghij", " siguiente"}},
        {"añoñoñoñoñ x", {"añoñoñoñoñ", " x"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(mi::ClsGestorErrores::DescomponerDescripcion(c.texto, 10), c.piezas);
    }
}

// The error file as the main program reads it: each non-blank line by the log format.
class FicheroErrores : public ::testing::Test {
protected:
    void SetUp() override {
        base = db::Database::open((std::filesystem::path(TELVO_DATA_DIR) / "DIVIVE06.MDB").string(), db::OpenMode::ReadOnly);
        gestor.strFicheroErrores = dir.file("errores.txt");
        ASSERT_TRUE(gestor.booInicializar(*base, "MI_FORMATO_LOG"));
        ASSERT_TRUE(lector.booFormatos_Cargar(*base, "MI_FORMATO_LOG"));
    }
    std::vector<std::string> lineas() {
        const std::string bytes = os::readFile(gestor.strFicheroErrores);
        EXPECT_TRUE(bytes.empty() || bytes.ends_with("\r\n"));
        if (bytes.empty()) return {};
        std::vector<std::string> partes = vb::Split(bytes, "\r\n");
        // The file ends in CR LF, so two lines split into three parts, the last one empty; only
        // that one is dropped.
        partes.pop_back();
        return partes;
    }
    std::string campo(const std::string& linea, const std::string& nombre) {
        return vb::Trim(lector.strFTO_ExtraerCampo(linea, nombre, "", 0, ""));
    }

    testing_support::TempDir dir;
    testing_support::ScopedScriptedDialogs dialogs;
    std::unique_ptr<db::Database> base;
    mi::ClsGestorErrores gestor;
    formats::clsProcesadorFicheros lector;
};

TEST_F(FicheroErrores, RecordsAreAppendedInOrderWithContinuationLines) {
    // 70 + 1 + 30 characters do not fit the description field, so this error takes two lines and
    // the two errors make three.
    std::string larga(70, 'a');
    larga.append(" ").append(30, 'b');
    mi::ListaErroresMI errores;
    ASSERT_TRUE(gestor.booActualizarColeccionErrores(3, "801", "AVI", larga, "REF1", errores));
    ASSERT_TRUE(gestor.booActualizarColeccionErrores(0, "802", "MEN", "Fin", "", errores));
    for (const auto& e : errores) ASSERT_TRUE(gestor.booGrabarError(e));

    const auto l = lineas();
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(campo(l[0], "TIPO_ERROR"), "AVI");
    EXPECT_EQ(campo(l[0], "CODIGO"), "801");
    EXPECT_EQ(campo(l[0], "DESCRIPCION_ERROR"), std::string(70, 'a'));
    // A continuation line has marks in place of type and code; the repeated reference and number
    // tie it to its error.
    EXPECT_EQ(campo(l[1], "TIPO_ERROR"), "-----");
    EXPECT_EQ(campo(l[1], "CODIGO"), "000");
    EXPECT_EQ(campo(l[1], "REFERENCIA"), "REF1");
    EXPECT_EQ(vb::Val(campo(l[1], "CORRELATIVO")), 3);
    EXPECT_EQ(campo(l[1], "DESCRIPCION_ERROR"), std::string(30, 'b'));
    EXPECT_EQ(campo(l[2], "CODIGO"), "802");
    // Lines are padded to one length, whether they hold 70 characters of description or just
    // "Fin".
    for (const auto& linea : l) EXPECT_EQ(linea.size(), l[0].size());
}

TEST_F(FicheroErrores, TheSeriousRunErrorIsReadAsSeriousAndAnEmptyDescriptionStillWritesItsLine) {
    gestor.strCodigoErroresEjecucion = "900";
    ASSERT_TRUE(gestor.booGrabarErrorEjGrave("", "REF"));
    mi::ListaErroresMI lista;
    gestor.booActualizarColeccionErrores(1, "5", "GRV", "", "", lista);
    // The list is appended after the line already in the file, hence two lines below.
    ASSERT_TRUE(gestor.booGrabarListaErrores(lista));
    const auto l = lineas();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(campo(l[0], "TIPO_ERROR"), "GRV");
    EXPECT_EQ(campo(l[0], "CODIGO"), "900");
    EXPECT_EQ(campo(l[1], "TIPO_ERROR"), "GRV");
}

TEST_F(FicheroErrores, AFileThatCannotBeOpenedFailsWithOneBox) {
    gestor.strFicheroErrores = dir.file("no/existe/errores.txt");
    dialogs->expectMessage("").titled("Grabar Error");
    EXPECT_FALSE(gestor.booGrabarError({1, "1", "GRV", "x", ""}));
    // The missing parent folders are not created on the way.
    EXPECT_FALSE(std::filesystem::exists(gestor.strFicheroErrores));
}

TEST_F(FicheroErrores, AnEmptyListCreatesTheFileEmpty) {
    EXPECT_TRUE(gestor.booGrabarListaErrores({}));
    EXPECT_TRUE(lineas().empty());
}

}  // namespace
