#pragma once
// Builds one database file from its text sources: the schema files given (SQLite DDL, plus
// "CREATE QUERY <name> AS <Jet SQL>;" for stored queries), then every "schema_*.sql" of the
// tables folder in name order (one per subsystem that adds tables), and one TSV file per table.
#include <filesystem>
#include <vector>

namespace catalog {

// Writes `output` whole or not at all (built beside it, then renamed). Raises
// std::runtime_error naming the file and line of a fault in the sources.
void buildDatabase(const std::filesystem::path& output, const std::vector<std::filesystem::path>& schemas,
                   const std::filesystem::path& tablesFolder);

}  // namespace catalog
