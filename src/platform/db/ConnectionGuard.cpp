#include "platform/db/ConnectionGuard.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <memory>

#include "platform/db/JetErrors.h"
#include "platform/db/JetSqlAdapter.h"
#include "platform/vb/Strings.h"

namespace db {

namespace {

// The pragmas the program runs: the layer's keys and checks, the table information it reads,
// the integrity check and the working copy's settings.
bool isProgramPragma(const char* name) {
    static constexpr std::string_view names[] = {"defer_foreign_keys", "foreign_key_check", "foreign_key_list",
                                                 "foreign_keys",       "integrity_check",   "journal_mode",
                                                 "quick_check",        "synchronous",       "table_info"};
    return name && std::any_of(std::begin(names), std::end(names),
                               [&](std::string_view known) { return vb::EqualText(known, name); });
}

// Functions that hand the engine a pointer or a library to run: never, in any statement.
bool isUnsafeFunction(const char* name) {
    return name && (vb::EqualText(name, "fts3_tokenizer") || vb::EqualText(name, "load_extension"));
}

bool writesMainDatabase(int action, const char* table, const char* database) {
    switch (action) {
    case SQLITE_UPDATE:
        // The table-information functions report their read of the schema as an update of it.
        if (table && (vb::EqualText(table, "sqlite_master") || vb::EqualText(table, "sqlite_schema"))) return false;
        [[fallthrough]];
    case SQLITE_INSERT:
    case SQLITE_DELETE:
    case SQLITE_CREATE_INDEX:
    case SQLITE_CREATE_TABLE:
    case SQLITE_CREATE_TRIGGER:
    case SQLITE_CREATE_VIEW:
    case SQLITE_DROP_INDEX:
    case SQLITE_DROP_TABLE:
    case SQLITE_DROP_TRIGGER:
    case SQLITE_DROP_VIEW:
    case SQLITE_ALTER_TABLE: return database && std::string_view(database) == "main";
    default: return false;
    }
}

std::string lowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

[[noreturn]] void refuse(std::string_view name, std::string_view why) {
    throw DbError(jet::StoredQueryRefused, jetErrorText(jet::StoredQueryRefused, name) + " (" + std::string(why) + ")");
}

}  // namespace

int guardConnection(sqlite3* connection, ConnectionGuard* guard) {
    int rc = sqlite3_db_config(connection, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_db_config(connection, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_db_config(connection, SQLITE_DBCONFIG_ENABLE_FTS3_TOKENIZER, 0, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_db_config(connection, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_enable_load_extension(connection, 0);
    if (guard) guard->connection_ = connection;
    if (rc == SQLITE_OK) rc = sqlite3_set_authorizer(connection, &ConnectionGuard::authorize, guard);
    return rc;
}

int ConnectionGuard::authorize(void* data, int action, const char* first, const char* second, const char* database,
                               const char*) {
    auto* guard = static_cast<ConnectionGuard*>(data);
    if (action == SQLITE_FUNCTION) {
        if (isUnsafeFunction(second)) return SQLITE_DENY;
        return guard && guard->storedQuery_ && !guard->harmless(second) ? SQLITE_DENY : SQLITE_OK;
    }
    if (guard && guard->storedQuery_)
        return action == SQLITE_SELECT || action == SQLITE_READ || action == SQLITE_RECURSIVE ? SQLITE_OK : SQLITE_DENY;
    const bool own = guard && guard->own_ > 0;
    switch (action) {
    case SQLITE_ATTACH:
    case SQLITE_DETACH: return own ? SQLITE_OK : SQLITE_DENY;
    case SQLITE_PRAGMA: return own || isProgramPragma(first) ? SQLITE_OK : SQLITE_DENY;
    default: return guard && guard->readOnly && writesMainDatabase(action, first, database) ? SQLITE_DENY : SQLITE_OK;
    }
}

bool ConnectionGuard::harmless(const char* function) {
    return function && harmless_.count(lowerAscii(function)) > 0;
}

void ConnectionGuard::requireReadOnlySelect(std::string_view name, const SqliteSql& statement) {
    if (statement.target.kind != StatementTarget::Kind::Select) refuse(name, "no es una consulta de selección");
    if (!statement.attachedFiles.empty()) refuse(name, "nombra otra base de datos");
    if (harmless_.empty()) {
        // A name is harmless when the engine marks every function of that name so.
        const Own reading(*this);
        sqlite3_stmt* list = nullptr;
        int rc = sqlite3_prepare_v2(connection_,
                                    "SELECT lower(name) FROM pragma_function_list GROUP BY lower(name) "
                                    "HAVING min(flags & ?1) <> 0",
                                    -1, &list, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_bind_int(list, 1, SQLITE_INNOCUOUS);
        if (rc == SQLITE_OK)
            while ((rc = sqlite3_step(list)) == SQLITE_ROW)
                harmless_.emplace(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
        sqlite3_finalize(list);
        if (rc != SQLITE_DONE) raiseFromSqlite(connection_, rc);
    }
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    storedQuery_ = true;
    const int rc =
        sqlite3_prepare_v2(connection_, statement.sql.c_str(), static_cast<int>(statement.sql.size()), &raw, &tail);
    storedQuery_ = false;
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> prepared(raw, sqlite3_finalize);
    if (rc != SQLITE_OK) {
        const std::string words = sqlite3_errmsg(connection_);
        // What the authorizer or the untrusted schema refused; any other fault is the engine's as ever.
        if ((rc & 0xff) == SQLITE_AUTH || words.rfind("not authorized", 0) == 0 || words.rfind("unsafe use of", 0) == 0)
            refuse(name, words);
        raiseFromSqlite(connection_, rc, statement.target);
    }
    const std::string_view rest(tail, static_cast<std::size_t>(statement.sql.c_str() + statement.sql.size() - tail));
    if (rest.find_first_not_of(" \t\n\v\f\r;") != std::string_view::npos) refuse(name, "tiene más de una instrucción");
    if (!raw || !sqlite3_stmt_readonly(raw) || sqlite3_stmt_isexplain(raw))
        refuse(name, "no es una consulta de sólo lectura");
}

}  // namespace db
