/*
 * Turns text, shapes and images into QPainter calls in twips and keeps the current position as it
 * goes. Drawing reaches its surface through pagePainter(), which the derived class supplies, and
 * picture files also pass through the virtual drawPictureImage(). Font settings are plain fields
 * that currentFont() turns into a cached QFont, used alike for measuring and drawing. The x
 * position may lag behind: printText() leaves its last advance pending, and settleAdvance() adds
 * it when the position is needed.
 */
#include "platform/print/PageCanvas.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "platform/print/FontNames.h"
#include "platform/print/PageImage.h"
#include "platform/print/PictureFile.h"

namespace print {

namespace {

// The result has at least one entry: empty text gives one empty line, and "a\n" gives "a" and an
// empty line. A carriage return with no line feed after it stays in its line.
QStringList linesOf(const std::string& text) {
    QString all = QString::fromStdString(text);
    all.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return all.split(u'\n');
}

// Asked for every value the engine prints, so the answer is kept per family.
bool familyInstalled(const QString& family) {
    // Kept until the process ends, so a family installed after it was first asked for is still
    // reported as missing.
    static QHash<QString, bool> known;
    const QString key = family.toLower();
    const auto found = known.constFind(key);
    if (found != known.constEnd()) return *found;
    const bool installed = QFontDatabase::families().contains(family, Qt::CaseInsensitive);
    known.insert(key, installed);
    return installed;
}

// The image as colour and coverage that give exactly the image over white paper: white
// becomes transparent, and darker parts darken what is below them.
QImage withoutWhite(const QImage& image) {
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const QRgb pixel = row[x];
            const int darkest = std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
            // The darkest channel sets the coverage, the least that can still produce it over
            // white. Grey 128 gives coverage 127 and colour 0: black at 127/255 over white is 128
            // again.
            const int coverage = 255 - darkest;
            // Pure white is handled apart because the division below would be by zero.
            if (coverage == 0) {
                row[x] = qRgba(255, 255, 255, 0);
                continue;
            }
            // Takes the white share back out of a channel. For (200, 100, 100) the coverage is
            // 155, so 200 becomes 255 - 55 * 255 / 155 = 165 and 100 becomes 0. The darkest
            // channel always ends at 0, so no result is negative.
            const auto channel = [&](int value) { return 255 - (255 - value) * 255 / coverage; };
            row[x] = qRgba(channel(qRed(pixel)), channel(qGreen(pixel)), channel(qBlue(pixel)),
                           coverage * qAlpha(pixel) / 255);
        }
    }
    return result;
}

}  // namespace

// The substitute's family is never reported for a mapped name: with Liberation Sans installed,
// "arial" reads back as "Arial". An empty canonical name means the font has no substitute, and
// then Qt is asked which family it resolved.
std::string PageCanvas::fontName() const {
    const QString family = QString::fromStdString(mappedFontFamily(fontName_));
    if (!family.isEmpty() && familyInstalled(family)) {
        const std::string canonical = canonicalFontName(fontName_);
        return canonical.empty() ? QFontInfo(currentFont()).family().toStdString() : canonical;
    }
    return QFontInfo(currentFont()).family().toStdString();
}

void PageCanvas::setFontName(const std::string& name) { fontName_ = name; }

void PageCanvas::setFontSize(double points) {
    // Zero or a negative size is ignored and the earlier size stays.
    if (points > 0) fontSize_ = points;
}

QFont PageCanvas::currentFont() const {
    // The same settings give the same font object, so Qt resolves its engine once.
    FontKey key{fontName_, fontSize_, bold_, italic_, underline_};
    // The key must hold each setting that is applied to the font below; one left out would let a
    // stale font be returned after that setting changed.
    if (cachedFont_ && cachedFontKey_ == key) return *cachedFont_;
    QFont font(QString::fromStdString(mappedFontFamily(fontName_)));
    // A point is 20 twips and the painter's unit is one twip, so the pixel size is in twips: 8.25
    // points become 165. Qt refuses a pixel size of zero or less, hence the minimum of 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(fontSize_ * 20))));
    font.setBold(bold_);
    font.setItalic(italic_);
    font.setUnderline(underline_);
    // Outline metrics: the same text measures the same on every device.
    font.setHintingPreference(QFont::PreferNoHinting);
    cachedFont_ = font;
    cachedFontKey_ = std::move(key);
    return font;
}

double PageCanvas::currentX() const {
    settleAdvance();
    return currentX_;
}

// Const because reading the position triggers it; the position and the pending text are mutable
// for that. Clearing the pending text keeps a second read from adding the same width twice.
void PageCanvas::settleAdvance() const {
    if (!pendingAdvance_) return;
    currentX_ += QFontMetricsF(pendingAdvance_->first).horizontalAdvance(pendingAdvance_->second);
    pendingAdvance_.reset();
}

