# How the project's libraries and programs are declared.

# tessarune_sources(<variable> <folder>...): every C++ file below the folders.
function(tessarune_sources variable)
    set(patterns)
    foreach(folder IN LISTS ARGN)
        list(APPEND patterns ${folder}/*.cpp ${folder}/*.h)
    endforeach()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# tessarune_precompile(<target> [<header>...]): precompiles what nearly every file of the project includes.
function(tessarune_precompile target)
    target_precompile_headers(${target} PRIVATE <algorithm> <chrono> <functional> <memory> <optional> <variant>
        <QDateTime> <QDir> <QHash> <QList> <QObject> <QPointer> <QString> <QUrl> <QVariant> ${ARGN})
endfunction()

# tessarune_layer(<target> FOLDERS <folder>... [USES <library>...]): one layer of the player. It links only the
# layers below it, and its tests link nothing more, so a call upwards does not build.
function(tessarune_layer target)
    cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "" "FOLDERS;USES")
    tessarune_sources(sources ${LAYER_FOLDERS})
    add_library(${target} STATIC ${sources})
    set_target_properties(${target} PROPERTIES AUTOMOC ON LINKER_LANGUAGE CXX)
    # On its own, moc runs again only when a file that it has already seen changes, and so misses a new header.
    list(FILTER sources INCLUDE REGEX "\\.h$")
    set_target_properties(${target} PROPERTIES AUTOGEN_TARGET_DEPENDS "${sources}")
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${LAYER_USES})
    tessarune_precompile(${target})
endfunction()
