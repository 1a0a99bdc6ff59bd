# Helpers shared by every library and program of the suite.

# zz_add_tests(<prefix> LIBS <libs...>): one GoogleTest executable per tests/test_*.cpp,
# registered with CTest. Files named test_x11_*.cpp need a real X server and get the "x11" label;
# they run one at a time, on xcb, and skip themselves when there is no display.
function(zz_add_tests prefix)
  cmake_parse_arguments(ARG "" "" "LIBS;EXTRA_SOURCES" ${ARGN})
  file(GLOB test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/test_*.cpp)
  foreach(src ${test_sources})
    get_filename_component(stem ${src} NAME_WE)
    string(REGEX REPLACE "^test_" "" stem ${stem})
    set(target ${prefix}_${stem})
    add_executable(${target} ${src} ${ARG_EXTRA_SOURCES})
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} zztesting zztestmain)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_test(NAME ${target} COMMAND ${target})
    set(env "ZZ_ARTIFACTS_DIR=${ZZ_ARTIFACTS_DIR}" "ZZ_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/tests/data")
    if(stem MATCHES "^x11_")
      set_tests_properties(${target} PROPERTIES LABELS x11 TIMEOUT 300 RUN_SERIAL TRUE
                           ENVIRONMENT "QT_QPA_PLATFORM=xcb;${env}")
    else()
      set_tests_properties(${target} PROPERTIES LABELS offscreen TIMEOUT 300
                           ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${env}")
    endif()
  endforeach()
endfunction()

# zz_bench_link(<core library> <benchmark...>): links each named benchmark of bench/ to a program's core library.
# Programs are configured before bench/, so the pairs are kept in a global property that bench/ reads.
function(zz_bench_link core)
  foreach(bench ${ARGN})
    set_property(GLOBAL APPEND PROPERTY ZZ_BENCH_LINKS "${bench}=${core}")
  endforeach()
endfunction()

# zz_add_fuzz(<target> TEST <name> SOURCES <files...> [LIBS <libs...>] [MAX_LEN <bytes>] SEEDS <folders...>
#             [ENVIRONMENT <var=value...>]): a libFuzzer target, built only with Clang, that CTest runs for
# ZZ_FUZZ_SECONDS (30 unless set) from the seed folders (relative ones from the calling folder). Findings and the
# corpus it grows go to a scratch folder of the build, fuzz/<target without "fuzz_">; the seeds are only read.
# Leaks are reported, but those of the third-party libraries in scripts/fuzz-leaks.supp are not ours to mend.
set(ZZ_FUZZ_SECONDS 30 CACHE STRING "Seconds each fuzz target runs under CTest")
function(zz_add_fuzz alvo)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    return()
  endif()
  cmake_parse_arguments(ARG "" "TEST;MAX_LEN" "SOURCES;LIBS;SEEDS;ENVIRONMENT" ${ARGN})
  if(NOT ARG_MAX_LEN)
    set(ARG_MAX_LEN 65536)
  endif()
  add_executable(${alvo} ${ARG_SOURCES})
  target_include_directories(${alvo} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${alvo} PRIVATE ${ARG_LIBS})
  target_compile_options(${alvo} PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all)
  target_link_options(${alvo} PRIVATE -fsanitize=fuzzer,address,undefined)
  set_target_properties(${alvo} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  set(sementes "")
  foreach(pasta ${ARG_SEEDS})
    get_filename_component(pasta ${pasta} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND sementes ${pasta})
  endforeach()
  string(REGEX REPLACE "^fuzz_" "" nome ${alvo})
  set(work ${CMAKE_BINARY_DIR}/fuzz/${nome})
  file(MAKE_DIRECTORY ${work}/corpus ${work}/artifacts)
  add_test(NAME ${ARG_TEST}
           COMMAND ${alvo} -max_total_time=${ZZ_FUZZ_SECONDS} -max_len=${ARG_MAX_LEN} -rss_limit_mb=2048 -timeout=10
                   -artifact_prefix=${work}/artifacts/ ${work}/corpus ${sementes})
  # The slowest inputs, the final leak check and the corpus merge fit in the margin.
  math(EXPR limite "${ZZ_FUZZ_SECONDS} + 90")
  set(env "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/scripts/fuzz-leaks.supp:print_suppressions=0"
          ${ARG_ENVIRONMENT})
  set_tests_properties(${ARG_TEST} PROPERTIES LABELS fuzz TIMEOUT ${limite} ENVIRONMENT "${env}")
endfunction()
