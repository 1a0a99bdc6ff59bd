# The crossword's pictures, cursor, icons and sounds compiled into zadorira_core, and its data files beside the program.
set(zadorira_assets_dir ${CMAKE_CURRENT_LIST_DIR})
set(zadorira_tools_dir ${CMAKE_CURRENT_LIST_DIR}/../tools)

# Redraws the committed pictures and sounds on request: cmake --build build --target zadorira_gerar_recursos
add_executable(GerarRecursos ${zadorira_tools_dir}/GerarRecursos.cpp ${zadorira_tools_dir}/Glifos.h)
target_include_directories(GerarRecursos PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../..)
target_link_libraries(GerarRecursos PRIVATE zzferramentas)
set_target_properties(GerarRecursos PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
add_custom_target(zadorira_gerar_recursos COMMAND GerarRecursos ${zadorira_assets_dir} DEPENDS GerarRecursos
                  COMMENT "Drawing the crossword's pictures and synthesising its sounds" VERBATIM)

# The word file, built and checked from the text table by the shared builder (controls/tools): words of 3 to 16
# letters, at least 400 of them.
set(zadorira_dat ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Zadorira.dat)
add_custom_command(OUTPUT ${zadorira_dat}
                   COMMAND ConstruirPalavras --letras 3-16 ${zadorira_assets_dir}/Zadorira.tsv ${zadorira_dat} 400
                   DEPENDS ConstruirPalavras ${zadorira_assets_dir}/Zadorira.tsv
                   COMMENT "Building Zadorira.dat from Zadorira.tsv" VERBATIM)
set(zadorira_ini ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Zadorira.ini)
add_custom_command(OUTPUT ${zadorira_ini}
                   COMMAND ${CMAKE_COMMAND} -E copy_if_different ${zadorira_assets_dir}/Zadorira.ini ${zadorira_ini}
                   DEPENDS ${zadorira_assets_dir}/Zadorira.ini VERBATIM)
add_custom_target(zadorira_dados ALL DEPENDS ${zadorira_dat} ${zadorira_ini})
add_dependencies(zadorira_core zadorira_dados)

# Resources by the names the program loads them: ":/img/...", ":/cur/...", ":/ico/...", ":/BOTAO/B01", ":/OUTROS/OK1".
file(GLOB zadorira_figuras CONFIGURE_DEPENDS RELATIVE ${zadorira_assets_dir}
     ${zadorira_assets_dir}/img/*.png ${zadorira_assets_dir}/cur/*.png
     ${zadorira_assets_dir}/ico/*.png ${zadorira_assets_dir}/ico/*.ico)
file(GLOB zadorira_sons CONFIGURE_DEPENDS RELATIVE ${zadorira_assets_dir} ${zadorira_assets_dir}/sons/*/*.wav)
foreach(som ${zadorira_sons})
  string(REGEX REPLACE "^sons/(.*)\\.wav$" "\\1" nome ${som})
  set_source_files_properties(${zadorira_assets_dir}/${som} PROPERTIES QT_RESOURCE_ALIAS ${nome})
endforeach()
set(zadorira_recursos ${zadorira_figuras} ${zadorira_sons})
list(TRANSFORM zadorira_recursos PREPEND ${zadorira_assets_dir}/)
qt_add_resources(zadorira_core "zadorira_assets" PREFIX "/" BASE ${zadorira_assets_dir} FILES ${zadorira_recursos})
