/*
 * Plays the game at random but repeatably: every choice is drawn from one seeded generator, and
 * each move reaches the game as pointer, key or clock input through the test driver. Fool draws
 * weighted moves, while FindTheWay follows lists of widgets towards a goal; both end each move in
 * AfterMove, which may type, delivers adverts that are due and then checks the save. Adverts are
 * given a fate when they are noticed, and their callbacks wait in a queue ordered by simulated
 * time. A broken rule throws from Require, and the diary kept by Note tells what led to it.
 */
#include "CarelessPlayer.h"

#include <algorithm>

#include "app/ClientApp.h"
#include "app/GameSceneManager.h"
#include "app/save/SaveLoadData.h"
#include "combat/drops/DropItemsManager.h"
#include "enemies/spawning/EnemyGeneratePattarn.h"
#include "meta/cards/CardLogicSystem.h"
#include "meta/cards/CardSaveData.h"
#include "meta/eggs/DanLogicSystem.h"
#include "meta/eggs/DanSaveData.h"
#include "meta/items/ItemSaveData.h"
#include "meta/soul/SoulPowerSaveData.h"
#include "platform/core/Time.h"
#include "platform/input/Device.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/scene/SceneGraph.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Interface.h"
#include "platform/widgets/Rect.h"
#include "platform/widgets/controls/Button.h"
#include "roles/growth/RoleLevelManager.h"
#include "roles/health/HPLogic_MainRoleFish.h"
#include "roles/player/MainRoleSceneRunningTimeInfo.h"
#include "support/Enemies.h"

