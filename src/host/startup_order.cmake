# torvanel_startup_order(<program>)
# Lays out side by side, at the head of the program's code, the functions its start runs
# (startup_order.ld, which tools/startup/make_startup_order.py writes). Spread over the whole
# program, they touch a page of code here and there, and the kernel maps each such page with its
# neighbours: most of the program's code would be resident for nothing. The program is linked
# with GNU ld's own script, the list included in its code section; without that script (another
# linker) the program is linked as it comes.
function(torvanel_startup_order target)
    set(order ${CMAKE_CURRENT_SOURCE_DIR}/startup_order.ld)
    set(probe ${CMAKE_CURRENT_BINARY_DIR}/linker_script_probe)
    # The link of an empty unit fails for want of main, once the linker has shown its script.
    execute_process(
        COMMAND ${CMAKE_CXX_COMPILER} -fuse-ld=bfd -Wl,-z,pack-relative-relocs -Wl,--verbose
            -x c++ /dev/null -o ${probe}
        OUTPUT_VARIABLE verbose ERROR_QUIET)
    string(REGEX MATCH "\n=+\n(.*)\n=+\n" script "${verbose}")
    set(script "${CMAKE_MATCH_1}")
    set(startup_code "*(.text.startup .text.startup.*)")
    string(FIND "${script}" "${startup_code}" at)
    if(at LESS 0)
        message(STATUS "The linker's script has no start-up code: the program's code is not ordered")
        return()
    endif()
    string(REPLACE "${startup_code}" "${startup_code}\n    INCLUDE \"${order}\"" script "${script}")
    set(linker_script ${CMAKE_CURRENT_BINARY_DIR}/${target}.ld)
    file(WRITE ${linker_script} "${script}\n")
    target_link_options(${target} PRIVATE -Wl,-T,${linker_script})
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${order})
endfunction()
