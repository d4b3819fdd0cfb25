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

TEST_F(Hands, ATapWithinOneFrameIsSeenInThatFrameOnly) {
  Frame({PointerInput{Down, {10, 20}}, PointerInput{Up, {10, 20}}});
  EXPECT_TRUE(Input::PointerWentDown());
  EXPECT_TRUE(Input::PointerWentUp());
  EXPECT_EQ(Input::PointerPosition(), Vec2(10, 20));
  EXPECT_EQ(Input::TouchCount(), 0);

  Frame();
  EXPECT_FALSE(Input::PointerWentDown());
}

TEST_F(Hands, OnlyTheFirstFingerIsThePrimaryPointer) {
  Frame({PointerInput{Down, {1, 1}, 7}});
  Frame({PointerInput{Down, {2, 2}, 8}, PointerInput{Move, {3, 3}, 8}});
  EXPECT_FALSE(Input::PointerWentDown());
  EXPECT_EQ(Input::PointerPosition(), Vec2(1, 1));
  EXPECT_EQ(Input::TouchCount(), 2);

  Frame({PointerInput{Up, {1, 1}, 7}});
  EXPECT_FALSE(Input::PointerIsHeld());
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::Touches()[0].position, Vec2(3, 3));
}

TEST_F(Hands, OnlyShiftReachesTheGameUnlessDeveloperKeysAreLiveAndNobodyTypes) {
  const struct {
    bool live, typing, heard;
  } cases[] = {{false, false, false}, {true, false, true}, {true, true, false}};
  Frame({KeyInput{Key::A}, KeyInput{Key::LeftShift}});
  for (const auto& [live, typing, heard] : cases) {
    Input::SetDeveloperKeysLive(live);
    Input::SetTyping(typing);
    EXPECT_TRUE(Input::IsHeld(Key::LeftShift));
    EXPECT_EQ(Input::WentDown(Key::A), heard);
    EXPECT_EQ(Input::Axis(InputAxis::Horizontal), heard ? -1 : 0);
  }
}

TEST_F(Hands, AKeysRepeatIsNoNewPress) {
  Frame({KeyInput{Key::RightShift}});
  Frame({KeyInput{Key::RightShift}});
  EXPECT_FALSE(Input::WentDown(Key::RightShift));
}

TEST_F(Hands, LosingTheFocusLetsGoEvenOfWhatIsStillQueued) {
  Frame({PointerInput{Down, {1, 1}, 7}});
  Input::Push(KeyInput{Key::LeftShift});
  Input::ReleaseEverything();
  Frame();
  EXPECT_FALSE(Input::IsHeld(Key::LeftShift));
  EXPECT_FALSE(Input::PointerIsHeld());
  EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace
}  // namespace fathom
