# SPDX-License-Identifier: GPL-3.0-or-later
# quarzel_man_page(TARGET NAME): the manual page NAME(1) of the program TARGET,
# written by help2man from the program's own --help and --version when it is
# built (through help-for-help2man, which gives help2man the usage lines in the
# shape it reads), gzipped as Debian wants it (-9n: no name or time stamp inside) and
# installed to share/man/man1. help2man takes the page's date from
# SOURCE_DATE_EPOCH when the build sets it.
find_program(QUARZEL_HELP2MAN help2man REQUIRED)
find_program(QUARZEL_GZIP gzip REQUIRED)
include(GNUInstallDirs)

function(quarzel_man_page target description)
  set(page ${CMAKE_BINARY_DIR}/man/${target}.1)
  add_custom_command(
    OUTPUT ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND ${QUARZEL_HELP2MAN} --no-info --section=1 "--name=${description}" --output=${page}
            "bash ${PROJECT_SOURCE_DIR}/cmake/help-for-help2man $<TARGET_FILE:${target}>"
    COMMAND ${QUARZEL_GZIP} -9nf ${page}
    DEPENDS ${target} ${PROJECT_SOURCE_DIR}/cmake/help-for-help2man
    COMMENT "Writing the manual page ${target}(1)"
    VERBATIM)
  add_custom_target(${target}_man_page ALL DEPENDS ${page}.gz)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
