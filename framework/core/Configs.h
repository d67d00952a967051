#pragma once

#include "framework/core/AManager.h"

namespace Corvel {

/// The manager that carries the configuration assets for the whole run. The game's root derives from it.
class Configs : public AManager<Configs> {
public:
    /// Instantiates the template that carries the manager, unless one exists. Await it from a task or a routine: it
    /// is cancelled with whatever awaits it. False, with an error logged, when the address cannot be loaded.
    static Task<bool> Load(std::string a_path);

protected:
    bool DontDOnLoad() const override { return true; }

    AUTHORED_FIELDS(Configs, AManager<Configs>)
};

namespace Utils {

/// Instantiates the framework's default configuration template and hangs it under the parent.
Task<> LoadConfigPrefab(Ref<Transform> a_parent);

} // namespace Utils

} // namespace Corvel
