# Run by CTest before the tests: asks a GoogleTest program for its suites and adds one test per
# suite, or per few suites, which runs all of their cases in one process and writes their results
# as XML. Set by the caller: TEST_PROGRAM, TEST_PROGRAM_NAME, TEST_RESULTS, TEST_TIMEOUT,
# TEST_SUITES_PER_RUN and TEST_ENVIRONMENT (a list of VAR=value, may be empty).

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

list(LENGTH suites count)
set(start 0)
while(start LESS count)
    math(EXPR end "${start} + ${TEST_SUITES_PER_RUN} - 1")
    if(end GREATER_EQUAL count)
        math(EXPR end "${count} - 1")
    endif()
    set(filter "")
    foreach(index RANGE ${start} ${end})
        list(GET suites ${index} suite)
        list(APPEND filter "${suite}.*")
    endforeach()
    list(JOIN filter ":" filter)
    list(GET suites ${start} first)
    list(GET suites ${end} last)
    add_suites_test("${first}" "${last}" "${filter}")
    math(EXPR start "${end} + 1")
endwhile()
