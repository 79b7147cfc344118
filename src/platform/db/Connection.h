#pragma once
// The SQLite connection of one open database, shared with the recordsets and stored queries
// opened on it: they check that it is still open before they use it, and take their prepared
// statements from its cache.
#include <sqlite3.h>

#include <memory>

#include "platform/db/ConnectionGuard.h"
#include "platform/db/JetErrors.h"
#include "platform/db/StatementCache.h"

namespace db {

struct Connection {
    explicit Connection(bool readOnly) : guard(readOnly) {}

    sqlite3* handle = nullptr;
    bool open = false;
    ConnectionGuard guard;  // its authorizer's rules, for as long as the engine keeps the connection
    StatementCache statements;

    sqlite3* use() const {
        if (!open) raiseJet(jet::ObjectInvalid);
        return handle;
    }
};

using ConnectionPtr = std::shared_ptr<Connection>;

}  // namespace db
