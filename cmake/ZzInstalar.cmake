# zz_instalar(<program> NOME <name> GENERICO <generic name> COMENTARIO <comment> CATEGORIAS <categories> ICONE <picture>
#             [TIPOS <ext> <description> <picture>...] [ARQUIVOS <files beside the program...>] [PASTAS <folders...>]):
# installs the program in bin/, what it ships in share/orlimquarvenich/<program>/ (always made: its presence tells
# an installed program from one run in the build), and its menu entry, icons and file types in share/.
function(zz_instalar programa)
  cmake_parse_arguments(ARG "" "NOME;GENERICO;COMENTARIO;CATEGORIAS;ICONE" "TIPOS;ARQUIVOS;PASTAS" ${ARGN})
  install(TARGETS ${programa} RUNTIME DESTINATION bin)
  set(dados share/orlimquarvenich/${programa})
  install(DIRECTORY DESTINATION ${dados})
  if(ARG_ARQUIVOS)
    install(FILES ${ARG_ARQUIVOS} DESTINATION ${dados})
  endif()
  foreach(pasta ${ARG_PASTAS})
    install(DIRECTORY ${pasta} DESTINATION ${dados})
  endforeach()

  set(saida ${CMAKE_BINARY_DIR}/instalar/${programa})
  set(figuras ${ARG_ICONE})
  set(i 2)
  list(LENGTH ARG_TIPOS n)
  while(i LESS n)
    list(GET ARG_TIPOS ${i} figura)
    list(APPEND figuras ${figura})
    math(EXPR i "${i} + 3")
  endwhile()
  set(pronto ${saida}/pronto)
  add_custom_command(OUTPUT ${pronto}
                     COMMAND ${CMAKE_COMMAND} -E rm -rf ${saida}/share
                     COMMAND PrepararInstalacao ${saida}/share ${programa} ${ARG_NOME} ${ARG_GENERICO} ${ARG_COMENTARIO}
                             ${ARG_CATEGORIAS} ${ARG_ICONE} ${ARG_TIPOS}
                     COMMAND ${CMAKE_COMMAND} -E touch ${pronto}
                     DEPENDS PrepararInstalacao ${figuras}
                     COMMENT "Menu entry, icons and file types of ${programa}" VERBATIM)
  add_custom_target(${programa}_instalacao ALL DEPENDS ${pronto})
  install(DIRECTORY ${saida}/share/ DESTINATION share)
endfunction()
