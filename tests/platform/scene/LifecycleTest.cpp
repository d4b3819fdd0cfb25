/*
 * Checks the order in which components are created, enabled, started, updated, disabled and
 * destroyed. Each Probe writes its hooks into one shared script and then runs the action that a
 * test has set for that event, so a test can interfere in the middle of a load, a frame or a
 * destruction. Trace returns what was written and empties it, so that each check sees only the
 * events since the last one.
 */
#include <gtest/gtest.h>

#include <utility>

#include "platform/content/Schema.h"
#include "platform/core/Time.h"
#include "support/Stage.h"

namespace fathom {
namespace {

/// What the probes have seen, and what a test wants done at a hook: "A.created".
struct Script {
  std::string trace;
  std::map<std::string, std::function<void(Object&)>> actions;
};
Script script;

class Probe : public Component {
  void Note(const std::string& hook) {
    const std::string event = GetObject().Name() + "." + hook;
    // The event is written before its action runs, so whatever the action sets off appears after
    // it in the trace.
    script.trace += (script.trace.empty() ? "" : " ") + event;
    if (script.actions.contains(event)) script.actions[event](GetObject());
  }

  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnStarted() override { Note("started"); }
  void OnFrameUpdate() override { Note("update"); }
  void OnDisabled() override { Note("disabled"); }
  void OnDestroyed() override { Note("destroyed"); }
  void OnAppQuit() override { Note("quit"); }
};
FATHOM_REGISTER(Probe);

class Lifecycle : public testing::Test {
 protected:
  static constexpr const char* kFamily = "A: {components: {Probe: }, children: {B: {components: {Probe: }}}}";

  void TearDown() override {
    // The actions go first: they may refer to locals of a test that has already returned, and
    // quitting runs the hooks once more.
    script = {};
    stage.Quit();
    Trace();
  }

  static std::string Trace() { return std::exchange(script.trace, ""); }

  void PlayFamily() {
    // Playing a scene also runs a frame, so both probes have been started and updated when a test
    // takes over.
    stage.Play(kFamily);
    Trace();
  }

