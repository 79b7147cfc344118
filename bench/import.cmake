telvo_benchmark(import DEPS tools_import SQLite::SQLite3)
add_dependencies(bench_import catalog_databases)
