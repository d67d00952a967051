/*
 * Keeps one table from sound id to clips and another from id to its last play time, both refilled
 * for each scene, and plays effects and music through sources held by the manager. Volumes live in
 * the preferences, where a stored 0 means muted, and the sources carry their own copy of them.
 * Effects requested by id pass through Play, which checks mute, index and repeat delay. Music
 * changes go through the single music source, either at once or by a pair of fades.
 */
#include "framework/audio/Audio.h"

#include "framework/audio/SceneAudio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Preferences.h"
#include "platform/core/Random.h"
#include "platform/scene/Scenes.h"

namespace Corvel {

REGISTER_COMPONENT(Audio)

namespace {

constexpr std::string_view SoundVolumeKey = "SOUND_VOLUME";
constexpr std::string_view MusicVolumeKey = "BG_MUSIC_VOLUME";
constexpr std::string_view LastSoundVolumeKey = "LastActiveSFXVolume";
constexpr std::string_view LastMusicVolumeKey = "LastActiveBGVolume";

} // namespace

std::string_view Audio::ClipId(std::string_view a_clipName) {
    constexpr std::string_view Prefix = "S_";
    if (!a_clipName.starts_with(Prefix)) return {};
    const std::string_view rest = a_clipName.substr(Prefix.size());
    // "S_Cash" has no second underscore, so the whole rest, "Cash", is the id. For "S__Cash_2" the
    // rest is "_Cash_2" and is kept whole; cutting it at its first underscore would leave an empty
    // id.
    return rest.starts_with('_') ? rest : rest.substr(0, rest.find('_'));
}

bool Audio::PlaySound(std::string_view a_id, int a_index, ESFXType a_type) {
    return Exist() && I().Play(a_id, a_index, a_type);
}

void Audio::PlaySound(const AudioClip& a_clip) {
    if (Audio* audio = Find(); audio && audio->m_sfxSource) audio->m_sfxSource->PlayOneShot(a_clip);
}

void Audio::PlaySoundWithDelay(std::string a_id, int a_index, float a_delay) {
    if (Audio* audio = Find()) audio->StartRoutine(audio->PlayLater(std::move(a_id), a_index, a_delay));
}

void Audio::SetBGMusic(Asset<AudioClip> a_clip) {
    if (AudioSource* music = MusicSource(); music && a_clip) music->SetClip(std::move(a_clip));
}

void Audio::PlayBGMusic(bool a_play) {
    AudioSource* music = MusicSource();
    if (!music) return;
    if (!a_play)
        music->Stop();
    else if (!I().IsMusicMuted())
        music->Play();
}

// With a fade time of 2, the old clip fades to 0 in one second, the clip is swapped, and the new
// one rises for one second. A time of 0 or less does nothing, not even an instant swap. With a
// null clip SetBGMusic changes nothing, so the old clip comes back after the dip.
void Audio::SwitchBGMusic(Asset<AudioClip> a_clip, float a_fadeOutTime) {
    AudioSource* music = MusicSource();
    if (a_fadeOutTime <= 0 || !music) return;
    Audio& audio = I();
    if (!audio.m_musicSwitch) {
        if (a_clip == music->Clip()) return;
        // During an earlier switch the source's volume is a passing one, not the one to come back to.
        audio.m_volumeAfterSwitch = music->Volume();
    }
    // Without this, the fades of an earlier switch would go on setting the volume against the new
    // ones.
    audio.m_musicSwitch.Kill();
    if (a_clip) a_clip->Preload();
    audio.m_musicSwitch = audio.FadeMusic(0, a_fadeOutTime / 2).OnComplete([&audio, a_clip, a_fadeOutTime] {
        SetBGMusic(a_clip);
        if (audio.m_musicSource) audio.m_musicSource->Play();
        audio.m_musicSwitch = audio.FadeMusic(audio.m_volumeAfterSwitch, a_fadeOutTime / 2);
    });
}

void Audio::SetSFXVolume(float a_value) {
    Audio* audio = Find();
    if (!audio) return;
    audio->StoreSFXVolume(a_value);
    if (audio->m_sfxSource) audio->m_sfxSource->SetVolume(a_value);
}

void Audio::SetMusicVolume(float a_value) {
    if (Audio* audio = Find()) audio->StoreBGMusicVolume(a_value);
    AudioSource* music = MusicSource();
    if (!music) return;
    music->SetVolume(a_value);
    // PlayBGMusic does not start the music while it is muted, so raising the volume has to start
    // it.
    if (a_value > 0 && !music->IsPlaying()) music->Play();
}

void Audio::ToggleSFXMute(bool a_mute) {
    Audio* audio = Find();
    if (!audio) return;
    // Muting twice must not remember the silence.
    if (a_mute && !audio->IsMuted()) SetLastActiveSFXVolume(audio->SFXVolume());
    // Muting at 0.6 remembers 0.6 and stores 0, which makes Play refuse; unmuting stores 0.6
    // again.
    audio->StoreSFXVolume(a_mute ? 0 : LastActiveSFXVolume());
}

void Audio::TemporaryDisableSounds(bool a_disable) {
    Audio* audio = Find();
    if (!audio) return;
    const float volume = a_disable ? 0 : 1;
    if (audio->m_sfxSource && !audio->IsMuted()) audio->m_sfxSource->SetVolume(volume);
    if (audio->m_musicSource && !audio->IsMusicMuted()) audio->m_musicSource->SetVolume(volume);
}

float Audio::LastActiveSFXVolume() {
    return Preferences::GetFloat(LastSoundVolumeKey, 1);
}

void Audio::SetLastActiveSFXVolume(float a_value) {
    Preferences::SetFloat(LastSoundVolumeKey, a_value);
}

float Audio::LastActiveBGVolume() {
    return Preferences::GetFloat(LastMusicVolumeKey, 1);
}

void Audio::SetLastActiveBGVolume(float a_value) {
    Preferences::SetFloat(LastMusicVolumeKey, a_value);
}

void Audio::InitSoundTableForScene(const SceneAudio* a_sceneAudio) {
    Audio* audio = Find();
    if (!audio) return;
    // Cleared before the null check, so that a scene without sounds does not go on using those of
    // the last one.
    audio->m_typeClipTable.clear();
    audio->m_soundDelayTable.clear();
    if (!a_sceneAudio) {
        Log::Error("Unable to load sounds for Current Scene! {}", Scenes::ActiveName());
        return;
    }
    if (a_sceneAudio->allClips.empty()) Log::Error("Audio doesn't have any sounds!");
    for (const Asset<AudioClip>& clip : a_sceneAudio->allClips)
        if (clip) audio->AddClip(clip);

    SetBGMusic(a_sceneAudio->bgMusic);
    AudioSource* music = MusicSource();
    if (!music) return;
    if (a_sceneAudio->setBGMusicOnStart)
        music->Play();
    else
        music->Stop();
}

float Audio::SFXVolume() const {
    return Preferences::GetFloat(SoundVolumeKey, 1);
}

float Audio::BGMusicVolume() const {
    return Preferences::GetFloat(MusicVolumeKey, 1);
}

void Audio::StoreSFXVolume(float a_value) {
    Preferences::SetFloat(SoundVolumeKey, a_value);
}

void Audio::StoreBGMusicVolume(float a_value) {
    Preferences::SetFloat(MusicVolumeKey, a_value);
}

// Runs before the manager is registered, so it uses the members directly: MusicSource would find
// no instance yet and give null.
void Audio::Init() {
    if (m_sfxSource) m_sfxSource->SetVolume(SFXVolume());
    if (m_musicSource) m_musicSource->SetVolume(BGMusicVolume());
}

AudioSource* Audio::MusicSource() {
    return Exist() ? I().m_musicSource.Get() : nullptr;
}

// Files a clip under the id in its name, then does the same for its variants, each by its own
// name. "S_Cash_1" followed by "S_Cash_2" become indices 0 and 1 of "Cash", so the order of the
// scene's list decides what an index means. A clip without an id is skipped together with its
// variants.
void Audio::AddClip(const Asset<AudioClip>& a_clip) {
    const std::string_view id = ClipId(a_clip->Name());
    if (id.empty()) {
        Log::Error("SceneAudio has a null audio file!");
        return;
    }
    a_clip->Preload();
    m_typeClipTable[std::string(id)].push_back(a_clip);
    for (const Asset<AudioClip>& variant : a_clip->Variants()) AddClip(variant);
}

bool Audio::Play(std::string_view a_id, int a_index, ESFXType a_type) {
    const Ref<AudioSource> source = a_type == ESFXType::UI        ? m_uiSource
                                    : a_type == ESFXType::IN_GAME ? m_sfxSource
                                                                  : nullptr;
    const auto entry = m_typeClipTable.find(a_id);
    if (!source || entry == m_typeClipTable.end() || IsMuted()) return false;

    const int count = static_cast<int>(entry->second.size());
    // An index past the end is refused, while a negative one picks a variant at random.
    if (a_index >= count) return false;
    const AudioClip& clip = *entry->second[a_index < 0 ? Random::Cosmetic().Range(0, count) : a_index];

    // The time is kept per id, so all variants and both channels share one delay. With a delay of
    // 0.1, a play at 10.0 blocks one at 10.05 but not one at 10.2. A refused play leaves the time
    // as it was, so repeated requests do not prolong the wait.
    const auto [lastPlay, isFirst] = m_soundDelayTable.try_emplace(entry->first);
    const float delay = m_globalSoundDelay > 0 ? m_globalSoundDelay : clip.Length();
    if (!isFirst && lastPlay->second + delay >= Time::RealNow()) return false;
    lastPlay->second = Time::RealNow();
    source->PlayOneShot(clip);
    return true;
}

// The id is taken by value because the routine outlives the call that started it. Mute and repeat
// delay are judged when the wait ends, not when the sound was requested.
Task<> Audio::PlayLater(std::string a_id, int a_index, float a_delay) {
    co_await Seconds(a_delay);
    Play(a_id, a_index, ESFXType::IN_GAME);
}

// Starts from the source's present volume, so a switch that interrupts another goes on without a
// jump. The stored volume is not touched.
Tween Audio::FadeMusic(float a_volume, float a_seconds) {
    const Ref<AudioSource> music = m_musicSource;
    return Tween::Value(*this, music ? music->Volume() : 0.0f, a_volume, a_seconds, [music](float a_now) {
        if (music) music->SetVolume(a_now);
    });
}

} // namespace Corvel
