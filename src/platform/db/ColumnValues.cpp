/*
 * Converts values between SQLite and vb::Variant, guided by the type word a column was declared
 * with. parseDeclared turns a declaration into a field type and size for fieldInfoOf and
 * hasDeclaredType; readColumn follows that type and falls back on the storage class when the
 * stored value does not fit it. In the other direction bindValue picks the SQLite form of one
 * variant, and BoundValues::bindTo does so for a whole parameter list. Nothing here steps or
 * resets a statement: reading needs a current row, and binding a statement that is not in mid-run.
 */
#include "platform/db/ColumnValues.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <string>

#include "platform/db/DateText.h"
#include "platform/db/JetErrors.h"

namespace db {

namespace {

struct TypeName {
    std::string_view name;
    FieldType type;
};

// Names must be in upper case, because the declared word is upper-cased before the comparison.
// INTEGER and INT give Long; the 16-bit Integer comes from SHORT and SMALLINT.
constexpr TypeName typeNames[] = {
    {"TEXT", FieldType::Text},         {"VARCHAR", FieldType::Text},     {"CHAR", FieldType::Text},
    {"NVARCHAR", FieldType::Text},     {"STRING", FieldType::Text},      {"MEMO", FieldType::Memo},
    {"LONGTEXT", FieldType::Memo},     {"CLOB", FieldType::Memo},        {"LONG", FieldType::Long},
    {"INTEGER", FieldType::Long},      {"INT", FieldType::Long},         {"COUNTER", FieldType::Long},
    {"AUTOINCREMENT", FieldType::Long}, {"SHORT", FieldType::Integer},   {"SMALLINT", FieldType::Integer},
    {"BYTE", FieldType::Byte},         {"TINYINT", FieldType::Byte},     {"CURRENCY", FieldType::Currency},
    {"MONEY", FieldType::Currency},    {"DATETIME", FieldType::Date},    {"DATE", FieldType::Date},
    {"TIME", FieldType::Date},         {"YESNO", FieldType::Boolean},    {"BIT", FieldType::Boolean},
    {"BOOLEAN", FieldType::Boolean},   {"LOGICAL", FieldType::Boolean},  {"DOUBLE", FieldType::Double},
    {"FLOAT", FieldType::Double},      {"REAL", FieldType::Double},      {"NUMBER", FieldType::Double},
    {"NUMERIC", FieldType::Double},    {"SINGLE", FieldType::Single},
};

struct Declared {
    bool known = false;
    FieldType type = FieldType::Text;
    long size = 0;
};

// Only the first word and a number right after its parenthesis count: "varchar(20)" gives Text
// with size 20, "TEXT" gives Text with 255, and "MEMO(10)" gives Memo with 0. A null, empty or
// unlisted type stays unknown, with size 0.
Declared parseDeclared(const char* declaredType) {
    Declared out;
    if (!declaredType) return out;
    std::string word;
    const char* p = declaredType;
    while (*p == ' ') ++p;
    // The casts matter: isalnum and toupper are undefined for negative char values, which bytes
    // outside ASCII can be.
    while (*p && (std::isalnum(static_cast<unsigned char>(*p)) || *p == '_'))
        word += static_cast<char>(std::toupper(static_cast<unsigned char>(*p++)));
    for (const auto& t : typeNames)
        if (t.name == word) {
            out.known = true;
            out.type = t.type;
        }
    if (!out.known) return out;
    while (*p == ' ') ++p;
    // strtol stops at the first character that is no digit, so "NUMERIC(10,2)" yields 10.
    if (*p == '(') out.size = std::strtol(p + 1, nullptr, 10);
    if (out.type == FieldType::Text && out.size <= 0) out.size = 255;
    if (out.type == FieldType::Memo) out.size = 0;
    return out;
}

std::string columnText(sqlite3_stmt* st, int column) {
    // The text is fetched before its length, so that sqlite3_column_bytes counts the UTF-8 form;
    // building the string by length keeps embedded zero bytes.
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
    return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(st, column))) : std::string();
}

vb::Variant integerVariant(sqlite3_int64 v) {
    // A value outside 32 bits becomes a Double: 3000000000 does not fit a Long. Beyond 2^53 that
    // Double may be rounded.
    if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max())
        return vb::Variant(static_cast<std::int32_t>(v));
    return vb::Variant(static_cast<double>(v));
}

// The value as SQLite holds it, when the declared type says nothing.
vb::Variant byStorage(sqlite3_stmt* st, int column) {
    switch (sqlite3_column_type(st, column)) {
    case SQLITE_NULL: return vb::Variant(vb::Null{});
    case SQLITE_INTEGER: return integerVariant(sqlite3_column_int64(st, column));
    case SQLITE_FLOAT: return vb::Variant(sqlite3_column_double(st, column));
    default: return vb::Variant(columnText(st, column));
    }
}

vb::Currency currencyOfDouble(double d) {
    const double scaled = std::nearbyint(d * vb::Currency::Scale);
    // The negated test also catches NaN, for which every comparison is false. The bound lies just
    // under the largest 64-bit integer, about 9.223e18, so the cast below stays defined.
    if (!(std::abs(scaled) < 9.2e18)) vb::raise(vb::err::Overflow);
    return vb::Currency::fromScaled(static_cast<std::int64_t>(scaled));
}

}  // namespace

bool hasDeclaredType(const char* declaredType) { return parseDeclared(declaredType).known; }

FieldInfo fieldInfoOf(std::string_view name, const char* declaredType) {
    FieldInfo info;
    info.name = std::string(name);
    const Declared d = parseDeclared(declaredType);
    // An unknown type is reported as Text with size 0; hasDeclaredType tells it apart from a real
    // text column.
    info.type = d.known ? d.type : FieldType::Text;
    info.size = d.size;
    return info;
}

