#pragma once

#include <cstdint>
#include <vector>

#include "ui/framework/UISystemBase.h"

namespace fathom {

class Text;
class Texture;
struct E_MainRoleFishOnDeathing;

/// Offers a dying fish another life, for dragon crystals or an advert. When its countdown runs out, the run is over.
class UIResurrection : public UISystemBase<UIResurrection> {
 public:
  static void Describe(Schema<UIResurrection>& schema);

  /// The seconds that the player has to decide.
  static int ResurrectionCountdown();
  /// The run's crystals and the saved ones.
  static std::int64_t GetAllLongjing();
  bool IfEnoughResurrection() const { return GetAllLongjing() >= ResurrectionExpend; }

  void OnClickResurrection();
  /// The countdown stands still until the advert has answered.
  void OnClickAdvertise();
  void ToDeath();

 private:
  void OnCreated() override;
  void OnDisabled() override;

  void OnMainRoleFishOnDeathing(const E_MainRoleFishOnDeathing& death);
  void DeathCountdown();
  void Tick();
  void AdvertiseInvoke(bool rewarded);
  void Pay() const;
  void Answer(bool revive);
  void Withdraw();

  void DontResurrectionTipFun();
  void PutTipAway();
  void ShowLoadingMask(bool show);
  void InitData();

  Ref<Text> ResurrectionExpendText;
  Ref<Image> DearhCountdownImage;
  Ref<Rect> DontResurrectionTip;  // too few crystals
  Ref<Text> LaveResurrectionNumText;
  Ref<Object> ResurrenctionButtonRoot;
  Ref<Object> LoadingMask;
  float ResurreShowTimeDelay = 3;
  float DontResurrectionTipUPDis = 60;  // pixels
  float DontResurrectionTipUPTimeLen = 0.7f;
  std::vector<Ref<Texture>> DearhCountdownImageList;  // by the seconds left

  int ResurrectionExpend = 0;
  int deathCountdown = -1;
  Vec2 DontResurrectionTipInitPos{0};
  TweenHandle opening_;
  TweenHandle DeathCountdownQuence;
  TweenHandle tipRise_;
};

}  // namespace fathom
