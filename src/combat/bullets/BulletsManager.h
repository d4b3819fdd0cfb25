#pragma once

#include "combat/bullets/BulletsBase.h"
#include "foundation/pools/ObjectManagerBase.h"

namespace fathom {

/// Makes bullets by the name of their template, advances those in flight, and ends them all before a level loads.
class BulletsManager : public ObjectManagerBase<BulletsBase> {
 public:
  static void Describe(Schema<BulletsManager>& schema);

  static Ref<BulletsManager> MyInstance() { return kInstance().As<BulletsManager>(); }

  /// A bullet in flight, with hit effects and sounds but nothing to chain or scatter with. It keeps the time scale of
  /// this moment for life.
  static Ref<BulletsBase> CreateSingleBulletsBase(std::string_view name, Vec3 position, Vec3 direction,
                                                  const BulletsBase::Veto& veto = {});

  /// An active bullet that is neither set up nor registered; none when the template gives no bullet.
  Ref<BulletsBase> TakeBullet(std::string_view name);
  /// Registers a bullet that has been set up. One that is refused is ended.
  bool Admit(BulletsBase& bullet);
  /// Starts its life, and gives it back unless the veto ends it.
  Ref<BulletsBase> Launch(BulletsBase& bullet, const BulletsBase::Veto& veto);

  bool AddUsingObject(Ref<BulletsBase> bullet) override;

  /// Ends every bullet after the delay, in place of an earlier request. It does nothing while no bullet is live.
  void ClearAllUsingBullets(float delay);
  void ClearMyClearUsingSQ() { kMyClearAllUsingSQ.Kill(); }

  /// The parent of bullets in flight. Without one they stay under the pool.
  Ref<Object> BulletGBFatherSection;

 private:
  const NameKind* TemplateNames() const override;
  void OnCreated() override;
  void OnFrameUpdate() override;

  TweenHandle kMyClearAllUsingSQ;
};

}  // namespace fathom
