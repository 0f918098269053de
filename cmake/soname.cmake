# torvanel_soname(<variable> <library file>)
# Sets <variable> to the name under which the system loads the shared library <library file>
# (its SONAME, "libsqlite3.so.0"), so that a program can open it by the same name at run time;
# empty where the file names none (a static library, another object format).
function(torvanel_soname variable library)
    set(soname "")
    if(library AND CMAKE_OBJDUMP)
        get_filename_component(real "${library}" REALPATH)
        execute_process(COMMAND ${CMAKE_OBJDUMP} -p "${real}"
            OUTPUT_VARIABLE dump ERROR_QUIET RESULT_VARIABLE failed)
        if(NOT failed AND dump MATCHES "\n +SONAME +([^\n ]+)")
            set(soname "${CMAKE_MATCH_1}")
        endif()
    endif()
    set(${variable} "${soname}" PARENT_SCOPE)
endfunction()
