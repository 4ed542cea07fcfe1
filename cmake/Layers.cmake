# cmake/LayerRules.cmake says which folder may include which; every folder a
# library or a test program is built from needs its row there.
include(${CMAKE_CURRENT_LIST_DIR}/LayerRules.cmake)
function(tonvel_ruled target dir)
  if(NOT dir IN_LIST tonvel_ruled_folders)
    message(FATAL_ERROR "${target}: the folder ${dir} has no row in cmake/LayerRules.cmake")
  endif()
endfunction()

# Each layer folder is one library built from the sources it holds, so adding a
# file to a folder needs no edit here. A layer with no sources, or one that
# needs a library not defined before it, stops the configuration.
function(tonvel_layer target)
  cmake_parse_arguments(L "QT" "" "DIRS;LIBS;EXCLUDE" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS L_DIRS)
    tonvel_ruled(${target} ${dir})
    file(GLOB found CONFIGURE_DEPENDS
      ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h ${CMAKE_SOURCE_DIR}/${dir}/*.qrc)
    list(APPEND sources ${found})
  endforeach()
  foreach(ex IN LISTS L_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/${ex})
  endforeach()
  if(NOT sources)
    message(FATAL_ERROR "${target}: no sources in ${L_DIRS}")
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  foreach(lib IN LISTS L_LIBS)
    if(lib MATCHES "^tonvel_" AND NOT TARGET ${lib})
      message(FATAL_ERROR "${target} needs ${lib}, which is not defined before it")
    endif()
  endforeach()
  target_link_libraries(${target} PUBLIC ${L_LIBS})
  if(L_QT)
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTORCC ON)
  endif()
endfunction()

# One GoogleTest executable per test folder. Widget tests get a main that makes a
# QApplication on the offscreen platform, with a screen large enough for every
# window of the program, and starts each test with the mouse at rest. A test
# folder with no sources, or a library it needs that is not there, stops the
# configuration: no test executable vanishes.
set(TONVEL_OFFSCREEN_SCREEN ${CMAKE_SOURCE_DIR}/tests/support/OffscreenScreen.json)
function(tonvel_test target dir)
  cmake_parse_arguments(T "QTMAIN" "" "LIBS" ${ARGN})
  tonvel_ruled(${target} ${dir})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
  if(NOT sources)
    message(FATAL_ERROR "${target}: no sources in ${dir}")
  endif()
  foreach(lib IN LISTS T_LIBS)
    if(lib MATCHES "^tonvel_" AND NOT TARGET ${lib})
      message(FATAL_ERROR "${target} needs ${lib}, which is not defined")
    endif()
  endforeach()
  if(T_QTMAIN)
    list(APPEND sources ${CMAKE_SOURCE_DIR}/tests/support/QtTestMain.cpp)
    set(main_lib GTest::gmock Qt6::Test)
  else()
    set(main_lib GTest::gmock_main)
  endif()
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${T_LIBS} GTest::gtest ${main_lib})
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  target_compile_definitions(${target} PRIVATE TONVEL_OFFSCREEN_SCREEN="${TONVEL_OFFSCREEN_SCREEN}")
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${TONVEL_OFFSCREEN_SCREEN}")
endfunction()
