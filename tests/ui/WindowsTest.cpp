/*
 * Checks the window framework, the widgets built on it and the lookup services. Most tests spawn
 * just the pieces they need from inline YAML, with ProbeWindow as the window under test; those
 * that depend on shipped services launch the whole game. Sounds are observed on the event bus, and
 * only after SpawnServices has registered for them. Expected error lines must be claimed with
 * TakeErrors, since the log check fails a test that leaves some over.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/GameSceneManager.h"
#include "app/events/AppEvents.h"
#include "app/events/SoundEvents.h"
#include "platform/content/Schema.h"
#include "platform/content/Templates.h"
#include "platform/input/Screen.h"
#include "platform/render/Texture.h"
#include "platform/tween/TweenPlayer.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/controls/Toggle.h"
#include "support/Game.h"
#include "ui/framework/StringTableManager.h"
#include "ui/framework/UIFunctionManager.h"
#include "ui/parts/PageView.h"
#include "ui/waiting/UILoading.h"

namespace fathom {
namespace {

using testing::ElementsAre;

// Subscribes when it is created and not when it is opened, so its count also shows what a closed
// window hears.
class ProbeWindow : public UISystemBase<ProbeWindow> {
 public:
  int pausesHeard = 0;

 private:
  void OnCreated() override {
    UIWindow::OnCreated();
    AddRegeistID<E_OnPause>([this] { ++pausesHeard; });
  }
};
// Lets the YAML below name the class as a component.
FATHOM_REGISTER(ProbeWindow);

class Windows : public testing::Test {
 protected:
  // The camera stands at height 960 and sees 960 up and down, so it covers heights 0 to 1920 and
  // world units match screen points.
  void SpawnServices(const std::string& fields = "{kAllTexICON: [art/ui/ring]}") {
    game.Spawn(
        "children:\n  UICamera: {position: [540, 960, -2000], components: {Camera: {orthographic: true, "
        "halfHeight: 960, near: 0, far: 4000}}}\n  Services: {components: {UIFunctionManager: " +
        fields + "}}");
    EventManager::Register<E_PlaySingleSoundEffect>([this](const auto& event) { sounds.push_back(event.kName); });
  }

  // The fields go to the ProbeWindow component and the widgets become children of Root. Both are
  // pasted into flow YAML, so they must be complete maps in braces. The doubled braces are fmt's
  // way to write single ones.
  ProbeWindow& SpawnWindow(const std::string& fields, const std::string& widgets = "{}") {
    return *game.Spawn(fmt::format("base: templates/ui/window\nname: Probe\ncomponents: {{ProbeWindow: {}}}\n"
                                   "children: {{Root: {{children: {}}}}}",
                                   fields, widgets))
                ->Find<ProbeWindow>();
  }

  // Declared before the game and so destroyed after it: a sound sent while the engine shuts down
  // still finds the list.
  std::vector<std::string> sounds;
  Game game;
};

TEST_F(Windows, AClosedWindowHearsTheBusAndRestsItsTweens) {
  SpawnServices();
  ProbeWindow& window =
      SpawnWindow("{bAwakeThenShut: true, kSoundEffectWhenOnEnable: in, kSoundEffectWhenOnDisable: out}",
                  "{Bob: {components: {TweenPlayer: {to: [0, 9, 0], passes: -1}}}}");
  const TweenPlayer& bob = game.Get<TweenPlayer>("Bob");
  // The window shuts itself after waking, and must do so silently, because the sounds checked
  // below are just those of one opening and one closing.
  EXPECT_FALSE(window.SelfActived());

  window.OpenSelf();
  game.Step();
  EXPECT_TRUE(bob.IsPlaying());

  window.CloseSelf();
  // Sent after the closing, so the single pause counted proves that a closed window still listens.
  EventManager::Call(E_OnPause{});
  EXPECT_FALSE(bob.IsPlaying());
  EXPECT_EQ(window.pausesHeard, 1);
  EXPECT_THAT(sounds, ElementsAre("in", "out"));

  EXPECT_FALSE(window.OpeningOrOpen());
  // Switches the object directly, past OpenSelf and CloseSelf. Activation sets the state, but
  // deactivation doesn't clear it as CloseSelf did above.
  window.GetObject().SetActive(true);
  EXPECT_TRUE(window.OpeningOrOpen());
  window.GetObject().SetActive(false);
  EXPECT_TRUE(window.OpeningOrOpen()) << "it latches";
}

TEST_F(Windows, TheRootKeepsClearOfTheNotchOverAMaskedBackground) {
  // The safe area starts at 40 and is 1820 high, so it ends at 1860 and leaves 60 free at the top
  // of a 1920 screen.
  Screen::SetSafeArea({{0, 40}, {1080, 1820}});
  const ProbeWindow& window = SpawnWindow("{bNeedPureColorBG: true, bPureColorBGNeedBeMasked: true}");

  EXPECT_EQ(game.Get<Rect>("Probe/Root").Size(), Vec2(1080, 1820));
  // Centred at 1870 and 100 high, the bar spans 1820 to 1920, which covers the free 60 and
  // overlaps the safe area a little.
  EXPECT_EQ(game.CenterOf("Probe/TopBlack"), Vec2(540, 1870));
  EXPECT_EQ(game.Get<Rect>("Probe/TopBlack").Size(), Vec2(1080, 100));
  EXPECT_EQ(window.MyPureColorBackGround()->GetObject().Parent(), window.GetObject().Child(0));
  // The background is centred on the full screen, at 960, and not on the safe area, whose middle
  // is 40 + 910 = 950.
  EXPECT_EQ(game.CenterOf("Probe/PureBGMask/PureColorBackGround"), Vec2(540, 960));
}

TEST_F(Windows, TheFirstSingletonKeepsItsPlaceThroughSceneLoads) {
  // Held as Refs, because the scene load destroys the second window and a Ref can be asked whether
  // its object is still there.
  const Ref<ProbeWindow> first = &SpawnWindow("{bSingletonThis: true}");
  const Ref<ProbeWindow> second = &SpawnWindow("{bSingletonThis: true, bNeedPureColorBG: true}");
  EXPECT_EQ(game.log.TakeErrors("repeat T:"), 1);
  // The second window asked for a background and got none, so a repeated singleton is turned away
  // before that part of its set-up.
  EXPECT_FALSE(second->MyPureColorBackGround());

  game.Play("Empty: {}");
  EXPECT_FALSE(second);
  EXPECT_TRUE(first && ProbeWindow::Instance() == first);
}

TEST_F(Windows, AKitButtonClicksEvenWhenItClosesItsWindow) {
  SpawnServices();
  const ProbeWindow& window =
      SpawnWindow("{}",
                  "{Pay: {base: templates/ui/kit/button_gold, components: {Button: {onClick: CloseSelf}}}, "
                  "Dead: {base: templates/ui/kit/button, components: {Rect: {at: [0, 300]}, "
                  "Button: {interactable: false}}}}");
  game.Step();

  game.Tap("Dead");
  game.Tap("Pay");
  EXPECT_FALSE(window.SelfActived());
  // One click in all: the disabled button stays silent, and the gold one sounds although its
  // window closes in the same tap.
  EXPECT_THAT(sounds, ElementsAre("ui_upclick"));
}

TEST_F(Windows, PagesSnapToTheNearerAndTellTheirToggles) {
  game.Spawn(R"(
components: {Canvas: {}, ToggleGroup: {}}
children:
  One: {components: {Rect: {size: [9, 9]}, Toggle: {on: true}}}
  Two: {components: {Rect: {size: [9, 9]}, Toggle: {}}}
  Pages:
    components:
      ScrollView: {horizontal: true, vertical: false}
      PageView: {ToggleOne: ../One, ToggleTwo: ../Two}
    children:
      Content: {components: {Rect: {anchor: Left, size: [2160, 900]}}, children: {First: {}, Second: {}}}
)");
  // The content is two pages of 1080, so the turning point is 540: a drag of 400 falls back and
  // one of 700 turns the page. The rows build on each other; the third starts on page 1, where the
  // second ended.
  for (const auto& [dragged, page] : {std::pair{400, 0}, {700, 1}, {-400, 1}, {-700, 0}}) {
    game.Drag({540 + dragged / 2, 300}, {540 - dragged / 2, 300});
    game.Advance(0.3s);
    EXPECT_NEAR(game.Get<ScrollView>("Pages").HorizontalPosition(), page, 1e-3) << dragged;
    EXPECT_EQ(game.Get<Toggle>("Two").IsOn(), page == 1) << dragged;
  }
}

TEST_F(Windows, OfTwoSpritesOrStringsOfOneNameTheFirstStays) {
  // Asked before a string table exists, which must not fail.
  EXPECT_EQ(StringTableManager::SGetStringBySID(1), "");
  // Two paths end in the same name, with a null between them. The null must be passed over without
  // an error of its own, or the log check would fail the test.
  SpawnServices("{kAllTexICON: [art/ui/ring, null, art/fx/ring]}");
  game.Spawn("components: {StringTableManager: {kAllString: [{iSID: 1, kDstString: a}, {iSID: 1, kDstString: b}]}}");

  EXPECT_EQ(game.log.TakeErrors("贴图资源重名:ring"), 1);
  EXPECT_EQ(game.log.TakeErrors("重复 OnInitStringDicFromSrc ：1"), 1);
  EXPECT_EQ(UIFunctionManager::kInstance()->GetTexICON("ring")->Path(), "art/ui/ring");
  EXPECT_EQ(StringTableManager::SGetStringBySID(1), "a");
  EXPECT_EQ(StringTableManager::SGetStringBySID(2), "");
  EXPECT_EQ(StringTableManager::SGetChineseNumberByNumber(9), "九");
  EXPECT_EQ(StringTableManager::SGetChineseNumberByNumber(10), "");
}

TEST_F(Windows, EveryNumberedSpriteShipsAndNoOtherNumberHasOne) {
  game.Launch();
  using Services = UIFunctionManager;
  // Pairs each getter with its first and last number. The loop goes one beyond both ends, so for 1
  // to 9 it tries 0 to 10 and expects no sprite for 0 and 10.
  for (const auto& [get, first, last] : {std::tuple{&Services::GetQualityFrame, 0, 3},
                                         {&Services::GetQualityBg, 0, 3},
                                         {&Services::GetQualityIcon, 0, 4},
                                         {&Services::GetRankIcon, 1, 9},
                                         {&Services::GetDanIcon, 0, 4}}) {
    for (int n = first - 1; n <= last + 1; ++n) {
      EXPECT_EQ(bool((*Services::kInstance().*get)(n)), n >= first && n <= last) << n << " up to " << last;
    }
  }
}

// An error logged while loading fails the test through the log check; the test for emptiness makes
// sure that something was loaded at all.
TEST_F(Windows, EveryPieceOfTheKitLoads) { EXPECT_FALSE(LoadTemplates("templates/ui/kit").empty()); }

TEST_F(Windows, TheLoadingScreenClosesAtOnceAndRunsItsActionWhenDue) {
  game.Launch();
  UILoading& loading = *UILoading::Instance();
  std::vector<int> ran;
  const auto note = [&](int scene) { ran.push_back(scene); };

  // Asks for scene 2 with the action due after 2 s.
  loading.SetAutoShowLoadingAndThenCloseIt(2, 2, note, true);
  game.Advance(0.5s);
  // Three characters are two digits and the percent sign, so the progress is neither at its start
  // nor at 100%.
  EXPECT_EQ(game.Get<Text>("UILoading/Root/PerTxt").GetText().size(), 3u) << "part of the way";
  GameSceneManager::kInstance()->LoadDstSceneAsync(2);
  game.Advance(1.5s);
  // At 2.0 s the screen has already closed, but the action hasn't run; it follows within the next
  // 0.2 s.
  EXPECT_FALSE(loading.SelfActived());
  EXPECT_THAT(ran, ElementsAre());
  game.Advance(0.2s);
  EXPECT_THAT(ran, ElementsAre(2));
  // The window is closed by now; the text can still be read because the lookup falls back to
  // hidden objects.
  EXPECT_EQ(game.Get<Text>("UILoading/Root/PerTxt").GetText(), "100%");

  // Another scene disarms it.
  loading.SetAutoShowLoadingAndThenCloseIt(0.1f, 3, note, false);
  // The action was waiting for scene 3. Once 2 has arrived instead, even the arrival of 3 no
  // longer runs it, though the wait of 1 s is far longer than its delay of 0.1 s.
  loading.OnGameLevelLoaded(2);
  loading.OnGameLevelLoaded(3);
  game.Advance(1s);
  EXPECT_THAT(ran, ElementsAre(2));
}

}  // namespace
}  // namespace fathom
