#pragma once
// A documents database of its own for each test, copied from the built template into
// <folder>/_RU, with the component's managers started on it and scripted message boxes.
#include <gtest/gtest.h>

#include <string>

#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"
#include "data/objects/TiposObjeto.h"
#include "documents/model/clsCarta.h"
#include "documents/model/clsRequerimiento.h"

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

// The same, printing to PDF files in <folder>/pdf, with the machine-wide settings in
// <folder>/windows.
class ImpresionFixture : public DocumentosFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The PDF files printed, sorted.
    std::vector<std::string> pdfs();
    // Stores a reply whole (header, persons, documentation, the taxpayer's row 12345678Z), one
    // that passes its checks and prints.
    void guardarContestacion(documentos::clsRequerimiento& carta);
};
