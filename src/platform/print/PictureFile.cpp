/*
 * Loads a picture file and gives its size in twips and an image to draw. A bitmap is used as
 * loaded, while an SVG is rendered to pixels for the painter at hand and the last rendering is
 * kept. loadPictureFile() is the shared entry: it keeps a few SVG pictures by path, so repeated
 * drawing meets the same object and with it the kept rendering. Two locks guard this state, one
 * for the list and one in each picture for its rendering.
 */
#include "platform/print/PictureFile.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <list>
#include <optional>

namespace print {

namespace {

constexpr double TwipsPerInch = 1440.0;
constexpr double TwipsPerPixel = TwipsPerInch / 96.0;

// A length of the SVG root ("210mm", "8.5in", "600") in twips.
std::optional<double> lengthTwips(QStringView text) {
    // "210mm" gives about 11906 twips and "600", taken as pixels, 9000. A percentage, a negative
    // number or another unit does not match and counts as no length.
    static const QRegularExpression pattern(QStringLiteral(R"(^\s*([0-9]*\.?[0-9]+)\s*(in|cm|mm|pt|pc|px)?\s*$)"));
    const auto match = pattern.match(text);
    if (!match.hasMatch()) return std::nullopt;
    const double value = match.captured(1).toDouble();
    const QString unit = match.captured(2);
    if (unit == u"in") return value * TwipsPerInch;
    if (unit == u"cm") return value * TwipsPerInch / 2.54;
    if (unit == u"mm") return value * TwipsPerInch / 25.4;
    if (unit == u"pt") return value * 20.0;
    if (unit == u"pc") return value * 240.0;
    return value * TwipsPerPixel;
}

QSizeF svgSizeTwips(const QByteArray& document, const QSvgRenderer& renderer) {
    QXmlStreamReader reader(document);
    while (!reader.atEnd() && !reader.isStartElement()) reader.readNext();
    const auto attributes = reader.attributes();
    const auto width = lengthTwips(attributes.value(QLatin1String("width")));
    const auto height = lengthTwips(attributes.value(QLatin1String("height")));
    const QSizeF box = renderer.viewBoxF().size() * TwipsPerPixel;
    // Width and height fall back to the view box separately, one unit of it being a pixel: 800 by
    // 600 becomes 12000 by 9000 twips.
    return {width.value_or(box.width()), height.value_or(box.height())};
}

// Pixels per twip along the painter's x and y axes on its device.
QSizeF deviceScale(const QPainter& painter) {
    const QTransform t = painter.combinedTransform();
    // The length of each axis vector stays right under rotation: at 90 degrees m11 is 0 and the
    // whole x scale is in m12.
    return {std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22())};
}

// Caps a rendering at about 24 million pixels (A3 at 300 dpi is 17 million).
constexpr double MaxRenderedPixels = 24e6;

// The rendered SVG as the PDF writer stores it most compactly: without transparency when it
// covers all its area, and in grey levels when it has no colour.
QImage compact(const QImage& rendered) {
    for (int y = 0; y < rendered.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rendered.constScanLine(y));
        // One pixel that is not opaque is enough to keep the image as it is, since both formats
        // below have no alpha.
        if (!std::all_of(row, row + rendered.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; }))
            return rendered;
    }
    return rendered.convertToFormat(rendered.allGray() ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
}

}  // namespace

QSizeF imageSizeTwips(const QImage& image) {
    // The file's resolution is used where it has one, else 96 dpi: 960 pixels without a resolution
    // are 10 inches, 14400 twips.
    const double dpiX = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() * 0.0254 : 96.0;
    const double dpiY = image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() * 0.0254 : 96.0;
    return {image.width() * TwipsPerInch / dpiX, image.height() * TwipsPerInch / dpiY};
}

PictureFile::PictureFile(const std::string& path) {
    const QString name = QString::fromStdString(path);
    // The suffix alone decides between SVG and bitmap. On any failure both stay unset, which is
    // what isNull() reports.
    if (QFileInfo(name).suffix().compare(u"svg", Qt::CaseInsensitive) == 0) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly)) return;
        const QByteArray document = file.readAll();
        auto renderer = std::make_unique<QSvgRenderer>(document);
        if (!renderer->isValid()) return;
        size_ = svgSizeTwips(document, *renderer);
        svg_ = std::move(renderer);
        return;
    }
    if (image_.load(name)) size_ = imageSizeTwips(image_);
}