  Stage stage;
};

TEST_F(Lifecycle, ALoadEndsTheOldSceneThenCreatesEnablesAnnouncesAndStarts) {
  stage.Play("{Old: {components: {Probe: }}, Kept: {persistent: true}}");
  Scene::Unloaded().Connect(Owner::TheEngine(), [](const SceneInfo&) { script.trace += " unloaded"; });
  Scene::Loaded().Connect(Owner::TheEngine(), [](const SceneInfo&) { script.trace += " loaded"; });
  Trace();

  stage.Play(kFamily);

  // Each stage is finished for the whole family before the next begins, so a hook that runs on
  // enabling finds every probe of the scene created.
  EXPECT_EQ(Trace(),
            "Old.disabled Old.destroyed unloaded A.created B.created A.enabled B.enabled loaded "
            "A.started B.started A.update B.update");
  EXPECT_TRUE(Scene::Find("Kept"));
}

TEST_F(Lifecycle, WhatADyingSceneLeavesBehindDiesWithItButAPersistentTemplatesCloneStays) {
  PlayFamily();
  const Ref<Object> service = stage.Spawn("persistent: true");
  // One object escapes to the root and another is made while the scene is being torn down. Both
  // still belong to the old scene and must go with it.
  script.actions["B.disabled"] = [](Object& self) { self.SetParent(nullptr); };
  script.actions["A.destroyed"] = [](Object&) { Object::Create("Splash"); };

  stage.Play("New:");

  EXPECT_EQ(Scene::Roots(), (std::vector<Ref<Object>>{service, &stage.At("New")}));
}

TEST_F(Lifecycle, AWindowThatHidesItselfAtCreationIsDisabledAtOnceAndItsChildrenAreStillCreated) {
  script.actions["A.created"] = [](Object& self) { self.SetActive(false); };
  stage.Play(kFamily);
  // A is disabled without having been enabled, and neither probe starts or updates while A is
  // hidden. Both catch up once it is shown.
  EXPECT_EQ(Trace(), "A.created A.disabled B.created");

  stage.At("A").SetActive(true);
  stage.Step();
  EXPECT_EQ(Trace(), "A.enabled B.enabled A.started B.started A.update B.update");
}

TEST_F(Lifecycle, CreationWaitsForActivationButNotForEnabling) {
  stage.Play("{A: {active: false, components: {Probe: }}, B: {components: {Probe: {enabled: false}}}}");
  // An inactive object delays even creation, while a disabled component is created and only waits
  // for the rest. A is then destroyed without ever having been created, so it leaves no event at
  // all.
  EXPECT_EQ(Trace(), "B.created");

  stage.At("A").Destroy();
  stage.Get<Probe>("B").SetEnabled(true);
  stage.Step();
  EXPECT_EQ(Trace(), "B.enabled B.started B.update");
}

TEST_F(Lifecycle, DestructionWaitsForTheFramesEndAndKeepsReferencesGoodThroughItsHooks) {
  PlayFamily();
  const Ref<Object> parent = &stage.At("A");
  script.actions["A.update"] = [](Object& self) { self.Destroy(); };
  // A's own destroyed hook has run by now, but the reference has to hold until the last hook of
  // the tree is done.
  script.actions["B.destroyed"] = [&](Object&) { EXPECT_EQ(parent->Name(), "A"); };

  stage.Step();

  EXPECT_EQ(Trace(), "A.update B.update A.disabled B.disabled A.destroyed B.destroyed");
  EXPECT_FALSE(parent);
}

TEST_F(Lifecycle, HooksMayRescueDoomAndCloneWhileATreeDies) {
  PlayFamily();
  const Ref<Object> bystander = Object::Create("C");
  Ref<Object> clone;
  // B leaves the dying tree in time and lives on. A's action then dooms C, which has to go in the
  // same step, and clones B under the dying A, so that the clone dies with its parent.
  script.actions["B.disabled"] = [](Object& self) { self.SetParent(nullptr); };
  script.actions["A.destroyed"] = [&](Object& self) {
    bystander->Destroy();
    clone = stage.At("B").Clone(&self);
  };

  stage.At("A").Destroy();
  stage.Step();

  EXPECT_TRUE(Scene::Find("B"));
  EXPECT_FALSE(bystander);
  EXPECT_FALSE(clone);
}

TEST_F(Lifecycle, OneComponentCanBeAddedAndDestroyed) {
  const Ref<Object> object = Object::Create("A");
  // Destruction waits for the end of the frame, so the probe still starts and updates once. The
  // second step shows that no update follows.
  object->Add<Probe>()->DestroyComponent();
  stage.Step(2);

  EXPECT_EQ(Trace(), "A.created A.enabled A.started A.update A.disabled A.destroyed");
  EXPECT_FALSE(object->Find<Probe>());
}

TEST_F(Lifecycle, ADelayedDestroyFiresOnAHiddenObjectButNotWhileTimeStands) {
  PlayFamily();
  const Ref<Object> object = &stage.At("A");
  object->Destroy(0.5f);
  // B leaves A so that it keeps updating. Its last update in the trace proves that frames ran
  // while time stood still.
  stage.At("B").SetParent(nullptr);
  object->SetActive(false);

  Time::SetScale(0);
  stage.Advance(1s);
  EXPECT_TRUE(object);
  EXPECT_TRUE(Trace().ends_with("B.update"));

  Time::SetScale(1);
  // Slightly more than the delay of 0.5, none of which was used up by the second at scale 0.
  stage.Advance(0.55s);
  EXPECT_FALSE(object);
}

TEST_F(Lifecycle, ADelayedDestroyIsNotChargedForTheFrameThatAskedForIt) {
  PlayFamily();
  const Ref<Object> object = &stage.At("A");
  script.actions["A.update"] = [](Object& self) { self.Destroy(0.15f); };

  // This frame alone is longer than the delay of 0.15, so counting it would destroy A at once. In
  // the next one A asks again, which must not put off the first request.
  stage.Step(1, 0.2s);
  EXPECT_TRUE(object);
  stage.Step(1, 0.2s);
  EXPECT_FALSE(object);
}

TEST_F(Lifecycle, AHookThatThrowsIsLoggedByPathAndTheFrameGoesOn) {
  PlayFamily();
  // There is no such child, so following the empty reference throws inside the hook. B still has
  // to get its update.
  script.actions["A.update"] = [](Object& self) { self.FindChild("Nobody")->Destroy(); };
  stage.Step();

  EXPECT_EQ(Trace(), "A.update B.update");
  EXPECT_EQ(stage.log.TakeErrors("A (Probe): followed an empty reference"), 1);
}

TEST_F(Lifecycle, QuittingIsAnnouncedBeforeAnythingIsDisabled) {
  PlayFamily();
  stage.Quit();
  EXPECT_EQ(Trace(), "A.quit B.quit A.disabled B.disabled A.destroyed B.destroyed");
}

}  // namespace
}  // namespace fathom
