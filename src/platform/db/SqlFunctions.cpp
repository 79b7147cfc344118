/*
 * Supplies the SQL functions and the NOCASE collation that SQLite calls back into while it runs a
 * statement; registerSqlFunctions ties them to one connection. LIKE goes through jetLike to
 * matchFrom, which walks both texts as UTF-32. The NOCASE order comes from compareNoCase, which
 * handles ASCII itself and hands the rest to compareBy. sum and total share the SumState that
 * accumulate fills and resultOf reads; they differ in their answer for no values and for integers
 * alone.
 */
#include "platform/db/SqlFunctions.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/db/DateText.h"
#include "platform/db/JetErrors.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"

namespace db {

namespace {

// The text is asked for before its length, as the conversion to UTF-8 can change the byte count.
// The view looks into SQLite's memory, so it must not outlive the callback; a NULL gives an empty
// view.
std::string_view textOf(sqlite3_value* v) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return p ? std::string_view(p, static_cast<std::size_t>(sqlite3_value_bytes(v))) : std::string_view();
}

// ---- Val, CDate

void valFunction(sqlite3_context* context, int, sqlite3_value** argv) {
    // Numbers pass through with their own type, so an integer stays an integer; text comes back as
    // a double.
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL: sqlite3_result_null(context); return;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: sqlite3_result_value(context, argv[0]); return;
    default: sqlite3_result_double(context, vb::Val(textOf(argv[0])));
    }
}

void cdateFunction(sqlite3_context* context, int, sqlite3_value** argv) {
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL: sqlite3_result_null(context); return;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: {
        // A number is taken as a date serial. SQLITE_TRANSIENT makes SQLite copy the text, since
        // iso ends with this block.
        const std::string iso = isoDateText(vb::Date(sqlite3_value_double(argv[0])));
        sqlite3_result_text(context, iso.c_str(), static_cast<int>(iso.size()), SQLITE_TRANSIENT);
        return;
    }
    default:
        if (auto date = vb::parseDateText(textOf(argv[0]))) {
            const std::string iso = isoDateText(*date);
            sqlite3_result_text(context, iso.c_str(), static_cast<int>(iso.size()), SQLITE_TRANSIENT);
        } else {
            // Text that is no date fails the statement instead of reading as NULL.
            sqlite3_result_error(context, jetErrorText(jet::DataTypeMismatch).c_str(), -1);
        }
    }
}

// ---- LIKE

char32_t fold(char32_t c) { return vb::lowerCodePoint(c); }

// Primary weight: the lower-case letter, accents of vowels dropped, ñ just after n.
std::uint32_t primaryWeight(char32_t c) {
    c = fold(c);
    switch (c) {
    case U'á': case U'à': case U'â': case U'ä': case U'ã': case U'å': c = U'a'; break;
    case U'é': case U'è': case U'ê': case U'ë': c = U'e'; break;
    case U'í': case U'ì': case U'î': case U'ï': c = U'i'; break;
    case U'ó': case U'ò': case U'ô': case U'ö': case U'õ': c = U'o'; break;
    case U'ú': case U'ù': case U'û': case U'ü': c = U'u'; break;
    case U'ç': c = U'c'; break;
    // Weights are doubled to leave an odd slot between letters: n is 220, ñ 221 and o 222.
    case U'ñ': return static_cast<std::uint32_t>(U'n') * 2 + 1;
    default: break;
    }
    return static_cast<std::uint32_t>(c) * 2;
}

