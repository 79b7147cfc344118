#pragma once
// The printer of the process: a document of pages drawn with the page drawing model, sent
// to an installed printer through Qt PrintSupport or written as a PDF file. The PDF file
// is the default and, under tests (TELVO_TEST set), the only target. The PDF target has the
// margins of a common office printer; a PDF file that the printer named itself is told to
// the user through the dialog service. A PDF file is written aside and placed once whole and on
// the disk: one whose writing failed is removed and the end of its document raises the failure
// with its folder ("Disco lleno: <folder>"). The first document of a run in a folder removes what
// killed runs left aside there. Its folder, which may lie inside one other accounts can write, is
// opened once for each document (os::OpenFolder: a link followed only where the folder holding it
// is the account's own, a missing documents folder made) and all of that is done in it.
#include <QPageLayout>
#include <QPageSize>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/print/PageCanvas.h"

class QPagedPaintDevice;
class QPainter;

namespace os {
class AsideFile;
class OpenFolder;
}

namespace print {

class AsideDevice;

enum class Orientation : int { Portrait = 1, Landscape = 2 };

class Printer : public PageCanvas {
public:
    // The name under which the PDF file target is listed among the printers.
    static constexpr const char* PdfPrinterName = "PDF";

    Printer();
    ~Printer() override;  // an open document is ended
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // Installed printers by device name, the PDF target last. Under tests: the PDF target alone.
    static std::vector<std::string> installedPrinters();
    // The system's default printer, or the PDF target when there is none.
    static std::string defaultPrinterName();

    const std::string& deviceName() const { return deviceName_; }
    // Makes the installed printer of that name the target (trimmed, letter case ignored).
    // False, with the target unchanged, when no installed printer has the name. Takes effect
    // from the next document.
    bool selectPrinter(const std::string& name);

    // PDF target: the file of the next document, replaced when it stands (forgotten when that
    // document is ended or abandoned before anything was drawn). Without one, documents go to
    // a new file named after the document in the output folder, "<name>.pdf" or, where a file
    // has that name when the document ends, the first free "<name> (<n>).pdf".
    void setPdfFile(const std::string& path) { pdfFile_ = path; }
    // Folder of PDF documents without a file of their own: $TELVO_PRINT_DIR, else the
    // user's documents folder (under tests, a folder in the user's temporary folder).
    std::filesystem::path outputFolder() const;
    void setOutputFolder(const std::filesystem::path& folder) { outputFolder_ = folder; }
    // The PDF file of the current or last document (of the current one, the name it is meant to
    // have); empty for a printer.
    const std::string& outputFile() const { return outputFile_; }

    // The name the job is queued under, the PDF title and the PDF file's name. It is the
    // next document's (or the open one's, when set before its first drawing) and is cleared
    // when that document ends or is abandoned, drawn or not.
    void setDocumentName(const std::string& name) { documentName_ = name; }
    const std::string& documentName() const { return documentName_; }

    // Positions of the next document start at the paper's corner instead of the printable
    // page's: forms, whose backgrounds cover the whole sheet. Cleared when the document ends.
    void placeFromPaperCorner() { fromPaperCorner_ = true; }

    // The names of the documents a run prints in the output folder (matchesPattern: "Modelo
    // 190*.pdf"): its first document there removes what killed runs left aside of any of them.
    // Without them, only what was left aside of the document's own name goes.
    void setDocumentNamePatterns(std::vector<std::string> patterns) { documentNamePatterns_ = std::move(patterns); }

    // Language of what the printer tells the user: "E" Basque, anything else Castilian.
    void setLanguage(const std::string& code) { language_ = code; }

    // Files that the run wrote besides its documents, under a line of the caller's that names
    // them: told after the documents' files when the last FileNoticeGroup ends, or at once
    // when none lives.
    void tellWrittenFiles(const std::string& heading, const std::vector<std::string>& files);

    int orientation() const { return static_cast<int>(orientation_); }
    // Acts on 1 (portrait) and 2 (landscape) only; inside a document it applies from the next page.
    void setOrientation(int code);
    void setPaperSize(QPageSize::PageSizeId size) { paperSize_ = size; }

    // Size of the printable page in twips, for the current orientation.
    double pageWidth() const;
    double pageHeight() const;

    // 1 for the first page of a document.
    int page() const { return page_; }
    bool documentOpen() const { return painter_ != nullptr; }

    // Ends the page; the next drawing starts a new one. Ending the document right after
    // a page break adds no empty sheet.
    void newPage();
    // Ends the document and releases it to the printer or places the PDF file. Raises when it
    // cannot: the PDF file that could not be written whole is removed, and nothing is placed.
    void endDoc();
    // Abandons the document: nothing is printed, and the PDF file is left as it was.
    void killDoc();

protected:
    QPainter& pagePainter() override;
    double pageHeightTwips() const override { return pageHeight(); }
    void breakPage() override { newPage(); }

private:
    friend class FileNoticeGroup;

    void beginDocument();
    void applyTwips();
    void resetDocument();
    void forgetUnstartedDocument();
    void openPdfFolder();
    void clearLeftDocuments();
    void placePdf();
    QPageLayout pageLayout() const;
    struct WrittenFiles {
        std::string heading;
        std::vector<std::string> files;
    };
    void tellFiles(const std::vector<std::string>& documents, const std::vector<WrittenFiles>& written = {}) const;

    std::string deviceName_ = PdfPrinterName;
    std::string pdfFile_;
    std::filesystem::path outputFolder_;
    std::string outputFile_;
    std::string documentName_;
    bool fromPaperCorner_ = false;
    std::string pdfStem_;  // the name of the open document's PDF file without its number, when the printer names it
    std::string language_ = "C";
    int noticeGroups_ = 0;
    std::vector<std::string> gatheredFiles_;
    std::vector<WrittenFiles> gatheredWritten_;
    std::vector<std::string> documentNamePatterns_;
    std::set<std::filesystem::path> clearedFolders_;  // of left PDF files, once in a run
    Orientation orientation_ = Orientation::Portrait;
    QPageSize::PageSizeId paperSize_ = QPageSize::A4;
    int page_ = 0;
    int pendingPages_ = 0;
    // PDF target: the document is written aside in its folder held open (ended after the aside
    // file, which is reached through it), and takes its file's name only once ended.
    std::unique_ptr<os::OpenFolder> pdfFolder_;
    std::string pdfName_;  // the file's name in that folder: the one it is meant to have, then the one it took
    std::unique_ptr<os::AsideFile> pdfAside_;
    std::unique_ptr<AsideDevice> pdfOutput_;
    std::unique_ptr<QPagedPaintDevice> device_;
    std::unique_ptr<QPainter> painter_;
};

// The process-wide current printer (first used once the Qt application exists).
Printer& printer();

// While one lives, the PDF files that the printer names itself, and the files told with
// tellWrittenFiles, are told to the user once, together, when the last group ends, instead of
// one message per document: a run that prints several documents.
class FileNoticeGroup {
public:
    explicit FileNoticeGroup(Printer& target = printer());
    ~FileNoticeGroup();
    FileNoticeGroup(const FileNoticeGroup&) = delete;
    FileNoticeGroup& operator=(const FileNoticeGroup&) = delete;

private:
    Printer& printer_;
};

}  // namespace print
