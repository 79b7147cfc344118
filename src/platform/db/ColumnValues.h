#pragma once
// Field types from the declared column types of our schemas, and values between SQLite and
// vb::Variant. Stored forms: CURRENCY as a number (SUM, ORDER BY and comparisons work in SQL)
// read back exactly to four decimals; DATETIME as the text "YYYY-MM-DD[ HH:MM:SS]"; YESNO as
// 1 / 0.
#include <sqlite3.h>

#include <string_view>

#include "platform/db/Database.h"

namespace db {

// "TEXT(50)" -> Text, size 50; "CURRENCY" -> Currency; an empty type (an expression) -> the
// type follows the value read.
FieldInfo fieldInfoOf(std::string_view name, const char* declaredType);

// The column of the current row as the field type says; `declared` is whether the column has
// a declared type of ours (otherwise SQLite's storage class decides).
vb::Variant readColumn(sqlite3_stmt* statement, int column, const FieldInfo& info, bool declared);

void bindValue(sqlite3_stmt* statement, int index, const vb::Variant& value);

// Whether a declared type is one that a field type names (else the value decides).
bool hasDeclaredType(const char* declaredType);

}  // namespace db