PictureFile::~PictureFile() = default;

bool PictureFile::isNull() const { return !svg_ && image_.isNull(); }

void PictureFile::paint(QPainter& painter, double x, double y) const {
    if (isNull()) return;
    const QImage image = imageFor(painter);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.drawImage(QRectF(QPointF(x, y), size_), image);
    painter.restore();
}

QImage PictureFile::imageFor(const QPainter& painter) const {
    if (!svg_) return image_;
    const double cap = RenderDpi / TwipsPerInch;
    const QSizeF scale = deviceScale(painter);
    // The painter's scale is used up to the cap. On an unscaled painter in twips the scale is 1,
    // or 1440 dpi, so a lower RenderDpi decides there.
    QSizeF pixels(size_.width() * std::min(scale.width(), cap), size_.height() * std::min(scale.height(), cap));
    const double area = pixels.width() * pixels.height();
    // The root spreads the reduction over both sides: 48 million pixels shrink each side by 0.707
    // and leave 24 million in the same proportions.
    if (area > MaxRenderedPixels) pixels *= std::sqrt(MaxRenderedPixels / area);
    return rendered(QSize(std::max(1, qRound(pixels.width())), std::max(1, qRound(pixels.height()))));
}

QImage PictureFile::rendered(QSize pixels) const {
    // Callers of loadPictureFile() may hold the same picture on several threads, so the kept
    // rendering is compared and replaced under the lock.
    const std::lock_guard lock(renderMutex_);
    // Only one size is kept. Callers asking for the same size share one image, while two
    // alternating sizes are rendered anew each time.
    if (rendered_.size() == pixels) return rendered_;
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    svg_->render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    // Painting has to be over before the pixels are read by compact().
    painter.end();
    rendered_ = QImage();  // the old one is released before the new one is converted
    rendered_ = compact(image);
    return rendered_;
}

namespace {

struct SharedPicture {
    std::string path;
    std::filesystem::file_time_type modified;
    std::uintmax_t size = 0;
    std::shared_ptr<const PictureFile> picture;
};

// A page background or two per language and document: a few files cover a run.
constexpr std::size_t SharedPictures = 4;

}  // namespace

std::shared_ptr<const PictureFile> loadPictureFile(const std::string& path) {
    std::error_code error;
    // Read before the content, so a file rewritten during the load is kept under its old time and
    // loaded again at the next call.
    const auto modified = std::filesystem::last_write_time(path, error);
    // Asked only after the first call succeeded, because a success here would clear the earlier
    // error.
    const auto size = error ? 0 : std::filesystem::file_size(path, error);
    if (error) return nullptr;
    const bool svg = QFileInfo(QString::fromStdString(path)).suffix().compare(u"svg", Qt::CaseInsensitive) == 0;
    // Bitmaps are loaded anew on each call and never enter the list.
    if (!svg) {
        auto picture = std::make_shared<const PictureFile>(path);
        return picture->isNull() ? nullptr : picture;
    }
    static std::mutex mutex;
    static std::list<SharedPicture> shared;  // the most recently used first
    // Held through the load as well, so two threads asking for the same new SVG end up with one
    // object.
    const std::lock_guard lock(mutex);
    const auto found = std::find_if(shared.begin(), shared.end(), [&](const SharedPicture& entry) { return entry.path == path; });
    if (found != shared.end()) {
        if (found->modified == modified && found->size == size) {
            // Moves the entry to the front without copying it; the iterator stays valid for the
            // next line.
            shared.splice(shared.begin(), shared, found);
            return found->picture;
        }
        // A changed file loses its entry, but whoever still holds the old picture keeps it alive
        // through the shared pointer.
        shared.erase(found);
    }
    auto picture = std::make_shared<const PictureFile>(path);
    if (picture->isNull()) return nullptr;
    shared.push_front({path, modified, size, picture});
    // A fifth file pushes out the one unused for longest.
    if (shared.size() > SharedPictures) shared.pop_back();
    return picture;
}

}  // namespace print
