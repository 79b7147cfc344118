/*
 * Runs command-line PDF tools through the shell and picks values out of the text they print. Each
 * function starts its tools afresh and keeps nothing between calls, so a file rewritten during a
 * test is read as it now stands. The image list also needs the page count and page sizes, to tell
 * page backgrounds from other images.
 */
#include "support/PdfInspection.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <regex>
#include <sstream>

namespace testing_support {

namespace {

// Standard error and the exit status are dropped, so a tool that fails without output looks the
// same as one that found nothing: the callers get an empty string.
std::string run(const std::string& command) {
    std::string output;
    FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
    if (!pipe) return output;
    char buffer[4096];
    while (size_t read = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, read);
    pclose(pipe);
    return output;
}

std::string unescaped(std::string text) {
    // The ampersand comes last: "&amp;lt;" must end as "&lt;", and decoding it earlier would let a
    // later pair turn that into "<". The search resumes after the character just put in, so
    // nothing is decoded twice.
    static const std::pair<const char*, const char*> entities[] = {
        {"&apos;", "'"}, {"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : entities)
        for (auto at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
            text.replace(at, std::string(entity).size(), character);
    return text;
}

std::string quoted(const std::string& path) { return "'" + path + "'"; }

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

}  // namespace

std::vector<PdfWord> pdfWords(const std::string& pdf) {
    static const std::regex word(
        R"re(<word xMin="(-?[0-9.]+)" yMin="(-?[0-9.]+)" xMax="(-?[0-9.]+)" yMax="(-?[0-9.]+)">(.*)</word>)re");
    std::vector<PdfWord> words;
    int page = 0;
    for (const std::string& line : lines(run("pdftotext -bbox " + quoted(pdf) + " -"))) {
        // The words carry no page number in this output; they belong to the last page tag seen, so
        // the lines must be read in order.
        if (line.find("<page ") != std::string::npos) ++page;
        std::smatch match;
        if (std::regex_search(line, match, word))
            words.push_back({page, unescaped(match[5]), std::stod(match[1]), std::stod(match[2]), std::stod(match[3]),
                             std::stod(match[4])});
    }
    return words;
}

PdfWord pdfWord(const std::string& pdf, const std::string& text) {
    for (const PdfWord& word : pdfWords(pdf))
        if (word.text == text) return word;
    ADD_FAILURE() << "no word \"" << text << "\" in " << pdf;
    // The failure above doesn't stop the test: the caller goes on with an empty word on page 0,
    // which no real word has.
    return {};
}

std::vector<PdfFont> pdfFonts(const std::string& pdf) {
    std::vector<PdfFont> fonts;
    const std::vector<std::string> output = lines(run("pdffonts " + quoted(pdf)));
    // The first two lines are the column titles and the dashes under them.
    for (std::size_t i = 2; i < output.size(); ++i) {
        std::istringstream fields(output[i]);
        std::vector<std::string> tokens;
        for (std::string token; fields >> token;) tokens.push_back(token);
        if (tokens.size() < 6) continue;
        std::string name = tokens.front();
        // "ABCDEF+DejaVuSans" becomes "DejaVuSans".
        if (const auto plus = name.find('+'); plus != std::string::npos) name = name.substr(plus + 1);
        // Counted from the right: emb sub uni object generation.
        fonts.push_back({name, tokens[tokens.size() - 5] == "yes"});
    }
    return fonts;
}

std::vector<PdfImage> pdfImages(const std::string& pdf) {
    // Page sizes in points, for the images that cover their page.
    static const std::regex pageSize(R"re(^Page +([0-9]+) size: +([0-9.]+) x ([0-9.]+) pts)re");
    std::map<int, std::pair<double, double>> pages;
    const int count = pdfPageCount(pdf);
    // With a page range pdfinfo prints one numbered size line per page, which is the form the
    // expression above matches.
    for (const std::string& line :
         lines(run("pdfinfo -f 1 -l " + std::to_string(count) + " " + quoted(pdf)))) {
        std::smatch match;
        if (std::regex_search(line, match, pageSize))
            pages[std::stoi(match[1])] = {std::stod(match[2]), std::stod(match[3])};
    }
    std::vector<PdfImage> images;
    const std::vector<std::string> output = lines(run("pdfimages -list " + quoted(pdf)));
    for (std::size_t i = 2; i < output.size(); ++i) {
        std::istringstream fields(output[i]);
        PdfImage image;
        std::string type, color, comp, bpc, interp;
        // The fields are read in column order, and a row that doesn't fit is skipped. The object
        // column holds two numbers, so the generation is read next to reach the resolutions.
        if (!(fields >> image.page >> image.number >> type >> image.width >> image.height >> color >> comp >> bpc >>
              image.encoding >> interp >> image.object))
            continue;
        std::string generation;
        fields >> generation >> image.ppiX >> image.ppiY;
        // Pixels * 72 / ppi is the drawn size in points: 1240 pixels at 150 ppi are 595.2, which
        // covers a page 595 wide. One point of slack absorbs rounding. Without a page size or a
        // resolution the image doesn't count as background.
        if (const auto page = pages.find(image.page); page != pages.end() && image.ppiX > 0 && image.ppiY > 0)
            image.background = image.width * 72 / image.ppiX >= page->second.first - 1 &&
                               image.height * 72 / image.ppiY >= page->second.second - 1;
        images.push_back(image);
    }
    return images;
}

std::vector<std::string> pdfImageEncodings(const std::string& pdf) {
    std::vector<std::string> encodings;
    for (const PdfImage& image : pdfImages(pdf))
        if (!image.background) encodings.push_back(image.encoding);
    return encodings;
}

int pdfPageCount(const std::string& pdf) {
    const std::string output = run("qpdf --show-npages " + quoted(pdf));
    return output.empty() ? 0 : std::stoi(output);
}

std::string pdfText(const std::string& pdf) { return run("pdftotext -layout " + quoted(pdf) + " -"); }

}  // namespace testing_support
