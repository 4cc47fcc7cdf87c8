add_executable(ruvaru2-run ${CMAKE_CURRENT_LIST_DIR}/ruvaru2_run_main.cpp)
target_link_libraries(ruvaru2-run PRIVATE ruvaru2_headless ruvaru2_flags)
