#pragma once
// What a connection of the layer lets a database file do. A file in a folder that other
// accounts can write holds their data, never statements of theirs: every connection runs in the
// engine's defensive mode, does not trust the schema (views and triggers use only functions
// marked harmless), cannot load extensions, and has an authorizer that refuses recursive
// queries, ATTACH and DETACH but for the layer's own statements, the pragmas the program does
// not run, and the functions fts3_tokenizer and load_extension. Nor can what such a file holds
// make the program wait or swell: a value or row longer than the program itself writes is
// refused, and a statement whose run goes far past what the program's own statements take on a
// database of that size, in work or in rows, is interrupted.
#include <sqlite3.h>

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/db/JetErrors.h"

namespace db {

struct SqliteSql;

class ConnectionGuard {
public:
    // `readOnly`: changes to the main database are refused; attached ones (the files of IN
    // clauses) stay writable.
    explicit ConnectionGuard(bool readOnly = false) : readOnly_(readOnly) {}
    ConnectionGuard(const ConnectionGuard&) = delete;
    ConnectionGuard& operator=(const ConnectionGuard&) = delete;

    // While one lives, what the connection prepares and runs is the layer's own: the files it
    // attaches and detaches, and any pragma.
    class Own {
    public:
        explicit Own(ConnectionGuard& guard) : guard_(guard) { ++guard_.own_; }
        ~Own() { --guard_.own_; }
        Own(const Own&) = delete;
        Own& operator=(const Own&) = delete;

    private:
        ConnectionGuard& guard_;
    };

    // Raises unless the translated text of the stored query `name` is one statement that the
    // engine reads as a read-only SELECT (or a compound of SELECTs), using only functions harmless
    // in a view, as untrusted as a view's text. The refusal names the query and gives the
    // engine's words; nothing of the text runs.
    void requireReadOnlySelect(std::string_view name, const SqliteSql& statement);

    // Raises the failure `resultCode` of a step of `statement` as raiseFromSqlite does; a run the
    // guard stopped (too long, or a value too long) is told with the engine's words, naming the
    // stored queries (`storedQueries`, as the translation put them in) and views it reads.
    [[noreturn]] void raiseStepFailure(sqlite3_stmt* statement, int resultCode, const StatementTarget& target,
                                       const std::vector<std::string>& storedQueries);

private:
    friend int guardConnection(sqlite3* connection, ConnectionGuard* guard);
    static int authorize(void* guard, int action, const char* first, const char* second, const char* database,
                         const char* inner);
    static int progress(void* guard);
    static int traced(unsigned event, void* guard, void* statement, void* text);
    // Whether the engine marks every function of that name harmless in a view (read once).
    bool harmless(const char* function);
    // The views and triggers through which `statement` reads, in the order met.
    std::vector<std::string> viewsReadBy(sqlite3_stmt* statement);

    sqlite3* connection_ = nullptr;
    bool readOnly_;
    int own_ = 0;
    bool storedQuery_ = false;  // preparing a stored query's text for its check
    std::vector<std::string>* viewsMet_ = nullptr;  // while viewsReadBy prepares a statement again
    std::unordered_set<std::string> harmless_;  // lower-case names
    std::vector<std::string> met_;  // what the statement being prepared reads (see GuardRefusal::met)
    long long calls_ = 0;       // progress calls since the run began
    long long rows_ = 0;        // rows the run gave
    long long budget_ = 0;      // progress calls allowed, as last worked out
    long long rowsAllowed_ = 0; // rows allowed, as last worked out
};

// Sets the defences on a connection just opened and installs the authorizer of `guard`; without
// one, the connection gets the strictest rules (no file attached, no pragma beyond the program's)
// and no bound on a run's work. The guard must outlive the connection. SQLITE_OK, or the
// engine's failure.
int guardConnection(sqlite3* connection, ConnectionGuard* guard = nullptr);

// What the guard refused last on this thread, taken (raiseFromSqlite tells an SQLITE_AUTH
// failure by it): a change on a read-only connection, something the text of a view or trigger
// does (`source` names it), or a statement of its own.
struct GuardRefusal {
    enum class Kind { ReadOnlyChange, InSource, Statement };
    Kind kind = Kind::Statement;
    std::string what;    // "consulta recursiva", "PRAGMA writable_schema", "función fts3_tokenizer"...
    std::string source;  // the view or trigger
    std::vector<std::string> met;  // the tables, views and sources the statement read up to the refusal
};
std::optional<GuardRefusal> takeGuardRefusal();

}  // namespace db
