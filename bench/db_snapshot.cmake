telvo_benchmark(db_snapshot DEPS platform_db)
