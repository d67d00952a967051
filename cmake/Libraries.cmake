find_package(Boost 1.81 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(DEVICE REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_image SDL2_mixer glesv2 freetype2 harfbuzz libunibreak)
# SDL2_mixer's dependencies would force an older POSIX level on our sources.
set_property(TARGET PkgConfig::DEVICE PROPERTY INTERFACE_COMPILE_OPTIONS "")

# What every layer may include.
add_library(qelvar_base_libraries INTERFACE)
target_include_directories(qelvar_base_libraries INTERFACE "${PROJECT_SOURCE_DIR}")
target_link_libraries(qelvar_base_libraries INTERFACE Boost::headers fmt::fmt glm::glm)
target_compile_definitions(qelvar_base_libraries INTERFACE GLM_FORCE_CTOR_INIT)

# What only the platform's sources may include.
add_library(qelvar_device_libraries INTERFACE)
target_link_libraries(qelvar_device_libraries INTERFACE PkgConfig::DEVICE nlohmann_json::nlohmann_json)
