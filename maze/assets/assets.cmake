# Ravazuziv's pictures and icons compiled into ravazuziv_core.
set(ravazuziv_assets_dir ${CMAKE_CURRENT_LIST_DIR})
set(ravazuziv_tools_dir ${CMAKE_CURRENT_LIST_DIR}/../tools)

# Redraws the committed pictures on request: cmake --build build --target ravazuziv_gerar_recursos
add_executable(GerarRecursosRavazuziv ${ravazuziv_tools_dir}/GerarRecursos.cpp)
target_include_directories(GerarRecursosRavazuziv PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../..)
target_link_libraries(GerarRecursosRavazuziv PRIVATE zzferramentas)
set_target_properties(GerarRecursosRavazuziv PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
add_custom_target(ravazuziv_gerar_recursos COMMAND GerarRecursosRavazuziv ${ravazuziv_assets_dir}
                  DEPENDS GerarRecursosRavazuziv COMMENT "Drawing the maze's sprites, masks, pictures and icons" VERBATIM)

# Resources by the names the program loads them: ":/img/...", ":/ico/...".
file(GLOB ravazuziv_figuras CONFIGURE_DEPENDS RELATIVE ${ravazuziv_assets_dir}
     ${ravazuziv_assets_dir}/img/*.png ${ravazuziv_assets_dir}/ico/*.png)
list(TRANSFORM ravazuziv_figuras PREPEND ${ravazuziv_assets_dir}/)
if(ravazuziv_figuras)
  qt_add_resources(ravazuziv_core "ravazuziv_assets" PREFIX "/" BASE ${ravazuziv_assets_dir} FILES ${ravazuziv_figuras})
endif()
