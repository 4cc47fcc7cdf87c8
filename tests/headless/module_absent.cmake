# SPDX-License-Identifier: GPL-3.0-or-later
# ruvaru2-run without its module, copied alone into DIR:
#   cmake -DPROGRAM= -DDIR= -P module_absent.cmake
# A script that saves no plot, lab report or animation runs as it does with
# the module, its picture the same; each save that needs the module fails
# as a script error naming it, and leaves no file.
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})
file(COPY ${PROGRAM} DESTINATION ${DIR})
get_filename_component(name ${PROGRAM} NAME)
set(alone ${DIR}/${name})

set(plain "set Text18 5\nclick Command13\non period 3 click Command2\nclick Command1\nsave Picture1 PICTURE\nsave report r.txt\ndump state\n")
foreach(runner ${PROGRAM} ${alone})
  string(REPLACE "/" "_" tag "${runner}")
  string(REPLACE "PICTURE" "${DIR}/${tag}.png" script "${plain}")
  file(WRITE ${DIR}/plain.r2s "${script}")
  execute_process(COMMAND ${runner} --locale ru_RU ${DIR}/plain.r2s WORKING_DIRECTORY ${DIR}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
    message(FATAL_ERROR "${runner} failed a plain script (${rc}):\n${err}")
  endif()
  string(REPLACE "${DIR}/${tag}.png" "PICTURE" out "${out}")
  file(MD5 ${DIR}/${tag}.png picture)
  list(APPEND outputs "${out}")
  list(APPEND pictures ${picture})
endforeach()
list(GET outputs 0 with)
list(GET outputs 1 without)
list(GET pictures 0 withPicture)
list(GET pictures 1 withoutPicture)
if(NOT with STREQUAL without OR NOT withPicture STREQUAL withoutPicture)
  message(FATAL_ERROR "without its module the runner wrote otherwise:\n${with}\n---\n${without}")
endif()

# Each save as the script's third line.
foreach(save "save plot p.png;p.png;plots and lab reports;charts"
    "save plot p.svg;p.svg;plots and lab reports;charts"
    "save pdf r.pdf;r.pdf;plots and lab reports;charts"
    "record a.gif\nclick Command1\nrecord stop;a.gif;animations;video")
  list(GET save 0 line)
  list(GET save 1 file)
  list(GET save 2 parts)
  list(GET save 3 module)
  file(WRITE ${DIR}/save.r2s "set Text18 5\nclick Command13\n${line}\n")
  execute_process(COMMAND ${alone} ${DIR}/save.r2s WORKING_DIRECTORY ${DIR}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(expected "^line 3: cannot save \"${file}\": cannot load ruvaru2-run's module for ${parts}: [^\n]*ruvaru2-run-${module}.so: cannot open shared object file: No such file or directory\n$")
  if(NOT rc EQUAL 1 OR NOT err MATCHES "${expected}" OR EXISTS ${DIR}/${file})
    message(FATAL_ERROR "\"${line}\" without the module (${rc}):\n${err}")
  endif()
endforeach()
file(REMOVE_RECURSE ${DIR})
