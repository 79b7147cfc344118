#pragma once
// The rows of one catalogue table file: UTF-8, tab-separated, a header line of column names.
// An empty cell is NULL; "\t", "\n", "\r" and "\\" stand for a tab, a line break, a carriage
// return and a backslash inside a cell. Blank lines are skipped.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace catalog {

struct TsvRow {
    int line = 0;
    std::vector<std::optional<std::string>> cells;
};

struct TsvTable {
    std::vector<std::string> columns;
    std::vector<TsvRow> rows;
};

// Raises std::runtime_error naming the file and line of a malformed row.
TsvTable readTsv(const std::filesystem::path& file);

}  // namespace catalog
