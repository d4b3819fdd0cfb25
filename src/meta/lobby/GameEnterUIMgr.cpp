/*
 * Runs the lobby: it switches tabs, shows what the save holds and starts a run. AllDataRefresh is
 * the way from the save to the screen; it waits until there is a save, then redraws the top bar,
 * the egg slots, the advert reward and the backpack. Tab changes go through OpenOneUI, which
 * prepares the screens, shows one and moves the buttons. A start goes from OnClickEnterGameScene,
 * perhaps by way of a question, to EnterGame, which closes the lobby and loads the fight. The
 * lists by tab share one index, so their order in content must agree.
 */
#include "meta/lobby/GameEnterUIMgr.h"

#include <algorithm>

#include "app/GameSceneManager.h"
#include "app/events/InterfaceEvents.h"
#include "app/events/SdkEvents.h"
#include "app/save/SaveLoadData.h"
#include "app/save/cGameSaveData.h"
#include "foundation/ContentNames.h"
#include "foundation/sound/SoundEffectsManager.h"
#include "meta/adverts/AdsRewardBase.h"
#include "meta/collection/UIBackpackInterface.h"
#include "meta/collection/UICardCenter.h"
#include "meta/collection/UICardDataShow.h"
#include "meta/eggs/DanLogicSystem.h"
#include "meta/eggs/DanNewBase.h"
#include "meta/eggs/DanSaveData.h"
#include "meta/eggs/OpenDanInterface.h"
#include "meta/soul/SoulLogicSystem.h"
#include "meta/soul/screens/UISoulRingPanel.h"
#include "meta/soul/screens/UISoulSystem.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "roles/player/MainRoleManager.h"
#include "sdk/analytics/BattleResult.h"
#include "ui/framework/StringTableManager.h"
#include "ui/waiting/UILoading.h"

