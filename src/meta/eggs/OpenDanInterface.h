#pragma once

#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "meta/cards/QUALITY_TYPE.h"
#include "platform/scene/Component.h"

namespace fathom {

class Button;
class DanBase;
class FadeGroup;
class Image;
class Slider;
class Text;
class Texture;
class UICardDataShow;
struct CardDataUnit;
struct DanDataUnit;

/// One reward of an opening: the gold, or all the copies of one card.
struct OpenDanUnit {
  int Num = 0;
  std::string Name;
  Ref<Texture> IconSprite;
  QUALITY_TYPE uALITY_TYPE = QUALITY_TYPE::QUALITY_TYPE_RESOURCE;

  // A card as it stands after the opening.
  int Lv = 0;
  bool atMaxLv = false;
  Vec2Int NumAndLvUpNeedNum{0, 0};  // copies held, and copies that its next level takes
};

/// The screen on which an egg drops in and cracks. Each tap then turns up one reward, the next lays all the cards out,
/// and the last goes back to the lobby. It only shows: everything has been paid before it opens.
class OpenDanInterface : public Component, public Singleton<OpenDanInterface> {
 public:
  static void Describe(Schema<OpenDanInterface>& schema);

  /// Prepares an opening, and switches the lobby to it. The cards come with their repeats.
  void AddData(const std::vector<const CardDataUnit*>& cards, const DanDataUnit& kind, int gold);

  /// Takes the next step. The first comes by itself, and the others with a tap.
  void StartShow();

  void SetUIIndex(int tab) { UIIndex = tab; }

  int UIIndex = 1;  // the lobby tab to go back to

 private:
  /// The copies of one card in this opening.
  struct CardData {
    const CardDataUnit* card;
    int Num;
  };

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  /// Publishes the instance, and finds the models and the tiles.
  void Introduce();
  void ChooseModel(QUALITY_TYPE quality);
  void Tally(const std::vector<const CardDataUnit*>& cards);
  void GetCardData();

  void Crack();
  void JumpCard();
  void DataChange(const OpenDanUnit& reward, bool animated);
  void ShowProgress(const OpenDanUnit& reward);
  void ShowQuality(QUALITY_TYPE quality, bool withEffect);
  void CountUp(int count);
  void StopCounting();
  void ShowSummary();
  void Leave();

  Ref<Button> TTTButton;   // covers the screen
  Ref<FadeGroup> BGImage;  // covers the egg once it has burst
  Ref<Image> CardBGImage;  // the large card
  Ref<Image> IconImage;
  Ref<Text> Name;
  Ref<Text> Num;
  Ref<Text> DanName;
  Ref<Text> CardTypeNumText;  // rewards still hidden; its parent is the whole counter
  Ref<Image> LevelImage;      // the frame
  Ref<Image> QualityImage;
  Ref<Object> CardsBG;  // holds the summary's tiles
  Ref<Object> MyHaveNumAndLv;
  Ref<Slider> slider;
  Ref<Text> NumText;
  Ref<Text> LevelText;

  std::vector<Ref<DanBase>> danBases;
  Ref<DanBase> MyUseDanBase;
  std::vector<Ref<UICardDataShow>> uICardDataShows;

  std::vector<CardData> tally_;  // in the order of first appearance
  std::vector<OpenDanUnit> openDanUnits;
  int Index = 0;     // the next reward; at their count the summary is next, and beyond it the way out
  bool Key = false;  // the egg is cracking, and taps are ignored

  TweenHandle nextStep_;  // the wait for the crack, and then the wait for the first reward
  TweenHandle CardScaleTweener;
  TweenHandle NumTweener;
};

}  // namespace fathom
