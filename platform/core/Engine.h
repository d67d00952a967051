#pragma once

#include "platform/core/Event.h"
#include "platform/core/FileSource.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Platform {

/// The steps of a frame, in order. A system subscribes to its phase when it is first used.
enum class EPhase {
    SceneChange,
    Input,
    Loads,
    /// Raised after each phase that can create components, so that nothing is updated or touched before its start.
    Start,
    Update,
    Waits,
    Tweens,
    Agents,
    Animation,
    Physics,
    LateUpdate,
    /// Cameras, attachments, particles and layout settle here, once everything has moved.
    Presentation,
    /// Raised before destroyed objects get their destroy callbacks, while they can still be read: at the end of a
    /// frame in which any were destroyed, in a scene change and in an immediate destroy.
    BeforeDestruction,
    Destruction,
    Commit,
    /// Not part of a frame: raised once when the engine ends, and followed by a last `Commit`.
    Shutdown,
    Count
};

/// What one run of the game is given from outside.
struct EngineSettings {
    /// A file in a later folder hides the same file in an earlier one.
    std::vector<std::filesystem::path> contentDirs;
    std::filesystem::path dataDir;
    std::uint64_t seed = 1;
    /// How a content folder is read; null reads it from the disk.
    FileSourceMaker openContent = nullptr;
};

/// One run of the game, from launch to quit. There is at most one at a time; its end resets every `EngineState`.
class Engine {
public:
    static constexpr float MaxDelta = 0.1F;

    explicit Engine(EngineSettings a_settings);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Runs every phase once. Drawing is the caller's business.
    void Frame(float a_realSeconds);

    static const EngineSettings& Settings();
    static Event<>& Phase(EPhase a_phase);

    /// Tells every component in play and `FocusChanged`'s listeners; a loss is followed by a `Commit`.
    static void SetFocus(bool a_focused);
    static bool HasFocus();
    static Event<bool>& FocusChanged();

    /// While held, scaled time stands whatever the time scale is.
    static void SetHeld(bool a_held);
    static bool IsHeld();
};

} // namespace Platform
