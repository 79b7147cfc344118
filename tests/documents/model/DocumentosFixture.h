#pragma once
// A documents database of its own for each test, copied from the built template into
// <folder>/_RU, with the component's managers started on it and scripted message boxes.
#include <gtest/gtest.h>

#include <string>

#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"
#include "data/objects/TiposObjeto.h"
#include "documents/model/clsCarta.h"

class DocumentosFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh instance of the letter with the given property values.
    ValoresObjeto instancia(documentos::clsCarta& carta,
                            const std::vector<std::pair<std::string, vb::Variant>>& valores);
    DatosObjetos datos(documentos::clsCarta& carta, const std::vector<std::pair<std::string, vb::Variant>>& valores);
    std::string valor(const std::string& objeto, const std::string& propiedad, const DatosObjetos& d);
    long filas(const std::string& sql);

    testing_support::TempDir carpeta;
    testing_support::ScopedScriptedDialogs dialogos;
};
