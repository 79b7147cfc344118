#pragma once
// Prepared statements of one connection kept for the texts that come again (the same bound
// statement for every record). A statement is taken out of the cache while it is in use, so
// two users of one text never share it, and handed back reset with its bindings cleared.
#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/db/JetErrors.h"

namespace db {

class ResultColumns;

// The result columns read for a statement, kept with it (see ResultColumns::of).
struct KeptColumns {
    std::shared_ptr<const ResultColumns> columns;
    int prepares = 0;  // the statement's re-prepare count when they were read
};

class StatementCache {
    struct Idle {
        sqlite3_stmt* statement = nullptr;
        bool trailing = false;    // text after the first statement
        std::uint64_t lastUse = 0;
        KeptColumns columns;
    };
    using Map = std::unordered_map<std::string, Idle>;

public:
    static constexpr std::size_t Capacity = 64;

    // A statement in use: handed back to its cache (or finalized) when released or destroyed.
    class Lease {
    public:
        Lease() = default;
        Lease(Lease&& other) noexcept { *this = std::move(other); }
        Lease& operator=(Lease&& other) noexcept;
        ~Lease() { release(); }

        sqlite3_stmt* get() const { return node_ ? node_.mapped().statement : nullptr; }
        explicit operator bool() const { return get() != nullptr; }
        // Whether the text held more than its first statement.
        bool trailing() const { return node_ && node_.mapped().trailing; }
        // The columns kept with the statement; only while it is held.
        KeptColumns& keptColumns() { return node_.mapped().columns; }
        void release();

    private:
        friend class StatementCache;
        StatementCache* cache_ = nullptr;  // none: finalized on release
        std::uint64_t generation_ = 0;
        Map::node_type node_;
    };

    StatementCache() = default;
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;
    ~StatementCache() { clear(); }

    // A statement of `sql`: the idle one of that text, or a new one. A failed prepare raises
    // the engine's error for `target`.
    Lease take(sqlite3* connection, const std::string& sql, const StatementTarget& target);
    // A statement of `sql` that is finalized on release, never kept.
    static Lease once(sqlite3* connection, const std::string& sql, const StatementTarget& target);

    // Finalizes the idle statements; those in use are finalized when they come back.
    void clear();
    // The same for good: nothing comes back into the cache after it.
    void close();

    std::size_t idleCount() const { return idle_.size(); }

private:
    static Map::node_type prepare(sqlite3* connection, const std::string& sql, const StatementTarget& target);
    void giveBack(Lease& lease);

    Map idle_;
    std::uint64_t generation_ = 0;
    std::uint64_t uses_ = 0;
    bool closed_ = false;
};

}  // namespace db
