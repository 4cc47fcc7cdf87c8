# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack once the Debian package is made, to finish it as Debian's own
# tools would: the Built-Using field, which CPack has no variable for, and
# the compiler's .comment section taken off the stripped programs, as
# dh_strip does (their build ids, which the -dbgsym package goes by, stay).
find_program(DPKG_DEB dpkg-deb REQUIRED)
find_program(OBJCOPY objcopy REQUIRED)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()  # the -dbgsym package embeds nothing
  endif()
  set(tree ${CPACK_TOPLEVEL_DIRECTORY}/finish)
  file(REMOVE_RECURSE ${tree})
  execute_process(COMMAND ${DPKG_DEB} --raw-extract ${package} ${tree} COMMAND_ERROR_IS_FATAL ANY)
  file(GLOB elves ${tree}/usr/bin/* ${tree}/usr/lib/ruvaru2/modules/*.so)
  foreach(elf IN LISTS elves)
    execute_process(COMMAND ${OBJCOPY} --remove-section=.comment ${elf} COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  # Their sums anew, in the file's own order.
  file(STRINGS ${tree}/DEBIAN/md5sums sums)
  set(renewed "")
  foreach(line IN LISTS sums)
    string(REGEX REPLACE "^[0-9a-f]+  " "" path "${line}")
    file(MD5 ${tree}/${path} sum)
    string(APPEND renewed "${sum}  ${path}\n")
  endforeach()
  file(WRITE ${tree}/DEBIAN/md5sums "${renewed}")
  file(READ ${tree}/DEBIAN/control control)
  # CPack ends the paragraph with an empty line, which would end it before the field.
  string(STRIP "${control}" control)
  if(CPACK_RUVARU2_BUILT_USING AND NOT control MATCHES "\nBuilt-Using:")
    file(WRITE ${tree}/DEBIAN/control "${control}\nBuilt-Using: ${CPACK_RUVARU2_BUILT_USING}\n")
  endif()
  execute_process(COMMAND ${DPKG_DEB} --root-owner-group --build ${tree} ${package}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${tree})
endforeach()
