#include "framework/core/Configs.h"

namespace Corvel {

REGISTER_COMPONENT(Configs)

Task<bool> Configs::Load(std::string a_path) {
    if (!Exist()) co_await InstantiateAsync(a_path);
    co_return Exist();
}

Task<> Utils::LoadConfigPrefab(Ref<Transform> a_parent) {
    Object* configs = co_await InstantiateAsync("Assets/_Jqx/Prefabs/General/Configs.prefab");
    if (!configs) {
        Log::Error("Unable to load Confgis!");
    } else if (a_parent) {
        configs->SetParent(&a_parent->GetObject());
    }
}

} // namespace Corvel
