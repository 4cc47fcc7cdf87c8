add_executable(runner_tests
  ${CMAKE_CURRENT_LIST_DIR}/json_text_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/json_reader_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/command_line_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/script_pump_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/runner_test.cpp)
target_link_libraries(runner_tests PRIVATE ruvaru2_test_support ruvaru2_test_main ruvaru2_flags)
gtest_discover_tests(runner_tests PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)

# ruvaru2-run from the command line: where the script comes from, what
# comes out, and the exit statuses.
set(RUNNER_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/scripts)
function(add_runner_cli_test name)
  cmake_parse_arguments(PARSE_ARGV 1 CLI "" "INPUT;STATUS;STDOUT_FILE;STDOUT_REGEX;STDERR_REGEX" "ARGS")
  list(JOIN CLI_ARGS "|" args)
  add_test(NAME RunnerCli.${name}
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:ruvaru2-run> "-DARGS=${args}"
      -DINPUT=${CLI_INPUT} -DSTATUS=${CLI_STATUS} -DSTDOUT_FILE=${CLI_STDOUT_FILE}
      "-DSTDOUT_REGEX=${CLI_STDOUT_REGEX}" "-DSTDERR_REGEX=${CLI_STDERR_REGEX}"
      -P ${CMAKE_CURRENT_LIST_DIR}/cli_check.cmake)
endfunction()

add_runner_cli_test(ScriptFromFile STATUS 0
  ARGS --locale ru_RU ${RUNNER_SCRIPTS}/bad_input.r2s
  STDOUT_FILE ${RUNNER_SCRIPTS}/bad_input.jsonl)
add_runner_cli_test(ScriptFromStandardInput STATUS 0
  ARGS --locale ru_RU --text INPUT ${RUNNER_SCRIPTS}/bad_input.r2s
  STDOUT_FILE ${RUNNER_SCRIPTS}/bad_input.txt)
add_runner_cli_test(DashIsStandardInput STATUS 0
  ARGS --locale en_US - INPUT ${RUNNER_SCRIPTS}/bad_input.r2s
  STDOUT_FILE ${RUNNER_SCRIPTS}/bad_input.jsonl)
add_runner_cli_test(ScriptErrorExitsWithOne STATUS 1
  ARGS --locale ru_RU ${RUNNER_SCRIPTS}/unknown_control.r2s
  STDOUT_REGEX "^{\"op\":\"fields\",\"form\":\"Form1\",[^\n]*}\n$"
  STDERR_REGEX "line 2: unknown control \"Command99\"\n")
add_runner_cli_test(StepLimitExitsWithThree STATUS 3
  ARGS --max-steps 200 ${RUNNER_SCRIPTS}/endless_run.r2s
  STDOUT_REGEX "\n{\"op\":\"window\",\"form\":\"Form1\",\"open\":false}\n{\"op\":\"limit\",\"steps\":200}\n$")
add_runner_cli_test(BadArgumentsShowUsage STATUS 1
  ARGS --max-steps ten
  STDERR_REGEX "--max-steps needs a whole number.*\nusage: ruvaru2-run \\[--locale NAME\\]")
add_runner_cli_test(TwoExclusiveModes STATUS 1
  ARGS --text --trace-drawing
  STDERR_REGEX "exclude each other\nusage: ")
add_runner_cli_test(MissingScriptFile STATUS 1
  ARGS ${RUNNER_SCRIPTS}/no_such_script.r2s
  STDERR_REGEX "cannot read .*no_such_script.r2s")
