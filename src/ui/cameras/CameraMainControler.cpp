/*
 * Gathers the rig's parts at creation, hands both cameras to ClientApp at the start, and then
 * reacts to events. Loading a level decides whether the rig's listener is on, and the fish's death
 * turns it on again. When the fish has loaded, the rig is placed, given its target and zoomed for
 * the starting rank.
 */
#include "ui/cameras/CameraMainControler.h"

#include "app/ClientApp.h"
#include "app/GameSceneManager.h"
#include "app/events/AppEvents.h"
#include "app/events/MainRoleEvents.h"
#include "foundation/PublicConst.h"
#include "platform/audio/SoundListener.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "roles/growth/RoleLevelManager.h"
#include "ui/cameras/CameraMainPostionInitHelper.h"
#include "ui/cameras/CameraXYFollow.h"

namespace fathom {

FATHOM_REGISTER(CameraMainControler);

void CameraMainControler::OnCreated() {
  // The rig must have a child named "Camera", since the result is used unchecked. The interface
  // camera is optional and stays null if its object isn't in the scene.
  camera_ = GetObject().FindChild("Camera")->Find<Camera>();
  if (const Ref<Object> object = Scene::Find("UICamera")) interfaceCamera_ = object->Find<Camera>();
  follow_ = GetObject().Find<CameraXYFollow>();
  placer_ = GetObject().Find<CameraMainPostionInitHelper>();
  listener_ = GetObject().FindBelow<SoundListener>();

  AddRegeistID<E_MainRoleFishLoadFinish>(&CameraMainControler::OnNewSceneLoaded);
  AddRegeistID([this](const E_LoadedGameLevelSuccessful& event) {
    // The listener goes off in fight scenes, where the fish does the listening, and on in the
    // others.
    listener_->SetEnabled(!GameSceneManager::IfIndexForGameFight(event.iSceneIndex));
  });
  AddRegeistID([this](const E_MainRoleFishReLiveOrDeath& event) {
    if (!event.ReLiveOrDeath) listener_->SetEnabled(true);
  });
}

void CameraMainControler::OnStarted() {
  ClientApp::kInstance()->kSceneMainCamera = camera_;
  ClientApp::kInstance()->UICamera = interfaceCamera_;
}

void CameraMainControler::OnNewSceneLoaded() {
  if (!GameSceneManager::kInstance()->CurrentInGameScene()) return;
  const Ref<Object> player = Scene::FindByTag(PublicConst::cStrTag_MainPlayerRoot);
  if (!player) return Log::Error("战斗场景没有找到主玩家~！");

  // The rig is placed before the follow gets its target, so that following sets out from the close
  // position.
  placer_->DoInitMyPostionAndRotation(player);
  follow_->TargetTransform = player;
  follow_->ActivatedSelf = true;
  const auto ranks = RoleLevelManager::KInstance();
  const RankUnit* rank = ranks ? ranks->GetInitValidRankUnit() : nullptr;
  // Without a rank manager or a valid starting rank, the zoom is reset instead, so no earlier
  // run's distance is kept.
  if (rank) return follow_->ZoomTo(rank->CameraZoomOutDistance);
  follow_->ResetZoom();
}

}  // namespace fathom
