#pragma once

#include <string>
#include <vector>

#include "platform/tween/Ease.h"
#include "ui/framework/UISystemBase.h"
#include "ui/hud/ClearOfTheFish.h"

namespace fathom {

class FadeGroup;
class MainRoleSceneRunningTimeInfo;
class Material;
class ParticleSystem;
class Text;
struct E_MainRoleFishOnDeathing;
struct E_MainRoleFishReLiveOrDeath;
struct E_MainRoleRankUP;
struct E_OnGetDropItem;
struct RankUnit;

/// What the player reads during a run: HP, the rush energy beside the fish, experience and realm, the combo, alchemy
/// time and the purse. It opens when the fish is born, and closes when the run is over.
class UIHUD : public UISystemBase<UIHUD> {
 public:
  static void Describe(Schema<UIHUD>& schema);

  static Ref<MainRoleSceneRunningTimeInfo> MainRoleFish();
  /// The dragon crystals found in this run.
  static int LongJingNum();
  static bool AlchemyTiming();

  void OnClickPouse();
  /// The map has its button among the controls.
  void OnClickMap() {}

  // These need a fish.
  bool SpUsing() const;
  bool UnlimitedSPState() const;
  bool SPCouldRefresh() const { return SpUsing() || SPNeedRefresh; }
  /// The SP that one ring stands for.
  float RankSPVlue() const;
  /// The current SP, in rings.
  float CurrentSPPer() const;

  bool SPBCanRefresh() const { return SPBLatsRefreshLen < 0; }
  bool EatenUpShowing() const { return eatenUp_.IsShowing(); }
  bool SpecialFisnEatenShowing() const { return specialFishEaten_.IsShowing(); }

  // Where dropped gold and crystals fly to.
  Ref<Image> CoinImage;
  Ref<FadeGroup> LongjingCanvasGroup;

 private:
  /// Words on a plate that stays over a point of the sea for a moment.
  class SeaTip {
   public:
    void Attach(Ref<Text> text);
    bool IsShowing() const;
    void Show(std::string words, Vec3 point, float seconds);
    void Follow();
    void Clear();

   private:
    Ref<Text> text_;
    Ref<Rect> plate_;
    Vec3 point_;
    ClearOfTheFish clearance_;
    TweenHandle hiding_;
  };

  void OnCreated() override;
  void OnDisabled() override;
  void OnLateFrameUpdate() override;

  void FindParts();
  void RegisterEvents();
  void OnFishLoaded();
  void OnFishDying(const E_MainRoleFishOnDeathing& event);
  void OnReLiveOrDeath(const E_MainRoleFishReLiveOrDeath& answer);

  // The purse.
  void ResetCounters();
  void OnGetDropItem(const E_OnGetDropItem& drop);
  void ShowLongJing();
  void AddGold(int amount);

  // HP.
  void ResetHPBar();
  void RefreshHP();
  void LengthenHPBar();
  void FlashHurt();
  void EndHurtFlash();

  // SP. Ring A is what the fish has, and ring B trails it to show what a rush has cost.
  void ResetSPRing();
  void SetExtraSPBarlength(float maxSP);
  void SPAtive();
  void PlaceSPRing();
  void RefreshSPRing();
  float AdvanceRingB();
  void HideFullSPRing();
  void SetRings(float a, float b);
  float RingCount() const { return SPExtraValue + 1; }

  // Experience and rank.
  void ResetGrowth();
  void ShowExp(float share);
  void OnGetExp(float share);
  void OnRankUp(const E_MainRoleRankUP& event);
  void StopExpScreenEffect();
  void PlayRankTip();
  void PutRankTipAway();

  // The combo and alchemy time.
  void ShowMultiplier(float multiple);
  void HideMultiplier();
  void OnGearChange(float multiple);
  void OnComboEnd();
  void ResetAlchemy();
  void OnOpenAlchemyTime(float duration);
  void OnEndAlchemyTime();
  void PutAlchemyBarAway();

