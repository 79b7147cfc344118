telvo_benchmark(formats_records DEPS formats)
