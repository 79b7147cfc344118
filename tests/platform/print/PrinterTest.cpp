/*
 * Prints to PDF files in a temporary folder and reads them back for word positions, pages, fonts,
 * images and file names. Positions are given in twips and found in points, 20 twips to the point,
 * with the margin added unless a form starts at the paper's corner. A document opens with its
 * first drawing; endDoc gives its file the final name, and killDoc drops it. The name comes from
 * setPdfFile or else from the document's title in the output folder, and in the second case a
 * dialog tells the user, so those tests script the dialogs.
 */
#include "platform/print/Printer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QImage>
#include <QPainter>
#include <filesystem>
#include <fstream>
#include <set>

#include "support/FileChecks.h"
#include "support/PdfInspection.h"
#include "support/ProcesoLimitado.h"
#include "platform/os/AsideFile.h"
#include "platform/os/SystemError.h"
#include "platform/vb/Error.h"
#include "platform/print/PageImage.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"
#include "support/qt/QtTestApplication.h"

namespace {

using testing_support::pdfWord;

// The PDF printer's unprintable border, in points, as a common office printer has.
constexpr double Margen = 12;

class PrinterTest : public ::testing::Test {
protected:
    void SetUp() override { testing_support::qtApplication(); }

    // A printer writing to `name` in the test folder.
    std::unique_ptr<print::Printer> pdfPrinter(const std::string& name) {
        auto printer = std::make_unique<print::Printer>();
        // A new printer starts on the PDF target, the one that the file name chosen next is meant
        // for.
        EXPECT_EQ(printer->deviceName(), print::Printer::PdfPrinterName);
        printer->setPdfFile(dir.file(name));
        return printer;
    }

