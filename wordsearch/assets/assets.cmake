# The word search's pictures, icons and sounds compiled into ruvuzeze_core.
set(ruvuzeze_assets_dir ${CMAKE_CURRENT_LIST_DIR})
set(ruvuzeze_tools_dir ${CMAKE_CURRENT_LIST_DIR}/../tools)

# Redraws the committed pictures and sounds on request: cmake --build build --target ruvuzeze_gerar_recursos
add_executable(GerarRecursosRuvuzeze ${ruvuzeze_tools_dir}/GerarRecursosRuvuzeze.cpp)
target_link_libraries(GerarRecursosRuvuzeze PRIVATE zzferramentas)
set_target_properties(GerarRecursosRuvuzeze PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
add_custom_target(ruvuzeze_gerar_recursos COMMAND GerarRecursosRuvuzeze ${ruvuzeze_assets_dir}
                  DEPENDS GerarRecursosRuvuzeze
                  COMMENT "Drawing the word search's pictures and synthesising its sounds" VERBATIM)

# Resources by the names the program loads them: ":/img/...", ":/ico/...", ":/OUTROS/OK1".
file(GLOB ruvuzeze_figuras CONFIGURE_DEPENDS RELATIVE ${ruvuzeze_assets_dir}
     ${ruvuzeze_assets_dir}/img/*.png ${ruvuzeze_assets_dir}/ico/*.png ${ruvuzeze_assets_dir}/ico/*.ico)
file(GLOB ruvuzeze_sons CONFIGURE_DEPENDS RELATIVE ${ruvuzeze_assets_dir} ${ruvuzeze_assets_dir}/sons/*.wav)
foreach(som ${ruvuzeze_sons})
  string(REGEX REPLACE "^sons/(.*)\\.wav$" "OUTROS/\\1" nome ${som})
  set_source_files_properties(${ruvuzeze_assets_dir}/${som} PROPERTIES QT_RESOURCE_ALIAS ${nome})
endforeach()
set(ruvuzeze_recursos ${ruvuzeze_figuras} ${ruvuzeze_sons})
list(TRANSFORM ruvuzeze_recursos PREPEND ${ruvuzeze_assets_dir}/)
qt_add_resources(ruvuzeze_core "ruvuzeze_assets" PREFIX "/" BASE ${ruvuzeze_assets_dir} FILES ${ruvuzeze_recursos})

# The word files beside the program, built and checked from the UTF-8 lists in palavras/: words of 3 to 16 letters
# of the alphabet, at least 80 of them, in the lists' order. The builder compiles the one codec the program reads with.
add_executable(ConstruirPalavrasRuvuzeze ${ruvuzeze_tools_dir}/ConstruirPalavrasRuvuzeze.cpp
               ${CMAKE_CURRENT_LIST_DIR}/../ArquivoCP.cpp ${CMAKE_CURRENT_LIST_DIR}/../ArquivoCP.h)
target_include_directories(ConstruirPalavrasRuvuzeze PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../..)
target_link_libraries(ConstruirPalavrasRuvuzeze PRIVATE zzcontrols)
set_target_properties(ConstruirPalavrasRuvuzeze PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
file(GLOB ruvuzeze_listas CONFIGURE_DEPENDS ${ruvuzeze_assets_dir}/palavras/*.txt)
set(ruvuzeze_arquivos_cp)
foreach(lista ${ruvuzeze_listas})
  get_filename_component(nome ${lista} NAME_WE)
  set(arquivo ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${nome}.CP)
  add_custom_command(OUTPUT ${arquivo}
                     COMMAND ConstruirPalavrasRuvuzeze ${lista} ${arquivo} 80
                     DEPENDS ConstruirPalavrasRuvuzeze ${lista}
                     COMMENT "Building ${nome}.CP" VERBATIM)
  list(APPEND ruvuzeze_arquivos_cp ${arquivo})
endforeach()
add_custom_target(ruvuzeze_palavras ALL DEPENDS ${ruvuzeze_arquivos_cp})
add_dependencies(ruvuzeze_core ruvuzeze_palavras)
