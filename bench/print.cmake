telvo_benchmark(print DEPS print_engine)
telvo_use_qt_pch(bench_print)
