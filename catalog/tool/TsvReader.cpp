/*
 * Reads a tab-separated file line by line into a TsvTable. readTsv takes the columns from the
 * first line that is not blank and demands the same number of cells in each later row, so a caller
 * can match cells to columns by index. splitTabs cuts the line before cell undoes the escapes, so
 * an escaped tab does not split a cell.
 */
#include "TsvReader.h"

#include <fstream>
#include <stdexcept>

#include "platform/vb/Strings.h"

namespace catalog {

namespace {

[[noreturn]] void fail(const std::filesystem::path& file, int line, const std::string& what) {
    throw std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + what);
}

std::optional<std::string> cell(const std::string& raw, const std::filesystem::path& file, int line) {
    if (raw.empty()) return std::nullopt;
    std::string out;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\') {
            out += raw[i];
            continue;
        }
        // Steps onto the character after the backslash, so each pair yields one character: the
        // four characters a\tb become three.
        if (++i == raw.size()) fail(file, line, "a backslash ends the cell");
        switch (raw[i]) {
        case 't': out += '\t'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case '\\': out += '\\'; break;
        default: fail(file, line, std::string("unknown escape \\") + raw[i]);
        }
    }
    return out;
}

std::vector<std::string> splitTabs(const std::string& line) {
    // Starting with one empty cell makes n tabs give n + 1 cells, so a trailing tab yields a last
    // empty cell.
    std::vector<std::string> out(1);
    for (char c : line) {
        if (c == '\t') out.emplace_back();
        else out.back() += c;
    }
    return out;
}

}  // namespace

TsvTable readTsv(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    TsvTable table;
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        // Left in place, the byte order mark would become part of the first column's name.
        if (number == 1 && text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
        if (!vb::isValidUtf8(text)) fail(file, number, "not UTF-8");
        if (text.empty()) continue;
        const auto parts = splitTabs(text);
        if (table.columns.empty()) {
            for (const auto& name : parts) {
                if (vb::Trim(name).empty()) fail(file, number, "empty column name in the header");
                table.columns.push_back(vb::Trim(name));
            }
            continue;
        }
        if (parts.size() != table.columns.size())
            fail(file, number, std::to_string(parts.size()) + " cells where the header has " +
                                   std::to_string(table.columns.size()));
        // number counts blank lines too, so it matches the line seen in an editor.
        TsvRow row{number, {}};
        for (const auto& part : parts) row.cells.push_back(cell(part, file, number));
        table.rows.push_back(std::move(row));
    }
    if (table.columns.empty()) throw std::runtime_error(file.string() + ": no header line");
    return table;
}

}  // namespace catalog
