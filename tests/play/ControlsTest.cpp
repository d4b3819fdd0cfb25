/*
 * Plays a run and drives the on-screen controls, both by posting the events that describe a fish's
 * skill and by touching the buttons. The fixture collects the skill button's press and release
 * events in one string, so a test can compare their order as well as their number. The first four
 * tests post a skill and check the button, its count and that string. The last one checks when the
 * stick and the buttons hide and return together.
 */
#include <gtest/gtest.h>

#include "app/GameSceneManager.h"
#include "app/events/ControlEvents.h"
#include "app/events/MainRoleEvents.h"
#include "platform/widgets/Text.h"
#include "support/Enemies.h"
#include "support/Game.h"
#include "support/Screenshot.h"
#include "ui/controls/UIJoyOPButtons.h"
#include "ui/controls/UIJoyPart.h"

namespace fathom {
namespace {

constexpr std::string_view kSkill = "UIJoyOPButtons/Root/SkillButtonSection/SkillButtonZi";
constexpr std::string_view kRush = "UIJoyOPButtons/Root/RushButton";

E_MainPlayerSkillUIOPInfo SkillWithCoolDown(float seconds) {
  return {.bUseSkillSection = true, .fSkillColdTimeLen = seconds, .kSkillButtonICONName = "skill_tongue"};
}

E_MainPlayerSkillUIOPInfo SkillWithPower() { return {true, true, -1, "skill_heal", false, true}; }

/// The shipped controls in a run. The test stands in for the fish's skill.
class Controls : public testing::Test, public Subscriber {
 protected:
  Controls() {
    game.Launch();
    game.StartRun();
    EmptyTheSea();
    game.Advance(0.3s);
    AddRegeistID<E_SkillButtonTriggered>([this] { heard += "down "; });
    AddRegeistID<E_SkillButtonReleaseTriggered>([this] { heard += "up "; });
  }
  // The handlers capture this, so they have to be gone before heard is destroyed.
  ~Controls() override { RemoveAllRegeists(); }

  void Post(const auto& event) {
    EventManager::Call(event);
    game.Step();
  }

  std::string Count() const {
    const Text& text = game.Get<Text>("ColdDownTxt");
    return text.GetObject().IsActive() ? text.GetText() : "";
  }

  // Gives the state of the stick; buttons that differ from it fail the test but don't stop it.
  static bool ControlsShown() {
    const bool stick = !UIJoyPart::Instance()->JoyStickDetailInactived();
    EXPECT_EQ(UIJoyOPButtons::Instance()->MyRoot()->IsActive(), stick);
    return stick;
  }

  Game game;
  std::string heard;
};

TEST_F(Controls, ASkillCountsDownBeforeItCanBePressedAgain) {
  Post(SkillWithCoolDown(2.5f));
  Screenshot("controls_skill_ready");
  game.Tap(kSkill);
  // The count rounds up what is left of 2.5 s: it shows 3 at first, 2 with 1.6 s left and 1 with
  // 0.7 s left. The taps on the way must neither send events nor restart it.
  for (const char* count : {"3", "2", "1"}) {
    EXPECT_EQ(Count(), count);
    game.TapAt(game.CenterOf(kSkill));
    if (Count() == "2") Screenshot("controls_skill_cooling");
    game.Advance(0.9s);
  }
  EXPECT_EQ(heard, "down up ");
  EXPECT_EQ(Count(), "");
  EXPECT_TRUE(game.CanTap(kSkill));
}

TEST_F(Controls, AHeldSkillCoolsDownFromItsRelease) {
  E_MainPlayerSkillUIOPInfo skill = SkillWithCoolDown(2);
  skill.bIfHoldingUsingKind = true;
  Post(skill);
  game.Press(kSkill);
  game.Advance(0.5s);
  EXPECT_EQ(heard + Count(), "down ");
  game.Release();
  EXPECT_EQ(heard + Count(), "down up 2");
}

TEST_F(Controls, APowerSkillCanBePressedOnlyWhenFull) {
  Post(SkillWithPower());
  Post(E_MainPlayerSkillUIPowerDstInfo{0.6f});
  game.Advance(0.3s);
  Screenshot("controls_skill_charging");
  Post(E_MainPlayerSkillUIPowerDstInfo{0.9999f});
  EXPECT_FALSE(game.CanTap(kSkill));

  // The button is still closed at 0.9999 and open here, so a bar that ends a hair below 1 counts
  // as full.
  Post(E_MainPlayerSkillUIPowerDstInfo{0.99995f});
  game.Tap(kSkill);
  EXPECT_FALSE(game.CanTap(kSkill));
  EXPECT_EQ(Count(), "");
}

TEST_F(Controls, NothingOfOneFishsSkillIsLeftForTheNext) {
  Post(SkillWithPower());
  Post(E_MainPlayerSkillUIPowerDstInfo{0});
  Post(SkillWithCoolDown(1));
  game.Tap(kSkill);

  Post(SkillWithCoolDown(5));
  game.Tap(kSkill);
  // The old second would run out within this time, while 3.5 s of the new five are left, shown as
  // 4.
  game.Advance(1.5s);
  EXPECT_EQ(Count(), "4") << "the old cool-down must not end the new one";

  GameSceneManager::kInstance()->Load2MiddleScene();
  game.Step(2);
  EXPECT_FALSE(game.At("SkillButtonSection").IsActiveSelf());
  EXPECT_FALSE(ControlsShown());
}

TEST_F(Controls, TheyGoAwayForARankUpAndStayAwayFromADeadFish) {
  UIJoyPart& window = *UIJoyPart::Instance();
  window.OnMainRoleRankUPStar();
  EXPECT_FALSE(ControlsShown());
  window.OnMainRoleRankUPFinish();
  EXPECT_TRUE(game.CanTap(kRush));

  Post(E_MainRoleFishOnDeathing{5, 10});
  // A rank-up that ends after the death must not bring the controls back; the event with true
  // does.
  window.OnMainRoleRankUPFinish();
  EXPECT_FALSE(ControlsShown());
  Post(E_MainRoleFishReLiveOrDeath{true});
  EXPECT_TRUE(ControlsShown());

  Post(E_MainRoleFishReLiveOrDeath{false});
  window.OnMainRoleRankUPFinish();
  EXPECT_FALSE(ControlsShown());

  GameSceneManager::kInstance()->Load2MiddleScene();
  game.Step(2);
  game.StartRun();
  window.OnMainRoleRankUPStar();
  window.OnMainRoleRankUPFinish();
  EXPECT_TRUE(ControlsShown());
}

}  // namespace
}  // namespace fathom
