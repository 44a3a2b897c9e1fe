# Build helpers shared by every module. A module's CMakeLists.txt calls qm_library(); a test folder's
# calls qm_test(); a benchmark folder's qm_bench(); fuzz/ uses qm_fuzzer().

set(QM_WARNINGS -Wall -Wextra)
# g++ 12 at -O2 reports overlaps, overflows and out-of-bounds reads inside libstdc++'s inlined string and
# vector code (a string put in front of another, a push_back after a reserve, a sort of a short array)
# that cannot happen (GCC bugs 105329, 105651, 106199, 107852); the sanitizer builds check the real thing.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND QM_WARNINGS -Wno-restrict -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
endif()
if(QM_WERROR)
  list(APPEND QM_WARNINGS -Werror)
endif()

if(QM_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
  # Programs at fixed addresses: each check the undefined-behaviour sanitizer adds keeps pointers in data,
  # which a position-independent program carries as relocations, millions of them (about 75 MB in each
  # test program, most of a sanitizer build's size on disk).
  add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>)
endif()
if(QM_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
if(QM_FUZZ)
  # Optimised as fuzzers usually are: at -O0 every inlined library call is a real, instrumented call,
  # which makes the table targets several times slower. A fuzz run stops at the first report, whatever
  # UBSAN_OPTIONS says: a report that only prints would let a run pass that found a fault.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -O1 -fno-sanitize-recover=all)
  # A run must follow the same path from the same seed whatever the addresses the process gets, or two
  # runs of one commit find different things. The dynamic-type check hashes each object's vtable
  # address into a small cache, and its hit or miss is a branch the coverage counts: the vtables move
  # with every start (and with every checkout path), so the coverage did too. The test build keeps that
  # check and replays the table targets' kept inputs under it. Tables keyed by address are left out of the
  # coverage (coverage_ignore.txt): how many collide is a matter of where the allocator put things.
  add_compile_options(-fno-sanitize=vptr -fsanitize-coverage-ignorelist=${CMAKE_SOURCE_DIR}/fuzz/coverage_ignore.txt)
  # The deepest stack a run reached is a feature too, and the sanitizer realigns each frame to where the
  # stack happened to start, so it differed by a feature or two between runs.
  add_compile_options(-fno-sanitize-coverage=stack-depth)
  add_link_options(-fsanitize=address,undefined)
endif()

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

macro(qm_add_module dir)
  if(EXISTS ${CMAKE_SOURCE_DIR}/${dir}/CMakeLists.txt)
    add_subdirectory(${CMAKE_SOURCE_DIR}/${dir})
  endif()
endmacro()

# qm_library(NAME <lib> [DIRS <subdirs relative to the current dir>] [DEPS <libs>])
# Every .cpp below the listed folders (default: the current folder) is part of the library.
# Headers are included by their path from the repository root ("engine/node.h", "core/net/wire.h").
function(qm_library)
  cmake_parse_arguments(A "" "NAME" "DIRS;DEPS" ${ARGN})
  if(NOT A_DIRS)
    set(A_DIRS .)
  endif()
  set(srcs)
  foreach(d IN LISTS A_DIRS)
    file(GLOB_RECURSE s CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.c)
    list(APPEND srcs ${s})
  endforeach()
  list(SORT srcs)
  if(srcs)
    add_library(${A_NAME} STATIC ${srcs})
    target_include_directories(${A_NAME} PUBLIC ${CMAKE_SOURCE_DIR})
    target_compile_options(${A_NAME} PRIVATE ${QM_WARNINGS})
    target_link_libraries(${A_NAME} PUBLIC ${A_DEPS} Threads::Threads)
  else()
    add_library(${A_NAME} INTERFACE)
    target_include_directories(${A_NAME} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${A_NAME} INTERFACE ${A_DEPS} Threads::Threads)
  endif()
  set_property(GLOBAL APPEND PROPERTY QM_LIBRARIES ${A_NAME})
endfunction()

# qm_test(NAME <name> LIBS <libs> [TSAN])
# One test program per test folder from every .cpp in it; each test runs in its own process under ctest,
# or, with QM_WHOLE_TESTS, each program is one ctest test that runs all its tests in one process, in
# their order, as a user's build runs them: what one test leaves behind is then seen by the next.
# TSAN marks the program for the ThreadSanitizer build, where only marked programs are built and run.
function(qm_test)
  cmake_parse_arguments(A "TSAN" "NAME" "LIBS" ${ARGN})
  if(QM_TSAN AND NOT A_TSAN)
    return()
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(SORT srcs)
  set(exe test_${A_NAME})
  add_executable(${exe} ${srcs})
  target_compile_options(${exe} PRIVATE ${QM_WARNINGS})
  target_link_libraries(${exe} PRIVATE ${A_LIBS} qm_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  if(QM_WHOLE_TESTS)
    add_test(NAME ${exe} COMMAND ${exe})
    set_tests_properties(${exe} PROPERTIES ENVIRONMENT "QM_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
  else()
    gtest_discover_tests(${exe} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES ENVIRONMENT "QM_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
  endif()
  set_property(GLOBAL APPEND PROPERTY QM_TEST_PROGRAMS ${exe})
  if(A_TSAN)
    set_property(GLOBAL APPEND PROPERTY QM_TSAN_TESTS ${exe})
  endif()
endfunction()

# qm_bench(NAME <name> LIBS <libs>): one benchmark program from every .cpp in the current folder.
function(qm_bench)
  cmake_parse_arguments(A "" "NAME" "LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(SORT srcs)
  set(exe bench_${A_NAME})
  add_executable(${exe} EXCLUDE_FROM_ALL ${srcs})
  target_compile_options(${exe} PRIVATE ${QM_WARNINGS})
  target_link_libraries(${exe} PRIVATE ${A_LIBS} benchmark::benchmark benchmark::benchmark_main)
  add_dependencies(benchmarks ${exe})
endfunction()

# qm_fuzzer(NAME <name> SOURCE <file> LIBS <libs> [RESOURCES]): a libFuzzer program fuzz_<name>; its seed
# corpus is fuzz/corpus/<name>/. RESOURCES marks a target that reads the resource tree (a table's layout):
# the test build replays its seeds and regression inputs with the resources missing
# (test fuzz_<name>_without_resources), where it must not fail either, and with them
# (fuzz_<name>_kept_inputs), under the checks the fuzz build leaves out.
function(qm_fuzzer)
  cmake_parse_arguments(A "RESOURCES" "NAME;SOURCE" "LIBS" ${ARGN})
  if(NOT QM_FUZZ)
    if(A_RESOURCES)
      set(exe replay_${A_NAME})
      add_executable(${exe} ${A_SOURCE} ${CMAKE_SOURCE_DIR}/fuzz/support/replay_main.cpp)
      target_link_libraries(${exe} PRIVATE ${A_LIBS})
      target_compile_options(${exe} PRIVATE ${QM_WARNINGS})
      target_compile_definitions(${exe} PRIVATE QM_FUZZ_RESOURCE_DIR="${CMAKE_SOURCE_DIR}/resources/")
      set_property(GLOBAL APPEND PROPERTY QM_REPLAYS ${exe})
      set(inputs)
      foreach(d corpus regressions)
        if(EXISTS ${CMAKE_SOURCE_DIR}/fuzz/${d}/${A_NAME})
          list(APPEND inputs ${CMAKE_SOURCE_DIR}/fuzz/${d}/${A_NAME})
        endif()
      endforeach()
      add_test(NAME fuzz_${A_NAME}_without_resources COMMAND ${exe} ${inputs})
      set_tests_properties(fuzz_${A_NAME}_without_resources PROPERTIES ENVIRONMENT "QM_FUZZ_NO_RESOURCES=1")
      # With the resources too: the fuzz build leaves out the dynamic-type check, this build has it.
      add_test(NAME fuzz_${A_NAME}_kept_inputs COMMAND ${exe} ${inputs})
    endif()
    return()
  endif()
  set(exe fuzz_${A_NAME})
  add_executable(${exe} ${A_SOURCE})
  target_compile_options(${exe} PRIVATE ${QM_WARNINGS})
  target_link_libraries(${exe} PRIVATE ${A_LIBS})
  target_link_options(${exe} PRIVATE -fsanitize=fuzzer)
  # The checkout's resources, whatever folder the target is started from.
  target_compile_definitions(${exe} PRIVATE QM_FUZZ_RESOURCE_DIR="${CMAKE_SOURCE_DIR}/resources/")
  set_target_properties(${exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzzers)
  set_property(GLOBAL APPEND PROPERTY QM_FUZZERS ${A_NAME})
endfunction()

# Third-party libraries from Debian, as imported targets the modules list in their DEPS.
find_package(OpenSSL REQUIRED)          # OpenSSL::Crypto
find_package(SQLite3 REQUIRED)          # SQLite::SQLite3
find_package(CURL REQUIRED)             # CURL::libcurl
find_package(nlohmann_json REQUIRED)    # nlohmann_json::nlohmann_json
find_package(tinyxml2 REQUIRED)         # tinyxml2::tinyxml2
find_package(PNG REQUIRED)              # PNG::PNG
find_package(JPEG REQUIRED)             # JPEG::JPEG
pkg_check_modules(PLIST REQUIRED IMPORTED_TARGET libplist-2.0)  # PkgConfig::PLIST
pkg_check_modules(HTTPLIB IMPORTED_TARGET cpp-httplib)          # PkgConfig::HTTPLIB (test servers only)

# Fails the configure step when a library of one games/<family>/ folder links a library of another.
function(qm_check_family_links)
  get_property(libs GLOBAL PROPERTY QM_LIBRARIES)
  set(games_dir "${CMAKE_SOURCE_DIR}/games/")
  foreach(lib IN LISTS libs)
    get_target_property(dir ${lib} SOURCE_DIR)
    string(FIND "${dir}/" "${games_dir}" at)
    if(at EQUAL 0)
      string(REPLACE "${games_dir}" "" rest "${dir}")
      string(REGEX REPLACE "/.*" "" family "${rest}")
      set(family_of_${lib} ${family})
    endif()
  endforeach()
  foreach(lib IN LISTS libs)
    if(NOT DEFINED family_of_${lib})
      continue()
    endif()
    get_target_property(type ${lib} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(deps ${lib} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(deps ${lib} LINK_LIBRARIES)
    endif()
    foreach(dep IN LISTS deps)
      if(DEFINED family_of_${dep} AND NOT family_of_${dep} STREQUAL family_of_${lib})
        message(FATAL_ERROR "${lib} (games/${family_of_${lib}}) links ${dep} of games/${family_of_${dep}}")
      endif()
    endforeach()
  endforeach()
endfunction()
