# SPDX-License-Identifier: GPL-3.0-or-later
# ruvaru2-run without its module, copied alone into DIR:
#   cmake -DPROGRAM= -DDIR= -P module_absent.cmake
# A script that records no animation runs as it does with the module, its
# picture, plot and lab report the same; a recording fails as a script error
# naming the module, and leaves no file.
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})
file(COPY ${PROGRAM} DESTINATION ${DIR})
get_filename_component(name ${PROGRAM} NAME)
set(alone ${DIR}/${name})

set(plain "set Text18 5\nclick Command13\non period 3 click Command2\nclick Command1\nsave Picture1 PICTURE\nsave report r.txt\nsave plot PLOT.svg\nsave pdf PDF.pdf\ndump state\n")
foreach(runner ${PROGRAM} ${alone})
  string(REPLACE "/" "_" tag "${runner}")
  string(REPLACE "PICTURE" "${DIR}/${tag}.png" script "${plain}")
  string(REPLACE "PLOT" "${DIR}/${tag}" script "${script}")
  string(REPLACE "PDF" "${DIR}/${tag}" script "${script}")
  file(WRITE ${DIR}/plain.r2s "${script}")
  execute_process(COMMAND ${runner} --locale ru_RU ${DIR}/plain.r2s WORKING_DIRECTORY ${DIR}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
    message(FATAL_ERROR "${runner} failed a plain script (${rc}):\n${err}")
  endif()
  string(REPLACE "${DIR}/${tag}.png" "PICTURE" out "${out}")
  string(REPLACE "${DIR}/${tag}.svg" "PLOT.svg" out "${out}")
  string(REPLACE "${DIR}/${tag}.pdf" "PDF.pdf" out "${out}")
  file(MD5 ${DIR}/${tag}.png picture)
  file(MD5 ${DIR}/${tag}.svg plot)
  list(APPEND plots ${plot})
  if(NOT EXISTS ${DIR}/${tag}.pdf)
    message(FATAL_ERROR "${runner} saved no lab report")
  endif()
  list(APPEND outputs "${out}")
  list(APPEND pictures ${picture})
endforeach()
list(GET outputs 0 with)
list(GET outputs 1 without)
list(GET pictures 0 withPicture)
list(GET pictures 1 withoutPicture)
list(GET plots 0 withPlot)
list(GET plots 1 withoutPlot)
if(NOT with STREQUAL without OR NOT withPicture STREQUAL withoutPicture OR NOT withPlot STREQUAL withoutPlot)
  message(FATAL_ERROR "without its module the runner wrote otherwise:\n${with}\n---\n${without}")
endif()

# The recording, in either language.
foreach(lang "ru;не удалось загрузить модуль ruvaru2 для звука и анимаций: "
    "en;cannot load ruvaru2's module for sound and animations: ")
  list(GET lang 0 code)
  list(GET lang 1 words)
  file(WRITE ${DIR}/save.r2s "set Text18 5\nclick Command13\nrecord a.gif\nclick Command1\nrecord stop\n")
  execute_process(COMMAND ${alone} --lang ${code} ${DIR}/save.r2s WORKING_DIRECTORY ${DIR}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(expected "^line 3: cannot save \"a.gif\": ${words}[^\n]*/ruvaru2-media.so: No such file or directory\n$")
  if(NOT rc EQUAL 1 OR NOT err MATCHES "${expected}" OR EXISTS ${DIR}/a.gif)
    message(FATAL_ERROR "recording without the module in ${code} (${rc}):\n${err}")
  endif()
endforeach()
file(REMOVE_RECURSE ${DIR})
