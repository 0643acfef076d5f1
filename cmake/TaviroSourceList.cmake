# The targets of the tree and the C++ sources of ours each compiles, for the unity batches and
# their whole-unit check (cmake/TaviroUnity.cmake).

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
