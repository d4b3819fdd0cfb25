/*
 * Turns game events into messages on the screen. Simple tips, yes-or-no questions and the "could
 * not" tips share the flag `Tiping`, so one of them shows at a time, and `EndTip` is their common
 * way out. The water pressure warning, the reminders of the highest rank and the soul value badge
 * ignore that flag and can appear beside them. The warning is a countdown worn down each frame,
 * while the others run on tweens and timers. Loading a level clears the shared tips and the
 * reminders.
 */
#include "ui/tips/UITipsMessage.h"

#include <limits>
#include <utility>

#include "app/ClientApp.h"
#include "app/GameSceneManager.h"
#include "app/events/AppEvents.h"
#include "app/events/CombatEvents.h"
#include "app/events/InterfaceEvents.h"
#include "app/events/MainRoleEvents.h"
#include "app/events/RoleEvents.h"
#include "app/events/SoulEvents.h"
#include "combat/obstacles/EDTargetBase.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/widgets/Text.h"
#include "roles/eating/RoleEatAttackLogic.h"
#include "roles/growth/RoleLevelManager.h"
#include "roles/player/MainRoleSceneRunningTimeInfo.h"
#include "ui/framework/Fade.h"
#include "ui/framework/StringTableManager.h"

namespace fathom {
namespace {

constexpr float kSimpleTipDelay = 0.2f;    // seconds
constexpr float kSimpleTipRise = 70.0f;    // pixels
// At three bytes a character, twelve take 36 bytes and still count as short, while thirteen take
// 39 and don't.
constexpr int kLongestShortQuestion = 38;  // bytes: twelve characters
constexpr float kWarningOff = -1.0f;

// In the string table.
constexpr int kBeforeBarrierRank = 1000;
constexpr int kAfterBarrierRank = 1002;
constexpr int kRanksToGo = 1005;

// Only the call matters: it names the texts during static initialisation, and its result is never
// read.
[[maybe_unused]] const bool kTextsNeeded =
    StringTableManager::NeededByCode({kBeforeBarrierRank, kAfterBarrierRank, kRanksToGo}, "the tips say");

/// The swallow value that one rank is worth.
int SwallowPerRank() {
  // Without a player's fish, a rank counts as 10.
  const auto fish = MainRoleSceneRunningTimeInfo::MainRoleInfo();
  return fish ? fish->RLVToSwallowAbilityLevelConversionfactor : 10;
}

// Rounds up, since a rank begun has to be reached in full: at 10 a rank, 30 gives rank 3 and 31
// gives rank 4.
int RankToSwallow(int swallowValue) {
  const auto [whole, rest] = std::div(swallowValue, SwallowPerRank());
  return rest > 0 ? whole + 1 : whole;
}

/// A rank that the table lacks is an error.
std::optional<std::string> NameOfRank(int rank) {
  if (const RankUnit* row = RoleLevelManager::KInstance()->GetRankUnitByLv(rank)) return row->RankName;
  Log::Error("没有该等级配置:{}", rank);
  return std::nullopt;
}

// A missing fish counts as not alive.
bool PlayerIsAlive() {
  const auto fish = MainRoleSceneRunningTimeInfo::MainRoleInfo();
  return fish && !fish->Death();
}

}  // namespace

FATHOM_REGISTER(UITipsMessage);

void UITipsMessage::Describe(Schema<UITipsMessage>& schema) {
  schema.Base<UIWindow>();
  schema.Field("couldNotTipsText", &UITipsMessage::couldNotTipsText);
  schema.Field("SimpleTipsText", &UITipsMessage::SimpleTipsText);
  schema.Field("couldNotAttackTimeLen", &UITipsMessage::couldNotAttackTimeLen);
  schema.Field("YesOrNoObj", &UITipsMessage::YesOrNoObj);
  schema.Field("YesOrNoTipsTextOne", &UITipsMessage::YesOrNoTipsTextOne);
  schema.Field("YesOrNoTipsTextTwo", &UITipsMessage::YesOrNoTipsTextTwo);
  schema.Field("WaterPressureHurtWarnningText", &UITipsMessage::WaterPressureHurtWarnningText);
  schema.Field("fWaterHurtWarnningTimeLen", &UITipsMessage::fWaterHurtWarnningTimeLen);
  schema.Field("MainRoleMaxRankTipText", &UITipsMessage::MainRoleMaxRankTipText);
  schema.Field("MaxRankTipMessage", &UITipsMessage::MaxRankTipMessage);
  schema.Field("MaxRankTipTimeInterval", &UITipsMessage::MaxRankTipTimeInterval);
  schema.Field("MaxRankTipShowTimeLen", &UITipsMessage::MaxRankTipShowTimeLen);
  schema.Field("MaxRankTipFadeLen", &UITipsMessage::MaxRankTipFadeLen);
  // Zero and negative values are allowed, and turn the reminders off.
  schema.Field("MaxRankTipTimes", &UITipsMessage::MaxRankTipTimes).Range(std::numeric_limits<int>::lowest(), 100);
  schema.Field("soulValueAddTip", &UITipsMessage::soulValueAddTip);
  schema.Field("soulValueText", &UITipsMessage::soulValueText);
  schema.Field("soulValueAddTipMoveDisctance", &UITipsMessage::soulValueAddTipMoveDisctance);
  schema.Field("soulValueAddTipMoveTimeLen", &UITipsMessage::soulValueAddTipMoveTimeLen);
  schema.Field("soulValueAddTipShowTimeLen", &UITipsMessage::soulValueAddTipShowTimeLen);
  schema.Operation("YesClick", &UITipsMessage::YesClick);
  schema.Operation("NoClick", &UITipsMessage::NoClick);
}

void UITipsMessage::OnCreated() {
  UIWindow::OnCreated();
  // The event is named where the handler takes no argument; elsewhere it follows from the
  // handler's parameter.
  AddRegeistID<E_LoadedGameLevelSuccessful>(&UITipsMessage::OnSceneLoaded);
  AddRegeistID(&UITipsMessage::ShowSimpleTip);
  AddRegeistID(&UITipsMessage::Ask);
  AddRegeistID(&UITipsMessage::OnCouldNotAttack);
  AddRegeistID(&UITipsMessage::OnCouldNotBreak);
  AddRegeistID([this](const E_MainRoleSuffWaterPressureHurt& event) {
    fThisTimeWaterPressureHurtToolTipsLastLen = event.bSuffWaterPressureHurt ? fWaterHurtWarnningTimeLen : kWarningOff;
  });
  AddRegeistID<E_MainRoleRankUpToMax>(&UITipsMessage::StartMaxRankReminders);
  AddRegeistID(&UITipsMessage::ShowSoulValue);

  textParent = couldNotTipsText->GetObject().Parent();
  simpleTipsParent = SimpleTipsText->GetObject().Parent();
  // Has to be read before `EndTip`, which moves the parent back to this place.
  simpleTipRest_ = simpleTipsParent->LocalPosition();
  EndTip();
  MaxRankTipGroup = MainRoleMaxRankTipText->GetObject().Parent()->Find<FadeGroup>();
  soulValueAddTip->SetActive(false);
}

void UITipsMessage::OnFrameUpdate() {
  // The slot is emptied before the tip is shown, so the tip plays once. This stands ahead of the
  // return below, so waiting tips don't depend on the warning's text being there.
  if (waitingTip_ && !Tiping) ShowSimpleTip({.SimpleTips = *std::exchange(waitingTip_, std::nullopt)});
  if (!WaterPressureHurtWarnningText) return;
  const bool inRun = GameSceneManager::kInstance() && GameSceneManager::kInstance()->CurrentInGameScene();
  float& timeLeft = fThisTimeWaterPressureHurtToolTipsLastLen;
  // Outside a run the countdown stands still and the text is hidden.
  if (inRun) timeLeft -= Time::Delta();
  // Any negative rest snaps to the off value, so an expired countdown doesn't sink further: 0.01 s
  // less a frame of 0.02 s becomes -1, and stays there.
  if (timeLeft < 0) timeLeft = kWarningOff;
  WaterPressureHurtWarnningText->GetObject().SetActive(inRun && timeLeft >= 0);
}

void UITipsMessage::OnSceneLoaded() {
  EndTip();
  for (const Ref<Text>& text : {couldNotTipsText, SimpleTipsText, YesOrNoTipsTextOne, YesOrNoTipsTextTwo}) {
    text->SetText("");
  }
  // The rounds are stopped first, so none can start a new fade after the clearing.
  reminders_.Kill();
  ClearMaxRankReminder();
}

// Serves every shared tip, whichever is showing, and can cut one short. The parent goes back to
// its resting place because the simple tip rises by a relative move, which would otherwise add up
// from tip to tip.
void UITipsMessage::EndTip() {
  Tiping = false;
  tip_.Kill();
  textParent->SetActive(false);
  simpleTipsParent->SetActive(false);
  simpleTipsParent->SetLocalPosition(simpleTipRest_);
  YesOrNoObj->SetActive(false);
}

void UITipsMessage::ShowSimpleTip(const E_SimpleTips& event) {
  if (Tiping) {
    // There is one slot, so a later tip replaces the one already waiting. Tips that don't wait are
    // dropped.
    if (event.waitsItsTurn) waitingTip_ = event.SimpleTips;
    return;
  }
  // Set before the short delay, so nothing else can take the turn while the tip is still hidden.
  Tiping = true;
  SimpleTipsText->SetText(event.SimpleTips);
  tip_ = Tween::Sequence(this)
             .Wait(kSimpleTipDelay)
             .Call([this] { simpleTipsParent->SetActive(true); })
             .Then(Tween::MoveLocalY(*simpleTipsParent, kSimpleTipRise, couldNotAttackTimeLen).Relative())
             .OnComplete(this, [this] { EndTip(); });
}

void UITipsMessage::Ask(const E_YesOrNoTips& event) {
  // If a tip is already up, the flag stays set and the question is dropped without its receiver
  // being called. A question that does open has no timer, and stays until it is answered or a
  // level loads.
  if (std::exchange(Tiping, true)) return;
  const bool isShort = StrLength(event.SimpleTips) <= kLongestShortQuestion;
  YesOrNoTipsTextOne->SetText(event.SimpleTips);
  YesOrNoTipsTextTwo->SetText(event.SimpleTips);
  YesOrNoTipsTextOne->GetObject().SetActive(isShort);
  YesOrNoTipsTextTwo->GetObject().SetActive(!isShort);
  YesOrNoEvent = event.YesOrNoEvent;
  YesOrNoObj->SetActive(true);
}

void UITipsMessage::Answer(bool yes) {
  // Taken out before the call, so a second answer finds no receiver, and a question asked from
  // within the receiver keeps its own.
  const auto receiver = std::exchange(YesOrNoEvent, nullptr);
  EndTip();  // first, since the receiver may well ask the next question
  if (receiver) receiver(yes);
}

void UITipsMessage::OnCouldNotAttack(const E_CouldNotAttackWhileAbility& event) {
  if (Tiping || !event.kTarget) return;
  // The target's rank is rounded up and the attacker's down, so only full ranks count as reached.
  // At 10 a rank, a target of 45 needs rank 5, an attacker of 27 has reached 2, and the tip speaks
  // of 3 ranks to go.
  const int needed = RankToSwallow(event.kTarget->SwallowAbilityLevelUse());
  const int reached = event.kAttacker->SwallowAbilityLevelUse() / SwallowPerRank();
  // The name itself isn't used; a rank missing from the table is logged and gives no tip.
  if (!NameOfRank(needed)) return;
  const std::string ranksToGo = StringTableManager::SGetChineseNumberByNumber(needed - reached);
  ShowCouldNotTip(fmt::format(fmt::runtime(StringTableManager::SGetStringBySID(kRanksToGo)), ranksToGo));
}

void UITipsMessage::OnCouldNotBreak(const E_NotEnoughAbility2DestroyBarrier& event) {
  if (Tiping || !event.kTarget) return;
  const std::optional<std::string> rank = NameOfRank(RankToSwallow(event.kTarget->iMinCaculatedSwallowAbilityLimit));
  if (!rank) return;
  ShowCouldNotTip(StringTableManager::SGetStringBySID(kBeforeBarrierRank) + *rank +
                  StringTableManager::SGetStringBySID(kAfterBarrierRank));
}

// Callers check `Tiping` first, since this would write over a tip already showing.
void UITipsMessage::ShowCouldNotTip(std::string text) {
  Tiping = true;
  couldNotTipsText->SetText(std::move(text));
  textParent->SetActive(true);
  tip_ = After(couldNotAttackTimeLen, [this] { EndTip(); });
}

// The whole series is laid out in advance: 3 times at an interval of 10 s reminds at 0, 10 and 20
// s, and clears up at 30 s. Reaching the highest rank again starts the series over.
void UITipsMessage::StartMaxRankReminders() {
  if (MaxRankTipTimes <= 0 || !MaxRankTipGroup) return;
  reminders_.Kill();
  ClearMaxRankReminder();

  const SequenceHandle rounds = Tween::Sequence(this);
  for (int round = 0; round < MaxRankTipTimes; ++round) {
    rounds.Call([this] { RemindOfMaxRank(); }).Wait(MaxRankTipTimeInterval);
  }
  reminders_ = rounds.Call([this] { ClearMaxRankReminder(); });
}

void UITipsMessage::RemindOfMaxRank() {
  // This skips one round without ending the series, so a player who is alive again by the next
  // round is reminded then.
  if (!PlayerIsAlive()) return ClearMaxRankReminder();
  MainRoleMaxRankTipText->SetText(MaxRankTipMessage);
  FadeTo(*MaxRankTipGroup, 1, MaxRankTipFadeLen);
  // The delay runs from the start of the fade in, not from its end. With a fade of 0.5 s and a
  // show time of 2 s, the text is opaque at 0.5 s, starts to fade at 2 s and is gone at 2.5 s.
  FadeTo(*MaxRankTipGroup, 0, MaxRankTipFadeLen).Delay(MaxRankTipShowTimeLen);
}

void UITipsMessage::ClearMaxRankReminder() {
  MainRoleMaxRankTipText->SetText("");
  if (!MaxRankTipGroup) return;
  // The fades are separate from `reminders_`, so killing the series doesn't stop them. They have
  // to go before the alpha is set, or they would change it again.
  Tween::KillTargeting(*MaxRankTipGroup);
  MaxRankTipGroup->SetAlpha(0);
}

void UITipsMessage::ShowSoulValue(const E_SoulValueAddTipsShow& event) {
  // A value that arrives while the badge is out is dropped, not added. Starting again halfway
  // would also shift the badge's resting place, since both slides are relative and only cancel out
  // when each runs in full.
  if (soulBadge_.IsRunning()) return;
  soulValueText->SetText(fmt::format("+{}", event.AddValue));
  soulValueAddTip->SetActive(true);

  const auto slide = [this](float by) {
    return Tween::MoveLocal(*soulValueAddTip, kRight * by, soulValueAddTipMoveTimeLen).Relative();
  };
  soulBadge_ = Tween::Sequence(this)
                   .Then(slide(-soulValueAddTipMoveDisctance))
                   .Wait(soulValueAddTipShowTimeLen)
                   .Then(slide(soulValueAddTipMoveDisctance))
                   .Call([this] { soulValueAddTip->SetActive(false); });
}

}  // namespace fathom
