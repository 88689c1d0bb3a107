# One library per source folder, its files gathered by glob so that adding a
# file needs no edit here. A folder of headers only (record layouts) is an
# interface library.
function(orva_module name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(sources)
    add_library(${name} STATIC ${sources} ${headers})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
    orva_unity(${name} 16)
  else()
    add_library(${name} INTERFACE ${headers})
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
  endif()
endfunction()

# One test program per tested folder, each test case run by CTest on its own
# with the offscreen Qt platform (PLATFORM gives it options); run by hand, its
# main (tests/support/main.cpp) takes the same platform.
#
# The folder's files compile in unity batches of eight, one generated source
# including them in turn, which shares their headers and templates. Helpers in a
# file's anonymous namespace then meet those of its batch: a batch that fails
# with "redefinition of" or "conflicting declaration" (both files named in the
# message) has two files defining the same helper name. Rename one to say
# what it does; if that cannot be, keep a file out of the batches with
#   set_source_files_properties(<folder>/<file>.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
# in tests/CMakeLists.txt.
function(orva_tests folder)
  cmake_parse_arguments(ARG "" "PLATFORM" "DEPENDS" ${ARGN})
  if(NOT ARG_PLATFORM)
    set(ARG_PLATFORM offscreen)
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(target test_${folder})
  add_executable(${target} ${sources} ${CMAKE_CURRENT_SOURCE_DIR}/support/main.cpp)
  target_compile_definitions(${target} PRIVATE TEST_PLATFORM="${ARG_PLATFORM}")
  target_link_libraries(${target} PRIVATE test_support ${ARG_DEPENDS})
  orva_unity(${target} 8)
  # Batched, a test file is an included one, where GCC would warn about every
  # test whose fixture sits in the file's anonymous namespace.
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  orva_auxiliary_code(${target} TEST)
  orva_precompile(${target} REUSE_FROM test_support)
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=${ARG_PLATFORM}"
               TIMEOUT 120)
endfunction()
