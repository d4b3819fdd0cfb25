#pragma once

#include <optional>
#include <vector>

#include "combat/treasure/DropRuleUnit.h"
#include "foundation/events/EventOwners.h"
#include "platform/core/Enum.h"

namespace fathom {

class Animator;
class ParticleSystem;
class SoundClip;
class SoundSource;

FATHOM_ENUM(TREASUREBOX_TYPE, TREASUREBOX_INVALID = -1, TREASUREBOX_COMMON);

/// A treasure box. It hums and glints until its picker comes near, then springs open, announces what its drop rule
/// draws, and vanishes a moment later. The subclass says who the picker is, and how the drops are shown.
class TreasureBoxObjectBase : public EventRegeisterWrapMono<TreasureBoxObjectBase> {
 public:
  static void Describe(Schema<TreasureBoxObjectBase>& schema);

  Ref<Object> Picker() const { return picker; }
  Vec3 MyPos() const { return GetObject().Position(); }

  /// Depth doesn't count.
  bool IfCanPickedUp(Vec3 position) const;
  void OnLoopPickedUp(Vec3 pickerPosition);
  void ChangePickUpRange(float fraction) { PickUpRange *= 1.0f + fraction; }

  /// Shuts it, ready to be opened.
  void InitData();

  TREASUREBOX_TYPE treasureBoxType = TREASUREBOX_TYPE::TREASUREBOX_COMMON;
  std::optional<DropRuleUnit> MyDropRule;
  bool opened = false;

 protected:
  virtual void OnInitPicker() {}
  virtual void DropItem();
  virtual void PlayDropItemEffect(const std::vector<Vec2Int>& /*idsAndCounts*/) {}
  virtual void Recycle();

  Ref<Object> picker;

 private:
  void OnCreated() override;
  void OnEnabled() override { InitData(); }
  void OnStarted() override { OnInitPicker(); }
  void OnFrameUpdate() override;

  /// Without a clip it only falls silent.
  void PlayClip(Ref<SoundClip> clip, bool loop);

  Vec3 PickUpRange{1.0f};  // to each side
  Ref<SoundClip> idleAudioClip;
  Ref<SoundClip> openAudioClip;
  Ref<ParticleSystem> idleEffect;
  Ref<ParticleSystem> openEffect;
  float RecycleDelay = 2.0f;  // seconds of game time

  Ref<SoundSource> MyAudioSource;
  Ref<Animator> MyAnimator;
};

/// The game's treasure box: the player's fish opens it, and each piece that it held flies to the HUD.
class TreasureBoxOfFishGame final : public TreasureBoxObjectBase {
  void OnInitPicker() override;
  void PlayDropItemEffect(const std::vector<Vec2Int>& idsAndCounts) override;
};

}  // namespace fathom
