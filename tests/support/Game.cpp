/*
 * Drives the whole game from its first scene through pointer, key and text events. Named widgets
 * are first checked for being reachable, then turned into screen points, and nearly all input ends
 * in `Send`, which queues one event and plays a frame. Two pieces of state outlive a call: the
 * last point of each pointer, and the pointer that holds the stick. Launching has to come before a
 * run, and a run before steering.
 */
#include "support/Game.h"

#include <utility>

#include "app/ClientApp.h"
#include "app/GameSceneManager.h"
#include "app/events/AppEvents.h"
#include "app/save/SaveLoadData.h"
#include "app/save/StuffThingData.h"
#include "meta/lobby/GameEnterUIMgr.h"
#include "meta/story/UISpecialStartShow.h"
#include "meta/tutorial/FreshGuidingSystemFishGame.h"
#include "movement/input/Joystick.h"
#include "platform/input/Device.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Interface.h"
#include "platform/widgets/Rect.h"
#include "ui/controls/UIJoyPart.h"

namespace fathom {
namespace {

// Both the place where the stick is pressed and the place where `CanSteer` looks for it.
constexpr Vec2 kThumbRest{260, 290};

}  // namespace

Game::Game(uint64_t seed) : Stage(seed) {
  // The game logs these as errors in normal play.
  for (const char* line : {"2 sleep", "2 wake up", "2"}) log.Allow(line);
}

void Game::BeReturningPlayer() {
  UISpecialStartShow::SetUsedFlag();
  // Has to be registered before start-up, as the tutorial can be marked finished only once the
  // save is loaded.
  EventManager::Register<E_LoadDataFinished>([](const E_LoadDataFinished&) {
    const int lastStep = FreshGuidingSystemFishGame::kInstance()->FinnalGuidingUnit()->iMyIniID;
    SaveLoadData::LiveSave()->stuffSaveData->SetFreshGuidingLastFinished(lastStep, 0);
  });
}

void Game::Launch() {
  BeReturningPlayer();
  StartUp();
}

void Game::LaunchAsNewPlayer() { StartUp(); }

void Game::StartUp() {
  Scene::Load(0);
  // The instance may not exist yet in the first frames, hence the null check.
  if (!AdvanceUntil([] { return ClientApp::kInstance() && ClientApp::kInstance()->InGaming(); })) {
    throw std::runtime_error("start-up did not finish");
  }
}

void Game::Relaunch() {
  // The new session has seen no press. With the old pointer kept, `Steer` would move it without
  // pressing.
  steeringWith_.reset();
  Restart();
  StartUp();
}

void Game::StartRun() {
  constexpr int kLevel = GameSceneManager::FirstSwitchSceneGameCoreSceneIndex;
  constexpr std::string_view kStartButton = "Lobby/Root/Main/Start";
  GameEnterUIMgr::Instance()->OpenSelf(GameEnterUIMgr::kMainTab);  // a test may have skipped the settlement
  if (!Scene::Find(kStartButton)) Tap("Lobby/Root/Dock/Main/Button");
  Tap(kStartButton);
  // A yes-or-no window stands between the button and the run in this case, and has to be
  // confirmed.
  if (GameEnterUIMgr::Instance()->DansPosFull()) Tap("UITipsMessage/Root/YesOrNo/Panel/Yes");
  if (!AdvanceUntil([] { return GameSceneManager::kInstance()->CurrentSceneIndex() == kLevel; })) {
    throw std::runtime_error("the run did not start");
  }
}

Vec2 Game::CenterOf(std::string_view widget) const { return At(widget).Find<Rect>()->ScreenCenter(); }

bool Game::CanTap(std::string_view widget) const { return Obstruction(widget).empty(); }

std::string Game::Obstruction(std::string_view widget) const {
  const Ref<Object> object = Scene::Find(widget);
  if (!object) return "it is not showing";
  const Vec2 center = CenterOf(widget);
  if (!Screen::Whole().Contains(center)) return "it is off the screen";
  const Ref<Graphic> topmost = Global<Interface>().GraphicAt(center);
  if (!topmost) return "nothing there catches the pointer";
  // A child such as a label on the button may be the topmost graphic, and still counts as the
  // widget.
  return topmost->GetObject().IsWithin(*object) ? "" : "it is covered by " + topmost->GetObject().Path();
}

void Game::Tap(std::string_view widget, int pointer) {
  Press(widget, pointer);
  Release(pointer);
}

void Game::TapAt(Vec2 point, int pointer) {
  PressAt(point, pointer);
  Release(pointer);
}

void Game::Click(std::string_view widget, int pointer) { ClickAt(PressPoint(widget), pointer); }

void Game::ClickAt(Vec2 point, int pointer) {
  // Pushed without a step, so that the down and the up reach the game in the same frame.
  Input::Push(PointerInput{PointerInput::Kind::kDown, pointers_[pointer] = point, pointer});
  Send(PointerInput{PointerInput::Kind::kUp, point, pointer});
  Step();  // the press has a frame of its own, and the release comes in the next
}

void Game::Press(std::string_view widget, int pointer) { PressAt(PressPoint(widget), pointer); }

Vec2 Game::PressPoint(std::string_view widget) const {
  if (const std::string reason = Obstruction(widget); !reason.empty()) {
    throw std::runtime_error(fmt::format("can't press \"{}\": {}", widget, reason));
  }
  return CenterOf(widget);
}

void Game::PressAt(Vec2 point, int pointer) {
  // The point is remembered because `Release` is given none.
  Send(PointerInput{PointerInput::Kind::kDown, pointers_[pointer] = point, pointer});
}

void Game::MoveTo(Vec2 point, int pointer) {
  Send(PointerInput{PointerInput::Kind::kMove, pointers_[pointer] = point, pointer});
}

void Game::Release(int pointer) { Send(PointerInput{PointerInput::Kind::kUp, pointers_[pointer], pointer}); }

void Game::Drag(Vec2 from, Vec2 to, Seconds time, int pointer) {
  PressAt(from, pointer);
  // Even a drag shorter than a frame makes one move. The last move has a share of 1, so it ends
  // exactly on `to`.
  const int frames = std::max(1, ToInt(time.count() / kFrame));
  for (int frame = 1; frame <= frames; ++frame) MoveTo(Lerp(from, to, static_cast<float>(frame) / frames), pointer);
  Release(pointer);
}

bool Game::CanSteer() const {
  const Ref<Graphic> hit = Global<Interface>().GraphicAt(kThumbRest);
  return hit && hit->GetObject().Find<Joystick>();
}

void Game::Steer(Vec2 direction) {
  // The stick is checked and pressed only at the first call. Later calls just move the pointer
  // that is already down, until `LetGo`.
  if (!steeringWith_) {
    if (!CanSteer()) throw std::runtime_error("the stick is hidden or covered");
    steeringWith_ = Device::IsMobile() ? kThumb : kMouse;
    PressAt(kThumbRest, *steeringWith_);
  }
  // Half the background's size is the rim: on one 300 wide, a direction of (1, 0) moves the thumb
  // 150 to the right.
  MoveTo(kThumbRest + direction * UIJoyPart::Instance()->BackGround()->Size() / 2.0f, *steeringWith_);
}

void Game::LetGo() {
  // Forgets the pointer as it lifts it, so a second call does nothing and takes no frame.
  if (const std::optional<int> pointer = std::exchange(steeringWith_, {})) Release(*pointer);
}

void Game::HoldKey(Key key) { Send(KeyInput{key, true}); }
void Game::ReleaseKey(Key key) { Send(KeyInput{key, false}); }

void Game::TapKey(Key key) {
  HoldKey(key);
  ReleaseKey(key);
}

void Game::Type(std::string text) { Send(TextInput{std::move(text)}); }

// One event costs one frame, so a tap takes two: one for the press and one for the release.
void Game::Send(InputEvent event) {
  Input::Push(std::move(event));
  Step();
}

}  // namespace fathom
