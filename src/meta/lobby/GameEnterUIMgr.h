#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Singleton.h"
#include "meta/lobby/SoundEffectDreb.h"
#include "platform/scene/Component.h"

namespace fathom {

class AdsRewardBase;
class Button;
class DanNewBase;
class OpenDanInterface;
class Text;
struct SceneInfo;

/// The lobby: its tabs, the currencies along its top, its sounds, and the button that starts a run. It keeps nothing
/// of its own. Its screens change the save, and then ask it to show everything afresh.
class GameEnterUIMgr : public Component, public Singleton<GameEnterUIMgr> {
 public:
  static constexpr int kCardTab = 0;
  static constexpr int kMainTab = 1;
  static constexpr int kEggOpeningTab = 3;
  static constexpr int kSoulTrackTab = 4;

  static void Describe(Schema<GameEnterUIMgr>& schema);

  /// A lobby that is already showing stays on its tab.
  void OpenSelf(int tab);
  void CloseSelf() { GetObject().SetActive(false); }
  void OpenOneUI(int tab);

  /// Waits for the save, if need be.
  void AllDataRefresh();
  void RefreshTop();
  void RefreshAds();

  void OnClickEnterGameScene();
  bool DansPosFull() const;

  // The answers to the two questions that starting a run may raise.
  void EnterGame(bool yes);
  void OpenCardInterface(bool yes);

  void FindAndPlaySoundEffect(SoundEffectDreb key);
  void FindAndPlaySoundEffect(std::string_view keyName);

  /// Levels count from 1. One beyond the models shows the last.
  void ChangeSoulModel(int soulLv);

  /// Lets a handful of gold fly to the top bar.
  void JinJingEffMove();

  // For the tutorial.
  bool TheFirstDanIsOpen() const;  // it is held, and not yet incubating
  bool TheFirstDanIsOpenAndEgging() const;
  bool TheFirstDanIsOpenAndEggingFinished(float withinSeconds) const;
  bool TheFirstDanIsInDetail() const;  // the egg popup shows it
  /// An egg is incubating, with time left. No other can start until it is done.
  bool ADanIsEgging() const;
  bool ExistAtLeastOneCardForSwitch() const;
  void SetUICardCenterMoveY(float y);

  Ref<Object> TOP;  // a screen that covers the lobby hides it meanwhile
  Ref<Object> HunLiImageTra;
  Ref<Object> JinJingImageTra;
  Ref<fathom::OpenDanInterface> OpenDanInterface;
  std::vector<Ref<DanNewBase>> danNewBases;  // slot i shows held egg i

 private:
  void OnCreated() override;
  void OnFrameUpdate() override;
  /// A level that can't be built sends the player back to the lobby; the mistake is in the log.
  void ReturnFromBrokenLevel(const SceneInfo& level);

  void BuildSoundMap();
  void PrepareScreensFor(int tab);
  void RaiseTabButton(int tab);
  void BindEggSlots();
  Object& IdleGoldIcon();

  std::vector<Ref<Object>> UIs;          // by tab
  std::vector<Ref<Object>> DownButtons;  // by tab; each moves about the origin of its own parent
  Ref<AdsRewardBase> adsReward;
  Ref<Button> EnterGameButton;
  std::vector<Ref<Text>> MyCurrency;  // dragon crystals, gold, soul power
  Ref<Object> JinJingEff;
  std::vector<Ref<Object>> kAllSoulModel;
  std::vector<std::optional<SoundEffectUnit>> soundEffectUnits;
  std::string str = "出战异兽未添加！";
  float DanChangeTime = 1;  // has no effect

  std::vector<Ref<Object>> TextImages;
  std::vector<Ref<Object>> jinJingEffList;
  std::map<SoundEffectDreb, std::string> soundEffectDictionary;
  TweenHandle tabButtonsMoving_;
};

}  // namespace fathom
