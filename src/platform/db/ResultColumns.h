#pragma once
// The columns of a result: their definitions and the look-up of a field by name
// (without regard to case, with or without brackets).
#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/Database.h"
#include "platform/db/StatementCache.h"

namespace db {

class ResultColumns {
public:
    ResultColumns() = default;
    explicit ResultColumns(sqlite3_stmt* statement);

    // The columns of a held statement, read once and kept with it; read again once SQLite
    // has prepared it again (after a schema change), which can change them.
    static std::shared_ptr<const ResultColumns> of(StatementCache::Lease& statement);

    int count() const { return static_cast<int>(infos_.size()); }
    const FieldInfo& info(int index) const;
    bool declared(int index) const { return declared_[static_cast<std::size_t>(index)]; }
    // Raises 3265 for a name the result does not have.
    int indexOf(std::string_view name) const;

private:
    std::vector<FieldInfo> infos_;
    std::vector<std::string> folded_;  // names in upper case, for the look-up
    std::vector<bool> declared_;
};

}  // namespace db
