#pragma once
// What a connection of the layer lets a database file do. A file in a folder that other
// accounts can write holds their data, never statements of theirs: every connection runs in the
// engine's defensive mode, does not trust the schema (views and triggers use only functions
// marked harmless), cannot load extensions, and has an authorizer that refuses ATTACH and DETACH
// but for the layer's own statements, the pragmas the program does not run, and the functions
// fts3_tokenizer and load_extension.
#include <string>
#include <string_view>
#include <unordered_set>

struct sqlite3;

namespace db {

struct SqliteSql;

class ConnectionGuard {
public:
    ConnectionGuard() = default;
    ConnectionGuard(const ConnectionGuard&) = delete;
    ConnectionGuard& operator=(const ConnectionGuard&) = delete;

    // Changes to the main database are refused; attached ones (the files of IN clauses) stay writable.
    bool readOnly = false;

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

private:
    friend int guardConnection(sqlite3* connection, ConnectionGuard* guard);
    static int authorize(void* guard, int action, const char* first, const char* second, const char* database,
                         const char* inner);
    // Whether the engine marks every function of that name harmless in a view (read once).
    bool harmless(const char* function);

    sqlite3* connection_ = nullptr;
    int own_ = 0;
    bool storedQuery_ = false;  // preparing a stored query's text for its check
    std::unordered_set<std::string> harmless_;  // lower-case names
};

// Sets the defences on a connection just opened and installs the authorizer of `guard`; without
// one, the connection gets the strictest rules (no file attached, no pragma beyond the program's).
// The guard must outlive the connection. SQLITE_OK, or the engine's failure.
int guardConnection(sqlite3* connection, ConnectionGuard* guard = nullptr);

}  // namespace db
