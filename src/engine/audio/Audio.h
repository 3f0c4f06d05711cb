#pragma once

#include <string_view>

/// Named sounds: build/content/sounds/NAME.wav (16-bit mono), listed in sounds.json as
/// {"NAME": {"seconds": 0.4, "loop": false}}. Loops fade in and out. What is playing follows the
/// engine's clock, so the game behaves the same with no sound device.
namespace orvale::Audio {

constexpr int SampleRate = 32000;

/// Starts real output, if there is a device. It ends with the application.
void OpenDevice();
void SetMuted(bool muted);

bool Exists(std::string_view name);
bool IsPlaying(std::string_view name);
/// An unknown name is skipped.
void Play(std::string_view name);
void Stop(std::string_view name);

}  // namespace orvale::Audio
