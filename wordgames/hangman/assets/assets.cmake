# The hangman's pictures, pointer and icon compiled into rodir_core, and its word file beside the program.
set(rodir_assets_dir ${CMAKE_CURRENT_LIST_DIR})
set(rodir_tools_dir ${CMAKE_CURRENT_LIST_DIR}/../tools)

# Redraws the committed pictures on request: cmake --build build --target rodir_gerar_recursos
add_executable(GerarRecursosRodir ${rodir_tools_dir}/GerarRecursosRodir.cpp)
target_include_directories(GerarRecursosRodir PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(GerarRecursosRodir PRIVATE zzferramentas)
set_target_properties(GerarRecursosRodir PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
add_custom_target(rodir_gerar_recursos COMMAND GerarRecursosRodir ${rodir_assets_dir}
                  DEPENDS GerarRecursosRodir COMMENT "Drawing the hangman's pictures" VERBATIM)

# The word file, built and checked from the text table by the shared builder: words of 3 to 16 letters, 400 at least.
set(rodir_dat ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Rodir.Dat)
add_custom_command(OUTPUT ${rodir_dat}
                   COMMAND ConstruirPalavras --letras 3-16 ${rodir_assets_dir}/Rodir.tsv ${rodir_dat} 400
                   DEPENDS ConstruirPalavras ${rodir_assets_dir}/Rodir.tsv
                   COMMENT "Building Rodir.Dat from Rodir.tsv" VERBATIM)
add_custom_target(rodir_dados ALL DEPENDS ${rodir_dat})
add_dependencies(rodir_core rodir_dados)

# Resources by the names the program loads them: ":/img/...", ":/cur/Dica.cur", ":/ico/Rodir.ico".
file(GLOB rodir_recursos CONFIGURE_DEPENDS RELATIVE ${rodir_assets_dir}
     ${rodir_assets_dir}/img/*.png ${rodir_assets_dir}/cur/*.cur ${rodir_assets_dir}/ico/*.ico)
list(TRANSFORM rodir_recursos PREPEND ${rodir_assets_dir}/)
qt_add_resources(rodir_core "rodir_assets" PREFIX "/" BASE ${rodir_assets_dir} FILES ${rodir_recursos})
