#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

namespace fathom {

class SoundClip;

struct VoiceSettings {
  float gain = 1;
  float pitch = 1;
  float side = 0;  // from -1 on the left to 1 on the right; a stereo clip stays where it is
  bool loop = false;
};

/// The sound output, through OpenAL: voices that play clips. It knows nothing of the scene.
class SoundDevice {
 public:
  using Voice = unsigned;
  static constexpr Voice kNoVoice = 0;
  static constexpr int kLoopbackRate = 48000;

  struct Frame {
    float left;
    float right;
  };

  /// Each gives null when there is no such device.
  static std::unique_ptr<SoundDevice> OpenSpeakers();
  static std::unique_ptr<SoundDevice> OpenLoopback();
  ~SoundDevice();

  /// Plays from `position` seconds on; `kNoVoice` when all voices are taken.
  Voice Start(const SoundClip& clip, float position, const VoiceSettings& settings);
  void Adjust(Voice voice, const VoiceSettings& settings);
  /// The voice fades within a few milliseconds, since cutting it off would click.
  void Release(Voice voice);
  /// Frees the voices that have faded.
  void Advance(float seconds);

  /// The next stretch of a loopback device's output.
  std::vector<Frame> Record(int frames);

 private:
  struct Connection;
  struct Fading {
    Voice voice;
    float secondsLeft;
  };

  explicit SoundDevice(std::unique_ptr<Connection> connection);
  unsigned BufferOf(const SoundClip& clip);

  std::unique_ptr<Connection> connection_;
  std::unordered_map<int, unsigned> buffers_;  // by the clip's id
  std::unordered_map<Voice, float> boosts_;    // of every voice, the fading ones too
  std::vector<Fading> fading_;
};

}  // namespace fathom
