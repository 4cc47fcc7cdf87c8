add_executable(engine_tests ${CMAKE_CURRENT_LIST_DIR}/frame_test.cpp)
target_include_directories(engine_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(engine_tests PRIVATE ruvaru2_engine ruvaru2_setup ruvaru2_flags GTest::gtest_main)
gtest_discover_tests(engine_tests)
