/*
 * Draws on a small image in twips and reads single pixels back, to check boxes, combined pictures
 * and SVG files. Other tests check the mapping of font names, the movement of the current position
 * and the size a picture file declares. The tests that draw or load pictures ask for the Qt
 * application first, and those that read pixels end the painter before they do.
 */
#include "platform/print/PageCanvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/print/FontNames.h"
#include "platform/print/PictureFile.h"
#include "support/TempDir.h"
#include "support/qt/QtTestApplication.h"

#include <fstream>

namespace {

// Draws on an image at 1/15 scale: one pixel is 15 twips.
class ImageCanvas : public print::PageCanvas {
public:
    // The 200 pixels of each side stand for 3000 twips. The scale is set on the painter, so the
    // drawing code can go on giving its positions in twips.
    ImageCanvas() : image(200, 200, QImage::Format_RGB32) {
        image.fill(Qt::white);
        painter.begin(&image);
        painter.scale(1.0 / 15, 1.0 / 15);
    }
    // Declared before the painter, so that it is destroyed after it: a painter must not outlive
    // the image it draws on.
    QImage image;
    QPainter painter;

protected:
    QPainter& pagePainter() override { return painter; }
};

// Case and surrounding blanks do not count in the lookup. An unknown family passes through
// mappedFontFamily unchanged, while canonicalFontName answers it with an empty name.
TEST(FontNames, FormFontsMapToInstalledSubstitutes) {
    EXPECT_EQ(print::mappedFontFamily("Arial"), "Liberation Sans");
    EXPECT_EQ(print::mappedFontFamily(" times new roman "), "Liberation Serif");
    EXPECT_EQ(print::mappedFontFamily("COURIER NEW"), "Liberation Mono");
    EXPECT_EQ(print::mappedFontFamily("Courier"), "Liberation Mono");
    EXPECT_EQ(print::mappedFontFamily("MS Sans Serif"), "DejaVu Sans");
    EXPECT_EQ(print::mappedFontFamily("Impact"), "Impact");
    EXPECT_EQ(print::canonicalFontName("ms sans serif"), "MS Sans Serif");
    EXPECT_EQ(print::canonicalFontName("Impact"), "");
}

TEST(PageCanvas, AndPicturesLeaveThePageUnderTheirWhiteParts) {
    testing_support::qtApplication();
    ImageCanvas canvas;
    canvas.setForeColor(Qt::black);
    canvas.box(0, 0, 1500, 3000, true);  // black left half, 100 x 200 pixels
    QImage stamp(200, 10, QImage::Format_RGB32);
    stamp.fill(Qt::white);
    // Only row 5 is grey. The stamp is placed 1500 twips down, which is pixel row 100, so the grey
    // row lands on row 105 and row 100 shows the white part.
    for (int x = 0; x < 200; ++x) stamp.setPixel(x, 5, qRgb(128, 128, 128));
    canvas.paintImageAnd(stamp, 0, 1500);  // 96 dpi: 15 twips a pixel
    canvas.painter.end();
    EXPECT_EQ(qGray(canvas.image.pixel(50, 100)), 0);       // white over black: still black
    EXPECT_EQ(qGray(canvas.image.pixel(150, 100)), 255);    // white over white
    EXPECT_NEAR(qGray(canvas.image.pixel(150, 105)), 128, 2);  // grey over white: the grey
    EXPECT_EQ(qGray(canvas.image.pixel(50, 105)), 0);       // grey over black: black
}

TEST(PageCanvas, SvgBackgroundIsDrawnInItsDeclaredSize) {
    testing_support::qtApplication();
    testing_support::TempDir dir;
    const std::string svg = dir.file("fondo.svg");
    // 5953 view-box units span 105 mm, so one unit is very nearly a twip.
    std::ofstream(svg) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="105mm" height="148.5mm" )"
                          R"(viewBox="0 0 5953 8419"><rect x="1500" y="750" width="750" height="300"/></svg>)";
    ImageCanvas canvas;
    EXPECT_TRUE(canvas.paintPicture(svg, 0, 0));
    // A missing file is told by the result alone; nothing is raised.
    EXPECT_FALSE(canvas.paintPicture(dir.file("falta.svg"), 0, 0));
    canvas.painter.end();
    // The rectangle spans pixels 100..150 across and 50..70 down.
    EXPECT_EQ(qGray(canvas.image.pixel(102, 52)), 0);
    EXPECT_EQ(qGray(canvas.image.pixel(147, 67)), 0);
    // These three samples lie three pixels outside an edge, and the two above lie two or three
    // pixels inside. Smoothed edges do not disturb them, but a wrong scale would move an edge
    // across one.
    EXPECT_EQ(qGray(canvas.image.pixel(97, 60)), 255);
    EXPECT_EQ(qGray(canvas.image.pixel(153, 60)), 255);
    EXPECT_EQ(qGray(canvas.image.pixel(120, 73)), 255);
}

