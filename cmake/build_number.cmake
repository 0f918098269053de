# The build number the application reports next to its version. A build setting
# (-DTORVANEL_BUILD_NUMBER=...); by default the number of commits, counted when the build is
# configured, and 0 outside a checkout, so that it is never empty.
if(NOT DEFINED TORVANEL_BUILD_NUMBER)
    execute_process(COMMAND git rev-list --count HEAD
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        RESULT_VARIABLE torvanel_commit_count_result
        OUTPUT_VARIABLE TORVANEL_BUILD_NUMBER
        OUTPUT_STRIP_TRAILING_WHITESPACE
        ERROR_QUIET)
    if(NOT torvanel_commit_count_result EQUAL 0 OR NOT TORVANEL_BUILD_NUMBER MATCHES "^[0-9]+$")
        set(TORVANEL_BUILD_NUMBER 0)
    endif()
endif()
