telvo_benchmark(packed DEPS print_packed)
