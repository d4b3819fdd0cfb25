/*
 * Sends pointer, text and key input to widgets built from YAML and checks which of them reacts.
 * Handlers in the YAML call operations of a Diary on the surrounding window, and its entries show
 * what was called and in what order. Pointing wraps the content of a test in that window and
 * empties the diary on reading. Scrolling adds a page taller than its view and stops the time
 * scale, so scrolling has to work without it.
 */
#include "WidgetStage.h"
#include "platform/content/Schema.h"
#include "platform/core/Time.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/controls/Slider.h"
#include "platform/widgets/controls/TextField.h"
#include "platform/widgets/controls/Toggle.h"

namespace fathom {
namespace {

/// Writes down what it is told.
class Diary : public Component {
 public:
  // The names given here are what the YAML handlers refer to; a name that isn't listed can't be
  // called.
  static void Describe(Schema<Diary>& schema) {
    schema.Operation("Note", &Diary::Note);
    schema.Operation("NoteDelta", &Diary::NoteDelta);
    schema.Operation("Fail", &Diary::Fail);
  }

  std::string entries;

 private:
  void Note(const std::string& entry) { entries += entry + " "; }
  void NoteDelta(const PointerEvent& event) { Note(fmt::format("{},{}", event.delta.x, event.delta.y)); }
  // Lets a test show that one failing handler doesn't keep the next in the list from running.
  void Fail() { throw std::runtime_error("out of order"); }
};
FATHOM_REGISTER(Diary);

class Pointing : public WidgetStage {
 protected:
  // Hides the base version, which it calls with the given children placed inside a window that
  // carries the diary.
  void Show(const std::string& children) {
    WidgetStage::Show("Window: {components: {Diary: {}}, children: {" + children + "}}");
  }
  // Takes the entries and leaves none, so each check sees only what happened since the last one.
  std::string Heard() { return std::exchange(stage.Get<Diary>("Window").entries, ""); }

