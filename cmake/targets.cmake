# Helpers that give every library, program and test of the project the same shape.
# Included after the packages are found: it makes the two shared precompiled headers.

# Headers that almost every file includes, compiled once for all libraries and once for all tests.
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
    ${PROJECT_SOURCE_DIR}/platform/json/ordered_json_instances.h
    <memory>
    <optional>
    <functional>
    <vector>)

# The widget headers that most screens and their tests include, compiled once for the
# application library and for the tests rather than again in every unit that shows something.
set(TORVANEL_WIDGET_PCH_HEADERS
    <QtGui/QMouseEvent>
    <QtGui/QPainter>
    <QtGui/QPainterPath>
    <QtWidgets/QAbstractButton>
    <QtWidgets/QApplication>
    <QtWidgets/QHBoxLayout>
    <QtWidgets/QLabel>
    <QtWidgets/QLineEdit>
    <QtWidgets/QScrollArea>
    <QtWidgets/QScrollBar>
    <QtWidgets/QStackedWidget>
    <QtWidgets/QVBoxLayout>
    <QtWidgets/QWidget>)

# A target that only builds a precompiled header for others to reuse. It never goes through the
# compiler cache: the header's compiled form names files of this checkout, and a cache shared
# between checkouts would hand it to another one.
function(torvanel_pch_holder name)
    cmake_parse_arguments(ARG "" "" "HEADERS;LIBS;OPTIONS" ${ARGN})
    add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch/holder.cpp)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    target_compile_options(${name} PRIVATE ${ARG_OPTIONS})
    target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
    set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "" AUTOMOC OFF)
endfunction()

torvanel_pch_holder(torvanel_pch
    HEADERS ${TORVANEL_PCH_HEADERS}
    LIBS Qt6::Core nlohmann_json::nlohmann_json
    OPTIONS -ffunction-sections)
# The application library's header also holds the widgets.
torvanel_pch_holder(torvanel_widgets_pch
    HEADERS ${TORVANEL_PCH_HEADERS} ${TORVANEL_WIDGET_PCH_HEADERS}
    LIBS Qt6::Widgets nlohmann_json::nlohmann_json
    OPTIONS -ffunction-sections)
# The optimised pass (tests/optimised_tests.cmake) optimises the code under test. The tests' own
# code, which optimising makes three times as dear to compile and which is not what the pass
# looks at, is compiled there as in Debug, with NDEBUG as in the logic; so is its header.
# The tests' code carries no debugging information: a failed check names its file and line
# itself, and the application and the stand-in under it keep their line tables for backtraces.
# Without it a test batch compiles for about an eighth less CPU time.
set(TORVANEL_TEST_CODE_OPTIONS -g0)
if(TORVANEL_TESTS STREQUAL "optimised")
    list(APPEND TORVANEL_TEST_CODE_OPTIONS -O0)
endif()

# The tests' header also holds the widgets, GoogleTest and the printers every test needs for
# readable failures. No test uses GoogleMock's matchers or mocks, so its header stays out: it
# would add about 14 MB that every test unit loads.
torvanel_pch_holder(torvanel_test_pch
    HEADERS ${TORVANEL_PCH_HEADERS} ${TORVANEL_WIDGET_PCH_HEADERS} <gtest/gtest.h>
            ${PROJECT_SOURCE_DIR}/tests/support/printers.h
    LIBS Qt6::Widgets nlohmann_json::nlohmann_json GTest::gtest
    OPTIONS ${TORVANEL_TEST_CODE_OPTIONS})

# The shared headers declare the JSON printer and reader extern (platform/json): a target that
# uses them links the one copy.
function(torvanel_use_pch target)
    target_precompile_headers(${target} REUSE_FROM torvanel_pch)
    target_link_libraries(${target} PRIVATE platform_json)
endfunction()

function(torvanel_use_widgets_pch target)
    target_precompile_headers(${target} REUSE_FROM torvanel_widgets_pch)
    target_link_libraries(${target} PRIVATE platform_json)
endfunction()

# The tests' own code, with the tests' header and compile options.
function(torvanel_use_test_pch target)
    target_precompile_headers(${target} REUSE_FROM torvanel_test_pch)
    target_compile_options(${target} PRIVATE ${TORVANEL_TEST_CODE_OPTIONS})
    target_link_libraries(${target} PRIVATE platform_json)
