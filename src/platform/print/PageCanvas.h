#pragma once
// The drawing model of a printed page: positions in twips from the top-left corner of the
// printable page, a current position (CurrentX, CurrentY), a font (name, size in points,
// bold, italic, underline, transparent), a fore colour, text, lines, boxes and pictures.
// The printer and the page recorder draw through it.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <optional>
#include <string>
#include <utility>

class QFontMetricsF;
class QPainter;

namespace print {

class PageImage;

class PageCanvas {
public:
    virtual ~PageCanvas() = default;

    // Font. fontName() reads back the font really used: the name as set (in its usual
    // spelling) when that font or its substitute is installed, else the family drawn instead.
    std::string fontName() const;
    void setFontName(const std::string& name);
    double fontSize() const { return fontSize_; }
    void setFontSize(double points);
    bool fontBold() const { return bold_; }
    void setFontBold(bool on) { bold_ = on; }
    bool fontItalic() const { return italic_; }
    void setFontItalic(bool on) { italic_ = on; }
    bool fontUnderline() const { return underline_; }
    void setFontUnderline(bool on) { underline_ = on; }
    // Transparent text leaves what is below it; opaque text clears its box to white first.
    bool fontTransparent() const { return transparent_; }
    void setFontTransparent(bool on) { transparent_ = on; }
    QColor foreColor() const { return foreColor_; }
    void setForeColor(QColor color) { foreColor_ = color; }
    // Width of lines and box edges in twips; 0 is the device's thinnest line.
    double lineWidth() const { return lineWidth_; }
    void setLineWidth(double twips) { lineWidth_ = twips; }

    double currentX() const;
    double currentY() const { return currentY_; }
    void setCurrentX(double x) {
        pendingAdvance_.reset();
        currentX_ = x;
    }
    void setCurrentY(double y) { currentY_ = y; }

    // Size of a text in the current font: the widest line, and one font height per line.
    double textWidth(const std::string& text) const;
    double textHeight(const std::string& text) const;

    // Draws the text with its top-left corner at the current position and moves the
    // position to the end of the text.
    void printText(const std::string& text);
    // Draws the text as a line and moves to the start of the next line. A line that no
    // longer fits on the page goes to the top of a new page where the surface has pages.
    void printLine(const std::string& text);
    // Line from (x1, y1) to (x2, y2); the current position becomes (x2, y2).
    void line(double x1, double y1, double x2, double y2);
    // Rectangle with corners (x1, y1) and (x2, y2), filled with the fore colour when asked.
    void box(double x1, double y1, double x2, double y2, bool filled = false);
    // A picture file (SVG or bitmap) with its top-left corner at (x, y) in its own size.
    // False when the file cannot be read; nothing is drawn then.
    bool paintPicture(const std::string& path, double x, double y);
    // An image in its own size, or in the given size in twips.
    void paintImage(const QImage& image, double x, double y);
    void paintImage(const QImage& image, double x, double y, double width, double height);
    // An image combined with the page as a logical AND of source and destination would:
    // its white parts leave the page untouched, its dark parts print.
    void paintImageAnd(const QImage& image, double x, double y);
    // Replays a recorded page with its origin at (x, y).
    void drawPageImage(const PageImage& page, double x = 0, double y = 0);

    // The Qt font of the current settings, sized in twips.
    QFont currentFont() const;

protected:
    // The painter of the page being drawn, in twips; a printer starts its document here.
    virtual QPainter& pagePainter() = 0;
    // Height of the printable page in twips; 0 for a surface without pages.
    virtual double pageHeightTwips() const { return 0; }
    // Starts a new page for printLine; the default surface has no pages.
    virtual void breakPage() {}
    // Draws the image of a picture file in the target rectangle in twips.
    virtual void drawPictureImage(const QImage& image, const QRectF& target);

private:
    void drawTextAt(QPainter& painter, const QFont& font, const QFontMetricsF& metrics, double x, double y,
                    const QString& text);

    std::string fontName_ = "Arial";
    double fontSize_ = 10;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
    bool transparent_ = true;
    QColor foreColor_ = Qt::black;
    double lineWidth_ = 0;
    // The advance of the last text printed, measured only when the position is read.
    void settleAdvance() const;

    mutable double currentX_ = 0;
    double currentY_ = 0;
    mutable std::optional<std::pair<QFont, QString>> pendingAdvance_;
    struct FontKey {
        std::string name;
        double size = 0;
        bool bold = false, italic = false, underline = false;
        bool operator==(const FontKey&) const = default;
    };
    mutable std::optional<QFont> cachedFont_;
    mutable FontKey cachedFontKey_;
};

}  // namespace print
