#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace fathom {

class BaseAttributeItem;
class Button;
class CardLogicRunningInfo;
class GhostAttributeItem;
class Image;
class Material;
class Slider;
class Text;
class Toggle;
class UICardDataShow;
struct CardAttributesUnit;
struct CardLevelUPDataUnit;

/// A card's details: its level, its fish's stats now and at the next level, and its affixes. From here it is levelled
/// up, and a second panel then reveals, line by line, what has grown.
class CardInformation : public Component {
 public:
  static void Describe(Schema<CardInformation>& schema);

  /// Fills and opens the panel. `cardMain` offers the buttons, which act through `tile`; without it, it only shows.
  void UpdateData(Ref<CardLogicRunningInfo> card, Ref<UICardDataShow> tile, bool cardMain);
  void OpenPanel();
  void ClosePanel();

  void LevelUpClick();
  void UseClick();
  /// The first click skips what is left of the reveal.
  void CloseLevelUpPanelClick();

 private:
  void OnCreated() override;
  void OnStarted() override;

  const CardLevelUPDataUnit* LevelRow(int lv) const;
  void ShowFace(const Ref<Image>& ground, Image& portrait, Image& frame) const;
  void UpdateBaseInfo();
  void UpdateStats();
  void UpdateAffixes();
  void UpdateLevelUpCost(bool cardMain);
  void UpdateLevelEff(Slider& bar, Text& count, Object& notReadySign, Object& readySign);

  void InitData();
  void UpdateAndShowLevelUp();
  void ListGrownValues();
  void ListGrowth(const Ref<Object>& line, Text& text, int before, int now);
  void ListNewAffix(const Ref<Object>& line, Text& text, const std::vector<CardAttributesUnit>& affixes);
  void SetShow();

  // The details.
  Ref<Toggle> toggleOne;                         // the first page
  std::string Common, High, rare, Epic, Legend;  // the sprite of each quality's badge
  Ref<Image> CardBG, CardFrame, CardIcon, Rare;
  Ref<Text> Lv, CardName, GhostPower, ExpNum;
  Ref<Slider> ExpSlider;
  Ref<Object> UpObj, UpEff;
  Ref<BaseAttributeItem> Hp, Energy, Atk, Defense;
  Ref<Text> Characteristic;                                  // the main affixes
  std::vector<Ref<GhostAttributeItem>> GhostAttributeItems;  // the associate affixes
  Ref<Button> LevelUpBtn, UseBtn;
  Ref<Text> CostNum;
  Ref<Object> InfoPanel, CostIcon, SkillPanel, SkillName, SkillDes, CoolingTime;  // have no effect

  // The result of a level-up.
  Ref<Object> LevelUpPanel;
  Ref<Image> IconBG, Icon, IconFrame;
  Ref<Text> LevelUP, Name, Exp;
  Ref<Slider> resultSlider_;
  Ref<Object> UpLevelObj, UpLevelEff;
  Ref<Object> HpObj, EnergyObj, AtkObj, DefenseObj, GhostpObj, CharacteristicObj, GhostAttributeObj;
  Ref<Text> HpUP, EnergyUp, AtkUP, DefenseUp, GhostPowerUp, CharacteristicDes, GhostAttributeDes;
  float Delay = 0.3f;  // seconds from line to line

  Ref<CardLogicRunningInfo> CardInfo;
  const CardLevelUPDataUnit* CardLevelUPData = nullptr;  // of its present level; null if the table has none
  Ref<UICardDataShow> uICardDataShow;
  std::string frameStr;
  Ref<Material> ExpDefaultMaterial;  // what a bar wears once there are copies enough
  std::vector<Ref<Object>> showList;
  TweenHandle settlementSequence;
  bool jumpOver = false;  // the reveal has ended or been skipped
};

}  // namespace fathom
