# The battleship's pictures, cursor, icons and sounds compiled into naval_core.
set(naval_assets_dir ${CMAKE_CURRENT_LIST_DIR})
set(naval_tools_dir ${CMAKE_CURRENT_LIST_DIR}/../tools)

# Redraws the committed pictures and sounds on request: cmake --build build --target naval_gerar_recursos
add_executable(GerarRecursosNaval ${naval_tools_dir}/GerarRecursos.cpp)
target_link_libraries(GerarRecursosNaval PRIVATE zzferramentas)
set_target_properties(GerarRecursosNaval PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
add_custom_target(naval_gerar_recursos COMMAND GerarRecursosNaval ${naval_assets_dir} DEPENDS GerarRecursosNaval
                  COMMENT "Drawing the battleship's pictures and synthesising its sounds" VERBATIM)

# Resources by the names the program loads them: ":/img/...", ":/ico/...", ":/CURSOR/101", ":/SOM/B01".
file(GLOB naval_figuras CONFIGURE_DEPENDS RELATIVE ${naval_assets_dir}
     ${naval_assets_dir}/img/*.png ${naval_assets_dir}/ico/*.png ${naval_assets_dir}/ico/*.ico)
file(GLOB naval_cursores CONFIGURE_DEPENDS RELATIVE ${naval_assets_dir} ${naval_assets_dir}/cur/*.cur)
file(GLOB naval_sons CONFIGURE_DEPENDS RELATIVE ${naval_assets_dir} ${naval_assets_dir}/sons/*.wav)
foreach(som ${naval_sons})
  string(REGEX REPLACE "^sons/(.*)\\.wav$" "SOM/\\1" nome ${som})
  set_source_files_properties(${naval_assets_dir}/${som} PROPERTIES QT_RESOURCE_ALIAS ${nome})
endforeach()
foreach(cursor ${naval_cursores})
  string(REGEX REPLACE "^cur/(.*)\\.cur$" "CURSOR/\\1" nome ${cursor})
  set_source_files_properties(${naval_assets_dir}/${cursor} PROPERTIES QT_RESOURCE_ALIAS ${nome})
endforeach()
set(naval_recursos ${naval_figuras} ${naval_cursores} ${naval_sons})
list(TRANSFORM naval_recursos PREPEND ${naval_assets_dir}/)
qt_add_resources(naval_core "naval_assets" PREFIX "/" BASE ${naval_assets_dir} FILES ${naval_recursos})