// Matches p from pi against t from ti, and both must be used up. It recurses at a star; every
// other element of the pattern takes exactly one character of the text.
bool matchFrom(const std::u32string& p, std::size_t pi, const std::u32string& t, std::size_t ti) {
    while (pi < p.size()) {
        const char32_t c = p[pi];
        if (c == U'*' || c == U'%') {
            while (pi < p.size() && (p[pi] == U'*' || p[pi] == U'%')) ++pi;
            if (pi == p.size()) return true;
            // Tries the rest of the pattern at each tail of the text, the empty one included: for
            // *ab and xab it fails at 0 and matches at 1.
            for (std::size_t k = ti; k <= t.size(); ++k)
                if (matchFrom(p, pi, t, k)) return true;
            return false;
        }
        if (ti >= t.size()) return false;
        if (c == U'?' || c == U'_') {
        } else if (c == U'#') {
            if (t[ti] < U'0' || t[ti] > U'9') return false;
        } else if (c == U'[') {
            const auto close = p.find(U']', pi + 1);
            // An opening bracket without a closing one stands for itself.
            if (close == std::u32string::npos) {
                if (fold(t[ti]) != U'[') return false;
            } else {
                std::size_t k = pi + 1;
                const bool negate = k < close && p[k] == U'!';
                if (negate) ++k;
                bool found = false;
                for (; k < close; ++k) {
                    // A range needs a character on both sides within the brackets; in [a-] the
                    // hyphen is an ordinary member.
                    if (k + 2 < close && p[k + 1] == U'-') {
                        const auto w = primaryWeight(t[ti]);
                        // Ranges go by primary weight, so á falls in [a-z] and ñ in [n-o]. Single
                        // members are compared by fold, so [a] does not take á.
                        found = found || (w >= primaryWeight(p[k]) && w <= primaryWeight(p[k + 2]));
                        k += 2;
                    } else {
                        found = found || fold(t[ti]) == fold(p[k]);
                    }
                }
                // Fails when a plain class has no match or a negated one has; an empty []
                // therefore matches nothing.
                if (found == negate) return false;
                pi = close;
            }
        } else if (fold(c) != fold(t[ti])) {
            return false;
        }
        ++pi;
        ++ti;
    }
    return ti == t.size();
}

void likeFunction(sqlite3_context* context, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    // SQLite passes the pattern first: x LIKE p arrives as like(p, x).
    sqlite3_result_int(context, jetLike(textOf(argv[0]), textOf(argv[1])) ? 1 : 0);
}

// ---- NOCASE

// Decodes one UTF-8 character (a byte that starts no valid sequence reads as itself).
char32_t decode(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    const int extra = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC0 ? 1 : 0;
    // A sequence cut off by the end of the text gives its first byte alone. Each path moves i on
    // by at least one, so the loop in compareBy ends.
    if (extra == 0 || i + extra >= s.size()) {
        ++i;
        return b0;
    }
    // Keeps the payload bits of the first byte: C3 B1 (hex) gives 3, then 3 * 64 + 49 = 241, the
    // code of ñ.
    char32_t c = b0 & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return b0;
        }
        c = (c << 6) | (b & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return c;
}

// Goes character by character, by primary weight or by lower-case code; of two texts equal up to
// the end of one, the shorter sorts first.
int compareBy(std::string_view a, std::string_view b, bool primary) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const char32_t ca = decode(a, i), cb = decode(b, j);
        const std::uint32_t wa = primary ? primaryWeight(ca) : fold(ca), wb = primary ? primaryWeight(cb) : fold(cb);
        if (wa != wb) return wa < wb ? -1 : 1;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

constexpr std::uint64_t AsciiOnes = 0x0101010101010101u;
constexpr std::uint64_t AsciiHighBits = AsciiOnes * 0x80;

// Eight ASCII bytes with A-Z made a-z (no byte may have its high bit set).
std::uint64_t lowerAscii(std::uint64_t w) {
    // With bytes below 80 hex, adding 3F hex at most cannot carry into the neighbouring byte.
    const std::uint64_t fromA = w + AsciiOnes * (0x80 - 'A');      // high bit where the byte >= 'A'
    const std::uint64_t pastZ = w + AsciiOnes * (0x80 - 'Z' - 1);  // high bit where the byte > 'Z'
    // The mark in bit 7, moved down by two, is 20 hex, the distance between the cases: 41 hex (A)
    // becomes 61 hex (a).
    return w | ((fromA & ~pastZ & AsciiHighBits) >> 2);
}

