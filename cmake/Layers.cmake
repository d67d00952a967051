add_custom_target(check_layers
                  COMMAND "${PROJECT_SOURCE_DIR}/scripts/check-layers"
                  COMMENT "Checking that includes run downwards")

# A layer is every source under one directory. Components register themselves and nothing else names most of them,
# so a layer's objects are linked whole into whatever uses it.
function(qelvar_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" DIRECTORY "USES;PRIVATE_USES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${arg_DIRECTORY}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE_USES})
    target_sources(${name} INTERFACE $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${name}>>)
    target_precompile_headers(${name} PRIVATE "${PROJECT_SOURCE_DIR}/cmake/Precompiled.h")
    add_dependencies(${name} check_layers)
endfunction()

function(qelvar_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_USES})
endfunction()
