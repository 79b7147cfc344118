telvo_benchmark(query DEPS main_query)
telvo_use_qt_pch(bench_query)
add_dependencies(bench_query catalog_databases)
