/*
 * Opens a SQLite file behind a lock file and runs Jet-style SQL against it. Text goes through
 * translation, which keeps its results by text and parameter names, and then either to run, which
 * executes a statement, or to open, which builds a recordset on the shared connection. Queries
 * stored by name come in during translation through checkedQuery. Transactions nest as savepoints
 * counted by transactionDepth_, which also decides when attached files are let go. Changes to the
 * schema or to stored queries must drop what is kept from them: statements, translations,
 * plainTables_ and storedQueries_.
 */
#include "platform/db/SqliteDatabase.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/db/ColumnValues.h"
#include "platform/db/EngineFile.h"
#include "platform/db/ForwardRecordset.h"
#include "platform/db/JetErrors.h"
#include "platform/db/ScrollableRecordset.h"
#include "platform/db/SqlFunctions.h"
#include "platform/db/Statement.h"
#include "platform/db/StoredQuery.h"
#include "platform/vb/Collection.h"
#include "platform/vb/Strings.h"

namespace db {

namespace {

constexpr const char* kTransactionLost =
    "La transacción se ha anulado por un error del motor de base de datos; no se ha guardado ninguno de sus cambios.";

// How long SQLite goes on trying for a lock that another connection holds before a call ends as
// busy.
constexpr int BusyTimeoutMs = 5000;

bool isInternalTable(std::string_view name) {
    auto startsWith = [&](std::string_view prefix) {
        return name.size() >= prefix.size() && vb::EqualText(name.substr(0, prefix.size()), prefix);
    };
    return startsWith("sqlite_") || startsWith("MSys");
}

// A plain or bracketed name rather than a statement.
bool isObjectName(std::string_view text) {
    // A closing bracket inside means more than one name: [a] + [b] begins and ends with brackets
    // but is not a name.
    if (text.size() >= 2 && text.front() == '[' && text.back() == ']')
        return text.substr(1, text.size() - 2).find(']') == std::string_view::npos;
    if (text.empty()) return false;
    for (unsigned char c : text)
        if (!(std::isalnum(c) || c == '_' || c >= 0x80)) return false;
    return true;
}

// Trailing semicolons go too, because callers put the text inside other SQL, such as the
// parentheses of ScrollableRecordset, where one would end the statement early. The view looks into
// the caller's text.
std::string_view trimmedView(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && (std::isspace(static_cast<unsigned char>(s.back())) || s.back() == ';')) s.remove_suffix(1);
    return s;
}

std::string trimmed(std::string_view s) { return std::string(trimmedView(s)); }

std::string bracketed(std::string_view name) { return "[" + std::string(name) + "]"; }

// The SELECT of "CREATE VIEW name AS SELECT ...".
std::string viewBody(const std::string& createSql) {
    std::size_t i = 0;
    // Takes a quoted name as one word, quotes included, so neither [Sales AS Of] nor [AS] is taken
    // for the keyword.
    const auto word = [&] {
        while (i < createSql.size() && std::isspace(static_cast<unsigned char>(createSql[i]))) ++i;
        const std::size_t start = i;
        if (i < createSql.size() && (createSql[i] == '[' || createSql[i] == '"' || createSql[i] == '`')) {
            const char close = createSql[i] == '[' ? ']' : createSql[i];
            i = createSql.find(close, i + 1);
            i = i == std::string::npos ? createSql.size() : i + 1;
        } else {
            while (i < createSql.size() && !std::isspace(static_cast<unsigned char>(createSql[i]))) ++i;
        }
        return vb::UCase(createSql.substr(start, i - start));
    };
    while (i < createSql.size()) {
        if (word() == "AS") break;
    }
    // Without an AS the loop ends at the end of the text and the body is empty.
    return trimmed(std::string_view(createSql).substr(std::min(i, createSql.size())));
}

// Undoes the join with line breaks that createQueryDef stores; an empty text gives no names.
std::vector<std::string> splitNames(const std::string& joined) {
    std::vector<std::string> out;
    for (auto& part : vb::Split(joined, "\n"))
        if (!part.empty()) out.push_back(part);
    return out;
}

}  // namespace

