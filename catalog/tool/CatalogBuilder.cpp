/*
 * Turns schema scripts and TSV files into one SQLite database, written under a temporary name and
 * renamed once complete. buildDatabase runs the schemas first, because loadTable looks up each
 * table and its columns in the database itself. readStatements cuts a script into pieces, and
 * runSchema sends each one either to the stored-query call or straight to SQLite. The rows of all
 * files load in a single transaction with foreign keys deferred, and are checked before the
 * commit. An exception at any step removes the partial file and goes on to the caller.
 */
#include "CatalogBuilder.h"

#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "TsvReader.h"
#include "platform/db/ColumnValues.h"
#include "platform/db/SqliteDatabase.h"
#include "platform/vb/Strings.h"

namespace catalog {

namespace fs = std::filesystem;

namespace {

struct SchemaStatement {
    int line = 0;
    std::string text;
};

// Statements of the schema file, each with the line it starts on.
std::vector<SchemaStatement> readStatements(const fs::path& schema) {
    std::ifstream in(schema, std::ios::binary);
    if (!in) throw std::runtime_error(schema.string() + ": cannot be read");
    std::vector<SchemaStatement> out;
    std::string buffer, line;
    int number = 0, start = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const bool blank = vb::Trim(line).empty() || vb::Trim(line).rfind("--", 0) == 0;
        // Blank and comment lines are dropped only between statements, so start points at the
        // first real line. Inside a statement they stay in the buffer.
        if (buffer.empty() && blank) continue;
        if (buffer.empty()) start = number;
        buffer += line + "\n";
        // SQLite decides where a statement ends, so a semicolon inside a string or a trigger body
        // does not cut it. The test runs at line ends only: two statements on one line stay
        // together as one piece.
        if (sqlite3_complete(buffer.c_str())) {
            out.push_back({start, buffer});
            buffer.clear();
        }
    }
    if (!vb::Trim(buffer).empty()) throw std::runtime_error(schema.string() + ":" + std::to_string(start) + ": statement without its closing ';'");
    return out;
}

// Removes whole lines that begin with "--"; a comment after code on the same line stays. This
// keeps such lines out of the stored query text.
std::string withoutCommentLines(const std::string& text) {
    std::istringstream in(text);
    std::string line, out;
    while (std::getline(in, line))
        if (vb::Trim(line).rfind("--", 0) != 0) out += line + "\n";
    return out;
}

void runSchema(db::SqliteDatabase& database, const fs::path& schema) {
    // Group 1 is the name, brackets included, and group 2 the body without its final semicolon:
    // "CREATE QUERY [Q 1] AS SELECT 1;" gives "[Q 1]" and "SELECT 1".
    static const std::regex query(R"(^\s*CREATE\s+QUERY\s+(\[[^\]]+\]|[^\s]+)\s+AS\s+([\s\S]*?)\s*;?\s*$)",
                                  std::regex::icase);
    static const std::regex parameters(R"(^\s*PARAMETERS\b)", std::regex::icase);
    const auto statements = readStatements(schema);
    // Indexed because a query with PARAMETERS uses up two pieces: "CREATE QUERY Q AS PARAMETERS p
    // Text;" and "SELECT p;" become the single body "PARAMETERS p Text; SELECT p".
    for (std::size_t k = 0; k < statements.size(); ++k) {
        const auto& statement = statements[k];
        std::string text = withoutCommentLines(statement.text);
        std::smatch m;
        try {
            if (std::regex_match(text, m, query)) {
                std::string name = m[1], body = m[2];
                // "PARAMETERS ...;" ends at its own semicolon: the statement is the next piece.
                if (std::regex_search(body, parameters) && k + 1 < statements.size()) {
                    body += "; " + withoutCommentLines(statements[++k].text);
                    while (!body.empty() && (std::isspace(static_cast<unsigned char>(body.back())) || body.back() == ';'))
                        body.pop_back();
                }
                database.createQueryDef(name, body);
            } else {
                database.executeNative(text);
            }
        } catch (const std::exception& e) {
            // statement was bound before k could advance, so a fault in a two-piece query is
            // reported at its CREATE QUERY line.
            throw std::runtime_error(schema.string() + ":" + std::to_string(statement.line) + ": " + e.what());
        }
    }
}

// Text columns compare without regard to case, as the program expects of every text.
void checkTextCollation(db::SqliteDatabase& database, const fs::path& schema) {
    for (const auto& table : database.tableNames()) {
        for (const auto& field : database.tableDef(table).fields) {
            if (field.type != db::FieldType::Text && field.type != db::FieldType::Memo) continue;
            const char* collation = nullptr;
            // A column declared without COLLATE is reported as BINARY and so refused. If the
            // lookup fails, collation stays null and is refused too.
            sqlite3_table_column_metadata(database.handle(), "main", table.c_str(), field.name.c_str(), nullptr,
                                          &collation, nullptr, nullptr, nullptr);
            if (!collation || !vb::EqualText(collation, "NOCASE"))
                throw std::runtime_error(schema.string() + ": column " + table + "." + field.name +
                                         " is text and must be declared COLLATE NOCASE");
        }
    }
}

// The file name without its extension is the table name: PERSONAS.tsv fills PERSONAS.
void loadTable(db::SqliteDatabase& database, const fs::path& file) {
    const std::string table = file.stem().string();
    if (!database.hasTable(table)) throw std::runtime_error(file.string() + ": the schema has no table " + table);
    const db::TableDef def = database.tableDef(table);
    const TsvTable rows = readTsv(file);
    std::string columns, values;
    for (std::size_t c = 0; c < rows.columns.size(); ++c) {
        const auto& name = rows.columns[c];
        if (std::none_of(def.fields.begin(), def.fields.end(),
                         [&](const db::FieldInfo& f) { return vb::EqualText(f.name, name); }))
            throw std::runtime_error(file.string() + ":1: table " + table + " has no column " + name);
        // Columns A and B give "[A], [B]" and "?1, ?2". Only names found in the table definition
        // get this far; a column the header omits takes its default.
        columns += (c ? ", [" : "[") + name + "]";
        values += (c ? ", ?" : "?") + std::to_string(c + 1);
    }
    sqlite3* handle = database.handle();
    const std::string sql = "INSERT INTO [" + table + "] (" + columns + ") VALUES (" + values + ")";
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(handle, sql.c_str(), -1, &insert, nullptr) != SQLITE_OK)
        throw std::runtime_error(file.string() + ": " + sqlite3_errmsg(handle));
    // Finalizes the statement on every way out, including the throws in the row loop.
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> guard(insert, sqlite3_finalize);
    for (const auto& row : rows.rows) {
        // A reset keeps the old bindings, but each parameter is bound again below because readTsv
        // gives every row as many cells as the header.
        sqlite3_reset(insert);
        for (std::size_t c = 0; c < row.cells.size(); ++c) {
            const int index = static_cast<int>(c) + 1;
            // Every value is bound as text and the column's affinity converts it: "12" in an
            // INTEGER column is stored as the integer 12.
            if (row.cells[c]) sqlite3_bind_text(insert, index, row.cells[c]->c_str(), -1, SQLITE_TRANSIENT);
            else sqlite3_bind_null(insert, index);
        }
        if (sqlite3_step(insert) != SQLITE_DONE)
            throw std::runtime_error(file.string() + ":" + std::to_string(row.line) + ": " + sqlite3_errmsg(handle));
    }
}

