# Unity builds: each target compiles its sources as one batch. A batch file in the build folder
# includes the target's sources, so the compiler parses the project's headers and instantiates
# their templates once per target instead of once per source. That parsing, not the sources' own
# code, is most of a compile: the 162 sheet sources cost about three times what eight of them
# cost alone. CMake's own unity builds include the sources by absolute path, which makes every
# batch a compiler-cache miss in a checkout at another place; these batch files name the sources
# relative to themselves.
#
# Which sources share a batch changes whenever a source is added, so every source must compile
# beside every other source of its target. The ctest entry build/WholeUnits proves it with the
# compiler: each target's batched sources compiled as one unit, once in order and once reversed
# (cmake/TaviroWholeUnits.cmake). A name two sources need lives once in a header of the folder
# that owns it.
#
# Sources that compile alone, outside the batches: an entry, "<target>:<source below the project
# root>", carries the reason it cannot join a batch in a comment beside it. Sources with compile
# settings of their own compile alone too.
set(taviro_unity_alone
)

# 0: one batch per target. A developer who edits one source again and again may configure
# batches of eight for quicker rebuilds.
set(TAVIRO_UNITY_BATCH_SIZE 0 CACHE STRING "How many sources a unity batch compiles at once (0: all of a target's)")

# A tree whose batches take each target's sources in reversed order compiles the whole-unit
# check's reversed unit as its own build: test.sh builds its sanitizer tree so, and leaves the
# check out of its plain tree, whose batches are the units in order.
option(TAVIRO_UNITY_REVERSED "Batch each target's sources in reversed order" OFF)

# Writes one batch file of the target and compiles it in place of its sources.
function(taviro_unity_write_batch target number sources)
    get_target_property(bindir ${target} BINARY_DIR)
    set(batch_dir "${bindir}/batches/${target}")
    set(content "")
    foreach(source IN LISTS sources)
        file(RELATIVE_PATH relative "${batch_dir}" "${source}")
        string(APPEND content "#include \"${relative}\"\n")
    endforeach()
    set(batch "${batch_dir}/batch_${number}.cpp")
    file(CONFIGURE OUTPUT "${batch}" CONTENT "${content}" @ONLY)
    set_source_files_properties(${sources} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
    target_sources(${target} PRIVATE "${batch}")
endfunction()

# The sources of `target` that join its batches, in the target's order.
function(taviro_unity_batched_sources target out)
    taviro_own_sources(${target} sources)
    set(result "")
    foreach(path IN LISTS sources)
        file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${path}")
        if("${target}:${relative}" IN_LIST taviro_unity_alone)
            continue()
        endif()
        set(own_settings FALSE)
        foreach(property COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FLAGS INCLUDE_DIRECTORIES)
            get_source_file_property(value "${path}" TARGET_DIRECTORY ${target} ${property})
            if(value)
                set(own_settings TRUE)
            endif()
        endforeach()
        if(own_settings)
            continue()
        endif()
        list(APPEND result "${path}")
    endforeach()
    set(${out} ${result} PARENT_SCOPE)
endfunction()

function(taviro_unity_batches target)
    taviro_unity_batched_sources(${target} sources)
    if(TAVIRO_UNITY_REVERSED)
        list(REVERSE sources)
    endif()
    set(batch "")
    set(number 0)
    foreach(path IN LISTS sources)
        list(APPEND batch "${path}")
        list(LENGTH batch size)
        if(size EQUAL TAVIRO_UNITY_BATCH_SIZE)
            taviro_unity_write_batch(${target} ${number} "${batch}")
            math(EXPR number "${number} + 1")
            set(batch "")
        endif()
    endforeach()
    list(LENGTH batch size)
    if(size GREATER 1)
        taviro_unity_write_batch(${target} ${number} "${batch}")
    endif()
endfunction()

include(TaviroWholeUnits)

taviro_targets_below("${PROJECT_SOURCE_DIR}" taviro_all_targets)
foreach(target IN LISTS taviro_all_targets)
    taviro_unity_batched_sources(${target} batched)
    taviro_whole_unit_check(${target} "${batched}")
    taviro_unity_batches(${target})
endforeach()
taviro_whole_unit_test()
