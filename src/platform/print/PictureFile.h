#pragma once
// A picture file drawn on a page in its own size: SVG page backgrounds and bitmaps
// (PNG, BMP, JPEG). Sizes and positions are twips.
#include <QImage>
#include <QSizeF>
#include <memory>
#include <string>

class QPainter;
class QSvgRenderer;

namespace print {

// Own size in twips of an image, from its resolution (96 dots per inch when it has none).
QSizeF imageSizeTwips(const QImage& image);

class PictureFile {
public:
    // Loads `path`; isNull() when it does not exist or cannot be read.
    explicit PictureFile(const std::string& path);
    ~PictureFile();
    PictureFile(PictureFile&&) noexcept;
    PictureFile& operator=(PictureFile&&) noexcept;

    bool isNull() const;
    bool isSvg() const { return svg_ != nullptr; }
    // The document's width and height: an SVG's declared size (in, cm, mm, pt, pc, px at
    // 96 per inch; the view box in px when undeclared), a bitmap's from its resolution.
    QSizeF sizeTwips() const { return size_; }
    // Paints with the top-left corner at (x, y) on a painter whose units are twips.
    void paint(QPainter& painter, double x, double y) const;
    const QImage& image() const { return image_; }

private:
    std::unique_ptr<QSvgRenderer> svg_;
    QImage image_;
    QSizeF size_;
};

}  // namespace print
