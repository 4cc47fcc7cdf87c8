add_executable(engine_tests ${CMAKE_CURRENT_LIST_DIR}/frame_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/quiet_steps_test.cpp)
target_include_directories(engine_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(engine_tests PRIVATE ruvaru2_engine ruvaru2_setup ruvaru2_flags GTest::gtest_main)
gtest_discover_tests(engine_tests)

# Whole commands driven through runner scripts.
add_executable(scenario_tests
  ${CMAKE_CURRENT_LIST_DIR}/start_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/setup_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/run_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/report_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_test.cpp)
target_compile_definitions(scenario_tests PRIVATE RUVARU2_SCENARIOS="${PROJECT_SOURCE_DIR}/tests/scenarios")
target_link_libraries(scenario_tests PRIVATE ruvaru2_test_support ruvaru2_test_main ruvaru2_flags Qt6::Gui)
gtest_discover_tests(scenario_tests PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen DISCOVERY_TIMEOUT 60)
