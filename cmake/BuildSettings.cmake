set(QELVAR_SAVE_SUFFIX "q7Lv3rSq9aD" CACHE STRING "The 11 characters that end the key of the scrambled records")
set(QELVAR_PACKAGE_ID "plume.cadre.gambit" CACHE STRING "The package identifier")
set(QELVAR_PRIVACY_URL "https://qelvar.example/privacy" CACHE STRING "The privacy policy's address")
set(QELVAR_STORE_URL "https://qelvar.example/store?id=" CACHE STRING "The store page's address, less the package")
set(QELVAR_SOCIAL_URL "https://qelvar.example/social" CACHE STRING "The address of the developer's social page")

string(LENGTH "${QELVAR_SAVE_SUFFIX}" suffix_length)
if(NOT suffix_length EQUAL 11)
    message(FATAL_ERROR "QELVAR_SAVE_SUFFIX must have 11 characters")
endif()

set_property(SOURCE platform/core/BuildSettings.cpp PROPERTY COMPILE_DEFINITIONS
             QELVAR_VERSION="${PROJECT_VERSION}"
             QELVAR_SAVE_SUFFIX="${QELVAR_SAVE_SUFFIX}"
             QELVAR_PACKAGE_ID="${QELVAR_PACKAGE_ID}"
             QELVAR_PRIVACY_URL="${QELVAR_PRIVACY_URL}"
             QELVAR_SOCIAL_URL="${QELVAR_SOCIAL_URL}"
             QELVAR_STORE_URL="${QELVAR_STORE_URL}")
set_property(SOURCE platform/core/BuildSettings.cpp PROPERTY SKIP_PRECOMPILE_HEADERS ON)