namespace fathom {
namespace {

// Its fingers, beside the autopilot's.
constexpr int kFinger = 3;
// Each finger has an id of its own, so a resting press can outlast many taps made with kFinger.
constexpr int kOtherFinger = 4;
constexpr int kRestingFinger = 5;

// Counted on the simulated clock, so the speed of the machine that runs the test doesn't matter.
constexpr Seconds kPatience = 60s;
constexpr Seconds kSlowFrame = 0.1s;

bool InARun() { return GameSceneManager::kInstance()->CurrentInGameScene(); }

// False ashore, during the death and while time stands still, as on the pause screen. Fool weighs
// its moves by this, and MeetFate relies on it for a fish that isn't null.
bool FishIsSwimming() {
  const auto fish = MainRoleSceneRunningTimeInfo::MainRoleInfo();
  return InARun() && fish && !fish->Deathing && Time::Scale() > 0;
}

using Signs = std::vector<std::string>;

// Lists where to tap next, by priority: FindTheWay takes the first entry that can be tapped. It is
// read again after every move, so it need only fit the present state, and no step of the route is
// remembered.
Signs SignsToTheSea() {
  const CardLogicSystem& cards = *CardLogicSystem::kInstance();
  if (InARun()) return {"UIOnPause/Root/Panel/Resume"};
  // A mainCardID of 0 marks an empty battle slot. The dialog comes before the start button, so
  // that a question already asked is answered first.
  if (cards.FindCardCombination(cards.CurrentCardCombinaIdnex())->mainCardID != 0) {
    return {"YesOrNo/Panel/Yes", "Lobby/Root/Main/Start", "Lobby/Root/Dock/Main/Button"};
  }
  // It has put its battle card away, and needs one.
  if (!Scene::Find("Lobby/Root/Cards")) return {"Lobby/Root/Dock/Cards/Button"};
  // The highlight shows that the slot is waiting for a card, so the slot goes before any further
  // picking.
  if (Scene::Find("Page/Set/Battle/Highlight")) return {"Page/Set/Battle"};
  // This works from the back: the tile is tapped when neither action can be, and once that has
  // picked a card, the next reading finds an action to tap.
  return {"Picked/Actions/Use", "Picked/Actions/Remove", "Collection/Spare/Tile1"};
}

// One list serves both run and lobby. Pausing, giving up and returning follow one another, and the
// dock's button brings back the main tab if another one is open.
Signs SignsHome() {
  return {"UIHUD/Root/Pause", "UIOnPause/Root/Panel/GiveUp", "UISettlement/Root/Panel/Buttons/Return",
          "Lobby/Root/Dock/Main/Button"};
}

// The message is an ordinary argument, so it is put together even when the condition holds;
// whatever it calls must work in both cases.
void Require(bool holds, const std::string& otherwise) {
  if (!holds) throw std::runtime_error(otherwise);
}

// Runs after every move, so that a broken balance is caught beside the deed that caused it in the
// diary.
void CheckTheSave() {
  const cGameSaveData& save = *SaveLoadData::LiveSave();
  Require(save.PlayerGoldsNum() >= 0, "negative gold");
  Require(save.PlayerLongJingNum() >= 0, "negative crystals");
  // Crystals gathered during a run are counted apart from those in the save.
  Require(DropItemsManager::kInstance()->DropItem_Get_Longjing_Num() >= 0, "negative crystals in the run");
  Require(save.soulPowerSaveData->soulPowerValue >= 0, "negative soul power");
  for (const auto& card : save.cardSaveData->kAllSaveCardList) Require(card->CardNum >= 0, "negative cards");
  for (const auto& item : save.itemSaveData->kAllSaveItems) Require(item->itemNum >= 0, "negative items");
  Require(std::ssize(save.danSaveData->kAllGetedDan) <= DanLogicSystem::kSlots, "more eggs than nests");
  for (const auto& set : save.cardSaveData->kGoToWarCardCombinationSaveUnits) {
    for (const int card : set->AssistCardIDList) {
      // An assist card may be neither the battle card nor a repeat, but 0 is an empty slot and may
      // recur. With battle card 10001, assists {10002, 0, 0} pass, while {10002, 10002} or {10001,
      // 0} throw.
      const bool once = card != set->mainCardID && std::ranges::count(set->AssistCardIDList, card) == 1;
      Require(card == 0 || once, "a card is in the set twice");
    }
  }
}

// Relaunch compares this text before and after, so the order of eggs and cards counts as well as
// their numbers. Something added to the save is guarded over a relaunch only once it is listed
// here.
std::string Belongings() {
  const cGameSaveData& save = *SaveLoadData::LiveSave();
  std::string list = fmt::format("{} gold, {} crystals", save.PlayerGoldsNum(), save.PlayerLongJingNum());
  for (const auto& egg : save.danSaveData->kAllGetedDan) list += fmt::format(", egg {}", egg->danIniID);
  for (const auto& card : save.cardSaveData->kAllSaveCardList) {
    list += fmt::format(", {} of card {} at level {}", card->CardNum, card->CardIniID, card->CardLv);
  }
  return list;
}

/// The objects that hear presses, covered or not.
std::vector<Ref<Object>> Widgets() {
  std::vector<Ref<Object>> widgets;
  for (const Ref<Rect>& rect : Scene::FindComponents<Rect>()) {
    // The cast looks for the interface rather than a certain class, so any control that listens
    // for presses is found, new kinds included.
    const auto hears = [](const auto& component) { return dynamic_cast<const PressListener*>(component.get()); };
    if (std::ranges::any_of(rect->GetObject().Components(), hears)) widgets.emplace_back(&rect->GetObject());
  }
  return widgets;
}

/// The rows of a list are all one kind.
std::string KindOf(const Object& widget) {
  std::string path = widget.Path();
  // With digits and underscores gone, "Rows/Item_1" and "Rows/Item_12" both become "Rows/Item" and
  // share one count in tapped_.
  std::erase_if(path, [](char c) { return c == '_' || (c >= '0' && c <= '9'); });
  return path;
}

std::string WhatIsAt(Vec2 point) {
  const Ref<Graphic> hit = Global<Interface>().GraphicAt(point);
  return hit ? hit->GetObject().Path() : "nothing";
}

}  // namespace

// The autopilot and the whims start from the same seed, so this one number is enough to play a
// failure again.
CarelessPlayer::CarelessPlayer(Game& game, uint64_t seed) : game_(game), pilot_(game, seed), whims_(seed) {}

void CarelessPlayer::Relaunch(bool skipIntroduction) {
  const bool running = Scene::Current().has_value();
  // This needs the old scene, and comes before the belongings are listed because lifting a finger
  // can itself set off a button.
  if (running) LiftAllFingers();
  const std::string before = running ? Belongings() : "";
  // The queued callbacks hold adverts of the old launch, and must not be delivered to the new one.
  answers_.clear();
  game_.Restart();
  Device::SetMobile(true);
  // Two launches in three get the scripted adverts. They have to be installed before the launch
  // below.
  const bool unreliable = Dice(3) > 0;
  if (unreliable) ScriptedSDK::Install(game_);
  Note(unreliable ? "launches with unreliable adverts" : "launches");
  skipIntroduction ? game_.Launch() : game_.LaunchAsNewPlayer();
  // On the first launch nothing was running and `before` is empty, so there is nothing to compare.
  Require(!running || Belongings() == before, fmt::format("it quit with {} and came back to {}", before, Belongings()));
}

void CarelessPlayer::Fool(int moves) {
  struct Move {
    void (CarelessPlayer::*play)();
    int ashore;  // weights
    int swimming;
  };
  // The weights are relative within their column. Ashore they add up to 94, so a plain tap comes
  // up 40 times in 94; at sea they add up to 62, of which swimming has 25. The zeros matter:
  // MeetFate uses the fish without a check and must stay at 0 ashore.
  static constexpr Move kMoves[] = {{&CarelessPlayer::TapAWidget, 40, 8},  {&CarelessPlayer::TapTwice, 8, 2},
                                    {&CarelessPlayer::TapTwoAtOnce, 8, 3}, {&CarelessPlayer::TapAnywhere, 8, 4},
                                    {&CarelessPlayer::Drag, 6, 5},         {&CarelessPlayer::RestAFinger, 6, 4},
                                    {&CarelessPlayer::Dawdle, 14, 1},      {&CarelessPlayer::JumpTheClock, 3, 1},
                                    {&CarelessPlayer::SwitchApps, 1, 1},   {&CarelessPlayer::Swim, 0, 25},
                                    {&CarelessPlayer::MeetFate, 0, 8}};

  for (int i = 0; i < moves; ++i) {
    std::vector<int> weights;
    // Weighed anew for each move, since the one before may have started or ended a run.
    for (const Move& move : kMoves) weights.push_back(FishIsSwimming() ? move.swimming : move.ashore);
    (this->*kMoves[std::discrete_distribution(weights.begin(), weights.end())(whims_)].play)();
    AfterMove();
  }
}

void CarelessPlayer::GetIntoTheSea() {
  FindTheWay(
      "into the sea", [this] { return FishIsSwimming() && game_.CanSteer(); }, SignsToTheSea);
  // Being able to steer doesn't prove that the lobby was taken down, so that is checked apart.
  Require(!Scene::Find("Lobby/Root"), "the lobby is showing in a run");
}

void CarelessPlayer::GetHome() {
  constexpr std::string_view kStart = "Lobby/Root/Main/Start";  // it is dimmed while a run is about to begin
  // The order matters: Get is reached only once CanTap has found the button. A button that can be
  // reached but is dimmed doesn't count as home.
  const auto home = [&] { return !InARun() && game_.CanTap(kStart) && game_.Get<Button>(kStart).IsInteractable(); };
  FindTheWay("home", home, SignsHome);
  Require(!ClientApp::kInstance()->Paused(), "the lobby is paused");
  // Windows of a run that outlive it would lie over the lobby or take its touches. Hidden ones
  // don't count, as Find passes over them by default.
  for (const char* window : {"UIHUD", "JoyStickDetail/Background", "UIJoyOPButtons/Root", "UIGuidingMap", "UIOnPause",
                             "UIResurrection", "UISettlement"}) {
    Require(!Scene::Find(window), fmt::format("{} is showing in the lobby", window));
  }
}

void CarelessPlayer::FindTheWay(const std::string& goal, const std::function<bool()>& there, Signs (*readSigns)()) {
  LiftAllFingers();
  Note("looks for the way " + goal);
  const double deadline = game_.clock.Seconds() + kPatience.count();
  // The comma waits first and asks afterwards, so even a player who is already there lets 0.3 s
  // pass, and a goal met on the last wait still counts before the deadline is looked at.
  while (Wait(0.3s), !there()) {
    Require(game_.clock.Seconds() < deadline, "there is no way " + goal);
    const Signs signs = readSigns();
    const auto sign = std::ranges::find_if(signs, [this](const std::string& each) { return game_.CanTap(each); });
    // One time in six it strays from a sign that it could tap, which also gets it past screens
    // where the signs alone would go round in circles.
    if (sign != signs.end() && Dice(6)) {
      const bool click = Dice(3) == 0;
      Note((click ? "clicks " : "taps ") + *sign);
      click ? game_.Click(*sign, kFinger) : game_.Tap(*sign, kFinger);
    } else {
      Dice(6) ? TapAWidget() : Drag();
    }
    AfterMove();
  }
}

void CarelessPlayer::TapAWidget() {
  const Vec2 point = PickWidget();
  if (Dice(3) == 0) {
    Note("with a click");
    return game_.ClickAt(point, kFinger);
  }
  game_.PressAt(point, kFinger);
  // Holds for 0 to 3 frames, so that both hasty and slower presses occur.
  game_.Step(Dice(4));
  game_.Release(kFinger);
}

void CarelessPlayer::TapTwice() {
  // Both taps use this one point, even if the first opens something else there: the second then
  // lands on whatever has appeared.
  const Vec2 point = PickWidget();
  const int how = Dice(3);
  if (how == 2) {  // on a slow frame, both clicks arrive in one
    Note("clicks twice within a frame");
    for (int click = 0; click < 2; ++click) {
      for (const auto kind : {PointerInput::Kind::kDown, PointerInput::Kind::kUp}) {
        // Pushed straight into the input queue with no step between, so down, up, down and up are
        // all waiting when the next frame begins.
        Input::Push(PointerInput{kind, point, kFinger});
      }
    }
    game_.Step(3);  // each press has a frame of its own, and the second shares the first release's
    return;
  }
  Note(how == 0 ? "and again" : "clicks twice");
  const auto tap = how == 0 ? &Game::TapAt : &Game::ClickAt;
  (game_.*tap)(point, kFinger);
  game_.Step(Dice(3));
  (game_.*tap)(point, kFinger);
}

void CarelessPlayer::TapTwoAtOnce() {
  const Vec2 first = PickWidget();
  // One time in four both fingers land on the same widget.
  const Vec2 second = Dice(4) ? PickWidget() : first;
  Note("with two fingers at once");
  game_.PressAt(first, kFinger);
  game_.PressAt(second, kOtherFinger);
  // Queued rather than released through the driver, so that nothing here steps the game between
  // the two lifts.
  Input::Push(PointerInput{PointerInput::Kind::kUp, first, kFinger});
  game_.Release(kOtherFinger);
}

void CarelessPlayer::TapAnywhere() {
  const Vec2 point = AnyPoint();
  const bool click = Dice(2) == 0;
  // Named before the tap, which may change what lies there.
  Note((click ? "happens to click " : "happens to tap ") + WhatIsAt(point));
  click ? game_.ClickAt(point, kFinger) : game_.TapAt(point, kFinger);
}

void CarelessPlayer::Drag() {
  // A widget picked as either end of a drag counts in tapped_ just as a tapped one does.
  const Vec2 from = Dice(2) ? PickWidget() : AnyPoint();
  const Vec2 to = Dice(2) ? PickWidget() : AnyPoint();
  Note(fmt::format("drags from {} to {}", WhatIsAt(from), WhatIsAt(to)));
  game_.Drag(from, to, 0.1s, kFinger);
}

void CarelessPlayer::RestAFinger() {
  fingerRests_ = !fingerRests_;
  // The flag has been turned already: true means press now, and false means lift the finger that
  // an earlier call put down. No widget is picked for the lift.
  fingerRests_ ? game_.PressAt(PickWidget(), kRestingFinger) : game_.Release(kRestingFinger);
  Note(fingerRests_ ? "and leaves the finger there" : "lifts the resting finger");
}

void CarelessPlayer::TypeACode() {
  static constexpr const char* kCodes[] = {"fathom", "beiming", "LongGong888", "LONGGONG888", "龙宫 <color=", ""};
  const char* code = kCodes[Dice(std::size(kCodes))];
  Note(fmt::format("types \"{}\"", code));
  // Sixteen presses outnumber the longest code here, which has 11 characters, so what an earlier
  // call typed doesn't run into the new one.
  for (int i = 0; i < 16; ++i) Input::Push(KeyInput{Key::kBackspace, true});
  game_.ReleaseKey(Key::kBackspace);
  game_.Type(code);
  game_.TapKey(Key::kEnter);
}

void CarelessPlayer::Dawdle() {
  const Seconds time = 0.1s * (1 + Dice(20));
  Note(fmt::format("waits {:.1f} s", time.count()));
  Wait(time);
}

void CarelessPlayer::JumpTheClock() {
  // A jump of 26 hours changes the date at any time of day, while one of 3 hours does so only near
  // midnight. The negative ones set the clock back.
  static constexpr Seconds kJumps[] = {20s, 5min, 3h, 26h, 24h * 400, -20s, -3h, -26h, -24h * 400};
  const Seconds jump = kJumps[Dice(std::size(kJumps))];
  Note(fmt::format("moves the clock by {} s", jump.count()));
  game_.clock.ShiftWallClock(jump.count());
  game_.Step();
}

void CarelessPlayer::SwitchApps() {
  Note("switches to another app and back");
  // The order is that of a phone: touches end, the pause is announced, time passes, and the game
  // is told that it is back.
  Input::ReleaseEverything();
  Global<SceneGraph>().AnnouncePause(true);
  const Seconds away = 1s * (1 + Dice(600));
  // Advances the clock alone, so no frame runs for the 1 to 600 seconds away. Advert answers that
  // fell due meanwhile arrive together in the next AnswerAdverts.
  game_.clock.Advance(away.count());
  timeAway_ += away;
  Global<SceneGraph>().AnnouncePause(false);
  game_.Step();
}

void CarelessPlayer::Swim() {
  const Seconds time = 0.1s * (1 + Dice(20));
  Note(fmt::format("swims {:.1f} s", time.count()));
  pilot_.Play(time);
}

// Its runs are short, so what a long run would bring is brought to it.
void CarelessPlayer::MeetFate() {
  MainRoleSceneRunningTimeInfo& fish = *MainRoleSceneRunningTimeInfo::MainRoleInfo();
  RoleLevelManager& levels = *RoleLevelManager::KInstance();
  // Of seven equal chances, the shark and death have one each, being swept away two, and
  // experience the remaining three.
  switch (Dice(7)) {
    case 0:
      Note("meets a shark");
      SpawnBesideFish("Shark");
      break;
    case 1:
    case 2: {
      // Hidden areas are included, so that it can land in parts of the sea that aren't active yet.
      // There must be at least one, as Dice takes a remainder by their number.
      const auto areas = Scene::FindComponents<EnemyGeneratePattarn>(Hidden::kInclude);
      const Object& area = areas[Dice(std::ssize(areas))]->GetObject();
      Note("is swept away to " + area.Path());
      fish.GetObject().SetPosition(area.Position());
      break;
    }
    case 3:
      Note("dies");
      fish.MyHPLogic->KillMySelf();
      break;
    default: Note("fills the experience bar"); levels.AddExp(levels.CurrentRankUPExp());
  }
  game_.Step();
}

void CarelessPlayer::LiftAllFingers() {
  pilot_.HandsOff();
  // With the flag set, RestAFinger can only lift, so this never puts a finger down.
  if (fingerRests_) RestAFinger();
}

void CarelessPlayer::Wait(Seconds time) {
  // Comparing with half a frame keeps rounding from adding or dropping one: 0.3 s gives three
  // frames, though the subtractions seldom end at exactly zero.
  for (; time > kSlowFrame / 2; time -= kSlowFrame) {
    game_.Step(1, kSlowFrame);
    AnswerAdverts();
  }
}

void CarelessPlayer::AfterMove() {
  if (Input::IsTyping() && Dice(2)) TypeACode();
  AnswerAdverts();
  // Comes last, so that rewards from a typed code or an advert are checked too.
  CheckTheSave();
}

void CarelessPlayer::AnswerAdverts() {
  if (const Ref<ScriptedSDK> sdk = Scene::FindComponent<ScriptedSDK>()) {
    // The exchange empties the SDK's list as it is read, so each advert has its fate decided once.
    for (const auto& advert : std::exchange(sdk->adverts, {})) DecideTheFateOf(advert);
    sdk->outOfAdverts = Dice(8) == 0;
  }
  // Answers often share a due time, and a stable sort keeps them in the order in which they were
  // queued, such as loaded before cached.
  std::ranges::stable_sort(answers_, {}, &Answer::due);
  while (!answers_.empty() && answers_.front().due <= game_.clock.Seconds()) {
    // The callback runs from inside the queue's first element, so it must not change answers_
    // itself. Adverts that it asks for gather in the SDK's list instead.
    answers_.front().give();
    answers_.erase(answers_.begin());
  }
}

void CarelessPlayer::DecideTheFateOf(const std::shared_ptr<ScriptedSDK::Advert>& advert) {
  constexpr double kTooLate = 9;  // seconds: the game has stopped waiting
  double due = game_.clock.Seconds() + (Dice(6) ? 0 : kTooLate);
  // `due` carries over from call to call, so the answers to one advert never overtake each other.
  // Delays of 0.2, 0 and 0.6 s make them due 0.2, 0.2 and 0.8 s from now.
  const auto then = [&](std::function<void()> answer) { answers_.push_back({due += 0.2 * Dice(4), answer}); };

  const int fate = Dice(7);
  Note(fmt::format("asks for an advert, whose fate is {}", fate));
  // No answer ever comes, and the game has to get on without one.
  if (fate == 0) return;
  if (fate == 1) return then([advert] { advert->OnLoadError(40, "no fill"); });
  then([advert] { advert->OnRewardAdLoaded(); });
  then([advert] { advert->OnRewardAdCached(); });
  if (fate == 2) return then([advert] { advert->OnVideoError_Interaction(); });
  then([advert] { advert->OnAdShow_Interaction(); });
  if (fate == 3) {
    then([advert] { advert->Android_OnSkippedVideo_Interaction(); });
  } else {
    // Fate 4 plays to the end but is refused the reward; 5 and 6 are granted it.
    then([advert, fate] { advert->OnRewardAdVerify_Interaction(fate > 4, 1, "gold"); });
    then([advert] { advert->Android_OnVideoComplete_Interaction(); });
  }
  then([advert] { advert->OnAdClose_Interaction(); });
}

// Shuffles the widgets, takes the first three that can be reached and picks the one whose kind was
// touched least. Chance thus still rules, but a long list of similar rows can't take up all the
// taps.
Vec2 CarelessPlayer::PickWidget() {
  std::vector<Ref<Object>> widgets = Widgets();
  std::ranges::shuffle(widgets, whims_);
  std::vector<Ref<Object>> choice;
  for (const Ref<Object>& widget : widgets) {
    const Vec2 center = widget->Find<Rect>()->ScreenCenter();
    const Ref<Graphic> hit = Screen::Whole().Contains(center) ? Global<Interface>().GraphicAt(center) : nullptr;
    // What is hit must be the widget or something inside it; anything else means that it is
    // covered.
    if (hit && hit->GetObject().IsWithin(*widget)) choice.push_back(widget);
    if (choice.size() == 3) break;
  }
  if (choice.empty()) {
    const Vec2 point = AnyPoint();
    Note("finds only " + WhatIsAt(point));
    return point;
  }
  // A kind not seen before is entered with 0 and so wins over any that has been touched. Ties go
  // to the first, which the shuffle has made random.
  const Ref<Object> widget = std::ranges::min(choice, {}, [this](Ref<Object> each) { return tapped_[KindOf(*each)]; });
  ++tapped_[KindOf(*widget)];
  Note("touches " + widget->Path());
  return widget->Find<Rect>()->ScreenCenter();
}

// Braces evaluate from left to right, so x is always drawn before y; in a call's parentheses the
// order would be open, and a seed might play differently.
Vec2 CarelessPlayer::AnyPoint() { return Vec2{Dice(Screen::kWidth), Dice(Screen::kHeight)}; }

void CarelessPlayer::Note(const std::string& deed) {
  // Stamped with the time played, so hours in another app leave no gap in the diary.
  diary_.push_back(fmt::format("{:9.2f} {}\n", TimePlayed().count(), deed));
}

std::string CarelessPlayer::Diary() const {
  std::string text;
  for (const std::string& line : diary_) text += line;
  return text;
}

}  // namespace fathom