vb::Variant readColumn(sqlite3_stmt* st, int column, const FieldInfo& info, bool declared) {
    // The storage class is read before any text is fetched, since SQLite leaves it undefined after
    // a type conversion.
    const int storage = sqlite3_column_type(st, column);
    if (storage == SQLITE_NULL) return vb::Variant(vb::Null{});
    if (!declared) return byStorage(st, column);
    const bool number = storage == SQLITE_INTEGER || storage == SQLITE_FLOAT;
    switch (info.type) {
    case FieldType::Text:
    case FieldType::Memo: return vb::Variant(columnText(st, column));
    case FieldType::Long:
        if (storage == SQLITE_INTEGER) return integerVariant(sqlite3_column_int64(st, column));
        break;
    case FieldType::Integer:
    case FieldType::Byte:
        if (storage == SQLITE_INTEGER) {
            const auto v = sqlite3_column_int64(st, column);
            // Byte columns share the 16-bit range, so 200 comes back as an Integer. A larger value
            // such as 70000 is widened to a Long rather than cut.
            if (v >= INT16_MIN && v <= INT16_MAX) return vb::Variant(static_cast<std::int16_t>(v));
            return integerVariant(v);
        }
        break;
    case FieldType::Currency:
        if (storage == SQLITE_INTEGER) return vb::Variant(vb::Currency::fromInteger(sqlite3_column_int64(st, column)));
        if (storage == SQLITE_FLOAT) return vb::Variant(currencyOfDouble(sqlite3_column_double(st, column)));
        // Text, or a blob read as text, is parsed as an amount; if that fails, the value is
        // returned as stored.
        if (auto c = vb::Currency::parse(columnText(st, column))) return vb::Variant(*c);
        break;
    case FieldType::Boolean:
        if (number) return vb::Variant(sqlite3_column_double(st, column) != 0);
        break;
    case FieldType::Double:
    case FieldType::Single:
        if (number) return vb::Variant(sqlite3_column_double(st, column));
        break;
    case FieldType::Date:
        // Text that is no date is returned as a string by the fallback; a number is taken as the
        // date's serial value.
        if (storage == SQLITE_TEXT)
            if (auto date = vb::parseDateText(columnText(st, column))) return vb::Variant(*date);
        if (number) return vb::Variant(vb::Date(sqlite3_column_double(st, column)));
        break;
    }
    // Reached when the stored value does not suit the field type: "abc" in a LONG column is
    // returned as a string, not as an error.
    return byStorage(st, column);
}

void bindValue(sqlite3_stmt* st, int index, const vb::Variant& value, bool kept) {
    int rc = SQLITE_OK;
    switch (value.type()) {
    case vb::VarType::Empty:
    case vb::VarType::Null: rc = sqlite3_bind_null(st, index); break;
    case vb::VarType::Integer:
    case vb::VarType::Long:
    case vb::VarType::Byte: rc = sqlite3_bind_int64(st, index, value.toLong()); break;
    case vb::VarType::Boolean: rc = sqlite3_bind_int(st, index, value.toBoolean() ? 1 : 0); break;
    case vb::VarType::Currency: {
        const vb::Currency c = value.toCurrency();
        // Whole amounts are stored as integers and the rest as doubles, so 12 is bound as the
        // integer 12 and 12.5 as a double. readColumn accepts both.
        if (c.scaled() % vb::Currency::Scale == 0) rc = sqlite3_bind_int64(st, index, c.scaled() / vb::Currency::Scale);
        else rc = sqlite3_bind_double(st, index, c.toDouble());
        break;
    }
    case vb::VarType::Single:
    case vb::VarType::Double: rc = sqlite3_bind_double(st, index, value.toDouble()); break;
    case vb::VarType::Date: {
        const std::string iso = isoDateText(value.toDate());
        // `iso` ends with this block, so SQLite must copy it whatever `kept` says.
        rc = sqlite3_bind_text(st, index, iso.data(), static_cast<int>(iso.size()), SQLITE_TRANSIENT);
        break;
    }
    case vb::VarType::String: {
        const std::string& s = *value.text();
        rc = sqlite3_bind_text(st, index, s.data(), static_cast<int>(s.size()), kept ? SQLITE_STATIC : SQLITE_TRANSIENT);
        break;
    }
    default: raiseJet(jet::DataTypeMismatch);
    }
    if (rc != SQLITE_OK) raiseFromSqlite(sqlite3_db_handle(st), rc);
}

std::vector<vb::Variant> BoundValues::copy() const {
    std::vector<vb::Variant> out;
    out.reserve(count_);
    // The new vector owns its values, so it no longer depends on the lists this object points
    // into.
    for (std::size_t k = 0; k < count_; ++k) out.push_back((*this)[k]);
    return out;
}

void BoundValues::bindTo(sqlite3_stmt* statement, bool kept) const {
    for (std::size_t k = 0; k < count_; ++k) {
        const vb::Variant& value = (*this)[k];
        const std::string* text = value.text();
        // Values other than text, dates included, go through bindValue even when kept. SQLite
        // numbers parameters from 1, so element 0 is bound to ?1.
        if (!text || !kept) {
            bindValue(statement, static_cast<int>(k) + 1, value, kept);
            continue;
        }
        // The common case, a text that stays in place, without the general conversion.
        const int rc = sqlite3_bind_text(statement, static_cast<int>(k) + 1, text->data(),
                                         static_cast<int>(text->size()), SQLITE_STATIC);
        if (rc != SQLITE_OK) raiseFromSqlite(sqlite3_db_handle(statement), rc);
    }
}

}  // namespace db
