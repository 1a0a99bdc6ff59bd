# The fifteen-puzzle's window icon compiled into sortilo_core.
set(sortilo_assets_dir ${CMAKE_CURRENT_LIST_DIR})
set(sortilo_tools_dir ${CMAKE_CURRENT_LIST_DIR}/../tools)

# Redraws the committed icon on request: cmake --build build --target sortilo_gerar_recursos
add_executable(GerarRecursosSortilo ${sortilo_tools_dir}/GerarRecursosSortilo.cpp)
target_include_directories(GerarRecursosSortilo PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(GerarRecursosSortilo PRIVATE zzferramentas)
set_target_properties(GerarRecursosSortilo PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
add_custom_target(sortilo_gerar_recursos COMMAND GerarRecursosSortilo ${sortilo_assets_dir}
                  DEPENDS GerarRecursosSortilo COMMENT "Drawing the fifteen-puzzle's icon" VERBATIM)

file(GLOB sortilo_recursos CONFIGURE_DEPENDS RELATIVE ${sortilo_assets_dir}
     ${sortilo_assets_dir}/ico/*.png ${sortilo_assets_dir}/ico/*.ico)
list(TRANSFORM sortilo_recursos PREPEND ${sortilo_assets_dir}/)
qt_add_resources(sortilo_core "sortilo_assets" PREFIX "/" BASE ${sortilo_assets_dir} FILES ${sortilo_recursos})
