# Installation and the Debian package. The program looks for its datum grid
# beside itself and then in ../share/ostrel/, and for the programs it starts
# (the main program, the definitions program, the surveyor's tools) beside
# itself and then in ../libexec/ostrel/, so the layout below is fixed: bin/ for
# the program, share/ostrel/ for the grid, libexec/ostrel/ for the programs it
# starts.

set(OSTREL_APP_ID "org.ostrel.Ostrel"
    CACHE STRING "Desktop and AppStream identifier of the program")
set(OSTREL_PACKAGE_MAINTAINER "Ostrel developers <ostrel@localhost>"
    CACHE STRING "Maintainer named in the Debian package")

# "December 16, 2026" -> 2026-12-16, for the AppStream release and the man page.
string(REGEX MATCH "^([A-Za-z]+) ([0-9]+), ([0-9]+)$" release_date_matched "${OSTREL_RELEASE_DATE}")
if(NOT release_date_matched)
  message(FATAL_ERROR "OSTREL_RELEASE_DATE must read like \"December 16, 2026\"")
endif()
set(release_month_name "${CMAKE_MATCH_1}")
set(release_day "${CMAKE_MATCH_2}")
set(release_year "${CMAKE_MATCH_3}")
set(month_names January February March April May June July August September October November December)
list(FIND month_names "${release_month_name}" release_month)
if(release_month LESS 0)
  message(FATAL_ERROR "OSTREL_RELEASE_DATE: no month called ${release_month_name}")
endif()
math(EXPR release_month "${release_month} + 1" OUTPUT_FORMAT DECIMAL)
if(release_month LESS 10)
  set(release_month "0${release_month}")
endif()
if(release_day LESS 10)
  set(release_day "0${release_day}")
endif()
set(OSTREL_RELEASE_DATE_ISO "${release_year}-${release_month}-${release_day}")

set(packaging "${PROJECT_SOURCE_DIR}/packaging")
set(generated "${CMAKE_BINARY_DIR}/packaging")
configure_file("${packaging}/ostrel.desktop.in" "${generated}/${OSTREL_APP_ID}.desktop" @ONLY)
configure_file("${packaging}/ostrel.metainfo.xml.in" "${generated}/${OSTREL_APP_ID}.metainfo.xml" @ONLY)
configure_file("${packaging}/ostrel.1.in" "${generated}/ostrel.1" @ONLY)

install(TARGETS ostrel RUNTIME DESTINATION bin)

# libostrel: the shared library, its headers, the CMake package
# (find_package(Ostrel), target Ostrel::ostrel) and the pkg-config file.
include(CMakePackageConfigHelpers)
install(TARGETS libostrel EXPORT OstrelTargets
        LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}")
install(DIRECTORY "${PROJECT_SOURCE_DIR}/include/ostrel" DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}")
set(cmake_package_dir "${CMAKE_INSTALL_LIBDIR}/cmake/Ostrel")
install(EXPORT OstrelTargets NAMESPACE Ostrel:: DESTINATION "${cmake_package_dir}")
configure_package_config_file("${PROJECT_SOURCE_DIR}/cmake/OstrelConfig.cmake.in"
  "${generated}/OstrelConfig.cmake" INSTALL_DESTINATION "${cmake_package_dir}")
write_basic_package_version_file("${generated}/OstrelConfigVersion.cmake"
  COMPATIBILITY SameMajorVersion)
install(FILES "${generated}/OstrelConfig.cmake" "${generated}/OstrelConfigVersion.cmake"
        DESTINATION "${cmake_package_dir}")
# Relative to its own folder, so that the file holds wherever the tree is installed.
file(RELATIVE_PATH pc_to_prefix "/prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/prefix")
configure_file("${packaging}/ostrel.pc.in" "${generated}/ostrel.pc" @ONLY)
install(FILES "${generated}/ostrel.pc" DESTINATION "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
install(TARGETS ostrel-main ostrel-definitions ostrel-survey RUNTIME DESTINATION libexec/ostrel)
install(TARGETS ostrel-gis LIBRARY DESTINATION lib/ostrel)
if(EXISTS "${OSTREL_DATUM_GRID}")
  install(FILES "${OSTREL_DATUM_GRID}" DESTINATION share/ostrel)
endif()
install(FILES "${generated}/${OSTREL_APP_ID}.desktop" DESTINATION share/applications)
install(FILES "${generated}/${OSTREL_APP_ID}.metainfo.xml" DESTINATION share/metainfo)
install(FILES "${PROJECT_SOURCE_DIR}/resources/ostrel.svg"
        DESTINATION share/icons/hicolor/scalable/apps RENAME ${OSTREL_APP_ID}.svg)
foreach(size 48 128 256)
  install(FILES "${PROJECT_SOURCE_DIR}/resources/ostrel-${size}.png"
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${OSTREL_APP_ID}.png)
endforeach()
install(FILES "${generated}/ostrel.1" DESTINATION share/man/man1)
install(FILES "${PROJECT_SOURCE_DIR}/docs/user_guide.md" DESTINATION share/doc/ostrel)

# cpack -G DEB: ostrel_<version>_<arch>.deb, its dependencies read from the
# built program by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ostrel)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Ostrel developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "coordinate conversion for surveyors in the state of Velmora")
# The package's long description; CPack puts the summary above it.
set(CPACK_PACKAGE_DESCRIPTION
    "Ostrel converts survey points between the coordinate systems used in
Velmora: latitude and longitude, UTM, the state plane zones, the county
coordinate systems and the NAD27 project zones, with the NADCON datum
shift between NAD27 and NAD83. It reads and writes a dozen survey file
formats, writes paginated reports and runs interactively or unattended
from the command line.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${OSTREL_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The package holds libostrel (with its shlibs and the ldconfig trigger) and
# the Python module, which needs NumPy.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "${CMAKE_BINARY_DIR}")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "python3, python3-numpy")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
