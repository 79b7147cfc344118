#include "platform/db/ConnectionGuard.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <memory>
#include <utility>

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

// The longest row the program writes is a letter's in the documents database: two free texts of
// up to 65,000 characters each, about 520 KB in UTF-8. Longer values and rows are refused.
constexpr int LongestRow = 1 << 20;

// The most instructions a run may take per page of the databases it reads: the program's own
// heaviest statements take up to about 1,500 at 100,000 recipients (an ordered list of every
// recipient with its declarant's and person's names).
constexpr long long StepsPerPage = 4000;
// The most rows a run may give per page: a result of the program holds one row per record of a
// table at most, and the program's tables hold up to about 50 records a page (a table of three
// short columns about 120). A result streamed without end is stopped there, before its reader's
// memory swells.
constexpr long long RowsPerPage = 128;
// Instructions between two calls of the progress handler.
constexpr int StepsPerCall = 1000;
// The size a run's budget is worked out from at least, in pages: a database just made is small,
// and a statement that fills it holds up to the engine's page cache (2 MiB) before the file grows.
constexpr long long LeastPages = 1024;
// The page size of the program's databases (the engine's default).
constexpr long long PageBytes = 4096;

thread_local std::optional<GuardRefusal> lastRefusal;

int refused(GuardRefusal::Kind kind, std::string what, const char* inner) {
    lastRefusal = GuardRefusal{inner ? GuardRefusal::Kind::InSource : kind, std::move(what), inner ? inner : "", {}};
    return SQLITE_DENY;
}

void note(std::vector<std::string>& names, const char* name) {
    if (name && std::find(names.begin(), names.end(), name) == names.end()) names.emplace_back(name);
}

// What is refused, as the refusal tells it.
std::string actionText(int action, const char* first, const char* second) {
    switch (action) {
    case SQLITE_RECURSIVE: return "consulta recursiva";
    case SQLITE_PRAGMA: return std::string("PRAGMA ") + (first ? first : "");
    case SQLITE_ATTACH: return "ATTACH";
    case SQLITE_DETACH: return "DETACH";
    case SQLITE_FUNCTION: return std::string("función ") + (second ? second : "");
    default: return "no es una consulta de sólo lectura";
    }
}

// The pages of the files of every database of the connection (the main one and those attached),
// as their sizes on disk give them.
long long pagesOf(sqlite3* connection) {
    long long bytes = 0;
    for (int k = 0; const char* schema = sqlite3_db_name(connection, k); ++k) {
        if (k == 1) continue;  // the temporary database
        sqlite3_file* file = nullptr;
        sqlite3_int64 size = 0;
        if (sqlite3_file_control(connection, schema, SQLITE_FCNTL_FILE_POINTER, &file) == SQLITE_OK && file &&
            file->pMethods && file->pMethods->xFileSize(file, &size) == SQLITE_OK)
            bytes += size;
    }
    return bytes / PageBytes;
}

}  // namespace

std::optional<GuardRefusal> takeGuardRefusal() { return std::exchange(lastRefusal, std::nullopt); }

