#pragma once

#include "ui/framework/UISystemBase.h"

namespace fathom {

class ParticleSystem;
class Text;

/// A bead on the soul ring, which lights up once its soul power is reached.
class UISoulRingStageItem : public Component {
 public:
  static void Describe(Schema<UISoulRingStageItem>& schema);

  void Place(int soulValue, Vec2 position);
  void Refresh(int soulPower);

 private:
  Ref<Image> soulStageBlackImage;
  Ref<Image> soulStageWhiteImage;
  int MySoulValue = 0;
};

/// The half ring on the lobby's main tab, which fills towards the next soul level. It also plays every level-up, over
/// a backdrop if another tab is showing, and then asks for the level-up window.
class UISoulRingPanel : public UISystemBase<UISoulRingPanel> {
 public:
  static void Describe(Schema<UISoulRingPanel>& schema);

  void OpenUISoulRing() { OpenSelf(); }
  void CloseUISoulRing() { CloseSelf(); }
  void OnClickOpenSoulPanel();
  void OnClickCloseSoulRing();

 private:
  void OnCreated() override;

  void RefreshAll();
  void ChangeSoulLv();
  void PlaceMarks();
  void RefreshBar(int addValue);
  void RefreshAward();
  TweenHandle FillTo(float fill, float seconds);

  void PlayLevelUp(int level);
  void ShowLevelUpEffect();
  void EndLevelUp(int level, bool wasShown);

  Ref<Object> outsideRing;  // the marks' parent
  Ref<Image> lnnerRing;
  Ref<Rect> centerPos;
  Ref<Object> MainInterfaceOnClick;
  Ref<Object> SoulValueAddTipBG;
  Ref<Object> soulLvUpEffect;
  Ref<Text> soulLvText;
  Ref<Image> rankIcon;
  Ref<Object> soulStageAward;
  float ringRadius = 317;

  // Seconds.
  float soulValueAddTimeLen = 0.2f;
  float soulBarAddTimeLen = 0.2f;
  float soulLvUpEffectTimeLen = 1;

  std::vector<Ref<UISoulRingStageItem>> kAllRingStageItem;
  std::vector<Ref<ParticleSystem>> soulLevelUpEffects;
  bool SoulLvUp = false;  // the level-up is playing
  bool initFanish = false;
  TweenHandle soulLvUpQuence;
  TweenHandle filling_;
};

}  // namespace fathom
