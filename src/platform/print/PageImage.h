#pragma once
// A recorded page (what the original kept as a metafile): drawn once through a
// PageRecorder, then replayed for preview, stored pages and printing. Units are twips.
#include <QPainter>
#include <QPicture>
#include <QSizeF>
#include <memory>
#include <string>

#include "platform/print/PageCanvas.h"

namespace print {

class PageImage {
public:
    PageImage() = default;
    PageImage(QPicture picture, QSizeF sizeTwips) : picture_(std::move(picture)), size_(sizeTwips) {}

    bool isNull() const { return picture_.isNull(); }
    QSizeF sizeTwips() const { return size_; }

    // Draws the page on a painter whose units are twips, with its origin at the painter's.
    void replay(QPainter& painter) const;

    // Saves to or loads from a file; raises vb::Error (75, or 53 for a missing file) on failure.
    void save(const std::string& path) const;
    static PageImage load(const std::string& path);

private:
    QPicture picture_;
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

private:
    QSizeF size_;
    std::unique_ptr<QPicture> picture_;
    std::unique_ptr<QPainter> painter_;
};

}  // namespace print
