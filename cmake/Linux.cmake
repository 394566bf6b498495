set(SYSTEM_DIR posix)

# Libraries are found relative to the program, so bin/ works wherever it is copied to.
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)

find_package(TIFF REQUIRED)

if(BUILD_TESTING)
    find_package(GTest CONFIG REQUIRED)
endif()