namespace fathom {
namespace {

constexpr float kSaveRetrySeconds = 0.1f;
constexpr float kStartDelaySeconds = 0.4f;
constexpr int kEggSlotsFullText = 1008;
constexpr int kGoldIconsInABurst = 10;
constexpr float kAuthoredHeight = 1920;

[[maybe_unused]] const bool kTextsNeeded = StringTableManager::NeededByCode({kEggSlotsFullText}, "the lobby says");

constexpr float kTabMoveSeconds = 0.5f;
constexpr float kChosenTabScale = 1.2f;
constexpr float kChosenTabRise = 30;
constexpr float kOtherTabsGiveWay = 50;

constexpr int kCheatGold = 99999;
constexpr int kCheatCrystals = 999;

/// Null without a save, and for a save without an egg list.
const RecordList<DanSaveUnit>* HeldEggs() {
  // The result points into the save and doesn't keep it alive, so callers read it at once and
  // don't store it.
  const auto save = SaveLoadData::LiveSave();
  return save && save->danSaveData ? &save->danSaveData->kAllGetedDan : nullptr;
}

// An index past the last egg gives null too, which is how BindEggSlots empties the slots that have
// no egg.
std::shared_ptr<DanSaveUnit> HeldEgg(size_t index) {
  const auto* eggs = HeldEggs();
  return eggs && index < eggs->size() ? (*eggs)[index] : nullptr;
}

Ref<UICardCenter> CardCenter() {
  const auto tab = UIBackpackInterface::KInstance();
  return tab ? tab->uICardCenter : nullptr;
}

void ShowOnly(const std::vector<Ref<Object>>& objects, int shown) {
  // An index that matches none of them, such as -1, hides them all.
  for (int i = 0; i < std::ssize(objects); ++i) objects[i]->SetActive(i == shown);
}

void ReportRunStart() {
  E_VRLDataSubmit record{SubmitType::Game_battlemap};
  record.SubmitData["mapid"] = 1;
  record.SubmitData["battletype"] = "生存模式";
  record.SubmitData["battleresult"] = static_cast<int>(BattleResult::Start);
  EventManager::Call(record);
}

/// Asks in the tips window. The answer goes to whichever lobby there is by then.
void Ask(std::string question, void (GameEnterUIMgr::*answer)(bool)) {
  EventManager::Call(E_YesOrNoTips(std::move(question), [answer](bool yes) {
    if (const auto lobby = GameEnterUIMgr::Instance()) (*lobby.*answer)(yes);
  }));
}

}  // namespace

FATHOM_REGISTER(GameEnterUIMgr);

void GameEnterUIMgr::Describe(Schema<GameEnterUIMgr>& schema) {
  schema.Field("UIs", &GameEnterUIMgr::UIs);
  schema.Field("OpenDanInterface", &GameEnterUIMgr::OpenDanInterface);
  schema.Field("adsReward", &GameEnterUIMgr::adsReward);
  schema.Field("TOP", &GameEnterUIMgr::TOP);
  schema.Field("DownButtons", &GameEnterUIMgr::DownButtons);
  schema.Field("EnterGameButton", &GameEnterUIMgr::EnterGameButton);
  schema.Field("MyCurrency", &GameEnterUIMgr::MyCurrency);
  schema.Field("HunLiImageTra", &GameEnterUIMgr::HunLiImageTra);
  schema.Field("JinJingImageTra", &GameEnterUIMgr::JinJingImageTra);
  schema.Field("JinJingEff", &GameEnterUIMgr::JinJingEff);
  schema.Field("kAllSoulModel", &GameEnterUIMgr::kAllSoulModel);
  schema.Field("soundEffectUnits", &GameEnterUIMgr::soundEffectUnits).NotEmpty();
  schema.Field("str", &GameEnterUIMgr::str);
  schema.Field("DanChangeTime", &GameEnterUIMgr::DanChangeTime);
  schema.Operation("OpenOneUI", &GameEnterUIMgr::OpenOneUI);
  schema.Operation("OnClickEnterGameScene", &GameEnterUIMgr::OnClickEnterGameScene);
  // The cast picks the overload that takes a key's name, since content can give only text.
  schema
      .Operation("FindAndPlaySoundEffect",
                 static_cast<void (GameEnterUIMgr::*)(std::string_view)>(&GameEnterUIMgr::FindAndPlaySoundEffect))
      .Names(kLobbySound);
}

void GameEnterUIMgr::OnCreated() {
  // A lobby that comes second leaves the first one published.
  if (!Instance()) PublishInstance();
  AllDataRefresh();
  // Filled in the order of DownButtons, so that one tab index fits both lists.
  for (const Ref<Object>& button : DownButtons) TextImages.push_back(button->FindChild("TextImage"));
  danNewBases = GetObject().FindAllBelow<DanNewBase>(Hidden::kInclude);
  BuildSoundMap();
  Scene::Failed().Connect(this, [this](const SceneInfo& level) { ReturnFromBrokenLevel(level); });
}

void GameEnterUIMgr::ReturnFromBrokenLevel(const SceneInfo& level) {
  // Failures of scenes that aren't fights are left alone. After a failed fight the lobby is
  // hidden, because EnterGame closed it, so OpenSelf brings it back on the main tab.
  if (!GameSceneManager::IfIndexForGameFight(level.index)) return;
  OpenSelf(kMainTab);
  GameSceneManager::kInstance()->LoadDstSceneAsync(GameSceneManager::MiddleSceneIndex);
}

void GameEnterUIMgr::OnFrameUpdate() {
  // Space has to go down in this very frame, so keeping all three keys held pays out once, not on
  // each frame.
  if (!Input::IsHeld(Key::kL) || !Input::IsHeld(Key::kF) || !Input::WentDown(Key::kSpace)) return;
  const auto save = SaveLoadData::LiveSave();
  if (!save) return;
  save->PlayerGoldsDataChange(kCheatGold);
  save->PlayerLongJingDataChange(kCheatCrystals);
  AllDataRefresh();
}

void GameEnterUIMgr::OpenSelf(int tab) {
  if (!GetObject().IsActiveSelf()) {
    // The tab is set up while the lobby is still hidden, so the former tab isn't seen first.
    OpenOneUI(tab);
    GetObject().SetActive(true);
  }
  AllDataRefresh();
}

void GameEnterUIMgr::OpenOneUI(int tab) {
  PrepareScreensFor(tab);
  ShowOnly(UIs, tab);
  // The other tabs leave the buttons as they stand, with the last of these two still raised.
  if (tab == kCardTab || tab == kMainTab) RaiseTabButton(tab);
}

void GameEnterUIMgr::PrepareScreensFor(int tab) {
  // The egg tab doesn't write itself here, so UIIndex still names the tab that was opened before
  // it.
  if (tab != kEggOpeningTab && OpenDanInterface) OpenDanInterface->UIIndex = tab;
  if (const auto track = UISoulSystem::Instance(); track && tab == kSoulTrackTab) track->OpenSoulSystemPanel();
  // The soul ring belongs to the main tab alone, so any other tab closes it.
  if (const auto ring = UISoulRingPanel::Instance()) tab == kMainTab ? ring->OpenSelf() : ring->CloseUISoulRing();
}

void GameEnterUIMgr::RaiseTabButton(int tab) {
  ShowOnly(TextImages, tab);
  // The former move has to end first, or two sequences would pull the same buttons to different
  // places.
  tabButtonsMoving_.Kill();
  const SequenceHandle moves = Tween::Sequence(this);
  for (int i = 0; i < std::ssize(DownButtons); ++i) {
    const float aside = i < tab ? -kOtherTabsGiveWay : kOtherTabsGiveWay;
    // For tab 1 of three buttons, button 0 goes 50 to the left, button 1 rises by 30, and button 2
    // goes 50 to the right. The places are fixed, not added to the present ones, so repeated
    // changes don't drift.
    const Vec3 place = i == tab ? kUp * kChosenTabRise : kRight * aside;
    moves.With(Tween::Scale(*DownButtons[i], i == tab ? kChosenTabScale : 1.0f, kTabMoveSeconds));
    moves.With(Tween::MoveLocal(*DownButtons[i], place, kTabMoveSeconds));
  }
  tabButtonsMoving_ = moves;
}

void GameEnterUIMgr::AllDataRefresh() {
  if (!SaveLoadData::LiveSave()) {
    // Tries again every 0.1 seconds until a save is there; nothing is drawn before that.
    After(kSaveRetrySeconds, [this] { AllDataRefresh(); });
    return;
  }
  RefreshTop();
  // A save without an egg list still gets its top bar, but the eggs, advert and backpack are left
  // alone.
  if (!HeldEggs()) return;
  BindEggSlots();
  RefreshAds();
  UIBackpackInterface::Refresh();
}

void GameEnterUIMgr::RefreshTop() {
  const auto save = SaveLoadData::LiveSave();
  if (!save) return;
  const auto soul = SoulLogicSystem::kInstance();
  // The order has to match the texts in MyCurrency. Without the soul system its amount shows as 0.
  const int amounts[] = {save->PlayerLongJingNum(), save->PlayerGoldsNum(), soul ? soul->CurrentSoulPowerValue() : 0};
  // Stops at the shorter list, so a bar with two texts shows crystals and gold only.
  for (size_t i = 0; i < std::min(std::size(amounts), MyCurrency.size()); ++i) {
    MyCurrency[i]->SetText(std::to_string(amounts[i]));
  }
}

void GameEnterUIMgr::BindEggSlots() {
  for (size_t i = 0; i < danNewBases.size(); ++i) {
    danNewBases[i]->danSaveUnit = HeldEgg(i);
    danNewBases[i]->DataRefresh();
  }
}

void GameEnterUIMgr::RefreshAds() {
  if (adsReward) adsReward->DataRefresh();
}

// The eggs lie in the list without gaps by index, so an egg at the last slot's index means that
// the slots before it are taken too.
bool GameEnterUIMgr::DansPosFull() const { return HeldEgg(DanLogicSystem::kSlots - 1) != nullptr; }

void GameEnterUIMgr::OnClickEnterGameScene() {
  FindAndPlaySoundEffect(SoundEffectDreb::H);
  // With full slots the player is asked first, and a yes goes to EnterGame without the delay
  // below.
  if (DansPosFull()) return Ask(StringTableManager::SGetStringBySID(kEggSlotsFullText), &GameEnterUIMgr::EnterGame);

  // The button is locked for the 0.4 seconds of waiting, so a second tap can't start a second run.
  EnterGameButton->SetInteractable(false);
  After(kStartDelaySeconds, [this] {
    EnterGameButton->SetInteractable(true);
    EnterGame(true);
  });
}

void GameEnterUIMgr::EnterGame(bool yes) {
  if (!yes) return;
  // This comes before the lobby closes or the start is reported, so a failure leaves the player in
  // the lobby, with a question whose yes leads to the card tab.
  if (!MainRoleManager::KInstance()->SetShouldActivatedMainPlyer()) {
    Ask(str, &GameEnterUIMgr::OpenCardInterface);
    return Log::Error("如果主角卡是装备了的，那么你预制都没有,让我怎么进");
  }
  CloseSelf();
  ReportRunStart();
  // The loading screen goes up before the scene is asked for, so that it covers the change.
  UILoading::Instance()->OpenSelf();
  GameSceneManager::kInstance()->LoadDstSceneAsync(GameSceneManager::FirstSwitchSceneGameCoreSceneIndex);
}

void GameEnterUIMgr::OpenCardInterface(bool yes) {
  if (yes) OpenOneUI(kCardTab);
}

void GameEnterUIMgr::BuildSoundMap() {
  for (size_t i = 0; i < soundEffectUnits.size(); ++i) {
    const std::optional<SoundEffectUnit>& row = soundEffectUnits[i];
    // An empty row is logged and passed over. A second row for a key ends the build: the first
    // row's sound stays, and the rows after the repeat aren't read.
    if (!row) {
      Log::Error("索引为{}的音效为null", i);
    } else if (!soundEffectDictionary.emplace(row->SoundEffectDreb, row->SoundEffectName).second) {
      return Log::Error("音效类型重复");
    }
  }
}

void GameEnterUIMgr::FindAndPlaySoundEffect(SoundEffectDreb key) {
  const auto sound = soundEffectDictionary.find(key);
  // A key without a row plays nothing and leaves a note in the log.
  if (sound == soundEffectDictionary.end()) return Log::Info("未找到音效类型：{}", key);
  SoundEffectsManager::PlayInterfaceSound(sound->second, GetObject().Position());
}

void GameEnterUIMgr::FindAndPlaySoundEffect(std::string_view keyName) {
  // The name has to be that of an enum value; text that doesn't parse is logged and nothing plays.
  if (const auto key = ParseEnum<SoundEffectDreb>(keyName)) return FindAndPlaySoundEffect(*key);
  Log::Info("未找到音效类型：{}", keyName);
}

void GameEnterUIMgr::ChangeSoulModel(int soulLv) {
  // Level 7 with five models gives min(7, 5) - 1 = 4, the last one. A level of 0 or below leaves
  // the present model showing.
  if (soulLv > 0) ShowOnly(kAllSoulModel, std::min<int>(soulLv, std::ssize(kAllSoulModel)) - 1);
}

void GameEnterUIMgr::JinJingEffMove() {
  for (int i = 0; i < kGoldIconsInABurst; ++i) {
    Object& icon = IdleGoldIcon();
    icon.SetPosition(JinJingEff->Position());
    // Set active before the next turn, so that the search for an idle icon passes over this one
    // and finds another.
    icon.SetActive(true);
  }
}

Object& GameEnterUIMgr::IdleGoldIcon() {
  const auto idle = std::ranges::find_if(jinJingEffList, [](const Ref<Object>& icon) { return !icon->IsActive(); });
  // Idle icons are used again, and a clone is made only when none is left. The reference is to the
  // icon itself, not to its place in the list, so it stays good when the list grows.
  return idle != jinJingEffList.end() ? **idle : *jinJingEffList.emplace_back(JinJingEff->Clone(JinJingEff->Parent()));
}

bool GameEnterUIMgr::ExistAtLeastOneCardForSwitch() const {
  const auto center = CardCenter();
  // Looks at the first tile only, which is enough as long as cards fill the tiles from the front.
  return center && !center->uINotEquipCardDataShows.empty() && center->uINotEquipCardDataShows.front()->CardRunningInfo;
}

// Turns a height drawn for a screen of 1920 into the real one: 480 becomes a quarter of
// Screen::kHeight.
void GameEnterUIMgr::SetUICardCenterMoveY(float y) { CardCenter()->MoveY = y / kAuthoredHeight * Screen::kHeight; }

bool GameEnterUIMgr::TheFirstDanIsOpen() const {
  const auto egg = HeldEgg(0);
  return egg && !egg->bStartIncubation;
}

bool GameEnterUIMgr::TheFirstDanIsOpenAndEgging() const {
  const auto egg = HeldEgg(0);
  return egg && egg->bStartIncubation;
}

bool GameEnterUIMgr::TheFirstDanIsInDetail() const { return !danNewBases.empty() && danNewBases.front()->IsInDetail(); }

bool GameEnterUIMgr::ADanIsEgging() const {
  // Both parts are needed: an egg whose time has run out has started but no longer counts.
  return std::ranges::any_of(
      danNewBases, [](const Ref<DanNewBase>& slot) { return slot->HasStarted() && slot->MyResidueTime() > 0; });
}

bool GameEnterUIMgr::TheFirstDanIsOpenAndEggingFinished(float withinSeconds) const {
  // With withinSeconds at 5, an egg with 4 seconds left passes and one with 6 doesn't; 0 asks for
  // the time to be up.
  return !danNewBases.empty() && static_cast<float>(danNewBases.front()->MyResidueTime()) <= withinSeconds;
}

}  // namespace fathom
