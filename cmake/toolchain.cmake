# Compiler settings shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_AUTOMOC ON)

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE Debug CACHE STRING "Build type" FORCE)
endif()

# Designated initializers leave fields at their defaults on purpose; GCC 12 warns about that.
# A precompiled header that cannot be used is a build-cost fault, so it is told.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Winvalid-pch)

option(TORVANEL_CCACHE "Compile through ccache when it is installed" ON)
option(TORVANEL_UNITY "Compile each library's sources in batches, one batch per folder" ON)
# Clang compiles a batch for about half the CPU time and memory GCC takes, so its batches hold
# half as much again as twice GCC's, and a folder of fewer than sixteen sources joins its
# parent's: each batch compiles again the templates and inline functions the sources share, a
# sixth of what two batches cost together, so fewer and fuller batches cost less (a fifth of
# the tests' compile time), and the dearest stays under a minute.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(torvanel_unity_default_budget 240)
    set(torvanel_unity_default_small 16)
else()
    set(torvanel_unity_default_budget 80)
    set(torvanel_unity_default_small 8)
endif()
set(TORVANEL_UNITY_BUDGET ${torvanel_unity_default_budget} CACHE STRING
    "Kilobytes of source in one unity batch, so that no batch costs more than a minute to compile")
set(TORVANEL_UNITY_SMALL ${torvanel_unity_default_small} CACHE STRING
    "A folder with fewer sources joins its parent's batches")

find_program(CCACHE_PROGRAM ccache)
if(TORVANEL_CCACHE AND CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    # Precompiled headers are safe to cache only with these sloppiness settings; paths relative
    # to the checkout let every clone of the repository share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env
        "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
        "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}"
        CCACHE_NOHASHDIR=true
        ${CCACHE_PROGRAM})
endif()

# Link with lld, or gold where it is missing. mold (1.10) is no faster here, and it could begin
# the range made read-only after relocation at a thread-local variable that takes no room in the
# file, just before a page the program does not map: the loader then refused to start the program
# ("cannot apply additional memory protection after relocation"), as it happened, with the paths
# of one checkout and not those of another.
foreach(linker lld gold)
    find_program(LINKER_${linker} ld.${linker})
    if(LINKER_${linker})
        add_link_options(-fuse-ld=${linker})
        break()
    endif()
endforeach()
