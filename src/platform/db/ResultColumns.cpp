/*
 * Reads the column names and types of a prepared statement once and keeps them with the cached
 * statement, so that later uses share them. of() gives out the shared object; info() and indexOf()
 * then look up a column by position or name and raise ItemNotFound on a miss.
 */
#include "platform/db/ResultColumns.h"

#include "platform/db/ColumnValues.h"
#include "platform/db/JetErrors.h"
#include "platform/vb/Strings.h"

namespace db {

ResultColumns::ResultColumns(sqlite3_stmt* statement) {
    const int n = sqlite3_column_count(statement);
    for (int k = 0; k < n; ++k) {
        const char* name = sqlite3_column_name(statement, k);
        const char* declaredType = sqlite3_column_decltype(statement, k);
        infos_.push_back(fieldInfoOf(name ? name : "", declaredType));
        folded_.push_back(vb::UCase(infos_.back().name));
        declared_.push_back(hasDeclaredType(declaredType));
    }
}

std::shared_ptr<const ResultColumns> ResultColumns::of(StatementCache::Lease& statement) {
    sqlite3_stmt* st = statement.get();
    if (!st) raiseJet(jet::ObjectInvalid);
    const int prepares = sqlite3_stmt_status(st, SQLITE_STMTSTATUS_REPREPARE, 0);
    KeptColumns& kept = statement.keptColumns();
    // SQLite prepares a statement again by itself after a schema change, which can alter its
    // columns; a changed count means the kept ones are stale.
    if (!kept.columns || kept.prepares != prepares) {
        kept.columns = std::make_shared<const ResultColumns>(st);
        kept.prepares = prepares;
    }
    return kept.columns;
}

const FieldInfo& ResultColumns::info(int index) const {
    if (index < 0 || index >= count()) raiseJet(jet::ItemNotFound);
    return infos_[static_cast<std::size_t>(index)];
}

// Compares without regard to case; of columns with equal names the first wins.
int ResultColumns::indexOf(std::string_view name) const {
    const std::string wanted = vb::UCase(unbracket(name));
    for (std::size_t k = 0; k < folded_.size(); ++k)
        if (folded_[k] == wanted) return static_cast<int>(k);
    raiseJet(jet::ItemNotFound);
}

}  // namespace db
