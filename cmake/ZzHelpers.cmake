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
