#include "platform/print/Printer.h"

#include <QIODevice>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/os/AsideFile.h"
#include "platform/os/OpenFolder.h"
#include "platform/os/Paths.h"
#include "platform/os/SystemError.h"
#include "platform/ui/DialogService.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace print {

namespace {

constexpr double TwipsPerInch = 1440.0;
constexpr long PrinterError = 482;
// The unprintable border of a common office laser printer: a sixth of an inch on each side.
constexpr double PdfMarginPoints = 12;

bool underTest() { return std::getenv("TELVO_TEST") != nullptr; }

bool sameName(const std::string& a, const std::string& b) { return vb::UCase(vb::Trim(a)) == vb::UCase(vb::Trim(b)); }

QPageLayout::Orientation qtOrientation(Orientation orientation) {
    return orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

std::string safeFileName(const std::string& name) {
    std::string result = vb::Trim(name);
    for (char& c : result)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 32) c = '_';
    return result.empty() ? "Documento" : result;
}

// A PDF file that the printer names: "<stem>.pdf", then "<stem> (2).pdf"...
std::string numberedPdfName(const std::string& stem, int copy) {
    return copy == 1 ? stem + ".pdf" : stem + " (" + std::to_string(copy) + ").pdf";
}

[[noreturn]] void printerFailed(const std::string& what) { vb::raise(PrinterError, "Error de impresora: " + what); }

}  // namespace

// The PDF writer's output: the aside file, written in blocks, as the writer hands its output
// over a few bytes at a time. It keeps the error of the first write that failed (its runtime
// error names the folder), as the PDF writer does not look at what its writes return.
class AsideDevice : public QIODevice {
public:
    static constexpr std::size_t BlockSize = 64 * 1024;

