# cmake -D TEST_EXECUTABLE=... -D SETTINGS_FILE=... -D CTEST_FILE=... -P TaviroTestEntriesScript.cmake
# Lists the tests of a GoogleTest program with the source file of each and writes CTEST_FILE:
# one ctest entry per source file, and one per test named in OWN_PROCESS (see
# TaviroTestEntries.cmake).
cmake_minimum_required(VERSION 3.25)
include("${SETTINGS_FILE}")
include("${CMAKE_CURRENT_LIST_DIR}/TaviroTestCosts.cmake")

get_filename_component(program_name "${TEST_EXECUTABLE}" NAME)
set(listing "${CTEST_FILE}.json")
file(REMOVE "${listing}")
execute_process(COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests "--gtest_output=json:${listing}"
    WORKING_DIRECTORY "${WORKING_DIR}"
    TIMEOUT ${LIST_TIMEOUT}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT EXISTS "${listing}")
    file(REMOVE "${CTEST_FILE}")
    message(FATAL_ERROR "${program_name}: listing its tests failed (${result}):\n${output}")
endif()
file(READ "${listing}" json)

# A test's entry name: its file below the source tree without "tests/" and the extension.
# Test programs compiled through ccache know their files relative to the build folder.
function(entry_name_of file out)
    get_filename_component(file "${file}" ABSOLUTE BASE_DIR "${BUILD_DIR}")
    file(RELATIVE_PATH relative "${SOURCE_DIR}" "${file}")
    if(relative MATCHES "^\\.\\./")
        get_filename_component(relative "${file}" NAME)
    endif()
    string(REGEX REPLACE "(^|/)tests/" "\\1" relative "${relative}")
    string(REGEX REPLACE "\\.[^./]*$" "" relative "${relative}")
    set(${out} "${relative}" PARENT_SCOPE)
endfunction()

# entries: the entry names in the order their files first appear; per entry, its suites
# (entry_suites_<key>) and per entry and suite its tests (tests_<key>_<suite>), those that run
# in a process of their own included.
set(entries "")
set(all_tests "")
string(JSON suite_count LENGTH "${json}" testsuites)
math(EXPR last_suite "${suite_count} - 1")
foreach(s RANGE ${last_suite})
    string(JSON suite GET "${json}" testsuites ${s})
    string(JSON suite_name GET "${suite}" name)
    string(JSON test_count LENGTH "${suite}" testsuite)
    set(suite_tests_${suite_name} ${test_count})
    math(EXPR last_test "${test_count} - 1")
    foreach(t RANGE ${last_test})
        string(JSON test GET "${suite}" testsuite ${t})
        string(JSON test_name GET "${test}" name)
        string(JSON file GET "${test}" file)
        list(APPEND all_tests "${suite_name}.${test_name}")
        entry_name_of("${file}" entry)
        string(MAKE_C_IDENTIFIER "${entry}" key)
        if(NOT entry IN_LIST entries)
            list(APPEND entries "${entry}")
            set(entry_suites_${key} "")
        endif()
        if(NOT suite_name IN_LIST entry_suites_${key})
            list(APPEND entry_suites_${key} "${suite_name}")
        endif()
        list(APPEND tests_${key}_${suite_name} "${test_name}")
    endforeach()
endforeach()

foreach(test IN LISTS OWN_PROCESS)
    if(NOT test IN_LIST all_tests)
        message(FATAL_ERROR "${program_name}: the test ${test} named to run in a process of its own does not exist")
    endif()
endforeach()

set(script "")
# add_entry(<name> <filter>): the program run with that filter and the shared properties, and
# the entry's cost where TaviroTestCosts.cmake gives one.
macro(add_entry name filter)
    set(cost "")
    foreach(pair IN LISTS taviro_test_costs)
        if(pair MATCHES "^(.*)=([0-9]+)$" AND CMAKE_MATCH_1 STREQUAL "${name}")
            set(cost " COST ${CMAKE_MATCH_2}")
        endif()
    endforeach()
    string(APPEND script "add_test([==[${name}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${filter}]==])\n"
        "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIR}]==]"
        " ENVIRONMENT [==[${ENVIRONMENT}]==] LABELS [==[${program_name}]==]${cost})\n")
endmacro()

foreach(entry IN LISTS entries)
    string(MAKE_C_IDENTIFIER "${entry}" key)
    # A suite whose every test is in this file is named by its pattern, the others test by test.
    set(patterns "")
    set(own "")
    foreach(suite IN LISTS entry_suites_${key})
        list(LENGTH tests_${key}_${suite} here)
        foreach(test IN LISTS tests_${key}_${suite})
            if("${suite}.${test}" IN_LIST OWN_PROCESS)
                list(APPEND own "${suite}.${test}")
            elseif(NOT here EQUAL "${suite_tests_${suite}}")
                list(APPEND patterns "${suite}.${test}")
            endif()
        endforeach()
        if(here EQUAL "${suite_tests_${suite}}")
            list(APPEND patterns "${suite}.*")
        endif()
    endforeach()
    string(REPLACE ";" ":" filter "${patterns}")
    if(own)
        string(REPLACE ";" ":" own_filter "${own}")
        string(APPEND filter "-${own_filter}")
    endif()
    add_entry("${entry}" "${filter}")
endforeach()
foreach(test IN LISTS OWN_PROCESS)
    add_entry("${test}" "${test}")
endforeach()

file(WRITE "${CTEST_FILE}" "${script}")
file(REMOVE "${listing}")
