# Helpers that give every library, program and test of the project the same shape.

# Qt headers that almost every file includes, compiled once per target.
set(TORVANEL_PCH_HEADERS
    <QtCore/QByteArray>
    <QtCore/QDateTime>
    <QtCore/QHash>
    <QtCore/QList>
    <QtCore/QObject>
    <QtCore/QPointer>
    <QtCore/QString>
    <QtCore/QStringList>
    <QtCore/QTimer>
    <QtCore/QUrl>
    <QtCore/QVariant>
    <nlohmann/json.hpp>
    <memory>
    <optional>
    <functional>
    <vector>)

function(torvanel_use_pch target)
    target_precompile_headers(${target} PRIVATE ${TORVANEL_PCH_HEADERS})
endfunction()

# torvanel_platform_library(<name> SOURCES ... [LIBS ...])
# A static library under platform/, included as "<folder>/<file>.h" from the platform root.
function(torvanel_platform_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/platform)
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    torvanel_use_pch(${name})
endfunction()

# torvanel_test(<name> SOURCES ... [LIBS ...])
# A GoogleTest program with the shared test main, registered with CTest one case at a time.
function(torvanel_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE test_support test_main ${ARG_LIBS})
    # Precompiled headers hold only headers found at the same place in every checkout: the
    # compiler cache hands them from one checkout to another, and a project header inside one
    # would then be included a second time under the other checkout's path. The printers are
    # forced into every test file instead, so each sees the same ones.
    target_precompile_headers(${name} PRIVATE ${TORVANEL_PCH_HEADERS} <gtest/gtest.h>)
    target_compile_options(${name} PRIVATE
        -include "${PROJECT_SOURCE_DIR}/tests/support/printers.h")
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        NO_PRETTY_VALUES
        DISCOVERY_TIMEOUT 30
        PROPERTIES TIMEOUT 120)
endfunction()

# Adds every direct subfolder of the current folder that has a CMakeLists.txt; a new one is
# picked up by the next build.
function(torvanel_add_subfolders)
    file(GLOB lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
         ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
    list(SORT lists)
    foreach(list ${lists})
        get_filename_component(child ${list} DIRECTORY)
        add_subdirectory(${child})
    endforeach()
endfunction()
