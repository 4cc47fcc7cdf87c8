# SPDX-License-Identifier: GPL-3.0-or-later
# Runs ruvaru2-run as a user would and checks its exit status and output.
#   PROGRAM       the executable
#   ARGS          its arguments, separated by "|"
#   INPUT         a file for standard input (else none)
#   STATUS        the expected exit status
#   STDOUT_FILE   standard output must equal this file
#   STDOUT_REGEX, STDERR_REGEX   the streams must match these
string(REPLACE "|" ";" args "${ARGS}")
if(INPUT)
  set(input INPUT_FILE "${INPUT}")
else()
  set(input INPUT_FILE /dev/null)
endif()
execute_process(COMMAND "${PROGRAM}" ${args} ${input}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(failed "")
if(NOT status STREQUAL STATUS)
  string(APPEND failed "exit status ${status}, expected ${STATUS}\n")
endif()
if(STDOUT_FILE)
  file(READ "${STDOUT_FILE}" expected)
  if(NOT out STREQUAL expected)
    string(APPEND failed "standard output differs from ${STDOUT_FILE}\n")
  endif()
endif()
if(STDOUT_REGEX AND NOT out MATCHES "${STDOUT_REGEX}")
  string(APPEND failed "standard output does not match ${STDOUT_REGEX}\n")
endif()
if(STDERR_REGEX AND NOT err MATCHES "${STDERR_REGEX}")
  string(APPEND failed "standard error does not match ${STDERR_REGEX}\n")
endif()
if(failed)
  message(FATAL_ERROR "${failed}--- stdout:\n${out}--- stderr:\n${err}")
endif()