endfunction()

# Moves the sources of each folder with fewer than TORVANEL_UNITY_SMALL sources into its parent
# folder, deepest folders first, so that small sibling folders share a batch. A library's own
# folder (src, backend, platform/<name>, tests/<name>, bench/<name>) joins nothing above it.
# Reads and updates the caller's sources_<folder> lists and the folder list.
macro(torvanel_unity_join_small_folders folders_var)
    set(_pending ${${folders_var}})
    set(_kept "")
    while(_pending)
        # The deepest folder left: the one with the most path separators.
        set(_deepest "")
        set(_depth -1)
        foreach(_folder ${_pending})
            string(REGEX REPLACE "[^/]" "" _slashes "${_folder}")
            string(LENGTH "${_slashes}" _length)
            if(_length GREATER _depth)
                set(_depth ${_length})
                set(_deepest ${_folder})
            endif()
        endforeach()
        list(REMOVE_ITEM _pending ${_deepest})
        get_filename_component(_parent ${_deepest} DIRECTORY)
        list(LENGTH "sources_${_deepest}" _count)
        if(_count LESS TORVANEL_UNITY_SMALL AND NOT _parent MATCHES "^(platform|tests|bench)?$")
            list(APPEND "sources_${_parent}" ${sources_${_deepest}})
            list(APPEND _pending ${_parent})
            list(REMOVE_DUPLICATES _pending)
        else()
            list(APPEND _kept ${_deepest})
        endif()
    endwhile()
    set(${folders_var} ${_kept})
endmacro()

# Compiles the target's sources in batches, one or more per folder, each of about the same cost,
# at most TORVANEL_UNITY_BUDGET kilobytes of source (BUDGET <kilobytes> gives a target its own: a
# target whose code is dearer to compile per line takes smaller batches). A source's size stands
# for its cost, so a new file joins by itself and a batch never grows past what one unit may cost;
# a source larger than the budget is a batch of its own. A folder with fewer than
# TORVANEL_UNITY_SMALL sources joins its parent folder, up to the library's own folder. Names
# private to a file must therefore be unique within their library
# (tools/checks/check_class_names.py). Generated sources are compiled alone.
function(torvanel_unity target)
    cmake_parse_arguments(ARG "" "BUDGET" "" ${ARGN})
    if(NOT TORVANEL_UNITY)
        return()
    endif()
    set(budget ${TORVANEL_UNITY_BUDGET})
    if(ARG_BUDGET)
        set(budget ${ARG_BUDGET})
    endif()
    math(EXPR budget "${budget} * 1024")
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(folders "")
    # Each source by its full path, so that a target of another folder is batched as well (the
    # benches are, from bench/).
    foreach(source ${sources})
        get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
        get_source_file_property(generated ${path} TARGET_DIRECTORY ${target} GENERATED)
        if(NOT source MATCHES "\\.cpp$" OR generated)
            continue()
        endif()
        get_filename_component(folder ${path} DIRECTORY)
        file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${folder})
        list(APPEND folders ${folder})
        list(APPEND "sources_${folder}" ${path})
        file(SIZE ${path} "size_${path}")
    endforeach()
    list(REMOVE_DUPLICATES folders)
    torvanel_unity_join_small_folders(folders)
    foreach(folder ${folders})
        # Equal batches: 90 kilobytes under a budget of 64 make two of 45 rather than 64 and 26.
        set(total 0)
        foreach(source ${sources_${folder}})
            math(EXPR total "${total} + ${size_${source}}")
        endforeach()
        math(EXPR batches "(${total} + ${budget} - 1) / ${budget}")
        math(EXPR share "(${total} + ${batches} - 1) / ${batches}")
        string(MAKE_C_IDENTIFIER "${folder}" key)
        set(batch 0)
        set(filled 0)
        foreach(source ${sources_${folder}})
            math(EXPR after "${filled} + ${size_${source}}")
            if(filled GREATER 0 AND after GREATER budget)
                math(EXPR batch "${batch} + 1")
                set(filled 0)
            endif()
            math(EXPR filled "${filled} + ${size_${source}}")
            set_source_files_properties(${source} TARGET_DIRECTORY ${target}
                PROPERTIES UNITY_GROUP "${key}_${batch}")
            if(filled GREATER_EQUAL share)
                math(EXPR batch "${batch} + 1")
                set(filled 0)
            endif()
        endforeach()
    endforeach()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    # Inside a batch GCC takes each source for a header and warns about types that use the
    # file's anonymous namespace (coroutine frames, private implementations); alone it does not.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()

