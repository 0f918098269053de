# The optimised pass: a Release build folder configured with TORVANEL_TESTS=optimised builds and
# runs only the programs of the code whose results an optimiser has changed before, or may: the
# records and their JSON readers, the data sources and repositories with their debug-only log
# lines, the core rules (the PDF writer's among them), the layout domain with its drawings and
# shop files, the catalogue, and the platform's state, router, HTTP client and widget kit. They
# link the logic alone (app_logic), so that the pass builds none of the pages, the host program
# or the backend stand-in; the pages' programs run in the Debug pass.
set(TORVANEL_OPTIMISED_PROGRAMS core_tests data_tests layout_tests l10n_tests platform_tests)
# The tests of those programs that drive the pages or the application's router, which the pass
# does not build.
set(TORVANEL_PAGE_TESTS
    ${PROJECT_SOURCE_DIR}/tests/src/core/router/app_redirect_test.cpp
    ${PROJECT_SOURCE_DIR}/tests/src/core/router/app_router_test.cpp
    ${PROJECT_SOURCE_DIR}/tests/src/core/services/router_permissions_binding_test.cpp
    ${PROJECT_SOURCE_DIR}/tests/src/core/utils/provider_registrations_test.cpp)
