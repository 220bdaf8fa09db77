# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages: `cmake --build <build dir> --target package` (or cpack in
# the build dir) turns what `cmake --install` installs, under /usr, into
# quarzel_<version>_<arch>.deb and python3-quarzel_<version>_<arch>.deb. dpkg-shlibdeps (dpkg-dev) finds the libraries
# the programs and the Python module need (Qt PDF for the manual viewer among them).
include(GNUInstallDirs)
set(CPACK_GENERATOR DEB)
set(quarzel_maker "Brenvik")
if(QUARZEL_COMPANY_NAME)
  set(quarzel_maker "${QUARZEL_COMPANY_NAME}")
endif()
set(CPACK_PACKAGE_NAME quarzel)
set(CPACK_PACKAGE_VENDOR "${quarzel_maker}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
# Each package's description starts with its own summary line, so CPack's
# package-wide summary is left at its default, which CPack then does not add.
set(quarzel_summary "rock-mass strength with the generalised Hoek-Brown criterion")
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
# Two packages from the one build, one per install component: quarzel (the
# programs, their data and manuals) and python3-quarzel (the Python module,
# installed by python/ into the "python" component).
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_QUARZEL_PACKAGE_NAME quarzel)
set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-quarzel)
set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
# xdg-open opens the manuals and the workbooks; the Python module is welcome
# but not needed by the programs.
set(CPACK_DEBIAN_QUARZEL_PACKAGE_RECOMMENDS "xdg-utils")
if(QUARZEL_BUILD_PYTHON)
  string(APPEND CPACK_DEBIAN_QUARZEL_PACKAGE_RECOMMENDS ", python3-quarzel")
endif()
# The module is built for one interpreter's ABI (its file name says
# cpython-3XY): it depends on that Python and no other, so it never installs
# where it cannot be imported. NumPy carries its envelopes: at least the one
# it was built against, by its Debian version when Debian's NumPy is installed.
if(QUARZEL_PYTHON_VERSION MATCHES "^([0-9]+)\\.([0-9]+)$")
  math(EXPR quarzel_next_minor "${CMAKE_MATCH_2} + 1")
  set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS
      "python3 (>= ${QUARZEL_PYTHON_VERSION}), python3 (<< ${CMAKE_MATCH_1}.${quarzel_next_minor})")
  execute_process(COMMAND dpkg-query -W -f=\${Version} python3-numpy
                  OUTPUT_VARIABLE quarzel_numpy RESULT_VARIABLE quarzel_no_numpy ERROR_QUIET)
  if(NOT quarzel_no_numpy AND quarzel_numpy MATCHES "^([0-9]+:)?[0-9][^-]*")
    string(APPEND CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS ", python3-numpy (>= ${CMAKE_MATCH_0})")
  else()
    string(APPEND CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS ", python3-numpy")
  endif()
endif()
set(CPACK_DEBIAN_PYTHON_DESCRIPTION
"${quarzel_summary} - Python 3 module
The Python 3 module quarzel reads and writes Quarzel analyses and computes
them as the desktop program and quarzel-cli do: the Hoek-Brown constants,
the rock-mass strengths and modulus, the equivalent Mohr-Coulomb parameters,
sampled uncertainty studies and many units at once, with NumPy arrays.")

set(CPACK_DEBIAN_QUARZEL_DESCRIPTION
"${quarzel_summary}
Quarzel estimates the strength of jointed rock masses from the intact
strength, the Geological Strength Index, the intact-rock constant mi and
the disturbance factor: the Hoek-Brown constants, the rock-mass strengths
and modulus, and the equivalent Mohr-Coulomb cohesion and friction angle
for general use, tunnels, slopes or a stress range of your own.

The desktop program draws both failure envelopes with stress samplers,
fits mi and sigci to triaxial tests, runs uncertainty studies, compares
analyses and writes images, PDF pages and spreadsheet workbooks. The
package also holds the command-line tool quarzel-cli, the Python module
quarzel, example analyses, and the User's Guide and technical notes as PDF.")

# The release the changelog and the AppStream description name, in one place.
set(quarzel_release_date 2027-01-05)
set(quarzel_release_rfc2822 "Tue, 05 Jan 2027 00:00:00 +0000")

# Each package's copyright (machine-readable, covering the code, the icons,
# the manuals and their pictures) and changelog, compressed reproducibly
# (gzip -n: no name and no time stamp in the header).
set(quarzel_package_files ${PROJECT_SOURCE_DIR}/resources/package)
configure_file(${quarzel_package_files}/changelog.in ${CMAKE_BINARY_DIR}/package/changelog @ONLY)
execute_process(COMMAND gzip -9n -c ${CMAKE_BINARY_DIR}/package/changelog
                OUTPUT_FILE ${CMAKE_BINARY_DIR}/package/changelog.gz RESULT_VARIABLE quarzel_gzip_failed)
if(quarzel_gzip_failed)
  message(FATAL_ERROR "gzip of the package changelog failed")
endif()
set(quarzel_doc_packages quarzel)
if(QUARZEL_BUILD_PYTHON)
  list(APPEND quarzel_doc_packages python3-quarzel)
endif()
foreach(package ${quarzel_doc_packages})
  set(component quarzel)
  if(package STREQUAL "python3-quarzel")
    set(component python)
  endif()
  install(FILES ${quarzel_package_files}/copyright ${CMAKE_BINARY_DIR}/package/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
endforeach()
install(FILES ${quarzel_package_files}/quarzel.lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME quarzel COMPONENT quarzel)
if(QUARZEL_BUILD_GUI)
  # So software centres list the program.
  configure_file(${quarzel_package_files}/com.brenvik.quarzel.metainfo.xml.in
                 ${CMAKE_BINARY_DIR}/package/com.brenvik.quarzel.metainfo.xml @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/package/com.brenvik.quarzel.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT quarzel)
endif()

include(CPack)
