#pragma once
// A fresh database in a temporary folder with the schema a test gives.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/db/Database.h"
#include "support/TempDir.h"

namespace dbtest {

// The number of the DbError that `body` raises, 0 when it raises none.
template <class F>
long errorOf(F&& body) {
    try {
        body();
    } catch (const db::DbError& e) {
        return e.number();
    }
    return 0;
}

// What the failure of `body` says, empty when it raises none.
template <class F>
std::string failureOf(F&& body) {
    try {
        body();
    } catch (const vb::Error& e) {
        return e.description().empty() ? "?" : e.description();
    }
    return {};
}

class DbFixture : public ::testing::Test {
protected:
    std::string path(const std::string& name = "TEST.MDB") const { return dir_.file(name); }

    // Creates the file with `schema` (SQLite DDL, statements separated by ';') and opens it.
    std::unique_ptr<db::Database> make(const std::string& schema, const std::string& name = "TEST.MDB") {
        {
            auto created = db::Database::create(path(name));
            for (const auto& statement : split(schema)) created->execute(statement);
        }
        return db::Database::open(path(name));
    }

    static std::vector<std::string> split(const std::string& schema) {
        std::vector<std::string> out;
        std::string current;
        for (char c : schema) {
            if (c == ';') {
                if (current.find_first_not_of(" \n\t") != std::string::npos) out.push_back(current);
                current.clear();
            } else {
                current += c;
            }
        }
        if (current.find_first_not_of(" \n\t") != std::string::npos) out.push_back(current);
        return out;
    }

    testing_support::TempDir dir_;
};

}  // namespace dbtest
