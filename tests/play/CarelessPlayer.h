#pragma once

#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "support/Autopilot.h"
#include "support/Game.h"
#include "support/ScriptedSDK.h"

namespace fathom {

/// Someone who taps whatever is there, with several fingers and at the worst moments, on a phone whose clock jumps and
/// whose adverts fail. All of it comes from the seed. It throws on a screen with no way on, on a negative
/// balance, and on belongings lost over a relaunch.
class CarelessPlayer {
 public:
  CarelessPlayer(Game& game, uint64_t seed);

  /// Quits wherever the game happens to be, and launches it on the same data folder.
  void Relaunch(bool skipIntroduction = false);
  /// Plays that many careless moves, on whatever screens they lead to.
  void Fool(int moves);

  // Each finds its way from any screen by tapping alone.

  /// Until the fish answers to the stick.
  void GetIntoTheSea();
  /// Until nothing covers the lobby's main tab.
  void GetHome();

  /// All that it has done, for the report of a failure.
  std::string Diary() const;
  /// Without the time spent in other apps.
  Seconds TimePlayed() const { return Seconds(game_.clock.Seconds()) - timeAway_; }
  int Dice(int sides) { return static_cast<int>(whims_() % static_cast<unsigned>(sides)); }

 private:
  /// What the publisher's SDK will yet say about an advert.
  struct Answer {
    double due;  // on the simulated clock
    std::function<void()> give;
  };

  void TapAWidget();
  void TapTwice();
  void TapTwoAtOnce();
  void TapAnywhere();
  void Drag();
  void RestAFinger();
  void TypeACode();
  void Dawdle();
  void JumpTheClock();
  void SwitchApps();
  void Swim();
  void MeetFate();

  /// Mostly taps the first widget of `readSigns` that it can reach, and otherwise tries what there is.
  void FindTheWay(const std::string& goal, const std::function<bool()>& there, std::vector<std::string> (*readSigns)());
  void LiftAllFingers();
  /// Lets time pass on a phone that has slowed to a few frames a second.
  void Wait(Seconds time);
  void AfterMove();
  void AnswerAdverts();
  void DecideTheFateOf(const std::shared_ptr<ScriptedSDK::Advert>& advert);

  /// Where a widget that a finger can reach is, or any point if there is none.
  Vec2 PickWidget();
  Vec2 AnyPoint();
  void Note(const std::string& deed);

  Game& game_;
  Autopilot pilot_;
  std::mt19937 whims_;
  std::vector<std::string> diary_;
  std::map<std::string, int> tapped_;  // by kind of widget: it is drawn to what it hasn't tried
  Seconds timeAway_{0};
  bool fingerRests_ = false;
  std::vector<Answer> answers_;
};

}  // namespace fathom