SqliteDatabase::SqliteDatabase(const std::string& path, OpenMode mode, bool create) : path_(path), mode_(mode) {
    std::error_code ec;
    if (create) {
        if (std::filesystem::exists(path, ec)) raiseJet(jet::DatabaseExists);
    } else if (!std::filesystem::is_regular_file(path, ec)) {
        raiseJet(jet::FileNotFound, path);
    }
    const bool exclusive = mode == OpenMode::Exclusive || mode == OpenMode::ExclusiveReadOnly;
    try {
        // The lock comes before the engine opens the file, so an exclusive holder elsewhere is met
        // first. The FileInUse raised here passes through the first handler unchanged; the second
        // is for a lock file that could not be opened.
        if (!lock_.acquire(path, exclusive ? SidecarLock::Kind::Exclusive : SidecarLock::Kind::Shared))
            raiseJet(jet::FileInUse, path);
    } catch (const DbError&) {
        throw;
    } catch (const vb::Error& e) {
        // A folder where no lock file can be made (an installed catalogue) is read as it is;
        // otherwise what kept the lock file from being opened is told, naming it.
        if (!readOnly()) {
            if (const auto link = refusedLink(path)) throw *link;
            throw DbError(e.number(), e.description() + ": " + SidecarLock::lockPathFor(path));
        }
    }
    takeRefusedOpen();  // what the engine refuses from here on is this open's

    sqlite3* handle = nullptr;
    // A connection and its statements are only ever used by the thread that opened it.
    constexpr int ThreadFlags = SQLITE_OPEN_NOMUTEX;
    // A read-only open also tries read-write first and falls back to read-only when that fails.
    // The mode the caller asked for still reaches the Connection through readOnly().
    int rc = openEngineFile(path, &handle, SQLITE_OPEN_READWRITE | ThreadFlags | (create ? SQLITE_OPEN_CREATE : 0));
    if (rc != SQLITE_OK && readOnly()) {
        // SQLite can hand out a handle even when opening fails, so it is closed before the next
        // try.
        sqlite3_close(handle);
        handle = nullptr;
        rc = openEngineFile(path, &handle, SQLITE_OPEN_READONLY | ThreadFlags);
    }
    if (rc != SQLITE_OK) {
        sqlite3_close(handle);
        lock_.release();
        if (const auto link = refusedLink(path)) throw *link;
        if (const auto beside = refusedBeside(path)) throw *beside;
        // The low byte of an extended code is its primary code: 266, a failed read, gives 10,
        // which is SQLITE_IOERR.
        raiseJet((rc & 0xff) == SQLITE_IOERR ? jet::DiskIO : jet::CannotOpen, path);
    }
    connection_ = std::make_shared<Connection>(readOnly());
    connection_->handle = handle;
    connection_->open = true;
    sqlite3_extended_result_codes(handle, 1);
    sqlite3_busy_timeout(handle, BusyTimeoutMs);
    registerSqlFunctions(handle);
    try {
        if (const int guarded = guardConnection(handle, &connection_->guard); guarded != SQLITE_OK)
            raiseFromSqlite(handle, guarded);
        // SQLite leaves foreign keys unchecked unless a connection asks for them, and ignores the
        // request inside a transaction, so it is made before any can begin.
        control("PRAGMA foreign_keys = ON");
        // Opening reads nothing of the content. This first query makes SQLite read the header and
        // schema, so a file that is no database fails here and not at the caller's first
        // statement.
        control("SELECT count(*) FROM sqlite_schema");
    } catch (const DbError& e) {
        // The destructor does not run for an object whose constructor throws, so the handle and
        // lock are let go here.
        close();
        // A file beside the database that the engine could not take (its journal, its log) is
        // told as what it is.
        if (const auto beside = refusedBeside(path)) throw *beside;
        // Named as the caller named it.
        if (e.number() == jet::UnrecognizedFormat || e.number() == jet::Corrupt) raiseJet(e.number(), path);
        throw;
    }
}

SqliteDatabase::~SqliteDatabase() { close(); }

void SqliteDatabase::close() {
    if (connection_ && connection_->open) {
        // Cleared first, so a second close does not touch the handle again.
        connection_->open = false;
        // A transaction still open is undone now: the close itself waits for the recordsets
        // still open, and until then the transaction would keep every writer out.
        if (transactionDepth_ > 0) sqlite3_exec(connection_->handle, "ROLLBACK", nullptr, nullptr, nullptr);
        connection_->statements.close();
        sqlite3_close_v2(connection_->handle);  // recordsets still open keep it until they finish
    }
    // Each attachment owns the lock of its file, so clearing the list lets those locks go along
    // with the main one below.
    attachments_.clear();
    lock_.release();
    transactionDepth_ = 0;
}

// Hands the text to SQLite untranslated. Kept statements and the answers in plainTables_ are
// dropped beforehand, so they are gone even if the text fails halfway.
void SqliteDatabase::executeNative(std::string_view sql) {
    connection_->use();
    connection_->statements.clear();  // the text may change the schema
    plainTables_.clear();
    const ConnectionGuard::Own own(connection_->guard);
    control(sql);
}

// Takes several statements in one text, as rollback needs. It does not look for a lost
// transaction; callers that must refuse one ask first.
void SqliteDatabase::control(std::string_view sql) {
    sqlite3* db = connection_->use();
    const std::string text(sql);
    const int rc = sqlite3_exec(db, text.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) raiseFromSqlite(db, rc);
}

// For short texts without values that come again with each statement, such as the savepoint of
// run: they stay prepared between uses.
void SqliteDatabase::stepKept(const std::string& sql) {
    sqlite3* db = connection_->use();
    const StatementCache::Lease statement = connection_->statements.take(db, sql, {});
    const int rc = sqlite3_step(statement.get());
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) raiseFromSqlite(db, rc);
}

