#pragma once

#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "support/Game.h"

namespace fathom {

class BombObjectTorpedoBase;
class MainRoleSceneRunningTimeInfo;

/// A middling player with a phone. It sees only what the camera sees, makes up its mind a few times a second, and acts
/// through the stick and the buttons. It has no map: all it has been told is that east and down lie the bigger fish.
class Autopilot {
 public:
  // Its fingers, beside `Game::kThumb`. A test that taps along uses another.
  static constexpr int kRushFinger = 1;
  static constexpr int kSkillFinger = 2;

  /// What was on the screen at its last look.
  struct View {
    struct Thing {
      Vec2 offset;  // from the fish
      float weight;
    };
    std::vector<Thing> meals;  // treasure too
    std::vector<Thing> threats;
    int enemies = 0;
    float meanRank = 0;  // of those enemies
  };

  /// Makes the device a mobile one. Its whims come from `seed`, and leave the game's luck alone.
  explicit Autopilot(Game& game, uint64_t seed = 1);

  /// Plays one frame, or two when the thumb comes down. It may be called on any screen: while there is no live fish or
  /// a window covers the stick, it takes its fingers off and waits.
  void PlayFrame();
  /// Plays until the fish dies, which gives false, or until that much time has passed.
  bool Play(Seconds time);
  void HandsOff();

  const View& LastView() const { return view_; }

 private:
  /// A finger that is to be on a button or off it.
  struct Finger {
    int pointer;
    std::string_view button;
    bool wanted = false;
    bool down = false;
  };

  void Look(const MainRoleSceneRunningTimeInfo& fish);
  void Roam(const MainRoleSceneRunningTimeInfo& fish);
  void Decide(const MainRoleSceneRunningTimeInfo& fish);
  float Appeal(Vec2 direction, const View::Thing* meal) const;
  const View::Thing* BestMeal() const;
  /// How far the water is open that way, up to `limit`.
  float Clearance(Vec2 direction, float limit) const;
  /// Whether it took a frame.
  bool Move(Finger& finger);
  float Whim(float least, float most);

  Game& game_;
  std::mt19937 whims_;
  View view_;
  std::vector<Ref<BombObjectTorpedoBase>> mines_;  // in view or not
  Ref<Object> minesOf_;                            // the fish in whose run they were listed
  Vec2 position_{0};
  float length_ = 1;  // of the fish, which is the measure of all its distances

  int frame_ = 0;
  int nextTurn_ = 0;      // the frame at which it picks another way to roam
  float outclassed_ = 0;  // by how many ranks the fish that it has lately seen were above its own
  Vec2 roam_{1, 0};
  Vec2 sweep_{1, 0};      // east or west: away from the last rock or the last bigger fish
  int lastMealSeen_ = 0;  // a frame
  Vec2 stick_{1, 0};
  int skillUntil_ = 0;
  Finger rush_{kRushFinger, "UIJoyOPButtons/Root/RushButton"};
  Finger skill_{kSkillFinger, "UIJoyOPButtons/Root/SkillButtonSection/SkillButtonZi"};
};

}  // namespace fathom
