# The word search's pictures, icons and sounds compiled into ruvuzeze_core.
set(ruvuzeze_assets_dir ${CMAKE_CURRENT_LIST_DIR})
set(ruvuzeze_tools_dir ${CMAKE_CURRENT_LIST_DIR}/../tools)

# Redraws the committed pictures and sounds on request: cmake --build build --target ruvuzeze_gerar_recursos
add_executable(GerarRecursosRuvuzeze ${ruvuzeze_tools_dir}/GerarRecursosRuvuzeze.cpp)
target_link_libraries(GerarRecursosRuvuzeze PRIVATE zzferramentas)
set_target_properties(GerarRecursosRuvuzeze PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
add_custom_target(ruvuzeze_gerar_recursos COMMAND GerarRecursosRuvuzeze ${ruvuzeze_assets_dir}
                  DEPENDS GerarRecursosRuvuzeze
                  COMMENT "Drawing the word search's pictures and synthesising its sounds" VERBATIM)

# Resources by the names the program loads them: ":/img/...", ":/ico/...", ":/OUTROS/OK1".
file(GLOB ruvuzeze_figuras CONFIGURE_DEPENDS RELATIVE ${ruvuzeze_assets_dir}
     ${ruvuzeze_assets_dir}/img/*.png ${ruvuzeze_assets_dir}/ico/*.png ${ruvuzeze_assets_dir}/ico/*.ico)
file(GLOB ruvuzeze_sons CONFIGURE_DEPENDS RELATIVE ${ruvuzeze_assets_dir} ${ruvuzeze_assets_dir}/sons/*.wav)
foreach(som ${ruvuzeze_sons})
  string(REGEX REPLACE "^sons/(.*)\\.wav$" "OUTROS/\\1" nome ${som})
  set_source_files_properties(${ruvuzeze_assets_dir}/${som} PROPERTIES QT_RESOURCE_ALIAS ${nome})
endforeach()
set(ruvuzeze_recursos ${ruvuzeze_figuras} ${ruvuzeze_sons})
list(TRANSFORM ruvuzeze_recursos PREPEND ${ruvuzeze_assets_dir}/)
qt_add_resources(ruvuzeze_core "ruvuzeze_assets" PREFIX "/" BASE ${ruvuzeze_assets_dir} FILES ${ruvuzeze_recursos})
