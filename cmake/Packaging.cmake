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
# The runner's modules for plots and lab reports and for animations, where
# the runner looks for them, lib/ruvaru2/modules beside its bin.
install(TARGETS ruvaru2-run-charts ruvaru2-run-video LIBRARY DESTINATION ${RUVARU2_MODULE_INSTALL_DIR})
# The desktop program's modules, for the tone and animations and for the plot
# and the lab report, in the same folder.
install(TARGETS ruvaru2-media ruvaru2-charts LIBRARY DESTINATION ${RUVARU2_MODULE_INSTALL_DIR})
# Installed among the system's own libraries: no RPATH, where Qt's project
# set-up would point at ../lib.
set_target_properties(ruvaru2 ruvaru2-run ruvaru2-run-charts ruvaru2-run-video ruvaru2-media
  ruvaru2-charts
  PROPERTIES INSTALL_RPATH "")
install(FILES ${RUVARU2_PACKAGING_DIR}/${RUVARU2_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${RUVARU2_PACKAGING_DIR}/${RUVARU2_APP_ID}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The textbook examples, experiment files for either program.
file(GLOB RUVARU2_EXAMPLE_FILES ${PROJECT_SOURCE_DIR}/examples/*.r2s)
install(FILES ${RUVARU2_EXAMPLE_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/ruvaru2/examples)
# The experiment files' type, which the desktop entry opens.
install(FILES ${RUVARU2_PACKAGING_DIR}/${RUVARU2_APP_ID}.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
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
foreach(page ruvaru2.1 ruvaru2-run.1)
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
install(FILES ${RUVARU2_DOCS_DIR}/changelog.gz ${RUVARU2_PACKAGING_DIR}/copyright
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/ruvaru2)

# The embedded font's licence asks for its notice beside every copy, and
# Qt's translation comes with its own; both go with the program's docs.
set(RUVARU2_NOTICES
  "fonts-dejavu-core\;copyright-dejavu-fonts"
  "qt6-translations-l10n\;copyright-qt-translations")
foreach(notice ${RUVARU2_NOTICES})
  list(GET notice 0 package)
  list(GET notice 1 name)
  if(EXISTS /usr/share/doc/${package}/copyright)
    install(FILES /usr/share/doc/${package}/copyright
      DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/ruvaru2 RENAME ${name})
  else()
    message(WARNING "/usr/share/doc/${package}/copyright is missing; the package will lack it")
  endif()
endforeach()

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
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The libraries' own packages, found by dpkg-shlibdeps from what the
# binaries link; the font and Qt's translation travel inside the program.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)

# The checks build their trees in the build directory, one scratch each.
set(RUVARU2_INSTALL_CHECK ${PROJECT_SOURCE_DIR}/cmake/CheckInstall.cmake)
add_test(NAME Packaging.InstallTree
  COMMAND ${CMAKE_COMMAND} -DSTEP=install -DBUILD_DIR=${PROJECT_BINARY_DIR}
    -DPREFIX=${PROJECT_BINARY_DIR}/install-check -DAPP_ID=${RUVARU2_APP_ID}
    -P ${RUVARU2_INSTALL_CHECK})
set_tests_properties(Packaging.InstallTree PROPERTIES FIXTURES_SETUP ruvaru2_installed)
add_test(NAME Packaging.DesktopEntryValidates
  COMMAND ${CMAKE_COMMAND} -DSTEP=desktop -DPREFIX=${PROJECT_BINARY_DIR}/install-check
    -DAPP_ID=${RUVARU2_APP_ID} -P ${RUVARU2_INSTALL_CHECK})
add_test(NAME Packaging.MetainfoValidates
  COMMAND ${CMAKE_COMMAND} -DSTEP=metainfo -DPREFIX=${PROJECT_BINARY_DIR}/install-check
    -DAPP_ID=${RUVARU2_APP_ID} -P ${RUVARU2_INSTALL_CHECK})
set_tests_properties(Packaging.DesktopEntryValidates Packaging.MetainfoValidates PROPERTIES
  FIXTURES_REQUIRED ruvaru2_installed SKIP_REGULAR_EXPRESSION "SKIPPED:")
add_test(NAME Packaging.DebianPackage
  COMMAND ${CMAKE_COMMAND} -DSTEP=deb -DBUILD_DIR=${PROJECT_BINARY_DIR}
    -DPREFIX=${PROJECT_BINARY_DIR}/deb-check -DAPP_ID=${RUVARU2_APP_ID}
    -DCPACK=${CMAKE_CPACK_COMMAND} -P ${RUVARU2_INSTALL_CHECK})
set_tests_properties(Packaging.DebianPackage PROPERTIES
  SKIP_REGULAR_EXPRESSION "SKIPPED:" TIMEOUT 300 FIXTURES_SETUP ruvaru2_deb)
# A package a distribution can take: no lintian error or warning.
add_test(NAME Packaging.LintianClean
  COMMAND ${CMAKE_COMMAND} -DSTEP=lintian -DPREFIX=${PROJECT_BINARY_DIR}/deb-check
    -P ${RUVARU2_INSTALL_CHECK})
set_tests_properties(Packaging.LintianClean PROPERTIES
  FIXTURES_REQUIRED ruvaru2_deb SKIP_REGULAR_EXPRESSION "SKIPPED:" TIMEOUT 300)
