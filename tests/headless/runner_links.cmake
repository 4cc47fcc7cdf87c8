# SPDX-License-Identifier: GPL-3.0-or-later
# What ruvaru2-run and the media module are linked from, read from their ELF
# files:
#   cmake -DRUNNER= -DMODULE= -P runner_links.cmake
# The runner needs Qt (Core, Gui, and Widgets, Charts and Svg for the plot
# and the lab report) and the C and C++ run-time, and never Qt Multimedia or
# FFmpeg, which would load at every start: they are the media module's. The
# module holds none of the programs' own code: a second copy would have
# globals (the translator among them) of its own.
find_program(READELF readelf REQUIRED)
find_program(NM nm REQUIRED)

execute_process(COMMAND ${READELF} --dynamic ${RUNNER} OUTPUT_VARIABLE dynamic RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "readelf cannot read ${RUNNER}")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]]*\\]" needed "${dynamic}")
# Qt Gui's CMake target adds GL, which Qt Gui loads anyway; Qt Charts brings
# Qt OpenGL; the sanitizers bring their run-times.
set(allowed "^(libQt6Core|libQt6Gui|libQt6Widgets|libQt6Charts|libQt6Svg|libQt6OpenGL|libQt6OpenGLWidgets|libGLX|libOpenGL|libstdc\\+\\+|libm|libgcc_s|libc|libasan|libubsan|ld-linux-x86-64)\\.so")
set(count 0)
foreach(entry ${needed})
  string(REGEX REPLACE ".*\\[(.*)\\]" "\\1" library "${entry}")
  math(EXPR count "${count} + 1")
  if(NOT library MATCHES "${allowed}")
    message(FATAL_ERROR "ruvaru2-run needs ${library}; only Qt's Core, Gui, Widgets, Charts and Svg "
      "and the C and C++ run-time belong in it, the rest in the media module")
  endif()
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "no NEEDED entries read from ${RUNNER}:\n${dynamic}")
endif()

execute_process(COMMAND ${NM} --demangle --defined-only ${MODULE}
  OUTPUT_VARIABLE symbols RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm cannot read ${MODULE}")
endif()
# Global definitions: a header's internal constants (tone::kSampleRate, in a
# build without optimisation) have no identity to lose.
string(REGEX MATCHALL
  "\n[0-9a-f]+ [TDBR] ruvaru2::(core|engine|setup|graphs|calculator|tone|shell|canvas|language|plot|labreport|video|ui|headless)::[^\n]*"
  copies "${symbols}")
string(REGEX MATCHALL "\n[0-9a-f]+ [TDB] [^\n]*qInitResources[^\n]*" resources "${symbols}")
if(copies OR resources)
  list(SUBLIST copies 0 5 some)
  message(FATAL_ERROR "${MODULE} has its own copy of the programs' code: ${some} ${resources}")
endif()
message("ruvaru2-run needs: ${needed}")
