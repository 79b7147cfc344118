telvo_benchmark(startup DEPS main_shell)
add_dependencies(bench_startup catalog_databases VRX)
