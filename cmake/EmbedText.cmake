# SPDX-License-Identifier: GPL-3.0-or-later
# Embeds a text file in a C++ library as a function returning its bytes, so
# a library without a resource system (the Qt-free layers) can carry one.
#
# Included, it defines ruvaru2_embed_text(). Run as a script (cmake -P) by
# the build, it writes the source; the build runs it again whenever the text
# or this file changes.

if(CMAKE_SCRIPT_MODE_FILE)
  # -DINPUT=<text file> -DOUTPUT=<.cpp> -DNAMESPACE=<ns> -DFUNCTION=<name>
  file(READ "${INPUT}" hex HEX)
  # Every byte as a \x escape, 24 bytes to a line: no byte can run into the
  # next escape, and no literal grows past what compilers accept.
  string(REPEAT "." 48 line)
  string(REGEX REPLACE "(${line})" "\\1\n" hex "${hex}")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escaped "${hex}")
  string(REPLACE "\n" "\"\n    \"" escaped "${escaped}")
  get_filename_component(name "${INPUT}" NAME)
  file(WRITE "${OUTPUT}"
    "// Generated from ${name} by EmbedText.cmake; edit the text, not this file.\n"
    "#include <string_view>\n\n"
    "namespace ${NAMESPACE} {\n\n"
    "std::string_view ${FUNCTION}() {\n"
    "    static constexpr char kBytes[] =\n    \"${escaped}\";\n"
    "    return {kBytes, sizeof kBytes - 1};\n"
    "}\n\n"
    "}  // namespace ${NAMESPACE}\n")
  return()
endif()

set(RUVARU2_EMBED_TEXT_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

# ruvaru2_embed_text(<target> <text file> <namespace> <function>): adds to
# the target a generated source defining
#   std::string_view <namespace>::<function>();
# that returns the file's bytes.
function(ruvaru2_embed_text target input namespace function)
  get_filename_component(input "${input}" ABSOLUTE)
  get_filename_component(stem "${input}" NAME_WE)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${stem}_text.cpp)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DOUTPUT=${output}
      -DNAMESPACE=${namespace} -DFUNCTION=${function} -P ${RUVARU2_EMBED_TEXT_SCRIPT}
    DEPENDS ${input} ${RUVARU2_EMBED_TEXT_SCRIPT}
    COMMENT "Embedding ${stem} text"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
endfunction()
