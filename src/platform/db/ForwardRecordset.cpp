/*
 * Reads a query's rows straight from a leased statement, one step for each row moved forward. The
 * constructor takes the lease, binds the values and steps once, so a new recordset already stands
 * on its first row or at its end. After that step() advances position_ and settles eof_, which
 * moveNext and field test before they touch the statement.
 */
#include "platform/db/ForwardRecordset.h"

#include "platform/db/ColumnValues.h"
#include "platform/db/JetErrors.h"

namespace db {

ForwardRecordset::ForwardRecordset(ConnectionPtr connection, std::string_view sql, const BoundValues& values,
                                   std::vector<std::string> storedQueries)
    : connection_(std::move(connection)), storedQueries_(std::move(storedQueries)) {
    sqlite3* db = connection_->use();
    lease_ = connection_->statements.take(db, sql, StatementTarget{StatementTarget::Kind::Select, {}});
    statement_ = lease_.get();
    try {
        values.bindTo(statement_);
        step();
        // An empty result starts with both true, a result with rows with both false.
        bof_ = eof_;
        // After the first step: it prepares a kept statement again when the schema changed.
        columns_ = ResultColumns::of(lease_);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws.
        close();
        throw;
    }
}

ForwardRecordset::~ForwardRecordset() { close(); }

void ForwardRecordset::close() {
    lease_.release();
    statement_ = nullptr;
    eof_ = bof_ = true;
}

void ForwardRecordset::step() {
    if (!statement_) raiseJet(jet::ObjectInvalid);
    connection_->use();
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) {
        ++position_;
        // Counts the rows reached so far, not the total: on the third row position_ is 2 and
        // visited_ is 3.
        visited_ = position_ + 1;
        eof_ = false;
    } else if (rc == SQLITE_DONE) {
        // A reset statement would run again from its first row if stepped; moveNext's test of eof_
        // prevents that.
        eof_ = true;
        sqlite3_reset(statement_);  // ends the read at once, so writers need not wait for close
    } else {
        eof_ = true;
        connection_->guard.raiseStepFailure(statement_, rc, StatementTarget{StatementTarget::Kind::Select, {}},
                                            storedQueries_);
    }
}

void ForwardRecordset::moveNext() {
    if (eof_) raiseJet(jet::NoCurrentRecord);
    bof_ = false;
    step();
}

void ForwardRecordset::move(long rows) {
    if (rows < 0) notSupported();
    if (eof_) raiseJet(jet::NoCurrentRecord);
    // Running out of rows is no error here: with two rows after the current one, move(5) stops at
    // eof_ after three calls.
    for (long k = 0; k < rows && !eof_; ++k) moveNext();
}

void ForwardRecordset::moveFirst() {
    if (position_ > 0) notSupported();
}

void ForwardRecordset::movePrevious() { notSupported(); }
void ForwardRecordset::moveLast() { notSupported(); }
void ForwardRecordset::setAbsolutePosition(long) { notSupported(); }
bool ForwardRecordset::findFirst(std::string_view) { notSupported(); }

void ForwardRecordset::notSupported() const { raiseJet(jet::NotSupported); }

Field ForwardRecordset::field(int index) const {
    const FieldInfo& info = columns_->info(index);
    if (eof_ || !statement_) raiseJet(jet::NoCurrentRecord);
    connection_->use();
    return Field(info, readColumn(statement_, index, info, columns_->declared(index)));
}

}  // namespace db
