# Zudaro's pictures and icons compiled into zudaro_core.
set(zudaro_assets_dir ${CMAKE_CURRENT_LIST_DIR})
set(zudaro_tools_dir ${CMAKE_CURRENT_LIST_DIR}/../tools)

# Redraws the committed pictures on request: cmake --build build --target zudaro_gerar_recursos
add_executable(GerarRecursosZudaro ${zudaro_tools_dir}/GerarRecursos.cpp)
target_include_directories(GerarRecursosZudaro PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../../..)
target_link_libraries(GerarRecursosZudaro PRIVATE zzferramentas)
set_target_properties(GerarRecursosZudaro PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
add_custom_target(zudaro_gerar_recursos COMMAND GerarRecursosZudaro ${zudaro_assets_dir} DEPENDS GerarRecursosZudaro
                  COMMENT "Drawing the morris board, pieces, mill picture and icons" VERBATIM)

# Resources by the names the program loads them: ":/img/...", ":/ico/...".
file(GLOB zudaro_figuras CONFIGURE_DEPENDS RELATIVE ${zudaro_assets_dir}
     ${zudaro_assets_dir}/img/*.png ${zudaro_assets_dir}/ico/*.png)
list(TRANSFORM zudaro_figuras PREPEND ${zudaro_assets_dir}/)
if(zudaro_figuras)
  qt_add_resources(zudaro_core "zudaro_assets" PREFIX "/" BASE ${zudaro_assets_dir} FILES ${zudaro_figuras})
endif()
