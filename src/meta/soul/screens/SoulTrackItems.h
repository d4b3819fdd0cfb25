#pragma once

#include "platform/core/Math.h"
#include "platform/widgets/Widget.h"

namespace fathom {

class Image;
class SoulAwardPreview;
class SoulLevelUnlocks;
class Text;
struct SoulPowerLevelUnit;
struct SoulPowerStageUnit;

/// A stop on the soul track.
class UISoulItemBase : public Widget {
 public:
  /// The soul power that it takes to get here.
  virtual int MySoulValue() const { return 0; }
  float Y() const { return GetRect().AnchoredPosition().y; }
};

/// A soul level on the track, with what it opens.
class UISoulLvItem : public UISoulItemBase {
 public:
  static void Describe(Schema<UISoulLvItem>& schema);

  void Bind(const SoulPowerLevelUnit& level);
  int MySoulValue() const override;

 private:
  Ref<Image> soulLvIcon;
  Ref<Text> lvText;
  Ref<Text> soulValueText;
  Ref<SoulLevelUnlocks> unlocks_;
  const SoulPowerLevelUnit* MySoulPowerLevelUnit = nullptr;
};

/// A stage on the track. Its award is locked, ready to be taken, or taken.
class UISoulStegeItem : public UISoulItemBase {
 public:
  static void Describe(Schema<UISoulStegeItem>& schema);

  void Bind(const SoulPowerStageUnit& stage);
  int MySoulValue() const override;

  /// Tells whether this is the stage whose award can be taken now.
  bool RefreshState(const SoulPowerStageUnit* receivable);

  void OnClickReceive();
  void OnClicUnLock();

 private:
  Ref<Text> itemDescribeText;
  Ref<Text> itemSoulValueText;
  Ref<Object> ReceivedButton;
  Ref<Object> Locked;
  Ref<Object> haveReceived;
  Ref<SoulAwardPreview> preview_;
  const SoulPowerStageUnit* MySoulPowerStageUnit = nullptr;
};

/// The length of track between two stops, which fills upwards.
class UISoulValueBarItem : public Widget {
 public:
  static void Describe(Schema<UISoulValueBarItem>& schema);

  void Join(const UISoulItemBase& lower, const UISoulItemBase& upper);
  void Refresh(int soulPower);

  int MinValue() const { return minValue_; }
  /// Where its fill ends, in the track's content.
  float FilledToY() const;

 private:
  Ref<Image> SoulValueBarImage;
  int minValue_ = 0;
  int maxValue_ = 0;
};

}  // namespace fathom
