# SPDX-License-Identifier: GPL-3.0-or-later
# Whether ruvaru2-run loads the media module, as the dynamic loader reports
# it:
#   cmake -DPROGRAM= -DDIR= -P module_loading.cmake
# Scripts that draw, print the report, save the picture, the report, the
# tone, the plot and the lab report, in either language, start and end
# without it; a recording loads it.
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})
set(run "set Text18 5\nclick Command13\non period 3 click Command2\nclick Command1\n")
set(cases
  "plain|dump state\n|none|--locale|ru_RU"
  "run|${run}save Picture1 p.png\nsave picMain m.png\nsave report r.txt\nsave sound s.wav\ndump fields\n|none|--locale|ru_RU"
  "english|click Option5\n${run}save report r.csv\n|none|--lang|en|--text"
  "drawingTraced|${run}|none|--trace-drawing|--pace|1"
  "windows|click Command8\nclick Command9\nclick Form3.Command1\nclose Form1\n|none|--locale|C"
  "plot|${run}save plot p.png\n|none|--locale|ru_RU"
  "labReport|${run}save pdf r.pdf\n|none|--lang|en"
  "recording|record a.gif\n${run}record stop\n|media|--locale|ru_RU")
foreach(case ${cases})
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 name)
  list(GET case 1 script)
  list(GET case 2 expected)
  list(SUBLIST case 3 -1 options)
  file(WRITE ${DIR}/${name}.r2s "${script}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_DEBUG=files
      ${PROGRAM} ${options} ${DIR}/${name}.r2s
    WORKING_DIRECTORY ${DIR} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: ruvaru2-run failed (${rc})")
  endif()
  set(loaded "")
  foreach(module media)
    if(err MATCHES "file=[^\n]*ruvaru2-${module}\\.so")
      list(APPEND loaded ${module})
    endif()
  endforeach()
  if(NOT loaded)
    set(loaded none)
  endif()
  if(NOT "${loaded}" STREQUAL "${expected}")
    message(FATAL_ERROR "${name}: loaded the modules \"${loaded}\", expected \"${expected}\"")
  endif()
endforeach()
file(REMOVE_RECURSE ${DIR})
