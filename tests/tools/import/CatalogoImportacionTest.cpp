// The import catalogue against what the wizard names: its messages in both languages and the
// record formats of its entities.
#include <gtest/gtest.h>

#include "ImportacionPrueba.h"
#include "platform/db/Database.h"

namespace {

// Reads the catalogue through a read-only connection, so the checks cannot alter it. A message
// code added to the wizard has to be added to this list by hand to be covered.
TEST(CatalogoImportacion, EveryMessageTheWizardNamesHasBothTextsAndEveryEntityItsRecordFormat) {
    auto base = db::Database::open(importacion_test::catalogo(), db::OpenMode::ReadOnly);
    std::vector<std::string> codigos = {
        "M_ANTERIOR", "M_BUSCAR", "M_BYTES", "M_CANCELAR", "M_CAPTION", "M_CONFIRMAR", "M_CORRECTOS", "M_ERRONEOS",
        "M_ERROR_ASOCIAR", "M_ERROR_FALTA_FICHERO", "M_ERROR_FICHERO_NO_ENCONTRADO", "M_ERROR_SELECCION", "M_FICH",
        "M_FICHERO_DATOS", "M_FINAL_IMPORTACION", "M_FORMATO_NO_TRATABLE", "M_FTO", "M_IMPORTANDO", "M_IMPORTAR",
        "M_JUEGO", "M_LST_ERRORES", "M_LST_RECHAZADOS", "M_NO_IMPORTADOS", "M_OTROS", "M_PROCESADOS", "M_RECHAZADOS",
        "M_REGISTROS_RECHAZADOS", "M_SALIR", "M_SELECCIONAR_FORMATO", "M_SIGUIENTE", "M_TEXTO", "M_TODOS", "M_DESCARGA"};
    // Adds eight codes, from M_MSG_PASO_0_TITULO to M_MSG_PASO_3_EXPLICACION, a title and an
    // explanation for each of the pages 0 to 3.
    for (int paso = 0; paso < 4; ++paso)
        for (const char* parte : {"_TITULO", "_EXPLICACION"}) codigos.push_back("M_MSG_PASO_" + std::to_string(paso) + parte);
    for (const std::string& codigo : codigos) {
        auto fila = base->openRecordset("SELECT DES_CAS, DES_EUS FROM IMPORTACION_MENSAJES WHERE CODIGO = [pCodigo]",
                                        {{"pCodigo", vb::Variant(codigo)}});
        // Stops the test at a missing code, since there would be no row to read the two texts
        // from. An empty text only records a failure and the loop goes on.
        ASSERT_FALSE(fila->eof()) << codigo;
        EXPECT_FALSE(fila->field(0).text().empty()) << codigo;
        EXPECT_FALSE(fila->field(1).text().empty()) << codigo;
    }
    for (auto e = base->openRecordset("SELECT ENTIDAD, TIPO_REGISTRO, PADRE FROM IMPORTACION_ENTIDADES"); !e->eof();
         e->moveNext()) {
        EXPECT_FALSE(base->openRecordset("SELECT * FROM MI_FORMATO_ENTRADA WHERE TIPO_REG = [pTipo]",
                                         {{"pTipo", vb::Variant(e->field(1).text())}})
                         ->eof())
            << e->field(0).text();
        // The parent is looked up in the same table for each row, so a top entity also needs a
        // PADRE that exists there, for instance itself.
        EXPECT_FALSE(base->openRecordset("SELECT * FROM IMPORTACION_ENTIDADES WHERE ENTIDAD = [pPadre]",
                                         {{"pPadre", vb::Variant(e->field(2).text())}})
                         ->eof())
            << e->field(0).text();
    }
}

}  // namespace
