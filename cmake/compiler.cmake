# The compiler a new build folder gets, read before the project names its language: clang when it
# is installed, as it compiles the tree for about three fifths of the CPU time GCC takes, with
# half its memory (it instantiates the templates of a precompiled header once, in the header,
# where GCC does so again in every unit that uses them). A compiler asked for (CXX=g++,
# -DCMAKE_CXX_COMPILER=g++) is kept, and GCC builds the tree where clang is missing. A folder
# keeps the compiler it was first configured with.
if(NOT DEFINED CMAKE_CXX_COMPILER AND NOT DEFINED ENV{CXX})
    find_program(TORVANEL_CLANG clang++)
    if(TORVANEL_CLANG)
        set(CMAKE_CXX_COMPILER ${TORVANEL_CLANG})
    endif()
endif()