TEST(PageCanvas, SvgLeavesThePageWhereItDrawsNothingAndFollowsItsFile) {
    testing_support::qtApplication();
    testing_support::TempDir dir;
    const std::string svg = dir.file("fondo.svg");
    // 150 points are 3000 twips, so one view-box unit is one twip and the picture covers the whole
    // image. Opening the stream empties the file, so each call replaces the drawing.
    const auto write = [&](const char* rect) {
        std::ofstream(svg) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="150pt" height="150pt" )"
                              R"(viewBox="0 0 3000 3000">)" << rect << "</svg>";
    };
    write(R"(<rect x="1500" y="0" width="1500" height="1500"/>)");
    ImageCanvas first;
    first.setForeColor(Qt::black);
    // The box fills the top left quarter, pixels 0 to 100 each way, where the picture draws
    // nothing. A picture painted with a background of its own would wipe it out.
    first.box(0, 0, 1500, 1500, true);
    EXPECT_TRUE(first.paintPicture(svg, 0, 0));
    first.painter.end();
    EXPECT_EQ(qGray(first.image.pixel(50, 50)), 0);  // drawn before, left as it was
    EXPECT_EQ(qGray(first.image.pixel(150, 50)), 0);  // the picture's rectangle
    EXPECT_EQ(qGray(first.image.pixel(150, 150)), 255);

    // The same file written again with another drawing is drawn anew.
    write(R"(<rect x="0" y="1500" width="1500" height="1500" fill="#808080"/>)");
    // A fresh white page shows only the second drawing. Had the first been kept for this path,
    // pixel (150, 50) would be black and (50, 150) white.
    ImageCanvas second;
    EXPECT_TRUE(second.paintPicture(svg, 0, 0));
    second.painter.end();
    EXPECT_EQ(qGray(second.image.pixel(150, 50)), 255);
    EXPECT_NEAR(qGray(second.image.pixel(50, 150)), 128, 2);
}

TEST(PageCanvas, TextMovesTheCurrentPosition) {
    testing_support::qtApplication();
    ImageCanvas canvas;
    canvas.setFontName("Courier New");
    canvas.setFontSize(12);
    const double width = canvas.textWidth("ABC");
    // 12 points are 240 twips, so three characters of 0.6 em take 432 twips.
    EXPECT_NEAR(width, 3 * 0.6 * 240, 3);  // a fixed pitch of 0.6 em
    // The pair \r\n counts as one line break, so the text has two lines, not three.
    EXPECT_DOUBLE_EQ(canvas.textHeight("A\r\nB"), 2 * canvas.textHeight("A"));
    canvas.setCurrentX(100);
    canvas.setCurrentY(200);
    canvas.printText("ABC");
    EXPECT_NEAR(canvas.currentX(), 100 + width, 0.01);
    EXPECT_EQ(canvas.currentY(), 200);
    // printText moved only across. printLine also goes back to the left edge and down by one line
    // height, and line() leaves the position at its end point.
    canvas.printLine("x");
    EXPECT_EQ(canvas.currentX(), 0);
    EXPECT_NEAR(canvas.currentY(), 200 + canvas.textHeight("x"), 0.01);
    canvas.line(10, 20, 30, 40);
    EXPECT_EQ(canvas.currentX(), 30);
    EXPECT_EQ(canvas.currentY(), 40);
}

TEST(PictureFile, OwnSizeFollowsTheDeclaredUnits) {
    testing_support::qtApplication();
    testing_support::TempDir dir;
    // Sizes are in twips: 1440 to the inch, 20 to the point and 15 to the pixel. So 595pt gives
    // 11900 and a width of 96 without a unit gives 1440. With only a view box its units count as
    // pixels: 192 x 15 is 2880.
    struct Case {
        const char* attributes;
        double width, height;
    } cases[] = {
        {R"(width="210mm" height="297mm")", 11905.5, 16837.8},
        {R"(width="8.5in" height="11in")", 12240, 15840},
        {R"(width="595pt" height="842pt")", 11900, 16840},
        {R"(width="96" height="48px")", 1440, 720},
        {R"(viewBox="0 0 192 96")", 2880, 1440},
    };
    for (const Case& c : cases) {
        // Each case writes the same path again, so the size must come from what the file holds
        // now.
        const std::string path = dir.file("a.svg");
        std::ofstream(path) << "<svg xmlns=\"http://www.w3.org/2000/svg\" " << c.attributes
                            << "><rect width=\"10\" height=\"10\"/></svg>";
        const print::PictureFile picture(path);
        ASSERT_FALSE(picture.isNull()) << c.attributes;
        EXPECT_NEAR(picture.sizeTwips().width(), c.width, 1) << c.attributes;
        EXPECT_NEAR(picture.sizeTwips().height(), c.height, 1) << c.attributes;
    }
    QImage bitmap(300, 150, QImage::Format_RGB32);
    // Qt keeps the resolution as whole dots per metre, so 300 dpi is stored slightly rounded,
    // hence the tolerance. 300 pixels make one inch, 1440 twips, and 150 make 720.
    bitmap.setDotsPerMeterX(300 / 0.0254);
    bitmap.setDotsPerMeterY(300 / 0.0254);
    EXPECT_NEAR(print::imageSizeTwips(bitmap).width(), 1440, 0.5);
    EXPECT_NEAR(print::imageSizeTwips(bitmap).height(), 720, 0.5);
    EXPECT_TRUE(print::PictureFile(dir.file("nada.png")).isNull());
}

}  // namespace
