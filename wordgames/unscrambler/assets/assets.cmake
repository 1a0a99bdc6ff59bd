# The unscrambler's pictures and icon compiled into shuffrel_core, and its word file beside the program.
set(shuffrel_assets_dir ${CMAKE_CURRENT_LIST_DIR})
set(shuffrel_tools_dir ${CMAKE_CURRENT_LIST_DIR}/../tools)

# Redraws the committed pictures on request: cmake --build build --target shuffrel_gerar_recursos
add_executable(GerarRecursosShuffrel ${shuffrel_tools_dir}/GerarRecursosShuffrel.cpp)
target_include_directories(GerarRecursosShuffrel PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(GerarRecursosShuffrel PRIVATE zzferramentas)
set_target_properties(GerarRecursosShuffrel PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
add_custom_target(shuffrel_gerar_recursos COMMAND GerarRecursosShuffrel ${shuffrel_assets_dir}
                  DEPENDS GerarRecursosShuffrel COMMENT "Drawing the unscrambler's balloons, clouds and buttons"
                  VERBATIM)

# The word file, built and checked from the text table by the shared builder: words of 4 to 14 letters, at least
# 300 of them.
set(shuffrel_dat ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Shuffrel.Dat)
add_custom_command(OUTPUT ${shuffrel_dat}
                   COMMAND ConstruirPalavras --letras 4-14 ${shuffrel_assets_dir}/Shuffrel.tsv ${shuffrel_dat} 300
                   DEPENDS ConstruirPalavras ${shuffrel_assets_dir}/Shuffrel.tsv
                   COMMENT "Building Shuffrel.Dat from Shuffrel.tsv" VERBATIM)
add_custom_target(shuffrel_dados ALL DEPENDS ${shuffrel_dat})
add_dependencies(shuffrel_core shuffrel_dados)

# Resources by the names the program loads them: ":/img/...", ":/ico/...".
file(GLOB shuffrel_recursos CONFIGURE_DEPENDS RELATIVE ${shuffrel_assets_dir}
     ${shuffrel_assets_dir}/img/*.png ${shuffrel_assets_dir}/ico/*.png ${shuffrel_assets_dir}/ico/*.ico)
list(TRANSFORM shuffrel_recursos PREPEND ${shuffrel_assets_dir}/)
qt_add_resources(shuffrel_core "shuffrel_assets" PREFIX "/" BASE ${shuffrel_assets_dir} FILES ${shuffrel_recursos})
