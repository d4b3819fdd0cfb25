#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/input/InputEvent.h"
#include "support/Stage.h"

namespace fathom {

/// Plays the shipped game as a player does: through real pointer and key events, each of which takes a frame.
/// Widgets are named by path, such as "UIHUD/Root/Pause". What can't be done throws, and so fails the test.
class Game : public Stage {
 public:
  static constexpr int kThumb = 0;

  explicit Game(uint64_t seed = 1);

  /// Loads the first scene, and plays until start-up is over, as a player who is past the story and the tutorial.
  void Launch();
  /// The same with nothing skipped: from an empty data folder, the story is about to begin.
  void LaunchAsNewPlayer();
  /// What `Launch` does first, for a test that loads the first scene itself.
  void BeReturningPlayer();
  /// An orderly quit, then a launch on the same data folder as it stands.
  void Relaunch();
  /// Takes a launched game from the lobby into the level, and plays the run's first frame.
  void StartRun();

  /// Where a widget's centre is on the screen.
  Vec2 CenterOf(std::string_view widget) const;
  /// Whether a press on the widget's centre would reach it: it is showing, on the screen, and not covered.
  bool CanTap(std::string_view widget) const;

  /// Throws when the widget is hidden or covered.
  void Tap(std::string_view widget, int pointer = kMouse);
  void TapAt(Vec2 point, int pointer = kMouse);
  /// A click: down and up within one frame, as a mouse sends them, or a quick tap on a slow frame. It returns, as a
  /// tap does, once the game has heard the release: in the frame after the press. Throws when the widget is hidden or
  /// covered.
  void Click(std::string_view widget, int pointer = kMouse);
  void ClickAt(Vec2 point, int pointer = kMouse);
  /// Throws when the widget is hidden or covered.
  void Press(std::string_view widget, int pointer = kMouse);
  void PressAt(Vec2 point, int pointer = kMouse);
  void MoveTo(Vec2 point, int pointer = kMouse);
  void Release(int pointer = kMouse);
  /// Presses, moves evenly for that long, and releases.
  void Drag(Vec2 from, Vec2 to, Seconds time = 0.25s, int pointer = kMouse);

  /// Whether the on-screen stick is showing, and not covered.
  bool CanSteer() const;
  /// Pushes the on-screen stick that way, and keeps it there: a length of 1 is the rim. It presses first if need be,
  /// with the mouse, or on a mobile device with finger `kThumb`.
  void Steer(Vec2 direction);
  /// Lifts the thumb off the stick, if it is on it.
  void LetGo();

  void HoldKey(Key key);
  void ReleaseKey(Key key);
  void TapKey(Key key);
  void Type(std::string text);

 private:
  void StartUp();
  /// Why a press can't reach the widget; empty when it can.
  std::string Obstruction(std::string_view widget) const;
  /// The widget's centre; throws when a press there can't reach it.
  Vec2 PressPoint(std::string_view widget) const;
  void Send(InputEvent event);

  std::unordered_map<int, Vec2> pointers_;
  std::optional<int> steeringWith_;
};

}  // namespace fathom