  Ref<Image> HPBar;
  Ref<Image> SPImage;
  Ref<Image> ExpImage;
  Ref<Image> RankeImage;
  Ref<Image> RankUPTipImage;
  Ref<Text> RankUPTipText;
  Ref<Text> RepairText;
  Ref<Text> RepairMuiText;
  Ref<Text> CoinText;
  Ref<Text> LongJingText;
  Ref<Text> EatenUpText;
  Ref<Text> SpecialFishEatenTipText;
  Ref<ParticleSystem> AlchemyTipEffect;
  Ref<Text> AlchemyTimeReciveText;
  Ref<Image> AlchemyTimeSlider;
  Ref<ParticleSystem> AlchemyTimeEffect;
  Ref<ParticleSystem> BeAttackedScreenEffect;
  Ref<ParticleSystem> RankTipShowEffect;
  Ref<ParticleSystem> HPChangeEffect;
  Ref<Object> ExpScreenEffectTran;

  // Times are seconds of game time.
  float SPBRefreshDelay = 1;
  Vec3 SPPosOffset{1, 1, 0};  // world units from the fish
  float RankTipFristTimeLen = 1;
  float RankTipFadeTime = 1.5f;
  float RankTipStayTimeLen = 1;
  float RankTipSecondTimeLen = 0.5f;
  float RankTipFristEnlargePer = 3;
  float RankTipFadePer = 0.3f;
  float RankTipSecondZoomPer = 0.5f;
  Ease RankTipSecondEase = Ease::InOutSine;
  float AlchemyTipShowTimeLen = 1;
  float AlchemyTimeReciveTipShowTimeLen = 2;
  float AlchemyTimeProgressBGMoveTimeLen = 1;
  float EatenUpShowTimeLen = 1;
  float longjingShowTimeLen = 2;
  float longjingFadeAwayTimeLen = 0.5f;
  float BeAttackedScreenEffectDelay = 0.7f;
  float ExpScreenEffectOpenPer = 0.9f;
  Vec2 perHPValueLength{250, 100};          // x pixels for every y HP above the base
  float levelUpHpBarAvailableLength = 200;  // the pixels by which the bar can grow in a run...
  float HPBarChangeProportion = 0.1f;       // ...and the share of what is left that each change takes
  float HPBarChangeTimeLen = 2;

  // Found from the widgets above.
  Ref<Rect> HPBG;
  Ref<Rect> HPControl;
  Ref<Material> SPMaterial;
  Ref<Rect> SpRectTran;
  Ref<Object> AlchemyTipBG;
  Ref<Object> AlchemyTimeReciveTip;
  Ref<Object> AlchemyTimeSliderBG;
  Ref<Object> RepairMuiTip;
  std::vector<Ref<ParticleSystem>> ExpScreenEffectList;
  SeaTip eatenUp_;
  SeaTip specialFishEaten_;

  // As authored. The positions are local.
  float HPInitWidth = 0;
  Vec3 CoinImagePos;
  Vec3 AlchemyTimeSliderInitPos;
  Vec3 rankTipRest_;

  bool IfMaxRank = false;
  bool Death = false;
  int GoldNum = 0;
  float lastHpBarAvailableLength = 0;

  bool SPNeedRefresh = false;  // the ring is shown
  bool RingBRePlay = false;    // ring B has caught up, and keeps with ring A
  float SPBLatsRefreshLen = 0;
  float SPFullCheackDelay = 0;
  float RingBValue = 0;    // how far ring B has drained, in SP...
  float RingBPer = 0;      // ...and in rings
  float SPExtraValue = 0;  // the rings beyond the first

  TweenHandle OnGetLongJingQu;
  TweenHandle BeAttackedScreenEffectSequence;
  TweenHandle coinBounce_;
  TweenHandle hpGrowth_;
  TweenHandle rankTip_;
  TweenHandle alchemyBanner_;
  TweenHandle alchemyBarMove_;
  TweenHandle alchemyCountdown_;
  TweenHandle alchemyReward_;
};

}  // namespace fathom
