/*
 * Settles a run once its fish is given up, then stages the spoils. The egg, the count of runs and
 * the drops are dealt with as soon as the answer arrives, and only the window waits. One tween
 * sequence then leads from the egg's flight through the realm icons and reward cells to the
 * buttons. Skipping kills the tweens and sets the end state directly. Two flags guard this:
 * settled_ holds until the next level has loaded, and jumpOver is set once the buttons are out.
 */
#include "ui/settlement/UISettlement.h"

#include <algorithm>
#include <utility>

#include "app/GameSceneManager.h"
#include "app/events/AppEvents.h"
#include "app/events/MainRoleEvents.h"
#include "app/save/SaveLoadData.h"
#include "combat/drops/DropItemsManager.h"
#include "foundation/ContentNames.h"
#include "foundation/utilities/UT_Helper.Delays.h"
#include "meta/eggs/DanLogicSystem.h"
#include "meta/lobby/GameEnterUIMgr.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "roles/growth/RoleLevelManager.h"
#include "sdk/VarunelSDKContents.h"
#include "ui/framework/NamedSprite.h"
#include "ui/settlement/UISettlementItem.h"
#include "ui/waiting/UILoadingMask.h"

namespace fathom {
namespace {

// Seconds of game time.
constexpr float kFlightTime = 2;
// Counted from the launch, so the egg has been down for 0.3 seconds when the level steps begin.
constexpr float kLaunchToLevels = 2.3f;
constexpr float kLevelsToRewards = 0.2f;
constexpr float kRewardsToButtons = 0.3f;

constexpr int kEggPictures = 5;  // Icon_Dan01 to Icon_Dan05, and Icon_Dan00 for any other quality or none
constexpr std::string_view kEggPicture = "Icon_Dan0{}";
constexpr std::string_view kGoldIcon = "gold";
constexpr std::string_view kCrystalIcon = "crystal";

// ChangeDanPicture puts these names together at run time, so no schema field lists them.
[[maybe_unused]] const bool kNamesNeeded =
    Names::NeededByCode(kSprite, Names::Numbered(kEggPicture, 0, kEggPictures), "the spoils screen shows");

/// A realm that has no icon borrows the first one's.
Ref<Texture> BadgeOfRealm(int realm) {
  const UIFunctionManager& pictures = *UIFunctionManager::kInstance();
  const Ref<Texture> icon = pictures.GetRankIcon(realm);
  return icon ? icon : pictures.GetRankIcon(1);
}

/// Money that came as a reward, and not as a drop, names no icon.
std::string_view IconOf(const DropItem_Get& money, std::string_view usual) {
  return money.dropItemIconName.empty() ? usual : money.dropItemIconName;
}

}  // namespace

FATHOM_REGISTER(UISettlement);

void UISettlement::Describe(Schema<UISettlement>& schema) {
  schema.Base<UIWindow>();
  schema.Field("DanTimes", &UISettlement::DanTimes);
  schema.Field("DanRare", &UISettlement::DanRare);
  schema.Field("GoldRatio", &UISettlement::GoldRatio);
  schema.Field("Dan", &UISettlement::Dan);
  schema.Field("DanRankImage", &UISettlement::DanRankImage);
  schema.Field("rankImage", &UISettlement::rankImage);
  schema.Field("DanLevelUpEff", &UISettlement::DanLevelUpEff);
  schema.Field("DanStartEff", &UISettlement::DanStartEff);
  schema.Field("EndTransform", &UISettlement::EndTransform);
  schema.Field("StartTransform", &UISettlement::StartTransform);
  schema.Field("DropItemPanel", &UISettlement::DropItemPanel);
  schema.Field("EmptyObj", &UISettlement::EmptyObj);
  schema.Field("Buttons", &UISettlement::Buttons);
  schema.Field("DoubleBtn", &UISettlement::DoubleBtn);
  schema.Field("SettlementPanelActiveDelay", &UISettlement::SettlementPanelActiveDelay);
  schema.Field("RankIconNameList", &UISettlement::RankIconNameList).Names(kSprite);
  schema.Field("StartDelay", &UISettlement::StartDelay);
  schema.Field("DefaultDelay", &UISettlement::DefaultDelay);
  schema.Field("MaxDelay", &UISettlement::MaxDelay);
  schema.Field("NumberDelay", &UISettlement::NumberDelay);
  schema.Operation("OnClickJumpOver", &UISettlement::OnClickJumpOver);
  schema.Operation("JumpSettlementShow", &UISettlement::JumpSettlementShow);
  schema.Operation("DoubleGoldClick", &UISettlement::DoubleGoldClick);
  schema.Operation("OnClickReturn", &UISettlement::OnClickReturn);
  schema.Operation("OnClickTransmigrate", &UISettlement::OnClickTransmigrate);
}

void UISettlement::OnCreated() {
  UIWindow::OnCreated();
  AddRegeistID(&UISettlement::OnMainRoleFishOnDeath);
  AddRegeistID<E_LoadedGameLevelSuccessful>(&UISettlement::OnSceneLoaded);
  // The order of the children is the order in which rewards fill the cells. Children without the
  // component are passed over.
  for (const Ref<Object>& child : DropItemPanel->Children()) {
    if (const Ref<UISettlementItem> cell = child->Find<UISettlementItem>()) dropItemList.push_back(cell);
  }
  OnInitData();
  ResetDanInfo();
}

void UISettlement::OnMainRoleFishOnDeath(const E_MainRoleFishReLiveOrDeath& answer) {
  if (answer.ReLiveOrDeath || !GameSceneManager::kInstance()->CurrentInGameScene()) return;
  // A second refusal in the same run must not award another egg. The flag is set only after the
  // checks above, so a revival does not use it up.
  if (std::exchange(settled_, true)) return;

  // The egg comes before the count, because AwardEgg looks at the number of earlier runs. Counting
  // first would end the beginner's eggs one run early.
  currDan = AwardEgg();
  if (const auto save = SaveLoadData::LiveSave()) save->AddPlayerEnterSettlementCount();
  if (currDan) Log::Warning("得到一个蛋{}", currDan->danIniID);
  // Done now and not when the window opens, so that the drops do not depend on the show being
  // watched.
  DropItemsManager::kInstance()->AddDropItemToOutsideBagPack();

  const auto open = [this] {
    MainDanShow(currDan);
    OpenSelf();
  };
  // Senders use a delay of -1, which counts as 0 here and leaves just the panel's own delay.
  opening_ = UT_Helper::SequenceSingleOP(this, open, SettlementPanelActiveDelay + std::max(answer.Delay, 0.0f));
}

const DanDataUnit* UISettlement::AwardEgg() const {
  DanLogicSystem& eggs = *DanLogicSystem::Instance();
  // MainRoleRank counts from 0, as its use as a list index in SetRankImage shows, while the eggs
  // are asked for with one more.
  const int rank = RoleLevelManager::KInstance()->MainRoleRank() + 1;
  const auto save = SaveLoadData::LiveSave();
  // With DanTimes at 3, the runs that find a count of 0, 1 or 2 get an egg of the set rarity, and
  // the fourth gets an ordinary draw. Without a save the count is taken as 0.
  const bool beginner = DanTimes > static_cast<float>(save ? save->PlayerEnterSettlementCount() : 0);
  return beginner ? eggs.GetAnPointDan(rank, static_cast<int>(DanRare)) : eggs.GetAnDan(rank);
}

void UISettlement::OnSceneLoaded() {
  settled_ = false;
  // A window still waiting to open would otherwise appear over the new level.
  opening_.Kill();
  StopShow();
  CloseSelf();
}

void UISettlement::OnInitData() {
  for (const Ref<UISettlementItem>& cell : dropItemList) cell->CloseItem();
  jumpOver = false;
}

void UISettlement::ResetDanInfo() {
  // A flight still running would move the egg away from the start position set below.
  StopShow();
  Object& egg = Dan->GetObject();
  Object& badge = DanRankImage->GetObject();
  egg.SetPosition(StartTransform->Position());
  // The picture is switched apart from its object: FlyEggIn activates the object, but the picture
  // stays hidden until LandEgg.
  Dan->SetEnabled(false);
  // The parents of the badge and of the reward panel are in the list because ShowBadge and
  // DropItemShow switch them on.
  const Ref<Object> parts[] = {&egg,    DanLevelUpEff, DanStartEff, &rankImage->GetObject(), &badge, badge.Parent(),
                               Buttons, DoubleBtn,     EmptyObj,    DropItemPanel->Parent()};
  for (const Ref<Object>& part : parts) part->SetActive(false);
}

void UISettlement::StopShow() {
  // The flight and the counting gold run beside the sequence, so killing the sequence alone would
  // leave them going.
  for (const TweenHandle& tween : {levelSequence, eggFlight_, NumberSequence}) tween.Kill();
}

void UISettlement::MainDanShow(const DanDataUnit* egg) {
  currDan = egg;
  OnInitData();
  ResetDanInfo();
  // Quality counts from 0 and the pictures from 1, so quality 0 shows picture 1. Picture 0 is left
  // for no egg.
  ChangeDanPicture(currDan ? static_cast<int>(currDan->danQuality) + 1 : 0);
  DanLevelUpControl(currDan ? currDan->DanLv : 0);
}

void UISettlement::ChangeDanPicture(int picture) {
  SetNamedSprite(*Dan, fmt::format(fmt::runtime(kEggPicture), picture >= 1 && picture <= kEggPictures ? picture : 0));
}

void UISettlement::DanLevelUpControl(int levels) {
  index = 1;
  const SequenceHandle show = Tween::Sequence(this).Wait(StartDelay).Call([this] { FlyEggIn(); }).Wait(kLaunchToLevels);
  // With no levels to step through, the rank that the fish reached is shown instead.
  if (levels == 0) show.Call([this] { SetRankImage(); });
  for (int level = 0; level < levels; ++level) {
    // The steps together take at most MaxDelay. With a default of 0.5 and a maximum of 3, four
    // levels keep 0.5 each, while twelve are shortened to 0.25.
    show.Wait(std::min(DefaultDelay, MaxDelay / static_cast<float>(levels))).Call([this] { ChangeDanLvIcon(); });
  }
  // The rewards are appended to the same sequence, so they wait for the last level step.
  RewardSHow(show);
  levelSequence = show;
}

void UISettlement::FlyEggIn() {
  Dan->GetObject().SetActive(true);
  DanStartEff->SetActive(true);
  PlayLobbySound(SoundEffectDreb::L);
  eggFlight_ = Tween::MoveLocalY(Dan->GetObject(), EndTransform->LocalPosition().y, kFlightTime);
  eggFlight_.OnComplete(this, [this] { LandEgg(); });
}

void UISettlement::LandEgg() {
  // A skip can come before FlyEggIn has run, so the object is activated here too. The position is
  // then set outright, wherever the flight had got to.
  Dan->GetObject().SetActive(true);
  Dan->GetObject().SetPosition(EndTransform->Position());
  Dan->SetEnabled(true);
  DanStartEff->SetActive(false);
}

void UISettlement::ChangeDanLvIcon() {
  // The index starts at 1 and the list at 0. A level without a name or sprite keeps the picture
  // that is already there.
  if (index <= std::ssize(RankIconNameList) && SetNamedSprite(*rankImage, RankIconNameList[index - 1])) {
    rankImage->GetObject().SetActive(true);
  }
  // The index moves on only here, after the lookup above has used it, so both pictures belong to
  // the same level.
  ShowBadge(BadgeOfRealm(index++));
  PlayLobbySound(SoundEffectDreb::N);
}

void UISettlement::ShowBadge(Ref<Texture> icon) {
  if (icon) DanRankImage->SetSprite(icon);
  DanRankImage->GetObject().Parent()->SetActive(true);
  DanRankImage->GetObject().SetActive(true);
  DanLevelUpEff->SetActive(false);  // so that it plays from its start
  DanLevelUpEff->SetActive(true);
}

void UISettlement::SetRankImage() {
  rankImage->GetObject().SetActive(true);
  const int rank = RoleLevelManager::KInstance()->MainRoleRank();
  if (rank >= std::ssize(RankIconNameList)) return Log::Error("境界图标配置错误！！！");
  SetNamedSprite(*rankImage, RankIconNameList[rank]);
}

void UISettlement::OnClickJumpOver() {
  // Once the buttons are out, a tap has nothing left to skip. JumpSettlementShow is also an
  // operation of its own and makes no such check.
  if (!jumpOver) JumpSettlementShow();
}

void UISettlement::JumpSettlementShow() {
  JumpLevelUpShow();
  jumpOver = true;
}

void UISettlement::JumpLevelUpShow() {
  // A sequence left running would go on stepping through levels and fill the reward cells a second
  // time.
  StopShow();
  LandEgg();
  // The egg names its own final icon, which saves stepping through the levels. If that icon is not
  // found, ShowBadge keeps the current picture.
  if (currDan) ShowBadge(UIFunctionManager::kInstance()->GetTexICON(currDan->danLvIcon));
  SetRankImage();
  DropItemShow();
  ShowButtons();
}

void UISettlement::RewardSHow(const SequenceHandle& show) {
  show.Wait(kLevelsToRewards).Call([this] { DropItemShow(); });
  show.Wait(kRewardsToButtons).Call([this] {
    ShowButtons();
    // The show has ended by itself, so a later tap must not run the skip.
    jumpOver = true;
  });
}

void UISettlement::DropItemShow() {
  DropItemPanel->Parent()->SetActive(true);
  dropItemInex = 0;
  // Without gold in this run it stays null, and DoubleGoldTween then does nothing.
  GoldItem = nullptr;

  DropItemsManager& drops = *DropItemsManager::kInstance();
  if (const DropItem_Get& gold = drops.GetGoldDropItem(); gold.dropItemNum > 0) {
    GoldItem = FillNextCell(IconOf(gold, kGoldIcon), gold.dropItemNum);
    // Kept because DoubleGoldInvoke reads the manager's amount again after the doubling and counts
    // up from this one.
    OldGoldNum = gold.dropItemNum;
  }
  if (const int crystals = drops.DropItem_Get_Longjing_Num(); crystals > 0) {
    FillNextCell(IconOf(*drops.DropItem_Get_Longjing, kCrystalIcon), crystals);
  }
  // The empty notice appears only if neither gold nor crystals took a cell.
  if (drops.PlayerGetDropItemDic.empty()) return EmptyObj->SetActive(dropItemInex == 0);

  PlayLobbySound(SoundEffectDreb::E);
  for (const auto& [id, item] : drops.PlayerGetDropItemDic) FillNextCell(item.dropItemIconName, item.dropItemNum);
}

Ref<UISettlementItem> UISettlement::FillNextCell(std::string_view icon, int count) {
  // Rewards beyond the last cell are not shown, but the drops were already handed over when the
  // run was settled.
  if (dropItemInex >= std::ssize(dropItemList)) return nullptr;
  const Ref<UISettlementItem> cell = dropItemList[dropItemInex++];
  cell->SetSettlementItem(icon, count);
  cell->OpenItem();
  return cell;
}

void UISettlement::ShowButtons() {
  Buttons->SetActive(true);
  DoubleBtn->SetActive(true);
}

void UISettlement::DoubleGoldClick() {
  PlayLobbySound(SoundEffectDreb::A);
  UILoadingMask::Instance()->OpenMask();
  VarunelSDKContents::AskForRewardAD(this, [this](bool rewarded) { DoubleGoldInvoke(rewarded); });
}

void UISettlement::DoubleGoldInvoke(bool rewarded) {
  // The mask comes off whatever the answer, and without a reward the button stays for another try.
  UILoadingMask::Instance()->CloseMask();
  if (!rewarded) return;
  DropItemsManager& drops = *DropItemsManager::kInstance();
  drops.GoldNumDoubled(GoldRatio);
  if (const int gold = drops.GetGoldDropItem().dropItemNum; gold > 0) DoubleGoldTween(OldGoldNum, gold);
  // Hidden after a reward, so that the gold is not multiplied again from the same screen.
  DoubleBtn->SetActive(false);
}

void UISettlement::DoubleGoldTween(int from, int to) {
  if (!GoldItem) return;
  // The cell is captured by value, so the tween keeps its own reference if GoldItem is cleared
  // meanwhile.
  const auto show = [cell = GoldItem](float gold) { cell->SetCount(ToInt(gold)); };
  NumberSequence =
      Tween::Number(this, static_cast<float>(from), static_cast<float>(to), NumberDelay, show).Eased(Ease::Linear);
}

void UISettlement::OnClickReturn() {
  PlayLobbySound(SoundEffectDreb::A);
  // Stops the show and hides its parts before the window closes and the scene changes.
  ResetDanInfo();
  OnClickTransmigrate();
  GameSceneManager::kInstance()->Load2MiddleScene();
}

// Goes to the lobby's main tab without loading a scene; OnClickReturn adds the load.
void UISettlement::OnClickTransmigrate() {
  CloseSelf();
  OnInitData();
  GameEnterUIMgr::Instance()->OpenSelf(GameEnterUIMgr::kMainTab);
}

}  // namespace fathom
