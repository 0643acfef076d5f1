# taviro_test_entries(<target> [ENVIRONMENT <VAR=value...>] [OWN_PROCESS <Suite.Test...>])
#
# Registers the GoogleTest program <target> with ctest as one entry per test source file:
# the entry "<folder>/<File>" (the file's path below the source tree, without "tests/" and
# ".cpp") runs every test of that file in one process, so that what a process loads once
# (fonts, the phrase catalogue, a print scheduler) is loaded once per file, not once per test.
# The tests named in OWN_PROCESS keep an entry of their own, named "Suite.Test", for tests that
# must not share a process. The list is read from the program after each link, as
# gtest_discover_tests does; a failing entry's output names each failed test.
set(_taviro_test_entries_script "${CMAKE_CURRENT_LIST_DIR}/TaviroTestEntriesScript.cmake")

function(taviro_test_entries target)
    cmake_parse_arguments(ARG "" "" "ENVIRONMENT;OWN_PROCESS" ${ARGN})
    set(base "${CMAKE_CURRENT_BINARY_DIR}/${target}")
    set(settings_file "${base}_entry_settings.cmake")
    set(ctest_file "${base}_entries.cmake")
    set(include_file "${base}_entries_include.cmake")

    # Lists do not survive a custom command's arguments: the settings go through a file.
    file(CONFIGURE OUTPUT "${settings_file}" CONTENT [=[
set(SOURCE_DIR [==[@PROJECT_SOURCE_DIR@]==])
set(BUILD_DIR [==[@PROJECT_BINARY_DIR@]==])
set(WORKING_DIR [==[@CMAKE_CURRENT_BINARY_DIR@]==])
set(ENVIRONMENT [==[@ARG_ENVIRONMENT@]==])
set(OWN_PROCESS [==[@ARG_OWN_PROCESS@]==])
set(LIST_TIMEOUT 60)
]=] @ONLY)

    add_custom_command(TARGET ${target} POST_BUILD
        BYPRODUCTS "${ctest_file}"
        COMMAND "${CMAKE_COMMAND}" -D "TEST_EXECUTABLE=$<TARGET_FILE:${target}>"
            -D "SETTINGS_FILE=${settings_file}" -D "CTEST_FILE=${ctest_file}"
            -P "${_taviro_test_entries_script}"
        COMMENT "Listing the tests of ${target}"
        VERBATIM)

    file(WRITE "${include_file}"
        "if(EXISTS \"${ctest_file}\")\n"
        "    include(\"${ctest_file}\")\n"
        "else()\n"
        "    add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
        "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
