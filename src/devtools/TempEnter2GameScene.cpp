/*
 * Runs a panel whose operations enter the first fight scene, toggle the rush and move the fish
 * into and out of the water. Each loaded level decides which buttons show, resets the rush label
 * and schedules the search for the fish, and that search fills the two references which the later
 * clicks work through. The panel keeps its own record of state: the rush is read back from its
 * label, the water side from a flag.
 */
#include "app/GameSceneManager.h"
#include "app/events/AppEvents.h"
#include "devtools/LaunchInto.h"
#include "foundation/PublicConst.h"
#include "foundation/events/EventOwners.h"
#include "foundation/utilities/UT_Helper.Platform.h"
#include "meta/lobby/GameEnterUIMgr.h"
#include "movement/input/MainRoleJoyControlerBaseLogic.h"
#include "movement/water/RoleJumpWaterBaseLogic.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace fathom {
namespace {

/// The developer's panel. It goes straight into the first fight scene, where it switches the fish's rush on and off
/// and takes it out of the water and back.
class TempEnter2GameScene : public EventRegeisterWrapMono<TempEnter2GameScene> {
 public:
  static void Describe(Schema<TempEnter2GameScene>& schema) {
    schema.Field("kSpeedUpButton", &TempEnter2GameScene::kSpeedUpButton);
    schema.Field("kSpeedUpButtonTxt", &TempEnter2GameScene::kSpeedUpButtonTxt);
    schema.Field("kBUttonRiseDownTxt", &TempEnter2GameScene::kBUttonRiseDownTxt);
    schema.Operation("OnClickEnterGameScene", &TempEnter2GameScene::OnClickEnterGameScene);
    schema.Operation("OnClickedSpeedUpButton", &TempEnter2GameScene::OnClickedSpeedUpButton);
    schema.Operation("OnClickedRiseDown", &TempEnter2GameScene::OnClickedRiseDown);
  }

 private:
  static constexpr const char* SpeedUpNo = "SPEED NO";
  static constexpr const char* SpeedUpYes = "SPEED YES";

  void OnCreated() override {
    AddRegeistID(&TempEnter2GameScene::OnNewSceneLoaded);
    // The start button is no schema field but is looked up by name, so the child has to keep this
    // one.
    kMyStartButton = GetObject().FindChild("TestEnterButton")->Find<Button>();
  }

  void OnClickEnterGameScene() {
    // These outlive the scene, and would hide the level.
    SkipIntroductions();
    if (const auto lobby = GameEnterUIMgr::Instance()) lobby->CloseSelf();

    GameSceneManager::kInstance()->LoadDstSceneAsync(GameSceneManager::FirstSwitchSceneGameCoreSceneIndex);
    // Stays hidden through the level; OnNewSceneLoaded shows it again once a lobby scene has
    // loaded.
    kMyStartButton->GetObject().SetActive(false);
  }

  void OnNewSceneLoaded(const E_LoadedGameLevelSuccessful& event) {
    const bool inLobby = GameSceneManager::IfIndexLobby(event.iSceneIndex);
    // Two conditions have to hold: the scene isn't a lobby, and the game runs on a PC system.
    kSpeedUpButton->GetObject().SetActive(!inLobby && UT_Helper::IfCurrentPCSystem());
    if (inLobby) return kMyStartButton->GetObject().SetActive(true);
    After(0, [this] { InitJumpWaterBaseLogic(); });  // the fish appears only after this has been heard
    kSpeedUpButtonTxt->SetText(SpeedUpNo);
  }

  /// Looks for the fish once in each run. False when there is none.
  bool InitJumpWaterBaseLogic() {
    // The jump logic alone marks the search as done, as both references are filled from the same
    // fish in one go.
    if (kPlayerJumpWaterLogic) return true;
    const Ref<Object> fish = Scene::FindByTag(PublicConst::cStrTag_MainPlayerRoot);
    if (!fish) {
      Log::Error("战斗场景没有找到主玩家~！");
      return false;
    }
    kPlayerJumpWaterLogic = fish->FindBelow<RoleJumpWaterBaseLogic>();
    kJoyController = fish->FindBelow<MainRoleJoyControlerBaseLogic>();
    return true;
  }

  void OnClickedSpeedUpButton() {
    // The label is the state, so its text must match the constant exactly: a click on "SPEED NO"
    // turns the rush on, and a click on any other text turns it off.
    const bool rush = kSpeedUpButtonTxt->GetText() == SpeedUpNo;
    kJoyController->SetRushFlagInWindowsMode(rush);
    kSpeedUpButtonTxt->SetText(rush ? SpeedUpYes : SpeedUpNo);
  }

  void OnClickedRiseDown() {
    if (!InitJumpWaterBaseLogic()) return;
    // The flag picks the direction: true asks for the change into the water, false for the change
    // out of it.
    const bool changed = bCurrent2Rise ? kPlayerJumpWaterLogic->Change2InWaterStatusWhenNotInWater()
                                       : kPlayerJumpWaterLogic->Change2NotInWaterStatusWhenInWater(true);
    // Without a change the flag and the label stay as they are, so the next click asks for the
    // same direction again.
    if (!changed) return;
    bCurrent2Rise = !bCurrent2Rise;
    kBUttonRiseDownTxt->SetText(bCurrent2Rise ? "升天" : "坠入");
  }

  Ref<Button> kSpeedUpButton;
  Ref<Text> kSpeedUpButtonTxt;
  Ref<Text> kBUttonRiseDownTxt;

  Ref<Button> kMyStartButton;
  Ref<MainRoleJoyControlerBaseLogic> kJoyController;
  Ref<RoleJumpWaterBaseLogic> kPlayerJumpWaterLogic;
  bool bCurrent2Rise = true;
};
FATHOM_REGISTER(TempEnter2GameScene);

}  // namespace
}  // namespace fathom
