add_executable(engine_bench ${CMAKE_CURRENT_LIST_DIR}/engine_bench.cpp)
target_link_libraries(engine_bench PRIVATE ruvaru2_engine ruvaru2_setup ruvaru2_canvas ruvaru2_flags
  benchmark::benchmark Qt6::Gui)
if(TARGET ruvaru2-run)
  target_compile_definitions(engine_bench PRIVATE RUVARU2_RUN_PATH="$<TARGET_FILE:ruvaru2-run>")
  add_dependencies(engine_bench ruvaru2-run)
else()
  target_compile_definitions(engine_bench PRIVATE RUVARU2_RUN_PATH="ruvaru2-run")
endif()
