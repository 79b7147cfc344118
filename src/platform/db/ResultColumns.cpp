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
        declared_.push_back(hasDeclaredType(declaredType));
    }
}

const FieldInfo& ResultColumns::info(int index) const {
    if (index < 0 || index >= count()) raiseJet(jet::ItemNotFound);
    return infos_[static_cast<std::size_t>(index)];
}

int ResultColumns::indexOf(std::string_view name) const {
    const std::string wanted = unbracket(name);
    for (std::size_t k = 0; k < infos_.size(); ++k)
        if (vb::EqualText(infos_[k].name, wanted)) return static_cast<int>(k);
    raiseJet(jet::ItemNotFound);
}

}  // namespace db
