# SPDX-License-Identifier: GPL-3.0-or-later
# What the desktop program and its media module are linked from, read from
# their ELF files:
#   cmake -DPROGRAM= -DMODULE= -P desktop_links.cmake
# Qt Multimedia and FFmpeg, with the hundred libraries they bring, belong in
# the media module: in the program they would load at every start.
find_program(READELF readelf REQUIRED)

foreach(file ${PROGRAM} ${MODULE})
  execute_process(COMMAND ${READELF} --dynamic ${file} OUTPUT_VARIABLE dynamic RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT dynamic MATCHES "\\(NEEDED\\)")
    message(FATAL_ERROR "readelf cannot read the libraries of ${file}")
  endif()
  if(file STREQUAL PROGRAM)
    if(dynamic MATCHES "\\[(libQt6Multimedia|libav[a-z]+|libswscale)[^]]*\\]")
      message(FATAL_ERROR "the desktop program needs ${CMAKE_MATCH_1}, which only its media module should")
    endif()
  else()
    foreach(library libavcodec libQt6Multimedia)
      if(NOT dynamic MATCHES "\\[${library}")
        message(FATAL_ERROR "${MODULE} does not need ${library}")
      endif()
    endforeach()
  endif()
endforeach()
