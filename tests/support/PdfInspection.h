#pragma once
// Reads PDF files back through poppler-utils and qpdf: words with their boxes in points,
// embedded fonts, image encodings, page count.
#include <string>
#include <vector>

namespace testing_support {

struct PdfWord {
    int page = 0;  // from 1
    std::string text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

struct PdfFont {
    std::string name;  // without the subset prefix
    bool embedded = false;
};

std::vector<PdfWord> pdfWords(const std::string& pdf);
// The first word with this text; fails the test when there is none.
PdfWord pdfWord(const std::string& pdf, const std::string& text);
std::vector<PdfFont> pdfFonts(const std::string& pdf);
// An image as drawn on a page (pdfimages -list): masks are images of their own.
struct PdfImage {
    int page = 0;    // from 1
    int number = 0;  // in the document, from 0
    int width = 0, height = 0;  // pixels
    std::string encoding;
    double ppiX = 0, ppiY = 0;  // resolution as placed
    int object = 0;  // the same object on several pages is stored once
    bool background = false;  // covers its whole page
};

std::vector<PdfImage> pdfImages(const std::string& pdf);
// The "enc" column of pdfimages -list, one entry per image drawn on a page, its page
// background (a form drawn as an image the size of the page) left out.
std::vector<std::string> pdfImageEncodings(const std::string& pdf);
int pdfPageCount(const std::string& pdf);
// The text of every page laid out as printed (pdftotext -layout); pages end in a form feed.
std::string pdfText(const std::string& pdf);

}  // namespace testing_support