  static constexpr Vec2 kMiddle{540, 960};
};

TEST_F(Pointing, TheTopmostCatchingGraphicTakesThePoint) {
  // The point is 90 right of and above the middle. A mask 200 wide reaches 100 and includes it,
  // one 170 wide reaches 85 and doesn't, and a radius of 100 misses it at a distance of 127. The
  // thin bar turned by 45 degrees reaches 150 along that diagonal. Invisible graphics still catch,
  // whether through a clear colour or a faded group.
  const std::pair<std::string, std::string> cases[] = {
      {"{components: {Image: {color: '#00000000'}}}", "Over"},
      {"{components: {Image: {catches: false}}}", "Under"},
      {"{components: {Image: {enabled: false}}}", "Under"},
      {"{components: {Text: {text: 海}}}", "Under"},
      {"{active: false, components: {Image: {}}}", "Under"},
      {"{scale: 0, components: {Image: {}}}", "Under"},
      {"{components: {Image: {}, Canvas: {order: -1}}}", "Under"},
      {"{components: {Image: {}, FadeGroup: {alpha: 0}}}", "Over"},
      {"{components: {FadeGroup: {catches: false}}, children: {In: {components: {Image: {}}}}}", "Under"},
      {"{rotation: [0, 0, 45], components: {Image: {}, Rect: {size: [300, 10]}}}", "Over"},
      {"{components: {Mask: {}, Rect: {size: [200, 200]}}, children: {In: {scale: 9, components: {Image: {}}}}}", "In"},
      {"{components: {Mask: {}, Rect: {size: [170, 200]}}, children: {In: {scale: 9, components: {Image: {}}}}}",
       "Under"},
      {"{components: {Mask: {radius: 100}, Image: {}, Rect: {size: [200, 200]}}}", "Under"},
  };
  for (const auto& [over, expected] : cases) {
    // Clears away the widgets of the case before.
    stage.Restart();
    Show("Under: {components: {Image: {}}}, Over: " + over);
    EXPECT_EQ(NameAt(kMiddle + 90.0f), expected) << over;
  }
}

TEST_F(Pointing, CanvasesCoverEachOtherByOrderAndOverlaysCoverCameras) {
  stage.Play(R"(
    High: {components: {Canvas: {order: 2, camera: /Eye}, Image: {}}}
    Low: {components: {Canvas: {order: 1, camera: /Eye}, Image: {}}}
    Overlay: {active: false, components: {Canvas: {order: -5}, Image: {}}}
    Eye: {components: {Camera: {}}})");
  EXPECT_EQ(NameAt(kMiddle), "High");
  stage.At("Overlay").SetActive(true);
  EXPECT_EQ(NameAt(kMiddle), "Overlay");
}

TEST_F(Pointing, AButtonClicksOnlyWhenReleasedOnItselfWhileInteractable) {
  Show(R"(Back: {components: {Button: {onClick: {call: Note, with: back}}}},
          Go: {components: {Rect: {size: [200, 200]}, Button: {onClick: [Fail, {call: Note, with: go}]}},
               children: {Icon: {components: {Image: {}, Rect: {size: [50, 50]}}}}})");
  Down(kMiddle);
  // The press lands on the icon, which reaches 25, and the release 80 away is off the icon but
  // still on the button, so it clicks.
  Up(kMiddle + 80.0f);
  EXPECT_EQ(stage.log.TakeErrors("out of order"), 1);
  EXPECT_EQ(Heard(), "go ");

  Down(kMiddle);
  // This release is over Back, but Back wasn't pressed, so neither button clicks.
  Up({10, 10});
  Down(kMiddle);
  Send(PointerInput{PointerInput::Kind::kCancel, kMiddle, 0});
  stage.Get<Button>("Go").SetInteractable(false);
  // A disabled button still takes the tap; otherwise Back would note it.
  Tap("Go");
  EXPECT_EQ(Heard(), "");
}

TEST_F(Pointing, AClonedWindowsButtonCallsTheClone) {
  Show("Go: {components: {Button: {onClick: {call: Note, with: go}}}}");
  const Ref<Object> clone = stage.At("Window").Clone(&stage.At("UI"));
  Tap(kMiddle);
  // The handler in the copy has to lead to the copy's own diary instead of the original's.
  EXPECT_EQ(clone->Find<Diary>()->entries, "go ");
  EXPECT_EQ(Heard(), "");
}

TEST_F(Pointing, AMisspeltOperationIsAMistakeInContent) {
  // The mistake comes up when the content is built, before anyone clicks.
  EXPECT_THROW(Show("Go: {components: {Button: {onClick: Nope}}}"), ContentError);
}

TEST_F(Pointing, EachFingerStaysWithItsWidgetEvenWhenThatIsHiddenOrDestroyed) {
  Show(R"(Stick: {components: {Rect: {anchor: BottomLeft, size: [200, 200]},
                               PointerEvents: {onDrag: NoteDelta, onUp: {call: Note, with: stick}}}},
          Rush: {components: {Rect: {size: [200, 200]},
                              PointerEvents: {onDown: {call: Note, with: rush}, onUp: {call: Note, with: rest}}}})");
  Down({100, 100}, 1);
  Down(kMiddle, 2);
  Move({101, 100}, 1);
  stage.At("Stick").SetActive(false);
  stage.At("Rush").Destroy();
  // The hidden stick still receives its finger's movement, measured from the last position: 501 -
  // 101 = 400 and 900 - 100 = 800. The destroyed widget gets no release, so "rest" is missing from
  // the entries.
  Move({501, 900}, 1);
  Up(kMiddle, 2);
  Up({501, 900}, 1);
  EXPECT_EQ(Heard(), "rush 1,0 400,800 stick ");
}

TEST_F(Pointing, AGroupKeepsOneToggleOn) {
  Show(R"(Pair: {components: {ToggleGroup: {}, Row: {}}, children: {
            A: {components: {Rect: {size: [90, 90]}, Toggle: {on: true, onChange: Note}}, children: {On: {}}},
            B: {components: {Rect: {size: [90, 90]}, Toggle: {}}}}})");
  Tap("B");
  // Tapping the toggle that is already on must not leave the group with none.
  Tap("B");
  EXPECT_TRUE(stage.Get<Toggle>("B").IsOn());
  EXPECT_FALSE(stage.At("On").IsActiveSelf());

  stage.At("Pair").SetActive(false);
  // The group keeps its rule while hidden, too. The entries are A's two changes, off through the
  // tap on B and on through this call.
  stage.Get<Toggle>("A").SetOn(true);
  EXPECT_FALSE(stage.Get<Toggle>("B").IsOn());
  EXPECT_EQ(Heard(), "false true ");
}

