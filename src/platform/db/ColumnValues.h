#pragma once
// Field types from the declared column types of our schemas, and values between SQLite and
// vb::Variant. Stored forms: CURRENCY as a number (SUM, ORDER BY and comparisons work in SQL)
// read back exactly to four decimals; DATETIME as the text "YYYY-MM-DD[ HH:MM:SS]"; YESNO as
// 1 / 0.
#include <sqlite3.h>

#include <string_view>
#include <vector>

#include "platform/db/Database.h"

namespace db {

// "TEXT(50)" -> Text, size 50; "CURRENCY" -> Currency; an empty type (an expression) -> the
// type follows the value read.
FieldInfo fieldInfoOf(std::string_view name, const char* declaredType);

// The column of the current row as the field type says; `declared` is whether the column has
// a declared type of ours (otherwise SQLite's storage class decides).
vb::Variant readColumn(sqlite3_stmt* statement, int column, const FieldInfo& info, bool declared);

// `kept`: the value stays as it is until the statement's last step, so SQLite need not copy its
// text (the binding left after it is overwritten or cleared before the statement steps again).
void bindValue(sqlite3_stmt* statement, int index, const vb::Variant& value, bool kept = false);

// The values for ?1, ?2, ... of a statement, read where they are kept: a list in that order,
// or the caller's parameters in the order the statement names them.
class BoundValues {
public:
    BoundValues() = default;
    BoundValues(const std::vector<vb::Variant>& values) : plain_(values.data()), count_(values.size()) {}
    BoundValues(const std::vector<Parameter>& parameters, const std::vector<std::size_t>& order)
        : parameters_(parameters.data()), order_(order.data()), count_(order.size()) {}

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const vb::Variant& operator[](std::size_t k) const { return plain_ ? plain_[k] : parameters_[order_[k]].value; }
    std::vector<vb::Variant> copy() const;
    void bindTo(sqlite3_stmt* statement, bool kept = false) const;  // `kept` as for bindValue

private:
    const vb::Variant* plain_ = nullptr;
    const Parameter* parameters_ = nullptr;
    const std::size_t* order_ = nullptr;
    std::size_t count_ = 0;
};

// Whether a declared type is one that a field type names (else the value decides).
bool hasDeclaredType(const char* declaredType);

}  // namespace db
