# General's pictures and icons compiled into general_core.
set(general_assets_dir ${CMAKE_CURRENT_LIST_DIR})
set(general_tools_dir ${CMAKE_CURRENT_LIST_DIR}/../tools)

# Redraws the committed pictures on request: cmake --build build --target general_gerar_recursos
add_executable(GerarRecursosGeneral ${general_tools_dir}/GerarRecursos.cpp)
target_include_directories(GerarRecursosGeneral PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../../..)
target_link_libraries(GerarRecursosGeneral PRIVATE Qt6::Gui)
set_target_properties(GerarRecursosGeneral PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
add_custom_target(general_gerar_recursos COMMAND GerarRecursosGeneral ${general_assets_dir} DEPENDS GerarRecursosGeneral
                  COMMENT "Drawing the dice, lamps, label, score sheet, marker and icons" VERBATIM)

# Resources by the names the program loads them: ":/img/...", ":/ico/...".
file(GLOB general_figuras CONFIGURE_DEPENDS RELATIVE ${general_assets_dir}
     ${general_assets_dir}/img/*.png ${general_assets_dir}/ico/*.png)
list(TRANSFORM general_figuras PREPEND ${general_assets_dir}/)
if(general_figuras)
  qt_add_resources(general_core "general_assets" PREFIX "/" BASE ${general_assets_dir} FILES ${general_figuras})
endif()
