#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fathom {

class Clock;

/// What a host supplies besides the clock and the input.
struct EngineSettings {
  uint64_t seed = 0;
  std::vector<std::string> contentFolders = ContentBesideProgram();
  std::string dataFolder;  // the save and the preferences

  /// The authored content and the files made from it, which the build links beside each program.
  static std::vector<std::string> ContentBesideProgram();
};

/// The simulation, one frame at a time. It needs no window, and with the same clock, seed and input it runs the same
/// every time. Only one exists at once; destroying it is an orderly quit that leaves nothing behind.
class Engine {
 public:
  Engine(const Clock& clock, EngineSettings settings);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  /// Everything in a frame but drawing.
  void Step();

  /// Tells the game that the app has gone to the background, or come back.
  void AnnouncePause(bool paused);

  static const EngineSettings& Settings();

  /// Asks the host to quit once the frame is over.
  static void RequestQuit();
  static bool QuitRequested();
};

}  // namespace fathom
