set(SYSTEM_DIR posix)

# Libraries are found relative to the program, so bin/ works wherever it is copied to.
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)

find_package(TIFF REQUIRED)

if(BUILD_TESTING)
    find_package(GTest CONFIG REQUIRED)
endif()

# Turns the .def file into a version script that hides every other symbol.
function(set_plugin_exports target def_file)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${def_file}")
    file(STRINGS "${def_file}" names REGEX "@[0-9]+")
    list(TRANSFORM names REPLACE "@[0-9]+" "")
    set(script "${CMAKE_CURRENT_BINARY_DIR}/${target}.exports")
    file(CONFIGURE OUTPUT "${script}" CONTENT "{ global: ${names}; local: *; };\n")
    target_link_options(${target} PRIVATE "LINKER:--version-script=${script}" "LINKER:--no-undefined")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${script}")
endfunction()

set(RESOURCE_FORMAT res)

# Links the start-up object, which carries the resources. It comes last, so that DllMain finds the
# plug-in's static objects alive at both ends.
function(set_plugin_resources target resources)
    set(startup "${PROJECT_SOURCE_DIR}/platform/posix/PluginStartup.cpp")
    add_library(${target}_startup OBJECT "${startup}")
    if(resources)
        target_compile_definitions(${target}_startup PRIVATE "RESOURCE_FILE=\"${resources}\"")
        set_property(SOURCE "${startup}" APPEND PROPERTY OBJECT_DEPENDS "${resources}")
    endif()
    target_link_libraries(${target} PRIVATE ${target}_startup)
endfunction()
