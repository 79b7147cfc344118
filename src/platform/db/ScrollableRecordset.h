#pragma once
// A scrollable, read-only snapshot with bounded memory: it keeps one window of rows, read
// with LIMIT / OFFSET from the query when the position leaves it, and learns the record count
// with COUNT(*) on MoveLast or when a read goes on past its first windows. No statement stays
// open between calls, so other connections are never kept waiting by an open list.
#include <memory>
#include <optional>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/ResultColumns.h"

namespace db {

class ScrollableRecordset final : public Recordset {
public:
    static constexpr long FirstWindowRows = 64;
    static constexpr long MaxWindowRows = 1024;

    // `storedQueries`: those the translation of `sql` put in, named when the guard stops a step.
    ScrollableRecordset(ConnectionPtr connection, std::string sql, std::vector<vb::Variant> values,
                        std::vector<std::string> storedQueries = {});
    ~ScrollableRecordset() override;

    bool eof() const override { return state_ == State::AfterLast || empty_; }
    bool bof() const override { return state_ == State::BeforeFirst || empty_; }
    void moveNext() override;
    void movePrevious() override;
    void moveFirst() override;
    void moveLast() override;
    void move(long rows) override;
    long recordCount() const override { return visited_; }
    long absolutePosition() const override { return state_ == State::On ? position_ : -1; }
    void setAbsolutePosition(long position) override;
    bool findFirst(std::string_view criterion) override;

    int fieldCount() const override { return columns_->count(); }
    const FieldInfo& fieldInfo(int index) const override { return columns_->info(index); }
    Field field(int index) const override;
    Field field(std::string_view name) const override { return field(columns_->indexOf(name)); }
    void close() override;

    // Rows held in memory now (for tests of the bound).
    std::size_t rowsHeld() const { return rows_.size(); }

private:
    enum class State { BeforeFirst, On, AfterLast };

    bool exists(long position);
    void goTo(long position);  // On when the row exists, else AfterLast
    void load(long position);  // the window that holds `position`
    const std::vector<vb::Variant>& row(long position) const;
    long countRows();
    sqlite3_stmt* prepared(StatementCache::Lease& slot, const std::string& sql) const;
    void bindValues(sqlite3_stmt* statement) const;

    ConnectionPtr connection_;
    std::string sql_;
    std::vector<vb::Variant> values_;
    std::vector<std::string> storedQueries_;
    std::shared_ptr<const ResultColumns> columns_;
    bool columnsChecked_ = false;  // read again after the first step
    mutable StatementCache::Lease window_;
    StatementCache::Lease count_;
    bool closed_ = false;

    State state_ = State::BeforeFirst;
    bool empty_ = false;
    long position_ = -1;
    long visited_ = 0;
    std::optional<long> total_;

    mutable long windowStart_ = 0;
    mutable long windowSize_ = FirstWindowRows;
    mutable std::vector<std::vector<vb::Variant>> rows_;
};

}  // namespace db
