/*
 * Pushes agents that are inside a zone with a direction times a strength; a current replaces the
 * direction, and a spring the strength as well. A zone registers itself on creation under its
 * object's id, and agents find it through AllSDG until it is destroyed. The coarse box of a
 * current is sized at start, because creation first has to find the collider it is measured from.
 * A spring also runs a clock each frame, which sets the flag that its strength and its eruption
 * particles follow.
 */
#include "movement/zones/SpeedDetGenerater.h"

#include <algorithm>

#include "foundation/containers/SimpleObjectContainer.h"
#include "foundation/utilities/UT_Helper.Geometry.h"
#include "movement/zones/SpeedDetGeneraterTargetBase.h"
#include "platform/content/Schema.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace fathom {
namespace {

SimpleObjectContainer<SpeedDetGeneraterBase>& MySDGAll() {
  return Global<SimpleObjectContainer<SpeedDetGeneraterBase>>();
}

void SetEmitting(const std::vector<Ref<ParticleSystem>>& systems, bool emitting) {
  for (const Ref<ParticleSystem>& system : systems) {
    if (!system) return;
    system->SetEmitting(emitting);
  }
}

}  // namespace

void SpeedDetGeneraterBase::Describe(Schema<SpeedDetGeneraterBase>& schema) {
  schema.Field("bSwitch", &SpeedDetGeneraterBase::bSwitch);
  schema.Field("kBasicalRange", &SpeedDetGeneraterBase::kBasicalRange);
  schema.Field("kSpeeder_abc", &SpeedDetGeneraterBase::kSpeeder_abc);
}

const OrderedMap<int, Ref<SpeedDetGeneraterBase>>& SpeedDetGeneraterBase::AllSDG() { return MySDGAll().DicObjects; }

bool SpeedDetGeneraterBase::IfTargetInMyBasicalRange(Vec3 point, bool omitZ) const {
  using UT_Helper::IfValueInRangeOfVector2;
  return IfValueInRangeOfVector2(BasicalRangeX(), point.x) && IfValueInRangeOfVector2(BasicalRangeY(), point.y) &&
         (omitZ || IfValueInRangeOfVector2(BasicalRangeZ(), point.z));
}

// Only x and y have to lie in the coarse box, and `omitZ` just goes on to the direction. With the
// default coefficients the strength is 0 + 0 + 4.5 at any distance.
Vec3 SpeedDetGeneraterBase::CaculateSpeedForAgent(const SpeedDetGeneraterTargetBase& agent, bool omitZ) const {
  const Vec3 point = agent.MyPosition();
  if (!IfTargetInMyBasicalRange(point, true)) return Vec3(0);
  return GetMyShouldUseDir(point, omitZ) * Strength(Distance(point, MyPosition()));
}

void SpeedDetGeneraterBase::OnCreated() { MySDGAll().AddObject(this, MyGBSID()); }

void SpeedDetGeneraterBase::OnDestroyed() {
  EventRegeisterWrapMono::OnDestroyed();
  MySDGAll().RemoveObject(MyGBSID());
}

Vec3 SpeedDetGeneraterBase::GetMyShouldUseDir(Vec3 point, bool /*omitZ*/) const {
  return Normalized(point - MyPosition());
}

// Unlike a spring's, the middle term is b squared, and doesn't grow with the distance.
float SpeedDetGeneraterBase::Strength(float distance) const {
  return kSpeeder_abc.x * distance * distance + kSpeeder_abc.y * kSpeeder_abc.y + kSpeeder_abc.z;
}

Vec2 SpeedDetGeneraterBase::BasicalRange(int axis) const {
  const float center = MyPosition()[axis];
  // A negative setting still gives an ordered pair: center 10 and a range of -2 make {8, 12}.
  const float reach = std::abs(kBasicalRange[axis]);
  return {center - reach, center + reach};
}

FATHOM_REGISTER(SpeedDetGenerater_Box);

bool SpeedDetGenerater_Box::IfTargetInMyRange(Vec3 point, bool omitZ) const {
  return IfTargetInMyBasicalRange(point, omitZ) && collider_->WorldBounds().Contains(point);
}

