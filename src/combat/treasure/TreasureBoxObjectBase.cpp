/*
 * Runs a treasure box from closed to open to switched off. Enabling resets it, starting it chooses
 * the picker, and each frame tests the picker's position until the box opens. Opening swaps the
 * sounds and effects, draws the drops, and schedules the switching off. The opened flag keeps all
 * that to one time per enabling.
 */
#include "combat/treasure/TreasureBoxObjectBase.h"

#include "app/ClientApp.h"
#include "app/events/DropEvents.h"
#include "combat/drops/DropItemsManager.h"
#include "foundation/utilities/UT_Helper.Delays.h"
#include "foundation/utilities/UT_Helper.Geometry.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundClip.h"
#include "platform/audio/SoundSource.h"
#include "platform/content/Schema.h"
#include "platform/render/ParticleSystem.h"
#include "roles/player/MainRoleSceneRunningTimeInfo.h"

namespace fathom {

FATHOM_REGISTER(TreasureBoxObjectBase);
FATHOM_REGISTER(TreasureBoxOfFishGame);

void TreasureBoxObjectBase::Describe(Schema<TreasureBoxObjectBase>& schema) {
  schema.Field("treasureBoxType", &TreasureBoxObjectBase::treasureBoxType);
  schema.Field("PickUpRange", &TreasureBoxObjectBase::PickUpRange);
  schema.Field("idleAudioClip", &TreasureBoxObjectBase::idleAudioClip);
  schema.Field("idleEffect", &TreasureBoxObjectBase::idleEffect);
  schema.Field("openAudioClip", &TreasureBoxObjectBase::openAudioClip);
  schema.Field("openEffect", &TreasureBoxObjectBase::openEffect);
  schema.Field("RecycleDelay", &TreasureBoxObjectBase::RecycleDelay);
  schema.Field("MyDropRule", &TreasureBoxObjectBase::MyDropRule);
}

void TreasureBoxObjectBase::OnCreated() {
  MyAudioSource = GetObject().FindBelow<SoundSource>();
  MyAnimator = GetObject().FindBelow<Animator>();
}

// Since this runs at every enabling, a box that Recycle has switched off is closed and ready again
// when it is switched back on.
void TreasureBoxObjectBase::InitData() {
  opened = false;
  PlayClip(idleAudioClip, /*loop=*/true);
  if (idleEffect) idleEffect->Play();
  if (openEffect) openEffect->Stop();
  if (MyAnimator) MyAnimator->Play("Idle");
}

void TreasureBoxObjectBase::OnFrameUpdate() {
  if (picker) OnLoopPickedUp(picker->Position());
}

bool TreasureBoxObjectBase::IfCanPickedUp(Vec3 position) const {
  return UT_Helper::IfVector2InRange(Vec2(position), Vec2(MyPos()), Vec2(PickUpRange));
}

void TreasureBoxObjectBase::OnLoopPickedUp(Vec3 pickerPosition) {
  if (opened || !IfCanPickedUp(pickerPosition)) return;
  // Set before the drops are announced. The box stays active until RecycleDelay has passed, and
  // without the flag each of those frames would pay out again.
  opened = true;
  PlayClip(openAudioClip, /*loop=*/false);
  if (idleEffect) idleEffect->Stop();
  if (openEffect) openEffect->Play();
  DropItem();
  if (MyAnimator) MyAnimator->SetBool("Open", true);
  Recycle();
}

void TreasureBoxObjectBase::PlayClip(Ref<SoundClip> clip, bool loop) {
  if (!MyAudioSource) return;
  // Stopping comes before the check for a clip, so a box without an opening sound still ends its
  // idle loop.
  MyAudioSource->Stop();
  MyAudioSource->SetLoops(loop);
  if (!clip) return;
  MyAudioSource->SetClip(clip);
  MyAudioSource->Play();
}

void TreasureBoxObjectBase::DropItem() {
  if (!MyDropRule) return;
  std::vector<Vec2Int> drops;
  // Each drawn row becomes a pair, with the item's ID in x and its count in y: three of item 12
  // become (12, 3). PlayDropItemEffect reads them the same way.
  for (const DropItemParameter* row : MyDropRule->GetFinalDropResult())
    drops.emplace_back(row->ItemIniID, row->ItemNum);
  if (drops.empty()) return;
  EventManager::Call(E_OpenTreasureBoxDropItem{drops});
  PlayDropItemEffect(drops);
}

void TreasureBoxObjectBase::Recycle() {
  const auto vanish = [this] {
    if (openEffect) openEffect->Stop();
    GetObject().SetActive(false);
  };
  UT_Helper::SequenceSingleOP(this, vanish, RecycleDelay);
}

// Prefers the pick-up trigger named by the run's info, which is looked for on the fish if the
// shared one isn't there. Failing that, the fish itself is the picker. If there is no fish either,
// picker stays empty and OnFrameUpdate never tries to open the box.
void TreasureBoxOfFishGame::OnInitPicker() {
  const Ref<ClientApp> app = ClientApp::kInstance();
  if (!app) return;
  const Ref<Object> fish = app->MainRoleFish();
  auto run = MainRoleSceneRunningTimeInfo::MainRoleInfo();
  if (!run && fish) run = fish->Find<MainRoleSceneRunningTimeInfo>();
  picker = run && run->treasureBoxPickUpTrigger ? run->treasureBoxPickUpTrigger : fish;
}

void TreasureBoxOfFishGame::PlayDropItemEffect(const std::vector<Vec2Int>& idsAndCounts) {
  for (const Vec2Int entry : idsAndCounts) {
    const DropItemEffect* drop = DropItemsManager::KInstance()->GetDropItemEffectByID(entry.x);
    // An item without an effect is passed over, and the others still show theirs.
    if (drop) drop->ShowPieces(MyPos(), entry.y);
  }
}

}  // namespace fathom
