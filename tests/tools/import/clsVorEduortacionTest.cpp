// The import manager's catalogue: entities, formats, lists and settings.
#include "tools/import/clsVorEduortacion.h"

#include <gtest/gtest.h>

#include "ImportacionPrueba.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

using importacion_test::catalogo;

// Runs the same checks with a new manager for each language, since strIdioma is set before
// booInicializar reads the catalogue. Names and codes must match in both runs; only the plural
// description is expected to change, "Aitortzaileak" for E and "Declarantes" otherwise.
TEST(GestorImportacion, EntitiesLoadInCatalogueOrderInTheUsersLanguageWithTheirDependents) {
    testing_support::ScopedScriptedDialogs cuadros;
    for (const char* idioma : {"C", "E"}) {
        clsVorEduortacion gestor;
        gestor.strIdioma = idioma;
        ASSERT_TRUE(gestor.booInicializar(catalogo()));
        ASSERT_EQ(gestor.colEntidades.count(), 2);
        // The collection counts from 1, and count() was asserted first because both positions are
        // dereferenced here.
        const auto& retenedor = *gestor.colEntidades[1];
        const auto& perceptor = *gestor.colEntidades[2];
        EXPECT_EQ(retenedor.strNombre, "RETENEDOR");
        EXPECT_TRUE(retenedor.booEsRaiz());
        EXPECT_EQ(perceptor.strPadre, "RETENEDOR");
        EXPECT_EQ(perceptor.strTipoRegistro, "2");
        EXPECT_EQ(retenedor.strDescripcionPlural, std::string(idioma) == "E" ? "Aitortzaileak" : "Declarantes");
        EXPECT_TRUE(retenedor.booComprobarExistencia());
        EXPECT_FALSE(perceptor.booComprobarExistencia());
        EXPECT_TRUE(perceptor.booEsEntidadAsociada("retenedor"));
        EXPECT_TRUE(retenedor.colEntidadesDependientes.contains("PERCEPTOR"));
        // Names are looked up without regard to case or outer blanks, and the answer is the
        // position in colEntidades. As positions start at 1, 0 is free to mean an unknown name.
        EXPECT_EQ(gestor.lngNumeroEntidad(" perceptor "), 2);
        EXPECT_EQ(gestor.lngNumeroEntidad("OTRA"), 0);
        EXPECT_FALSE(gestor.objGestorMensajes.strMensaje("M_FORMATO_NO_TRATABLE").empty());
    }
}

TEST(GestorImportacion, FormatsListsAndSettings) {
    testing_support::TempDir dir;
    testing_support::ScopedScriptedDialogs cuadros;
    clsVorEduortacion gestor;
    gestor.StrFicheroINI = dir.file("TELVO_2006.INI");
    ASSERT_TRUE(gestor.booInicializar(catalogo()));
    // The key is stored trimmed and in capitals: " kul2004 " is found below as KUL2004.
    EXPECT_TRUE(gestor.booAgregarFormato(" kul2004 ", catalogo(), "MI_FORMATO_ENTRADA", "Oficial", false, ""));
    EXPECT_TRUE(gestor.colFormatosImportacion.contains("KUL2004"));
    cuadros->expectMessage("").titled("Agregar Formato");
    cuadros->expectMessage("Error al agregar el formato 'Otra vez' - KUL2004.->MI_FORMATO_ENTRADA");
    // A repeated key is refused even with a new description. The messages have to be scripted
    // before the call that raises them.
    EXPECT_FALSE(gestor.booAgregarFormato("KUL2004", catalogo(), "MI_FORMATO_ENTRADA", "Otra vez", false, ""));
    // A table the engine cannot read: reported by it, not listed, and still True.
    cuadros->expectMessage("").anyTimes();
    EXPECT_TRUE(gestor.booAgregarFormato("OTRO", catalogo(), "NO_EXISTE", "Otro", false, ""));
    // Neither the repeated KUL2004 nor OTRO was added, though the call for OTRO returned true.
    EXPECT_EQ(gestor.colFormatosImportacion.count(), 1);

    EXPECT_TRUE(gestor.booAgregarListaSQL("SELECT ENTIDAD FROM IMPORTACION_ENTIDADES", catalogo(), " lst_entidades "));
    EXPECT_EQ(gestor.colListas["LST_ENTIDADES"].count(), 2);

    EXPECT_EQ(gestor.strParametroIni("Fichero"), "");
    gestor.strParametroIni("Fichero", "  C:\\DATOS\\190.TXT ");
    // The value comes back without its outer blanks, and the key matches in either case.
    EXPECT_EQ(gestor.strParametroIni("fichero"), "C:\\DATOS\\190.TXT");
    EXPECT_EQ(gestor.PreguntaSiNo("¿?"), 0);
}

}  // namespace
