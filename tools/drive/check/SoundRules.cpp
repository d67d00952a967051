/*
 * Checks that each sound id that code or content names is in some scene's audio, which
 * CheckedContent::HasSound answers. The ids used by code are listed by hand in CodeSounds; those
 * in content are found by visiting the text fields of every component and picking fields by their
 * name.
 */
#include "tools/drive/check/CheckedContent.h"
#include "tools/drive/check/Rules.h"

#include <cctype>

namespace Qelvar::Drive::Check {

namespace {

namespace Sound = Constants::Sound;

/// The ids that code plays by name.
constexpr std::string_view CodeSounds[] = {
    Sound::NEW_OBJECT, Sound::PICKUP_ITEM,    Sound::CASH, Sound::STEP,  Sound::STEP_HEAVY, Sound::GO,
    Sound::POWER_UP,   Sound::QUEST_COMPLETE, Sound::YEAH, Sound::SWIPE, Sound::SWOOSH,     Sound::SWOOSH_SUCCESS};

/// Content names a sound in a text field whose name says so: `onClickSound`, `m_minusSound`, `AudioSound` ...
bool NamesASound(std::string_view a_field) {
    // Compares a lower-case copy, so case does not matter but position does: AudioSound matches,
    // soundVolume does not. The lambda takes an unsigned char because std::tolower is undefined
    // for negative values.
    std::string lower(a_field);
    std::ranges::transform(lower, lower.begin(), [](unsigned char a_c) { return std::tolower(a_c); });
    return lower.ends_with("sound");
}

} // namespace

void EverySoundExists(const CheckedContent& a_content) {
    for (const std::string_view id : CodeSounds)
        if (!a_content.HasSound(id)) Log::Error("the game: no scene's audio has the sound {}", id);
    a_content.ForEachObject([&](std::string_view a_file, const Object& a_object) {
        for (const std::unique_ptr<Component>& component : a_object.Components()) {
            const ComponentFactory* factory = component->Meta().factory;
            // Without a factory there is no way to visit the component's text fields, so it is
            // skipped.
            if (!factory) continue;
            factory->visitTexts(*component, [&](std::string_view a_field, const std::string& a_text) {
                // An empty field plays nothing and is no error.
                if (!a_text.empty() && NamesASound(a_field) && !a_content.HasSound(a_text))
                    Log::Error("{} {}: {}.{} plays the sound {}, which no scene's audio has", a_file, a_object.Path(),
                               component->Meta().name, a_field, a_text);
            });
        }
    });
}

} // namespace Qelvar::Drive::Check
