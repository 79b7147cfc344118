/*
 * Lends prepared statements by SQL text and takes them back for the next use. take() marks an idle
 * slot busy or prepares a new one; releasing the lease leads to giveBack(), which resets the
 * statement and evicts an idle one when the map is over Capacity. The kept flag decides who
 * finalizes: the cache while it is true, the lease once it is false.
 */
#include "platform/db/StatementCache.h"

#include <algorithm>
#include <cctype>

namespace db {

namespace {

// Blanks and semicolons after the first statement do not count as more text, but a comment does: "
// ;" gives true, " -- x" gives false.
bool onlySeparators(std::string_view tail) {
    for (const char c : tail) {
        if (c == '\0') break;  // where SQLite stopped reading
        if (!std::isspace(static_cast<unsigned char>(c)) && c != ';') return false;
    }
    return true;
}

}  // namespace

StatementCache::Lease& StatementCache::Lease::operator=(Lease&& other) noexcept {
    if (this != &other) {
        // What this lease held goes back first; overwriting the pointers would leave its slot busy
        // for good.
        release();
        cache_ = other.cache_;
        slot_ = other.slot_;
        other.cache_ = nullptr;
        other.slot_ = nullptr;
    }
    return *this;
}

void StatementCache::Lease::release() {
    Slot* slot = slot_;
    if (!slot) return;
    // Cleared before the slot is handed on, so a second release, such as the destructor's, does
    // nothing.
    slot_ = nullptr;
    if (slot->kept) {
        cache_->giveBack(*slot);
    } else {
        sqlite3_finalize(slot->statement);
        delete slot;
    }
    cache_ = nullptr;
}

std::unique_ptr<StatementCache::Slot> StatementCache::prepare(sqlite3* connection, std::string_view sql,
                                                              const StatementTarget& target) {
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    // The text is read up to its given length; SQLite copies what it keeps.
    const int rc = sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()), &statement, &tail);
    if (rc != SQLITE_OK) raiseFromSqlite(connection, rc, target);
    auto slot = std::make_unique<Slot>();
    slot->statement = statement;
    const std::size_t used = tail ? static_cast<std::size_t>(tail - sql.data()) : sql.size();
    // For "SELECT 1; SELECT 2" the first statement uses 9 characters and " SELECT 2" remains, so
    // trailing is true.
    slot->trailing = !onlySeparators(sql.substr(std::min(used, sql.size())));
    return slot;
}

StatementCache::Lease StatementCache::own(std::unique_ptr<Slot> slot) {
    Lease lease;
    lease.slot_ = slot.release();
    return lease;
}

StatementCache::Lease StatementCache::take(sqlite3* connection, std::string_view sql, const StatementTarget& target,
                                           Bindings bindings) {
    if (closed_) return own(prepare(connection, sql, target));
    Slot* slot = nullptr;
    if (last_ && !last_->busy && *last_->text == sql) {
        slot = last_;
    } else {
        const auto found = slots_.find(sql);
        // A text already in use gets a statement of its own, finalized when it comes back.
        if (found != slots_.end() && found->second->busy) return own(prepare(connection, sql, target));
        if (found != slots_.end()) {
            slot = found->second.get();
        } else {
            auto made = prepare(connection, sql, target);
            made->kept = true;
            slot = made.get();
            // The slot points at its own key in the map; unordered_map nodes stay in place on a
            // rehash, so the pointer holds until the entry is erased.
            slot->text = &slots_.emplace(std::string(sql), std::move(made)).first->first;
        }
    }
    // sqlite3_reset keeps bindings, so a parameter the new taker leaves unbound would otherwise
    // still have its old value.
    if (slot->bindingsLeft && bindings == Bindings::Cleared) sqlite3_clear_bindings(slot->statement);
    slot->bindingsLeft = false;
    slot->busy = true;
    Lease lease;
    lease.cache_ = this;
    lease.slot_ = slot;
    return lease;
}

StatementCache::Lease StatementCache::once(sqlite3* connection, std::string_view sql, const StatementTarget& target) {
    return own(prepare(connection, sql, target));
}

void StatementCache::giveBack(Slot& slot) {
    sqlite3_reset(slot.statement);
    slot.bindingsLeft = true;
    slot.busy = false;
    slot.lastUse = ++uses_;
    last_ = &slot;
    // take() adds without a limit, so the map can exceed Capacity while many leases are out; each
    // return evicts at most one idle slot, the one with the lowest lastUse.
    if (slots_.size() <= Capacity) return;
    auto oldest = slots_.end();
    for (auto it = slots_.begin(); it != slots_.end(); ++it)
        if (!it->second->busy && (oldest == slots_.end() || it->second->lastUse < oldest->second->lastUse)) oldest = it;
    if (oldest == slots_.end()) return;
    // The slot just returned is itself the victim when it is the only idle one.
    if (oldest->second.get() == last_) last_ = nullptr;
    sqlite3_finalize(oldest->second->statement);
    slots_.erase(oldest);
}

void StatementCache::clear() {
    last_ = nullptr;
    for (auto& [sql, slot] : slots_) {
        if (slot->busy) {
            // Its lease finalizes it when it comes back.
            slot->kept = false;
            slot->text = nullptr;
            // Gives up ownership without deleting, because the lease still points at this slot.
            slot.release();
        } else {
            sqlite3_finalize(slot->statement);
        }
    }
    slots_.clear();
}

void StatementCache::close() {
    clear();
    closed_ = true;
}

std::size_t StatementCache::idleCount() const {
    std::size_t idle = 0;
    for (const auto& entry : slots_)
        if (!entry.second->busy) ++idle;
    return idle;
}

}  // namespace db
