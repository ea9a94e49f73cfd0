# glowup_header_check(TARGET <name> FOLDERS <folder>... LIBRARIES <lib>...)
#
# An object library with one source per header below the folders, each
# including just that header: a header that leans on what its includer happened
# to include before it fails to build here. The sources see only the source
# tree and the usage requirements of LIBRARIES, so a header that includes a
# file the build generates, or a library the layer keeps private (SDL, curl,
# pugixml, the JSON library behind the engine), fails too. Not part of the
# default build: `cmake --build <dir> --target <name>`.
function(glowup_header_check)
  cmake_parse_arguments(ARG "" "TARGET" "FOLDERS;LIBRARIES" ${ARGN})
  set(sources "")
  foreach(folder IN LISTS ARG_FOLDERS)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}"
         "${PROJECT_SOURCE_DIR}/${folder}/*.h")
    foreach(header IN LISTS headers)
      string(REGEX REPLACE "\\.h$" ".cpp" source "${CMAKE_BINARY_DIR}/${ARG_TARGET}/${header}")
      # Written only when it changes, so a configure does not rebuild them all.
      file(CONFIGURE OUTPUT "${source}" CONTENT "#include \"${header}\"\n")
      list(APPEND sources "${source}")
    endforeach()
  endforeach()
  add_library(${ARG_TARGET} OBJECT EXCLUDE_FROM_ALL ${sources})
  glowup_warnings(${ARG_TARGET})
  foreach(library IN LISTS ARG_LIBRARIES)
    target_include_directories(${ARG_TARGET} PRIVATE
      $<TARGET_PROPERTY:${library},INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_definitions(${ARG_TARGET} PRIVATE
      $<TARGET_PROPERTY:${library},INTERFACE_COMPILE_DEFINITIONS>)
  endforeach()
  # fmt's headers are part of the engine's public face (its log functions).
  target_link_libraries(${ARG_TARGET} PRIVATE fmt::fmt)
endfunction()