void SpeedDetGenerater_Box::OnCreated() {
  SpeedDetGeneraterBase::OnCreated();
  // The child's scale alone has to carry the current's size.
  GetObject().SetLocalScale(Vec3(1));
  renderer_ = GetObject().FindBelow<MeshRenderer>();
  collider_ = GetObject().FindBelow<BoxCollider>();
  collider_->SetEnabled(true);
  collider_->SetTrigger(true);

  Object& box = collider_->GetObject();
  // Shifts the box by half its length so that its near end sits at the zone: a length of 4 is
  // centered at 2 and spans 0 to 4.
  box.SetLocalPosition(kRight * (box.LocalScale().x / 2));
}

void SpeedDetGenerater_Box::InitBasicalRange() {
  constexpr float kMargin = 1.5f;
  const Vec3 size = collider_->GetObject().LocalScale();
  // The longest side counts on each axis, since the current may point anywhere. A size of (4, 2,
  // 1) gives a reach of 1.5 * 4 = 6 around the zone's position, past the far end at 4.
  kBasicalRange = Vec3(kMargin * std::max({size.x, size.y, size.z}));
}

Vec3 SpeedDetGenerater_Box::GetMyShouldUseDir(Vec3 /*point*/, bool omitZ) const {
  const Vec3 along = GetObject().Right();
  // Without z the rest isn't lengthened again: a right axis of (0.6, 0, 0.8) becomes (0.6, 0, 0),
  // and the push has 60% of the strength.
  return {along.x, along.y, omitZ ? 0 : along.z};
}

FATHOM_REGISTER(SpeedDetGenerater_Spring);

void SpeedDetGenerater_Spring::Describe(Schema<SpeedDetGenerater_Spring>& schema) {
  schema.Base<SpeedDetGeneraterBase>();
  schema.Field("UseClock", &SpeedDetGenerater_Spring::UseClock);
  schema.Field("PreheatTimeLen", &SpeedDetGenerater_Spring::PreheatTimeLen);
  schema.Field("OpenTimeLen", &SpeedDetGenerater_Spring::OpenTimeLen);
  schema.Field("CloseTimeLen", &SpeedDetGenerater_Spring::CloseTimeLen);
  schema.Field("SpringAllParticleSystem", &SpeedDetGenerater_Spring::SpringAllParticleSystem);
  schema.Field("BeforeTheEruptionParticleSystem", &SpeedDetGenerater_Spring::BeforeTheEruptionParticleSystem);
}

void SpeedDetGenerater_Spring::OpenSpringAllParticleSystem(bool open) { SetEmitting(SpringAllParticleSystem, open); }

void SpeedDetGenerater_Spring::OpenBeforeTheEruptionParticleSystem(bool open) {
  SetEmitting(BeforeTheEruptionParticleSystem, open);
}

void SpeedDetGenerater_Spring::OnFrameUpdate() {
  bActivate = bOpenClockFuc();
  OpenSpringAllParticleSystem(bActivate);
  // Has to follow the clock's step above. With the default times the warning starts once the clock
  // has passed 3 - 1 = 2.
  OpenBeforeTheEruptionParticleSystem(Clock > CloseTimeLen - PreheatTimeLen);
}

float SpeedDetGenerater_Spring::Strength(float distance) const {
  // While erupting, coefficients (0, 2, 1) at distance 3 give 0 + 6 + 1 = 7.
  return bActivate ? kSpeeder_abc.x * distance * distance + kSpeeder_abc.y * distance + kSpeeder_abc.z : 0.0f;
}

// Each call moves the clock, so it belongs in the frame update and nowhere else. With the default
// times the spring rests up to 3, erupts until 8 and starts again at 0, dropping whatever the last
// step overshot.
bool SpeedDetGenerater_Spring::bOpenClockFuc() {
  if (!UseClock) return true;
  const float cycle = CloseTimeLen + OpenTimeLen;
  Clock += Time::Delta();
  if (Clock > cycle) Clock = 0;
  return CloseTimeLen < Clock && Clock < cycle;
}

}  // namespace fathom
