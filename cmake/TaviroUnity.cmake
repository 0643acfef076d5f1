# Unity builds: each target compiles its sources eight at a time. A batch file in the build folder
# includes eight sources, so the compiler parses the project's headers and instantiates their
# templates once per batch instead of once per source. CMake's own unity builds include the
# sources by absolute path, which makes every batch a compiler-cache miss in a checkout at another
# place; these batch files name the sources relative to themselves.
#
# Sources that compile alone, outside the batches. A name two sources of one target need lives
# once in a header of the folder that owns it, so no source needs this; scripts/check-anonymous-
# names.py (run by ./test.sh before the build) fails when two sources of a target define the same
# name in an anonymous namespace. An entry, "<target>:<source below the project root>", carries
# the reason it cannot join a batch in a comment beside it. Sources with compile settings of their
# own compile alone too.
set(taviro_unity_alone
)

set(taviro_unity_batch_size 8)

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

function(taviro_unity_batches target)
    taviro_own_sources(${target} sources)
    set(batch "")
    set(number 0)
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
        list(APPEND batch "${path}")
        list(LENGTH batch size)
        if(size EQUAL taviro_unity_batch_size)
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

taviro_targets_below("${PROJECT_SOURCE_DIR}" taviro_all_targets)
foreach(target IN LISTS taviro_all_targets)
    taviro_unity_batches(${target})
endforeach()
