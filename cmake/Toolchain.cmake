if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "GCC 12 frees an aggregate temporary in a co_await expression twice. "
                        "Build with Clang 19: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE}")
endif()

add_compile_options(-Wall -Wextra -Wshadow -Wnon-virtual-dtor -Wimplicit-fallthrough -Wno-missing-field-initializers
                    -Werror -fno-math-errno)
# Fused multiply-adds would make one seed play differently from one build to the next.
add_compile_options(-ffp-contract=off)
add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
add_compile_options(-pthread)
add_link_options(-pthread -fuse-ld=lld-19)

set(QELVAR_SANITIZE "" CACHE STRING "Sanitizers to build with, as given to -fsanitize=")
if(QELVAR_SANITIZE)
    add_compile_options(-fsanitize=${QELVAR_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${QELVAR_SANITIZE})
endif()
