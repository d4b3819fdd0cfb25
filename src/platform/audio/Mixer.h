#pragma once

#include <memory>
#include <vector>

#include "platform/audio/SoundDevice.h"
#include "platform/core/Ref.h"

namespace fathom {

class SoundListener;
class SoundSource;

/// Moves the playing sources along, and lends a voice of the device to each that can be heard.
/// The clock alone decides what is playing, so the game runs the same with a device and without one.
class Mixer {
 public:
  /// Where there is no device this logs a warning, and the game is silent.
  void OpenDevice();
  /// Plays into memory instead, for whoever wants to measure the output. Only the first device opened is used.
  SoundDevice& OpenLoopback();

  /// Once a frame, after everything that may start or move a sound.
  void Step();

 private:
  friend class SoundListener;
  friend class SoundSource;

  struct Track {
    Ref<SoundSource> source;
    SoundDevice::Voice voice = SoundDevice::kNoVoice;
    bool justCued = true;  // the frame in which it was cued lies before its start
  };

  /// The source is to play from its position on, in place of whatever it was playing.
  void Cue(SoundSource& source);
  void Sound(Track& track);
  void Silence(Track& track);
  VoiceSettings AsHeard(const SoundSource& source) const;

  std::unique_ptr<SoundDevice> device_;
  std::vector<Track> tracks_;
  std::vector<Ref<SoundListener>> listeners_;
};

}  // namespace fathom
