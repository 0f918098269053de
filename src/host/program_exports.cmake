# Writes the program's dynamic list: the symbols the pages module takes from the program, which
# the program exports and nothing else. Run as a script after the module is linked:
#   cmake -DNM=<nm> -DMODULE=<the module> -DOUTPUT=<list> -P program_exports.cmake
# The module's undefined symbols are what it calls and reads in the program (or in the shared
# libraries, for which the list changes nothing). Its own weak objects (the vtables and type
# descriptions of classes without a key function, templates' static members, inline variables
# and the statics of inline functions) may have a copy in the program too: exported, the one in
# the program is the only one either of them uses.
execute_process(COMMAND ${NM} -D --format=posix ${MODULE}
    OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" lines "${symbols}")
set(list "{\n")
foreach(line ${lines})
    if(line MATCHES "^([^ ]+) ([UwvVu])( |$)")
        string(APPEND list "  \"${CMAKE_MATCH_1}\";\n")
    endif()
endforeach()
string(APPEND list "};\n")
file(WRITE ${OUTPUT}.new "${list}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
