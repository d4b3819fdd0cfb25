/*
 * Checks how the app turns timed units into one game time scale, and how pauses and listeners act
 * on it. Each test spawns an app root, adds units or pauses, and reads the scale back from the app
 * or the engine's clock. A unit has a value and a lifetime, and adding one returns the id by which
 * it can be found or removed.
 */
#include <gtest/gtest.h>

#include "app/ClientApp.h"
#include "app/events/AppEvents.h"
#include "app/time/TimeScaleChangeAnnouncerBase.h"
#include "platform/core/Time.h"
#include "support/Stage.h"

namespace fathom {
namespace {

using Factor = cSystemTimeScaleByUnit;
using Addend = cSystemTimeScaleAddSubUnit;

class TimeScale : public testing::Test {
 protected:
  ClientApp& SpawnApp(const std::string& fields = "{}") {
    stage.log.Allow("CLIENT APP ANOMATOR ERROR~~");  // no start-up graph is needed here
    return *stage.Spawn("{tag: AppSection, components: {ClientApp: " + fields + "}}")->Find<ClientApp>();
  }

  Stage stage;
};

TEST_F(TimeScale, AddendsComeBeforeFactorsAndTheResultIsClamped) {
  EXPECT_EQ(ClientApp::CurrentGameTimeScale(), 1);
  ClientApp& app = SpawnApp();

  // The third case gives (1 + 2 + 1) * 0.5 * 3 = 6. In the fourth, 1 - 2 falls below 0 and yields
  // 0, and in the last 1 + 20 is cut to 10. The second shows that a factor of -0.5 counts as 0.5.
  const struct {
    std::vector<float> factors, addends;
    float scale;
  } cases[] = {{{}, {}, 1}, {{-0.5f}, {}, 0.5f}, {{0.5f, 3}, {2, 1}, 6}, {{-1}, {-2}, 0}, {{}, {20}, 10}};
  for (const auto& c : cases) {
    app.ClearAllTimeScaleAddjust();
    for (const float factor : c.factors) app.AddTimeScale<Factor>(factor, 1);
    for (const float addend : c.addends) app.AddTimeScale<Addend>(addend, 1);
    EXPECT_EQ(ClientApp::CurrentGameTimeScale(), c.scale);
    EXPECT_EQ(Time::Scale(), 1);
  }
}

TEST_F(TimeScale, UnitsRunOutOnRealTimeEvenInAPause) {
  ClientApp& app = SpawnApp("{bReallyChargeTimeScallChange: true}");
  app.AddTimeScale<Factor>(0.5f, 1);
  // A unit of no duration must be gone after one step, or its factor of 0 would stop time.
  app.AddTimeScale<Factor>(0, 0);
  stage.Step();
  // The half counts twice: once in the engine's own delta and once in the app's scale.
  EXPECT_FLOAT_EQ(app.TimeDltByTimeScall(), Stage::kFrame * 0.5 * 0.5);

  app.PauseGame();
  stage.Advance(2s);
  EXPECT_EQ(Time::Delta(), 0);

  app.ResumeGame();
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TimeScale, ARemovedUnitStopsCountingAtOnceAndGoesInTheNextFrame) {
  ClientApp& app = SpawnApp();
  app.AddTimeScale<Factor>(2, 10);
  const int addend = app.AddTimeScale<Addend>(1, 10);

  app.RemoveTimeScale(addend);
  // Both units together gave (1 + 1) * 2 = 4.
  EXPECT_EQ(app.CurrentTimeScall(), 2);
  EXPECT_TRUE(app.FindTimeScallPublic(addend));

  stage.Step();
  EXPECT_FALSE(app.FindTimeScallPublic(addend));
}

TEST_F(TimeScale, PausesDoNotStackAndClearingEndsThem) {
  ClientApp& app = SpawnApp();
  app.PauseGame();
  EventManager::Call(E_GamePauseResume{true});
  EventManager::Call(E_GamePauseResume{false});
  EXPECT_EQ(app.CurrentTimeScall(), 1);

  app.PauseGame();
  app.ClearAllTimeScaleAddjust();
  EXPECT_FALSE(app.Paused());
  // Were the pause still marked after clearing, this one would pass for a repeat and the scale
  // would stay 1.
  EventManager::Call(E_GamePauseResume{true});
  EXPECT_EQ(app.CurrentTimeScall(), 0);
}

TEST_F(TimeScale, AnAnnouncerFollowsBulletTimeWhileItIsRegistered) {
  struct Announcer : TimeScaleChangeAnnouncerBase {
    bool ApplySpeed(float per) override { return (speed = per, true); }
    float speed = 1;
  };
  SpawnApp().AddTimeScale<Factor>(0.25f, 10);
  const Ref<Announcer> announcer = Object::Create("Spark")->Add<Announcer>();

  announcer->RegeistOrRemoveBulletTimeTriggered(true);
  announcer->RegeistOrRemoveBulletTimeTriggered(true);
  EXPECT_EQ(stage.log.TakeErrors("重复注册/反注册:True"), 1);
  // The event only says that bullet time is on; the speed comes from the app's scale.
  EventManager::Call(E_BulletTimeTriggered{true});
  EXPECT_EQ(announcer->speed, 0.25f);

  announcer->OnBeforeReturn2Pool();
  announcer->RegeistOrRemoveBulletTimeTriggered(false);
  EventManager::Call(E_BulletTimeTriggered{true});
  EXPECT_EQ(announcer->speed, 1);
}

}  // namespace
}  // namespace fathom
