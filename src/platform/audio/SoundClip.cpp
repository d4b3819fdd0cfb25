#include "platform/audio/SoundClip.h"

#include <SDL_audio.h>

#include <algorithm>
#include <cstring>

#include "platform/content/Content.h"

namespace fathom {
namespace {
constexpr int kStereo = 2;
}

std::unique_ptr<SoundClip> SoundClip::Load(const std::string& path) {
  const std::string file = path + ".wav";
  const std::string bytes = Content::ReadFile(file);
  const auto failure = [&](const char* why) { return ContentError(file + ": " + why); };

  SDL_AudioSpec format;
  Uint8* data = nullptr;
  Uint32 size = 0;
  SDL_RWops* reader = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!SDL_LoadWAV_RW(reader, /*freesrc=*/true, &format, &data, &size)) throw failure(SDL_GetError());
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> release(data, SDL_FreeWAV);
  if (size == 0) throw failure("it holds no sound");

  const int channels = std::min<int>(format.channels, kStereo);
  SDL_AudioCVT conversion;
  if (SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_S16SYS, channels, format.freq) <
      0) {
    throw failure(SDL_GetError());
  }
  std::vector<int16_t> samples((size_t{size} * conversion.len_mult + 1) / sizeof(int16_t));
  std::memcpy(samples.data(), data, size);
  conversion.buf = reinterpret_cast<Uint8*>(samples.data());
  conversion.len = static_cast<int>(size);
  if (SDL_ConvertAudio(&conversion) < 0) throw failure(SDL_GetError());
  samples.resize(conversion.len_cvt / sizeof(int16_t));
  return std::make_unique<SoundClip>(std::move(samples), channels, format.freq);
}

SoundClip::SoundClip(std::vector<int16_t> samples, int channels, int rate)
    : samples_(std::move(samples)), channels_(channels), rate_(rate) {}

float SoundClip::Length() const { return static_cast<float>(samples_.size() / channels_) / rate_; }

}  // namespace fathom
