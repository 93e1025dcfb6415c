# Helpers shared by every component's CMakeLists.

# Strict warnings for the project's own code.
function(devsim_strict target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  # GCC 12 at -O3 reports overlaps and over-reads inside libstdc++'s own string and vector
  # code that cannot happen (known false positives): they stay warnings there, not errors.
  target_compile_options(${target} PRIVATE
    $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-error=restrict -Wno-error=stringop-overread>)
endfunction()

# A static library made of every .cpp directly in (and below, excluding tests/, fuzz/ and
# bench/) the calling folder. INCLUDES and LIBS are its users' too; PRIVATE_INCLUDES and
# PRIVATE_LIBS its own.
function(devsim_library name)
  cmake_parse_arguments(ARG "" "" "LIBS;INCLUDES;PRIVATE_LIBS;PRIVATE_INCLUDES" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "/(tests|fuzz|bench)/")
  if(NOT srcs)
    # Headers only, for now.
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_LIBS})
    target_include_directories(${name} INTERFACE ${ARG_INCLUDES})
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  devsim_strict(${name})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  target_include_directories(${name} PUBLIC ${ARG_INCLUDES} PRIVATE ${ARG_PRIVATE_INCLUDES})
endfunction()

# A device program: its sources, linked with the platform runtime and the WinMain entry.
# CLASSLIB: a program of the dialog class library, which has no WinMain of its own: the
# library's entry runs its one global CWinApp.
function(devsim_program name)
  cmake_parse_arguments(ARG "CLASSLIB" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  devsim_strict(${name})
  if(ARG_CLASSLIB)
    target_link_libraries(${name} PRIVATE ce_classlib_entry ce_classlib)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} ce_runtime ce_winmain)
endfunction()

# Compiles a resource script (the platform's .rc form) into a source of the target, read by
# FindResourceW and the Load* calls. The target is the program's executable (or a test's):
# the runtime refers to the resources weakly, so a copy inside a library would not be linked. The script's #include files and pictures are found beside
# it, then in the INCLUDES folders. PICTURES names a generator program of the project, run
# before the script is compiled with the folder it is to write the script's pictures into
# (.bmp, .ico); that folder is searched too. A faulty script fails the build with the file,
# line and reason.
function(devsim_resources target script)
  cmake_parse_arguments(ARG "" "PICTURES" "INCLUDES" ${ARGN})
  get_filename_component(script_path ${script} ABSOLUTE)
  get_filename_component(script_dir ${script_path} DIRECTORY)
  get_filename_component(stem ${script_path} NAME_WE)
  set(work ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources)
  set(out ${work}/${stem}_rc.cpp)
  set(args -I ${script_dir})
  foreach(dir ${ARG_INCLUDES})
    get_filename_component(abs ${dir} ABSOLUTE)
    list(APPEND args -I ${abs})
  endforeach()
  set(deps ${script_path} ce_rc)
  if(ARG_PICTURES)
    set(pictures ${work}/pictures)
    set(stamp ${work}/pictures.made)
    add_custom_command(OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${pictures}
      COMMAND ${ARG_PICTURES} ${pictures}
      COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
      DEPENDS ${ARG_PICTURES}
      COMMENT "Drawing the pictures of ${target}"
      VERBATIM)
    list(APPEND args -I ${pictures})
    list(APPEND deps ${stamp})
  endif()
  add_custom_command(OUTPUT ${out}
    COMMAND ce_rc ${args} --depfile ${out}.d -o ${out} ${script_path}
    DEPENDS ${deps}
    DEPFILE ${out}.d
    COMMENT "Compiling the resources of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()

# One GoogleTest binary made of every .cpp in DIR/tests (DIR defaults to the calling folder).
# PREFIX goes before each test's name, so that one set of tests built twice (against two
# builds of a library) keeps distinct names.
function(devsim_tests name)
  cmake_parse_arguments(ARG "" "DIR;PREFIX" "LIBS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${ARG_DIR}/tests/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  devsim_strict(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST TEST_PREFIX "${ARG_PREFIX}"
                       PROPERTIES ENVIRONMENT "DEVSIM_BIN=${CMAKE_BINARY_DIR}/bin")
endfunction()

# One Google Benchmark binary made of every .cpp in DIR/bench (DIR defaults to the calling folder).
function(devsim_bench name)
  cmake_parse_arguments(ARG "" "DIR" "LIBS" ${ARGN})
  if(NOT DEVSIM_BENCH)
    return()
  endif()
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${ARG_DIR}/bench/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  devsim_strict(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# With the fuzzers on, all code carries libFuzzer's coverage hooks, so that the libraries the
# targets call are explored and not only the targets themselves.
if(DEVSIM_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# libFuzzer targets: each .cpp in DIR/fuzz (DIR defaults to the calling folder) becomes
# fuzz_<stem>.
function(devsim_fuzzers)
  cmake_parse_arguments(ARG "" "DIR" "LIBS" ${ARGN})
  if(NOT DEVSIM_FUZZ)
    return()
  endif()
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${ARG_DIR}/fuzz/*.cpp)
  foreach(src ${srcs})
    get_filename_component(stem ${src} NAME_WE)
    add_executable(fuzz_${stem} ${src})
    devsim_strict(fuzz_${stem})
    target_compile_options(fuzz_${stem} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(fuzz_${stem} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(fuzz_${stem} PRIVATE ${ARG_LIBS})
  endforeach()
endfunction()
