# Build conventions shared by every folder.
#
# telvo_library(<target> [QT] [DEPS <targets>...] [EXCLUDE <files>...])
#   A static library of the *.cpp files of the calling folder (less those
#   EXCLUDE names); header-only folders become an INTERFACE library.
#   Includes are rooted at src/.
#   QT adds the shared precompiled Qt header.
#
# telvo_tests(<target> [DEPS <targets>...])
#   One GoogleTest executable of the *.cpp files of the calling folder under
#   tests/; its CTest label is the top folder below tests/ (platform, data, ...).

set(TELVO_SRC_DIR ${PROJECT_SOURCE_DIR}/src)

function(telvo_library name)
  cmake_parse_arguments(A "QT" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB hdrs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(f ${A_EXCLUDE})
    list(REMOVE_ITEM srcs ${CMAKE_CURRENT_SOURCE_DIR}/${f}.cpp)
    list(REMOVE_ITEM hdrs ${CMAKE_CURRENT_SOURCE_DIR}/${f}.h)
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs} ${hdrs})
    target_include_directories(${name} PUBLIC ${TELVO_SRC_DIR})
    target_link_libraries(${name} PUBLIC ${A_DEPS})
    target_compile_definitions(${name} PRIVATE TELVO_VERSION="${PROJECT_VERSION}")
    if(A_QT)
      telvo_use_qt_pch(${name})
    endif()
  else()
    add_library(${name} INTERFACE ${hdrs})
    target_include_directories(${name} INTERFACE ${TELVO_SRC_DIR})
    target_link_libraries(${name} INTERFACE ${A_DEPS})
  endif()
endfunction()

# One precompiled Qt header, built once and reused by every Qt target.
function(telvo_use_qt_pch target)
  if(NOT TARGET telvo_qt_pch)
    file(WRITE ${PROJECT_BINARY_DIR}/telvo_qt_pch.cpp "// precompiled Qt header carrier\n")
    add_library(telvo_qt_pch STATIC ${PROJECT_BINARY_DIR}/telvo_qt_pch.cpp)
    target_link_libraries(telvo_qt_pch PUBLIC Qt6::Widgets Qt6::PrintSupport Qt6::Svg)
    target_precompile_headers(telvo_qt_pch PRIVATE
      <QtCore/QtCore> <QtGui/QtGui> <QtWidgets/QtWidgets> <QtPrintSupport/QtPrintSupport>)
  endif()
  target_precompile_headers(${target} REUSE_FROM telvo_qt_pch)
  target_link_libraries(${target} PUBLIC Qt6::Widgets Qt6::PrintSupport Qt6::Svg)
endfunction()

function(telvo_tests name)
  cmake_parse_arguments(A "QT" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "/.*" "" label "${rel}")
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${A_DEPS} telvo_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    TELVO_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    TELVO_DATA_DIR="${TELVO_DATA_DIR}"
    TELVO_TEST_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
  if(A_QT)
    telvo_use_qt_pch(${name})
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 300 LABELS ${label} ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TELVO_TEST=1")
endfunction()

# Adds every folder below the calling one that has a CMakeLists.txt, in path order.
function(telvo_add_subfolders)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(list ${lists})
    get_filename_component(dir ${list} DIRECTORY)
    add_subdirectory(${dir})
  endforeach()
endfunction()
