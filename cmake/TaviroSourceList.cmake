# Writes target-sources.txt in the build folder: one line "<target><tab><source below the project
# root>" per C++ source of ours. scripts/check-anonymous-names.py reads it to find two sources of
# one target that define the same name in an anonymous namespace, before anything is compiled.

# Every target of the folder and of the folders below it.
function(taviro_targets_below dir out)
    get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
    foreach(sub IN LISTS subdirs)
        taviro_targets_below("${sub}" below)
        list(APPEND targets ${below})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The C++ sources of ours that `target` compiles, as absolute paths: not generated ones, none
# outside the project, none named by a generator expression; none for a target that compiles
# nothing.
function(taviro_own_sources target out)
    set(result "")
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
        get_target_property(srcdir ${target} SOURCE_DIR)
        get_target_property(sources ${target} SOURCES)
        foreach(source IN LISTS sources)
            if(NOT source MATCHES "\\.cpp$" OR source MATCHES "\\$<")
                continue()
            endif()
            cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${srcdir}" NORMALIZE OUTPUT_VARIABLE path)
            cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${path}" ours)
            cmake_path(IS_PREFIX PROJECT_BINARY_DIR "${path}" generated)
            if(ours AND NOT generated)
                list(APPEND result "${path}")
            endif()
        endforeach()
    endif()
    set(${out} ${result} PARENT_SCOPE)
endfunction()

function(taviro_write_source_list)
    taviro_targets_below("${PROJECT_SOURCE_DIR}" targets)
    set(content "")
    foreach(target IN LISTS targets)
        taviro_own_sources(${target} sources)
        foreach(path IN LISTS sources)
            file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${path}")
            string(APPEND content "${target}\t${relative}\n")
        endforeach()
    endforeach()
    file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/target-sources.txt" CONTENT "${content}" @ONLY)
endfunction()

taviro_write_source_list()
