# The block puzzle's pictures, pointers and icons compiled into tessalyne_core.
set(tessalyne_assets_dir ${CMAKE_CURRENT_LIST_DIR})
set(tessalyne_tools_dir ${CMAKE_CURRENT_LIST_DIR}/../tools)

# Redraws the committed art on request: cmake --build build --target tessalyne_gerar_recursos
# (the help picture is the real window, so the generator links the core library).
add_executable(GerarRecursosTessalyne ${tessalyne_tools_dir}/GerarRecursosTessalyne.cpp)
target_link_libraries(GerarRecursosTessalyne PRIVATE tessalyne_core)
set_target_properties(GerarRecursosTessalyne PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
add_custom_target(tessalyne_gerar_recursos
                  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:GerarRecursosTessalyne>
                          ${tessalyne_assets_dir}
                  DEPENDS GerarRecursosTessalyne COMMENT "Drawing the block puzzle's art" VERBATIM)

# Resources by the names the program loads them: ":/cur/11.png", ":/ico/Tessalyne32.png", ":/img/Seta.png", ...
file(GLOB tessalyne_figuras CONFIGURE_DEPENDS RELATIVE ${tessalyne_assets_dir}
     ${tessalyne_assets_dir}/cur/*.png ${tessalyne_assets_dir}/ico/*.png ${tessalyne_assets_dir}/img/*.png)
if(tessalyne_figuras)
  set(tessalyne_recursos ${tessalyne_figuras})
  list(TRANSFORM tessalyne_recursos PREPEND ${tessalyne_assets_dir}/)
  qt_add_resources(tessalyne_core "tessalyne_assets" PREFIX "/" BASE ${tessalyne_assets_dir} FILES ${tessalyne_recursos})
endif()
