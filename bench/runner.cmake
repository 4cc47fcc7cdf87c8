add_executable(runner_bench ${CMAKE_CURRENT_LIST_DIR}/runner_bench.cpp)
target_link_libraries(runner_bench PRIVATE ruvaru2_headless ruvaru2_flags benchmark::benchmark)
target_include_directories(runner_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
