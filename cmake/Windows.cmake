set(SYSTEM_DIR windows)
set(CMAKE_SHARED_LIBRARY_PREFIX "")
set(STANDALONE_LINK_OPTIONS -static)

# Debian has no libtiff for Windows, so it is built once from the source package.
set(tiff_dir "${PROJECT_BINARY_DIR}/tiff")
if(NOT EXISTS "${tiff_dir}/lib/libtiff.a")
    execute_process(COMMAND "${PROJECT_SOURCE_DIR}/scripts/build-windows-tiff.sh" "${tiff_dir}"
                    COMMAND_ERROR_IS_FATAL ANY)
endif()
find_library(ZLIB_ARCHIVE libz.a REQUIRED)
add_library(TIFF::TIFF STATIC IMPORTED)
set_target_properties(TIFF::TIFF PROPERTIES
    IMPORTED_LOCATION "${tiff_dir}/lib/libtiff.a"
    INTERFACE_INCLUDE_DIRECTORIES "${tiff_dir}/include"
    INTERFACE_LINK_LIBRARIES "${ZLIB_ARCHIVE}")

# Host and plug-ins free each other's memory, so they share one C++ runtime, shipped in bin/.
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${dll}
                    OUTPUT_VARIABLE dll_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    file(COPY "${dll_path}" DESTINATION "${BIN_DIR}")
endforeach()

if(BUILD_TESTING)
    set(BUILD_DRIVE Z:) # where Wine shows the files of the machine
    set(GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest's sources")
    set(INSTALL_GTEST OFF)
    add_subdirectory("${GOOGLETEST_SOURCE_DIR}" googletest EXCLUDE_FROM_ALL SYSTEM)
endif()

function(set_plugin_exports target def_file)
    target_sources(${target} PRIVATE "${def_file}")
endfunction()

set(RESOURCE_FORMAT coff)

function(set_plugin_resources target resources)
    if(resources)
        set_source_files_properties("${resources}" PROPERTIES EXTERNAL_OBJECT ON)
        target_sources(${target} PRIVATE "${resources}")
    endif()
endfunction()
