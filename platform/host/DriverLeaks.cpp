#include "platform/host/DriverLeaks.h"

#if __has_feature(address_sanitizer)

#include <string>
#include <vector>

#include <dlfcn.h>
#include <link.h>

// The sanitizer's runtime asks for these by name.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL_mesa\nleak:libGLX_mesa\nleak:libLLVM\nleak:libdbus-1\nleak:libX11\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
// NOLINTEND(bugprone-reserved-identifier)

/// Once a library is unloaded, what its globals held looks leaked and its frames match no suppression.
void Platform::ExcuseDriverLeaks() {
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* a_info, size_t, void* a_libraries) {
            static_cast<std::vector<std::string>*>(a_libraries)->emplace_back(a_info->dlpi_name);
            return 0;
        },
        &libraries);
    for (const std::string& library : libraries) dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

#else

void Platform::ExcuseDriverLeaks() {}

#endif
