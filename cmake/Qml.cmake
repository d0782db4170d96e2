# How the project's QML modules are declared.

set(TESSARUNE_QML_DIR ${PROJECT_BINARY_DIR}/qml)

# tessarune_qml_module(<target> URI <uri> FOLDERS <folder>... [USES <library>...] [IMPORTS <uri>...]): a layer that is
# also a QML module. Every QML file below the folders is a type of the module, whatever its sub-folder, and so is
# every C++ class marked QML_ELEMENT. IMPORTS names the project's modules that its QML files import.
function(tessarune_qml_module target)
    cmake_parse_arguments(PARSE_ARGV 1 MODULE "" "URI" "FOLDERS;USES;IMPORTS")
    tessarune_layer(${target} FOLDERS ${MODULE_FOLDERS} USES ${MODULE_USES} Qt6::Qml Qt6::Quick)
    target_precompile_headers(${target} PRIVATE <QAbstractListModel> <QQmlEngine> <QQuickItem> <QQuickWindow>)

    # Compiling ahead shortens the player's start. A Debug build skips it, so that a QML edit rebuilds in seconds.
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    if(CMAKE_BUILD_TYPE STREQUAL Debug)
        set(cache NO_CACHEGEN)
    endif()

    string(REPLACE . / path ${MODULE_URI})
    _tessarune_flat_qml_files(files ${MODULE_FOLDERS})
    qt_add_qml_module(${target} URI ${MODULE_URI} VERSION 1.0 QML_FILES ${files} DEPENDENCIES QtQuick ${MODULE_IMPORTS}
        RESOURCE_PREFIX /qml OUTPUT_DIRECTORY ${TESSARUNE_QML_DIR}/${path} IMPORT_PATH ${TESSARUNE_QML_DIR}
        NO_PLUGIN NO_LINT ${cache})
    _tessarune_register_cpp_types(${target} ${MODULE_URI})
    _tessarune_join_bytecode(${target})

    add_test(NAME Sources.QmlLintIsClean.${MODULE_URI}
        COMMAND ${PROJECT_SOURCE_DIR}/tools/lint-qml $<TARGET_FILE:Qt6::qmllint> ${TESSARUNE_QML_DIR} ${path} ${files})
endfunction()

# tessarune_embed_folder(<target> <folder>): the folder's files as resources; assets/icons/a.svg is :/icons/a.svg.
function(tessarune_embed_folder target folder)
    get_filename_component(name ${folder} NAME)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*)
    if(files)
        qt_add_resources(${target} ${name} PREFIX /${name} BASE ${folder} FILES ${files})
    endif()
endfunction()

function(_tessarune_flat_qml_files variable)
    list(TRANSFORM ARGN APPEND /*.qml OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    foreach(file IN LISTS files)
        get_filename_component(name ${file} NAME)
        if(DEFINED seen_${name})
            message(FATAL_ERROR "Two QML types of one name: ${seen_${name}} and ${file}")
        endif()
        set(seen_${name} ${file})
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
        file(STRINGS ${file} singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()
    set(${variable} ${files} PARENT_SCOPE)
endfunction()

function(_tessarune_register_cpp_types target uri)
    # The generated registration includes headers by their bare names. Only that file is told their folders: on the
    # target, each new folder would change every compiler command and rebuild the whole module.
    get_target_property(folders ${target} SOURCES)
    list(FILTER folders INCLUDE REGEX "\\.h$")
    list(TRANSFORM folders REPLACE "/[^/]*$" "")
    list(REMOVE_DUPLICATES folders)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp PROPERTIES
        INCLUDE_DIRECTORIES "${folders}")

    # Nothing calls the registration by name, so the linker would leave it out of a program.
    string(REPLACE . _ function qml_register_types_${uri})
    string(LENGTH ${function} length)
    target_link_options(${target} INTERFACE LINKER:--undefined=_Z${length}${function}v)
endfunction()

# Each QML file's bytecode comes as a C++ file that holds one array; compiled apart, they take most of the module's time.
function(_tessarune_join_bytecode target)
    get_target_property(arrays ${target} SOURCES)
    list(FILTER arrays INCLUDE REGEX "_qml\\.cpp$")
    if(arrays)
        set_source_files_properties(${arrays} PROPERTIES UNITY_GROUP bytecode)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    endif()
endfunction()