double PageCanvas::textWidth(const std::string& text) const {
    const QFontMetricsF metrics(currentFont());
    double widest = 0;
    for (const QString& line : linesOf(text)) widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

double PageCanvas::textHeight(const std::string& text) const {
    return QFontMetricsF(currentFont()).height() * linesOf(text).size();
}

void PageCanvas::drawTextAt(QPainter& painter, const QFont& font, const QFontMetricsF& metrics, double x, double y,
                            const QString& text) {
    if (!transparent_) painter.fillRect(QRectF(x, y, metrics.horizontalAdvance(text), metrics.height()), Qt::white);
    painter.setFont(font);
    painter.setPen(foreColor_);
    // QPainter places text by its baseline, so the ascent is added to make y the top of the line.
    painter.drawText(QPointF(x, y + metrics.ascent()), text);
}

void PageCanvas::printText(const std::string& text) {
    // The text starts at the current x, so the advance of the text before it has to be in there
    // first.
    settleAdvance();
    const QStringList lines = linesOf(text);
    const QFont font = currentFont();
    const QFontMetricsF metrics(font);
    QPainter& painter = pagePainter();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            // Only the first line starts at the current x; the later ones start at the left edge.
            currentX_ = 0;
            currentY_ += metrics.height();
        }
        drawTextAt(painter, font, metrics, currentX_, currentY_, lines[i]);
        if (i + 1 < lines.size()) currentX_ += metrics.horizontalAdvance(lines[i]);
    }
    // The font is stored with the text, so a font change before the position is read does not
    // alter the width that was drawn.
    if (!lines.isEmpty()) pendingAdvance_.emplace(font, lines.back());
}

void PageCanvas::printLine(const std::string& text) {
    pendingAdvance_.reset();
    const QFont font = currentFont();
    const QFontMetricsF metrics(font);
    const double height = metrics.height();
    for (const QString& line : linesOf(text)) {
        const double pageHeight = pageHeightTwips();
        // A line is moved only when something may stand above it: at y 0 it is drawn even if
        // taller than the page, since a new page would give it no more room. With a page of 1000
        // and a height of 230, a line at 800 would end at 1030 and moves; one at 770 just fits.
        if (pageHeight > 0 && currentY_ > 0 && currentY_ + height > pageHeight) {
            breakPage();
            currentY_ = 0;
        }
        // The painter is asked for again on each line because breakPage() may have changed it.
        drawTextAt(pagePainter(), font, metrics, currentX_, currentY_, line);
        currentX_ = 0;
        currentY_ += height;
    }
}

void PageCanvas::line(double x1, double y1, double x2, double y2) {
    QPainter& painter = pagePainter();
    painter.setPen(QPen(foreColor_, lineWidth_));
    painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    // Goes through the setter so that a pending text advance is dropped; otherwise it would later
    // be added to x2.
    setCurrentX(x2);
    currentY_ = y2;
}

void PageCanvas::box(double x1, double y1, double x2, double y2, bool filled) {
    QPainter& painter = pagePainter();
    // Corners may come in any order; the rectangle is normalized, while the current position still
    // becomes (x2, y2) as given.
    const QRectF rect = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
    if (filled) {
        painter.fillRect(rect, foreColor_);
    } else {
        painter.setPen(QPen(foreColor_, lineWidth_));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect);
    }
    setCurrentX(x2);
    currentY_ = y2;
}

bool PageCanvas::paintPicture(const std::string& path, double x, double y) {
    const auto picture = loadPictureFile(path);
    if (!picture) return false;
    // The painter is passed so that an SVG is rendered for its resolution; the target size comes
    // from the file, whatever the pixel count.
    drawPictureImage(picture->imageFor(pagePainter()), QRectF(QPointF(x, y), picture->sizeTwips()));
    return true;
}

void PageCanvas::drawPictureImage(const QImage& image, const QRectF& target) {
    QPainter& painter = pagePainter();
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.drawImage(target, image);
    painter.restore();
}

void PageCanvas::paintImage(const QImage& image, double x, double y) {
    const QSizeF size = imageSizeTwips(image);
    paintImage(image, x, y, size.width(), size.height());
}

void PageCanvas::paintImage(const QImage& image, double x, double y, double width, double height) {
    pagePainter().drawImage(QRectF(x, y, width, height), image);
}

void PageCanvas::paintImageAnd(const QImage& image, double x, double y) {
    const QSizeF size = imageSizeTwips(image);
    pagePainter().drawImage(QRectF(QPointF(x, y), size), withoutWhite(image));
}

void PageCanvas::drawPageImage(const PageImage& page, double x, double y) {
    QPainter& painter = pagePainter();
    painter.save();
    painter.translate(x, y);
    // Translating first puts the page's origin at (x, y), as replay() draws from the painter's own
    // origin.
    page.replay(painter);
    painter.restore();
}

}  // namespace print
