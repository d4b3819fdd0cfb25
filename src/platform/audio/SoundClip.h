#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/content/Asset.h"

namespace fathom {

/// A recording held whole in memory, mono or stereo. "sounds/bite" is read from sounds/bite.wav.
class SoundClip : public Asset {
 public:
  static std::unique_ptr<SoundClip> Load(const std::string& path);

  SoundClip(std::vector<int16_t> samples, int channels, int rate);

  /// Seconds, at a pitch of 1. Always above 0.
  float Length() const;

  /// The channels are interleaved.
  std::span<const int16_t> Samples() const { return samples_; }
  int Channels() const { return channels_; }
  int Rate() const { return rate_; }

 private:
  std::vector<int16_t> samples_;
  int channels_;
  int rate_;  // frames a second
};

}  // namespace fathom
