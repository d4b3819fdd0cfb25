#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "meta/cards/QUALITY_TYPE.h"
#include "ui/framework/UISystemBase.h"

namespace fathom {

class Texture;
class UISettlementItem;
struct DanDataUnit;
struct E_MainRoleFishReLiveOrDeath;

/// Closes a run. At the final death it awards an egg and banks the drops; what follows is only for show, and can be
/// skipped: the egg flies in and counts up its realms, and the rewards appear. An advert doubles the gold.
class UISettlement : public UISystemBase<UISettlement> {
 public:
  static void Describe(Schema<UISettlement>& schema);

  /// Starts the show, with an empty nest if there is no egg.
  void MainDanShow(const DanDataUnit* egg);

  /// Skips to the end of the show, unless that has been reached.
  void OnClickJumpOver();
  void JumpSettlementShow();
  void DoubleGoldClick();
  void OnClickReturn();
  /// Opens the lobby, and leaves the level loaded behind it.
  void OnClickTransmigrate();
  void ClearData() { OnInitData(); }

 private:
  void OnCreated() override;

  void OnMainRoleFishOnDeath(const E_MainRoleFishReLiveOrDeath& answer);
  const DanDataUnit* AwardEgg() const;
  void OnSceneLoaded();
  void OnInitData();
  void ResetDanInfo();
  void StopShow();

  void ChangeDanPicture(int picture);
  void DanLevelUpControl(int levels);
  void FlyEggIn();
  void LandEgg();
  void ChangeDanLvIcon();
  void ShowBadge(Ref<Texture> icon);
  void SetRankImage();
  void JumpLevelUpShow();

  void RewardSHow(const SequenceHandle& show);
  void DropItemShow();
  /// None when the cells have run out.
  Ref<UISettlementItem> FillNextCell(std::string_view icon, int count);
  void ShowButtons();
  void DoubleGoldInvoke(bool rewarded);
  void DoubleGoldTween(int from, int to);

  float DanTimes = 4;  // the first settlements of a save, whose egg is always of `DanRare`
  QUALITY_TYPE DanRare = QUALITY_TYPE::QUALITY_TYPE_COMMON;
  float GoldRatio = 2;
  Ref<Image> Dan;
  Ref<Image> DanRankImage;  // the egg's badge
  Ref<Image> rankImage;     // the run's realm
  Ref<Object> DanLevelUpEff;
  Ref<Object> DanStartEff;
  Ref<Object> EndTransform;
  Ref<Object> StartTransform;
  Ref<Object> DropItemPanel;
  Ref<Object> EmptyObj;
  Ref<Object> Buttons;
  Ref<Object> DoubleBtn;
  std::vector<std::string> RankIconNameList;

  // Seconds of game time.
  float SettlementPanelActiveDelay = 1;
  float StartDelay = 0.2f;
  float DefaultDelay = 0.3f;  // for each of the egg's levels...
  float MaxDelay = 2;         // ...unless together they would take longer than this
  float NumberDelay = 0.7f;

  bool settled_ = false;  // this run has been paid
  const DanDataUnit* currDan = nullptr;
  std::vector<Ref<UISettlementItem>> dropItemList;
  Ref<UISettlementItem> GoldItem;
  int dropItemInex = 0;
  int OldGoldNum = 0;
  int index = 1;  // the realm of the next level step
  bool jumpOver = false;

  TweenHandle opening_;
  TweenHandle levelSequence;
  TweenHandle eggFlight_;
  TweenHandle NumberSequence;
};

}  // namespace fathom
