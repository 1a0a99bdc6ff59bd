# The jigsaw's edge curves, derived at build time from the committed base table, and its picture folders.
set(dazove_assets_dir ${CMAKE_CURRENT_LIST_DIR})
set(dazove_tools_dir ${CMAKE_CURRENT_LIST_DIR}/../tools)

# The 208 curves ":/H/1001" ... ":/V/6052": 52 shapes of each type ("H", "V") for each piece size.
add_executable(GerarCurvasDazove ${dazove_tools_dir}/GerarCurvasDazove.cpp ${dazove_tools_dir}/CurvasBase.h)
target_include_directories(GerarCurvasDazove PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../..)
target_link_libraries(GerarCurvasDazove PRIVATE zzplatform)
set_target_properties(GerarCurvasDazove PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
set(dazove_curvas_dir ${CMAKE_CURRENT_BINARY_DIR}/curvas)
set(dazove_curvas)
foreach(base 1000 2000 5000 6000)
  if(base EQUAL 1000 OR base EQUAL 5000)
    set(tipo H)
  else()
    set(tipo V)
  endif()
  foreach(formato RANGE 1 52)
    math(EXPR numero "${base} + ${formato}")
    list(APPEND dazove_curvas ${dazove_curvas_dir}/${tipo}/${numero})
  endforeach()
endforeach()
add_custom_command(OUTPUT ${dazove_curvas}
                   COMMAND GerarCurvasDazove ${dazove_curvas_dir}
                   DEPENDS GerarCurvasDazove ${dazove_tools_dir}/CurvasBase.h
                   COMMENT "Deriving the jigsaw's 208 edge curves" VERBATIM)
set_source_files_properties(${dazove_curvas} PROPERTIES GENERATED TRUE)
qt_add_resources(dazove_core "dazove_curvas" PREFIX "/" BASE ${dazove_curvas_dir} FILES ${dazove_curvas})

# Redraws the committed pictures of the three level folders on request:
# cmake --build build --target dazove_gerar_figuras
add_executable(GerarFigurasDazove ${dazove_tools_dir}/GerarFigurasDazove.cpp)
target_include_directories(GerarFigurasDazove PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../..)
target_link_libraries(GerarFigurasDazove PRIVATE zzplatform)
set_target_properties(GerarFigurasDazove PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
add_custom_target(dazove_gerar_figuras COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                  $<TARGET_FILE:GerarFigurasDazove> ${dazove_assets_dir} DEPENDS GerarFigurasDazove
                  COMMENT "Drawing the jigsaw's pictures" VERBATIM)

# The level folders beside the program: Facil/, Medio/, Dificil/.
set(dazove_figuras_saida)
foreach(pasta Facil Medio Dificil)
  file(GLOB figuras CONFIGURE_DEPENDS RELATIVE ${dazove_assets_dir} ${dazove_assets_dir}/${pasta}/*)
  foreach(figura ${figuras})
    set(destino ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${figura})
    add_custom_command(OUTPUT ${destino}
                       COMMAND ${CMAKE_COMMAND} -E copy_if_different ${dazove_assets_dir}/${figura} ${destino}
                       DEPENDS ${dazove_assets_dir}/${figura} VERBATIM)
    list(APPEND dazove_figuras_saida ${destino})
  endforeach()
endforeach()
add_custom_target(dazove_figuras ALL DEPENDS ${dazove_figuras_saida})
add_dependencies(dazove_core dazove_figuras)

# The icons, the colour button's picture and the sounds, redrawn on request:
# cmake --build build --target dazove_gerar_recursos
add_executable(GerarRecursosDazove ${dazove_tools_dir}/GerarRecursosDazove.cpp)
target_include_directories(GerarRecursosDazove PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(GerarRecursosDazove PRIVATE zzferramentas)
set_target_properties(GerarRecursosDazove PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
add_custom_target(dazove_gerar_recursos COMMAND GerarRecursosDazove ${dazove_assets_dir}
                  DEPENDS GerarRecursosDazove COMMENT "Drawing the jigsaw's icons and synthesising its sounds"
                  VERBATIM)

# Compiled in as ":/ico/Dazove.ico", ":/img/Borda.bmp", ":/SOM/ENCAIXE", ...
file(GLOB dazove_icones CONFIGURE_DEPENDS RELATIVE ${dazove_assets_dir}
     ${dazove_assets_dir}/ico/*.png ${dazove_assets_dir}/ico/*.ico ${dazove_assets_dir}/img/*.bmp)
file(GLOB dazove_sons CONFIGURE_DEPENDS RELATIVE ${dazove_assets_dir} ${dazove_assets_dir}/sons/*.wav)
foreach(som ${dazove_sons})
  string(REGEX REPLACE "^sons/(.*)\\.wav$" "SOM/\\1" nome ${som})
  set_source_files_properties(${dazove_assets_dir}/${som} PROPERTIES QT_RESOURCE_ALIAS ${nome})
endforeach()
set(dazove_recursos ${dazove_icones} ${dazove_sons})
list(TRANSFORM dazove_recursos PREPEND ${dazove_assets_dir}/)
if(dazove_recursos)
  qt_add_resources(dazove_core "dazove_assets" PREFIX "/" BASE ${dazove_assets_dir} FILES ${dazove_recursos})
endif()
