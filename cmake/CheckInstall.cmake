# SPDX-License-Identifier: GPL-3.0-or-later
# The checks of an installed Ruvaru2 and of its Debian package, run by CTest
# as cmake -P scripts, one step each:
#   -DSTEP=install   -DBUILD_DIR= -DPREFIX= -DAPP_ID= -DICON_SIZES=   install into PREFIX, check the tree
#   -DSTEP=desktop   -DPREFIX= -DAPP_ID=      desktop-file-validate the entry, the file type
#   -DSTEP=metainfo  -DPREFIX= -DAPP_ID=      appstreamcli validate the metainfo
#   -DSTEP=deb       -DSOURCE_DIR= -DPREFIX= -DAPP_ID= -DICON_SIZES= -DJOBS=
#                    build the .deb into PREFIX with tools/build-deb.sh
#   -DSTEP=lintian   -DPREFIX=                lintian on the .deb the deb step built
# A step whose tool is missing says so with "SKIPPED:", which CTest reports
# as a skipped test.

cmake_minimum_required(VERSION 3.25)

set(desktop_entry share/applications/${APP_ID}.desktop)
set(icon share/icons/hicolor/scalable/apps/${APP_ID}.svg)
set(mime share/mime/packages/${APP_ID}.xml)
set(metainfo share/metainfo/${APP_ID}.metainfo.xml)
set(icons ${icon})
foreach(size IN LISTS ICON_SIZES)
  list(APPEND icons share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
set(notices share/doc/ruvaru2/copyright-dejavu-fonts share/doc/ruvaru2/copyright share/doc/ruvaru2/changelog.gz
  share/man/man1/ruvaru2.1.gz share/man/man1/ruvaru2-run.1.gz
  share/man/ru/man1/ruvaru2.1.gz share/man/ru/man1/ruvaru2-run.1.gz)

# Ends the step as skipped when a tool is missing.
macro(require_tool var name package)
  find_program(${var} ${name})
  if(NOT ${var})
    message("SKIPPED: ${name} is not installed; it comes with the Debian package ${package}, "
      "which tools/install-deps.sh installs.")
    return()
  endif()
endmacro()

# Runs a command; its output goes into the test log, and a failure ends the step.
function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  message("${what}:\n${out}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc})")
  endif()
endfunction()

# An installed runner works on its own, the embedded guide text included,
# saves the plot and finds the media module for the animation.
function(check_runner program)
  get_filename_component(dir ${program} DIRECTORY)
  file(WRITE ${dir}/../about.r2s "click Command8\ndump fields\n")
  execute_process(COMMAND ${program} --locale ru_RU ${dir}/../about.r2s
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "\"form\":\"Form2\",\"texts\":{\"Text1\":\"   Программа Ruvaru2")
    message(FATAL_ERROR "${program} did not show the guide (${rc}):\n${out}\n${err}")
  endif()
  file(WRITE ${dir}/../plot.r2s "set Text18 5\nclick Command13\nsave plot ${dir}/../plot.png\n"
    "record ${dir}/../run.gif\non period 2 click Command2\nclick Command1\nrecord stop\n")
  execute_process(COMMAND ${program} ${dir}/../plot.r2s
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT EXISTS ${dir}/../plot.png OR NOT EXISTS ${dir}/../run.gif)
    message(FATAL_ERROR "${program} did not save the plot and the animation (${rc}):\n${out}\n${err}")
  endif()
  file(REMOVE ${dir}/../about.r2s ${dir}/../plot.r2s ${dir}/../plot.png ${dir}/../run.gif)
endfunction()

if(STEP STREQUAL "install")
  file(REMOVE_RECURSE ${PREFIX})
  run("cmake --install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX})
  foreach(path bin/ruvaru2 bin/ruvaru2-run lib/ruvaru2/modules/ruvaru2-media.so ${desktop_entry} ${icons} ${mime} ${metainfo} ${notices})
    if(NOT EXISTS ${PREFIX}/${path})
      message(FATAL_ERROR "not installed: ${path}")
    endif()
  endforeach()
  check_runner(${PREFIX}/bin/ruvaru2-run)
  find_program(FILE_TOOL file)
  if(FILE_TOOL)
    execute_process(COMMAND ${FILE_TOOL} --brief --mime-type ${PREFIX}/${icon}
      OUTPUT_VARIABLE type OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT type STREQUAL "image/svg+xml")
      message(FATAL_ERROR "the icon is ${type}, not an SVG image")
    endif()
    foreach(size IN LISTS ICON_SIZES)
      set(png ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
      execute_process(COMMAND ${FILE_TOOL} --brief ${png} OUTPUT_VARIABLE what)
      if(NOT what MATCHES "^PNG image data, ${size} x ${size}, ")
        message(FATAL_ERROR "${png} is not a ${size} px PNG: ${what}")
      endif()
    endforeach()
  else()
    message("note: the icon's type is not checked: file is not installed (Debian package file)")
  endif()
  file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
  list(JOIN installed "\n" installed)
  message("installed into ${PREFIX}:\n${installed}")

elseif(STEP STREQUAL "desktop")
  require_tool(VALIDATOR desktop-file-validate desktop-file-utils)
  run("desktop-file-validate ${desktop_entry}" ${VALIDATOR} ${PREFIX}/${desktop_entry})
  # The experiment files' type, built into a scratch database as the
  # system's trigger would: its glob must come out.
  require_tool(UPDATE_MIME update-mime-database shared-mime-info)
  set(datahome ${PREFIX}/../mime-check)
  set(mimedb ${datahome}/mime)
  file(REMOVE_RECURSE ${datahome})
  file(COPY ${PREFIX}/${mime} DESTINATION ${mimedb}/packages)
  run("update-mime-database" ${UPDATE_MIME} ${mimedb})
  file(READ ${mimedb}/globs globs)
  if(NOT globs MATCHES "application/x-ruvaru2-experiment:\\*\\.r2s")
    message(FATAL_ERROR "the experiment type's glob is not in the database:\n${globs}")
  endif()
  # A saved experiment under another name is known by its first line, as
  # the file manager and the desktop's "open with" see it.
  require_tool(GIO gio libglib2.0-bin)
  file(WRITE ${datahome}/lesson-without-suffix "# Ruvaru2: исходные данные опыта\nclick Option1\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${datahome} XDG_DATA_DIRS=/usr/share
      ${GIO} info --attributes=standard::content-type ${datahome}/lesson-without-suffix
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  message("gio info on a file named without .r2s:\n${out}")
  if(NOT rc EQUAL 0 OR NOT out MATCHES "standard::content-type: application/x-ruvaru2-experiment")
    message(FATAL_ERROR "the experiment type is not known by the file's first line")
  endif()

elseif(STEP STREQUAL "metainfo")
  require_tool(APPSTREAMCLI appstreamcli appstream)
  # Pedantic, so that the log shows every remark; a warning or an error fails.
  run("appstreamcli validate --pedantic ${metainfo}" ${APPSTREAMCLI} validate --pedantic --no-net
    ${PREFIX}/${metainfo})
  # The tree as a whole: the metainfo's launchable names the installed entry.
  run("appstreamcli validate-tree" ${APPSTREAMCLI} validate-tree --no-net ${PREFIX})

elseif(STEP STREQUAL "deb")
  require_tool(DPKG_DEB dpkg-deb dpkg)
  require_tool(DPKG_SHLIBDEPS dpkg-shlibdeps dpkg-dev)
  require_tool(DPKG_BUILDFLAGS dpkg-buildflags dpkg-dev)
  file(REMOVE_RECURSE ${PREFIX})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env RUVARU2_JOBS=${JOBS}
      ${SOURCE_DIR}/tools/build-deb.sh ${PREFIX}/build ${PREFIX}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  string(REGEX MATCHALL "[^\n]*(-- |CPack:|[Ee]rror|warning)[^\n]*" shown "${out}")
  list(JOIN shown "\n" shown)
  message("tools/build-deb.sh:\n${shown}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "tools/build-deb.sh failed (${rc}):\n${out}")
  endif()
  # The programs alone: configured without the test frameworks.
  file(STRINGS ${PREFIX}/build/CMakeCache.txt cache REGEX "^(BUILD_TESTING|GTest_DIR|benchmark_DIR):")
  message("the package build's cache:\n${cache}")
  if(NOT cache MATCHES "BUILD_TESTING:BOOL=OFF" OR cache MATCHES "_DIR:PATH=/")
    message(FATAL_ERROR "the package build configured the tests or found their frameworks")
  endif()
  if(EXISTS ${PREFIX}/build/tests OR EXISTS ${PREFIX}/build/bench)
    message(FATAL_ERROR "the package build made the tests or the benchmarks")
  endif()
  file(GLOB debs ${PREFIX}/*.deb)
  file(GLOB ddebs ${PREFIX}/*-dbgsym*.ddeb)
  list(LENGTH debs count)
  list(LENGTH ddebs ddeb_count)
  if(NOT count EQUAL 1 OR NOT ddeb_count EQUAL 1)
    message(FATAL_ERROR "expected one .deb and one -dbgsym .ddeb in ${PREFIX}, found: ${debs} ${ddebs}")
  endif()
  execute_process(COMMAND ${DPKG_DEB} --contents ${debs} OUTPUT_VARIABLE contents RESULT_VARIABLE rc)
  message("contents of ${debs}:\n${contents}")
  execute_process(COMMAND ${DPKG_DEB} --field ${debs} Package Version Architecture Depends
      Recommends Built-Using
    OUTPUT_VARIABLE fields RESULT_VARIABLE rc2)
  message("fields:\n${fields}")
  execute_process(COMMAND ${DPKG_DEB} --contents ${ddebs} OUTPUT_VARIABLE symbols RESULT_VARIABLE rc3)
  if(NOT rc EQUAL 0 OR NOT rc2 EQUAL 0 OR NOT rc3 EQUAL 0)
    message(FATAL_ERROR "dpkg-deb cannot read ${debs} or ${ddebs}")
  endif()
  foreach(path bin/ruvaru2 bin/ruvaru2-run lib/ruvaru2/modules/ruvaru2-media.so ${desktop_entry} ${icons} ${mime} ${metainfo} ${notices})
    if(NOT contents MATCHES " \\./usr/${path}\n")
      message(FATAL_ERROR "the package lacks /usr/${path}")
    endif()
  endforeach()
  foreach(library libc6 libstdc\\+\\+6 libqt6core6 libqt6gui6 libqt6widgets6)
    if(NOT fields MATCHES "Depends:[^\n]*${library}")
      message(FATAL_ERROR "the package's Depends lacks ${library}")
    endif()
  endforeach()
  if(NOT fields MATCHES "Recommends: qt6-translations-l10n\n"
     OR NOT fields MATCHES "Built-Using: fonts-dejavu \\(= [^)]+\\)\n")
    message(FATAL_ERROR "the package's Recommends or Built-Using is wrong")
  endif()
  # Every ELF file's symbols are in the -dbgsym package, by build id.
  string(REGEX MATCHALL "/usr/lib/debug/\\.build-id/[0-9a-f][0-9a-f]/[0-9a-f]+\\.debug" ids "${symbols}")
  list(LENGTH ids id_count)
  if(id_count LESS 3)
    message(FATAL_ERROR "the -dbgsym package holds ${id_count} of the 3 programs' symbols:\n${symbols}")
  endif()
  # The distribution's flags as given: its own _FORTIFY_SOURCE, not undone
  # and set again by the project.
  file(READ ${PREFIX}/build/app/CMakeFiles/ruvaru2.dir/flags.make flags)
  string(REGEX MATCHALL "_FORTIFY_SOURCE" fortify "${flags}")
  list(LENGTH fortify fortify_count)
  if(NOT fortify_count EQUAL 1 OR flags MATCHES "-U_FORTIFY_SOURCE")
    message(FATAL_ERROR "the package build's flags set _FORTIFY_SOURCE other than once:\n${flags}")
  endif()
  # The packaged, stripped runner works from the unpacked tree.
  run("dpkg-deb --extract" ${DPKG_DEB} --extract ${debs} ${PREFIX}/root)
  # Every ELF file is hardened: a read-only GOT bound at start (RELRO and
  # BIND_NOW), and the programs position-independent.
  find_program(READELF readelf)
  if(READELF)
    foreach(elf bin/ruvaru2 bin/ruvaru2-run lib/ruvaru2/modules/ruvaru2-media.so)
      execute_process(COMMAND ${READELF} -W -l -d ${PREFIX}/root/usr/${elf} OUTPUT_VARIABLE elf_info)
      if(NOT elf_info MATCHES "GNU_RELRO" OR NOT elf_info MATCHES "\\(FLAGS\\)[^\n]*BIND_NOW"
         OR (elf MATCHES "^bin/" AND NOT elf_info MATCHES "\\(FLAGS_1\\)[^\n]*PIE"))
        message(FATAL_ERROR "/usr/${elf} lacks RELRO, BIND_NOW or PIE:\n${elf_info}")
      endif()
    endforeach()
  endif()
  check_runner(${PREFIX}/root/usr/bin/ruvaru2-run)

elseif(STEP STREQUAL "lintian")
  require_tool(LINTIAN lintian lintian)
  file(GLOB debs ${PREFIX}/*.deb)
  if(NOT debs)
    message(FATAL_ERROR "no .deb in ${PREFIX}: the deb step builds it")
  endif()
  # Any error or warning fails; the informational and pedantic tags are
  # shown in the log.
  execute_process(COMMAND ${LINTIAN} --pedantic --info --display-info --fail-on error,warning ${debs}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  message("lintian --pedantic -I ${debs}:\n${out}")
  if(NOT rc EQUAL 0 OR out MATCHES "(^|\n)[EW]: ")
    message(FATAL_ERROR "lintian found errors or warnings (${rc})")
  endif()

else()
  message(FATAL_ERROR "unknown STEP \"${STEP}\"")
endif()
