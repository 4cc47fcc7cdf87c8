add_executable(form1_window_tests ${CMAKE_CURRENT_LIST_DIR}/form1_window_test.cpp)
target_link_libraries(form1_window_tests PRIVATE ruvaru2_ui Qt6::Test GTest::gtest ruvaru2_flags)
gtest_discover_tests(form1_window_tests
  PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
  DISCOVERY_TIMEOUT 30)
