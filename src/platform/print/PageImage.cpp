/*
 * Keeps a page as an ordered list of parts, each either recorded drawing commands or one image
 * with its target. PageRecorder fills the list: ordinary drawing goes into an open QPicture, and a
 * picture file closes that part, adds its own and opens the next. The order of the parts is the
 * drawing order, and replay(), save() and load() all keep it.
 */
#include "platform/print/PageImage.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>

#include "platform/vb/Error.h"

namespace print {

namespace {

// Marks a file that holds a single picture right after the page size, with no count and no kind
// flag.
constexpr quint32 FileMagic = 0x54504731;  // "TPG1"

}  // namespace

PageImage::PageImage(QPicture picture, QSizeF sizeTwips) : size_(sizeTwips) {
    // A null picture adds no part, so the page itself reports isNull().
    if (!picture.isNull()) parts_.push_back({std::move(picture), {}, {}});
}

void PageImage::replay(QPainter& painter) const {
    // A picture replays scaled by the ratio of the target's resolution to its own; the
    // painter is already in twips, so that ratio is taken back out.
    const QPaintDevice* device = painter.device();
    for (const Part& part : parts_) {
        painter.save();
        painter.setRenderHint(QPainter::LosslessImageRendering);
        if (part.image.isNull()) {
            // On a 1200 dpi device a 96 dpi picture is scaled by 0.08 here, which cancels the 12.5
            // that drawPicture() applies. Images get no such factor from Qt, so their branch has
            // no scale.
            painter.scale(double(part.picture.logicalDpiX()) / device->logicalDpiX(),
                          double(part.picture.logicalDpiY()) / device->logicalDpiY());
            painter.drawPicture(0, 0, part.picture);
        } else {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(part.target, part.image);
        }
        painter.restore();
    }
}

namespace {
// Stored pages keep one stream format whatever Qt version later reads them.
constexpr int PageStreamVersion = QDataStream::Qt_6_4;
constexpr quint32 PartsMagic = 0x54504732;  // "TPG2": pages with parts
}  // namespace

void PageImage::save(const std::string& path) const {
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) vb::raise(vb::err::PathFileAccess);
    QDataStream out(&file);
    out.setVersion(PageStreamVersion);
    // load() reads in this same order: mark, size, count, then for each part a flag and its
    // content. A change here needs the same change there, and a new mark for files already stored.
    out << PartsMagic << size_ << quint32(parts_.size());
    for (const Part& part : parts_) {
        const bool image = !part.image.isNull();
        out << image;
        if (image)
            out << part.target << part.image;
        else
            out << part.picture;
    }
    // QSaveFile replaces the target only on commit(), so after a failed write the earlier file is
    // still there.
    if (out.status() != QDataStream::Ok || !file.commit()) vb::raise(vb::err::PathFileAccess);
}

PageImage PageImage::load(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.exists()) vb::raise(vb::err::FileNotFound);
    if (!file.open(QIODevice::ReadOnly)) vb::raise(vb::err::PathFileAccess);
    QDataStream in(&file);
    in.setVersion(PageStreamVersion);
    // A file too short to hold a mark leaves 0 here, which matches neither mark and is refused.
    quint32 magic = 0;
    QSizeF size;
    in >> magic;
    const auto notAPage = [&] { vb::raise(vb::err::PathFileAccess, "El archivo no contiene una página: " + path); };
    if (magic != FileMagic && magic != PartsMagic) notAPage();
    in >> size;
    std::vector<Part> parts;
    if (magic == FileMagic) {
        Part part;
        in >> part.picture;
        parts.push_back(std::move(part));
    } else {
        quint32 count = 0;
        in >> count;
        // The stream status ends the loop early, so a count larger than the data does not run on;
        // the check after it then refuses the page.
        for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
            Part part;
            bool image = false;
            in >> image;
            if (image)
                in >> part.target >> part.image;
            else
                in >> part.picture;
            parts.push_back(std::move(part));
        }
    }
    if (in.status() != QDataStream::Ok) notAPage();
    return PageImage(std::move(parts), size);
}

PageRecorder::PageRecorder(QSizeF sizeTwips) : size_(sizeTwips) { startPart(); }

// Members are destroyed in reverse order of declaration, so in an unfinished recording the painter
// goes before the picture it draws on.
PageRecorder::~PageRecorder() = default;

void PageRecorder::startPart() {
    picture_ = std::make_unique<QPicture>();
    painter_ = std::make_unique<QPainter>(picture_.get());
    painter_->setRenderHint(QPainter::LosslessImageRendering);
}

void PageRecorder::endPart() {
    // The painter must end before the picture is moved out, because ending it completes the
    // recording. The part is added even if nothing was drawn in it.
    painter_->end();
    painter_.reset();
    parts_.push_back({std::move(*picture_), {}, {}});
    picture_.reset();
}

QPainter& PageRecorder::pagePainter() {
    if (!painter_) vb::raise(vb::err::ObjectVariableNotSet);
    return *painter_;
}

// Replaces the painter, so a reference obtained from pagePainter() before this call must not be
// used after it. Settings made directly on the old painter are lost too.
void PageRecorder::drawPictureImage(const QImage& image, const QRectF& target) {
    if (!painter_) vb::raise(vb::err::ObjectVariableNotSet);
    endPart();
    parts_.push_back({QPicture(), image, target});
    startPart();
}

PageImage PageRecorder::finish() {
    // A second call gives a null page. After the first, drawing raises an error, as there is no
    // painter any more.
    if (!painter_) return {};
    endPart();
    PageImage page(std::move(parts_), size_);
    parts_.clear();
    return page;
}

}  // namespace print
