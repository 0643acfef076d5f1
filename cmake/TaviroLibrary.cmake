# Shared build rules: every library folder is one static library whose sources
# are the .cpp files below it, except those under tests/; its tests form one
# GoogleTest executable.

function(taviro_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
    if(TAVIRO_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# taviro_test_build(<target>): a test program's own sources are never the hot path of a
# test, and their GoogleTest macros cost three times as long to compile at -O2 with full
# debug information as at -Og with line tables; the libraries under test keep the build's
# options. A test program links without position independence, so that it starts without
# relocating every pointer of its tables first (no program of the product is built this way).
function(taviro_test_build target)
    target_compile_options(${target} PRIVATE "$<$<CONFIG:RelWithDebInfo,Asan>:-Og;-g1>")
    target_link_options(${target} PRIVATE -no-pie)
endfunction()

# taviro_library(<name> [DEPS <targets...>] [EXCLUDE <regexes...>]): EXCLUDE leaves out
# sources below this folder that form a library of their own.
function(taviro_library name)
    cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
    list(FILTER sources EXCLUDE REGEX "/tests/")
    foreach(pattern IN LISTS ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "${pattern}")
    endforeach()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}" "${PROJECT_BINARY_DIR}/generated")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    taviro_warnings(${name})
endfunction()

# taviro_tests(<name> [DEPS <targets...>] [OWN_PROCESS <Suite.Test...>]): the tests/ folders
# below this one; ctest runs them file by file (see TaviroTestEntries.cmake).
function(taviro_tests name)
    if(NOT TAVIRO_TESTS)
        return()
    endif()
    cmake_parse_arguments(ARG "" "" "DEPS;OWN_PROCESS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*/tests/*.cpp"
        "${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp")
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} taviro_testsupport GTest::gtest GTest::gmock
        GTest::gtest_main)
    # Tests draw program drawings, which the drawing helper loads.
    add_dependencies(${name} taviro-drawing)
    taviro_warnings(${name})
    taviro_test_build(${name})
    taviro_test_entries(${name} ENVIRONMENT TZ=UTC OWN_PROCESS ${ARG_OWN_PROCESS})
endfunction()
