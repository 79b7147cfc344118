// The barcode of a file made with the temporary folder's disk full: the pictures that could
// not be written are told with that folder, and the barcode fails.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "outside/wrappers/clsPDF.h"
#include "platform/os/Paths.h"
#include "platform/os/TempFiles.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"
#include "support/discolleno/CarpetaLlena.h"

namespace {

TEST(PDFDiscoLleno, APictureThatCannotBeWrittenIsToldWithItsFolderAndFailsTheBarcode) {
    testing_support::TempDir dir;
    setenv("TELVO_WINDIR", dir.path().c_str(), 1);
    std::string datos;
    for (int i = 0; i < 8; ++i) datos += "2190200648123456B" + std::to_string(70000000 + i) + "X  URIARTE MIREN\r\n";
    os::writeFileAtomically(dir.file("QVDPDF.TXT"), datos);
    const std::filesystem::path temporal = os::temporaryFilesFolder();

    testing_support::ScopedScriptedDialogs cuadros;
    cuadros->expectMessage("Disco lleno: " + temporal.string()).titled("Generar PDF");
    wrappers::clsPDF pdf;
    // The blocks are kept so that they can be inspected after the run; the loop below deletes them
    // itself.
    pdf.booBorrarBMPsCreados = false;
    pdf.intFormato(24);
    pdf.strNF_Origen(dir.file("QVDPDF.TXT"));
    bool control = false;
    // Starts at true so that the false checked below can come from nowhere but booGenerar.
    bool generado = true;
    {
        // The disk counts as full in this scope alone: the source file is written before it, and
        // the blocks are examined and removed after it.
        testing_support::CarpetaLlena llena(temporal);
        generado = pdf.booGenerar(control);
    }
    EXPECT_FALSE(generado);
    EXPECT_FALSE(pdf.booGenerado());
    EXPECT_EQ(pdf.intError(), 200);
    for (std::int16_t n = 1; n <= pdf.intNum_Bloques(); ++n) {
        const std::string bloque = pdf.strNF_Bloque(n);
        if (bloque.empty()) continue;
        std::error_code error;
        // A block that could not be written is left with zero bytes. If the file did not exist,
        // file_size would return its error value, not 0, and this check would fail too.
        EXPECT_EQ(std::filesystem::file_size(bloque, error), 0u) << bloque;
        std::filesystem::remove(bloque, error);
    }
    unsetenv("TELVO_WINDIR");
}

}  // namespace