int noCaseCollation(void*, int lengthA, const void* a, int lengthB, const void* b) {
    return compareNoCase(std::string_view(static_cast<const char*>(a), static_cast<std::size_t>(lengthA)),
                         std::string_view(static_cast<const char*>(b), static_cast<std::size_t>(lengthB)));
}

// ---- sum, total

struct SumState {
    // SQLite hands out zeroed memory, in which exact would read false; this flag makes accumulate
    // write the proper starting values once.
    bool started = false;
    sqlite3_int64 count = 0;
    bool anyReal = false;
    bool integerOverflow = false;
    bool exact = true;             // every value had at most four decimals
    sqlite3_int64 integerSum = 0;
    // sum * 10000, as a 128-bit integer kept in bytes: SQLite's aggregate memory is only
    // 8-byte aligned.
    unsigned char scaledBytes[16] = {};
    __int128 scaled() const {
        __int128 v;
        std::memcpy(&v, scaledBytes, sizeof v);
        return v;
    }
    void addScaled(__int128 delta) {
        const __int128 v = scaled() + delta;
        std::memcpy(scaledBytes, &v, sizeof v);
    }
    double sum = 0, compensation = 0;  // compensated (Neumaier) sum of all values
};

void addCompensated(SumState& s, double x) {
    // Keeps what rounding drops from the sum: adding 1 to 1e16 leaves the sum at 1e16 and puts 1
    // in the compensation.
    const double t = s.sum + x;
    if (std::abs(s.sum) >= std::abs(x)) s.compensation += (s.sum - t) + x;
    else s.compensation += (x - t) + s.sum;
    s.sum = t;
}

// Adds (sign 1) or removes (sign -1, for a moving window) one value.
void accumulate(sqlite3_context* context, sqlite3_value* value, int sign) {
    auto* s = static_cast<SumState*>(sqlite3_aggregate_context(context, sizeof(SumState)));
    if (!s) return;
    if (!s->started) *s = SumState{true};
    // Text that reads as a number counts by that number's type; other text goes on to the real
    // branch. NULL is skipped before the count, so it has no part in the result.
    const int type = sqlite3_value_numeric_type(value);
    if (type == SQLITE_NULL) return;
    s->count += sign;
    if (type == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_value_int64(value) * sign;
        // The overflow is only noted here: resultOf reports it for a sum of integers alone, while
        // total works from the scaled sum.
        if (__builtin_add_overflow(s->integerSum, v, &s->integerSum)) s->integerOverflow = true;
        s->addScaled(static_cast<__int128>(v) * 10000);
        addCompensated(*s, static_cast<double>(v));
        return;
    }
    const double d = sqlite3_value_double(value) * sign;
    s->anyReal = true;
    addCompensated(*s, d);
    if (!s->exact) return;
    const double scaled = d * 10000.0;
    const double nearest = std::nearbyint(scaled);
    // 12.35 scales to 123500 and stays exact, while 0.12345 gives 1234.5 and ends exactness for
    // this state. Up to 9e15 a double still holds each whole number.
    if (!std::isfinite(scaled) || std::abs(scaled) > 9e15 || std::abs(scaled - nearest) > 1e-3) s->exact = false;
    else s->addScaled(static_cast<__int128>(nearest));
}

void sumStep(sqlite3_context* context, int, sqlite3_value** argv) { accumulate(context, argv[0], 1); }
void sumInverse(sqlite3_context* context, int, sqlite3_value** argv) { accumulate(context, argv[0], -1); }

