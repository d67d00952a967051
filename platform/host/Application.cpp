/*
 * Brings the game up in order, runs its frame loop and turns the outcome into an exit code. Blank
 * options are filled in first, then the engine is launched, and the window opens only once that
 * has worked. The icon, sound and haptics follow, just before the loop. A failure on the way to
 * the window is logged and ends the run at once.
 */
#include "platform/host/Application.h"

#include "platform/assets/Assets.h"
#include "platform/audio/AudioOutput.h"
#include "platform/core/Log.h"
#include "platform/host/Device.h"
#include "platform/host/FrameLoop.h"
#include "platform/host/RumbleHaptics.h"
#include "platform/host/Window.h"
#include "platform/text/Sprite.h"

#include <SDL.h>

#include <random>

namespace Platform {

namespace {

constexpr std::string_view IconAddress = "app_icon";
constexpr int IconSide = 128;

// Frees what SDL allocated through SDL's own function; a null result is left alone.
template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

std::string DeviceLanguage() {
    const SdlOwned<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
    // SDL ends the list with an entry whose language is null, so this check also covers an empty
    // list.
    return locales && locales->language ? locales->language : "";
}

std::filesystem::path DefaultDataFolder(const std::string& a_name) {
    const SdlOwned<char> path(SDL_GetPrefPath(nullptr, a_name.c_str()), SDL_free);
    return path ? path.get() : "";
}

int Refuse(std::string_view a_problem) {
    Log::Error(a_problem);
    return EXIT_FAILURE;
}

} // namespace

int RunApplication(const std::string& a_title, LaunchOptions a_options) {
    // What the caller named wins; the machine is asked only for what was left empty.
    if (a_options.language.empty()) a_options.language = DeviceLanguage();
    if (a_options.dataDir.empty()) a_options.dataDir = DefaultDataFolder(a_title);
    if (a_options.dataDir.empty()) return Refuse("There is no folder to keep progress in. Name one with --data-dir.");

    // The window outlives the engine, whose sound and haptics may still use SDL as they end.
    std::unique_ptr<Window> window;
    std::string problem;
    const std::unique_ptr<Engine> engine = Launch(a_options, std::random_device()(), problem);
    if (!engine) return Refuse(problem);
    window = Window::Open({.title = a_title, .size = a_options.size}, problem);
    if (!window) return Refuse(problem);

    // The icon is optional: when it is absent or cannot be had, the start goes on without setting
    // one.
    if (Assets::Has<Sprite>(IconAddress))
        if (const Asset<Sprite> icon = Assets::Get<Sprite>(IconAddress)) window->SetIcon(icon->Rasterise(IconSide));
    AudioOutput::OpenDevice();
    Haptics::Provide<RumbleHaptics>();

    FrameLoop(*engine, *window).Run();
    // The game has said why it stopped.
    return Device::StopReason() ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace Platform
