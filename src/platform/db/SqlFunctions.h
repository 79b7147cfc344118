#pragma once
// SQL functions and the collation that make SQLite answer as the program's SQL expects:
//   Val(x), CDate(x)     the runtime's leading number of a text; a date text as the stored date
//   x LIKE p             Jet wildcards: * or % any text, ? or _ one character, # one digit,
//                        [abc] [a-z] [!abc] classes; without regard to case
//   sum(x), total(x)     amounts added exactly (to four decimals) when every value has at most four
//   COLLATE NOCASE       without regard to case for every letter (Ñ and accented ones too); in
//                        order, accented vowels sort with their letter and Ñ after N
#include <string_view>

struct sqlite3;

namespace db {

void registerSqlFunctions(sqlite3* connection);

// Whether a text matches a Jet LIKE pattern (exposed for tests).
bool jetLike(std::string_view pattern, std::string_view text);

// The NOCASE order of two UTF-8 texts: < 0, 0, > 0.
int compareNoCase(std::string_view a, std::string_view b);

}  // namespace db
