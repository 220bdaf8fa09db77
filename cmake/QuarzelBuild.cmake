# SPDX-License-Identifier: GPL-3.0-or-later
# Warnings for our own targets only; Qt and other imported headers come in as system headers.
function(quarzel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow)
endfunction()

# The calculation core must reproduce published figures to the last digit:
# no contraction into fused multiply-adds, no fast-math.
function(quarzel_exact_math target)
  target_compile_options(${target} PRIVATE -ffp-contract=off)
endfunction()

# Every header of a library is compiled on its own, with only what the library
# offers those that link it (its PUBLIC include path, definitions and links), in
# the normal build: a header that no source includes is still checked, and one
# that needs a PRIVATE link of its library does not build.
set(CMAKE_VERIFY_INTERFACE_HEADER_SETS ON)

# quarzel_view(var name folder): the directory ${CMAKE_BINARY_DIR}/layers/<name>
# holding one link, <folder>, to the source folder of that name.
function(quarzel_view var name folder)
  set(view ${CMAKE_BINARY_DIR}/layers/${name})
  get_filename_component(parent ${view}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT IS_SYMLINK ${view}/${folder})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)
  endif()
  set(${var} ${view} PARENT_SCOPE)
endfunction()

# quarzel_test_support(target): the tests' shared headers ("tests/TestSupport.h",
# "tests/plot/PlotViewFixture.h"), for the tests, the benchmarks and the fuzzers.
function(quarzel_test_support target)
  quarzel_view(view quarzel_tests tests)
  target_include_directories(${target} PRIVATE ${view})
endfunction()

# quarzel_layer(target folder): the folder's headers are seen by the target and by
# whatever links it, and no others. Each library's include path is a directory in
# the build tree holding one link to its own source folder, so a source file sees
# its own folder (by its path, "plot/CPlotScene.h") and the folders of the
# libraries it links, never one above it: an upward include does not compile.
# A library's headers, every *.h of the folder (new ones are picked up when the
# build runs), are its PUBLIC header set, reached through that link. An
# executable's folder is seen by the executable alone.
function(quarzel_layer target folder)
  quarzel_view(view ${target} ${folder})
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    set(scope INTERFACE)
  elseif(type STREQUAL "EXECUTABLE" OR type STREQUAL "MODULE_LIBRARY")
    set(scope PRIVATE)
  else()
    set(scope PUBLIC)
  endif()
  file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/${folder} ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  list(TRANSFORM headers PREPEND ${view}/${folder}/)
  # The same files are listed by their source path for moc; through the link
  # they are only compiled on their own.
  set_source_files_properties(${headers} PROPERTIES SKIP_AUTOGEN ON)
  target_sources(${target} ${scope} FILE_SET HEADERS BASE_DIRS ${view} FILES ${headers})
  add_dependencies(${target} quarzel_include_wall)
endfunction()

# The wall has no door at the side: a quoted include is searched in the
# including file's own folder before the include path, so "../sidebar/CDockForm.h"
# from plot/ would compile. Every quoted include names its header by its folder's
# path from the source root ("plot/CPlotScene.h"), never with "..", never by a
# bare name (only moc's "*.moc"); run by the build before anything is compiled
# (cmake/CheckIncludes.cmake).
function(quarzel_include_wall)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS LIST_DIRECTORIES false
       ${PROJECT_SOURCE_DIR}/*.h ${PROJECT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/(build|\\.)")
  set(stamp ${CMAKE_BINARY_DIR}/include-wall.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DSTAMP=${stamp}
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    DEPENDS ${sources} ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    COMMENT "Checking the include lines"
    VERBATIM)
  add_custom_target(quarzel_include_wall ALL DEPENDS ${stamp})
endfunction()

# quarzel_hardening(): Debian's hardening flags, as dpkg-buildflags gives them
# with every hardening feature on (stack protector, format checks,
# _FORTIFY_SOURCE, full RELRO and BIND_NOW), for every target of an optimised
# build, so the package's programs and module carry them. Only the hardening
# flags are taken: the build type sets the optimisation and debug information,
# and -Wdate-time would refuse the build date the About box shows. Not with the
# sanitizers (ASan replaces the checked string functions _FORTIFY_SOURCE calls)
# nor in an unoptimised build (_FORTIFY_SOURCE needs optimisation).
function(quarzel_hardening)
  find_program(QUARZEL_DPKG_BUILDFLAGS dpkg-buildflags)
  if(NOT QUARZEL_DPKG_BUILDFLAGS OR QUARZEL_SANITIZE OR QUARZEL_BUILD_FUZZ
     OR NOT CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
    return()
  endif()
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${QUARZEL_DPKG_BUILDFLAGS} --get ${kind}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed")
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^(-g.*|-O.*|-ffile-prefix-map=.*|-fdebug-prefix-map=.*|-Wdate-time)$")
    if(kind STREQUAL "LDFLAGS")
      add_link_options(${flags})
    else()
      add_compile_options(${flags})
    endif()
  endforeach()
endfunction()
