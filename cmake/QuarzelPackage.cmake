# The Debian package: `cmake --build <build dir> --target package` (or cpack in
# the build dir) turns what `cmake --install` installs, under /usr, into
# quarzel_<version>_<arch>.deb. dpkg-shlibdeps (dpkg-dev) finds the libraries
# the programs and the Python module need (Qt PDF for the manual viewer among them).
set(CPACK_GENERATOR DEB)
set(quarzel_maker "Brenvik")
if(QUARZEL_COMPANY_NAME)
  set(quarzel_maker "${QUARZEL_COMPANY_NAME}")
endif()
set(CPACK_PACKAGE_NAME quarzel)
set(CPACK_PACKAGE_VENDOR "${quarzel_maker}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "rock-mass strength with the generalised Hoek-Brown criterion")
if(QUARZEL_WEBSITE_URL)
  set(CPACK_PACKAGE_HOMEPAGE_URL "${QUARZEL_WEBSITE_URL}")
endif()
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The install scripts see the final prefix (/usr) and put files under DESTDIR,
# so the Python module lands in /usr/lib/python3/dist-packages.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Only what the project installs, not the build tree's other projects.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};ALL;/")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${quarzel_maker} <quarzel@brenvik.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# xdg-open opens the manuals and the workbooks. The module is built for one
# interpreter's ABI; NumPy carries its envelopes.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
if(QUARZEL_PYTHON_VERSION MATCHES "^([0-9]+)\\.([0-9]+)$")
  math(EXPR quarzel_next_minor "${CMAKE_MATCH_2} + 1")
  string(APPEND CPACK_DEBIAN_PACKAGE_RECOMMENDS ", python3 (>= ${QUARZEL_PYTHON_VERSION}), "
         "python3 (<< ${CMAKE_MATCH_1}.${quarzel_next_minor}), python3-numpy")
endif()
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Quarzel estimates the strength of jointed rock masses from the intact
strength, the Geological Strength Index, the intact-rock constant mi and
the disturbance factor: the Hoek-Brown constants, the rock-mass strengths
and modulus, and the equivalent Mohr-Coulomb cohesion and friction angle
for general use, tunnels, slopes or a stress range of your own.

The desktop program draws both failure envelopes with stress samplers,
fits mi and sigci to triaxial tests, runs uncertainty studies, compares
analyses and writes images, PDF pages and spreadsheet workbooks. The
package also holds the command-line tool quarzel-cli, the Python module
quarzel, example analyses, and the User's Guide and technical notes as PDF.")

include(CPack)
