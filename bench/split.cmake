telvo_benchmark(split DEPS common)
