/*
 * Drives an on-screen stick with a simulated finger and checks what it reports, then checks how
 * long clicks stay in the input cache. `Make` plays a small scene with the services, a canvas and
 * the stick, and the tests press, move and release at screen positions in pixels. Readings come
 * back through `Direction` and through callbacks that the tests install before they press. The
 * cache test bypasses the stick and raises the click events itself, but it still needs the scene,
 * because the cache lives there.
 */
#include <gtest/gtest.h>

#include "app/events/ControlEvents.h"
#include "movement/input/InputCache.h"
#include "movement/input/VariableJoystick.h"
#include "platform/core/Time.h"
#include "support/Game.h"
#include "support/Near.h"

namespace fathom {
namespace {

// This has to match the `at` of Base in the scene below, since presses are placed relative to it.
constexpr Vec2 kHome{300, 400};

/// A stick with a radius of 100 pixels, whose base starts at `kHome`.
class Stick : public testing::Test {
 protected:
  VariableJoystick& Make(std::string_view settings) {
    // Doubled braces are literal ones for `fmt`, and the single pair takes the settings. The base
    // is 200 pixels wide, which gives the radius of 100.
    game.Play(fmt::format(R"(
      Services: {{components: {{PublicConst: {{}}, InputCache: {{}}}}}}
      Screen:
        components: {{Canvas: {{}}}}
        children:
          Stick:
            components:
              VariableJoystick: {{background: Base, handle: Base/Knob, {}}}
            children:
              Base:
                components: {{Rect: {{anchor: BottomLeft, pivot: [0.5, 0.5], at: [300, 400], size: [200, 200]}}}}
                children: {{Knob: {{components: {{Rect: {{size: [50, 50]}}}}}}}})",
                          settings));
    return game.Get<VariableJoystick>("Stick");
  }

