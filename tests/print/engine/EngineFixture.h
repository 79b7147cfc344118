#pragma once
// A small print definition for the engine's tests: document "DOC" with page P1 (own fields
// and list L1 of 4 lines and one more sub-list, whose overflow goes to annex page PA of
// 20 lines) and page P2; backgrounds are drawn SVG boxes in a folder of their own.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/db/Database.h"
#include "print/engine/ClsProcesadorImpresion.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"

namespace engine_tests {

class EngineFixture : public ::testing::Test {
protected:
    EngineFixture();
    ~EngineFixture() override;

    // An origin processor started on the fixture's definition.
    std::unique_ptr<ClsProcesadorImpresion> origen(const std::string& idioma = "C");
    // Page data of P1/P2/PA and list data of L1 with `filas` rows.
    static DatosImpresion datosPagina();
    static DatosImpresionListas datosLista(int filas);
    // The rows of the list selections: a fresh SQL statement on the fixture database.
    void ejecutar(const std::string& sql);
    std::string pdf(const std::string& nombre) const { return carpeta_.file(nombre + ".pdf"); }
    std::string carpetaFondos() const { return (carpeta_.path() / "_WMF").string(); }

    testing_support::TempDir carpeta_;
    testing_support::ScopedScriptedDialogs dialogos_;
    std::unique_ptr<db::Database> base_;
};

}  // namespace engine_tests
