/*
 * Runs a stored query by one of two routes. A view is opened by name through an ordinary SELECT,
 * while a query with parameters is translated again on each run and its set values are lined up
 * with the parameters the translation uses. Each run goes through database(), so a closed
 * connection raises before the database reference is used.
 */
#include "platform/db/StoredQuery.h"

#include "platform/db/JetErrors.h"
#include "platform/db/SqliteDatabase.h"
#include "platform/vb/Strings.h"

namespace db {

StoredQuery::StoredQuery(SqliteDatabase& database, ConnectionPtr connection, std::string name, std::string sql,
                         std::vector<std::string> parameters, bool isView)
    : database_(database),
      connection_(std::move(connection)),
      name_(std::move(name)),
      sql_(std::move(sql)),
      parameters_(std::move(parameters)),
      values_(parameters_.size()),
      isView_(isView) {}

SqliteDatabase& StoredQuery::database() const {
    connection_->use();  // raises once the database is closed
    return database_;
}

void StoredQuery::setParameter(std::string_view name, vb::Variant value) {
    const std::string wanted = unbracket(name);
    for (std::size_t k = 0; k < parameters_.size(); ++k)
        if (vb::EqualText(parameters_[k], wanted)) {
            values_[k] = std::move(value);
            return;
        }
    raiseJet(jet::ItemNotFound);
}

std::vector<vb::Variant> StoredQuery::boundValues(const std::vector<std::string>& used) const {
    long missing = 0;
    // Every declared parameter must have a value, even one the translation does not use: with
    // three declared and one set, the error carries "2".
    for (const auto& v : values_)
        if (!v) ++missing;
    if (missing > 0) raiseJet(jet::TooFewParameters, std::to_string(missing));
    std::vector<vb::Variant> out;
    // Values follow the order of the translated statement, not that of the declaration; a name
    // listed twice gets its value twice.
    for (const auto& name : used)
        for (std::size_t k = 0; k < parameters_.size(); ++k)
            if (vb::EqualText(parameters_[k], name)) {
                out.push_back(*values_[k]);
                break;
            }
    return out;
}

std::unique_ptr<Recordset> StoredQuery::openRecordset(int options) {
    SqliteDatabase& db = database();
    if (isView_) return db.openRecordset("SELECT * FROM [" + name_ + "]", options);
    SqliteSql statement = db.translate(sql_, parameters_);
    db.requireReadOnlySelect(name_, statement);
    // Added only after the check, so the recordset's statement names this query ahead of those it
    // draws on.
    statement.storedQueries.insert(statement.storedQueries.begin(), name_);
    return db.open(statement, boundValues(statement.parameters), options);
}

long StoredQuery::execute(int options) {
    SqliteDatabase& db = database();
    if (isView_) raiseJet(jet::SelectNotExecutable);
    const SqliteSql statement = db.translate(sql_, parameters_);
    // A SELECT has no action to run; it has to be opened as a recordset.
    if (statement.target.kind == StatementTarget::Kind::Select) raiseJet(jet::SelectNotExecutable);
    return db.run(statement, boundValues(statement.parameters));
}

}  // namespace db