namespace {

// A parameter's name without its brackets, as unbracket() gives it.
std::string_view unbracketedView(std::string_view name) {
    if (name.size() >= 2 && name.front() == '[' && name.back() == ']') name = name.substr(1, name.size() - 2);
    return name;
}

std::vector<std::string> namesOf(const std::vector<Parameter>& parameters) {
    std::vector<std::string> names;
    names.reserve(parameters.size());
    for (const auto& p : parameters) names.push_back(unbracket(p.name));
    return names;
}

// Names are compared in order and with their case, since the order of a Translation holds
// positions in exactly this list.
bool sameNames(const std::vector<std::string>& kept, const std::vector<std::string>& names) { return kept == names; }

bool sameNames(const std::vector<std::string>& kept, const std::vector<Parameter>& parameters) {
    if (kept.size() != parameters.size()) return false;
    for (std::size_t k = 0; k < kept.size(); ++k) {
        const std::string_view name = unbracketedView(parameters[k].name);
        if (kept[k].size() != name.size() || !vb::sameBytes(kept[k].data(), name.data(), name.size())) return false;
    }
    return true;
}

std::size_t skipBlanks(std::string_view sql, std::size_t i) {
    while (i < sql.size() && std::isspace(static_cast<unsigned char>(sql[i]))) ++i;
    return i;
}

// The word at `i` if it is `word` (any case); the position after it, or npos.
std::size_t afterWord(std::string_view sql, std::size_t i, std::string_view word) {
    // i must not be beyond the end, or the unsigned subtraction would wrap; callers therefore test
    // for npos before they pass a position on.
    if (sql.size() - i < word.size() || !vb::EqualText(sql.substr(i, word.size()), word)) return std::string_view::npos;
    const std::size_t end = i + word.size();
    // The word must end here: INTOX is not INTO, while VALUES( is accepted because a bracket ends
    // the word.
    if (end < sql.size() && (std::isalnum(static_cast<unsigned char>(sql[end])) || sql[end] == '_' ||
                             static_cast<unsigned char>(sql[end]) >= 0x80))
        return std::string_view::npos;
    return end;
}

// The position after the group that opens at `i` with "(", quotes and brackets inside; npos
// if it does not close.
std::size_t afterGroup(std::string_view sql, std::size_t i) {
    int depth = 0;
    for (; i < sql.size(); ++i) {
        const char c = sql[i];
        if (c == '\'' || c == '"' || c == '[' || c == '`') {
            const char close = c == '[' ? ']' : c;
            // Quoted text is jumped over, so the bracket in (1, ')') does not close the group. A
            // doubled quote reads as two strings side by side, which comes to the same end.
            i = sql.find(close, i + 1);
            if (i == std::string_view::npos) return i;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')' && --depth == 0) {
            return i + 1;
        }
    }
    return std::string_view::npos;
}

// The table of "INSERT INTO t [(columns)] VALUES (...)", one row and nothing after it; empty
// for any other statement.
std::string insertedTable(std::string_view sql) {
    constexpr auto npos = std::string_view::npos;
    // INSERT OR REPLACE stops here, as INTO must follow at once; its table stays empty and run
    // keeps its savepoint.
    std::size_t i = afterWord(sql, skipBlanks(sql, 0), "INSERT");
    if (i != npos) i = afterWord(sql, skipBlanks(sql, i), "INTO");
    if (i == npos) return {};
    i = skipBlanks(sql, i);
    const std::size_t nameStart = i;
    if (i < sql.size() && sql[i] == '[') {
        i = sql.find(']', i);
        if (i == npos) return {};
        ++i;
    } else {
        while (i < sql.size() && (std::isalnum(static_cast<unsigned char>(sql[i])) || sql[i] == '_' ||
                                  static_cast<unsigned char>(sql[i]) >= 0x80))
            ++i;
    }
    const std::string table = unbracket(sql.substr(nameStart, i - nameStart));
    if (table.empty()) return {};
    i = skipBlanks(sql, i);
    if (i < sql.size() && sql[i] == '(') {
        i = afterGroup(sql, i);
        if (i == npos) return {};
    }
    i = afterWord(sql, skipBlanks(sql, i), "VALUES");
    if (i == npos) return {};
    i = skipBlanks(sql, i);
    if (i >= sql.size() || sql[i] != '(') return {};
    i = afterGroup(sql, i);
    if (i == npos) return {};
    while (i < sql.size() && (std::isspace(static_cast<unsigned char>(sql[i])) || sql[i] == ';')) ++i;
    // Anything left over gives the empty answer: a second row, as in VALUES (1), (2), or a clause
    // after the values.
    return i == sql.size() ? table : std::string();
}

}  // namespace

SqliteDatabase::TranslationPtr SqliteDatabase::translation(std::string_view jet,
                                                           const std::vector<std::string>& parameterNames) const {
    // One text can be kept several times, once for each list of parameter names, because the names
    // decide which words are parameters.
    if (const auto found = translated_.find(jet); found != translated_.end())
        for (const auto& kept : found->second)
            if (sameNames(kept->names, parameterNames)) return kept;
    return translateAndKeep(jet, parameterNames);
}

SqliteDatabase::TranslationPtr SqliteDatabase::translation(std::string_view jet,
                                                           const std::vector<Parameter>& parameters) const {
    // The statement of a run of records comes again and again: its text is compared, not hashed.
    if (lastTranslated_ && lastTranslated_->text == jet && sameNames(lastTranslated_->names, parameters))
        return lastTranslated_;
    if (const auto found = translated_.find(jet); found != translated_.end())
        for (const auto& kept : found->second)
            if (sameNames(kept->names, parameters)) return lastTranslated_ = kept;
    return lastTranslated_ = translateAndKeep(jet, namesOf(parameters));
}

SqliteDatabase::TranslationPtr SqliteDatabase::translateAndKeep(std::string_view jet,
                                                                std::vector<std::string> parameterNames) const {
    JetContext context;
    context.parameterNames = parameterNames;
    // Called by translateJet for names it meets, which can lead back into this method for the text
    // of a stored query.
    context.storedQuery = [this](std::string_view name) { return checkedQuery(name); };
    auto made = std::make_shared<Translation>();
    made->statement = translateJet(jet, context);
    for (const auto& name : made->statement.parameters) {
        // Turns the statement's parameters into positions in the caller's list: with names a, b
        // and a statement using b, a, c, order is 1, 0 and missing is 1. valuesFor raises on
        // missing before order is used.
        const auto found = std::find_if(parameterNames.begin(), parameterNames.end(),
                                        [&](const std::string& n) { return vb::EqualText(n, name); });
        if (found == parameterNames.end()) ++made->missing;
        else made->order.push_back(static_cast<std::size_t>(found - parameterNames.begin()));
    }
    made->names = std::move(parameterNames);
    made->text = std::string(jet);
    // Upper case makes the name a key for plainTables_ whatever its spelling in the statement.
    if (made->statement.target.kind == StatementTarget::Kind::Insert)
        made->oneRowTable = vb::UCase(insertedTable(made->statement.sql));
    // At the limit everything is dropped at once. Callers hold shared pointers, so a translation
    // in use lives on.
    if (translatedCount_ >= MaxTranslated) {
        lastTranslated_.reset();
        translated_.clear();
        translatedCount_ = 0;
    }
    // Looked up only now: translating may have added entries or emptied the map through
    // checkedQuery, and a reference taken earlier could have gone stale.
    auto& kept = translated_[std::string(jet)];
    kept.push_back(made);
    ++translatedCount_;
    return made;
}

SqliteSql SqliteDatabase::translate(std::string_view jet, const std::vector<std::string>& parameterNames) const {
    return translation(jet, parameterNames)->statement;
}

BoundValues SqliteDatabase::valuesFor(const Translation& translation, const std::vector<Parameter>& parameters) {
    if (translation.missing > 0) raiseJet(jet::TooFewParameters, std::to_string(translation.missing));
    return BoundValues(parameters, translation.order);
}

