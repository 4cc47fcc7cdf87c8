# SPDX-License-Identifier: GPL-3.0-or-later
# Installing and packaging: the two programs in bin/, the desktop entry, the
# icon and the AppStream metainfo where desktops and software centres look,
# and a Debian package built by CPack. Checks of the installed tree and of
# the package run in CTest.

include(GNUInstallDirs)

# The one reverse-DNS id of the desktop entry, the icon and the metainfo.
set(RUVARU2_APP_ID io.github.ruvaru2.Ruvaru2)
set(RUVARU2_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS ruvaru2 ruvaru2-run RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The media module, for the tone and animations, where both programs look
# for it: lib/ruvaru2/modules beside their bin.
install(TARGETS ruvaru2-media LIBRARY DESTINATION ${RUVARU2_MODULE_INSTALL_DIR})
# Installed among the system's own libraries: no RPATH, where Qt's project
# set-up would point at ../lib.
set_target_properties(ruvaru2 ruvaru2-run ruvaru2-media PROPERTIES INSTALL_RPATH "")
install(FILES ${RUVARU2_PACKAGING_DIR}/${RUVARU2_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${RUVARU2_PACKAGING_DIR}/${RUVARU2_APP_ID}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The same icon drawn at the theme's fixed sizes: sharper than the SVG
# scaled down, and there for a menu that takes no SVG.
foreach(size IN LISTS RUVARU2_ICON_SIZES)
  install(FILES ${RUVARU2_ICON_DIR}/${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${RUVARU2_APP_ID}.png)
endforeach()
# The textbook examples, experiment files for either program.
file(GLOB RUVARU2_EXAMPLE_FILES ${PROJECT_SOURCE_DIR}/examples/*.r2s)
install(FILES ${RUVARU2_EXAMPLE_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/ruvaru2/examples)
# The experiment files' type, which the desktop entry opens.
install(FILES ${RUVARU2_PACKAGING_DIR}/${RUVARU2_APP_ID}.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
# The release's date is the changelog's: its first entry's trailer line,
# " -- NAME <MAIL>  Thu, 24 Dec 2026 18:00:00 +0000".
file(STRINGS ${RUVARU2_PACKAGING_DIR}/changelog trailer REGEX "^ -- " LIMIT_COUNT 1)
if(NOT trailer MATCHES ">  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "packaging/changelog: no date in its trailer line \"${trailer}\"")
endif()
set(day ${CMAKE_MATCH_1})
set(year ${CMAKE_MATCH_3})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_2} month)
math(EXPR month "${month} + 1")
if(month LESS 10)
  string(PREPEND month 0)
endif()
if(day LESS 10)
  string(PREPEND day 0)
endif()
set(RUVARU2_RELEASE_DATE ${year}-${month}-${day})
configure_file(${RUVARU2_PACKAGING_DIR}/${RUVARU2_APP_ID}.metainfo.xml.in
  ${PROJECT_BINARY_DIR}/packaging/${RUVARU2_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${RUVARU2_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual pages, with the version in their headers, and the package's
# changelog, gzipped as Debian installs them: -n keeps no name or time, so
# the bytes are the same on every build.
find_program(RUVARU2_GZIP gzip REQUIRED)
set(RUVARU2_DOCS_DIR ${PROJECT_BINARY_DIR}/packaging)
set(RUVARU2_GZIPPED "")
# The English pages, and the Russian ones beside them in man/ru.
foreach(page ruvaru2.1 ruvaru2-run.1 ru/ruvaru2.1 ru/ruvaru2-run.1)
  configure_file(${RUVARU2_PACKAGING_DIR}/man/${page} ${RUVARU2_DOCS_DIR}/${page} @ONLY)
  list(APPEND RUVARU2_GZIPPED ${page})
endforeach()
configure_file(${RUVARU2_PACKAGING_DIR}/changelog ${RUVARU2_DOCS_DIR}/changelog COPYONLY)
list(APPEND RUVARU2_GZIPPED changelog)
set(RUVARU2_GZ_FILES "")
foreach(name ${RUVARU2_GZIPPED})
  add_custom_command(OUTPUT ${RUVARU2_DOCS_DIR}/${name}.gz
    COMMAND ${RUVARU2_GZIP} -9nkf ${RUVARU2_DOCS_DIR}/${name}
    DEPENDS ${RUVARU2_DOCS_DIR}/${name}
    COMMENT "gzip ${name}")
  list(APPEND RUVARU2_GZ_FILES ${RUVARU2_DOCS_DIR}/${name}.gz)
endforeach()
add_custom_target(ruvaru2_docs ALL DEPENDS ${RUVARU2_GZ_FILES})
install(FILES ${RUVARU2_DOCS_DIR}/ruvaru2.1.gz ${RUVARU2_DOCS_DIR}/ruvaru2-run.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${RUVARU2_DOCS_DIR}/ru/ruvaru2.1.gz ${RUVARU2_DOCS_DIR}/ru/ruvaru2-run.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man1)
install(FILES ${RUVARU2_DOCS_DIR}/changelog.gz ${RUVARU2_PACKAGING_DIR}/copyright
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/ruvaru2)

# The embedded font's licence asks for its notice beside every copy.
set(RUVARU2_FONT_PACKAGE fonts-dejavu-core)
if(EXISTS /usr/share/doc/${RUVARU2_FONT_PACKAGE}/copyright)
  install(FILES /usr/share/doc/${RUVARU2_FONT_PACKAGE}/copyright
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/ruvaru2 RENAME copyright-dejavu-fonts)
else()
  message(WARNING "/usr/share/doc/${RUVARU2_FONT_PACKAGE}/copyright is missing; the package will lack it")
endif()

set(CPACK_PACKAGE_NAME ruvaru2)
set(CPACK_PACKAGE_VENDOR "Ruvaru2")
# The project's list, so that questions reach whoever maintains it then.
set(CPACK_PACKAGE_CONTACT "Ruvaru2 developers <ruvaru2-devel@lists.ruvaru2.org>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/ruvaru2/ruvaru2")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teach and calculate the Doppler effect")
# Lines under 80 columns, as the Debian control file wants them.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "A numerical experiment of the Doppler effect between a source and a\n"
  "receiver that both move in a plane, with the observed received frequency\n"
  "set against Lorentz's, Einstein's and the author's formulas. Formula\n"
  "graphs, a calculator, and ruvaru2-run for scripts.\n"
  "The interface is in Russian, or in English when chosen.")
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The libraries' own packages, found by dpkg-shlibdeps from what the
# binaries link.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own Russian words (a dialog's buttons) come from the system's Qt
# translations; without them those stay English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
# The symbols go into a -dbgsym package beside it, as Debian's own builds
# make them, and the programs are stripped.
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
# The font's glyphs are built into the programs: Built-Using names its
# source package and version, which CPack has no field for, so the package
# is given it once made (cmake/DebFinish.cmake).
find_program(RUVARU2_DPKG_QUERY dpkg-query)
if(RUVARU2_DPKG_QUERY)
  execute_process(COMMAND ${RUVARU2_DPKG_QUERY} -W "-f=\${source:Package} (= \${source:Version})"
      ${RUVARU2_FONT_PACKAGE}
    OUTPUT_VARIABLE CPACK_RUVARU2_BUILT_USING RESULT_VARIABLE rc ERROR_QUIET)
  if(NOT rc EQUAL 0 OR NOT CPACK_RUVARU2_BUILT_USING)
    set(CPACK_RUVARU2_BUILT_USING "")
    message(WARNING "${RUVARU2_FONT_PACKAGE} is not installed: the package will lack Built-Using")
  endif()
endif()
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/DebFinish.cmake)
include(CPack)

if(NOT BUILD_TESTING)
  return()
endif()

# The manual pages of both languages render without a warning, name every
# key the guide names, and the English ones only the English captions.
find_program(RUVARU2_MAN man)
find_package(Python3 COMPONENTS Interpreter)
if(RUVARU2_MAN AND Python3_Interpreter_FOUND)
  add_test(NAME Packaging.ManualPages
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/language/check_man_pages.py
      --man ${RUVARU2_MAN} --guide ru=${PROJECT_SOURCE_DIR}/src/shell/guide.txt
      --guide en=${PROJECT_SOURCE_DIR}/src/shell/guide_en.txt
      --page en=${RUVARU2_DOCS_DIR}/ruvaru2.1 --page en=${RUVARU2_DOCS_DIR}/ruvaru2-run.1
      --page ru=${RUVARU2_DOCS_DIR}/ru/ruvaru2.1 --page ru=${RUVARU2_DOCS_DIR}/ru/ruvaru2-run.1)
else()
  message(STATUS "No man or python3: the manual pages' check is left out")
endif()

# The checks build their trees in the build directory, one scratch each.
set(RUVARU2_INSTALL_CHECK ${PROJECT_SOURCE_DIR}/cmake/CheckInstall.cmake)
add_test(NAME Packaging.InstallTree
  COMMAND ${CMAKE_COMMAND} -DSTEP=install -DBUILD_DIR=${PROJECT_BINARY_DIR}
    -DPREFIX=${PROJECT_BINARY_DIR}/install-check -DAPP_ID=${RUVARU2_APP_ID}
    "-DICON_SIZES=${RUVARU2_ICON_SIZES}" -P ${RUVARU2_INSTALL_CHECK})
set_tests_properties(Packaging.InstallTree PROPERTIES FIXTURES_SETUP ruvaru2_installed)
add_test(NAME Packaging.DesktopEntryValidates
  COMMAND ${CMAKE_COMMAND} -DSTEP=desktop -DPREFIX=${PROJECT_BINARY_DIR}/install-check
    -DAPP_ID=${RUVARU2_APP_ID} -P ${RUVARU2_INSTALL_CHECK})
add_test(NAME Packaging.MetainfoValidates
  COMMAND ${CMAKE_COMMAND} -DSTEP=metainfo -DPREFIX=${PROJECT_BINARY_DIR}/install-check
    -DAPP_ID=${RUVARU2_APP_ID} -P ${RUVARU2_INSTALL_CHECK})
set_tests_properties(Packaging.DesktopEntryValidates Packaging.MetainfoValidates PROPERTIES
  FIXTURES_REQUIRED ruvaru2_installed SKIP_REGULAR_EXPRESSION "SKIPPED:")

# The package as a distribution builds it: a tree of its own, configured
# with dpkg-buildflags, without the tests and without GoogleTest and Google
# Benchmark. It does not depend on this build's options, so the sanitizer
# build leaves it to the plain one.
if(NOT RUVARU2_SANITIZE)
  add_test(NAME Packaging.DebianPackage
    COMMAND ${CMAKE_COMMAND} -DSTEP=deb -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
      -DPREFIX=${PROJECT_BINARY_DIR}/deb-check -DAPP_ID=${RUVARU2_APP_ID}
      "-DICON_SIZES=${RUVARU2_ICON_SIZES}" -DJOBS=4 -P ${RUVARU2_INSTALL_CHECK})
  set_tests_properties(Packaging.DebianPackage PROPERTIES
    SKIP_REGULAR_EXPRESSION "SKIPPED:" TIMEOUT 1200 PROCESSORS 4 FIXTURES_SETUP ruvaru2_deb)
  # A package a distribution can take: no lintian error or warning.
  add_test(NAME Packaging.LintianClean
    COMMAND ${CMAKE_COMMAND} -DSTEP=lintian -DPREFIX=${PROJECT_BINARY_DIR}/deb-check
      -P ${RUVARU2_INSTALL_CHECK})
  set_tests_properties(Packaging.LintianClean PROPERTIES
    FIXTURES_REQUIRED ruvaru2_deb SKIP_REGULAR_EXPRESSION "SKIPPED:" TIMEOUT 300)
endif()
