#include "platform/print/PictureFile.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <optional>

namespace print {

namespace {

constexpr double TwipsPerInch = 1440.0;
constexpr double TwipsPerPixel = TwipsPerInch / 96.0;

// A length of the SVG root ("210mm", "8.5in", "600") in twips.
std::optional<double> lengthTwips(QStringView text) {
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
    return {width.value_or(box.width()), height.value_or(box.height())};
}

}  // namespace

QSizeF imageSizeTwips(const QImage& image) {
    const double dpiX = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() * 0.0254 : 96.0;
    const double dpiY = image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() * 0.0254 : 96.0;
    return {image.width() * TwipsPerInch / dpiX, image.height() * TwipsPerInch / dpiY};
}

PictureFile::PictureFile(const std::string& path) {
    const QString name = QString::fromStdString(path);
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
PictureFile::PictureFile(PictureFile&&) noexcept = default;
PictureFile& PictureFile::operator=(PictureFile&&) noexcept = default;

bool PictureFile::isNull() const { return !svg_ && image_.isNull(); }

void PictureFile::paint(QPainter& painter, double x, double y) const {
    const QRectF target(QPointF(x, y), size_);
    if (svg_) {
        svg_->render(&painter, target);
    } else if (!image_.isNull()) {
        painter.drawImage(target, image_);
    }
}

}  // namespace print