long SqliteDatabase::execute(std::string_view sql, int options) { return execute(sql, {}, options); }

long SqliteDatabase::execute(std::string_view sql, const std::vector<Parameter>& parameters, int) {
    // Every statement runs as a whole or not at all, with or without the fail-on-error option:
    // a half-applied statement is never wanted.
    const TranslationPtr translated = translation(sql, parameters);
    if (translated->statement.target.kind == StatementTarget::Kind::Select) raiseJet(jet::SelectNotExecutable);
    return run(translated->statement, valuesFor(*translated, parameters), translated->oneRowTable);
}

bool SqliteDatabase::transactionLost() const {
    // SQLite undoes the whole transaction on some failures (a full disk, an I/O error, lack of
    // memory), whichever statement met them, and goes back to autocommit: what followed would
    // run and be kept statement by statement.
    return transactionDepth_ > 0 && sqlite3_get_autocommit(connection_->handle) != 0;
}

void SqliteDatabase::refuseIfTransactionLost() const {
    if (transactionLost()) raiseJet(jet::Generic, kTransactionLost);
}

long SqliteDatabase::run(const SqliteSql& statement, const std::vector<vb::Variant>& values) {
    return run(statement, BoundValues(values));
}

long SqliteDatabase::run(const SqliteSql& statement, const BoundValues& values) {
    // Callers that come without a Translation have the table worked out here on each run.
    const std::string oneRowTable =
        statement.target.kind == StatementTarget::Kind::Insert ? vb::UCase(insertedTable(statement.sql)) : std::string();
    return run(statement, values, oneRowTable);
}

// Attaches the files the statement names, sets a savepoint where one is needed, then prepares,
// binds and steps it. On failure the inner handler undoes the statement and the outer one clears
// up the attachments, so the caller gets the first error with the database as it was before the
// statement.
long SqliteDatabase::run(const SqliteSql& statement, const BoundValues& values, const std::string& oneRowTable) {
    sqlite3* db = connection_->use();
    refuseIfTransactionLost();

    // Databases named by IN clauses, attached for this statement only; inside a transaction
    // they stay attached (and locked) until it ends, as SQLite cannot detach them before.
    auto detachUnlessInTransaction = [&] {
        // Autocommit is on only outside a transaction, so this is the test for whether detaching
        // is possible.
        if (sqlite3_get_autocommit(db) != 0) detachAll();
    };
    // Statements other than INSERT, UPDATE and DELETE may change the schema.
    auto forgetStatementsAfterOther = [&] {
        if (statement.target.kind == StatementTarget::Kind::Other) {
            connection_->statements.clear();
            plainTables_.clear();
        }
    };
    try {
        for (std::size_t k = 0; k < statement.attachedFiles.size(); ++k) {
            const std::string& file = statement.attachedFiles[k];
            // The place in the list fixes the alias. If this transaction already attached A as the
            // first file, a statement whose first file is B cannot run in it, as its SQL would
            // read A under that alias.
            if (k < attachments_.size()) {
                // Attached by an earlier statement of this transaction.
                if (attachments_[k].file != file) raiseJet(jet::NotSupported);
                continue;
            }
            std::error_code ec;
            if (!std::filesystem::is_regular_file(file, ec)) raiseJet(jet::FileNotFound, file);
            auto lock = std::make_unique<SidecarLock>();
            try {
                // Another holder in conflict stops the statement. Where no lock file can be made,
                // the file is attached without one.
                if (!lock->acquire(file, SidecarLock::Kind::Shared)) raiseJet(jet::FileInUse, file);
            } catch (const DbError&) {
                throw;
            } catch (const vb::Error&) {
            }
            const ConnectionGuard::Own own(connection_->guard);
            Statement attach(db, "ATTACH DATABASE ?1 AS " + attachedAlias(k + 1));
            attach.bind(1, enginePath(file));  // opened as the main file is, without following a link
            try {
                attach.step();
            } catch (const DbError& e) {
                if (e.number() != jet::CannotOpen) throw;
                if (const auto link = refusedLink(file)) throw *link;
                raiseJet(jet::CannotOpen, file);  // named as the caller named it
            }
            // Recorded only after the attach has worked; until then the lock belongs to this block
            // and is let go if anything raises.
            attachments_.push_back({file, std::move(lock)});
            connection_->statements.clear();
        }

        // The savepoint that undoes what a failing statement did, unless SQLite leaves nothing
        // of it behind by itself; the foreign-key report takes it after the failure.
        bool guarded = !insertIsAtomic(statement, oneRowTable);
        if (guarded) stepKept("SAVEPOINT jet_statement");
        try {
            // Bound statements come again with other values: theirs is kept for the next time.
            const bool keep = !values.empty() && statement.attachedFiles.empty();
            StatementCache::Lease prepared =
                keep ? connection_->statements.take(db, statement.sql, statement.target,
                                                    StatementCache::Bindings::Overwritten)
                     : StatementCache::once(db, statement.sql, statement.target);
            sqlite3_stmt* raw = prepared.get();
            // One statement for each call: an empty text prepares to nothing, and text after the
            // first statement is refused instead of being left out unnoticed.
            if (!raw || prepared.trailing()) raiseJet(jet::SyntaxError, statement.sql);
            int rc;
            // A value for every parameter overwrites those of the statement's last use; with
            // fewer values, the parameters left read NULL.
            if (values.size() < static_cast<std::size_t>(sqlite3_bind_parameter_count(raw))) sqlite3_clear_bindings(raw);
            values.bindTo(raw, true);  // the values outlive the step
            // Rows a statement gives back are passed over; it has to be stepped to its end for all
            // its work to be done.
            while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
            }
            if (rc != SQLITE_DONE && sqlite3_extended_errcode(db) == SQLITE_CONSTRAINT_FOREIGNKEY) {
                // raiseForeignKeyFailure goes back to a savepoint of this name, so one must exist
                // even where the insert ran without it. Setting guarded makes the handler below
                // take it off again.
                if (!guarded) {
                    stepKept("SAVEPOINT jet_statement");
                    guarded = true;
                }
                raiseForeignKeyFailure(raw, statement);
            }
            if (rc != SQLITE_DONE) connection_->guard.raiseStepFailure(raw, rc, statement.target, statement.storedQueries);
            recordsAffected_ = sqlite3_changes(db);
            prepared.release();
            if (guarded) stepKept("RELEASE jet_statement");
        } catch (...) {
            // ROLLBACK TO leaves the savepoint in place, so RELEASE has to follow. The result is
            // not looked at: if SQLite has already undone the whole transaction there is no
            // savepoint left, and the first error is the one to report. The prepared statement has
            // gone back by now, as it lives inside the try.
            if (guarded) sqlite3_exec(db, "ROLLBACK TO jet_statement; RELEASE jet_statement", nullptr, nullptr, nullptr);
            throw;
        }
    } catch (...) {
        // Needed after a failure too, since statements kept during the run may rest on a schema
        // that has just been undone.
        forgetStatementsAfterOther();
        detachUnlessInTransaction();
        throw;
    }
    forgetStatementsAfterOther();
    detachUnlessInTransaction();
    return recordsAffected_;
}

