# The whole-unit check of the unity builds: a target's batched sources compiled as one unit,
# once in their order and once reversed, with the target's own include folders, definitions and
# warning options and -fsyntax-only. Any two sources of a target may one day share a batch; a
# private name defined twice, a `using namespace` or `using enum` that makes a later name
# ambiguous, or a constant defined in two headers fails here, naming both places, before it
# breaks the build of an untouched file. The ctest entry build/WholeUnits builds every check.
# A target whose sources the build compiles as one batch (TAVIRO_UNITY_BATCH_SIZE 0, or at least
# as many as it has) is compiled in order by the build itself, and its check, which builds the
# target first, compiles only the reversed unit.
option(TAVIRO_WHOLE_UNITS "Register the ctest entry that compiles each target's sources as one unit" ON)

# taviro_whole_unit_check(<target> <sources>): the check target <target>_whole_unit, built only
# by the ctest entry.
function(taviro_whole_unit_check target sources)
    list(LENGTH sources count)
    if(NOT TAVIRO_WHOLE_UNITS OR count LESS 2)
        return()
    endif()
    get_target_property(bindir ${target} BINARY_DIR)
    set(unit_dir "${bindir}/whole-units/${target}")
    set(in_order "")
    foreach(source IN LISTS sources)
        file(RELATIVE_PATH relative "${unit_dir}" "${source}")
        string(APPEND in_order "#include \"${relative}\"\n")
    endforeach()
    list(REVERSE sources)
    set(reversed "")
    foreach(source IN LISTS sources)
        file(RELATIVE_PATH relative "${unit_dir}" "${source}")
        string(APPEND reversed "#include \"${relative}\"\n")
    endforeach()
    set(units "${unit_dir}/reversed.cpp")
    if(TAVIRO_UNITY_BATCH_SIZE GREATER 0 AND TAVIRO_UNITY_BATCH_SIZE LESS count)
        file(CONFIGURE OUTPUT "${unit_dir}/in_order.cpp" CONTENT "${in_order}" @ONLY)
        list(PREPEND units "${unit_dir}/in_order.cpp")
    endif()
    file(CONFIGURE OUTPUT "${unit_dir}/reversed.cpp" CONTENT "${reversed}" @ONLY)

    set(check ${target}_whole_unit)
    add_library(${check} OBJECT EXCLUDE_FROM_ALL ${units})
    set_target_properties(${check} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    target_include_directories(${check} PRIVATE "$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>")
    target_compile_definitions(${check} PRIVATE "$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>")
    target_compile_options(${check} PRIVATE "$<TARGET_PROPERTY:${target},COMPILE_OPTIONS>"
        -fsyntax-only)
    get_target_property(uic ${target} AUTOUIC)
    get_target_property(moc ${target} AUTOMOC)
    if(uic OR moc)
        # The forms' and meta-objects' generated headers.
        target_include_directories(${check} PRIVATE "${bindir}/${target}_autogen/include")
    endif()
    # Generated headers (the phrase catalogue, the forms) exist once the target is built.
    add_dependencies(${check} ${target})
    set_property(GLOBAL APPEND PROPERTY taviro_whole_unit_checks ${check})
endfunction()

# The aggregate target and its ctest entry.
function(taviro_whole_unit_test)
    get_property(checks GLOBAL PROPERTY taviro_whole_unit_checks)
    if(NOT checks OR NOT TAVIRO_TESTS)
        return()
    endif()
    add_custom_target(taviro_whole_units DEPENDS ${checks})
    add_test(NAME build/WholeUnits
        COMMAND "${CMAKE_COMMAND}" --build "${PROJECT_BINARY_DIR}" --target taviro_whole_units)
    # The longest entry: it starts first.
    set_tests_properties(build/WholeUnits PROPERTIES COST 300)
endfunction()
