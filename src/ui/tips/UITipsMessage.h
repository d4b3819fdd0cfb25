#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ui/framework/UISystemBase.h"

namespace fathom {

class FadeGroup;
class Text;
struct E_CouldNotAttackWhileAbility;
struct E_NotEnoughAbility2DestroyBarrier;
struct E_SimpleTips;
struct E_SoulValueAddTipsShow;
struct E_YesOrNoTips;

/// Whatever the game has to tell or ask the player in passing, all of it requested over the bus. Of the one-line tip,
/// the dialog and the "not strong enough" tips only one shows at a time, and those that come meanwhile are dropped,
/// except for a one-line tip that waits its turn.
class UITipsMessage : public UISystemBase<UITipsMessage> {
 public:
  static void Describe(Schema<UITipsMessage>& schema);

  void YesClick() { Answer(true); }
  void NoClick() { Answer(false); }

  /// In bytes of UTF-8.
  static int StrLength(std::string_view text) { return static_cast<int>(text.size()); }

 private:
  void OnCreated() override;
  void OnFrameUpdate() override;

  void OnSceneLoaded();
  void EndTip();

  void ShowSimpleTip(const E_SimpleTips& event);
  void Ask(const E_YesOrNoTips& event);
  void Answer(bool yes);

  void OnCouldNotAttack(const E_CouldNotAttackWhileAbility& event);
  void OnCouldNotBreak(const E_NotEnoughAbility2DestroyBarrier& event);
  void ShowCouldNotTip(std::string text);

  void StartMaxRankReminders();
  void RemindOfMaxRank();
  void ClearMaxRankReminder();

  void ShowSoulValue(const E_SoulValueAddTipsShow& event);

  // Times are seconds of game time. Each of the tips' texts is shown and hidden with its parent.
  Ref<Text> couldNotTipsText;
  Ref<Text> SimpleTipsText;
  float couldNotAttackTimeLen = 1.0f;  // how long either kind of tip shows

  Ref<Object> YesOrNoObj;
  Ref<Text> YesOrNoTipsTextOne;  // for a short question
  Ref<Text> YesOrNoTipsTextTwo;  // for a long one

  Ref<Text> WaterPressureHurtWarnningText;
  float fWaterHurtWarnningTimeLen = 0.0f;  // after the last hurt

  Ref<Text> MainRoleMaxRankTipText;  // its parent has a fade group
  std::string MaxRankTipMessage;
  float MaxRankTipTimeInterval = 5.0f;
  float MaxRankTipShowTimeLen = 2.0f;
  float MaxRankTipFadeLen = 0.5f;
  int MaxRankTipTimes = 3;

  Ref<Object> soulValueAddTip;
  Ref<Text> soulValueText;
  float soulValueAddTipMoveDisctance = 200.0f;  // pixels
  float soulValueAddTipMoveTimeLen = 0.5f;
  float soulValueAddTipShowTimeLen = 0.5f;

  bool Tiping = false;
  std::optional<std::string> waitingTip_;
  Ref<Object> textParent;
  Ref<Object> simpleTipsParent;
  Vec3 simpleTipRest_{0.0f};
  std::function<void(bool)> YesOrNoEvent;
  float fThisTimeWaterPressureHurtToolTipsLastLen = -1.0f;  // the warning is hidden below 0
  Ref<FadeGroup> MaxRankTipGroup;
  TweenHandle tip_;
  TweenHandle reminders_;
  TweenHandle soulBadge_;
};

}  // namespace fathom
