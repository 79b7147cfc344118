#pragma once
// Turns the Jet SQL that the program writes into SQLite SQL. Covers exactly these forms:
//   DELETE * FROM t                  -> DELETE FROM t
//   t IN '<file>'  (INSERT INTO, UPDATE, DELETE FROM, FROM)   -> the file attached, t qualified
//   SELECT [DISTINCT] TOP n ...      -> SELECT ... LIMIT n
//   #date# literals                  -> 'YYYY-MM-DD[ HH:MM:SS]' (the stored form of dates)
//   "text" literals                  -> 'text'
//   a & b                            -> a || b
//   DISTINCTROW                      -> DISTINCT
//   PARAMETERS clause, [name] placeholders of parameters -> ?N bound values
//   a parameterised stored query named in a FROM clause -> its statement as a subquery
//   CREATE / ALTER TABLE text columns   -> TEXT(n) COLLATE NOCASE, as every Jet text compared
// Val(), CDate(), IIf(), True/False, bracketed names and LIKE with * ? # [..] wildcards need
// no rewriting: SQLite reads them, with the functions that the layer registers.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/JetErrors.h"

namespace db {

// A stored query with parameters, kept by the layer.
struct ParameterisedQuery {
    std::string sql;                      // Jet text without its PARAMETERS clause
    std::vector<std::string> parameters;  // its parameter names
};

struct SqliteSql {
    std::string sql;
    std::vector<std::string> attachedFiles;  // files of IN clauses, attached as jet_in1, jet_in2, ...
    std::vector<std::string> storedQueries;  // stored queries with parameters put in as subqueries
    std::vector<std::string> parameters;     // bound as ?1, ?2, ... in this order
    StatementTarget target;
};

struct JetContext {
    std::vector<std::string> parameterNames;  // names that "[name]" placeholders stand for
    // The stored query with parameters of that name, translated with its own parameter names.
    std::function<std::optional<SqliteSql>(std::string_view name)> storedQuery;
};

SqliteSql translateJet(std::string_view jet, const JetContext& context = {});

// "PARAMETERS a Text(255), [b] Long; SELECT ..." -> ({"a", "b"}, "SELECT ..."). A text
// without the clause comes back whole with no names.
std::pair<std::vector<std::string>, std::string> splitParameters(std::string_view jet);

// The alias under which the n-th (1-based) IN file is attached.
std::string attachedAlias(std::size_t n);

}  // namespace db
