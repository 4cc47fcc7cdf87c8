add_executable(kept_image_tests ${CMAKE_CURRENT_LIST_DIR}/kept_image_test.cpp)
target_link_libraries(kept_image_tests PRIVATE ruvaru2_canvas ruvaru2_flags GTest::gtest)
# The main sets the offscreen platform too, so listing the tests at build
# time needs no display either.
gtest_discover_tests(kept_image_tests PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
