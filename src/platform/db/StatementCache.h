#pragma once
// Prepared statements of one connection kept for the texts that come again (the same bound
// statement for every record). A kept statement is marked in use while a lease holds it, so
// two users of one text never share it, and handed back reset. Its bindings are cleared when
// it is next taken, unless the taker binds every parameter anew.
#include <sqlite3.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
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
    struct Slot {
        sqlite3_stmt* statement = nullptr;
        bool trailing = false;  // text after the first statement
        bool busy = false;      // held by a lease
        bool kept = false;      // owned by the cache; else by the lease that holds it
        bool bindingsLeft = false;  // of its last use, which may point at values gone since
        std::uint64_t lastUse = 0;
        const std::string* text = nullptr;  // its key in the cache, while kept
        KeptColumns columns;
    };
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using Map = std::unordered_map<std::string, std::unique_ptr<Slot>, TextHash, std::equal_to<>>;

public:
    static constexpr std::size_t Capacity = 64;

    // A statement in use: handed back to its cache (or finalized) when released or destroyed.
    class Lease {
    public:
        Lease() = default;
        Lease(Lease&& other) noexcept { *this = std::move(other); }
        Lease& operator=(Lease&& other) noexcept;
        ~Lease() { release(); }

        sqlite3_stmt* get() const { return slot_ ? slot_->statement : nullptr; }
        explicit operator bool() const { return get() != nullptr; }
        // Whether the text held more than its first statement.
        bool trailing() const { return slot_ && slot_->trailing; }
        // The columns kept with the statement; only while it is held.
        KeptColumns& keptColumns() { return slot_->columns; }
        void release();

    private:
        friend class StatementCache;
        StatementCache* cache_ = nullptr;
        Slot* slot_ = nullptr;
    };

    StatementCache() = default;
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;
    ~StatementCache() { clear(); }

    // What the taker of a statement does with the bindings of its last use.
    enum class Bindings {
        Cleared,      // none are left: every parameter not bound reads NULL
        Overwritten,  // the taker binds every parameter before it steps the statement
    };
    // A statement of `sql`: the idle one of that text, or a new one. A failed prepare raises
    // the engine's error for `target`.
    Lease take(sqlite3* connection, std::string_view sql, const StatementTarget& target,
               Bindings bindings = Bindings::Cleared);
    // A statement of `sql` that is finalized on release, never kept.
    static Lease once(sqlite3* connection, std::string_view sql, const StatementTarget& target);

    // Finalizes the idle statements; those in use are finalized when they come back.
    void clear();
    // The same for good: nothing comes back into the cache after it.
    void close();

    std::size_t idleCount() const;

private:
    static std::unique_ptr<Slot> prepare(sqlite3* connection, std::string_view sql, const StatementTarget& target);
    static Lease own(std::unique_ptr<Slot> slot);
    void giveBack(Slot& slot);

    Map slots_;
    Slot* last_ = nullptr;  // the one given back last: the text of a run of records comes again
    std::uint64_t uses_ = 0;
    bool closed_ = false;
};

}  // namespace db
