/*
 * Checks the messages that appear over the game: yes-or-no dialogs, rising lines, the warnings of
 * a run, the prompt bubble and the advert mask. Most are requested through EventManager and then
 * looked up below UITipsMessage/Root; the prompt, the rising lines and the mask are called
 * directly. Each test then advances the game's clock to chosen moments and reads which widgets are
 * active, where they stand and what they say.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/GameSceneManager.h"
#include "app/events/InterfaceEvents.h"
#include "app/events/MainRoleEvents.h"
#include "app/events/SoulEvents.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/FadeGroup.h"
#include "platform/widgets/Text.h"
#include "support/Game.h"
#include "support/Screenshot.h"
#include "ui/framework/StringTableManager.h"
#include "ui/tips/UIPromptWindow.h"
#include "ui/tips/UIRisingSpaceWindow.h"
#include "ui/waiting/UILoadingMask.h"

namespace fathom {
namespace {

using testing::ElementsAre;

class Tips : public testing::Test {
 protected:
  Tips() { game.Launch(); }

  Object& Tip(const std::string& path) { return game.At("UITipsMessage/Root/" + path); }
  void Ask(std::string question, std::function<void(bool)> onAnswer = {}) {
    EventManager::Call(E_YesOrNoTips(std::move(question), std::move(onAnswer)));
  }
  void Answer(const std::string& button) { game.Tap("UITipsMessage/Root/YesOrNo/Panel/" + button); }

  Game game;
};

TEST_F(Tips, AnAnswerMayAskTheNextQuestion) {
  std::vector<bool> answers;
  Ask("一二三四五六七八九十一二", [&](bool yes) {
    answers.push_back(yes);
    // Asked from within the first answer, so the dialog has to finish closing the first question
    // before it calls back, or it would hide this one. The two questions also differ in length,
    // which switches the panel from Short to Long.
    Ask(StringTableManager::SGetStringBySID(1008), [&](bool again) { answers.push_back(again); });
  });
  EXPECT_TRUE(Tip("YesOrNo/Panel/Short").IsActive());
  Answer("Yes");

  EXPECT_TRUE(Tip("YesOrNo/Panel/Long").IsActive());
  EXPECT_FALSE(Tip("YesOrNo/Panel/Short").IsActive());
  Screenshot("tips_dialog");
  Answer("No");
  EXPECT_THAT(answers, ElementsAre(true, false));
  EXPECT_FALSE(Tip("YesOrNo").IsActive());
}

TEST_F(Tips, ALineRisesReturnsAndDropsWhatComesMeanwhile) {
  const Vec3 rest = Tip("Simple").LocalPosition();
  EventManager::Call(E_SimpleTips{"金币不足"});
  // While a line is rising, further lines and questions are dropped, not queued: neither may turn
  // up later.
  EventManager::Call(E_SimpleTips{"dropped"});
  Ask("dropped");
  game.Advance(1s);
  EXPECT_TRUE(Tip("Simple").IsActive());
  EXPECT_GT(Tip("Simple").LocalPosition().y, rest.y + 30);
  EXPECT_EQ(Tip("Simple/Text").Find<Text>()->GetText(), "金币不足");
  EXPECT_FALSE(Tip("YesOrNo").IsActive());

  game.Advance(1s);
  EXPECT_FALSE(Tip("Simple").IsActive());
  // Compared exactly, since any remainder would add up from one showing to the next.
  EXPECT_EQ(Tip("Simple").LocalPosition(), rest);
}

TEST_F(Tips, ASceneLoadLeavesNoEmptyDialogBehind) {
  Ask("留下吗？");
  GameSceneManager::kInstance()->LoadDstSceneAsync(2);
  game.Step();
  EXPECT_FALSE(Tip("YesOrNo").IsActive());

  // The load must only close the dialog, not leave it unable to open again.
  Ask("再问一次？");
  EXPECT_TRUE(Tip("YesOrNo").IsActive());
}

TEST_F(Tips, TheRunsWarningsComeAndGo) {
  game.StartRun();
  Scene::FindByTag("MainPlayerRoot")->SetActive(false);  // or it would report the pressure itself
  const Vec3 badgeRest = Tip("Soul").LocalPosition();
  EventManager::Call(E_MainRoleSuffWaterPressureHurt{true});
  EventManager::Call(E_SoulValueAddTipsShow{25});
  EventManager::Call(E_SimpleTips{"龙晶不足"});
  game.Advance(0.6s);
  // Comes 0.6 s into the first badge and is ignored, so the text stays at "+25".
  EventManager::Call(E_SoulValueAddTipsShow{99});
  EXPECT_TRUE(Tip("Pressure").IsActive());
  EXPECT_EQ(Tip("Soul/Value").Find<Text>()->GetText(), "+25");
  Screenshot("tips_in_run");

  game.Advance(1.5s);
  EXPECT_FALSE(Tip("Pressure").IsActive());
  EXPECT_FALSE(Tip("Soul").IsActive());
  EXPECT_NEAR(Tip("Soul").LocalPosition().x, badgeRest.x, 0.01f);
}

TEST_F(Tips, TheTopRankReminderComesThreeTimes) {
  game.StartRun();
  const FadeGroup& reminder = *Tip("MaxRank").Find<FadeGroup>();

  EventManager::Call(E_MainRoleRankUpToMax{9});
  // Each pass takes 5 s and looks 1 s and 3 s into it. The reminder is fully visible at the first
  // look in three passes, and the fourth shows that it does not come again.
  for (const float alpha : {1, 1, 1, 0}) {
    game.Advance(1s);
    EXPECT_EQ(reminder.Alpha(), alpha);
    game.Advance(2s);
    EXPECT_EQ(reminder.Alpha(), 0);
    game.Advance(2s);
  }
}

TEST_F(Tips, APromptRestartsItselfAndLeavesOtherTweensAlone) {
  UIPromptWindow& prompt = game.Get<UIPromptWindow>("UIPromptWindow");
  bool called = false;
  // Scheduled before the first Open(), so a prompt that cancelled tweens other than its own would
  // lose it.
  Tween::After(Owner::TheEngine(), 1, [&] { called = true; });

  prompt.Open("旧", "旧");
  game.Advance(1.5s);
  game.MoveTo({400, 900});
  // A prompt is gone 2.1 s after it opens. The check below comes 2.5 s after the first opening but
  // 1 s after this one, so it fails if the first one's closing is still pending.
  prompt.Open("龙晶", "可用来复活，或让灵蛋立即孵化。");
  game.Advance(1s);
  EXPECT_TRUE(called);
  EXPECT_TRUE(prompt.SelfActived());
  EXPECT_NEAR(game.CenterOf("UIPromptWindow/Root/Bubble").x, 400, 0.1f);
  Screenshot("prompt");

  game.Advance(1.1s);
  EXPECT_FALSE(prompt.SelfActived());
}

TEST_F(Tips, RisingLinesStartInTurnAndAreFreedAfterwards) {
  game.Spawn("name: News\ncomponents: {Canvas: {}}\nchildren: {Lines: {base: templates/ui/kit/rising_lines}}");
  game.Step();
  UIRisingSpaceWindow& news = game.Get<UIRisingSpaceWindow>("News/Lines");
  const auto showing = [&] { return news.GetObject().FindAllBelow<FadeGroup>().size(); };
  const Vec3 rest = game.At("News/Lines/Line1").LocalPosition();

  // Three names with a single value: the lists don't match, and nothing is shown.
  news.Open({"生命", "攻击", "魂力"}, std::vector<std::string>{"+50"});
  game.Advance(0.25s);
  EXPECT_EQ(showing(), 0u);

  news.Open({"生命", "攻击", "魂力"}, std::vector<std::string>{"+50", "+4", ""});
  // One more line joins every 0.45 s, and the earlier ones are still visible when the third
  // appears.
  for (const size_t lines : {1, 2, 3}) {
    game.Advance(0.45s);
    EXPECT_EQ(showing(), lines);
  }
  Screenshot("rising_lines");

  game.Advance(2s);
  EXPECT_EQ(showing(), 0u);
  EXPECT_EQ(game.At("News/Lines/Line1").LocalPosition(), rest);
}

TEST_F(Tips, TheAdvertMaskKeepsFingersOffEverything) {
  Ask("看广告吗？");
  game.Step();
  UILoadingMask::Instance()->OpenMask();
  game.Advance(0.1s);
  EXPECT_FALSE(game.CanTap("UITipsMessage/Root/YesOrNo/Panel/Yes"));
  Screenshot("advert_mask");

  UILoadingMask::Instance()->CloseMask();
  // No frame is stepped after CloseMask(), so taps have to get through at once.
  EXPECT_TRUE(game.CanTap("UITipsMessage/Root/YesOrNo/Panel/Yes"));
}

}  // namespace
}  // namespace fathom
