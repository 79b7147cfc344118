#pragma once
// A forward-only, read-only snapshot: the statement is stepped as the caller moves on, so no
// row is kept beyond the current one.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/ColumnValues.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/ResultColumns.h"

namespace db {

class ForwardRecordset final : public Recordset {
public:
    // `storedQueries`: those the translation of `sql` put in, named when the guard stops a step.
    ForwardRecordset(ConnectionPtr connection, std::string_view sql, const BoundValues& values,
                     std::vector<std::string> storedQueries = {});
    ~ForwardRecordset() override;

    bool eof() const override { return eof_; }
    bool bof() const override { return bof_; }
    void moveNext() override;
    void movePrevious() override;
    void moveFirst() override;
    void moveLast() override;
    void move(long rows) override;
    long recordCount() const override { return visited_; }
    long absolutePosition() const override { return eof_ ? -1 : position_; }
    void setAbsolutePosition(long position) override;
    bool findFirst(std::string_view criterion) override;

    int fieldCount() const override { return columns_->count(); }
    const FieldInfo& fieldInfo(int index) const override { return columns_->info(index); }
    Field field(int index) const override;
    Field field(std::string_view name) const override { return field(columns_->indexOf(name)); }
    void close() override;

private:
    void step();
    [[noreturn]] void notSupported() const;

    ConnectionPtr connection_;
    std::vector<std::string> storedQueries_;
    StatementCache::Lease lease_;
    sqlite3_stmt* statement_ = nullptr;  // lease_'s while open
    std::shared_ptr<const ResultColumns> columns_;
    bool eof_ = true, bof_ = true;
    long position_ = -1;
    long visited_ = 0;
};

}  // namespace db
