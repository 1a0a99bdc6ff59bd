# A libFuzzer target for the word search's saved-game reader, built only with Clang; CTest runs it for a bounded time.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(src ${CMAKE_CURRENT_LIST_DIR}/../..)
  # The reader and its container are compiled in, so that the fuzzer sees their branches.
  add_executable(fuzz_ArquivoCPE ${CMAKE_CURRENT_LIST_DIR}/fuzz_ArquivoCPE.cpp
                 ${src}/wordsearch/ArquivoCPE.cpp ${src}/wordsearch/CPmodulo.cpp ${src}/platform/JogoSalvo.cpp)
  target_include_directories(fuzz_ArquivoCPE PRIVATE ${src})
  target_link_libraries(fuzz_ArquivoCPE PRIVATE zzcontrols)
  target_compile_options(fuzz_ArquivoCPE PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all)
  target_link_options(fuzz_ArquivoCPE PRIVATE -fsanitize=fuzzer,address,undefined)
  set_target_properties(fuzz_ArquivoCPE PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  # Findings go to a scratch folder of the build; the seeds are only read.
  set(work ${CMAKE_BINARY_DIR}/fuzz/ArquivoCPE)
  file(MAKE_DIRECTORY ${work}/corpus ${work}/artifacts)
  add_test(NAME wordsearch_fuzz_ArquivoCPE
           COMMAND fuzz_ArquivoCPE -max_total_time=30 -max_len=65536 -rss_limit_mb=2048 -timeout=10
                   -artifact_prefix=${work}/artifacts/ ${work}/corpus ${CMAKE_CURRENT_LIST_DIR}/corpus_ArquivoCPE)
  set_tests_properties(wordsearch_fuzz_ArquivoCPE PROPERTIES LABELS fuzz TIMEOUT 120)
endif()
