/*
 * Supplies the concrete side of the database interface: the factories build a SqliteDatabase and
 * return it as the abstract type, while the overridable operations raise NotSupported by default.
 * The remaining functions are stateless helpers that check or escape names and values before they
 * are joined into SQL text.
 */
#include "platform/db/Database.h"

#include <cctype>

#include "platform/db/JetErrors.h"
#include "platform/db/SqliteDatabase.h"

namespace db {

std::unique_ptr<Database> Database::open(const std::string& path, OpenMode mode) {
    return std::make_unique<SqliteDatabase>(path, mode);
}

std::unique_ptr<Database> Database::create(const std::string& path) {
    // The third argument is all that separates this from opening in Shared mode.
    return std::make_unique<SqliteDatabase>(path, OpenMode::Shared, true);
}

bool Recordset::findFirst(std::string_view) { raiseJet(jet::NotSupported); }

long Database::execute(std::string_view, const std::vector<Parameter>&, int) { raiseJet(jet::NotSupported); }

std::unique_ptr<Recordset> Database::openRecordset(std::string_view, const std::vector<Parameter>&, int) {
    raiseJet(jet::NotSupported);
}

std::string Field::text() const { return value_.isNull() ? std::string() : value_.toString(); }

std::string unbracket(std::string_view name) {
    // Strips one outer pair only: "[[a]]" gives "[a]", and "[a" comes back unchanged.
    if (name.size() >= 2 && name.front() == '[' && name.back() == ']') name = name.substr(1, name.size() - 2);
    return std::string(name);
}

std::string bracketName(std::string_view name) {
    if (name.find(']') != std::string_view::npos)
        vb::raise(vb::err::InvalidCall, "Nombre no válido: " + std::string(name));
    return "[" + std::string(name) + "]";
}

std::string quoteText(std::string_view text) {
    std::string out = "'";
    for (char c : text) {
        if (c == '\'') out += '\'';
        out += c;
    }
    return out + "'";
}

std::optional<std::string> quoteNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    std::size_t digits = 0, dots = 0;
    // One dot at most, with no exponent or comma: "1e3" and "1,5" give nullopt.
    for (std::size_t k = i; k < text.size(); ++k) {
        if (std::isdigit(static_cast<unsigned char>(text[k]))) ++digits;
        else if (text[k] == '.' && dots == 0) ++dots;
        else return std::nullopt;
    }
    // Blank text, "-" and "." get this far without a digit.
    if (digits == 0) return std::nullopt;
    std::string out(text);
    if (out.front() == '+') out.erase(0, 1);
    return out;
}

}  // namespace db
