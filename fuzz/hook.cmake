# Included by the root CMakeLists: builds the fuzz targets of fuzz/ with clang as an
# external project, and runs each over its seed corpus for a bounded number of inputs as
# the tests "project_reader_fuzz", "project_load_fuzz" and "paste_fuzz". Left out when
# clang++ or its libFuzzer runtime is missing.
find_program(STRATIVA_CLANGXX NAMES clang++ clang++-14)
if(STRATIVA_BUILD_TESTS AND STRATIVA_CLANGXX)
  execute_process(COMMAND ${STRATIVA_CLANGXX} -print-file-name=libclang_rt.fuzzer-x86_64.a
                  OUTPUT_VARIABLE fuzzer_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(IS_ABSOLUTE "${fuzzer_runtime}" AND EXISTS "${fuzzer_runtime}")
    include(ExternalProject)
    set(fuzz_binary_dir ${CMAKE_BINARY_DIR}/fuzz)
    # The core library's sources, for the target that runs a whole load.
    set(core_sources_file ${CMAKE_BINARY_DIR}/fuzz-core-sources.txt)
    file(GENERATE OUTPUT ${core_sources_file} CONTENT "$<JOIN:$<TARGET_PROPERTY:strativa_core,SOURCES>,;>")
    ExternalProject_Add(strativa_fuzz
      SOURCE_DIR ${CMAKE_SOURCE_DIR}/fuzz
      BINARY_DIR ${fuzz_binary_dir}
      CMAKE_ARGS -DCMAKE_CXX_COMPILER=${STRATIVA_CLANGXX} -DCMAKE_BUILD_TYPE=RelWithDebInfo
                 -DSTRATIVA_SOURCE_DIR=${CMAKE_SOURCE_DIR} -DCMAKE_PREFIX_PATH=${CMAKE_PREFIX_PATH}
                 -DSTRATIVA_CORE_SOURCES_FILE=${core_sources_file}
      CMAKE_GENERATOR ${CMAKE_GENERATOR}
      BUILD_ALWAYS ON
      INSTALL_COMMAND "")
    # New inputs go to the build's corpus; the seeds in the repository stay as they are.
    file(MAKE_DIRECTORY ${fuzz_binary_dir}/corpus)
    add_test(NAME project_reader_fuzz
             COMMAND ${fuzz_binary_dir}/project_reader_fuzzer -dict=${CMAKE_SOURCE_DIR}/fuzz/projectfile.dict
                     -runs=3000 -max_total_time=40 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
                     ${fuzz_binary_dir}/corpus ${CMAKE_SOURCE_DIR}/fuzz/corpus)
    set_tests_properties(project_reader_fuzz PROPERTIES TIMEOUT 90)
    # The whole load: the same seeds, its own corpus of new inputs.
    file(MAKE_DIRECTORY ${fuzz_binary_dir}/load-corpus)
    add_test(NAME project_load_fuzz
             COMMAND ${fuzz_binary_dir}/project_load_fuzzer -dict=${CMAKE_SOURCE_DIR}/fuzz/projectfile.dict
                     -runs=2000 -max_total_time=40 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
                     ${fuzz_binary_dir}/load-corpus ${CMAKE_SOURCE_DIR}/fuzz/corpus)
    set_tests_properties(project_load_fuzz PROPERTIES TIMEOUT 90)
    file(MAKE_DIRECTORY ${fuzz_binary_dir}/paste-corpus)
    add_test(NAME paste_fuzz
             COMMAND ${fuzz_binary_dir}/paste_fuzzer -runs=3000 -max_total_time=30 -timeout=10 -rss_limit_mb=2048
                     -print_final_stats=1 ${fuzz_binary_dir}/paste-corpus ${CMAKE_SOURCE_DIR}/fuzz/paste-corpus)
    set_tests_properties(paste_fuzz PROPERTIES TIMEOUT 90)
  else()
    message(STATUS "libFuzzer runtime of ${STRATIVA_CLANGXX} not found: no fuzz target")
  endif()
endif()