void resultOf(sqlite3_context* context, bool total) {
    // A size of 0 looks the state up without creating it, so a group that had no step gives null
    // here.
    auto* s = static_cast<SumState*>(sqlite3_aggregate_context(context, 0));
    if (!s || s->count == 0) {
        if (total) sqlite3_result_double(context, 0.0);
        else sqlite3_result_null(context);
        return;
    }
    if (!s->anyReal && !total) {
        if (s->integerOverflow) sqlite3_result_error(context, "integer overflow", -1);
        else sqlite3_result_int64(context, s->integerSum);
        return;
    }
    if (s->exact) {
        // 0.1 and 0.2 were added as 1000 and 2000, so the result is 0.3 and not
        // 0.30000000000000004.
        sqlite3_result_double(context, static_cast<double>(static_cast<long double>(s->scaled()) / 10000.0L));
        return;
    }
    // The compensated sum has taken in the values from the first on, so it can take over when
    // exactness is lost midway.
    sqlite3_result_double(context, s->sum + s->compensation);
}

// Final and value can share their code, as the state owns nothing that has to be freed.
void sumFinal(sqlite3_context* context) { resultOf(context, false); }
void sumValue(sqlite3_context* context) { resultOf(context, false); }
void totalValue(sqlite3_context* context) { resultOf(context, true); }
void totalFinal(sqlite3_context* context) { resultOf(context, true); }

}  // namespace

// Worked in UTF-32 so that ? and the classes take a whole character and not one byte of it.
bool jetLike(std::string_view pattern, std::string_view text) {
    return matchFrom(vb::toUtf32(pattern), 0, vb::toUtf32(text), 0);
}

int compareNoCase(std::string_view a, std::string_view b) {
    // ASCII letters fold to lower case, as the built-in collation does; from the first other
    // character on, the letters' order decides.
    const auto n = std::min(a.size(), b.size());
    std::size_t k = 0;
    // Eight ASCII bytes at a time while they fold to the same; the first other block goes on
    // byte by byte below.
    for (; k + 8 <= n; k += 8) {
        std::uint64_t wa, wb;
        std::memcpy(&wa, a.data() + k, 8);
        std::memcpy(&wb, b.data() + k, 8);
        // A block with any byte from 80 hex up leaves the loop too, since lowerAscii could carry
        // between bytes there.
        if (((wa | wb) & AsciiHighBits) != 0 || lowerAscii(wa) != lowerAscii(wb)) break;
    }
    for (; k < n; ++k) {
        const auto ca = static_cast<unsigned char>(a[k]), cb = static_cast<unsigned char>(b[k]);
        if (ca >= 0x80 || cb >= 0x80) {
            const auto restA = a.substr(k), restB = b.substr(k);
            // Accents count only as a tie-break over the whole rest: áb sorts before ac because b
            // comes before c, and a before á only when all else is equal.
            if (const int primary = compareBy(restA, restB, true)) return primary;
            return compareBy(restA, restB, false);
        }
        const int la = ca >= 'A' && ca <= 'Z' ? ca + 32 : ca, lb = cb >= 'A' && cb <= 'Z' ? cb + 32 : cb;
        if (la != lb) return la < lb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

void registerSqlFunctions(sqlite3* connection) {
    // Each one only computes its result from its arguments: harmless in the views and triggers of
    // a schema the connection does not trust.
    constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    sqlite3_create_function(connection, "val", 1, flags, nullptr, valFunction, nullptr, nullptr);
    sqlite3_create_function(connection, "cdate", 1, flags, nullptr, cdateFunction, nullptr, nullptr);
    sqlite3_create_function(connection, "like", 2, flags, nullptr, likeFunction, nullptr, nullptr);
    sqlite3_create_window_function(connection, "sum", 1, flags, nullptr, sumStep, sumFinal, sumValue, sumInverse,
                                   nullptr);
    sqlite3_create_window_function(connection, "total", 1, flags, nullptr, sumStep, totalFinal, totalValue,
                                   sumInverse, nullptr);
    // Indexes over NOCASE columns are stored in this order, so a change to compareNoCase puts
    // existing ones out of step until they are rebuilt.
    sqlite3_create_collation(connection, "NOCASE", SQLITE_UTF8, nullptr, noCaseCollation);
}

}  // namespace db