bool SqliteDatabase::insertIsAtomic(const SqliteSql& statement, const std::string& oneRowTable) {
    // One row into a table without triggers or conflict clauses: every value and check is
    // worked out before anything is written, so a failure leaves nothing behind. Only inside a
    // transaction, whose write lock keeps the schema read here as it is; outside one the
    // savepoint costs little beside the commit.
    if (transactionDepth_ == 0 || readOnly() || statement.target.kind != StatementTarget::Kind::Insert ||
        !statement.attachedFiles.empty() || oneRowTable.empty())
        return false;
    // The answer is kept until the schema may change: beginTrans, executeNative,
    // forgetStoredQueries and statements of kind Other clear it.
    if (const auto found = plainTables_.find(oneRowTable); found != plainTables_.end()) return found->second;
    sqlite3* db = connection_->use();
    // Adds four counts: triggers on the table and the word CONFLICT in its definition, each in the
    // main and the temporary schema. Only a sum of 0 makes the table plain. The word may also
    // stand in a column name; that costs a savepoint and nothing else.
    const StatementCache::Lease check = connection_->statements.take(
        db,
        "SELECT (SELECT count(*) FROM sqlite_schema WHERE type = 'trigger' AND tbl_name = ?1 COLLATE NOCASE) + "
        "(SELECT count(*) FROM sqlite_temp_schema WHERE type = 'trigger' AND tbl_name = ?1 COLLATE NOCASE) + "
        "(SELECT count(*) FROM sqlite_schema WHERE name = ?1 COLLATE NOCASE AND instr(upper(sql), 'CONFLICT') > 0) + "
        "(SELECT count(*) FROM sqlite_temp_schema WHERE name = ?1 COLLATE NOCASE AND instr(upper(sql), 'CONFLICT') > 0)",
        {});
    sqlite3_bind_text(check.get(), 1, oneRowTable.c_str(), static_cast<int>(oneRowTable.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) raiseFromSqlite(db, rc);
    const bool plain = sqlite3_column_int64(check.get(), 0) == 0;
    plainTables_.emplace(oneRowTable, plain);
    return plain;
}

void SqliteDatabase::detachAll() {
    if (!attachments_.empty()) connection_->statements.clear();
    const ConnectionGuard::Own own(connection_->guard);
    // Aliases are numbered from 1 in the order of attaching and are taken off from the last one
    // back. The file locks go after that, so each covers its file for as long as it is attached.
    for (std::size_t k = attachments_.size(); k > 0; --k)
        sqlite3_exec(connection_->handle, ("DETACH DATABASE " + attachedAlias(k)).c_str(), nullptr, nullptr, nullptr);
    attachments_.clear();
}

// Needs the savepoint jet_statement open and does not return: each path ends in a raise. The
// savepoint is left for run to release.
void SqliteDatabase::raiseForeignKeyFailure(sqlite3_stmt* failed, const SqliteSql& statement) {
    // Runs the statement again with the check put off to see which rows it would orphan: rows
    // of the table written lack their parent (3201), or rows of another table lose theirs (3200).
    sqlite3* db = connection_->use();
    std::string target = statement.target.table;
    // Cuts the database off the name: [x].[Orders] gives [Orders] and x.Orders gives Orders. A dot
    // inside brackets, as in [a.b], belongs to the name and is kept.
    if (const auto dot = target.rfind("]."); dot != std::string::npos) target = target.substr(dot + 2);
    else if (target.find('[') == std::string::npos && target.rfind('.') != std::string::npos)
        target = target.substr(target.rfind('.') + 1);
    target = unbracket(target);

    std::string orphanedChild, missingParent;
    sqlite3_exec(db, "ROLLBACK TO jet_statement; PRAGMA defer_foreign_keys = ON", nullptr, nullptr, nullptr);
    // A reset keeps the bound values, so the second run does the same work as the one that failed.
    sqlite3_reset(failed);
    while (sqlite3_step(failed) == SQLITE_ROW) {
    }
    sqlite3_reset(failed);
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA foreign_key_check", -1, &check, nullptr) == SQLITE_OK) {
        // Column 0 is the table whose row lacks a parent and column 2 the table it refers to. An
        // order for an unknown customer gives Orders and Customers and names Customers; deleting a
        // customer with orders gives the same pair and names Orders. A missing parent ends the
        // search and wins over an orphaned child.
        while (sqlite3_step(check) == SQLITE_ROW && missingParent.empty()) {
            const std::string table = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
            // A delete never writes a row that lacks its parent (in a table that refers to
            // itself too): what it breaks are the children of what it removed.
            const bool deletes = statement.target.kind == StatementTarget::Kind::Delete;
            if (vb::EqualText(table, target) && !deletes) missingParent = reinterpret_cast<const char*>(sqlite3_column_text(check, 2));
            else if (orphanedChild.empty()) orphanedChild = table;
        }
    }
    sqlite3_finalize(check);
    // Undoes the second run as well and puts the immediate check back before anything is raised.
    sqlite3_exec(db, "ROLLBACK TO jet_statement; PRAGMA defer_foreign_keys = OFF", nullptr, nullptr, nullptr);
    if (!missingParent.empty()) raiseJet(jet::NoRelatedRecord, missingParent);
    if (!orphanedChild.empty()) raiseJet(jet::RelatedRecords, orphanedChild);
    // Not found again (a table of another attached file): judged by the kind of statement.
    raiseJet(statement.target.kind == StatementTarget::Kind::Insert ? jet::NoRelatedRecord : jet::RelatedRecords);
}

