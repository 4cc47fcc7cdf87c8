add_executable(ruvaru2 ${CMAKE_CURRENT_LIST_DIR}/ruvaru2_main.cpp)
target_link_libraries(ruvaru2 PRIVATE ruvaru2_ui ruvaru2_flags)
