#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace Platform {

/// Plays one clip, such as music, and any number of one-shots over it, all at its volume and pitch. It plays in real
/// time and from no particular place, and falls silent when disabled.
class AudioSource final : public Component {
public:
    const Asset<AudioClip>& Clip() const { return m_clip; }
    /// Another clip stops the one that is playing.
    void SetClip(Asset<AudioClip> a_clip);
    float Volume() const { return m_volume; }
    /// From 0 to 1.
    void SetVolume(float a_volume);
    float Pitch() const { return m_pitch; }
    /// A factor of the speed.
    void SetPitch(float a_pitch);

    /// From the clip's start.
    void Play();
    void Stop();
    /// Of the clip alone, and the same with or without a device.
    bool IsPlaying() const;
    void PlayOneShot(const AudioClip& a_clip);

    Event<const AudioClip&> e_onOneShot;

private:
    void OnDisable() override;

    void JoinMixer();
    Mixer::SourceId Id() const;
    Mixer::Setting Setting() const;

    Asset<AudioClip> m_clip;
    float m_volume = 1;
    float m_pitch = 1;
    bool m_loop = false;
    std::optional<double> m_startTime;

    AUTHORED_FIELDS(AudioSource, Component, m_clip, m_volume, m_pitch, m_loop)
};

} // namespace Platform
