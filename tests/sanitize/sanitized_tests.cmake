# The tests that run in sanitize_tests, built with AddressSanitizer and
# UndefinedBehaviorSanitizer: every record and layout test, and the named ones of the other
# folders. They need nothing but the pure logic, and they are compiled and run there only, so no
# test file is compiled twice.
file(GLOB_RECURSE TORVANEL_SANITIZED_TESTS CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/tests/src/data/models/*_test.cpp
    ${PROJECT_SOURCE_DIR}/tests/src/features/layout/domain/*_test.cpp)
list(APPEND TORVANEL_SANITIZED_TESTS
    ${PROJECT_SOURCE_DIR}/tests/src/core/enums/user_type_test.cpp
    ${PROJECT_SOURCE_DIR}/tests/src/core/utils/time/date_time_test.cpp
    ${PROJECT_SOURCE_DIR}/tests/src/core/utils/json/json_io_test.cpp
    ${PROJECT_SOURCE_DIR}/tests/src/core/utils/json/lenient_json_test.cpp
    ${PROJECT_SOURCE_DIR}/tests/src/core/utils/numbers/lenient_number_test.cpp
    ${PROJECT_SOURCE_DIR}/tests/src/core/utils/member_index_test.cpp
    ${PROJECT_SOURCE_DIR}/tests/platform/state/container_test.cpp
    ${PROJECT_SOURCE_DIR}/tests/platform/state/notifier_test.cpp
    ${PROJECT_SOURCE_DIR}/tests/platform/state/paged_list_test.cpp
    ${PROJECT_SOURCE_DIR}/tests/platform/state/retry_test.cpp
    ${PROJECT_SOURCE_DIR}/tests/platform/router/matcher_test.cpp
    ${PROJECT_SOURCE_DIR}/tests/src/presentation/features/catalog_quote/box_list/box_list_fuzzing_test.cpp
    ${PROJECT_SOURCE_DIR}/tests/src/presentation/features/catalog_quote/box_list/kit_parser_test.cpp
    ${PROJECT_SOURCE_DIR}/tests/src/presentation/features/catalog_quote/box_list/box_list_parser_test.cpp)
