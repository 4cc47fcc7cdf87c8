# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack once the Debian package is made: adds the Built-Using field,
# which CPack has no variable for, to the package's control file.
find_program(DPKG_DEB dpkg-deb REQUIRED)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()  # the -dbgsym package embeds nothing
  endif()
  set(tree ${CPACK_TOPLEVEL_DIRECTORY}/built-using)
  file(REMOVE_RECURSE ${tree})
  execute_process(COMMAND ${DPKG_DEB} --raw-extract ${package} ${tree} COMMAND_ERROR_IS_FATAL ANY)
  file(READ ${tree}/DEBIAN/control control)
  # CPack ends the paragraph with an empty line, which would end it before the field.
  string(STRIP "${control}" control)
  if(NOT control MATCHES "\nBuilt-Using:")
    file(WRITE ${tree}/DEBIAN/control "${control}\nBuilt-Using: ${CPACK_RUVARU2_BUILT_USING}\n")
  endif()
  execute_process(COMMAND ${DPKG_DEB} --root-owner-group --build ${tree} ${package}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${tree})
endforeach()
