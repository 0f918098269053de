# Run by CTest before the tests: asks a GoogleTest program for its suites and adds one test per
# suite, which runs all of the suite's cases in one process and writes their results as XML.
# Set by the caller: TEST_PROGRAM, TEST_PROGRAM_NAME, TEST_RESULTS, TEST_TIMEOUT and
# TEST_ENVIRONMENT (a list of VAR=value, may be empty).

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
foreach(line IN LISTS lines)
    if(NOT line MATCHES "^([^ ]+)\\.$")
        continue()
    endif()
    set(suite "${CMAKE_MATCH_1}")
    string(REPLACE "/" "_" result_file "${suite}")
    set(name "${TEST_PROGRAM_NAME}.${suite}")
    add_test("${name}" "${TEST_PROGRAM}"
        "--gtest_filter=${suite}.*"
        "--gtest_output=xml:${TEST_RESULTS}/${result_file}.xml")
    set_tests_properties("${name}" PROPERTIES TIMEOUT ${TEST_TIMEOUT})
    if(TEST_ENVIRONMENT)
        set_tests_properties("${name}" PROPERTIES ENVIRONMENT "${TEST_ENVIRONMENT}")
    endif()
endforeach()
