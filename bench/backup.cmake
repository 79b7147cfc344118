telvo_benchmark(backup DEPS tools_backup)
