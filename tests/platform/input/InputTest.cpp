/*
 * Checks how queued pointer and key events become the state that a frame can query. Each test
 * pushes events, steps the stage so that they are taken in, and then asks Input. The order within
 * a frame matters, since a pointer's release can hold back the events behind it until the next
 * frame.
 */
#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include "support/Stage.h"

namespace fathom {
namespace {

using enum PointerInput::Kind;

class Hands : public testing::Test {
 protected:
  void Frame(std::initializer_list<InputEvent> events = {}) {
    for (const InputEvent& event : events) Input::Push(event);
    stage.Step();
  }

  Stage stage;
};

TEST_F(Hands, AClickIsHeldForOneFrameAndWhatCameAfterItsReleaseWaitsWithIt) {
  // This frame takes only the first press. Its release would hide the press from anyone who looks
  // once a frame, so it waits, and the shift key and the second click queue up behind it.
  Frame({PointerInput{kDown, {10, 20}}, PointerInput{kUp, {10, 20}}, KeyInput{Key::kLeftShift},
         PointerInput{kDown, {30, 40}}, PointerInput{kUp, {30, 40}}});
  EXPECT_TRUE(Input::PointerWentDown());
  EXPECT_FALSE(Input::PointerWentUp());
  EXPECT_TRUE(Input::PointerIsHeld());
  EXPECT_EQ(Input::Events().size(), 1u);
  EXPECT_FALSE(Input::IsHeld(Key::kLeftShift));

  // Now the first release, the shift key and the second press come through, and the second release
  // waits in its turn.
  Frame();
  EXPECT_TRUE(Input::PointerWentUp());
  EXPECT_TRUE(Input::PointerWentDown());
  EXPECT_EQ(Input::PointerPosition(), Vec2(30, 40));
  EXPECT_TRUE(Input::IsHeld(Key::kLeftShift));

  Frame();
  EXPECT_TRUE(Input::PointerWentUp());
  EXPECT_FALSE(Input::PointerWentDown());
  EXPECT_FALSE(Input::PointerIsHeld());
  EXPECT_EQ(Input::TouchCount(), 0);

  Frame();
  EXPECT_FALSE(Input::PointerWentUp());
}

TEST_F(Hands, OnlyTheFirstFingerIsThePrimaryPointer) {
  Frame({PointerInput{kDown, {1, 1}, 7}});
  Frame({PointerInput{kDown, {2, 2}, 8}, PointerInput{kMove, {3, 3}, 8}});
  EXPECT_FALSE(Input::PointerWentDown());
  EXPECT_EQ(Input::PointerPosition(), Vec2(1, 1));
  EXPECT_EQ(Input::TouchCount(), 2);

  Frame({PointerInput{kUp, {1, 1}, 7}});
  // Finger 8 still touches, but it does not inherit the role of the primary pointer.
  EXPECT_FALSE(Input::PointerIsHeld());
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::Touches()[0].position, Vec2(3, 3));
}

TEST_F(Hands, OnlyShiftReachesTheGameUnlessDeveloperKeysAreLiveAndNobodyTypes) {
  const struct {
    bool live, typing, heard;
  } cases[] = {{false, false, false}, {true, false, true}, {true, true, false}};
  // The keys are pushed once and no frame passes between the cases, so the two switches must act
  // when a key is queried, not when its event arrives.
  Frame({KeyInput{Key::kA}, KeyInput{Key::kLeftShift}});
  for (const auto& [live, typing, heard] : cases) {
    Input::SetDeveloperKeysLive(live);
    Input::SetTyping(typing);
    EXPECT_TRUE(Input::IsHeld(Key::kLeftShift));
    EXPECT_EQ(Input::WentDown(Key::kA), heard);
    EXPECT_EQ(Input::Axis(InputAxis::kHorizontal), heard ? -1 : 0);
  }
}

TEST_F(Hands, AKeyIsNotHeldBackLikeAPointer) {
  Frame({KeyInput{Key::kLeftShift}, KeyInput{Key::kLeftShift, false}});
  // A tap within one frame leaves the key up, yet its press is still reported for that frame.
  EXPECT_TRUE(Input::WentDown(Key::kLeftShift));
  EXPECT_FALSE(Input::IsHeld(Key::kLeftShift));
  Frame();
  EXPECT_FALSE(Input::WentDown(Key::kLeftShift));
}

TEST_F(Hands, AKeysRepeatIsNoNewPress) {
  Frame({KeyInput{Key::kRightShift}});
  Frame({KeyInput{Key::kRightShift}});
  EXPECT_FALSE(Input::WentDown(Key::kRightShift));
}

TEST_F(Hands, LosingTheFocusLetsGoEvenOfWhatIsStillQueued) {
  Frame({PointerInput{kDown, {1, 1}, 7}});
  // No frame has taken this key in yet, so letting go must empty the queue as well as the current
  // state.
  Input::Push(KeyInput{Key::kLeftShift});
  Input::ReleaseEverything();
  Frame();
  EXPECT_FALSE(Input::IsHeld(Key::kLeftShift));
  EXPECT_FALSE(Input::PointerIsHeld());
  EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace
}  // namespace fathom
