#include <gmock/gmock.h>

#include "meta/tutorial/FreshGuidingSystemFishGame.h"
#include "meta/tutorial/UIFreshGuidingUnitHoster.h"
#include "platform/content/Node.h"
#include "support/Stage.h"

namespace fathom {
namespace {

class StepList : public testing::Test {
 protected:
  StepList() {
    stage.Play(R"(
      Tutorial:
        components:
          FreshGuidingSystemFishGame:
            UseThisFunction: true
            kFreshGuidingAllUnits: [{iMyIniID: 500}, {iMyIniID: 600, fDelayClickCheck: 2}, {iMyIniID: 601}, null])");
  }

  FreshGuidingSystemBase& Tutorial() { return *FreshGuidingSystemFishGame::kInstance(); }

  Ref<Object> AddOverlay(const std::string& name) {
    const Ref<Object> overlay = stage.Spawn("{name: " + name + ", components: {UIFreshGuidingUnitHoster: {}}}");
    stage.Step();
    return overlay;
  }

  Stage stage;
};

TEST_F(StepList, KnowsWhatFollowsTheLastFinishedStep) {
  const struct {
    int lastFinished, next, finished;
    bool allFinished;
  } cases[] = {{0, 500, 0, false}, {500, 600, 1, false}, {550, 0, 1, false}, {601, 0, 3, true}, {999, 0, 3, false}};

  for (const auto& [lastFinished, next, finished, allFinished] : cases) {
    SCOPED_TRACE(lastFinished);
    const auto* step = Tutorial().GetCurrentNeedChargeGuidingUnit(lastFinished);
    EXPECT_EQ(step ? step->iMyIniID : 0, next);
    EXPECT_EQ(Tutorial().RefreshAllFinished(lastFinished), finished);
    EXPECT_EQ(Tutorial().IfAllFinished(lastFinished), allFinished);
  }
}

TEST_F(StepList, AnOverlayBindsItselfByItsName) {
  const Ref<Object> overlay = AddOverlay("FreshGuid_600");
  EXPECT_FALSE(overlay->IsActiveSelf());

  for (const char* name : {"FreshGuid_600", "FreshGuid_x"}) AddOverlay(name);

  EXPECT_EQ(Tutorial().FindUnitByID(600)->MyUIHoster, overlay->Find<UIFreshGuidingUnitHoster>());
  EXPECT_EQ(stage.log.TakeErrors("InitSrcFromGuidingUI error 1:FreshGuid_600"), 1);
  EXPECT_EQ(stage.log.TakeErrors("UIFreshGuidingUnitHoster :FreshGuid_x"), 1);
  // An overlay whose name gives no step of the list is refused where that name is written.
  EXPECT_THAT([&] { AddOverlay("FreshGuid_7"); },
              testing::ThrowsMessage<ContentError>(testing::EndsWith(":1: there is no tutorial step 7")));
}

TEST_F(StepList, AHiddenOverlayEndsItsStepAndALostOneIsReported) {
  const Ref<Object> overlay = AddOverlay("FreshGuid_600");
  const auto& step = *Tutorial().FindUnitByID(600);

  Tutorial().RefreshCurrentOpenUIFreshGuidingUnitHoster(step, true);
  stage.Step();
  EXPECT_EQ(Tutorial().CurrentOpenUIFreshGuidingUnitHoster(), nullptr);

  Tutorial().RefreshCurrentOpenUIFreshGuidingUnitHoster(step, true);
  step.DoOpenSelf();
  overlay->Destroy();
  stage.Step(3);
  EXPECT_EQ(stage.log.TakeErrors("CurrentOpenUIFreshGuidingUnitHoster error:600"), 2);
}

}  // namespace
}  // namespace fathom
