#include "platform/print/PageImage.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>

#include "platform/vb/Error.h"

namespace print {

namespace {

constexpr quint32 FileMagic = 0x54504731;  // "TPG1"

}  // namespace

void PageImage::replay(QPainter& painter) const {
    if (picture_.isNull()) return;
    // A picture replays scaled by the ratio of the target's resolution to its own; the
    // painter is already in twips, so that ratio is taken back out.
    const QPaintDevice* device = painter.device();
    painter.save();
    painter.scale(double(picture_.logicalDpiX()) / device->logicalDpiX(),
                  double(picture_.logicalDpiY()) / device->logicalDpiY());
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.drawPicture(0, 0, picture_);
    painter.restore();
}

namespace {
// Stored pages keep one stream format whatever Qt version later reads them.
constexpr int PageStreamVersion = QDataStream::Qt_6_4;
}  // namespace

void PageImage::save(const std::string& path) const {
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) vb::raise(vb::err::PathFileAccess);
    QDataStream out(&file);
    out.setVersion(PageStreamVersion);
    out << FileMagic << size_ << picture_;
    if (out.status() != QDataStream::Ok || !file.commit()) vb::raise(vb::err::PathFileAccess);
}

PageImage PageImage::load(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.exists()) vb::raise(vb::err::FileNotFound);
    if (!file.open(QIODevice::ReadOnly)) vb::raise(vb::err::PathFileAccess);
    QDataStream in(&file);
    in.setVersion(PageStreamVersion);
    quint32 magic = 0;
    QSizeF size;
    QPicture picture;
    in >> magic;
    if (magic != FileMagic) vb::raise(vb::err::PathFileAccess, "El archivo no contiene una página: " + path);
    in >> size >> picture;
    if (in.status() != QDataStream::Ok) vb::raise(vb::err::PathFileAccess, "El archivo no contiene una página: " + path);
    return PageImage(std::move(picture), size);
}

PageRecorder::PageRecorder(QSizeF sizeTwips)
    : size_(sizeTwips), picture_(std::make_unique<QPicture>()), painter_(std::make_unique<QPainter>(picture_.get())) {
    painter_->setRenderHint(QPainter::LosslessImageRendering);
}

PageRecorder::~PageRecorder() = default;

QPainter& PageRecorder::pagePainter() {
    if (!painter_) vb::raise(vb::err::ObjectVariableNotSet);
    return *painter_;
}

PageImage PageRecorder::finish() {
    if (!painter_) return {};
    painter_->end();
    painter_.reset();
    PageImage page(std::move(*picture_), size_);
    picture_.reset();
    return page;
}

}  // namespace print
