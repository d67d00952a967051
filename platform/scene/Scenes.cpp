/*
 * Loads scenes as templates and swaps the active one in the SceneChange phase, so callers of Load
 * never lose their objects in the middle of a call. Load only stores a name, which
 * Director::Change later picks up. Director also holds the active name, the change event and the
 * tasks that end with the scene.
 */
#include "platform/scene/Scenes.h"

#include "platform/assets/Template.h"
#include "platform/assets/TemplateReader.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/scene/World.h"

namespace Platform::Scenes {

namespace {

struct SceneFile {
    static constexpr std::string_view Folder = "scenes";
    static std::shared_ptr<SceneFile> Load(const AssetFile& a_file) {
        return std::make_shared<SceneFile>(SceneFile{Template(ReadTemplate(a_file))});
    }

    Template objects;
};

REGISTER_ASSET(SceneFile)

struct Director final : Tracked {
    Director() {
        Engine::Phase(EPhase::SceneChange).Add(this, &Director::Change);
        Engine::Phase(EPhase::Shutdown).Add(this, &Director::StopTasks);
    }

    void StopTasks() { tasks.StopTasks(); }

    void Change() {
        if (!requested) return;
        // The request is cleared first, so a Load made by a callback during the change stays for
        // the next one.
        std::string name = *std::exchange(requested, std::nullopt);
        const Asset<SceneFile> scene = Assets::Get<SceneFile>(name);
        // Nothing has been destroyed yet, so a failed load leaves the old scene running.
        if (!scene) return;
        EngineState<World>().DestroyScenes();
        // Stopped before the new objects exist, so tasks that their creation callbacks give to
        // Owner() survive. The name is set before then too, so those callbacks read the new one.
        StopTasks();
        active = std::move(name);
        Time::BeginScene();
        scene->objects.Instantiate();
        e_onActiveSceneChange.Raise();
    }

    std::optional<std::string> requested;
    std::string active;
    TaskOwner tasks;
    Event<> e_onActiveSceneChange;
};

} // namespace

void Load(std::string a_name) {
    EngineState<Director>().requested = std::move(a_name);
}

Task<Object*> LoadAdditive(std::string a_name) {
    const Asset<SceneFile> scene = co_await Assets::LoadAsync<SceneFile>(std::move(a_name));
    co_return scene ? scene->objects.Instantiate() : nullptr;
}

const std::string& ActiveName() {
    return EngineState<Director>().active;
}

Event<>& ActiveSceneChanged() {
    return EngineState<Director>().e_onActiveSceneChange;
}

TaskOwner& Owner() {
    return EngineState<Director>().tasks;
}

std::span<Object* const> Roots() {
    return EngineState<World>().Roots();
}

} // namespace Platform::Scenes