    explicit AsideDevice(os::AsideFile& file) : file_(file) {
        block_.reserve(BlockSize);
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    // Writes out the block begun; the first failure of any write, from then on.
    const std::optional<os::SystemFailure>& finish() {
        writeBlock();
        return failure_;
    }
    const std::optional<os::SystemFailure>& failure() const { return failure_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (failure_) return -1;
        block_.append(data, static_cast<std::size_t>(size));
        if (block_.size() >= BlockSize) writeBlock();
        return failure_ ? -1 : size;
    }

private:
    void writeBlock() {
        if (failure_ || block_.empty()) return;
        try {
            file_.write(block_);
        } catch (const os::SystemFailure& e) {
            failure_ = e;
        }
        block_.clear();
    }

    os::AsideFile& file_;
    std::string block_;
    std::optional<os::SystemFailure> failure_;
};

Printer::Printer() : deviceName_(defaultPrinterName()) {}

Printer::~Printer() {
    if (!painter_) return;
    try {
        if (painter_->end() && pdfAside_) placePdf();
    } catch (const vb::Error&) {
        // Nothing to tell it to; the file that failed is removed with its aside file.
    }
}

std::vector<std::string> Printer::installedPrinters() {
    std::vector<std::string> names;
    if (!underTest())
        for (const QString& name : QPrinterInfo::availablePrinterNames()) names.push_back(name.toStdString());
    names.push_back(PdfPrinterName);
    return names;
}

std::string Printer::defaultPrinterName() {
    if (underTest()) return PdfPrinterName;
    const QString name = QPrinterInfo::defaultPrinterName();
    return name.isEmpty() ? PdfPrinterName : name.toStdString();
}

bool Printer::selectPrinter(const std::string& name) {
    for (const std::string& installed : installedPrinters()) {
        if (sameName(installed, name)) {
            deviceName_ = installed;
            return true;
        }
    }
    return false;
}

std::filesystem::path Printer::outputFolder() const {
    if (!outputFolder_.empty()) return outputFolder_;
    if (const char* folder = std::getenv("TELVO_PRINT_DIR"); folder && *folder) return folder;
    if (underTest()) return os::userTempFolder() / "impresion";
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
}

void Printer::setOrientation(int code) {
    if (code == 1 || code == 2) orientation_ = static_cast<Orientation>(code);
}

QPageLayout Printer::pageLayout() const {
    const double margin = fromPaperCorner_ ? 0 : PdfMarginPoints;
    return QPageLayout(QPageSize(paperSize_), qtOrientation(orientation_), QMarginsF(margin, margin, margin, margin),
                       QPageLayout::Point);
}

double Printer::pageWidth() const {
    const QPageLayout layout = device_ ? device_->pageLayout() : pageLayout();
    return layout.paintRect(QPageLayout::Point).width() * 20;
}

double Printer::pageHeight() const {
    const QPageLayout layout = device_ ? device_->pageLayout() : pageLayout();
    return layout.paintRect(QPageLayout::Point).height() * 20;
}

// The folder of the document that begins, held open until the document is placed or dropped,
// so that its clean-up, its aside file, its placing and its sync are done in that folder
// whatever happens meanwhile to the folder's name; and its file there: the caller's, else the
// first name of its stem that nothing has yet.
void Printer::openPdfFolder() {
    std::filesystem::path folder;
    if (!pdfFile_.empty()) {
        const std::filesystem::path file(pdfFile_);
        folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
        pdfName_ = file.filename().string();
    } else {
        folder = outputFolder();
    }
    try {
        pdfFolder_ = std::make_unique<os::OpenFolder>(
            folder, pdfFile_.empty() ? os::OpenFolder::IfMissing::Make : os::OpenFolder::IfMissing::Fail);
    } catch (const os::SystemFailure& e) {
        if (e.errnoValue() != ELOOP || !pdfFile_.empty()) throw;
        // The documents folder itself a link where others may write: the folder it leads to is
        // what the setting is to name.
        std::filesystem::path link = folder.lexically_normal();
        if (!link.has_filename()) link = link.parent_path();
        std::error_code error;
        const std::filesystem::path target = std::filesystem::read_symlink(link, error);
        if (error) throw;
        throw os::SystemFailure(e.number(), e.description() + ". Indique en TELVO_PRINT_DIR la carpeta a la que lleva: '" +
                                                target.string() + "'",
                                ELOOP);
    }
    if (pdfFile_.empty()) {
        pdfName_ = numberedPdfName(pdfStem_, 1);
        for (int copy = 2; pdfFolder_->holdsName(pdfName_); ++copy) pdfName_ = numberedPdfName(pdfStem_, copy);
    }
    outputFile_ = pdfFile_.empty() ? pdfFolder_->shownPathOf(pdfName_).string() : pdfFile_;
}

// Puts the ended document's file in its place, on the disk: over the caller's file; under a name
// of the printer's only while no file has it, so that runs printing into one folder at once each
// keep their documents: the next free name where another has just taken this one. A file that
// could not be written whole, or not placed, raises with its folder and is not placed. A folder
// that no longer stands at its path (renamed, a link put in its place) has its file told where
// it really is.
void Printer::placePdf() {
    if (const auto& failure = pdfOutput_->finish()) throw *failure;
    // Both ways of placing force the file to the disk first.
    if (pdfStem_.empty()) {
        pdfAside_->replaceTarget();
    } else {
        for (int copy = 1;; ++copy) {
            const std::string name = numberedPdfName(pdfStem_, copy);
            if (pdfAside_->placeAsNewTarget(name)) {
                pdfName_ = name;
                outputFile_ = pdfFolder_->shownPathOf(name).string();
                break;
            }
        }
    }
    if (!pdfFolder_->reachedByPath()) outputFile_ = pdfFolder_->realPathOf(pdfName_).string();
}

void Printer::beginDocument() {
    // A document that cannot begin leaves nothing behind; the cause of a PDF file's is told.
    const auto failed = [this](const std::string& cause = {}) {
        device_.reset();
        pdfOutput_.reset();
        pdfAside_.reset();
        pdfFolder_.reset();
        pdfStem_.clear();
        outputFile_.clear();
        printerFailed(cause.empty() ? deviceName_ : deviceName_ + ": " + cause);
    };
    if (deviceName_ == PdfPrinterName) {
        pdfStem_ = pdfFile_.empty() ? safeFileName(documentName_) : std::string();
        try {
            openPdfFolder();
            clearLeftDocuments();
            pdfAside_ = std::make_unique<os::AsideFile>(*pdfFolder_, pdfName_);
        } catch (const vb::Error& e) {
            failed(e.description());
        }
        pdfOutput_ = std::make_unique<AsideDevice>(*pdfAside_);
        auto writer = std::make_unique<QPdfWriter>(pdfOutput_.get());
        writer->setResolution(static_cast<int>(TwipsPerInch));
        writer->setPageLayout(pageLayout());
        writer->setTitle(QString::fromStdString(documentName_));
        device_ = std::move(writer);
    } else {
        outputFile_.clear();
        const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(deviceName_));
        if (info.isNull()) printerFailed(deviceName_);
        auto device = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        device->setFullPage(fromPaperCorner_);
        device->setPageSize(QPageSize(paperSize_));
        device->setPageOrientation(qtOrientation(orientation_));
        device->setDocName(QString::fromStdString(documentName_));
        device_ = std::move(device);
    }
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(device_.get())) failed();
    painter_ = std::move(painter);
    pdfFile_.clear();  // used; a file set from now on is the next document's
    page_ = 1;
    applyTwips();
}

void Printer::clearLeftDocuments() {
    std::vector<std::string> patterns = documentNamePatterns_;
    if (patterns.empty())
        patterns = pdfStem_.empty() ? std::vector<std::string>{pdfName_}
                                    : std::vector<std::string>{pdfStem_ + ".pdf", pdfStem_ + " (*).pdf"};
    for (const std::string& pattern : patterns)
        if (clearedFolders_.insert(pdfFolder_->path() / pattern).second)
            os::removeLeftAsideFilesIn(pdfFolder_->handlePath(), pattern);
}

