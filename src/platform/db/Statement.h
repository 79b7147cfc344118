/*
 * Prepares one SQL text on construction and holds it for binding, stepping and reading. Callers
 * bind, call step() until it returns false and read columns while a row is there; reset() permits
 * another run and keeps the bindings. Failing result codes of prepare, bind and step go to
 * raiseFromSqlite with the target.
 */
#pragma once
// A prepared SQLite statement that finalizes itself; failures raise the engine's DbError.
#include <sqlite3.h>

#include <string>
#include <string_view>

#include "platform/db/JetErrors.h"

namespace db {

class Statement {
public:
    Statement(sqlite3* connection, std::string_view sql, StatementTarget target = {})
        : connection_(connection), target_(std::move(target)) {
        const int rc = sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
        // A throw here skips the destructor, but a failed prepare leaves stmt_ null, so nothing is
        // left to finalize.
        if (rc != SQLITE_OK) raiseFromSqlite(connection, rc, target_);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    sqlite3_stmt* get() const { return stmt_; }
    sqlite3* connection() const { return connection_; }

    void bind(int index, std::string_view text) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive this call.
        check(sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
    }
    void bind(int index, sqlite3_int64 value) { check(sqlite3_bind_int64(stmt_, index, value)); }

    // True while a row is there; false at the end.
    bool step() {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        raiseFromSqlite(connection_, rc, target_);
    }
    void reset() { sqlite3_reset(stmt_); }

    std::string text(int column) const {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        // NULL reads as an empty string. The byte count is asked after the text, so it measures
        // the UTF-8 form.
        return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
    }
    sqlite3_int64 integer(int column) const { return sqlite3_column_int64(stmt_, column); }

private:
    void check(int rc) {
        if (rc != SQLITE_OK) raiseFromSqlite(connection_, rc, target_);
    }

    sqlite3* connection_;
    sqlite3_stmt* stmt_ = nullptr;
    StatementTarget target_;
};

}  // namespace db
