# The reversi program's board pictures and window icon, compiled into reversi_core.
set(reversi_assets_dir ${CMAKE_CURRENT_LIST_DIR})

# Redraws the committed pictures on request: cmake --build build --target reversi_gerar_recursos
add_executable(GerarRecursosReversi ${CMAKE_CURRENT_LIST_DIR}/../tools/GerarRecursos.cpp)
target_link_libraries(GerarRecursosReversi PRIVATE zzferramentas)
set_target_properties(GerarRecursosReversi PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
add_custom_target(reversi_gerar_recursos COMMAND GerarRecursosReversi ${reversi_assets_dir}
                  DEPENDS GerarRecursosReversi COMMENT "Drawing the reversi pictures and icon" VERBATIM)

# Resources by the names the program loads them: ":/img/imgJogo1.png" ... ":/ico/Reversi.ico".
file(GLOB reversi_recursos CONFIGURE_DEPENDS RELATIVE ${reversi_assets_dir}
     ${reversi_assets_dir}/img/*.png ${reversi_assets_dir}/ico/*.png ${reversi_assets_dir}/ico/*.ico)
list(TRANSFORM reversi_recursos PREPEND ${reversi_assets_dir}/)
qt_add_resources(reversi_core "reversi_assets" PREFIX "/" BASE ${reversi_assets_dir} FILES ${reversi_recursos})
