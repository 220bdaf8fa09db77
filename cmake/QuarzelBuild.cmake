# Warnings for our own targets only; Qt and other imported headers come in as system headers.
function(quarzel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow)
endfunction()

# The calculation core must reproduce published figures to the last digit:
# no contraction into fused multiply-adds, no fast-math.
function(quarzel_exact_math target)
  target_compile_options(${target} PRIVATE -ffp-contract=off)
endfunction()

# quarzel_layer(target folder): the folder's headers are seen by the target and by
# whatever links it, and no others. Each library's include path is a directory in
# the build tree holding one link to its own source folder, so a source file sees
# its own folder and the folders of the libraries it links, never one above it:
# an upward include does not compile.
function(quarzel_layer target folder)
  set(view ${CMAKE_BINARY_DIR}/layers/${target})
  get_filename_component(parent ${view}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT IS_SYMLINK ${view}/${folder})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${view})
  else()
    target_include_directories(${target} PUBLIC ${view})
  endif()
endfunction()
