# add_plugin(NAME source...) builds NAME.dll or NAME.so. NAME.def in the current folder lists its
# exports and NAME.rc, if there is one, holds its resources: one of each serves both systems.
function(add_plugin name)
    add_library(${name} MODULE ${ARGN})
    set_target_properties(${name} PROPERTIES PREFIX "")
    target_link_libraries(${name} PRIVATE framework)
    set_plugin_exports(${name} "${CMAKE_CURRENT_SOURCE_DIR}/${name}.def")

    set(resources "")
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${name}.rc")
        set(resources "${CMAKE_CURRENT_BINARY_DIR}/${name}.${RESOURCE_FORMAT}")
        compile_resources("${CMAKE_CURRENT_SOURCE_DIR}/${name}.rc" "${resources}")
    endif()
    set_plugin_resources(${name} "${resources}")
endfunction()

function(compile_resources script output)
    find_program(WINDRES x86_64-w64-mingw32-windres REQUIRED)
    # Preprocessed apart: windres would hand our paths, blanks and all, to a shell.
    add_custom_command(OUTPUT "${output}"
        COMMAND "${CMAKE_CXX_COMPILER}" -E -xc++ -DRC_INVOKED -I "${PROJECT_SOURCE_DIR}"
                -MD -MF "${output}.d" -MQ "${output}" "${script}" -o "${output}.rc"
        COMMAND "${WINDRES}" --preprocessor=cat -J rc -O ${RESOURCE_FORMAT} -o "${output}" < "${output}.rc"
        DEPENDS "${script}"
        DEPFILE "${output}.d"
        VERBATIM)
endfunction()
