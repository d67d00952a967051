/*
 * Brings the configuration manager into being from a template, either reporting a problem to the
 * caller or logging it.
 */
#include "framework/core/Configs.h"

#include "platform/assets/Template.h"

namespace Corvel {

REGISTER_COMPONENT(Configs)

Task<std::optional<std::string>> Configs::Load(std::string a_path) {
    if (Exist()) co_return std::nullopt;
    co_await LoadTime();
    std::string problem;
    // The template's own component registers itself as the manager as it is made.
    if (const Asset<Template> configs = Assets::Get<Template>(a_path, problem)) configs->Instantiate();
    // Success is judged by the manager being there: a template can load well and still lack the
    // component, which leaves the problem text empty.
    if (Exist()) co_return std::nullopt;
    if (problem.empty()) problem = fmt::format("{} carries no configuration", a_path);
    co_return problem;
}

Task<> Utils::LoadConfigPrefab(Ref<Transform> a_parent) {
    Object* configs = co_await InstantiateAsync("Assets/_Jqx/Prefabs/General/Configs.prefab");
    if (!configs) {
        // The parent is checked only after the wait, as it may be gone by then.
        Log::Error("Unable to load Confgis!");
    } else if (a_parent) {
        configs->SetParent(&a_parent->GetObject());
    }
}

} // namespace Corvel
