# taviro_cds_from_xml(<target> OUTPUT_DIR <dir> SOURCES <xml files...>)
# Turns readable XML data packets of the source tree into binary .cds files at
# build time, one <dir>/<name>.cds per <name>.xml, with the cds tool (tools/).
# The target builds them all and is part of the default build.
function(taviro_cds_from_xml target)
    cmake_parse_arguments(ARG "" "OUTPUT_DIR" "SOURCES" ${ARGN})
    if(NOT ARG_OUTPUT_DIR OR NOT ARG_SOURCES)
        message(FATAL_ERROR "taviro_cds_from_xml: OUTPUT_DIR and SOURCES are required")
    endif()
    set(outputs "")
    foreach(source IN LISTS ARG_SOURCES)
        get_filename_component(input "${source}" ABSOLUTE)
        get_filename_component(stem "${source}" NAME_WLE)
        set(output "${ARG_OUTPUT_DIR}/${stem}.cds")
        add_custom_command(OUTPUT "${output}"
            COMMAND ${CMAKE_COMMAND} -E make_directory "${ARG_OUTPUT_DIR}"
            COMMAND cds to-binary "${input}" "${output}"
            DEPENDS "${input}" cds
            COMMENT "Generating ${stem}.cds from ${source}"
            VERBATIM)
        list(APPEND outputs "${output}")
    endforeach()
    add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()
