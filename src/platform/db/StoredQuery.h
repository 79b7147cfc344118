/*
 * Holds the text, parameter names and values of one stored query between lookup and run. Values
 * stay set after a run, so the same object can run again with only some of them changed.
 */
#pragma once
// A stored query: a view, or a statement with parameters kept in the layer's query table.
#include <optional>
#include <string>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/Database.h"

namespace db {

class SqliteDatabase;

class StoredQuery final : public QueryDef {
public:
    StoredQuery(SqliteDatabase& database, ConnectionPtr connection, std::string name, std::string sql,
                std::vector<std::string> parameters, bool isView);

    const std::string& name() const override { return name_; }
    const std::string& sql() const override { return sql_; }
    std::vector<std::string> parameterNames() const override { return parameters_; }
    void setParameter(std::string_view name, vb::Variant value) override;
    std::unique_ptr<Recordset> openRecordset(int options) override;
    long execute(int options) override;

private:
    SqliteDatabase& database() const;
    std::vector<vb::Variant> boundValues(const std::vector<std::string>& used) const;

    // Not owned; it is reached through database(), which asks connection_ first.
    SqliteDatabase& database_;
    ConnectionPtr connection_;
    std::string name_, sql_;
    std::vector<std::string> parameters_;
    // Parallel to parameters_, index by index; an empty optional means not set yet, which differs
    // from a Variant that was set.
    std::vector<std::optional<vb::Variant>> values_;
    bool isView_;
};

}  // namespace db
