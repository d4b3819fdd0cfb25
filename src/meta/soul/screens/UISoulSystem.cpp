/*
 * Builds the soul track from the level and stage tables and keeps it at the player's soul power.
 * `Prepare` does the building once, at the first opening or the first frame, whichever comes
 * sooner: it copies the pattern items, stacks them upwards and joins neighbours with bars. Every
 * opening, claimed award or gain while open then goes through `RefreshSoulPanel`, which updates
 * the number, the stages' states, the scroll position and the fill. `kAllSoulItems` holds the
 * stops from bottom to top, and both the bars and the scrolling rely on that order.
 */
#include "meta/soul/screens/UISoulSystem.h"

#include "app/events/SoulEvents.h"
#include "foundation/sound/SoundEffectsManager.h"
#include "meta/cards/CardLogicSystem.h"
#include "meta/collection/CardInformation.h"
#include "meta/lobby/GameEnterUIMgr.h"
#include "meta/soul/SoulLogicSystem.h"
#include "meta/soul/screens/SoulTrackItems.h"
#include "meta/soul/screens/UISoulRewardInfomation.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/ScrollView.h"

namespace fathom {
namespace {

/// `first` and its numbered copies beside it, `count` in all.
template <class T>
std::vector<Ref<T>> Multiply(const Ref<T>& first, size_t count) {
  Object& pattern = first->GetObject();
  // The pattern serves as item 0 and is switched on before it is copied, so the copies start
  // active. A count of 3 gives the pattern and copies ending in "_1" and "_2"; a count of 0 hides
  // the pattern and returns an empty list.
  pattern.SetActive(count > 0);
  std::vector<Ref<T>> items(count, first);
  for (size_t i = 1; i < count; ++i) {
    const Ref<Object> copy = pattern.Clone(pattern.Parent());
    copy->SetName(fmt::format("{}_{}", pattern.Name(), i));
    items[i] = copy->Find<T>();
  }
  return items;
}

template <class T, class Row>
std::vector<Ref<T>> MakeItems(const Ref<T>& first, const std::vector<Row>& rows) {
  // Item i belongs to row i, which lets `PlaceItems` find items by their place in the tables.
  const std::vector<Ref<T>> items = Multiply(first, rows.size());
  for (size_t i = 0; i < rows.size(); ++i) items[i]->Bind(rows[i]);
  return items;
}

}  // namespace

FATHOM_REGISTER(UISoulSystem);

void UISoulSystem::Describe(Schema<UISoulSystem>& schema) {
  schema.Base<UIWindow>();
  schema.Field("SoulValueText", &UISoulSystem::SoulValueText);
  schema.Field("UISoulLvItemObj", &UISoulSystem::UISoulLvItemObj);
  schema.Field("UISoulStegeItemObj", &UISoulSystem::UISoulStegeItemObj);
  schema.Field("UISoulValueBarObj", &UISoulSystem::UISoulValueBarObj);
  schema.Field("viewPortRect", &UISoulSystem::viewPortRect);
  schema.Field("cardInformation", &UISoulSystem::cardInformation);
  schema.Operation("PlaySoundEffect", &UISoulSystem::PlaySoundEffect);
  schema.Operation("OnClickClose", &UISoulSystem::OnClickClose);
  schema.Operation("CloseThanOpenMainPanel", &UISoulSystem::CloseThanOpenMainPanel);
}

void UISoulSystem::OnCreated() {
  SoulSystemPanel = GetObject().FindChild("Root/SoulSystemPanel");
  UISoulRewardPanel = GetObject().FindChild("Root/SoulPowerRewardPanel")->Find<UISoulRewardInfomation>();
  SoulValueBGRect = &Rect::Of(*SoulValueText->GetObject().Parent());
  UIWindow::OnCreated();

  // The cards of an awarded egg raise soul power only after the lobby has come back to the track.
  const auto followGain = [this](const auto&) {
    if (prepared_ && SelfActived()) RefreshSoulPanel();
  };
  AddRegeistID<E_SoulValueChange>(followGain);
  AddRegeistID<E_SoulLvUpTipShow>(followGain);
}

void UISoulSystem::OnStarted() {
  UIWindow::OnStarted();
  if (prepared_) return;  // it was hidden before its first frame, and has just been opened
  Prepare();
  CloseSelf();
}

void UISoulSystem::OnDisabled() {
  UIWindow::OnDisabled();
  SoulSystemPanel->SetActive(false);
  UISoulRewardPanel->GetObject().SetActive(false);
}

void UISoulSystem::OpenSoulSystemPanel() {
  // If this runs before `OnStarted`, it sets `prepared_`, which keeps `OnStarted` from closing the
  // window again.
  if (!prepared_) Prepare();
  RefreshSoulPanel();
  SoulSystemPanel->SetActive(true);
  OpenSelf();
}

void UISoulSystem::RefreshSoulPanel() {
  SoulValueShow();
  RefreshSoulStageMassge();
  RefreshSoulValueSlider();
}

void UISoulSystem::SoulValueShow() {
  SoulValueText->SetText(std::to_string(SoulLogicSystem::Instance()->CurrentSoulPowerValue()));
}

void UISoulSystem::OpenCardInformation(int cardID) {
  const auto card = CardLogicSystem::kInstance()->FindCardLogicRunningInfo(cardID);
  if (card) cardInformation->UpdateData(card, nullptr, false);
}

void UISoulSystem::OpenUISoulRewardPanel(const SoulPowerStageUnit* stage) {
  UISoulRewardPanel->OpenUISoulRewardPanel(stage);
}

void UISoulSystem::PlaySoundEffect(std::string_view name) {
  SoundEffectsManager::PlayInterfaceSound(name, GetObject().Position());
}

void UISoulSystem::CloseThanOpenMainPanel() {
  CloseSelf();
  GameEnterUIMgr::Instance()->OpenOneUI(GameEnterUIMgr::kMainTab);
  PlayLobbySound(SoundEffectDreb::B);
}

void UISoulSystem::Prepare() {
  // `BuildTrack` adds copies and appends to `kAllSoulItems`, so a second run would double the
  // track.
  prepared_ = true;
  cardInformation->GetObject().SetActive(false);
  if (!viewPortRect || !UISoulLvItemObj || !UISoulStegeItemObj) return Log::Error("UISoulSystem Init Error...");
  FitViewport();
  BuildTrack();
}

void UISoulSystem::FitViewport() {
  viewPortScroll = viewPortRect->GetObject().Find<ScrollView>();
  const float height = Rect::Of(*viewPortRect->GetObject().Parent()).Height();
  viewPortRect->SetExtraSize({0, height});
  // `ScrollTo` subtracts this half height to bring a stop to the middle of the view.
  viewPortRect->SetAnchoredPosition({0, height / 2});
}

void UISoulSystem::BuildTrack() {
  const SoulLogicSystem& soul = *SoulLogicSystem::Instance();
  kAllUISoulLvItems = MakeItems(UISoulLvItemObj, soul.kAllSoulPowerLevelUnits);
  kAllUISoulStegeItems = MakeItems(UISoulStegeItemObj, soul.kAllSoulPowerStageUnits);

  finalHeight = UISoulLvItemObj->GetRect().Height() * static_cast<float>(kAllUISoulLvItems.size()) +
                UISoulStegeItemObj->GetRect().Height() * static_cast<float>(kAllUISoulStegeItems.size());
  Object& content = *UISoulStegeItemObj->GetObject().Parent();
  Rect::Of(content).SetHeight(finalHeight);

  PlaceItems();
  JoinItems();
  // Done last, because the copies made above add to the child count.
  SoulValueBGRect->GetObject().SetSiblingIndex(content.ChildCount());
}

void UISoulSystem::PlaceItems() {
  const float levelHeight = UISoulLvItemObj->GetRect().Height();
  const float stageHeight = UISoulStegeItemObj->GetRect().Height();
  Vec2 at = UISoulLvItemObj->GetRect().AnchoredPosition();
  const auto place = [&](UISoulItemBase& item) {
    item.GetRect().SetAnchoredPosition(at);
    kAllSoulItems.push_back(&item);
  };

  const std::vector<SoulPowerLevelUnit>& levels = SoulLogicSystem::Instance()->kAllSoulPowerLevelUnits;
  for (size_t i = 0; i < levels.size(); ++i) {
    // Stage numbers start at 1 and include both ends; an x of 0 means that no stages lead to this
    // level. With levels 200 high and stages 100, a first level at 0 puts the next stop at 150.
    // Stages 1 to 3 then go to 150, 250 and 350, and their level to 450 + 50 = 500, half of each
    // height from the last stage.
    if (const Vec2Int stages = levels[i].SoulStageDistributed; stages.x > 0) {
      for (int number = stages.x; number <= stages.y && number <= std::ssize(kAllUISoulStegeItems); ++number) {
        place(*kAllUISoulStegeItems[number - 1]);
        at.y += stageHeight;
      }
      at.y += (levelHeight - stageHeight) / 2;
    }
    place(*kAllUISoulLvItems[i]);
    at.y += (levelHeight + stageHeight) / 2;
  }
}

void UISoulSystem::JoinItems() {
  // Five stops need four bars. An empty list has to stop here, as its size minus one would wrap
  // around.
  if (!UISoulValueBarObj || kAllSoulItems.empty()) return;
  kAllBarItem = Multiply(UISoulValueBarObj, kAllSoulItems.size() - 1);
  for (size_t i = 0; i < kAllBarItem.size(); ++i) {
    kAllBarItem[i]->Join(*kAllSoulItems[i], *kAllSoulItems[i + 1]);
    kAllBarItem[i]->GetObject().SetSiblingIndex(0);  // behind the stops
  }
}

void UISoulSystem::RefreshSoulStageMassge() {
  const SoulPowerStageUnit* receivable = SoulLogicSystem::Instance()->GetUnclaimedFristSoulStageAward();
  // 0 stands for "no award to take", in which case the view goes to the current soul power.
  float target = 0;
  for (const auto& item : kAllUISoulStegeItems) {
    if (item->RefreshState(receivable)) target = item->Y();
  }
  target > 0 ? ScrollTo(target) : ScrollToSoulPower();
}

void UISoulSystem::ScrollToSoulPower() {
  if (kAllSoulItems.empty()) return;
  const int power = SoulLogicSystem::Instance()->CurrentSoulPowerValue();
  if (power >= kAllSoulItems.back()->MySoulValue()) return viewPortScroll->SetVerticalPosition(1);
  if (power <= kAllSoulItems.front()->MySoulValue()) return viewPortScroll->SetVerticalPosition(0);

  // The checks above leave power strictly between the first and last stops, so the search ends
  // inside the list and a lower stop exists. With stops at 100, 200 and 400, a power of 250 is
  // below the midpoint 300 and scrolls to 200; from 300 on it scrolls to 400.
  size_t above = 1;
  while (power >= kAllSoulItems[above]->MySoulValue()) ++above;
  const UISoulItemBase& lower = *kAllSoulItems[above - 1];
  const UISoulItemBase& upper = *kAllSoulItems[above];
  ScrollTo((power < (lower.MySoulValue() + upper.MySoulValue()) / 2 ? lower : upper).Y());
}

void UISoulSystem::ScrollTo(float y) {
  // The scroll position is a share of the height that doesn't fit in the view. For a track of 3000
  // and a view 1000 high at y 500, a stop at 1500 gives (1500 - 500) / 2000 = 0.5. A track that
  // fits stays at 0.
  const float travel = finalHeight - viewPortRect->Height();
  viewPortScroll->SetVerticalPosition(travel > 0 ? (y - viewPortRect->AnchoredPosition().y) / travel : 0);
}

void UISoulSystem::RefreshSoulValueSlider() {
  const int power = SoulLogicSystem::Instance()->CurrentSoulPowerValue();
  float y = 0;
  for (const auto& bar : kAllBarItem) {
    bar->Refresh(power);
    // The bars run upwards, so the last one that starts below the power sets the height of the
    // number. With bars from 0 and 100, a power of 100 still takes the end of the first fill, and
    // 101 moves on to the second.
    if (power > bar->MinValue()) y = bar->FilledToY();
  }
  SoulValueBGRect->GetObject().SetActive(power > 0);
  SoulValueBGRect->SetAnchoredPosition({SoulValueBGRect->AnchoredPosition().x, y});
}

}  // namespace fathom
