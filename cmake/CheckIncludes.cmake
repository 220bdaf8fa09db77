# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DSOURCE_DIR=<root> [-DSTAMP=<file>] -P CheckIncludes.cmake
# Fails, naming each file, when a quoted include of a source or header
# under the root climbs with "..", names a header by its bare name, or does not
# start with a folder of the root. A path that also exists below the including
# file's own folder is refused too: the compiler would take that one first.
# Touches STAMP when all is well.
cmake_minimum_required(VERSION 3.25)
file(GLOB top RELATIVE ${SOURCE_DIR} LIST_DIRECTORIES true ${SOURCE_DIR}/*)
set(folders)
foreach(entry ${top})
  if(IS_DIRECTORY ${SOURCE_DIR}/${entry} AND NOT entry MATCHES "^(build|\\.)")
    list(APPEND folders ${entry})
  endif()
endforeach()

file(GLOB_RECURSE files LIST_DIRECTORIES false ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
list(FILTER files EXCLUDE REGEX "^${SOURCE_DIR}/(build|\\.)")
set(faults)
foreach(file ${files})
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" name "${line}")
    string(REGEX MATCH "^[^/]*" first "${name}")
    file(RELATIVE_PATH where ${SOURCE_DIR} ${file})
    get_filename_component(own ${file} DIRECTORY)
    if(name MATCHES "(^|/)\\.\\.?(/|$)")
      list(APPEND faults "${where}: \"${name}\" climbs out of its folder, name it from the source root")
    elseif(NOT name MATCHES "/")
      if(NOT name MATCHES "\\.moc$")
        list(APPEND faults "${where}: \"${name}\" is a bare name, name it by its folder, as \"<folder>/${name}\"")
      endif()
    elseif(NOT first IN_LIST folders)
      list(APPEND faults "${where}: \"${name}\" does not start with a folder of the source root")
    elseif(EXISTS ${own}/${name})
      list(APPEND faults "${where}: \"${name}\" is found in the file's own folder first, name it from the source root")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Include lines that reach past the layers:\n  ${text}")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
