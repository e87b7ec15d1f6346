# qorn_library(NAME [DEPENDENCY...]): the library qorn_NAME, of every source in and below the current folder
# except the sub-folders that are libraries of their own.
function(qorn_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    file(GLOB own_libraries */CMakeLists.txt)
    foreach(list_file IN LISTS own_libraries)
        cmake_path(GET list_file PARENT_PATH folder)
        file(GLOB_RECURSE theirs ${folder}/*.cpp)
        list(REMOVE_ITEM sources ${theirs})
    endforeach()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(qorn_${name} STATIC ${sources})
    target_include_directories(qorn_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(qorn_${name} PUBLIC ${ARGN})
endfunction()

# qorn_tests(NAME [DEPENDENCY...]): the program test_NAME, of the tests in the current folder.
function(qorn_tests name)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    add_executable(test_${name} ${sources})
    target_link_libraries(test_${name} PRIVATE qorn_harness GTest::gmock GTest::gtest_main ${ARGN})
    gtest_discover_tests(test_${name} TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES PROPERTIES TIMEOUT 1500)
endfunction()

# qorn_add_folders(PATTERN...): adds every matching folder that has a CMakeLists.txt.
function(qorn_add_folders)
    foreach(pattern IN LISTS ARGN)
        file(GLOB list_files CONFIGURE_DEPENDS ${pattern}/CMakeLists.txt)
        foreach(list_file IN LISTS list_files)
            cmake_path(GET list_file PARENT_PATH folder)
            add_subdirectory(${folder})
        endforeach()
    endforeach()
endfunction()
