/*
 * Owns the mixer and decides what pulls sound from it: the audio device through a callback, or a
 * recording that mixes once a frame. Opening a device or starting a recording closes whatever ran
 * before and makes a new mixer, so a pointer from `GetMixer` must not be kept across either.
 * `MixerChanged` tells listeners of the new one. The free functions forward to a single `Output`
 * in the engine's state.
 */
#include "platform/audio/AudioOutput.h"

#include "platform/audio/SynthesisQueue.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace Platform::AudioOutput {
namespace {

constexpr int DeviceBufferSamples = 1024;

void FillDeviceBuffer(void* a_mixer, Uint8* o_bytes, int a_byteCount) {
    // SDL counts in bytes, and one stereo frame of 16-bit samples has 4, so 4096 bytes are 1024
    // samples. `StereoSample` must match that layout.
    const std::size_t count = static_cast<std::size_t>(a_byteCount) / sizeof(StereoSample);
    static_cast<Mixer*>(a_mixer)->Mix({reinterpret_cast<StereoSample*>(o_bytes), count});
}

class Output : public Tracked {
public:
    ~Output() override { Close(); }

    void OpenDevice() {
        Close();
        const bool hasAudio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!hasAudio || Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, 2, DeviceBufferSamples, nullptr, 0) != 0) {
            Log::Warning("No audio device, so the game is silent: {}", SDL_GetError());
            // Undone only if it was started, and after the warning has fetched SDL's error text.
            if (hasAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return;
        }
        m_deviceOpen = true;
        Mix_HookMusic(&FillDeviceBuffer, &m_mixer.emplace());
        Engine::FocusChanged().Add(this, &Output::OnFocus);
        e_onMixerChange.Raise();
    }

    void StartRecording() {
        Close();
        m_mixer.emplace();
        m_recordingStart = Time::RealNow();
        Engine::Phase(EPhase::Presentation).Add(this, &Output::Record);
        e_onMixerChange.Raise();
    }

    Waveform StopRecording() {
        Engine::Phase(EPhase::Presentation).Remove(this, &Output::Record);
        // If a device was opened during the recording, the mixer belongs to it and stays, and the
        // recording is empty.
        if (!m_deviceOpen) m_mixer.reset();
        return std::exchange(m_recording, {});
    }

    Mixer* GetMixer() { return m_mixer ? &*m_mixer : nullptr; }

    FutureWaveform Prepare(std::function<Waveform()> a_synthesis) {
        // Without a device the work runs on the thread that first waits for the result, and not at
        // all if none does.
        if (!m_deviceOpen) return std::async(std::launch::deferred, std::move(a_synthesis));
        if (!m_queue) m_queue.emplace();
        return m_queue->Add(std::move(a_synthesis));
    }

    Event<> e_onMixerChange;

private:
    void Close() {
        if (std::exchange(m_deviceOpen, false)) {
            // The callback is unhooked before the mixer goes, since SDL calls it from its audio
            // thread.
            Mix_HookMusic(nullptr, nullptr);
            Mix_CloseAudio();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        m_mixer.reset();
        m_recording.clear();
    }

    void OnFocus(bool a_focused) {
        // `Close` leaves this listener in place, so it can be called when there is no device or
        // mixer.
        if (m_deviceOpen) m_mixer->SetPaused(!a_focused);
    }

    void Record() {
        if (m_deviceOpen || !m_mixer) return;
        const std::size_t recorded = m_recording.size();
        // The length comes from the total time, so rounding does not add up over frames. At a rate
        // of 48000, half a second needs 24000 samples; with 23200 there, 800 are mixed.
        m_recording.resize(static_cast<std::size_t>((Time::RealNow() - m_recordingStart) * SampleRate));
        m_mixer->Mix(std::span(m_recording).subspan(recorded));
    }

    std::optional<SynthesisQueue> m_queue;
    std::optional<Mixer> m_mixer;
    Waveform m_recording;
    double m_recordingStart = 0;
    bool m_deviceOpen = false;
};

} // namespace

void OpenDevice() {
    EngineState<Output>().OpenDevice();
}

void StartRecording() {
    EngineState<Output>().StartRecording();
}

Waveform StopRecording() {
    return EngineState<Output>().StopRecording();
}

Mixer* GetMixer() {
    Output* output = FindEngineState<Output>();
    return output ? output->GetMixer() : nullptr;
}

Event<>& MixerChanged() {
    return EngineState<Output>().e_onMixerChange;
}

FutureWaveform Prepare(std::function<Waveform()> a_synthesis) {
    return EngineState<Output>().Prepare(std::move(a_synthesis));
}

} // namespace Platform::AudioOutput
