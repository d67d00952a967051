#pragma once

#include "framework/core/AManager.h"

#include <optional>
#include <string>

namespace Corvel {

/// The manager that carries the configuration assets for the whole run. The game's root derives from it.
class Configs : public AManager<Configs> {
public:
    /// Instantiates the template that carries the manager, unless one exists. Await it from a task or a routine: it
    /// is cancelled with whatever awaits it. Gives nothing once the manager is there; otherwise what is wrong with
    /// the template, in one line that names the file. It logs nothing, so that the caller can say it once.
    static Task<std::optional<std::string>> Load(std::string a_path);

protected:
    bool DontDOnLoad() const override { return true; }

    AUTHORED_FIELDS(Configs, AManager<Configs>)
};

namespace Utils {

/// Instantiates the framework's default configuration template and hangs it under the parent.
Task<> LoadConfigPrefab(Ref<Transform> a_parent);

} // namespace Utils

} // namespace Corvel
