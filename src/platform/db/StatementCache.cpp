#include "platform/db/StatementCache.h"

#include <algorithm>
#include <cctype>

namespace db {

namespace {

bool onlySeparators(const char* tail) {
    for (; tail && *tail; ++tail)
        if (!std::isspace(static_cast<unsigned char>(*tail)) && *tail != ';') return false;
    return true;
}

}  // namespace

StatementCache::Lease& StatementCache::Lease::operator=(Lease&& other) noexcept {
    if (this != &other) {
        release();
        cache_ = other.cache_;
        generation_ = other.generation_;
        node_ = std::move(other.node_);
        other.cache_ = nullptr;
    }
    return *this;
}

void StatementCache::Lease::release() {
    if (!node_) return;
    if (cache_) cache_->giveBack(*this);
    if (node_) sqlite3_finalize(node_.mapped().statement);
    node_ = {};
    cache_ = nullptr;
}

StatementCache::Map::node_type StatementCache::prepare(sqlite3* connection, const std::string& sql,
                                                       const StatementTarget& target) {
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(connection, sql.c_str(), static_cast<int>(sql.size()), &statement, &tail);
    if (rc != SQLITE_OK) raiseFromSqlite(connection, rc, target);
    Map scratch;
    return scratch.extract(scratch.emplace(sql, Idle{statement, !onlySeparators(tail), 0, {}}).first);
}

StatementCache::Lease StatementCache::take(sqlite3* connection, const std::string& sql, const StatementTarget& target) {
    Lease lease;
    if (const auto found = idle_.find(sql); found != idle_.end()) lease.node_ = idle_.extract(found);
    else lease.node_ = prepare(connection, sql, target);
    lease.cache_ = this;
    lease.generation_ = generation_;
    return lease;
}

StatementCache::Lease StatementCache::once(sqlite3* connection, const std::string& sql, const StatementTarget& target) {
    Lease lease;
    lease.node_ = prepare(connection, sql, target);
    return lease;
}

void StatementCache::giveBack(Lease& lease) {
    // A statement of a text that is already there, or taken before the cache was cleared,
    // is finalized by the lease.
    Idle& idle = lease.node_.mapped();
    if (closed_ || lease.generation_ != generation_ || !idle.statement) return;
    sqlite3_reset(idle.statement);
    sqlite3_clear_bindings(idle.statement);
    idle.lastUse = ++uses_;
    auto inserted = idle_.insert(std::move(lease.node_));
    if (!inserted.inserted) {
        lease.node_ = std::move(inserted.node);
        return;
    }
    if (idle_.size() > Capacity) {
        const auto oldest = std::min_element(idle_.begin(), idle_.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        sqlite3_finalize(oldest->second.statement);
        idle_.erase(oldest);
    }
}

void StatementCache::clear() {
    for (auto& [sql, idle] : idle_) sqlite3_finalize(idle.statement);
    idle_.clear();
    ++generation_;
}

void StatementCache::close() {
    clear();
    closed_ = true;
}

}  // namespace db
