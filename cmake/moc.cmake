# The meta-object compiler runs on every header that declares a QObject, and it reads each header
# the file includes: the project's, for the macros they define, and Qt's, whose Q_MOC_INCLUDE
# lines name headers its output must include. Given the C++ library's and the system's include
# folders as well, it also reads the standard headers under Qt's in full for every header it runs
# on, about two thirds of its time over a thousand runs a build, and learns nothing from them: its
# output is the same without them. So it runs through a wrapper that passes on only the include
# folders of this project (sources and generated headers) and of Qt.
get_target_property(torvanel_qt_includes Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
list(FILTER torvanel_qt_includes INCLUDE REGEX "/QtCore$")
list(GET torvanel_qt_includes 0 torvanel_qt_headers)
get_filename_component(torvanel_qt_headers ${torvanel_qt_headers} DIRECTORY)
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/moc-own-includes CONTENT "#!/bin/sh
# Runs moc with the include folders of this project and of Qt only (cmake/moc.cmake).
for arg; do
    shift
    case $arg in
        -I${PROJECT_SOURCE_DIR}|-I${PROJECT_SOURCE_DIR}/*|-I${PROJECT_BINARY_DIR}|-I${PROJECT_BINARY_DIR}/*)
            set -- \"$@\" \"$arg\" ;;
        -I${torvanel_qt_headers}|-I${torvanel_qt_headers}/*) set -- \"$@\" \"$arg\" ;;
        -I*) ;;
        *) set -- \"$@\" \"$arg\" ;;
    esac
done
exec $<TARGET_FILE:Qt6::moc> \"$@\"
"
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                     WORLD_READ WORLD_EXECUTE)

# Gives every target of the folder and of the folders under it that runs moc the wrapper.
function(torvanel_moc_own_includes folder)
    get_directory_property(targets DIRECTORY ${folder} BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        if(NOT type STREQUAL "INTERFACE_LIBRARY" AND NOT type STREQUAL "UTILITY")
            get_target_property(automoc ${target} AUTOMOC)
            if(automoc)
                set_target_properties(${target} PROPERTIES
                    AUTOMOC_EXECUTABLE ${PROJECT_BINARY_DIR}/moc-own-includes)
            endif()
        endif()
    endforeach()
    get_directory_property(children DIRECTORY ${folder} SUBDIRECTORIES)
    foreach(child ${children})
        torvanel_moc_own_includes(${child})
    endforeach()
endfunction()
