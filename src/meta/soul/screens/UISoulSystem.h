#pragma once

#include "ui/framework/UISystemBase.h"

namespace fathom {

class CardInformation;
class ScrollView;
class Text;
class UISoulItemBase;
class UISoulLvItem;
class UISoulRewardInfomation;
class UISoulStegeItem;
class UISoulValueBarItem;
struct SoulPowerStageUnit;

/// The soul track: every soul level and stage from the bottom up, joined by bars that fill to the player's soul power.
/// Stage awards are taken here, in order. It builds itself once from the ladders, and must be active at load.
class UISoulSystem : public UISystemBase<UISoulSystem> {
 public:
  static void Describe(Schema<UISoulSystem>& schema);

  void OpenSoulSystemPanel();
  void RefreshSoulPanel();
  void SoulValueShow();

  /// An unknown card opens nothing.
  void OpenCardInformation(int cardID);
  void OpenUISoulRewardPanel(const SoulPowerStageUnit* stage);

  void PlaySoundEffect(std::string_view name);
  void OnClickClose() { CloseSelf(); }
  void CloseThanOpenMainPanel();

 private:
  void OnCreated() override;
  void OnStarted() override;
  void OnDisabled() override;

  void Prepare();
  void FitViewport();
  void BuildTrack();
  void PlaceItems();
  void JoinItems();

  void RefreshSoulStageMassge();
  void RefreshSoulValueSlider();
  void ScrollToSoulPower();
  void ScrollTo(float y);

  Ref<Text> SoulValueText;
  // Each of these is the first of its kind, and the pattern for the rest.
  Ref<UISoulLvItem> UISoulLvItemObj;
  Ref<UISoulStegeItem> UISoulStegeItemObj;
  Ref<UISoulValueBarItem> UISoulValueBarObj;
  Ref<Rect> viewPortRect;
  Ref<CardInformation> cardInformation;

  Ref<Object> SoulSystemPanel;
  Ref<UISoulRewardInfomation> UISoulRewardPanel;
  Ref<Rect> SoulValueBGRect;  // the marker
  Ref<ScrollView> viewPortScroll;
  std::vector<Ref<UISoulLvItem>> kAllUISoulLvItems;
  std::vector<Ref<UISoulStegeItem>> kAllUISoulStegeItems;
  std::vector<Ref<UISoulItemBase>> kAllSoulItems;  // from the bottom up
  std::vector<Ref<UISoulValueBarItem>> kAllBarItem;
  float finalHeight = 0;
  bool prepared_ = false;
};

}  // namespace fathom