void Printer::applyTwips() {
    painter_->resetTransform();
    painter_->scale(device_->logicalDpiX() / TwipsPerInch, device_->logicalDpiY() / TwipsPerInch);
    painter_->setRenderHint(QPainter::LosslessImageRendering);
    painter_->setRenderHint(QPainter::Antialiasing);
}

QPainter& Printer::pagePainter() {
    if (!painter_) beginDocument();
    for (; pendingPages_ > 0; --pendingPages_) {
        device_->setPageOrientation(qtOrientation(orientation_));
        if (!device_->newPage()) printerFailed(deviceName_);
        ++page_;
        applyTwips();
    }
    return *painter_;
}

void Printer::newPage() {
    ++pendingPages_;
    setCurrentX(0);
    setCurrentY(0);
}

void Printer::endDoc() {
    if (!painter_) {
        forgetUnstartedDocument();
        return;
    }
    // The last page break is only written when something follows it.
    if (pendingPages_ > 0) --pendingPages_;
    if (pendingPages_ > 0) {
        try {
            pagePainter();
        } catch (...) {
            killDoc();  // a document that cannot be ended is not left open
            throw;
        }
    }
    const bool ended = painter_->end();
    if (pdfAside_ && (ended || pdfOutput_->failure())) {
        try {
            placePdf();
        } catch (const vb::Error&) {
            resetDocument();  // the aside file goes with it
            outputFile_.clear();
            throw;
        }
    }
    const bool tell = ended && pdfAside_ && !pdfStem_.empty();
    resetDocument();
    if (!ended) {
        outputFile_.clear();
        printerFailed(deviceName_);
    }
    if (!tell) return;
    if (noticeGroups_ > 0)
        gatheredFiles_.push_back(outputFile_);
    else
        tellFiles({outputFile_});
}

void Printer::tellWrittenFiles(const std::string& heading, const std::vector<std::string>& files) {
    if (files.empty()) return;
    if (noticeGroups_ > 0)
        gatheredWritten_.push_back({heading, files});
    else
        tellFiles({}, {{heading, files}});
}

void Printer::tellFiles(const std::vector<std::string>& documents, const std::vector<WrittenFiles>& written) const {
    const bool basque = vb::UCase(vb::Trim(language_)) == "E";
    std::string text;
    if (documents.size() == 1) {
        text = basque ? "Dokumentua '" + documents.front() + "' fitxategian gorde da."
                      : "El documento se ha guardado en el fichero '" + documents.front() + "'.";
    } else if (!documents.empty()) {
        text = basque ? "Dokumentuak fitxategi hauetan gorde dira:" : "Los documentos se han guardado en estos ficheros:";
        for (const std::string& file : documents) text += "\r\n" + file;
    }
    for (const WrittenFiles& group : written) {
        if (!text.empty()) text += "\r\n";
        text += group.heading;
        for (const std::string& file : group.files) text += "\r\n" + file;
    }
    if (text.empty()) return;
    try {
        ui::msgBox(text, ui::style::Information);
    } catch (...) {
        // The document is written; a notice that cannot be shown changes nothing.
    }
}

void Printer::killDoc() {
    if (!painter_) {
        forgetUnstartedDocument();
        return;
    }
    if (auto* device = dynamic_cast<QPrinter*>(device_.get())) device->abort();
    painter_->end();
    resetDocument();  // a PDF file not yet placed is discarded
    outputFile_.clear();
}

// A document ended or abandoned before its first drawing: what was set for it goes with it.
void Printer::forgetUnstartedDocument() {
    pendingPages_ = 0;
    pdfFile_.clear();
    documentName_.clear();
    fromPaperCorner_ = false;
}

void Printer::resetDocument() {
    documentName_.clear();
    fromPaperCorner_ = false;
    pdfStem_.clear();
    painter_.reset();
    device_.reset();
    pdfOutput_.reset();
    pdfAside_.reset();
    pdfFolder_.reset();  // after the aside file, which is reached through it
    pdfName_.clear();
    page_ = 0;
    pendingPages_ = 0;
    setCurrentX(0);
    setCurrentY(0);
}

FileNoticeGroup::FileNoticeGroup(Printer& target) : printer_(target) { ++printer_.noticeGroups_; }

FileNoticeGroup::~FileNoticeGroup() {
    if (--printer_.noticeGroups_ > 0) return;
    std::vector<std::string> documents;
    documents.swap(printer_.gatheredFiles_);
    std::vector<Printer::WrittenFiles> written;
    written.swap(printer_.gatheredWritten_);
    printer_.tellFiles(documents, written);
}

Printer& printer() {
    // Never destroyed: the printer may outlive the application object at exit.
    static Printer* current = new Printer;
    return *current;
}

}  // namespace print
