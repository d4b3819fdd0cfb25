#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Clock.h"
#include "platform/host/Engine.h"
#include "platform/scene/Scene.h"
#include "support/LogCheck.h"

namespace fathom {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

/// The real engine without a window, on a simulated clock at 60 frames a second, with a data folder of its own.
/// It sees the shipped content, and whatever YAML the test writes.
class Stage {
 public:
  static constexpr double kFrame = 1.0 / 60;

  explicit Stage(uint64_t seed = 1);
  ~Stage();

  /// Supplies the content file `name`.yaml.
  void Write(const std::string& name, std::string yaml);
  /// Loads a scene whose roots are the entries of this map, and plays its first frame.
  void Play(const std::string& roots);
  /// Puts one object, described like a template, into the scene. It is created and enabled, but not yet started.
  Ref<Object> Spawn(std::string yaml);

  void Step(int frames = 1, Seconds each = Seconds(kFrame));
  void Advance(Seconds time);
  /// Plays until `done` holds; false if it still doesn't after `limit`.
  [[nodiscard]] bool AdvanceUntil(const std::function<bool()>& done, Seconds limit = 10s);

  /// The object of that name or path, active or not. Throws when there is none.
  Object& At(std::string_view path) const;
  /// The component on that object.
  template <class T>
  T& Get(std::string_view path) const {
    return *At(path).Find<T>();
  }

  /// An orderly quit. The clock, the log and the data folder stay.
  void Quit() { engine_.reset(); }
  /// Quits, and starts an empty engine.
  void Restart();

  const std::string& DataFolder() const { return settings_.dataFolder; }

  LogCheck log;
  SimulatedClock clock;

 private:
  EngineSettings settings_;
  std::optional<Engine> engine_;
  int inlineFiles_ = 0;
};

}  // namespace fathom