int guardConnection(sqlite3* connection, ConnectionGuard* guard) {
    int rc = sqlite3_db_config(connection, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_db_config(connection, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_db_config(connection, SQLITE_DBCONFIG_ENABLE_FTS3_TOKENIZER, 0, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_db_config(connection, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_enable_load_extension(connection, 0);
    sqlite3_limit(connection, SQLITE_LIMIT_LENGTH, LongestRow);
    if (guard) {
        guard->connection_ = connection;
        // A run is counted from its first step; the engine reports a trigger's start as a comment.
        if (rc == SQLITE_OK)
            rc = sqlite3_trace_v2(connection, SQLITE_TRACE_STMT | SQLITE_TRACE_ROW, &ConnectionGuard::traced, guard);
        sqlite3_progress_handler(connection, StepsPerCall, &ConnectionGuard::progress, guard);
    }
    if (rc == SQLITE_OK) rc = sqlite3_set_authorizer(connection, &ConnectionGuard::authorize, guard);
    return rc;
}

int ConnectionGuard::traced(unsigned event, void* data, void*, void* text) {
    auto& guard = *static_cast<ConnectionGuard*>(data);
    if (event == SQLITE_TRACE_ROW) {
        ++guard.rows_;
        return 0;
    }
    const char* sql = static_cast<const char*>(text);
    if (!(sql && sql[0] == '-' && sql[1] == '-')) {
        guard.calls_ = 0;
        guard.rows_ = 0;
        guard.met_.clear();
    }
    return 0;
}

int ConnectionGuard::progress(void* data) {
    auto& guard = *static_cast<ConnectionGuard*>(data);
    if (++guard.calls_ <= guard.budget_ && guard.rows_ <= guard.rowsAllowed_) return 0;
    // Worked out again only when a run reaches it: the files grow as the program and others write.
    const long long pages = std::max(pagesOf(guard.connection_), LeastPages);
    guard.budget_ = pages * (StepsPerPage / StepsPerCall);
    guard.rowsAllowed_ = pages * RowsPerPage;
    return guard.calls_ > guard.budget_ || guard.rows_ > guard.rowsAllowed_ ? 1 : 0;
}

int ConnectionGuard::authorize(void* data, int action, const char* first, const char* second, const char* database,
                               const char* inner) {
    using Kind = GuardRefusal::Kind;
    auto* guard = static_cast<ConnectionGuard*>(data);
    if (guard && guard->viewsMet_) {
        note(*guard->viewsMet_, inner);
        return SQLITE_OK;
    }
    // A refusal inside a view may name what the view holds (a common table expression): what was
    // read up to it tells the views.
    std::vector<std::string> none;
    std::vector<std::string>& met = guard ? guard->met_ : none;
    if (action == SQLITE_READ) note(met, first);
    note(met, inner);
    const auto refuse = [&] { return refused(Kind::Statement, actionText(action, first, second), inner); };
    if (action == SQLITE_RECURSIVE) {
        refuse();
        lastRefusal->met = std::exchange(met, {});
        return SQLITE_DENY;
    }
    if (action == SQLITE_FUNCTION)
        return isUnsafeFunction(second) || (guard && guard->storedQuery_ && !guard->harmless(second)) ? refuse()
                                                                                                       : SQLITE_OK;
    if (guard && guard->storedQuery_) return action == SQLITE_SELECT || action == SQLITE_READ ? SQLITE_OK : refuse();
    const bool own = guard && guard->own_ > 0;
    switch (action) {
    case SQLITE_ATTACH:
    case SQLITE_DETACH: return own ? SQLITE_OK : refuse();
    case SQLITE_PRAGMA: return own || isProgramPragma(first) ? SQLITE_OK : refuse();
    default:
        if (guard && guard->readOnly_ && writesMainDatabase(action, first, database)) {
            lastRefusal = GuardRefusal{Kind::ReadOnlyChange, {}, {}, {}};
            return SQLITE_DENY;
        }
        return SQLITE_OK;
    }
}

std::vector<std::string> ConnectionGuard::viewsReadBy(sqlite3_stmt* statement) {
    std::vector<std::string> views;
    const char* sql = sqlite3_sql(statement);
    if (!sql) return views;
    viewsMet_ = &views;
    sqlite3_stmt* again = nullptr;
    sqlite3_prepare_v2(connection_, sql, -1, &again, nullptr);
    sqlite3_finalize(again);
    viewsMet_ = nullptr;
    return views;
}

void ConnectionGuard::raiseStepFailure(sqlite3_stmt* statement, int resultCode, const StatementTarget& target,
                                       const std::vector<std::string>& storedQueries) {
    const int code = sqlite3_extended_errcode(connection_);
    if (code != SQLITE_INTERRUPT && code != SQLITE_TOOBIG) raiseFromSqlite(connection_, resultCode, target);
    const std::string words = sqlite3_errmsg(connection_);
    std::vector<std::string> names = storedQueries;
    for (auto& view : viewsReadBy(statement)) names.push_back(std::move(view));
    if (names.empty()) raiseJet(jet::Generic, words);
    std::string named;
    for (const auto& name : names) named += (named.empty() ? "'" : ", '") + name + "'";
    throw DbError(jet::Generic, "La consulta " + named + " de la base de datos se ha detenido: " + words);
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
        const auto refusal = takeGuardRefusal();
        if ((rc & 0xff) == SQLITE_AUTH && refusal) refuse(name, words + ": " + refusal->what);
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
