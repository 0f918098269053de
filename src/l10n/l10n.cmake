# The message catalogue: its texts are data (src/l10n/data/*.tsv, the three languages side by
# side); tools/l10n/generate_catalogue.py writes into the build folder one header per data file
# (l10n/texts/<file name>.h, the texts as functions of namespace texts) and the definitions,
# spread over a fixed number of sources so they compile in parallel. A header is rewritten only
# when its declarations change, so a new message recompiles only the files that include its data
# file's header. The generator fails the build on a message that lacks a language or whose
# languages disagree on parameters.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

file(GLOB L10N_DATA CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/l10n/data/*.tsv)
list(SORT L10N_DATA)
set(L10N_GENERATOR ${PROJECT_SOURCE_DIR}/tools/l10n/generate_catalogue.py)
set(L10N_OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/generated)
set(L10N_UNITS 8)
set(L10N_SOURCES)
foreach(data ${L10N_DATA})
    get_filename_component(area ${data} NAME_WE)
    list(APPEND L10N_SOURCES ${L10N_OUTPUT}/l10n/texts/${area}.h)
endforeach()
math(EXPR L10N_LAST_UNIT "${L10N_UNITS} - 1")
foreach(unit RANGE ${L10N_LAST_UNIT})
    list(APPEND L10N_SOURCES ${L10N_OUTPUT}/l10n/messages_${unit}.cpp)
endforeach()

add_custom_command(
    OUTPUT ${L10N_OUTPUT}/l10n/catalogue.stamp
    BYPRODUCTS ${L10N_SOURCES} ${L10N_OUTPUT}/l10n/catalogue_summary.txt
    COMMAND Python3::Interpreter ${L10N_GENERATOR} --output ${L10N_OUTPUT}
            --stamp ${L10N_OUTPUT}/l10n/catalogue.stamp --units ${L10N_UNITS} ${L10N_DATA}
    DEPENDS ${L10N_GENERATOR} ${L10N_DATA}
    COMMENT "Generating the message catalogue"
    VERBATIM)
add_custom_target(l10n_catalogue DEPENDS ${L10N_OUTPUT}/l10n/catalogue.stamp)

target_sources(app_logic_objects PRIVATE ${L10N_SOURCES})
set_source_files_properties(${L10N_SOURCES} PROPERTIES GENERATED TRUE SKIP_AUTOMOC TRUE)
target_include_directories(app_logic_objects PUBLIC ${L10N_OUTPUT})
add_dependencies(app_logic_objects l10n_catalogue)

# The generator and the data files are checked once, by the Debug pass.
if(TORVANEL_TESTS STREQUAL "optimised")
    return()
endif()
add_test(NAME L10n.generatorChecks
    COMMAND Python3::Interpreter -m unittest discover -s ${PROJECT_SOURCE_DIR}/tools/l10n -p "*_test.py")
set_tests_properties(L10n.generatorChecks PROPERTIES ENVIRONMENT PYTHONDONTWRITEBYTECODE=1)
add_test(NAME L10n.identicalTexts
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/l10n/check_identical_texts.py ${L10N_DATA})
set_tests_properties(L10n.identicalTexts PROPERTIES ENVIRONMENT PYTHONDONTWRITEBYTECODE=1)
add_test(NAME L10n.desktopWords
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/l10n/check_desktop_words.py ${L10N_DATA})
set_tests_properties(L10n.desktopWords PROPERTIES ENVIRONMENT PYTHONDONTWRITEBYTECODE=1)