    // The printers are locals of the tests and go before this member, so the folder is still there
    // when a printer is destroyed.
    testing_support::TempDir dir;
};

// A barcode-like picture: black and white bars one pixel wide, where any lossy
// compression would blur the edges.
QImage barcodeImage() {
    QImage image(120, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Every third column is black, 40 bars in 120 pixels with two white columns between them.
    for (int x = 0; x < image.width(); x += 3)
        for (int y = 0; y < image.height(); ++y) image.setPixel(x, y, qRgb(0, 0, 0));
    return image;
}

TEST_F(PrinterTest, TextLandsAtItsTwipsPositionInEachMappedFont) {
    // Each word is printed once in the document, so that looking it up by its text gives one
    // position.
    struct Case {
        const char* font;
        const char* word;
        double x, y;  // twips
    } cases[] = {
        {"Arial", "Arial", 1440, 2880},
        {"Times New Roman", "Times", 2880, 4320},
        {"Courier New", "Courier", 720, 7200},
        {"MS Sans Serif", "Sans", 5000, 10000},
    };
    auto printer = pdfPrinter("positions.pdf");
    for (const Case& c : cases) {
        printer->setFontName(c.font);
        printer->setFontSize(12);
        printer->setCurrentX(c.x);
        printer->setCurrentY(c.y);
        printer->printText(c.word);
    }
    // The file has its name only from here on, so the reading back has to come after it.
    printer->endDoc();
    const std::string pdf = dir.file("positions.pdf");
    for (const Case& c : cases) {
        const auto word = pdfWord(pdf, c.word);
        // For the first case 1440 twips are 72 points, so the word starts at 84 points across;
        // 2880 twips down give 156.
        EXPECT_NEAR(word.xMin, Margen + c.x / 20, 0.5) << c.font;
        EXPECT_NEAR(word.yMin, Margen + c.y / 20, 0.5) << c.font;
    }
    // The faces drawn are the substitutes, embedded in the file.
    std::vector<std::string> embedded;
    for (const auto& font : testing_support::pdfFonts(pdf))
        if (font.embedded) embedded.push_back(font.name);
    for (const char* family : {"LiberationSans", "LiberationSerif", "LiberationMono", "DejaVuSans"})
        EXPECT_NE(std::find(embedded.begin(), embedded.end(), family), embedded.end()) << family;
}

TEST_F(PrinterTest, LandscapePagesAndPositionsAfterAPageBreak) {
    auto printer = pdfPrinter("landscape.pdf");
    printer->setFontName("Arial");
    printer->setCurrentX(1440);
    printer->setCurrentY(1440);
    printer->printText("first");
    // 2 is landscape. It is set while the first page is open, and the page begun next is the one
    // expected to be wider than high.
    printer->setOrientation(2);
    printer->newPage();
    EXPECT_EQ(printer->currentY(), 0);
    printer->setCurrentX(14400);  // beyond a portrait page's width
    printer->setCurrentY(2880);
    printer->printText("second");
    EXPECT_EQ(printer->page(), 2);
    EXPECT_GT(printer->pageWidth(), printer->pageHeight());
    printer->setOrientation(3);  // ignored
    EXPECT_EQ(printer->orientation(), 2);
    printer->endDoc();

    const auto second = pdfWord(dir.file("landscape.pdf"), "second");
    EXPECT_EQ(second.page, 2);
    // 14400 twips are 720 points. A portrait A4 sheet is only 595 points wide, so the word can be
    // found at 732 only if the page in the file really was turned.
    EXPECT_NEAR(second.xMin, Margen + 720, 0.5);
    EXPECT_NEAR(second.yMin, Margen + 144, 0.5);
    EXPECT_EQ(testing_support::pdfPageCount(dir.file("landscape.pdf")), 2);
}

TEST_F(PrinterTest, EndingRightAfterAPageBreakAddsNoEmptySheetAndKillLeavesNoFile) {
    auto printer = pdfPrinter("two.pdf");
    printer->printLine("one");
    printer->newPage();
    printer->printLine("two");
    // This begins a third page on which nothing is drawn, and endDoc must leave it out: the file
    // has two pages.
    printer->newPage();
    printer->endDoc();
    EXPECT_EQ(testing_support::pdfPageCount(dir.file("two.pdf")), 2);
    EXPECT_FALSE(printer->documentOpen());

    printer->setPdfFile(dir.file("killed.pdf"));
    printer->printLine("never printed");
    printer->killDoc();
    EXPECT_FALSE(std::filesystem::exists(dir.file("killed.pdf")));

    printer->endDoc();  // nothing open: nothing written
    // The name of the document printed before, two.pdf, does not linger: after an abandoned job
    // there is no output file to tell.
    EXPECT_EQ(printer->outputFile(), "");
}

TEST_F(PrinterTest, ADocumentReplacesItsFileOnlyOnceEnded) {
    const std::string file = dir.file("report.pdf");
    const auto contents = [&] {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // Counts all entries, hidden ones too, so a result of 1 also shows that no aside file was
    // left.
    const auto filesInFolder = [&] {
        return std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator());
    };
    std::ofstream(file, std::ios::binary) << "the good copy";

    auto printer = pdfPrinter("report.pdf");
    printer->printLine("half a document");
    // The open document is written elsewhere, so the earlier file can still be read whole while
    // printing goes on.
    EXPECT_EQ(contents(), "the good copy");
    printer->killDoc();
    EXPECT_EQ(contents(), "the good copy");
    EXPECT_EQ(filesInFolder(), 1);

    // The file has to be chosen again, because killDoc forgets the choice together with the
    // document.
    printer->setPdfFile(file);
    printer->printLine("the new one");
    // The open document took its file name when its first line was printed, so this choice waits
    // for the one after it.
    printer->setPdfFile(dir.file("next.pdf"));  // for the next document
    printer->endDoc();
    EXPECT_EQ(printer->outputFile(), file);
    EXPECT_EQ(pdfWord(file, "new").page, 1);
    EXPECT_EQ(filesInFolder(), 1);

    printer->printLine("the next one");
    printer->endDoc();
    EXPECT_EQ(printer->outputFile(), dir.file("next.pdf"));
    EXPECT_EQ(pdfWord(dir.file("next.pdf"), "next").page, 1);
}

// Two runs printing documents of one title into one folder at once (one account's documents
// folder): each keeps its document under a name of its own and tells that name; one abandoned
// leaves nothing.
TEST_F(PrinterTest, DocumentsOfOneTitleEndedAtOnceInOneFolderEachKeepTheirOwnFile) {
    testing_support::ScopedScriptedDialogs dialogs;
    // All three documents are open before the first one ends, so none of them finds another's
    // finished file when it begins.
    print::Printer first, second, abandoned;
    for (print::Printer* printer : {&first, &second, &abandoned}) {
        printer->setOutputFolder(dir.path());
        printer->setDocumentName("Modelo 190 B12345678");
    }
    first.printLine("primero");
    second.printLine("segundo");
    abandoned.printLine("abandonado");
    // The expected text is only a part of the message, and it has to be set before endDoc, which
    // shows the message.
    dialogs->expectMessage("'" + dir.file("Modelo 190 B12345678.pdf") + "'");
    first.endDoc();
    dialogs->expectMessage("'" + dir.file("Modelo 190 B12345678 (2).pdf") + "'");
    second.endDoc();
    abandoned.killDoc();
    EXPECT_EQ(first.outputFile(), dir.file("Modelo 190 B12345678.pdf"));
    EXPECT_EQ(second.outputFile(), dir.file("Modelo 190 B12345678 (2).pdf"));
    EXPECT_EQ(pdfWord(first.outputFile(), "primero").page, 1);
    EXPECT_EQ(pdfWord(second.outputFile(), "segundo").page, 1);
    // The abandoned document leaves neither a numbered PDF nor an aside file.
    EXPECT_EQ(testing_support::namesIn(dir.path()),
              (std::set<std::string>{"Modelo 190 B12345678.pdf", "Modelo 190 B12345678 (2).pdf"}));
}

// A run's first document in a folder removes the documents of its kinds that killed runs left
// aside there, and nothing else: not one another run is still writing, not another program's;
// without kinds of its own, what was left aside of its own name.
TEST_F(PrinterTest, TheFirstDocumentInAFolderRemovesOnlyItsKindsOfDocumentsKilledRunsLeftAside) {
    // An aside file is named with a dot, the name of its target, a number and .tmp. Without those
    // additions the first two names match the pattern \"Modelo 190*.pdf\"; the other two match
    // neither pattern.
    const std::filesystem::path folder = dir.path();
    std::ofstream(folder / ".Modelo 190 B12345678.pdf.123.tmp") << "%PDF- a whole document";
    std::ofstream(folder / ".Modelo 190 B12345678 (2).pdf.124.tmp") << "%PDF- a whole document";
    std::ofstream(folder / ".Informe.pdf.20261229.tmp") << "%PDF- another program's";
    std::ofstream(folder / ".QVD.INI.456.tmp") << "[QVD]";
    // Its target matches the first pattern as well, so the name alone would condemn it. It must
    // stay because its writer is still alive and holds it.
    auto writing = std::make_unique<os::AsideFile>(folder / "Modelo 190 A48000004.pdf");
    writing->write("%PDF- still being written");

    auto printer = pdfPrinter("nuevo.pdf");
    // The patterns decide what may go, not the name of the document being printed: nuevo.pdf
    // matches neither of them.
    printer->setDocumentNamePatterns({"Modelo 190*.pdf", "190 eredua*.pdf"});
    printer->printLine("nuevo");
    printer->endDoc();
    EXPECT_EQ(testing_support::namesIn(folder),
              (std::set<std::string>{"nuevo.pdf", ".Informe.pdf.20261229.tmp", ".QVD.INI.456.tmp",
                                     writing->path().filename().string()}));
    // Gives the live file its final name, so the next check finds it as a finished document.
    writing->replaceTarget();

    print::Printer other;
    other.setOutputFolder(folder);
    // Belongs to the name Informe with a number added, so it goes, as does the unnumbered one that
    // the first printer left alone. The next file only begins with the same word and stays.
    std::ofstream(folder / ".Informe (3).pdf.77.tmp") << "%PDF- left by a killed run of this kind";
    std::ofstream(folder / ".Informe anual.pdf.78.tmp") << "%PDF- another document's";
    other.setDocumentName("Informe");
    other.printLine("x");
    {
        testing_support::ScopedScriptedDialogs dialogs;
        dialogs->expectMessage("Informe.pdf");
        other.endDoc();
    }
    EXPECT_EQ(testing_support::namesIn(folder),
              (std::set<std::string>{"nuevo.pdf", "Modelo 190 A48000004.pdf", "Informe.pdf", ".QVD.INI.456.tmp",
                                     ".Informe anual.pdf.78.tmp"}));
}

TEST_F(PrinterTest, ListingLinesFlowOntoTheNextPage) {
    auto printer = pdfPrinter("listing.pdf");
    printer->setFontName("Courier New");
    printer->setFontSize(10);
    const double lineHeight = printer->textHeight("[");
    EXPECT_NEAR(lineHeight, 226, 10);  // about 1.13 times the size
    // The cast drops the fraction, which leaves the lines that fit whole. The printable height is
    // 842 - 24 = 818 points, 16360 twips, so lines of 226 twips give 72.
    const int perPage = static_cast<int>(printer->pageHeight() / lineHeight);
    printer->setFontBold(true);
    printer->printLine("     Listado");  // leading blanks keep their fixed-pitch width
    printer->setFontBold(false);
    for (int line = 2; line <= perPage + 1; ++line) printer->printLine("Linea" + std::to_string(line));
    EXPECT_EQ(printer->page(), 2);
    printer->endDoc();

    const std::string pdf = dir.file("listing.pdf");
    const auto last = pdfWord(pdf, "Linea" + std::to_string(perPage));
    const auto next = pdfWord(pdf, "Linea" + std::to_string(perPage + 1));
    EXPECT_EQ(last.page, 1);
    EXPECT_EQ(next.page, 2);
    EXPECT_NEAR(next.yMin, Margen, 0.5);
    EXPECT_NEAR(next.xMin, Margen, 0.5);
    EXPECT_LE(last.yMax, 842 - Margen);  // A4 is 842 points high
    // Five blanks of 0.6 em at 10 points take 30 points, so the word starts at 42.
    EXPECT_NEAR(pdfWord(pdf, "Listado").xMin, Margen + 5 * 0.6 * 10, 0.5);
    // The heading in bold must take the same height as the other lines, or the second line would
    // not start exactly one line height down.
    EXPECT_NEAR(pdfWord(pdf, "Linea2").yMin, Margen + lineHeight / 20, 0.5);
}

TEST_F(PrinterTest, AFileThatCannotBeWrittenIsAPrinterErrorNamingItsFolder) {
    auto printer = pdfPrinter("no-such-folder/x.pdf");
    try {
        // The missing folder is noticed when the document opens, at its first line, and not only
        // at endDoc after a whole listing has been printed.
        printer->printLine("x");
        FAIL() << "no error";
    } catch (const vb::Error& error) {
        // The number is the printer's error. The path error behind it appears only in the
        // description, after the prefix, with the folder and not the file.
        EXPECT_EQ(error.number(), 482);
        const std::string causa = vb::runtimeErrorText(vb::err::PathNotFound) + ": " + dir.file("no-such-folder");
        EXPECT_EQ(error.description(), "Error de impresora: PDF: " + causa);
    }
    EXPECT_FALSE(printer->documentOpen());
}

TEST_F(PrinterTest, AFileThatCannotBePlacedNamesItsFolder) {
    std::filesystem::create_directory(dir.file("gone"));
    auto printer = pdfPrinter("gone/x.pdf");
    printer->printLine("x");
    // The folder was there when the document opened and is gone when it ends, so the failure comes
    // from putting the finished file in place.
    std::filesystem::remove_all(dir.file("gone"));
    try {
        printer->endDoc();
        FAIL() << "no error";
    } catch (const vb::Error& error) {
        // Unlike a failure to open, this one keeps the number and text of its own cause, without
        // the printer's prefix.
        EXPECT_EQ(error.description(), vb::runtimeErrorText(error.number()) + ": " + dir.file("gone"));
    }
    EXPECT_FALSE(printer->documentOpen());
    // A document that could not be placed counts as ended, but it has no file to tell.
    EXPECT_EQ(printer->outputFile(), "");
}

// The documents folder as a setting names it: a link at any step is followed only where the
// folder holding it is the account's own, a missing folder is made without following a link, and
// a link refused is told in the printer's error, naming it; nothing lands where it leads.
TEST_F(PrinterTest, TheDocumentsFolderIsReachedThroughALinkOnlyWhereTheFolderHoldingItIsTheAccountsOwn) {
    namespace fs = std::filesystem;
    if (::geteuid() != 0) GTEST_SKIP() << "a link in the root folder and another account's folder are the administrator's";
    const fs::path base = dir.path();
    const fs::path compartida = base / "compartida", mundo = base / "mundo", privada = base / "privada",
                   disco = base / "disco";
    testing_support::compartirEntreCuentas(compartida);
    for (const auto& [carpeta, modo] : {std::pair{mundo, 0777}, {privada, 0700}, {disco, 0755}}) {
        // The mode is set by a separate chmod because the umask takes bits away from a folder
        // being created; 0777 would usually end up as 0755.
        fs::create_directory(carpeta);
        ::chmod(carpeta.c_str(), static_cast<mode_t>(modo));
    }
    // The three links lead to a world-writable, a private and an ordinary folder, and all are
    // refused: what counts is the folder that holds the link, not the one it leads to.
    fs::create_directory_symlink(mundo, compartida / "Documentos");
    fs::create_directory_symlink(privada, compartida / "Privados");
    fs::create_directory_symlink(disco, compartida / "Disco");
    // Homes: of the account's (its private group may write one), and one under another account's folder.
    fs::create_directories(base / "home" / "a");
    fs::create_directories(base / "home0775" / "a");
    ::chmod((base / "home0775" / "a").c_str(), 0775);  // root's private group is root
    // The home itself stays the account's, but the owner of the folder above it could put another
    // home in its place, so a link inside it is not followed.
    fs::create_directories(base / "nfs" / "a");
    ::chown((base / "nfs").c_str(), 65534, 65534);
    // The three homes hold the same link to the same folder, so their cases differ only in who
    // controls the home.
    for (const char* home : {"home/a", "home0775/a", "nfs/a"}) fs::create_directory_symlink(disco, base / home / "Documents");
    // This link lies outside the test's folder, whose removal does not take it along. It borrows
    // that folder's name to have one of its own in the root.
    const fs::path enRaiz = "/" + base.filename().string();
    fs::create_directory_symlink(disco, enRaiz);

    struct Caso {
        const char* que;
        fs::path carpeta;
        fs::path vinculo;  // empty: printed there
        // Text expected after the refusal. Only the case where the documents folder itself is the
        // link has one, advising the user to name the folder it leads to.
        std::string mas = {};
    };
    const Caso casos[] = {
        {"a link in the shared folder to a world-writable folder", compartida / "Documentos/2006", compartida / "Documentos"},
        {"a link in the shared folder to a private folder", compartida / "Privados/2006", compartida / "Privados"},
        {"the documents folder itself a link in the shared folder", compartida / "Disco", compartida / "Disco",
         ". Indique en TELVO_PRINT_DIR la carpeta a la que lleva: '" + disco.string() + "'"},
        {"a link of root's in the root folder", enRaiz / "2006", {}},
        {"~/Documents a link of the account's in a 0755 home", base / "home/a/Documents/2006", {}},
        {"~/Documents a link of the account's in a 0775 home of its private group", base / "home0775/a/Documents/2006", {}},
        {"~/Documents in a home under another account's folder", base / "nfs/a/Documents/2006", base / "nfs/a/Documents"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        print::Printer printer;
        // Only the folder is stored here. The links are looked at when the first line is printed,
        // which is why that call is the one expected to raise.
        printer.setOutputFolder(caso.carpeta);
        printer.setDocumentName("Carta");
        if (caso.vinculo.empty()) {
            printer.printLine("x");
            printer.endDoc();
            // The folder 2006 did not exist, so it was made beyond the followed link. It is
            // removed again so that the next case also starts without it and the final check finds
            // the folder empty.
            EXPECT_TRUE(fs::is_regular_file(disco / "2006" / "Carta.pdf"));
            fs::remove_all(disco / "2006");
            continue;
        }
        try {
            printer.printLine("x");
            FAIL() << "printed";
        } catch (const vb::Error& error) {
            // The whole text is compared, so the error must name the link itself and not the
            // longer path that was asked for.
            EXPECT_EQ(error.description(), "Error de impresora: PDF: " + os::linkNotFollowedText(caso.vinculo) + caso.mas);
        }
        EXPECT_FALSE(printer.documentOpen());
    }
    fs::remove(enRaiz);
    // The refused cases must not even have made the folder 2006 where their links lead.
    for (const fs::path& fuera : {mundo, privada, disco}) EXPECT_TRUE(fs::is_empty(fuera)) << fuera;
    EXPECT_NE(os::linkNotFollowedText(base / "nfs/a/Documents").find("es de otra cuenta"), std::string::npos);
}

TEST_F(PrinterTest, RecordedPageReplaysToTheSamePositions) {
    // Takes the base class, so exactly the same calls draw on the printer and on the recorder.
    const auto draw = [](print::PageCanvas& canvas) {
        canvas.setFontName("Times New Roman");
        canvas.setFontSize(11);
        canvas.setFontBold(true);
        canvas.setCurrentX(1440);
        canvas.setCurrentY(2880);
        canvas.printText("Recorded");
        canvas.setFontBold(false);
        canvas.setFontName("Courier New");
        canvas.setCurrentX(3000);
        canvas.setCurrentY(9000);
        canvas.printText("12'3");
        canvas.box(1000, 1000, 5000, 2000);
    };
    auto direct = pdfPrinter("direct.pdf");
    draw(*direct);
    direct->endDoc();

    // 11906 x 16838 twips is an A4 sheet, about 595 x 842 points.
    print::PageRecorder recorder(QSizeF(11906, 16838));
    draw(recorder);
    // The page goes through a file, so the comparison covers what is saved and loaded and not only
    // the recording in memory.
    recorder.finish().save(dir.file("page.tpg"));
    const print::PageImage page = print::PageImage::load(dir.file("page.tpg"));
    EXPECT_NEAR(page.sizeTwips().width(), 11906, 0.01);
    auto replayed = pdfPrinter("replayed.pdf");
    replayed->drawPageImage(page);
    replayed->endDoc();

    for (const char* text : {"Recorded", "12'3"}) {
        const auto a = pdfWord(dir.file("direct.pdf"), text);
        const auto b = pdfWord(dir.file("replayed.pdf"), text);
        EXPECT_NEAR(a.xMin, b.xMin, 0.5) << text;
        EXPECT_NEAR(a.yMin, b.yMin, 0.5) << text;
        EXPECT_NEAR(a.xMax, b.xMax, 0.5) << text;
    }
    // The loop shows only that the two files agree. This ties them to the position asked for: 1440
    // twips are 72 points, plus the margin.
    EXPECT_NEAR(pdfWord(dir.file("replayed.pdf"), "Recorded").xMin, Margen + 72, 0.5);
}

TEST_F(PrinterTest, BarcodeImagesStayLossless) {
    auto printer = pdfPrinter("barcode.pdf");
    // One copy is painted directly and the other by way of a recorded page, since each way could
    // choose a compression of its own. 3600 x 1200 twips make each picture pixel a square of 30
    // twips.
    printer->paintImage(barcodeImage(), 1440, 1440, 3600, 1200);
    print::PageRecorder recorder(QSizeF(11906, 16838));
    recorder.paintImage(barcodeImage(), 0, 0);
    printer->drawPageImage(recorder.finish(), 1440, 4000);
    printer->endDoc();
    const auto encodings = testing_support::pdfImageEncodings(dir.file("barcode.pdf"));
    ASSERT_EQ(encodings.size(), 2u);
    for (const auto& encoding : encodings) EXPECT_NE(encoding, "jpeg");
}

TEST_F(PrinterTest, FormBackgroundIsStoredOnceAndSharp) {
    const std::string svg = dir.file("fondo.svg");
    // 210 mm are 11905.5 twips, so a view-box unit is very nearly a twip and the text of 160 units
    // is about 8 points high.
    std::ofstream(svg) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="210mm" height="297mm" )"
                          R"(viewBox="0 0 11906 16838"><rect width="11906" height="16838" fill="#fff"/>)"
                          R"(<text x="700" y="700" font-size="160">Apellidos y nombre</text></svg>)";
    auto printer = pdfPrinter("fondos.pdf");
    for (int page = 0; page < 3; ++page) {
        // Each page recorded on a canvas of its own, as the print engine does.
        print::PageRecorder recorder(QSizeF(11906, 16838));
        ASSERT_TRUE(recorder.paintPicture(svg, 0, 0));
        recorder.setCurrentX(700);
        recorder.setCurrentY(1000);
        recorder.printText("PEREZ");
        // Called only between pages; the first page is opened by its own drawing.
        if (page > 0) printer->newPage();
        printer->drawPageImage(recorder.finish());
    }
    printer->endDoc();
    const auto images = testing_support::pdfImages(dir.file("fondos.pdf"));
    ASSERT_EQ(images.size(), 3u);
    for (const auto& image : images) {
        EXPECT_TRUE(image.background);
        // There is one image entry for each page, but all must point to the same object in the
        // file. Recognising the background by its recorder would fail here, as each page has its
        // own.
        EXPECT_EQ(image.object, images.front().object) << "page " << image.page;
        // The background is stored as pixels, so it needs enough of them to keep the form's small
        // print sharp.
        EXPECT_GE(image.ppiX, 200);
        EXPECT_NE(image.encoding, "jpeg");
    }
    // The form's own words are part of the image and do not count. What remains is PEREZ, once on
    // each of the three pages.
    EXPECT_EQ(testing_support::pdfWords(dir.file("fondos.pdf")).size(), 3u) << "the values stay text";
}

TEST_F(PrinterTest, FontNameReadsBackTheFontReallyUsed) {
    print::Printer printer;
    // A known name comes back in its usual spelling whatever the case it was given in, and an
    // installed family keeps its name. A family that is not there reads back as the one used in
    // its place.
    printer.setFontName("courier new");
    EXPECT_EQ(printer.fontName(), "Courier New");
    printer.setFontName("Arial");
    EXPECT_EQ(printer.fontName(), "Arial");
    printer.setFontName("Liberation Serif");
    EXPECT_EQ(printer.fontName(), "Liberation Serif");
    printer.setFontName("Fuente Inexistente");
    // rfind at position 0 gives 0 only if the name begins with that word, so any other result
    // means that a substitute was named.
    EXPECT_NE(printer.fontName().rfind("Fuente", 0), 0u);
}

TEST_F(PrinterTest, OnlyThePdfTargetIsInstalledUnderTests) {
    EXPECT_EQ(print::Printer::installedPrinters(), std::vector<std::string>{"PDF"});
    print::Printer printer;
    // Blanks around the name and its case do not matter. A name that is not found gives false and
    // leaves the selected printer as it was.
    EXPECT_TRUE(printer.selectPrinter("  pdf "));
    EXPECT_EQ(printer.deviceName(), "PDF");
    EXPECT_FALSE(printer.selectPrinter("Oficina"));
    EXPECT_EQ(printer.deviceName(), "PDF");
}

// A listing keeps inside the printer's margins; a form's background covers the sheet, so its
// positions count from the paper's corner, for that document only.
TEST_F(PrinterTest, AFormStartsAtThePaperCornerAndAListingInsideTheMargins) {
    auto printer = pdfPrinter("formulario.pdf");
    // Called before the first drawing, and still in force after newPage: the second page's word
    // starts at 0.
    printer->placeFromPaperCorner();
    EXPECT_NEAR(printer->pageWidth(), 595 * 20, 1);  // A4 is 595 points wide
    printer->setCurrentX(1000);
    printer->setCurrentY(2000);
    printer->printText("Casilla");
    printer->newPage();
    printer->printText("Segunda");
    printer->endDoc();
    // 1000 twips are 50 points and no margin is added; inside the margins the word would start at
    // 62.
    EXPECT_NEAR(pdfWord(dir.file("formulario.pdf"), "Casilla").xMin, 50, 0.5);
    EXPECT_NEAR(pdfWord(dir.file("formulario.pdf"), "Casilla").yMin, 100, 0.5);
    EXPECT_NEAR(pdfWord(dir.file("formulario.pdf"), "Segunda").xMin, 0, 0.5);

    printer->setPdfFile(dir.file("listado.pdf"));
    // The same printer is back inside its margins without being told: (595 - 24) x 20 is 11420
    // twips, against 11900 for the form.
    EXPECT_NEAR(printer->pageWidth(), (595 - 2 * Margen) * 20, 1);
    printer->printLine("Listado");
    printer->endDoc();
    EXPECT_NEAR(pdfWord(dir.file("listado.pdf"), "Listado").xMin, Margen, 0.5);
    EXPECT_NEAR(pdfWord(dir.file("listado.pdf"), "Listado").yMin, Margen, 0.5);
}

// Each document's file is named after its own title, and the user is told where it went, in
// the printer's language; a file that the caller chose is the caller's to tell.
TEST_F(PrinterTest, EachDocumentIsNamedAfterItsOwnTitleAndTheUserToldWhereItWent) {
    testing_support::ScopedScriptedDialogs dialogs;
    print::Printer printer;
    const std::filesystem::path salida = dir.path() / "salida";
    // The folder does not exist yet; printing the first document has to make it.
    printer.setOutputFolder(salida);
    const auto fichero = [&](const std::string& nombre) { return (salida / nombre).string(); };

    printer.setDocumentName("Listado/Perceptores B12345678");
    printer.printLine("x");
    // The slash in the title becomes an underscore, so the title stays one file name and does not
    // lead into a subfolder.
    dialogs->expectMessage("El documento se ha guardado en el fichero '" + fichero("Listado_Perceptores B12345678.pdf") +
                           "'.");
    printer.endDoc();
    EXPECT_EQ(dialogs->messages().back().icon, ui::Icon::Information);
    EXPECT_EQ(printer.documentName(), "");

    // The next document has no title of its own: it does not take the last one's.
    printer.setLanguage("E");
    printer.printLine("x");
    // The language changes the message but not the file name: a document without a title is called
    // Documento here too.
    dialogs->expectMessage("Dokumentua '" + fichero("Documento.pdf") + "' fitxategian gorde da.");
    printer.endDoc();

    printer.setDocumentName("Carta");
    printer.printLine("x");
    printer.killDoc();  // abandoned: no file, no word, and the title goes with it
    EXPECT_EQ(printer.documentName(), "");
    // A job given up before its first drawing takes its file and its title with it too.
    printer.setPdfFile(dir.file("nunca.pdf"));
    printer.setDocumentName("Nunca");
    printer.killDoc();
    printer.printLine("x");
    // The number shows that neither the title Nunca nor the file nunca.pdf outlived the abandoned
    // job: the document is again an untitled one, and Documento.pdf is already taken.
    dialogs->expectMessage(fichero("Documento (2).pdf"));
    printer.endDoc();
    EXPECT_FALSE(std::filesystem::exists(dir.file("nunca.pdf")));

    printer.setPdfFile(dir.file("elegido.pdf"));
    printer.printLine("x");
    printer.endDoc();
    // The three messages are those of the title with the slash, Documento and Documento (2). The
    // file chosen with setPdfFile added none.
    EXPECT_EQ(dialogs->messages().size(), 3u);

    // A run of several documents tells them once, at its end, with the other files it wrote
    // under their own lines, and nothing of a group of no files.
    printer.setLanguage("C");
    {
        // Holds back the notices until it is destroyed at the closing brace, so the message has to
        // be expected inside the block, before that point.
        print::FileNoticeGroup grupo(printer);
        printer.tellWrittenFiles("Grabado en:", {"/a/RT2006.001", "/a/RT2006.002"});
        printer.tellWrittenFiles("Nada:", {});
        // The same title twice, so the second document needs a numbered name and the message must
        // list both.
        for (const char* nombre : {"Modelo 190 B12345678", "Modelo 190 B12345678"}) {
            printer.setDocumentName(nombre);
            printer.printLine("x");
            printer.endDoc();
        }
        EXPECT_EQ(dialogs->messages().size(), 3u);
        // The documents come first although the other files were told before them, and the heading
        // without files is left out.
        dialogs->expectMessage("Los documentos se han guardado en estos ficheros:\r\n" +
                               fichero("Modelo 190 B12345678.pdf") + "\r\n" + fichero("Modelo 190 B12345678 (2).pdf") +
                               "\r\nGrabado en:\r\n/a/RT2006.001\r\n/a/RT2006.002");
    }
    EXPECT_EQ(dialogs->messages().size(), 4u);
    // Outside a group the files are told at once, without documents when there are none.
    dialogs->expectMessage("Grabado en:\r\n/a/RT2006");
    printer.tellWrittenFiles("Grabado en:", {"/a/RT2006"});
    EXPECT_EQ(dialogs->messages().size(), 5u);
    {
        // The message count must stay at five after this block, since a destructor that told an
        // empty list would add a sixth.
        print::FileNoticeGroup grupo(printer);
    }
    EXPECT_EQ(dialogs->messages().size(), 5u) << "a group that gathered nothing tells nothing";
}

}  // namespace
