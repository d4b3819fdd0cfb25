/*
 * Checks the tutorial's ordered list of steps and the overlays that belong to them. The fixture
 * plays a scene with three steps and a null row, and AddOverlay spawns an overlay that finds its
 * step through its own name. Further tests feed in lists and names that must be refused with a
 * ContentError at the place where they are written, and the last one follows an open overlay that
 * is hidden or destroyed.
 */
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
    // The overlay is given one step before it is returned, so callers see it already bound and
    // hidden.
    stage.Step();
    return overlay;
  }

  Stage stage;
};

TEST_F(StepList, KnowsWhatFollowsTheLastFinishedStep) {
  const struct {
    int lastFinished, next, finished;
    // An id between two steps, such as 550, counts the steps up to it but yields no next step. The
    // list is only complete when the last finished id is exactly that of its last step, so 999
    // counts three finished steps without completing it. The null row is not counted.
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
  // Held through the whole test, as the last case needs this overlay to exist for its name to be
  // taken twice.
  const Ref<Object> overlay = AddOverlay("FreshGuid_600");
  EXPECT_FALSE(overlay->IsActiveSelf());
  EXPECT_EQ(Tutorial().FindUnitByID(600)->MyUIHoster, overlay->Find<UIFreshGuidingUnitHoster>());

  // One whose name gives no step of the list, or the step of another overlay, is refused where that name is written.
  const struct {
    std::string name, mistake;
  } cases[] = {
      {"FreshGuid_7", ":1: there is no tutorial step 7"},
      {"FreshGuid_x",
       R"(:1: UIFreshGuidingUnitHoster is on "FreshGuid_x", whose name is not "FreshGuid_" and a step's id)"},
      {"FreshGuid_600", R"(overlay "FreshGuid_600" is given twice, first at )"},
  };
  for (const auto& [name, mistake] : cases) {
    // The spawn and the step both happen inside the lambda, so an error from either one is caught
    // here.
    EXPECT_THAT([&] { AddOverlay(name); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(mistake))) << name;
  }
}

// A step that the tutorial could never open holds back every step after it, and a hook that it lacks loses what the
// hook does: each is refused where the list writes it.
TEST(Steps, ThatTheTutorialCannotOpenOrCallAreRefusedAtTheirLine) {
  const struct {
    std::string steps, mistake;
  } cases[] = {
      {"[{iMyIniID: 500}, {iMyIniID: 6000}]",
       "kFreshGuidingAllUnits has a step 6000, which this tutorial has no lesson for"},
      {"[{iMyIniID: 600}, {iMyIniID: 500}]",
       "kFreshGuidingAllUnits has the step 500 after 600: the ids grow along the list"},
      {"[{iMyIniID: 610, kNeedCallWhenFinsihThisGuidInDetailInstance: OnDoWhenBeforeUIClose61}]",
       R"(kNeedCallWhenFinsihThisGuidInDetailInstance names "OnDoWhenBeforeUIClose61", which is no operation of the tutorial)"},
      {"[{iMyIniID: 500, kNeedCallWhenOpenThisGuidInDetailInstance: Open}]",
       R"(kNeedCallWhenOpenThisGuidInDetailInstance names "Open", which is no operation of the tutorial)"},
      {"[{iMyIniID: 500}, {iMyIniID: 600}]", R"(there is no overlay "FreshGuid_600")"},
  };
  for (const auto& [steps, mistake] : cases) {
    Stage stage;
    // Only step 500 gets an overlay. The steps 6000 and 610 have none either, but their unknown
    // lesson and unknown hook are what gets reported.
    const std::string tutorial = "{components: {FreshGuidingSystemFishGame: {kFreshGuidingAllUnits: " + steps +
                                 "}}, children: {FreshGuid_500: {components: {UIFreshGuidingUnitHoster: {}}}}}";
    EXPECT_THAT([&] { stage.Spawn(tutorial); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(mistake)))
        << steps;
  }
}

TEST_F(StepList, AHiddenOverlayEndsItsStepAndALostOneIsReported) {
  const Ref<Object> overlay = AddOverlay("FreshGuid_600");
  const auto& step = *Tutorial().FindUnitByID(600);

  // The step is made current without its overlay being shown, so the next update finds a hidden
  // overlay and lets the step go.
  Tutorial().RefreshCurrentOpenUIFreshGuidingUnitHoster(step, true);
  stage.Step();
  EXPECT_EQ(Tutorial().CurrentOpenUIFreshGuidingUnitHoster(), nullptr);

  Tutorial().RefreshCurrentOpenUIFreshGuidingUnitHoster(step, true);
  // This time the overlay is shown before it is destroyed, so the step is still current when its
  // overlay disappears. That is reported as an error with the step's id, twice within the three
  // updates.
  step.DoOpenSelf();
  overlay->Destroy();
  stage.Step(3);
  EXPECT_EQ(stage.log.TakeErrors("CurrentOpenUIFreshGuidingUnitHoster error:600"), 2);
}

}  // namespace
}  // namespace fathom
