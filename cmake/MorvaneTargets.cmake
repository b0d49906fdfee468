option(MORVANE_WERROR "Treat compiler warnings as errors" OFF)
# The test builds link each layer once as a shared library, so that every
# test executable does not copy the layers it uses; the program links them
# statically.
option(MORVANE_SHARED_LAYERS "Build the layers as shared libraries" OFF)
# A layer's sources compile as one translation unit (the unity build), so the
# Qt headers they share are read once a layer instead of once a source.
option(MORVANE_UNITY "Compile each layer's sources as one unit" ON)

# Warnings for our own code only.
function(morvane_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra $<$<BOOL:${MORVANE_WERROR}>:-Werror>)
endfunction()

# One layer: a library of the sources directly in `folder` (its
# subfolders are layers of their own), linking the layers it uses and its
# libraries. Rows are kept in cmake/Layers.cmake.
function(morvane_layer target folder)
  cmake_parse_arguments(ARG "" "" "USES;LIBS" ${ARGN})
  set(dir ${PROJECT_SOURCE_DIR}/${folder})
  if(NOT IS_DIRECTORY ${dir})
    message(FATAL_ERROR "cmake/Layers.cmake: ${target}: no folder ${folder}")
  endif()
  get_property(known_folders GLOBAL PROPERTY MORVANE_LAYER_FOLDERS)
  if(folder IN_LIST known_folders)
    message(FATAL_ERROR "cmake/Layers.cmake: ${folder} has two rows")
  endif()
  foreach(used ${ARG_USES})
    if(NOT TARGET ${used})
      message(FATAL_ERROR "cmake/Layers.cmake: ${target} uses ${used}, which is not a row above it")
    endif()
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(sources)
    file(GLOB others CONFIGURE_DEPENDS ${dir}/*.h ${dir}/*.ui ${dir}/*.qrc)
    if(MORVANE_SHARED_LAYERS)
      add_library(${target} SHARED ${sources} ${others})
      # A shared layer that calls into a layer its row does not name would
      # still link here and fail only in the program's static link: refuse
      # undefined symbols, so the table is checked whenever the tests build.
      # Sanitized layers leave the sanitizer runtime's symbols to the
      # executable, which alone links that runtime.
      if(NOT (MORVANE_SANITIZE OR MORVANE_FUZZ))
        target_link_options(${target} PRIVATE LINKER:--no-undefined)
      endif()
    else()
      add_library(${target} STATIC ${sources} ${others})
    endif()
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_USES} ${ARG_LIBS})
    set_target_properties(${target} PROPERTIES AUTOUIC_SEARCH_PATHS ${dir}
      UNITY_BUILD ${MORVANE_UNITY} UNITY_BUILD_BATCH_SIZE 0)
    morvane_warnings(${target})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_USES} ${ARG_LIBS})
  endif()

  # What the layering check needs: the folder of each target, and the folders
  # a folder may include (its own and those of every layer below it).
  set(allowed ${folder})
  foreach(used ${ARG_USES})
    get_property(used_allowed GLOBAL PROPERTY MORVANE_ALLOWED_${used})
    list(APPEND allowed ${used_allowed})
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  set_property(GLOBAL PROPERTY MORVANE_ALLOWED_${target} ${allowed})
  set_property(GLOBAL APPEND PROPERTY MORVANE_LAYERS ${target})
  set_property(GLOBAL APPEND PROPERTY MORVANE_LAYER_FOLDERS ${folder})
  set_property(GLOBAL PROPERTY MORVANE_FOLDER_OF_${target} ${folder})
endfunction()

# After the last row: every source folder has a row; the aggregate targets
# `Common` and `Ryn`; the table written out for the layering check.
function(morvane_layers_done)
  get_property(layers GLOBAL PROPERTY MORVANE_LAYERS)
  get_property(folders GLOBAL PROPERTY MORVANE_LAYER_FOLDERS)

  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/common/*.cpp ${PROJECT_SOURCE_DIR}/common/*.h
    ${PROJECT_SOURCE_DIR}/app/*.cpp ${PROJECT_SOURCE_DIR}/app/*.h)
  list(REMOVE_ITEM all_sources ${PROJECT_SOURCE_DIR}/app/main.cpp)
  foreach(source ${all_sources})
    get_filename_component(dir ${source} DIRECTORY)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${dir})
    if(NOT rel IN_LIST folders)
      message(FATAL_ERROR "${rel} holds sources but has no row in cmake/Layers.cmake")
    endif()
  endforeach()

  add_library(Common INTERFACE)
  add_library(Ryn INTERFACE)
  set(table "set(LAYER_FOLDERS \"${folders}\")\n")
  foreach(target ${layers})
    if(target MATCHES "^Common")
      target_link_libraries(Common INTERFACE ${target})
    else()
      target_link_libraries(Ryn INTERFACE ${target})
    endif()
    get_property(folder GLOBAL PROPERTY MORVANE_FOLDER_OF_${target})
    get_property(allowed GLOBAL PROPERTY MORVANE_ALLOWED_${target})
    string(APPEND table "set(\"LAYER_OF_${folder}\" ${target})\n")
    string(APPEND table "set(\"ALLOWED_${folder}\" \"${allowed}\")\n")
  endforeach()
  target_link_libraries(Ryn INTERFACE Common)
  file(WRITE ${PROJECT_BINARY_DIR}/layers-table.cmake "${table}")
endfunction()