std::unique_ptr<Recordset> SqliteDatabase::openRecordset(std::string_view sqlOrName, int options) {
    const std::string text = trimmed(sqlOrName);
    // A single word or one bracketed name is looked up as an object, so an unknown one raises
    // UnknownObject instead of a syntax error. Everything else is taken as SQL.
    if (isObjectName(text)) {
        const std::string name = unbracket(text);
        switch (kindOf(name)) {
        case ObjectKind::Table:
        case ObjectKind::View: return open(translate("SELECT * FROM " + bracketed(name), {}), {}, options);
        // Goes through its QueryDef, since a plain SELECT over the name would have no parameter
        // list.
        case ObjectKind::Parameterised: return queryDef(name)->openRecordset(options);
        case ObjectKind::None: raiseJet(jet::UnknownObject, name);
        }
    }
    return openRecordset(sqlOrName, {}, options);
}

std::unique_ptr<Recordset> SqliteDatabase::openRecordset(std::string_view sql, const std::vector<Parameter>& parameters,
                                                         int options) {
    const TranslationPtr translated = translation(sql, parameters);
    return open(translated->statement, valuesFor(*translated, parameters), options);
}

std::unique_ptr<Recordset> SqliteDatabase::open(const SqliteSql& query, const BoundValues& values, int options) {
    using Kind = StatementTarget::Kind;
    // A recordset reads on after this call, while attached files last for one run or one
    // transaction, so queries over them are refused along with statements that write.
    if (!query.attachedFiles.empty() || query.target.kind == Kind::Insert || query.target.kind == Kind::Update ||
        query.target.kind == Kind::Delete)
        raiseJet(jet::NotSupported);
    // The trailing semicolon has to go, because the scrollable recordset puts the text inside
    // parentheses.
    const std::string_view sql = trimmedView(query.sql);
    if (options & options::ForwardOnly)
        return std::make_unique<ForwardRecordset>(connection_, sql, values, query.storedQueries);
    // It binds its values again for each window it reads, so it gets a copy of its own and does
    // not depend on the caller's.
    return std::make_unique<ScrollableRecordset>(connection_, std::string(sql), values.copy(), query.storedQueries);
}

// Tables and views come before stored queries with parameters. An internal table counts as no
// object, and the search ends there.
SqliteDatabase::ObjectKind SqliteDatabase::kindOf(std::string_view name) const {
    Statement st(connection_->use(),
                 "SELECT type, name FROM sqlite_schema WHERE type IN ('table', 'view') AND name = ?1 COLLATE NOCASE");
    st.bind(1, unbracket(name));
    if (st.step()) {
        if (isInternalTable(st.text(1))) return ObjectKind::None;
        return st.text(0) == "view" ? ObjectKind::View : ObjectKind::Table;
    }
    return parameterisedQuery(name) ? ObjectKind::Parameterised : ObjectKind::None;
}