  Game game;
};

TEST_F(Stick, ReadsTheFingerThroughItsDeadZoneRimAxesAndSnapping) {
  // Fingers are offsets from `kHome` in pixels, and readings are shares of the radius. A dead zone
  // of -0.25 acts like 0.25, since it swallows a pull of 0.2. On the horizontal stick (30, 300)
  // reads 0.3, so y is dropped before the length is limited; otherwise x would shrink to about
  // 0.1. Snapping yields both axes near a diagonal but one axis close to the other's line.
  const struct {
    const char* settings;
    Vec2 finger, reading;
  } cases[] = {
      {"deadZone: -0.25", {20, 0}, {0, 0}},
      {"deadZone: 0.25", {30, -40}, {0.3f, -0.4f}},
      {"handleRange: 0.5", {-150, 200}, {-0.6f, 0.8f}},
      {"axisOptions: Horizontal", {30, 300}, {0.3f, 0}},
      {"axisOptions: Horizontal, snapX: true", {-5, 90}, {-1, 0}},
      {"snapX: true, snapY: true", {50, 86.6f}, {1, 1}},
      {"snapX: true, snapY: true", {20, -98}, {0, -1}},
      {"snapX: true, snapY: true", {-98, 20}, {-1, 0}},
  };
  for (const auto& [settings, finger, reading] : cases) {
    SCOPED_TRACE(settings);
    VariableJoystick& stick = Make(fmt::format("joystickType: Fixed, {}", settings));
    // A stick cannot read 9, so a release callback that never ran would show up in the comparison.
    Vec2 lastDirection{9};
    stick.kReleaseCallBack = [&](Vec2 direction) { lastDirection = direction; };
    game.PressAt(kHome + finger);
    EXPECT_LE(Distance(game.CenterOf("Knob"), kHome), 100 * stick.HandleRange() + 0.01f);
    game.Release();
    // The callback receives the direction held just before the release, although the stick itself
    // is back at zero afterwards.
    EXPECT_THAT(Vec3(lastDirection, 0), Near({reading, 0}));
    EXPECT_EQ(stick.Direction(), Vec2());
  }
}

TEST_F(Stick, AFloatingBaseJumpsToTheFingerAndADynamicOneTrailsIt) {
  for (const auto& [type, baseX] : {std::pair{"Floating", 600.0f}, {"Dynamic", 800.0f}}) {
    const VariableJoystick& stick = Make(fmt::format("joystickType: {}", type));
    EXPECT_FALSE(game.At("Base").IsActive());
    game.PressAt({600, 900});
    EXPECT_TRUE(game.At("Base").IsActive());
    EXPECT_EQ(stick.Direction(), Vec2());
    game.MoveTo({900, 900});
    EXPECT_EQ(stick.Direction(), Vec2(1, 0));
    // The finger ends 300 pixels right of the press. The floating base stays at 600, while the
    // dynamic one follows until the finger is on its rim, at 900 - 100 = 800.
    EXPECT_EQ(game.CenterOf("Base"), Vec2(baseX, 900));
    game.Release();
    EXPECT_FALSE(game.At("Base").IsActive());
  }
}

TEST_F(Stick, TheWarmUpEndsEvenWhileTheStickIsHidden) {
  VariableJoystick& stick = Make("");
  stick.Init2DoOnDrag();
  // Hiding the object before any time passes shows that the warm-up's end, between 0.15 and 0.25
  // s, does not hang on the stick being active.
  stick.GetObject().SetActive(false);
  game.Advance(0.15s);
  EXPECT_EQ(stick.Direction(), Vec2(-1, 0));
  game.Advance(0.1s);
  EXPECT_EQ(stick.Direction(), Vec2());
  EXPECT_FALSE(stick.IsDragging());
}

TEST_F(Stick, TellsClicksAndSlashesFromOtherPresses) {
  struct Leg {
    int frames;
    Vec2 step;  // in each of them
  };
  // A press takes one frame and so does a move, so the flick of 4 + 5 moves lasts 10 frames, or
  // 0.167 s. After a rest the first moving frame is left out of the travel: 4 x 45 = 180 and 2 x
  // 80 = 160. Travel of 180 counts there, but 5 x 36 = 180 straight from the press is too short.
  const struct {
    const char* what;
    std::vector<Leg> legs;
    const char* heard;
  } cases[] = {
      {"a still press", {{17, {0, 0}}, {1, {3, 0}}}, "click 303"},
      {"a press that slips", {{17, {0, 0}}, {1, {5, 0}}}, ""},
      {"a long press", {{45, {0, 0}}}, ""},
      {"a flick", {{5, {50, 0}}}, "slash 250"},
      {"a short flick", {{5, {36, 0}}}, ""},
      {"a flick too fast to be meant", {{1, {250, 0}}}, ""},
      {"a flick of 0.167 s, between the two kinds", {{4, {0, 0}}, {5, {60, 0}}}, ""},
      {"a flick after a rest", {{60, {0, 0}}, {5, {45, 0}}}, "slash 180"},
      {"a slow sweep after a rest", {{60, {0, 0}}, {12, {45, 0}}}, ""},
      {"a flick that bends", {{60, {0, 0}}, {3, {60, 0}}, {3, {60, 16}}}, ""},
      {"a flick that starts again after a pause", {{3, {20, 0}}, {15, {0, 0}}, {3, {80, 0}}}, "slash 160"},
  };
  // One stick serves all the cases, so anything it kept from an earlier press would spoil the next
  // one.
  VariableJoystick& stick = Make("");
  std::string heard;
  stick.kClickCallBack = [&](Vec2 at) { heard += fmt::format("click {}", at.x); };
  stick.kFunSlash = [&](Vec2 travel) { heard += fmt::format("slash {}", travel.x); };

  for (const auto& [what, legs, expected] : cases) {
    Vec2 finger = kHome;
    game.PressAt(finger);
    for (const Leg& leg : legs) {
      for (int frame = 0; frame < leg.frames; ++frame) game.MoveTo(finger += leg.step);
    }
    game.Release();
    // `exchange` empties the record as it reads it, which gives the next case a clean start.
    EXPECT_EQ(std::exchange(heard, ""), expected) << what;
  }
}

TEST_F(Stick, ClicksAreRememberedForASecondAndSpentTogether) {
  Make("");
  InputCache& cache = *InputCache::kInstance();
  constexpr auto kClick = INPUT_CAHCE_TYPE::INPUT_CAHCE_TYPE_CLICK;
  // When this returns, the three clicks are 1.2, 0.8 and 0.4 s old, so the first has outlived its
  // second and the other two are still valid.
  const auto clickThrice = [&] {
    for (const float x : {1.0f, 2.0f, 3.0f}) {
      EventManager::Call(E_JoyClicked{{x, 0}});
      game.Advance(0.4s);
    }
  };
  // Clicks are numbered from 1 so that 0 can stand for no click.
  const auto which = [](const auto& unit) { return unit ? std::any_cast<Vec2>(unit->kCacheData).x : 0; };

  clickThrice();
  // With `true` the oldest valid click is returned, which is 2. Click 3 is spent along with it, so
  // the same question then finds nothing.
  EXPECT_EQ(which(cache.GetValidCachUnit(kClick, true)), 2);
  EXPECT_EQ(which(cache.GetValidCachUnit(kClick, true)), 0);

  clickThrice();
  EXPECT_EQ(which(cache.GetValidCachUnitlate(kClick, Time::Real() + 5)), 0);
  // The late lookup found nothing and left the clicks alone, so the newest is still here. The
  // early lookup further down also finds nothing, yet it empties the cache.
  EXPECT_EQ(which(cache.GetValidCachUnit(kClick, false)), 3);

  clickThrice();
  EXPECT_EQ(which(cache.GetValidCachUnitEarly(kClick, Time::Real() + 5)), 0);
  EXPECT_EQ(which(cache.GetValidCachUnit(kClick, false)), 0);
}

}  // namespace
}  // namespace fathom
