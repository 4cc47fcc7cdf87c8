# SPDX-License-Identifier: GPL-3.0-or-later
# What the desktop program is linked from, read from its ELF files:
#   cmake -DPROGRAM= -DMODULE= -DCHARTS= -P desktop_links.cmake
# Qt Multimedia and FFmpeg, with the hundred libraries they bring, belong in
# its media module; Qt Charts (and the Qt OpenGL it brings), Qt Svg and Qt
# Print Support in its charts module: in the program they would load at
# every start.
find_program(READELF readelf REQUIRED)

foreach(file ${PROGRAM} ${MODULE} ${CHARTS})
  execute_process(COMMAND ${READELF} --dynamic ${file} OUTPUT_VARIABLE dynamic RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT dynamic MATCHES "\\(NEEDED\\)")
    message(FATAL_ERROR "readelf cannot read the libraries of ${file}")
  endif()
  if(file STREQUAL PROGRAM AND dynamic MATCHES
      "\\[(libQt6Multimedia|libav[a-z]+|libswscale|libQt6Charts|libQt6PrintSupport|libQt6Svg|libQt6OpenGL)[^]]*\\]")
    message(FATAL_ERROR "the desktop program needs ${CMAKE_MATCH_1}, which only a module of it should")
  endif()
  if(file STREQUAL MODULE AND NOT dynamic MATCHES "\\[libavcodec")
    message(FATAL_ERROR "${MODULE} has no encoder")
  endif()
  if(file STREQUAL CHARTS)
    foreach(library libQt6Charts libQt6PrintSupport libQt6Svg)
      if(NOT dynamic MATCHES "\\[${library}")
        message(FATAL_ERROR "${CHARTS} does not need ${library}")
      endif()
    endforeach()
  endif()
endforeach()

# The charts module's words translate through the program's one translator:
# it defines none of the program's own code.
if(CHARTS)
  find_program(NM nm REQUIRED)
  execute_process(COMMAND ${NM} -D -C --defined-only ${CHARTS} OUTPUT_VARIABLE defined RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "nm cannot read ${CHARTS}")
  endif()
  if(defined MATCHES " [TDBR] (ruvaru2::(core|language|engine|canvas)::[A-Za-z]+)")
    message(FATAL_ERROR "${CHARTS} has a copy of ${CMAKE_MATCH_1}")
  endif()
endif()
