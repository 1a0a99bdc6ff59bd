# The memory game's card pictures, check mark, icon and sounds compiled into varaduz_core.
set(varaduz_assets_dir ${CMAKE_CURRENT_LIST_DIR})
set(varaduz_tools_dir ${CMAKE_CURRENT_LIST_DIR}/../tools)

# Redraws the committed pictures and sounds on request: cmake --build build --target varaduz_gerar_recursos
add_executable(GerarRecursosVaraduz ${varaduz_tools_dir}/GerarRecursosVaraduz.cpp)
target_include_directories(GerarRecursosVaraduz PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(GerarRecursosVaraduz PRIVATE zzferramentas)
set_target_properties(GerarRecursosVaraduz PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
add_custom_target(varaduz_gerar_recursos COMMAND GerarRecursosVaraduz ${varaduz_assets_dir}
                  DEPENDS GerarRecursosVaraduz COMMENT "Drawing the memory game's cards and synthesising its sounds"
                  VERBATIM)

# Resources by the names the program loads them: ":/BITMAP/101", ":/SOM/B01", ":/ico/Varaduz.ico".
file(GLOB varaduz_figuras CONFIGURE_DEPENDS RELATIVE ${varaduz_assets_dir} ${varaduz_assets_dir}/img/*.bmp)
file(GLOB varaduz_icones CONFIGURE_DEPENDS RELATIVE ${varaduz_assets_dir}
     ${varaduz_assets_dir}/ico/*.png ${varaduz_assets_dir}/ico/*.ico)
file(GLOB varaduz_sons CONFIGURE_DEPENDS RELATIVE ${varaduz_assets_dir} ${varaduz_assets_dir}/sons/*.wav)
foreach(figura ${varaduz_figuras})
  string(REGEX REPLACE "^img/(.*)\\.bmp$" "BITMAP/\\1" nome ${figura})
  set_source_files_properties(${varaduz_assets_dir}/${figura} PROPERTIES QT_RESOURCE_ALIAS ${nome})
endforeach()
foreach(som ${varaduz_sons})
  string(REGEX REPLACE "^sons/(.*)\\.wav$" "SOM/\\1" nome ${som})
  set_source_files_properties(${varaduz_assets_dir}/${som} PROPERTIES QT_RESOURCE_ALIAS ${nome})
endforeach()
set(varaduz_recursos ${varaduz_figuras} ${varaduz_icones} ${varaduz_sons})
list(TRANSFORM varaduz_recursos PREPEND ${varaduz_assets_dir}/)
qt_add_resources(varaduz_core "varaduz_assets" PREFIX "/" BASE ${varaduz_assets_dir} FILES ${varaduz_recursos})
