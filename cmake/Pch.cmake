# Precompiled headers: the heavy headers nearly every file reads, compiled once for the libraries and programs and
# once for the tests, then reused by every target of that kind. GCC only: the Clang fuzz build compiles plainly.

set(zz_pch_comuns <algorithm> <array> <cmath> <cstdint> <functional> <memory> <optional> <string> <vector>
    <QApplication> <QByteArray> <QDialog> <QDir> <QFile> <QFileInfo> <QImage> <QKeyEvent> <QLabel> <QMouseEvent>
    <QPainter> <QString> <QWidget>)

# The donors carry the same usage requirements (definitions, -fPIC) as the targets that reuse them.
add_library(zz_pch_programas OBJECT ${CMAKE_CURRENT_LIST_DIR}/pch.cpp)
target_link_libraries(zz_pch_programas PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport)
target_precompile_headers(zz_pch_programas PRIVATE ${zz_pch_comuns})

# Qt's test library defines its test-data folders per folder, and a precompiled header is refused where any macro
# it was built with differs: the donor takes the test library's one fixed definition and leaves QTest out.
add_library(zz_pch_testes OBJECT ${CMAKE_CURRENT_LIST_DIR}/pch.cpp)
target_link_libraries(zz_pch_testes PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport
                      GTest::gtest GTest::gmock)
target_compile_definitions(zz_pch_testes PRIVATE QT_TESTLIB_LIB)
target_precompile_headers(zz_pch_testes PRIVATE ${zz_pch_comuns} <gtest/gtest.h> <QTemporaryDir>)

# Gives every target below dir that links the suite's libraries the donor of its kind.
function(zz_reusar_pch dir)
  get_property(alvos DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(alvo ${alvos})
    get_target_property(tipo ${alvo} TYPE)
    if(NOT tipo MATCHES "^(STATIC_LIBRARY|EXECUTABLE|OBJECT_LIBRARY)$" OR alvo MATCHES "^(zz_pch_|fuzz_)")
      continue()
    endif()
    get_target_property(libs ${alvo} LINK_LIBRARIES)
    if(NOT libs)
      set(libs "")
    endif()
    if(libs MATCHES "(^|;)(zztesting|zztestmain|GTest::gtest)(;|$)" OR alvo STREQUAL "zztesting")
      target_precompile_headers(${alvo} REUSE_FROM zz_pch_testes)
      # A test's generated moc file is all but empty: loading the header would cost more than it saves.
      get_target_property(pasta ${alvo} BINARY_DIR)
      set_source_files_properties(${pasta}/${alvo}_autogen/mocs_compilation.cpp TARGET_DIRECTORY ${alvo}
                                  PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    elseif(alvo STREQUAL "zzplatform" OR libs MATCHES "(^|;)(zzplatform|zzcontrols|zzstatusbar|[A-Za-z0-9]+_core)(;|$)")
      target_precompile_headers(${alvo} REUSE_FROM zz_pch_programas)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    zz_reusar_pch(${sub})
  endforeach()
endfunction()
