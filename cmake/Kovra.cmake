# kovra_room(<name> USES <libraries>...)
#
# Makes the library kovra_<name> from the folder src/<name>. The room's headers can be included, as
# "<name>/File.h", only by targets that link it, so the build refuses an include that points upwards.
# QML files beside the code become symbols, which are created by their bare file name.
function(kovra_room name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
    set(folder ${PROJECT_SOURCE_DIR}/src/${name})
    set(target kovra_${name})

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC ${arg_USES} PRIVATE kovra_warnings)

    set(door ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${door})
    file(CREATE_LINK ${folder} ${door}/${name} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${door})

    file(GLOB_RECURSE symbols CONFIGURE_DEPENDS ${folder}/*.qml)
    foreach(symbol IN LISTS symbols)
        cmake_path(GET symbol FILENAME alias)
        set_source_files_properties(${symbol} PROPERTIES QT_RESOURCE_ALIAS ${alias})
    endforeach()
    if(symbols)
        qt_add_resources(${target} ${name}_symbols PREFIX /symbols FILES ${symbols})
    endif()
endfunction()

# kovra_embed(<target> <folder> <prefix>): compiles a whole folder into the target, under :<prefix>.
function(kovra_embed target folder prefix)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*)
    string(MAKE_C_IDENTIFIER ${folder} name)
    qt_add_resources(${target} ${name} PREFIX ${prefix} BASE ${folder} FILES ${files})
endfunction()
