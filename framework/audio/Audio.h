#pragma once

#include "framework/core/AManager.h"
#include "platform/assets/Assets.h"
#include "platform/tween/Tween.h"

namespace Platform {
class AudioClip;
class AudioSource;
} // namespace Platform

namespace Corvel {

class SceneAudio;

/// The scene's sounds by id, its music and the player's two volumes. Without a manager the statics do nothing.
class Audio final : public AManager<Audio> {
public:
    enum class ESFXType { UI, IN_GAME };
    NESTED_ENUM_NAMES(ESFXType, UI, IN_GAME)

    static constexpr int AnyVariant = -1;

    /// The id that a clip plays under: "S_Cash_2" gives "Cash". Empty for a name without the prefix.
    static std::string_view ClipId(std::string_view a_clipName);

    /// True when a clip started: the id is known, effects are not muted and its repeat delay is over.
    static bool PlaySound(std::string_view a_id, int a_index = AnyVariant, ESFXType a_type = ESFXType::IN_GAME);
    /// On the in-game channel, with no check.
    static void PlaySound(const AudioClip& a_clip);
    /// The delay is in scaled time.
    static void PlaySoundWithDelay(std::string a_id, int a_index, float a_delay);

    /// Does not start it.
    static void SetBGMusic(Asset<AudioClip> a_clip);
    static void PlayBGMusic(bool a_play);
    /// Fades out and in again, each in half the time.
    static void SwitchBGMusic(Asset<AudioClip> a_clip, float a_fadeOutTime);

    /// Both store the volume and apply it.
    static void SetSFXVolume(float a_value);
    static void SetMusicVolume(float a_value);
    /// Changes only the stored volume.
    static void ToggleSFXMute(bool a_mute);
    /// Changes only the sources.
    static void TemporaryDisableSounds(bool a_disable);

    static float LastActiveSFXVolume();
    static void SetLastActiveSFXVolume(float a_value);
    static float LastActiveBGVolume();
    static void SetLastActiveBGVolume(float a_value);

    static void InitSoundTableForScene(const SceneAudio* a_sceneAudio);

    float SFXVolume() const;
    float BGMusicVolume() const;
    /// These two only store.
    void StoreSFXVolume(float a_value);
    void StoreBGMusicVolume(float a_value);
    bool IsMuted() const { return SFXVolume() == 0; }
    bool IsMusicMuted() const { return BGMusicVolume() == 0; }

private:
    void Init() override;

    static AudioSource* MusicSource();

    void AddClip(const Asset<AudioClip>& a_clip);
    bool Play(std::string_view a_id, int a_index, ESFXType a_type);
    Task<> PlayLater(std::string a_id, int a_index, float a_delay);
    Tween FadeMusic(float a_volume, float a_seconds);

    /// The least time between two plays of one id; 0 or less for the clip's length.
    float m_globalSoundDelay = 0.1f;
    Ref<AudioSource> m_sfxSource;
    Ref<AudioSource> m_uiSource;
    Ref<AudioSource> m_musicSource;
    StringMap<std::vector<Asset<AudioClip>>> m_typeClipTable;
    /// The real time of each id's last play.
    StringMap<double> m_soundDelayTable;
    Tween m_musicSwitch;
    float m_volumeAfterSwitch = 1;

    AUTHORED_FIELDS(Audio, AManager<Audio>, m_globalSoundDelay, m_sfxSource, m_uiSource, m_musicSource)
};

} // namespace Corvel
