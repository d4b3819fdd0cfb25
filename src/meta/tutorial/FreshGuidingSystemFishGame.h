#pragma once

#include <span>
#include <vector>

#include "foundation/Singleton.h"
#include "meta/tutorial/FreshGuidingSystemBase.h"
#include "platform/core/Math.h"
#include "platform/core/OrderedMap.h"

namespace fathom {

/// This game's tutorial. It runs in the lobby, and leads a new player through hatching the first egg, taking the new
/// card into a run, and levelling it up. A step waits until the lobby shows what it points at. Progress is in the save.
class FreshGuidingSystemFishGame : public FreshGuidingSystemBase, public Singleton<FreshGuidingSystemFishGame> {
 public:
  enum E_FG_FRESH_GUIDING_TYPE : int {
    E_FG_FRESH_GUIDING_TYPE_INVALID = 0,
    E_FG_FRESH_GUIDING_TYPE_FirstEnteredGame = 500,
    E_FG_FRESH_GUIDING_TYPE_OpenEgg_Step_ClickEgg = 600,
    E_FG_FRESH_GUIDING_TYPE_OpenEgg_Step_ClickEgging = 601,
    E_FG_FRESH_GUIDING_TYPE_OpenEgg_Step_ClickEggingFinish = 610,
    E_FG_FRESH_GUIDING_TYPE_OpenEgg_Step_ClickBreakEgg = 615,
    E_FG_FRESH_GUIDING_TYPE_Card_Step_ClickEnterButton = 700,
    E_FG_FRESH_GUIDING_TYPE_Card_Step_ClickForSwitchCard = 701,
    E_FG_FRESH_GUIDING_TYPE_Card_Step_ClickUseCard = 702,
    E_FG_FRESH_GUIDING_TYPE_Card_Step_ClickTargetForSwitch = 703,
    E_FG_FRESH_GUIDING_TYPE_Card_Step_ClickForPareGame = 704,
    E_FG_FRESH_GUIDING_TYPE_Card_Step_ClickEnterGame = 705,
    E_FG_FRESH_GUIDING_TYPE_Card_Step_ClickCardButton = 800,
    E_FG_FRESH_GUIDING_TYPE_Card_Step_ClickMainCardButton = 801,
    E_FG_FRESH_GUIDING_TYPE_Card_Step_ClickMainCardLvUpButton = 802,
    E_FG_FRESH_GUIDING_TYPE_Card_Step_ClickCardDetailLvUpButton = 803,
    E_FG_FRESH_GUIDING_TYPE_Card_Step_ClickLeaveLvUp = 804,
    E_FG_FRESH_GUIDING_TYPE_Card_Step_ClickBottomMiddle = 805,
  };

  using ObjectList = std::span<const Ref<Object>>;

  static void Describe(Schema<FreshGuidingSystemFishGame>& schema);

  static E_FG_FRESH_GUIDING_TYPE SGetEnumTypeFromInt(int id);

  // These go by each object's own flag, and pass over empty entries.
  static bool CheckIfListGBOpenOrCloseSatisfy(ObjectList objects, bool open);
  static bool CheckIfListGBOpenAndCloseSatisfy(ObjectList open, ObjectList closed);

  void SetUseThisFUnction(bool use);
  bool IsOn() const { return UseThisFunction; }

  /// The save has loaded, and the scene service exists.
  bool BaselyValid() const;
  /// The step to offer next. None until the save has loaded.
  cFreshGuidingUnit* CurrentNeedChargeGuidingUnitOfFishGame();
  /// False until the save has loaded.
  bool AllFinished() const;

  // Both also write the progress to the save, and call the step's hook.
  void RefreshCurrentOpenUIFreshGuidingUnitHoster(const cFreshGuidingUnit& step, bool open) override;
  bool OnFinishStepCalled(int id) override;

  /// A hook: opens the first egg into the tutorial's fixed reward, unless that egg has been opened already.
  void OnDoWhenBeforeUIClose610();

 private:
  using Objects = std::vector<Ref<Object>>;

  void OnCreated() override;
  void OnStarted() override { DoInitCanvasOfChildren(); }
  bool IsStepOfThisTutorial(int id) const override {
    return SGetEnumTypeFromInt(id) != E_FG_FRESH_GUIDING_TYPE_INVALID;
  }
  void OnLateFrameUpdate() override;

  void DoInitCanvasOfChildren();
  void OnChargeOnceLUAfterLoadSaveFinished();
  void DeleteFinishedGB();
  void CallHook(const std::string& name);

  /// Opens the step when its time has come, and looks after it while it is open.
  void OnLoopCheck(const cFreshGuidingUnit& step);
  /// In the lobby, with the step's overlay ready.
  bool IsLive(const cFreshGuidingUnit& step) const;
  /// And no waiting screen over the lobby.
  bool CanCheck(const cFreshGuidingUnit& step) const;
  bool CanOpen(const cFreshGuidingUnit& step) const;
  bool LobbyIsReadyFor(E_FG_FRESH_GUIDING_TYPE step) const;
  /// Its widget has already done its work, or never can again.
  bool IsNoLongerPossible(E_FG_FRESH_GUIDING_TYPE step) const;
  void PassOver(const cFreshGuidingUnit& step);
  /// The step before it ended without its widget acting (a press slid off it, or the overlay ended by itself), and the
  /// player has let go and gone back to where its lesson starts: the lesson picks up there again, as after a relaunch.
  void TakeUpTheLessonAgain(const cFreshGuidingUnit& step);
  void Open(const cFreshGuidingUnit& step);
  void Withdraw(const cFreshGuidingUnit& step);

  bool UseThisFunction = false;
  // By step id: what must be showing, and what hidden, for the step to open.
  OrderedMap<int, Objects> kNeedOpenFor;
  OrderedMap<int, Objects> kNeedCloseFor;

  float fOpen610BeforeTimeCountDownFinishedSeconds = 5;
  Objects kNeedKeepClosedWhen610Open;
  int i610PointedEggID = 0;
  std::vector<Vec2Int> k610PointedCardIDNum;  // a card's id, and how many copies
  int i610PointedCoinNum = 0;

  bool ChargeOnceLUAfterLoadSaveFinished = false;
  float strayedFor_ = 0;  // seconds since the release that the next step has waited while its lesson's start could open
  int pointedEgg_ = 0;    // the SID of the egg that the hatching step pointed at when it opened
};

}  // namespace fathom
