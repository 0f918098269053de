# Run by CTest before the tests: asks a GoogleTest program for its suites and adds one test per
# suite, or per few suites, which runs all of their cases in one process and writes their results
# as XML. Set by the caller: TEST_PROGRAM, TEST_PROGRAM_NAME, TEST_RESULTS, TEST_TIMEOUT,
# TEST_SUITES_PER_RUN, TEST_SUITES_ALONE (the list of suites that run alone) and TEST_ENVIRONMENT
# (a list of VAR=value, may be empty).
cmake_policy(VERSION 3.25)

if(NOT EXISTS "${TEST_PROGRAM}")
    add_test("${TEST_PROGRAM_NAME}.NOT_BUILT" "${TEST_PROGRAM}")
    return()
endif()

execute_process(COMMAND "${TEST_PROGRAM}" --gtest_list_tests
    OUTPUT_VARIABLE listing ERROR_VARIABLE listing_errors RESULT_VARIABLE result TIMEOUT 60)
if(NOT result EQUAL 0)
    message(WARNING "${TEST_PROGRAM_NAME} could not list its tests: ${result}\n${listing_errors}")
    add_test("${TEST_PROGRAM_NAME}.LISTING_FAILED" "${TEST_PROGRAM}" --gtest_list_tests)
    return()
endif()

# Suite lines start at the first column and end with a dot; comments ("# TypeParam = ...") and
# the cases below them are dropped before the listing is split into lines.
string(REGEX REPLACE "  #[^\n]*" "" listing "${listing}")
string(REGEX REPLACE "[][;]" "" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
foreach(line IN LISTS lines)
    if(line MATCHES "^([^ ]+)\\.$")
        list(APPEND suites "${CMAKE_MATCH_1}")
    endif()
endforeach()

# One test per TEST_SUITES_PER_RUN suites in the program's order: a test of several is named
# after its first and last suite ("data_tests.AccountAreaTest..TrashTest").
function(add_suites_test first last filter)
    set(run "${first}")
    if(NOT last STREQUAL first)
        string(APPEND run "..${last}")
    endif()
    set(name "${TEST_PROGRAM_NAME}.${run}")
    string(REPLACE "/" "_" result_file "${run}")
    add_test("${name}" "${TEST_PROGRAM}"
        "--gtest_filter=${filter}"
        "--gtest_output=xml:${TEST_RESULTS}/${result_file}.xml")
    set_tests_properties("${name}" PROPERTIES TIMEOUT ${TEST_TIMEOUT})
    if(TEST_ENVIRONMENT)
        set_tests_properties("${name}" PROPERTIES ENVIRONMENT "${TEST_ENVIRONMENT}")
    endif()
endfunction()

# A suite of tests/suites_alone.txt ("<program>.<suite>" and the reason) runs in a process of
# its own, between the groups.
file(STRINGS "${TEST_SUITES_ALONE}" alone_lines REGEX "^[^#]")
set(alone "")
foreach(line IN LISTS alone_lines)
    if(line MATCHES "^${TEST_PROGRAM_NAME}\\.([^ ]+)")
        list(APPEND alone "${CMAKE_MATCH_1}")
    endif()
endforeach()

# Adds the test of the suites gathered in `group` and starts a new group.
macro(add_group)
    if(group)
        list(GET group 0 first)
        list(GET group -1 last)
        list(TRANSFORM group APPEND ".*")
        list(JOIN group ":" filter)
        add_suites_test("${first}" "${last}" "${filter}")
        set(group "")
    endif()
endmacro()

set(group "")
foreach(suite IN LISTS suites)
    if(suite IN_LIST alone)
        add_group()
        add_suites_test("${suite}" "${suite}" "${suite}.*")
        continue()
    endif()
    list(APPEND group "${suite}")
    list(LENGTH group size)
    if(size EQUAL TEST_SUITES_PER_RUN)
        add_group()
    endif()
endforeach()
add_group()
