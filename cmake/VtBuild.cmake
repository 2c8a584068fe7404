# vt_add_library(<name> [DEPS <targets>...])
# Builds every .cpp under the calling folder into one static library.
# Includes are written from the repository root ("snmp_access/util/VtNumList.h").
function(vt_add_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# vt_add_tests(<name> LIBS <targets>... [QT])
# Every *_test.cpp in the calling folder goes into <name>_tests; every
# *_agent_test.cpp (needs the simulated switch) into <name>_agent_tests,
# labelled "agent" so the quick tests can run alone (ctest -LE agent).
# Files under support/ are linked into both. QT gives a main that sets up a
# headless application.
function(vt_add_tests name)
  cmake_parse_arguments(ARG "QT" "" "LIBS" ${ARGN})
  file(GLOB all CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  file(GLOB agent CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_agent_test.cpp)
  file(GLOB support CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/support/*.cpp)
  set(unit ${all})
  if(agent)
    list(REMOVE_ITEM unit ${agent})
  endif()
  if(ARG_QT)
    set(main vt_qt_test_main)
  else()
    set(main GTest::gtest_main)
  endif()
  foreach(kind unit agent)
    if(NOT ${kind})
      continue()
    endif()
    if(kind STREQUAL "unit")
      set(target ${name}_tests)
      set(labels unit)
    else()
      set(target ${name}_agent_tests)
      set(labels agent)
    endif()
    add_executable(${target} ${${kind}} ${support})
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} vt_test_support ${main} GTest::gtest GTest::gmock)
    gtest_discover_tests(${target}
      DISCOVERY_TIMEOUT 60
      DISCOVERY_MODE PRE_TEST
      PROPERTIES LABELS "${labels}"
                 ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VT_SOURCE_DIR=${CMAKE_SOURCE_DIR};VT_BINARY_DIR=${CMAKE_BINARY_DIR};ASAN_OPTIONS=detect_leaks=0")
  endforeach()
endfunction()
