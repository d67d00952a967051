# Builds for 64-bit ARM Linux with the host's Clang, against a folder that holds the target's libraries and headers
# (scripts/test-arm64 fills one from Debian's arm64 packages). Programs and tests run under user-mode emulation.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

# The environment's folder wins over the one that a build folder remembers.
if(NOT "$ENV{QELVAR_ARM64_SYSROOT}" STREQUAL "")
    set(QELVAR_ARM64_SYSROOT "$ENV{QELVAR_ARM64_SYSROOT}"
        CACHE PATH "The folder with the arm64 libraries and headers" FORCE)
endif()
if(NOT IS_DIRECTORY "${QELVAR_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu")
    message(FATAL_ERROR "QELVAR_ARM64_SYSROOT must name a folder with the arm64 libraries; scripts/test-arm64 "
                        "makes one")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QELVAR_ARM64_SYSROOT)

set(CMAKE_SYSROOT "${QELVAR_ARM64_SYSROOT}")
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_CXX_COMPILER_TARGET aarch64-linux-gnu)
set(CMAKE_EXE_LINKER_FLAGS_INIT -fuse-ld=lld-19)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L "${QELVAR_ARM64_SYSROOT}")

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The host's pkg-config, reading the target's files only.
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${QELVAR_ARM64_SYSROOT}")
# Most libraries keep theirs by architecture; a few, that cannot be installed beside another architecture, in lib/.
set(pkgconfig_dirs
    "${QELVAR_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig"
    "${QELVAR_ARM64_SYSROOT}/usr/lib/pkgconfig"
    "${QELVAR_ARM64_SYSROOT}/usr/share/pkgconfig")
string(JOIN : pkgconfig_dirs_text ${pkgconfig_dirs})
set(ENV{PKG_CONFIG_LIBDIR} "${pkgconfig_dirs_text}")