TEST_F(Pointing, ASliderFollowsTheFingerButAProgressBarLetsThePressThrough) {
  Show(R"(Volume: {components: {Rect: {anchor: BottomLeft, size: [400, 40]}, Slider: {interactable: true}},
                   children: {Fill: {components: {Image: {}}}}},
          Tile: {components: {Rect: {size: [200, 200]}, Button: {onClick: {call: Note, with: tile}}},
                 children: {Progress: {components: {Image: {}, Slider: {}}}}})");
  Down({100, 20});
  // 100 of 400 is a value of 0.25, so the fill covers a quarter of the width.
  EXPECT_EQ(OnScreen("Fill"), (Area{{0, 0}, {100, 40}}));
  // No move came before, so the release itself has to carry the slider along, and a position far
  // beyond the end stops at 1.
  Up({900, 500});
  EXPECT_EQ(stage.Get<Slider>("Volume").Value(), 1);

  // This slider isn't made interactable, so the press goes on to the button that holds it.
  Tap("Progress");
  EXPECT_EQ(Heard(), "tile ");
}

TEST_F(Pointing, ATextFieldEditsWholeCharactersAndHoldsTheKeysOnlyWhileFocused) {
  Show(R"(Code: {components: {Rect: {size: [400, 90]}, TextField: {maxLength: 4, onSubmit: Note}},
                 children: {Text: {components: {Text: {}}}, Placeholder: {}}})");
  // Nothing has the focus yet, so this text is dropped.
  Send(TextInput{"no"});
  Tap("Code");
  EXPECT_TRUE(Input::IsTyping());
  for (const InputEvent& event :
       std::vector<InputEvent>{TextInput{"a鲲\nb"}, KeyInput{Key::kLeft}, KeyInput{Key::kBackspace},
                               TextInput{"海底鱼"}, KeyInput{Key::kEnter}}) {
    Send(event);
  }
  EXPECT_EQ(Heard(), "a海底b ");
  EXPECT_FALSE(stage.At("Placeholder").IsActiveSelf());
  EXPECT_FALSE(Input::IsTyping());

  Tap("Code");
  // Hiding the field must give up the keys, or they would stay with something out of sight.
  stage.At("Window").SetActive(false);
  EXPECT_FALSE(Input::IsTyping());
}

class Scrolling : public Pointing {
 protected:
  void SetUp() override {
    // The page is 3920 high in a view of 1920, so it can scroll by 2000.
    Show(R"(View: {components: {ScrollView: {}, Mask: {}, PointerEvents: {onEndDrag: {call: Note, with: dropped}}},
                   children: {Page: {components: {Rect: {anchor: TopEdge, size: [0, 3920]},
                                                  Button: {onClick: {call: Note, with: clicked}}}}}})");
    Time::SetScale(0);
  }
  float Scrolled() { return RectOf("Page").AnchoredPosition().y; }
};

TEST_F(Scrolling, AWobblyTapClicksButADragScrollsInstead) {
  Down(kMiddle);
  Up(kMiddle + 5.0f);
  EXPECT_EQ(Heard(), "clicked ");
  EXPECT_EQ(Scrolled(), 0);

  Down(kMiddle);
  Move(kMiddle + Vec2(70, 500));
  // Holding still before the release lets the speed die away, so the page stays where it was put
  // instead of coasting on.
  stage.Advance(0.5s);
  Up(kMiddle + Vec2(70, 500));
  stage.Advance(1s);
  EXPECT_EQ(Heard(), "dropped ");
  EXPECT_EQ(RectOf("Page").AnchoredPosition(), Vec2(0, 500));
  // Position 1 is the top, so 500 of 2000 gives 1 - 0.25 = 0.75.
  EXPECT_FLOAT_EQ(stage.Get<ScrollView>("View").VerticalPosition(), 0.75f);
}

TEST_F(Scrolling, AFlingCoastsUntilItIsCaught) {
  Down({540, 100});
  for (float y = 130; y <= 400; y += 30) Move({540, y});
  Up({540, 400});
  stage.Advance(0.2s);
  EXPECT_GT(Scrolled(), 500);

  Down(kMiddle);
  // Read after the press, which is what stops the page.
  const float caught = Scrolled();
  stage.Advance(0.2s);
  EXPECT_EQ(Scrolled(), caught);
}

TEST_F(Scrolling, ItGivesBeyondAnEndAndSpringsBack) {
  stage.Get<ScrollView>("View").SetVerticalPosition(-3);
  // A position below 0 is held at the bottom end, which is 2000.
  EXPECT_EQ(Scrolled(), 2000);
  Down({540, 100});
  Move({540, 1100});
  // The finger travels 1000 past the end, but the page gives way by only 100 to 300.
  EXPECT_GT(Scrolled(), 2100);
  EXPECT_LT(Scrolled(), 2300);
  Up({540, 1100});
  stage.Advance(2s);
  EXPECT_EQ(Scrolled(), 2000);
}

}  // namespace
}  // namespace fathom
