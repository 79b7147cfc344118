// The PDF printer writing into a folder whose disk is full or fills part way: a document that
// does not fit is neither placed nor told as saved, and its end says the disk is full and where.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include "platform/print/Printer.h"
#include "platform/vb/Error.h"
#include "support/FileChecks.h"
#include "support/PdfInspection.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"
#include "support/qt/QtTestApplication.h"

namespace {

namespace fs = std::filesystem;

constexpr int Paginas = 3;

// A picture no compression makes smaller: each page with one is about 300 KB of PDF.
QImage ruido(unsigned semilla) {
    QImage imagen(320, 320, QImage::Format_RGB32);
    std::mt19937 azar(semilla);
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x) imagen.setPixel(x, y, azar() & 0xffffff);
    return imagen;
}

// Pages with a picture each, or of text alone (a document the printer writes in one block).
void dibujar(print::Printer& impresora, bool conImagenes = true) {
    for (int pagina = 1; pagina <= Paginas; ++pagina) {
        if (pagina > 1) impresora.newPage();
        impresora.printLine("Pagina " + std::to_string(pagina));
        if (conImagenes) impresora.paintImage(ruido(static_cast<unsigned>(pagina)), 1000, 1000);
    }
}

std::string leer(const fs::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

class DiscoLleno : public ::testing::Test {
protected:
    void SetUp() override { testing_support::qtApplication(); }
    void TearDown() override {
        unsetenv("TELVO_DISCO_LLENO");
        unsetenv("TELVO_DISCO_LIBRE");
    }
    testing_support::TempDir dir;
};

TEST_F(DiscoLleno, ADocumentThatDoesNotFitIsNeitherPlacedNorToldAsSaved) {
    struct Caso {
        const char* nombre;
        const char* libre;  // bytes left on the disk
        bool ficheroPropio;  // over the caller's file, which stands; else named by the printer
        bool conImagenes = true;
    };
    const Caso casos[] = {
        {"no room, a named document", "0", false},
        {"no room, a named document of text alone", "0", false, false},
        {"64 KiB left, a named document", "65536", false},
        {"512 KiB left, a named document", "524288", false},
        {"64 KiB left, over a file", "65536", true},
        {"512 KiB left, over a file", "524288", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const fs::path carpeta = dir.path() / (std::string(c.ficheroPropio ? "propio-" : "nombrado-") + c.libre +
                                               (c.conImagenes ? "" : "-texto"));
        fs::create_directories(carpeta);
        const fs::path anterior = carpeta / "anterior.pdf";
        std::ofstream(anterior) << "%PDF- the previous document";
        testing_support::ScopedScriptedDialogs dialogos;  // no box: nothing is told as saved
        print::Printer impresora;
        impresora.setOutputFolder(carpeta);
        impresora.setDocumentName("Certificado");
        if (c.ficheroPropio) impresora.setPdfFile(anterior.string());
        setenv("TELVO_DISCO_LLENO", (carpeta.string() + "/").c_str(), 1);
        setenv("TELVO_DISCO_LIBRE", c.libre, 1);
        dibujar(impresora, c.conImagenes);
        try {
            impresora.endDoc();
            ADD_FAILURE() << "told as ended";
        } catch (const vb::Error& error) {
            EXPECT_EQ(error.number(), 61);
            EXPECT_EQ(error.description(), "Disco lleno: " + carpeta.string());
        }
        unsetenv("TELVO_DISCO_LLENO");
        EXPECT_FALSE(impresora.documentOpen());
        EXPECT_EQ(impresora.outputFile(), "");
        EXPECT_EQ(testing_support::namesIn(carpeta), std::set<std::string>{"anterior.pdf"});
        EXPECT_EQ(leer(anterior), "%PDF- the previous document");
    }
}

TEST_F(DiscoLleno, ADocumentThatFitsIsPlacedWholeAndTold) {
    testing_support::ScopedScriptedDialogs dialogos;
    print::Printer impresora;
    impresora.setOutputFolder(dir.path());
    impresora.setDocumentName("Certificado");
    setenv("TELVO_DISCO_LLENO", (dir.path().string() + "/").c_str(), 1);
    setenv("TELVO_DISCO_LIBRE", "4194304", 1);
    dibujar(impresora);
    const std::string pdf = (dir.path() / "Certificado.pdf").string();
    dialogos->expectMessage("El documento se ha guardado en el fichero '" + pdf + "'.");
    impresora.endDoc();
    unsetenv("TELVO_DISCO_LLENO");
    EXPECT_EQ(testing_support::pdfPageCount(pdf), Paginas);
}

}  // namespace
