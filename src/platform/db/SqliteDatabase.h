#pragma once
// The database of the layer over one SQLite file.
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/ColumnValues.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/JetSqlAdapter.h"
#include "platform/db/SidecarLock.h"

namespace db {

class SqliteDatabase final : public Database {
public:
    // Opens an existing file (see Database::open); `create` makes a new one first.
    SqliteDatabase(const std::string& path, OpenMode mode, bool create = false);
    ~SqliteDatabase() override;

    const std::string& path() const override { return path_; }
    OpenMode mode() const override { return mode_; }

    long execute(std::string_view sql, int options) override;
    long execute(std::string_view sql, const std::vector<Parameter>& parameters, int options) override;
    long recordsAffected() const override { return recordsAffected_; }

    std::unique_ptr<Recordset> openRecordset(std::string_view sqlOrName, int options) override;
    std::unique_ptr<Recordset> openRecordset(std::string_view sql, const std::vector<Parameter>& parameters,
                                             int options) override;

    std::unique_ptr<QueryDef> queryDef(std::string_view name) override;
    void createQueryDef(std::string_view name, std::string_view sql) override;
    void deleteQueryDef(std::string_view name) override;

    std::vector<std::string> tableNames() const override;
    std::vector<std::string> queryNames() const override;
    bool hasTable(std::string_view name) const override;
    bool hasQuery(std::string_view name) const override;
    TableDef tableDef(std::string_view name) const override;

    void beginTrans() override;
    void commitTrans() override;
    void rollback() override;
    bool transactionLost() const override;

    void close() override;
    bool isOpen() const override { return connection_ && connection_->open; }

    // SQLite statements of the program's own run as they stand (schema scripts of the catalogue
    // build), any pragma included.
    void executeNative(std::string_view sql);
    sqlite3* handle() const { return connection_->use(); }

    // The stored query with parameters of that name, if there is one.
    std::optional<ParameterisedQuery> parameterisedQuery(std::string_view name) const;
    // Raises unless the translated text of the stored query `name` is one read-only SELECT (see
    // ConnectionGuard::requireReadOnlySelect): what another account wrote there never runs as a
    // statement of its own.
    void requireReadOnlySelect(std::string_view name, const SqliteSql& statement) const;
    // Jet SQL with the values of the named parameters, ready to prepare.
    SqliteSql translate(std::string_view jet, const std::vector<std::string>& parameterNames) const;
    // Runs a translated action statement, all of it or nothing.
    long run(const SqliteSql& statement, const std::vector<vb::Variant>& values);
    long run(const SqliteSql& statement, const BoundValues& values);
    std::unique_ptr<Recordset> open(const SqliteSql& query, const BoundValues& values, int options);

    // Name of the table that keeps the stored queries with parameters.
    static constexpr const char* QueryTable = "MSysQueries";

private:
    enum class ObjectKind { None, Table, View, Parameterised };
    // The translation of the stored query with parameters of that name once it passed
    // requireReadOnlySelect, as the source of a statement takes it: translated once per text.
    std::optional<SqliteSql> checkedQuery(std::string_view name) const;
    mutable std::unordered_set<std::string> checkedSql_;  // translated texts that passed, as they run
    mutable std::unordered_set<std::string> checking_;    // upper-cased names of those under check
    ObjectKind kindOf(std::string_view name) const;

    // A statement text translated for one list of parameter names.
    struct Translation {
        std::string text;                // the Jet text
        std::vector<std::string> names;  // unbracketed, as the caller gave them
        SqliteSql statement;
        std::vector<std::size_t> order;  // for each bound value, the index of its name
        long missing = 0;                // statement parameters that no name gives
        std::string oneRowTable;         // upper-cased, for an INSERT of one row (see insertIsAtomic)
    };
    using TranslationPtr = std::shared_ptr<const Translation>;
    TranslationPtr translation(std::string_view jet, const std::vector<std::string>& parameterNames) const;
    TranslationPtr translation(std::string_view jet, const std::vector<Parameter>& parameters) const;
    TranslationPtr translateAndKeep(std::string_view jet, std::vector<std::string> parameterNames) const;
    // The values of the statement's parameters in binding order.
    static BoundValues valuesFor(const Translation& translation, const std::vector<Parameter>& parameters);
    // Whether an INSERT of one row may run without a savepoint of its own: inside a
    // transaction SQLite already leaves nothing of it behind when it fails.
    // `oneRowTable` is the upper-cased table of "INSERT INTO t [(...)] VALUES (...)", else empty.
    bool insertIsAtomic(const SqliteSql& statement, const std::string& oneRowTable);
    long run(const SqliteSql& statement, const BoundValues& values, const std::string& oneRowTable);
    bool readOnly() const { return mode_ == OpenMode::ReadOnly || mode_ == OpenMode::ExclusiveReadOnly; }
    // Parameter names of a statement whose unknown names Jet would take for parameters.
    std::vector<std::string> detectParameters(std::string_view jet) const;
    [[noreturn]] void raiseForeignKeyFailure(sqlite3_stmt* failed, const SqliteSql& statement);
    void detachAll();  // the files of IN clauses
    // Raises while the transaction is lost.
    void refuseIfTransactionLost() const;
    // Statements of the layer's own that leave the schema alone (transactions, the program's
    // pragmas), under the guard's ordinary rules.
    void control(std::string_view sql);
    // The same for one statement whose prepared form is kept.
    void stepKept(const std::string& sql);

    // Stored queries with parameters by upper-cased name, read in one go when first asked
    // for. This connection's own creation and deletion of a stored query, and a rollback,
    // drop it; the program's stored queries are not changed by other connections while it runs.
    mutable std::optional<std::unordered_map<std::string, ParameterisedQuery>> storedQueries_;
    // Translations of the statements last run (the same text with bound values comes again
    // and again), by text, dropped with the stored queries they may depend on.
    static constexpr std::size_t MaxTranslated = 512;
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    mutable std::unordered_map<std::string, std::vector<TranslationPtr>, TextHash, std::equal_to<>> translated_;
    mutable std::size_t translatedCount_ = 0;
    mutable TranslationPtr lastTranslated_;  // the one given last for a list of parameters
    // Tables without triggers or conflict clauses, by upper-cased name, found in the current
    // transaction (no other connection changes the schema while it holds its write lock).
    std::unordered_map<std::string, bool> plainTables_;
    void forgetStoredQueries();
    // Drops them when it goes, whatever the outcome of the change that holds it.
    struct ForgetStoredQueries {
        SqliteDatabase& database;
        ~ForgetStoredQueries() { database.forgetStoredQueries(); }
    };

    struct Attachment {
        std::string file;
        std::unique_ptr<SidecarLock> lock;
    };

    std::string path_;
    OpenMode mode_;
    ConnectionPtr connection_;
    SidecarLock lock_;
    std::vector<Attachment> attachments_;  // attached as jet_in1, jet_in2, ...
    long recordsAffected_ = 0;
    int transactionDepth_ = 0;
};

}  // namespace db