void checkForeignKeys(db::SqliteDatabase& database) {
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(database.handle(), "PRAGMA foreign_key_check", -1, &check, nullptr);
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> guard(check, sqlite3_finalize);
    if (sqlite3_step(check) == SQLITE_ROW) {
        const std::string table = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        const std::string parent = reinterpret_cast<const char*>(sqlite3_column_text(check, 2));
        throw std::runtime_error(table + ".tsv: a row of " + table + " has no related row in " + parent);
    }
}

}  // namespace

void buildDatabase(const fs::path& output, const std::vector<fs::path>& schemaFiles, const fs::path& tablesFolder) {
    // Placed in the same folder as the output, so the final rename stays within one file system. A
    // leftover from an interrupted run is deleted first.
    const fs::path building = output.string() + ".building";
    fs::remove(building);
    try {
        db::SqliteDatabase database(building.string(), db::OpenMode::Exclusive, true);
        std::vector<fs::path> schemas = schemaFiles;
        if (fs::is_directory(tablesFolder)) {
            std::vector<fs::path> parts;
            for (const auto& entry : fs::directory_iterator(tablesFolder))
                if (entry.is_regular_file() && entry.path().extension() == ".sql" &&
                    entry.path().filename().string().starts_with("schema_"))
                    parts.push_back(entry.path());
            // Directory order is unspecified; sorting makes the build repeatable. These files run
            // after the ones given by the caller, so they can refer to their tables.
            std::sort(parts.begin(), parts.end());
            schemas.insert(schemas.end(), parts.begin(), parts.end());
        }
        for (const auto& file : schemas) {
            runSchema(database, file);
            // Repeated after each schema file, so a fault is reported against the file that
            // brought it in.
            checkTextCollation(database, file);
        }
        std::vector<fs::path> files;
        if (fs::is_directory(tablesFolder))
            for (const auto& entry : fs::directory_iterator(tablesFolder))
                if (entry.is_regular_file() && entry.path().extension() == ".tsv") files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        database.executeNative("BEGIN; PRAGMA defer_foreign_keys = ON");
        for (const auto& file : files) loadTable(database, file);
        checkForeignKeys(database);
        database.executeNative("COMMIT");
        // The database is closed before the rename, so the file is complete and released when it
        // takes its final name.
        database.close();
    } catch (...) {
        // database belongs to the try block and is already destroyed here. An earlier output file
        // has not been touched.
        fs::remove(building);
        throw;
    }
    fs::rename(building, output);
}

}  // namespace catalog
