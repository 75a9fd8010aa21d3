# SPDX-License-Identifier: GPL-3.0-or-later
# Small helpers shared by the targets of every folder.

# The ready start directory: list.lst, readme.rtf and the encoded template sets.
set(ABSTRACTIX_START_DIR ${CMAKE_BINARY_DIR}/startdir)

# abstractix_library(NAME [LIBS ...]): a static library of every .cpp and .h file in the
# calling folder. Sources are globbed so that a new file joins its layer without editing a list;
# the platform's three folders list theirs by name, so that no file lands in the wrong library.
function(abstractix_library name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# abstractix_render_picture(SVG SIZE PNG): a build rule that draws the picture SVG as a
# SIZE x SIZE PNG with tools/render-icon.
function(abstractix_render_picture svg size png)
  get_filename_component(folder ${png} DIRECTORY)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND render-icon ${svg} ${size} ${png}
    DEPENDS render-icon ${svg} VERBATIM)
endfunction()

# abstractix_test(NAME SOURCES ... LIBS ... [QT] [SHARDS N]): one GoogleTest executable run by
# CTest. QT tests get the shared main that creates the application object, and run offscreen.
# A long program runs as N CTest entries, NAME-1ofN to NAME-NofN, each with every Nth case
# (GoogleTest's sharding), so that ctest -j spreads it over the cores and no entry comes near
# its timeout on a busy machine; ctest -R NAME still runs them all.
function(abstractix_test name)
  cmake_parse_arguments(ARG "QT" "SHARDS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  if(ARG_QT)
    target_link_libraries(${name} PRIVATE abstractix_testsupport ${ARG_LIBS})
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main GTest::gmock ${ARG_LIBS})
  endif()
  set(environment QT_QPA_PLATFORM=offscreen ABSTRACTIX_SOURCE_DIR=${CMAKE_SOURCE_DIR}
                  ABSTRACTIX_START_DIR=${ABSTRACTIX_START_DIR})
  if(NOT ARG_SHARDS)
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 300)
    return()
  endif()
  foreach(shard RANGE 1 ${ARG_SHARDS})
    math(EXPR index "${shard} - 1")
    add_test(NAME ${name}-${shard}of${ARG_SHARDS} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name}-${shard}of${ARG_SHARDS} PROPERTIES
      ENVIRONMENT "${environment};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${index}" TIMEOUT 300)
  endforeach()
endfunction()

# abstractix_check_links(TARGET): a test that TARGET, which reads and writes RTF on Qt Gui,
# links neither Qt's widgets nor its printing nor fontconfig of its own.
function(abstractix_check_links target)
  add_test(NAME ${target}_links_no_widgets
    COMMAND ${CMAKE_COMMAND} -DREADELF=${CMAKE_READELF} -DPROGRAM=$<TARGET_FILE:${target}>
            "-DFORBIDDEN=Qt6Widgets|Qt6PrintSupport|fontconfig" -P ${CMAKE_SOURCE_DIR}/cmake/checklinks.cmake)
endfunction()
