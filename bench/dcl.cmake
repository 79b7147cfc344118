find_library(STORM_LIBRARY storm REQUIRED)
telvo_benchmark(dcl DEPS platform_compress ${STORM_LIBRARY})
target_include_directories(bench_dcl PRIVATE ${PROJECT_SOURCE_DIR}/tests/platform/compress)
