#pragma once
// A recorded page (what the original kept as a metafile): drawn once through a
// PageRecorder, then replayed for preview, stored pages and printing. Units are twips.
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QRectF>
#include <QSizeF>
#include <memory>
#include <string>
#include <vector>

#include "platform/print/PageCanvas.h"

namespace print {

class PageImage {
public:
    // One stretch of drawing: recorded commands, or a picture file's image kept as it is, so
    // that every page drawing it shares one image and a PDF file stores it once.
    struct Part {
        QPicture picture;
        QImage image;
        QRectF target;  // of the image, in twips
    };

    PageImage() = default;
    PageImage(QPicture picture, QSizeF sizeTwips);
    PageImage(std::vector<Part> parts, QSizeF sizeTwips) : parts_(std::move(parts)), size_(sizeTwips) {}

    bool isNull() const { return parts_.empty(); }
    QSizeF sizeTwips() const { return size_; }

    // Draws the page on a painter whose units are twips, with its origin at the painter's.
    void replay(QPainter& painter) const;

    // Saves to or loads from a file; raises vb::Error (75, or 53 for a missing file) on failure.
    void save(const std::string& path) const;
    static PageImage load(const std::string& path);

private:
    std::vector<Part> parts_;
    QSizeF size_;
};

// Records drawing into a page image of the given size.
class PageRecorder : public PageCanvas {
public:
    explicit PageRecorder(QSizeF sizeTwips);
    ~PageRecorder() override;

    // Ends the recording and hands out the page; the recorder is then empty.
    PageImage finish();

protected:
    QPainter& pagePainter() override;
    void drawPictureImage(const QImage& image, const QRectF& target) override;

private:
    void startPart();
    void endPart();

    QSizeF size_;
    std::vector<PageImage::Part> parts_;
    std::unique_ptr<QPicture> picture_;
    std::unique_ptr<QPainter> painter_;
};

}  // namespace print
