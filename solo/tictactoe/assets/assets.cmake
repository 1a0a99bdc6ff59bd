# The tic-tac-toe program's cursors and icons compiled into dadid_core.
set(dadid_assets_dir ${CMAKE_CURRENT_LIST_DIR})
set(dadid_tools_dir ${CMAKE_CURRENT_LIST_DIR}/../tools)

# Redraws the committed pictures on request: cmake --build build --target dadid_gerar_recursos
add_executable(DadidGerarRecursos ${dadid_tools_dir}/GerarRecursos.cpp)
target_link_libraries(DadidGerarRecursos PRIVATE zzferramentas)
set_target_properties(DadidGerarRecursos PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
add_custom_target(dadid_gerar_recursos COMMAND DadidGerarRecursos ${dadid_assets_dir} DEPENDS DadidGerarRecursos
                  COMMENT "Drawing the tic-tac-toe cursors and icons" VERBATIM)

# Resources by the names the program loads them: ":/cur/X.png", ":/cur/O.png", ":/ico/101.png", ":/ico/Dadid48.png".
file(GLOB dadid_figuras CONFIGURE_DEPENDS RELATIVE ${dadid_assets_dir}
     ${dadid_assets_dir}/cur/*.png ${dadid_assets_dir}/ico/*.png)
set(dadid_recursos ${dadid_figuras})
list(TRANSFORM dadid_recursos PREPEND ${dadid_assets_dir}/)
qt_add_resources(dadid_core "dadid_assets" PREFIX "/" BASE ${dadid_assets_dir} FILES ${dadid_recursos})
