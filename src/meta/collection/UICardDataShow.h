#pragma once

#include <optional>
#include <vector>

#include "platform/scene/Component.h"

namespace fathom {

class Button;
class CardLogicRunningInfo;
class FadeGroup;
class Image;
class Slider;
class Text;
class UICardCenter;

/// One card's tile: a slot of the battle set, a card of the collection, the overlay that offers what can be done with
/// the picked card, or a card that turns over as an egg is opened.
class UICardDataShow : public Component {
 public:
  // What `MyIndex` can be.
  static constexpr int kOutsideTheSet = 0;
  static constexpr int kBattleSlot = 1;
  static constexpr int kAssistSlot = 2;

  static void Describe(Schema<UICardDataShow>& schema);

  // The frame, the ground and the mark of a quality from 0 to 8. Any other leaves the image as it is.
  static void ChangePJPicture(Image& image, int quality);
  static void ChangeBGPJPicture(Image& image, int quality);
  static void ChangeWordPJPicture(Image& image, int quality);

  /// An object that was hidden may pop in. Hiding is always at once.
  static void SetObjActive(Object& object, bool open, bool animate = false, float delay = 0);

  /// Shows the tile as part of the collection screen.
  void DataRenewal();
  /// Hides the tile, and after `delay` turns it over as `count` copies just won.
  void DataRenewal(float delay, int count, bool isGood = false);

  // What the player does on the collection screen. Each ends by refreshing it.
  void PitchOnCard();
  void Use();
  void Remove();
  void LvUp();
  void Message();
  void ResetTheParameters();

  int Quality() const { return quality_; }

  Ref<CardLogicRunningInfo> CardRunningInfo;  // none for an empty slot
  int MyIndex = kOutsideTheSet;
  TweenHandle CardRotateTweener;

 private:
  enum Action { kNoAction = -1, kLevelUp, kDetails, kUse, kRemove };  // places in `Buttons`

  UICardCenter& Center() const;
  bool IsBattleTile() const;
  /// None unless this is the tile of one.
  std::optional<int> UnlockedAssistSlot() const;

  void Pick();
  void FillAssistSlot(int slot);

  void ShowAsTarget(bool target);
  void ShowCard();
  void ShowEmpty();
  void ShowAsOverlay();
  void SetButtonsActive(Action a, Action b);
  void OpenDanShow(float delay, int count);

  bool isMyPitchCard = false;
  Ref<Image> Card;  // the ground, or an empty slot's sign
  Ref<Image> CardImage;
  Ref<Image> LevelImage;  // the frame
  Ref<Image> ClickImage;  // the highlight
  Ref<Text> NumText;
  Ref<Text> LevelText;
  Ref<Text> MainAffixText;
  Ref<Text> AssociateAffixText;
  Ref<Slider> slider;
  std::vector<Ref<Button>> Buttons;  // under one row; only the overlay needs any
  Ref<Text> JinJingNum;
  Ref<FadeGroup> canvasGroup;  // optional
  Ref<Image> QualityImage;     // by default the child of that name
  Ref<Text> Num;               // likewise

  int quality_ = 0;
  bool _IsNotGetCard = true;
  TweenHandle MySequence;  // the wobble
  TweenHandle moving_;
};

}  // namespace fathom
