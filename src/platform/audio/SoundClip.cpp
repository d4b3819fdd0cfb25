/*
 * Loads a WAV file into 16-bit samples, mono or stereo, at the file's own rate. Load checks the
 * chunk layout first, lets SDL decode the bytes, then converts them in place; a failure at any
 * step throws with the file's name.
 */
#include "platform/audio/SoundClip.h"

#include <SDL_audio.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstring>

#include "platform/content/Content.h"

namespace fathom {
namespace {

constexpr int kStereo = 2;
constexpr uint32_t kMostSoundBytes = 64 << 20;  // over six minutes of CD-quality stereo

uint32_t ReadU32(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  // Lowest byte first: 10 02 00 00 in hex is 528. The cast keeps a byte above 127 from turning
  // negative where char is signed.
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

/// Why the file's chunks don't hold a whole sound of a sane length; empty if they do. The reader that decodes it
/// would take a short file, or one that claims more than it has, without a word.
std::string FaultOfChunks(const std::string& bytes) {
  constexpr size_t kHeader = 12;
  constexpr size_t kChunkHeader = 8;
  if (bytes.size() < kHeader || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
    return "it is not a WAV file";
  }
  for (size_t at = kHeader; at + kChunkHeader <= bytes.size();) {
    const uint32_t length = ReadU32(bytes, at + 4);
    const size_t body = at + kChunkHeader;
    // Subtracting can't wrap, as the loop condition keeps `body` within the file.
    const size_t there = bytes.size() - body;
    if (length > there) return fmt::format("it is cut short: a chunk claims {} bytes, and {} are there", length, there);
    if (bytes.compare(at, 4, "data") == 0) {
      if (length > kMostSoundBytes) return fmt::format("its sound is {} bytes, more than {}", length, kMostSoundBytes);
      return "";
    }
    // Chunks are padded to an even length: after one of 5 bytes, the next starts 6 bytes on.
    at = body + length + (length & 1);
  }
  return "it holds no sound";
}

}  // namespace

std::unique_ptr<SoundClip> SoundClip::Load(const std::string& path) {
  const std::string file = path + ".wav";
  const std::string bytes = Content::ReadFile(file);
  const auto failure = [&](const std::string& why) { return ContentError(file + ": " + why); };
  if (const std::string fault = FaultOfChunks(bytes); !fault.empty()) throw failure(fault);

  SDL_AudioSpec format;
  Uint8* data = nullptr;
  Uint32 size = 0;
  // SDL reads straight from `bytes` without a copy, so the string must outlive the reader.
  SDL_RWops* reader = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!SDL_LoadWAV_RW(reader, /*freesrc=*/true, &format, &data, &size)) throw failure(SDL_GetError());
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> release(data, SDL_FreeWAV);
  // A data chunk of length 0 passes the chunk check and is caught here.
  if (size == 0) throw failure("it holds no sound");

  const int channels = std::min<int>(format.channels, kStereo);
  SDL_AudioCVT conversion;
  if (SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_S16SYS, channels, format.freq) <
      0) {
    throw failure(SDL_GetError());
  }
  // SDL converts within this buffer, so it needs room for the largest intermediate size. The 1
  // rounds up: 1001 bytes with a multiplier of 1 need 501 samples.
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

// 88200 stereo samples are 44100 frames, one second at a rate of 44100.
float SoundClip::Length() const { return static_cast<float>(samples_.size() / channels_) / rate_; }

}  // namespace fathom