# torvanel_platform_library(<name> SOURCES ... [LIBS ...])
# A static library under platform/, included as "<folder>/<file>.h" from the platform root.
function(torvanel_platform_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/platform)
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    # Each function in a section of its own, as the application's: the program lays out side by
    # side the code its start runs (src/host/startup_order.cmake), the platform's included.
    target_compile_options(${name} PRIVATE -ffunction-sections)
    torvanel_use_pch(${name})
    torvanel_unity(${name})
endfunction()

# torvanel_test(<name> SOURCES ... [LIBS ...])
# A GoogleTest program with the shared test main. CTest runs it once per few suites (all cases of
# those suites in one process; torvanel_register_suites); each run writes its results to
# test-results/<name>/<suite>.xml, from which scripts/test counts and names the cases.
# A test that sanitize_tests runs (TORVANEL_SANITIZED_TESTS) is left out here: it is compiled
# and run there only. In the optimised pass's folder only its programs are made, with the logic
# module (app_logic) in place of the whole one and without the tests that drive pages
# (tests/optimised_tests.cmake).
function(torvanel_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    set(left_out ${TORVANEL_SANITIZED_TESTS})
    if(TORVANEL_TESTS STREQUAL "optimised")
        if(NOT name IN_LIST TORVANEL_OPTIMISED_PROGRAMS)
            return()
        endif()
        list(APPEND left_out ${TORVANEL_PAGE_TESTS})
        list(TRANSFORM ARG_LIBS REPLACE "^app$" app_logic)
    endif()
    set(sources "")
    foreach(source ${ARG_SOURCES})
        get_filename_component(path ${source} ABSOLUTE)
        if(NOT path IN_LIST left_out)
            list(APPEND sources ${source})
        endif()
    endforeach()
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE test_support test_main ${ARG_LIBS})
    torvanel_use_test_pch(${name})
    torvanel_unity(${name})
    torvanel_register_suites(${name})
endfunction()

# torvanel_register_suites(<program> [ENVIRONMENT VAR=value ...])
# Tells CTest to run a GoogleTest program once per TORVANEL_SUITES_PER_RUN suites in the
# program's order (see cmake/test_suites.cmake): starting a program costs more than most of its
# suites. A suite that needs a process of its own is named in tests/suites_alone.txt.
function(torvanel_register_suites name)
    cmake_parse_arguments(ARG "" "" "ENVIRONMENT" ${ARGN})
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake)
    file(GENERATE OUTPUT ${script} CONTENT
"set(TEST_PROGRAM \"$<TARGET_FILE:${name}>\")
set(TEST_PROGRAM_NAME \"${name}\")
set(TEST_RESULTS \"${CMAKE_BINARY_DIR}/test-results/${name}\")
set(TEST_TIMEOUT 300)
set(TEST_SUITES_PER_RUN ${TORVANEL_SUITES_PER_RUN})
set(TEST_SUITES_ALONE \"${PROJECT_SOURCE_DIR}/tests/suites_alone.txt\")
set(TEST_ENVIRONMENT \"${ARG_ENVIRONMENT}\")
include(\"${PROJECT_SOURCE_DIR}/cmake/test_suites.cmake\")
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()

# The stand-in program a test starts (TORVANEL_BACKEND): the one this folder builds, or the one
# TORVANEL_STAND_IN_PROGRAM names. The optimised pass names the Debug folder's (scripts/build): the
# stand-in is not the code that pass looks at, and optimising it there would cost more than half
# the logic it does look at.
set(TORVANEL_STAND_IN_PROGRAM "" CACHE FILEPATH
    "A stand-in program for the tests to start instead of the one this folder builds")
function(torvanel_use_stand_in target)
    if(TORVANEL_STAND_IN_PROGRAM)
        target_compile_definitions(${target} PRIVATE
            TORVANEL_BACKEND="${TORVANEL_STAND_IN_PROGRAM}")
    else()
        target_compile_definitions(${target} PRIVATE
            TORVANEL_BACKEND="$<TARGET_FILE:torvanel_backend>")
        add_dependencies(${target} torvanel_backend)
    endif()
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
