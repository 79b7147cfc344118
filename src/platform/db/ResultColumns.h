#pragma once
// The columns of a result: their definitions and the look-up of a field by name
// (without regard to case, with or without brackets).
#include <sqlite3.h>

#include <string_view>
#include <vector>

#include "platform/db/Database.h"

namespace db {

class ResultColumns {
public:
    ResultColumns() = default;
    explicit ResultColumns(sqlite3_stmt* statement);

    int count() const { return static_cast<int>(infos_.size()); }
    const FieldInfo& info(int index) const;
    bool declared(int index) const { return declared_[static_cast<std::size_t>(index)]; }
    // Raises 3265 for a name the result does not have.
    int indexOf(std::string_view name) const;

private:
    std::vector<FieldInfo> infos_;
    std::vector<bool> declared_;
};

}  // namespace db
