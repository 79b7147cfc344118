/*
 * Serves a query as rows addressed by a zero-based position, fetching a window of them from SQLite
 * when a position outside the window is asked for. The moves settle state and position, mostly
 * through goTo, which asks exists; field then reads the current row through row, and both exists
 * and row fall back on load. moveLast counts instead of loading, so its row is fetched when a
 * field is read. Once total_ is known, exists answers from it without touching the window. After
 * close the moves and findFirst raise ObjectInvalid.
 */
#include "platform/db/ScrollableRecordset.h"

#include <algorithm>

#include "platform/db/ColumnValues.h"
#include "platform/db/JetErrors.h"
#include "platform/db/JetSqlAdapter.h"

namespace db {

ScrollableRecordset::ScrollableRecordset(ConnectionPtr connection, std::string sql, std::vector<vb::Variant> values,
                                         std::vector<std::string> storedQueries)
    : connection_(std::move(connection)),
      sql_(std::move(sql)),
      values_(std::move(values)),
      storedQueries_(std::move(storedQueries)) {
    // LIMIT and OFFSET take the two numbers after the query's own values: with two values they are
    // ?3 and ?4. load binds them by the same count.
    prepared(window_, "SELECT * FROM (" + sql_ + ") LIMIT ?" + std::to_string(values_.size() + 1) + " OFFSET ?" +
                          std::to_string(values_.size() + 2));
    columns_ = ResultColumns::of(window_);
    // exists(0) loads the first window on the way, so an empty result is known from the start and
    // eof and bof both answer true.
    if (exists(0)) {
        state_ = State::On;
        position_ = 0;
        visited_ = 1;
    } else {
        empty_ = true;
        total_ = 0;
    }
}

ScrollableRecordset::~ScrollableRecordset() { close(); }

void ScrollableRecordset::close() {
    window_.release();
    count_.release();
    rows_.clear();
    closed_ = true;
    empty_ = true;
}

sqlite3_stmt* ScrollableRecordset::prepared(StatementCache::Lease& slot, const std::string& sql) const {
    if (closed_) raiseJet(jet::ObjectInvalid);
    sqlite3* db = connection_->use();
    // The text matters only while the slot is empty. A filled slot gives back its own statement
    // whatever is passed, which is why load can pass an empty text.
    if (!slot) slot = connection_->statements.take(db, sql, StatementTarget{StatementTarget::Kind::Select, {}});
    return slot.get();
}

void ScrollableRecordset::bindValues(sqlite3_stmt* statement) const {
    for (std::size_t k = 0; k < values_.size(); ++k) bindValue(statement, static_cast<int>(k) + 1, values_[k]);
}

void ScrollableRecordset::load(long position) {
    // Reading on in either direction widens the window, up to its bound.
    const long end = windowStart_ + static_cast<long>(rows_.size());
    const bool sequential = !rows_.empty() && (position == end || position == windowStart_ - 1);
    // A forward read takes 64 rows from 0, 128 from 64, 256 from 192, 512 from 448 and 1024 from
    // 960; the next window, at 1984, is the first to count beforehand. A jump elsewhere starts
    // again at 64.
    windowSize_ = sequential ? std::min(windowSize_ * 2, MaxWindowRows) : FirstWindowRows;
    // A read that goes on past its first windows learns its length first, in one run that the
    // connection's guard bounds: a result without end (another account's view) stops there,
    // instead of being read again from its start for every window.
    if (sequential && !total_ && position >= MaxWindowRows) total_ = countRows();
    long start = position;
    // Reading backwards, the window ends at the wanted row: for position 999 and a size of 128 it
    // starts at 872. Near the front it starts at 0 and still holds the position, which is then
    // below the window size.
    if (!rows_.empty() && position == windowStart_ - 1) start = std::max(0L, position - windowSize_ + 1);

    sqlite3_stmt* st = prepared(window_, {});
    sqlite3_reset(st);
    bindValues(st);
    const int n = static_cast<int>(values_.size());
    sqlite3_bind_int64(st, n + 1, windowSize_);
    sqlite3_bind_int64(st, n + 2, start);
    // Emptied before the start moves, so that old rows are not read under a new start if the first
    // step fails.
    rows_.clear();
    windowStart_ = start;
    int rc = sqlite3_step(st);
    if (!columnsChecked_) {
        // The first step prepares a kept statement again when the schema changed; no field
        // has been handed out yet.
        columns_ = ResultColumns::of(window_);
        columnsChecked_ = true;
    }
    const ResultColumns& columns = *columns_;
    for (; rc == SQLITE_ROW; rc = sqlite3_step(st)) {
        std::vector<vb::Variant> values;
        values.reserve(static_cast<std::size_t>(columns.count()));
        for (int c = 0; c < columns.count(); ++c) values.push_back(readColumn(st, c, columns.info(c), columns.declared(c)));
        rows_.push_back(std::move(values));
    }
    sqlite3_reset(st);  // releases the read lock
    if (rc != SQLITE_DONE) {
        rows_.clear();
        connection_->guard.raiseStepFailure(st, rc, StatementTarget{StatementTarget::Kind::Select, {}}, storedQueries_);
    }
    // A window that comes back short shows where the result ends: 10 rows from 64 make a total of
    // 74. An empty window past 0 tells only that the end lies at or before its start, so it sets
    // no total.
    if (static_cast<long>(rows_.size()) < windowSize_ && (!rows_.empty() || start == 0))
        total_ = start + static_cast<long>(rows_.size());
}

bool ScrollableRecordset::exists(long position) {
    if (position < 0) return false;
    if (total_) return position < *total_;
    if (position >= windowStart_ && position < windowStart_ + static_cast<long>(rows_.size())) return true;
    load(position);
    return position >= windowStart_ && position < windowStart_ + static_cast<long>(rows_.size());
}

// The reference points into rows_ and lasts until the next load. When total_ is known exists does
// not load, so the row may still have to be fetched here.
const std::vector<vb::Variant>& ScrollableRecordset::row(long position) const {
    if (position < windowStart_ || position >= windowStart_ + static_cast<long>(rows_.size()))
        const_cast<ScrollableRecordset*>(this)->load(position);
    if (position < windowStart_ || position >= windowStart_ + static_cast<long>(rows_.size()))
        raiseJet(jet::NoCurrentRecord);  // the row went away since the count
    return rows_[static_cast<std::size_t>(position - windowStart_)];
}

long ScrollableRecordset::countRows() {
    sqlite3_stmt* st = prepared(count_, "SELECT COUNT(*) FROM (" + sql_ + ")");
    sqlite3_reset(st);
    // The query's own values are enough here, as the count has no LIMIT or OFFSET.
    bindValues(st);
    const int rc = sqlite3_step(st);
    if (rc != SQLITE_ROW)
        connection_->guard.raiseStepFailure(st, rc, StatementTarget{StatementTarget::Kind::Select, {}}, storedQueries_);
    const long n = static_cast<long>(sqlite3_column_int64(st, 0));
    sqlite3_reset(st);
    return n;
}

void ScrollableRecordset::goTo(long position) {
    if (exists(position)) {
        state_ = State::On;
        position_ = position;
        visited_ = std::max(visited_, position + 1);
    } else {
        // position_ keeps the last row that was current; absolutePosition goes by the state and
        // answers -1.
        state_ = State::AfterLast;
    }
}

void ScrollableRecordset::moveNext() {
    if (closed_) raiseJet(jet::ObjectInvalid);
    if (state_ == State::AfterLast || empty_) raiseJet(jet::NoCurrentRecord);
    goTo(state_ == State::BeforeFirst ? 0 : position_ + 1);
}

void ScrollableRecordset::movePrevious() {
    if (closed_) raiseJet(jet::ObjectInvalid);
    if (state_ == State::BeforeFirst || empty_) raiseJet(jet::NoCurrentRecord);
    if (state_ == State::AfterLast) {
        moveLast();
        return;
    }
    if (position_ == 0) state_ = State::BeforeFirst;
    else goTo(position_ - 1);
}

void ScrollableRecordset::moveFirst() {
    if (closed_) raiseJet(jet::ObjectInvalid);
    if (empty_) return;
    goTo(0);
    if (state_ != State::On) empty_ = true;
}

void ScrollableRecordset::moveLast() {
    if (closed_) raiseJet(jet::ObjectInvalid);
    // Counted again on each call, so rows added or removed since an earlier count show in the new
    // position and record count.
    total_ = countRows();
    if (*total_ == 0) {
        empty_ = true;
        state_ = State::AfterLast;
        visited_ = 0;
        return;
    }
    empty_ = false;
    state_ = State::On;
    position_ = *total_ - 1;
    visited_ = *total_;
}

void ScrollableRecordset::move(long rows) {
    if (closed_) raiseJet(jet::ObjectInvalid);
    if (state_ != State::On) raiseJet(jet::NoCurrentRecord);
    const long target = position_ + rows;
    // From here moveNext starts again at 0, whatever position_ still holds.
    if (target < 0) state_ = State::BeforeFirst;
    else goTo(target);
}

void ScrollableRecordset::setAbsolutePosition(long position) {
    if (closed_) raiseJet(jet::ObjectInvalid);
    // Asked before goTo, so a position outside the result raises and leaves the current row as it
    // was, instead of ending in AfterLast.
    if (!exists(position)) raiseJet(jet::InvalidArgument);
    goTo(position);
}

bool ScrollableRecordset::findFirst(std::string_view criterion) {
    if (closed_) raiseJet(jet::ObjectInvalid);
    const std::string prefix = "SELECT jet_position FROM (SELECT row_number() OVER () - 1 AS jet_position, * FROM (" +
                               sql_ + ")) WHERE ";
    // The criterion is translated as the WHERE of a small SELECT and then cut out by the length of
    // that lead, which relies on translateJet handing the lead back unchanged.
    const SqliteSql where = translateJet(std::string("SELECT 1 WHERE ") + std::string(criterion));
    if (!where.parameters.empty() || !where.attachedFiles.empty()) raiseJet(jet::SyntaxError, criterion);
    const std::string sql = prefix + where.sql.substr(std::string("SELECT 1 WHERE ").size()) + " LIMIT 1";
    StatementCache::Lease lease;
    sqlite3_stmt* st = prepared(lease, sql);
    bindValues(st);
    const int rc = sqlite3_step(st);
    const long found = rc == SQLITE_ROW ? static_cast<long>(sqlite3_column_int64(st, 0)) : -1;
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        connection_->guard.raiseStepFailure(st, rc, StatementTarget{StatementTarget::Kind::Select, {}}, storedQueries_);
    lease.release();
    // Nothing found leaves state and position as they were.
    if (found < 0) return false;
    goTo(found);
    return state_ == State::On;
}

Field ScrollableRecordset::field(int index) const {
    const FieldInfo& info = columns_->info(index);
    if (closed_) raiseJet(jet::ObjectInvalid);
    if (state_ != State::On || empty_) raiseJet(jet::NoCurrentRecord);
    return Field(info, row(position_)[static_cast<std::size_t>(index)]);
}

}  // namespace db
