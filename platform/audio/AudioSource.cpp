/*
 * Keeps the state of playback apart from the mixer that makes it heard. `m_startTime` tells
 * whether and since when the clip plays, while the mixer, which may be null, holds the voices
 * under this component's id. Play, Stop and the setters therefore work without a mixer, and
 * JoinMixer brings the clip in when one appears.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioOutput.h"

#include <bit>
#include <cmath>

namespace Platform {

REGISTER_COMPONENT(AudioSource)

namespace {

/// Not a number gives the minimum.
float Limit(float a_value, float a_min, float a_max) {
    return std::fmin(std::fmax(a_value, a_min), a_max);
}

} // namespace

void AudioSource::SetClip(Asset<AudioClip> a_clip) {
    if (a_clip != m_clip) Stop();
    m_clip = std::move(a_clip);
}

void AudioSource::SetVolume(float a_volume) {
    m_volume = Limit(a_volume, 0, 1);
    if (Mixer* mixer = AudioOutput::GetMixer()) mixer->Adjust(Id(), Setting());
}

void AudioSource::SetPitch(float a_pitch) {
    m_pitch = a_pitch;
    if (Mixer* mixer = AudioOutput::GetMixer()) mixer->Adjust(Id(), Setting());
}

void AudioSource::Play() {
    // Comes before the new voice starts, because StopClip marks whatever clip voice has this id at
    // that moment.
    Stop();
    if (!m_clip || !IsActiveAndEnabled()) return;
    m_startTime = Time::RealNow();
    AudioOutput::MixerChanged().Add(this, &AudioSource::JoinMixer);
    JoinMixer();
}

void AudioSource::Stop() {
    m_startTime.reset();
    if (Mixer* mixer = AudioOutput::GetMixer()) mixer->StopClip(Id());
}

bool AudioSource::IsPlaying() const {
    // Reckoned from the clock, not from the mixer: a clip of 2 s at pitch 2 is over after 1 s.
    return m_startTime && (m_loop || (Time::RealNow() - *m_startTime) * Setting().pitch < m_clip->Length());
}

void AudioSource::PlayOneShot(const AudioClip& a_clip) {
    if (!IsActiveAndEnabled()) return;
    if (Mixer* mixer = AudioOutput::GetMixer()) mixer->Start(Id(), Mixer::ERole::ONE_SHOT, a_clip.Samples(), Setting());
    e_onOneShot.Raise(a_clip);
}

void AudioSource::OnDisable() {
    m_startTime.reset();
    if (Mixer* mixer = AudioOutput::GetMixer()) mixer->StopAll(Id());
}

void AudioSource::JoinMixer() {
    // The check on IsPlaying keeps a clip that has run out from starting again when the mixer
    // changes.
    if (Mixer* mixer = AudioOutput::GetMixer(); mixer && IsPlaying())
        mixer->Start(Id(), m_loop ? Mixer::ERole::LOOP : Mixer::ERole::CLIP, m_clip->Samples(), Setting());
}

Mixer::SourceId AudioSource::Id() const {
    return std::bit_cast<Mixer::SourceId>(GetHandle());
}

Mixer::Setting AudioSource::Setting() const {
    // `m_pitch` is stored as given, so its range is applied here. A pitch above 0 keeps the voice
    // moving towards its end.
    return {Limit(m_volume, 0, 1), Limit(m_pitch, 0.1f, 4)};
}

} // namespace Platform