std::optional<ParameterisedQuery> SqliteDatabase::parameterisedQuery(std::string_view name) const {
    // Read in one go at the first question and kept until forgetStoredQueries. A database without
    // the query table gives an empty map, which is kept as well, so the schema is not asked again.
    if (!storedQueries_) {
        std::unordered_map<std::string, ParameterisedQuery> queries;
        sqlite3* db = connection_->use();
        Statement exists(db, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?1");
        exists.bind(1, QueryTable);
        if (exists.step()) {
            Statement st(db, std::string("SELECT Name, SqlText, Parameters FROM ") + QueryTable);
            // The text is kept without its PARAMETERS clause; the names come from their own
            // column, and the key is in upper case to match any spelling.
            while (st.step())
                queries.emplace(vb::UCase(st.text(0)),
                                ParameterisedQuery{splitParameters(st.text(1)).second, splitNames(st.text(2))});
        }
        storedQueries_ = std::move(queries);
    }
    const auto found = storedQueries_->find(vb::UCase(unbracket(name)));
    if (found == storedQueries_->end()) return std::nullopt;
    return found->second;
}

std::optional<SqliteSql> SqliteDatabase::checkedQuery(std::string_view name) const {
    const auto query = parameterisedQuery(name);
    if (!query) return std::nullopt;
    // Takes the name out again on every way out, a raise included. Left in, it would make the next
    // use of the query look like a circle.
    struct Checking {
        std::unordered_set<std::string>& names;
        std::string name;
        ~Checking() { names.erase(name); }
    };
    const std::string key = vb::UCase(unbracket(name));
    // The set holds the queries being translated just now. If A uses B and B uses A, the second
    // visit to A finds its name here and raises instead of recursing without end.
    if (!checking_.insert(key).second) raiseJet(jet::SyntaxError, query->sql);  // a query that names itself
    const Checking checking{checking_, key};
    SqliteSql statement = translation(query->sql, query->parameters)->statement;
    requireReadOnlySelect(name, statement);
    return statement;
}

void SqliteDatabase::requireReadOnlySelect(std::string_view name, const SqliteSql& statement) const {
    // Passed statements are remembered by their translated SQL. The text goes in after the check
    // returns, so one that raised is checked again next time.
    if (checkedSql_.count(statement.sql)) return;
    connection_->use();
    connection_->guard.requireReadOnlySelect(unbracket(name), statement);
    checkedSql_.insert(statement.sql);
}

// Finds the parameters by trial: in SELECT * FROM t WHERE a = Desde, SQLite first reports Desde as
// no such column, it joins the names, and the next translation treats it as a parameter. Each
// round adds one name until the statement prepares; any other error is raised as it is, and after
// 64 rounds the text is refused.
std::vector<std::string> SqliteDatabase::detectParameters(std::string_view jet) const {
    sqlite3* db = connection_->use();
    std::vector<std::string> names;
    for (int attempt = 0; attempt < 64; ++attempt) {
        const SqliteSql statement = translate(jet, names);
        sqlite3_stmt* raw = nullptr;
        const int rc = sqlite3_prepare_v2(db, statement.sql.c_str(), -1, &raw, nullptr);
        // After a failed prepare raw is null and this does nothing, so the message read below is
        // still that of the prepare.
        sqlite3_finalize(raw);
        if (rc == SQLITE_OK) return names;
        const std::string message = sqlite3_errmsg(db);
        const std::string prefix = "no such column: ";
        if (message.rfind(prefix, 0) != 0) raiseFromSqlite(db, rc, statement.target);
        names.push_back(message.substr(prefix.size()));
    }
    raiseJet(jet::SyntaxError, jet);
}

std::unique_ptr<QueryDef> SqliteDatabase::queryDef(std::string_view name) {
    sqlite3* db = connection_->use();
    const std::string wanted = unbracket(name);
    {
        Statement st(db, "SELECT name, sql FROM sqlite_schema WHERE type = 'view' AND name = ?1 COLLATE NOCASE");
        st.bind(1, wanted);
        // A view is stored in SQLite's own SQL, so its text is the body of the CREATE VIEW and it
        // has no parameter names.
        if (st.step()) return std::make_unique<StoredQuery>(*this, connection_, st.text(0), viewBody(st.text(1)),
                                                            std::vector<std::string>{}, true);
    }
    // This look-up has shown that the row exists, so the step below is expected to find it.
    if (parameterisedQuery(wanted)) {
        Statement st(db, std::string("SELECT Name, SqlText, Parameters FROM ") + QueryTable + " WHERE Name = ?1");
        st.bind(1, wanted);
        st.step();
        return std::make_unique<StoredQuery>(*this, connection_, st.text(0), st.text(1), splitNames(st.text(2)), false);
    }
    raiseJet(jet::ItemNotFound);
}

void SqliteDatabase::createQueryDef(std::string_view name, std::string_view sql) {
    refuseIfTransactionLost();
    const ForgetStoredQueries forget{*this};
    const std::string wanted = unbracket(name);
    if (kindOf(wanted) != ObjectKind::None) raiseJet(jet::ObjectExists, wanted);
    auto [declared, body] = splitParameters(sql);
    // Translated without parameters at first, just to learn the kind of statement and whether it
    // names other files.
    const SqliteSql plain = translate(sql, {});
    if (!plain.attachedFiles.empty()) raiseJet(jet::SyntaxError, sql);
    std::vector<std::string> names = declared.empty() ? detectParameters(sql) : declared;
    const bool select = plain.target.kind == StatementTarget::Kind::Select;
    // A SELECT without parameters becomes a view, which SQLite can read by name. Queries with
    // parameters, and those that change data, become rows of the query table.
    if (names.empty() && select) {
        executeNative("CREATE VIEW " + bracketed(wanted) + " AS " + trimmed(plain.sql));
        return;
    }
    // Checked now, so that a stored query that cannot run is refused at once.
    {
        const SqliteSql statement = translate(sql, names);
        // Preparing is enough to check it; the statement is never stepped, so an action query
        // changes nothing here.
        Statement check(connection_->use(), trimmed(statement.sql), statement.target);
    }
    // The NOCASE key makes a name unique in any spelling and lets WHERE Name = ?1 find it in any
    // spelling.
    executeNative(std::string("CREATE TABLE IF NOT EXISTS ") + QueryTable +
                  " (Name TEXT(64) COLLATE NOCASE PRIMARY KEY, SqlText MEMO NOT NULL, Parameters MEMO NOT NULL)");
    Statement insert(connection_->use(),
                     std::string("INSERT INTO ") + QueryTable + " (Name, SqlText, Parameters) VALUES (?1, ?2, ?3)");
    insert.bind(1, wanted);
    // The text is stored as it was given and not as translated, so each use translates it again
    // with the names beside it.
    insert.bind(2, trimmed(sql));
    insert.bind(3, vb::Join(names, "\n"));
    insert.step();
}

void SqliteDatabase::deleteQueryDef(std::string_view name) {
    refuseIfTransactionLost();
    const ForgetStoredQueries forget{*this};
    const std::string wanted = unbracket(name);
    // The kind tells where the query lives: a view is dropped, a stored row deleted. A table of
    // that name is not a query and raises ItemNotFound.
    switch (kindOf(wanted)) {
    case ObjectKind::View: executeNative("DROP VIEW " + bracketed(wanted)); return;
    case ObjectKind::Parameterised: {
        Statement st(connection_->use(), std::string("DELETE FROM ") + QueryTable + " WHERE Name = ?1");
        st.bind(1, wanted);
        st.step();
        return;
    }
    default: raiseJet(jet::ItemNotFound);
    }
}

std::vector<std::string> SqliteDatabase::tableNames() const {
    std::vector<std::string> names;
    Statement st(connection_->use(), "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name COLLATE NOCASE");
    while (st.step())
        if (!isInternalTable(st.text(0))) names.push_back(st.text(0));
    return names;
}

std::vector<std::string> SqliteDatabase::queryNames() const {
    std::vector<std::string> names;
    sqlite3* db = connection_->use();
    {
        Statement st(db, "SELECT name FROM sqlite_schema WHERE type = 'view'");
        while (st.step()) names.push_back(st.text(0));
    }
    // The table is made by the first createQueryDef that needs it, so it may not exist, and
    // selecting from it would raise.
    Statement exists(db, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?1");
    exists.bind(1, QueryTable);
    if (exists.step()) {
        Statement st(db, std::string("SELECT Name FROM ") + QueryTable);
        while (st.step()) names.push_back(st.text(0));
    }
    // The names come from two places, so they are sorted here, in the same NOCASE order that
    // tableNames asks of SQLite.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return compareNoCase(a, b) < 0; });
    return names;
}

bool SqliteDatabase::hasTable(std::string_view name) const { return kindOf(name) == ObjectKind::Table; }

bool SqliteDatabase::hasQuery(std::string_view name) const {
    const ObjectKind kind = kindOf(name);
    return kind == ObjectKind::View || kind == ObjectKind::Parameterised;
}

TableDef SqliteDatabase::tableDef(std::string_view name) const {
    sqlite3* db = connection_->use();
    const std::string wanted = unbracket(name);
    TableDef def;
    switch (kindOf(wanted)) {
    case ObjectKind::Table: {
        // Joins each table with its column list, so the stored spelling of the name and the
        // columns come from one query. cid keeps the columns in their declared order.
        Statement st(db, "SELECT t.name, p.name, p.type, p.\"notnull\" FROM sqlite_schema t, pragma_table_info(t.name) p "
                         "WHERE t.type = 'table' AND t.name = ?1 COLLATE NOCASE ORDER BY p.cid");
        st.bind(1, wanted);
        while (st.step()) {
            def.name = st.text(0);
            const std::string type = st.text(2);
            FieldInfo info = fieldInfoOf(st.text(1), type.c_str());
            info.required = st.integer(3) != 0;
            def.fields.push_back(std::move(info));
        }
        return def;
    }
    case ObjectKind::View:
    case ObjectKind::Parameterised: {
        std::string sql = "SELECT * FROM " + bracketed(wanted);
        std::vector<std::string> parameters;
        const auto query = parameterisedQuery(wanted);
        // A stored query cannot be selected from by name in SQLite, so its own text stands in for
        // the SELECT over a view.
        if (query) {
            sql = query->sql;
            parameters = query->parameters;
        }
        const SqliteSql statement = translate(sql, parameters);
        if (query) requireReadOnlySelect(wanted, statement);
        // Only prepared, not run: column names and declared types are known without reading a row.
        // For a column that is an expression SQLite gives a null type.
        Statement st(db, trimmed(statement.sql), statement.target);
        for (int k = 0; k < sqlite3_column_count(st.get()); ++k)
            def.fields.push_back(fieldInfoOf(sqlite3_column_name(st.get(), k), sqlite3_column_decltype(st.get(), k)));
        // Takes the name in its stored spelling instead of the caller's.
        for (const auto& q : queryNames())
            if (vb::EqualText(q, wanted)) def.name = q;
        return def;
    }
    case ObjectKind::None: break;
    }
    raiseJet(jet::UnknownObject, wanted);
}

void SqliteDatabase::beginTrans() {
    refuseIfTransactionLost();
    if (transactionDepth_ == 0) {
        plainTables_.clear();  // the schema may have changed since the last transaction
        // IMMEDIATE takes the write lock at once, so a writer in the way is met here and not
        // halfway through the transaction. A read-only connection must not ask for it.
        control(readOnly() ? "BEGIN" : "BEGIN IMMEDIATE");
    }
    else control("SAVEPOINT jet_transaction_" + std::to_string(transactionDepth_));
    // Counted after the engine has agreed, so a failed begin leaves the depth as it was.
    ++transactionDepth_;
}

void SqliteDatabase::commitTrans() {
    if (transactionDepth_ == 0) raiseJet(jet::NoTransaction);
    refuseIfTransactionLost();  // the transaction stays open for the caller's rollback
    // Only the outermost level writes to the file. At depth 2 this releases jet_transaction_1, and
    // an outer rollback can still undo its changes.
    if (transactionDepth_ == 1) control("COMMIT");
    else control("RELEASE jet_transaction_" + std::to_string(transactionDepth_ - 1));
    // If COMMIT raises, for instance as busy, the depth stays and the caller can try again or roll
    // back.
    --transactionDepth_;
    if (transactionDepth_ == 0) detachAll();
}

// Drops everything that rests on the stored queries: translations have their SQL built in, and
// checkedSql_ holds the verdicts on it.
void SqliteDatabase::forgetStoredQueries() {
    storedQueries_.reset();
    checkedSql_.clear();
    lastTranslated_.reset();
    translated_.clear();
    translatedCount_ = 0;
    plainTables_.clear();
    if (connection_) connection_->statements.clear();
}

void SqliteDatabase::rollback() {
    // The rollback may undo the creation or removal of a query, so what was read of them can no
    // longer be relied on.
    forgetStoredQueries();
    if (transactionDepth_ == 0) raiseJet(jet::NoTransaction);
    // Asked before the depth goes down, as transactionLost answers false at depth 0.
    const bool lost = transactionLost();
    --transactionDepth_;
    // After a loss at depth 2 each rollback only counts down. Until the outermost one is done, run
    // and beginTrans go on refusing, so nothing slips in outside the transaction the caller
    // believes open.
    if (lost) {  // nothing left to undo
        if (transactionDepth_ == 0) detachAll();
        return;
    }
    if (transactionDepth_ == 0) {
        control("ROLLBACK");
        detachAll();
    } else {
        // The depth is already one lower, which gives the name beginTrans used for this level.
        // ROLLBACK TO keeps the savepoint, so RELEASE takes it off and the name is free for the
        // next inner transaction.
        const std::string name = "jet_transaction_" + std::to_string(transactionDepth_);
        control("ROLLBACK TO " + name + "; RELEASE " + name);
    }
}

}  // namespace db
