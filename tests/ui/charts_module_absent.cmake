# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the charts module test from a folder without the module: the plot,
# its saves and the lab report must each say what is missing.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${TEST} DESTINATION ${WORK})
get_filename_component(name ${TEST} NAME)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen RUVARU2_TEST_NO_CHARTS_MODULE=1
    ${WORK}/${name} --gtest_filter=ChartsModule.WithoutTheModule*
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE ${WORK})
if(NOT result EQUAL 0 OR NOT out MATCHES "\\[  PASSED  \\] 1 test")
  message(FATAL_ERROR "without the module (${result}):\n${out}${err}")
endif()
