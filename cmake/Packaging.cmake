# Installing and packaging: the two programs in bin/, the desktop entry, the
# icon and the AppStream metainfo where desktops and software centres look,
# and a Debian package built by CPack. Checks of the installed tree and of
# the package run in CTest.

include(GNUInstallDirs)

# The one reverse-DNS id of the desktop entry, the icon and the metainfo.
set(RUVARU2_APP_ID io.github.ruvaru2.Ruvaru2)
set(RUVARU2_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS ruvaru2 ruvaru2-run RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Installed among the system's own libraries: no RPATH, where Qt's project
# set-up would point at ../lib.
set_target_properties(ruvaru2 ruvaru2-run PROPERTIES INSTALL_RPATH "")
install(FILES ${RUVARU2_PACKAGING_DIR}/${RUVARU2_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${RUVARU2_PACKAGING_DIR}/${RUVARU2_APP_ID}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
configure_file(${RUVARU2_PACKAGING_DIR}/${RUVARU2_APP_ID}.metainfo.xml.in
  ${PROJECT_BINARY_DIR}/packaging/${RUVARU2_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${RUVARU2_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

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
set(CPACK_PACKAGE_CONTACT "Ruvaru2 developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teach and calculate the Doppler effect")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "A numerical experiment of the Doppler effect between a source and a receiver that both\n"
  "move in a plane, with the observed received frequency set against Lorentz's, Einstein's\n"
  "and the author's formulas. Formula graphs, a calculator, and ruvaru2-run for scripts.\n"
  "The interface is in Russian.")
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
  SKIP_REGULAR_EXPRESSION "SKIPPED:" TIMEOUT 300)
