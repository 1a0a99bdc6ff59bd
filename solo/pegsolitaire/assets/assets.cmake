# The peg-solitaire program's pictures, icons and default custom boards compiled into pinolo_core.
set(pinolo_assets_dir ${CMAKE_CURRENT_LIST_DIR})
set(pinolo_tools_dir ${CMAKE_CURRENT_LIST_DIR}/../tools)

# Redraws the committed pictures on request: cmake --build build --target pinolo_gerar_recursos
add_executable(GerarRecursosPinolo ${pinolo_tools_dir}/GerarRecursosPinolo.cpp)
target_link_libraries(GerarRecursosPinolo PRIVATE zzferramentas)
set_target_properties(GerarRecursosPinolo PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
add_custom_target(pinolo_gerar_recursos COMMAND GerarRecursosPinolo ${pinolo_assets_dir} DEPENDS GerarRecursosPinolo
                  COMMENT "Drawing the peg-solitaire sprites, buttons and icons" VERBATIM)

# The default boards ("CUSTOM" 101) are built from their text table at every build.
add_executable(GerarPadroesPinolo ${pinolo_tools_dir}/GerarPadroesPinolo.cpp)
set_target_properties(GerarPadroesPinolo PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
set(pinolo_gerados ${CMAKE_CURRENT_BINARY_DIR}/pinolo_gerados)
add_custom_command(OUTPUT ${pinolo_gerados}/custom/101
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${pinolo_gerados}/custom
                   COMMAND GerarPadroesPinolo ${pinolo_assets_dir}/dados/Padroes.txt ${pinolo_gerados}/custom/101
                   DEPENDS GerarPadroesPinolo ${pinolo_assets_dir}/dados/Padroes.txt
                   COMMENT "Building the default custom boards" VERBATIM)
set_source_files_properties(${pinolo_gerados}/custom/101 PROPERTIES GENERATED TRUE)
qt_add_resources(pinolo_core "pinolo_padroes" PREFIX "/" BASE ${pinolo_gerados} FILES ${pinolo_gerados}/custom/101)

# Pictures by the names the program loads them: ":/img/...", ":/ico/...".
file(GLOB pinolo_figuras CONFIGURE_DEPENDS RELATIVE ${pinolo_assets_dir}
     ${pinolo_assets_dir}/img/*.png ${pinolo_assets_dir}/ico/*.png)
list(TRANSFORM pinolo_figuras PREPEND ${pinolo_assets_dir}/)
if(pinolo_figuras)
  qt_add_resources(pinolo_core "pinolo_assets" PREFIX "/" BASE ${pinolo_assets_dir} FILES ${pinolo_figuras})
endif()
