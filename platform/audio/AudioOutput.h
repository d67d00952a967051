#pragma once

#include "platform/audio/Mixer.h"
#include "platform/core/Event.h"

#include <functional>

/// Where the engine's sound goes: to the device, into a recording or, at first, nowhere and at no cost.
namespace Platform::AudioOutput {

/// For the rest of the engine's life. Without a device it logs a warning and the game stays silent. The device is
/// silent while the game has no focus.
void OpenDevice();

/// Takes the place of the device: each frame adds its real time to the recording.
void StartRecording();
Waveform StopRecording();

/// Null while the sound goes nowhere.
Mixer* GetMixer();
/// Raised when there is a new mixer, so that what is playing can join it.
Event<>& MixerChanged();

/// Runs a synthesis in the background when there is a device, and else when its result is first needed.
FutureWaveform Prepare(std::function<Waveform()> a_synthesis);

} // namespace Platform::AudioOutput
