# tessarune_embed_texts(<target> <folder>): the text bundle. The folder holds one Linguist file for each area and
# locale, <area>/<locale>.ts; they are merged into one catalogue for each locale.
function(tessarune_embed_texts target folder)
    set(catalogues)
    foreach(locale en_US fr_FR es_ES)
        file(GLOB areas CONFIGURE_DEPENDS ${folder}/*/${locale}.ts)
        set(catalogue ${CMAKE_CURRENT_BINARY_DIR}/resources_${locale}.qm)
        add_custom_command(OUTPUT ${catalogue} DEPENDS ${areas} VERBATIM
            COMMAND Qt6::lrelease -silent -idbased ${areas} -qm ${catalogue})
        list(APPEND catalogues ${catalogue})
    endforeach()
    qt_add_resources(${target} texts PREFIX /texts BASE ${CMAKE_CURRENT_BINARY_DIR} FILES ${catalogues})
endfunction()
