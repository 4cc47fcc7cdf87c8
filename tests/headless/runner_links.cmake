# SPDX-License-Identifier: GPL-3.0-or-later
# What ruvaru2-run and its modules are linked from, read from their ELF files:
#   cmake -DRUNNER= -DCHARTS= -DVIDEO= -P runner_links.cmake
# The runner needs no more than Qt Core and Qt Gui: Qt Widgets, Qt Charts or
# FFmpeg in it would load at every start, and FFmpeg in the charts' module
# at every plot. The modules hold none of the runner's own code, which they
# take from the executable: a second copy would have globals of its own.
find_program(READELF readelf REQUIRED)
find_program(NM nm REQUIRED)

execute_process(COMMAND ${READELF} --dynamic ${RUNNER} OUTPUT_VARIABLE dynamic RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "readelf cannot read ${RUNNER}")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]]*\\]" needed "${dynamic}")
# Qt Gui's CMake target adds GL, which Qt Gui loads anyway; the sanitizers
# bring their run-times.
set(allowed "^(libQt6Core|libQt6Gui|libGLX|libOpenGL|libstdc\\+\\+|libm|libgcc_s|libc|libasan|libubsan|ld-linux-x86-64)\\.so")
set(count 0)
foreach(entry ${needed})
  string(REGEX REPLACE ".*\\[(.*)\\]" "\\1" library "${entry}")
  math(EXPR count "${count} + 1")
  if(NOT library MATCHES "${allowed}")
    message(FATAL_ERROR "ruvaru2-run needs ${library}; only Qt Core, Qt Gui and the C and C++ "
      "run-time belong in it, the rest in its module")
  endif()
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "no NEEDED entries read from ${RUNNER}:\n${dynamic}")
endif()

foreach(module ${CHARTS} ${VIDEO})
  execute_process(COMMAND ${NM} --demangle --defined-only ${module}
    OUTPUT_VARIABLE symbols RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "nm cannot read ${module}")
  endif()
  string(REGEX MATCHALL
    "\n[0-9a-f]+ [TtDdBbRr] ruvaru2::(core|engine|setup|graphs|calculator|tone|shell|canvas|language)::[^\n]*"
    copies "${symbols}")
  string(REGEX MATCHALL "\n[0-9a-f]+ [TtDdBb] [^\n]*qInitResources[^\n]*" resources "${symbols}")
  if(copies OR resources)
    list(SUBLIST copies 0 5 some)
    message(FATAL_ERROR "${module} has its own copy of the runner's code: ${some} ${resources}")
  endif()
endforeach()

execute_process(COMMAND ${READELF} --dynamic ${CHARTS} OUTPUT_VARIABLE dynamic)
if(dynamic MATCHES "\\[lib(avcodec|avformat|avutil|swscale)")
  message(FATAL_ERROR "${CHARTS} needs FFmpeg, which only the animation's module should")
endif()
message("ruvaru2-run needs: ${needed}")
