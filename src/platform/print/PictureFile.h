#pragma once
// A picture file drawn on a page in its own size: SVG page backgrounds and bitmaps
// (PNG, BMP, JPEG). Sizes and positions are twips.
#include <QImage>
#include <QSize>
#include <QSizeF>
#include <memory>
#include <mutex>
#include <string>

class QPainter;
class QSvgRenderer;

namespace print {

// Own size in twips of an image, from its resolution (96 dots per inch when it has none).
QSizeF imageSizeTwips(const QImage& image);

class PictureFile {
public:
    // Resolution an SVG is rendered at for a device of a finer one (printers, PDF files).
    static constexpr double RenderDpi = 300.0;

    // Loads `path`; isNull() when it does not exist or cannot be read.
    explicit PictureFile(const std::string& path);
    ~PictureFile();
    PictureFile(const PictureFile&) = delete;
    PictureFile& operator=(const PictureFile&) = delete;

    bool isNull() const;
    bool isSvg() const { return svg_ != nullptr; }
    // The document's width and height: an SVG's declared size (in, cm, mm, pt, pc, px at
    // 96 per inch; the view box in px when undeclared), a bitmap's from its resolution.
    QSizeF sizeTwips() const { return size_; }
    // Paints with the top-left corner at (x, y) on a painter whose units are twips. An SVG is
    // drawn as an image rendered at the device's resolution, at most RenderDpi, and kept for
    // the next page: drawn as vectors, each page would carry every text of it as outlines.
    void paint(QPainter& painter, double x, double y) const;
    // The image paint() draws on that painter, in sizeTwips().
    QImage imageFor(const QPainter& painter) const;
    const QImage& image() const { return image_; }

private:
    // The SVG rendered at that size in pixels, the last one kept.
    QImage rendered(QSize pixels) const;

    std::unique_ptr<QSvgRenderer> svg_;
    QImage image_;
    QSizeF size_;
    mutable std::mutex renderMutex_;
    mutable QImage rendered_;
};

// The picture file at `path`, null when it cannot be read. SVG files are shared from the last
// few loaded while each keeps its modification time and size, with their rendered images;
// bitmaps are read afresh, as the same temporary name may hold another image next time.
std::shared_ptr<const PictureFile> loadPictureFile(const std::string& path);

}  // namespace print
