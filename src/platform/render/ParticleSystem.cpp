#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/content/Schema.h"
#include "platform/core/Time.h"

namespace fathom {
namespace {

constexpr float kPrewarmStep = 0.1f;
constexpr float kLongestPrewarm = 100;  // seconds
/// As many particles as a system may hold: a very short loop would fire a burst far more often in a frame.
constexpr int kMostBurstsInAFrame = 10'000;
/// An emitter that moves further in a frame, in its own units, was put somewhere else and leaves no trail.
constexpr float kLongestStride = 200;

/// Particles are drawn at their system's scale, and one drawn billions of units across is cut off. The largest that
/// content gives a system is 590, in the interface's pixels.
constexpr float kLargestScale = 100'000;

void RefuseAHugeScale(Schema<ParticleSystem>& schema) {
  const Vec3 scale = glm::abs(schema.Self().GetObject().LocalScale());
  const float largest = std::max({scale.x, scale.y, scale.z});
  if (largest <= kLargestScale) return;
  const Node* written = schema.Property("scale");
  (written ? *written : *schema.Authored())
      .Fail(fmt::format("scale is {}, more than {} for a particle system", largest, kLargestScale));
}

/// The whole part of a debt, which keeps the rest.
int Collect(float& owed) {
  const int due = std::max(0, FloorToInt(owed));
  owed -= std::floor(owed);
  return due;
}

}  // namespace

FATHOM_REGISTER(ParticleSystem);

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
  schema.Base<Renderer>();
  schema.Field("emission", &ParticleSystem::emission_);
  schema.Field("shape", &ParticleSystem::shape_);
  schema.Field("motion", &ParticleSystem::motion_);
  schema.Field("look", &ParticleSystem::look_);
  schema.Field("playOnActivation", &ParticleSystem::playOnActivation_);
  schema.Field("emitting", &ParticleSystem::emitting_);
  // A frame plays every loop that its time reaches, one at a time.
  schema.Field("simulationSpeed", &ParticleSystem::simulationSpeed_).Range(std::numeric_limits<float>::lowest(), 100);
  // A system that starts warm plays its particles' longest life at once, a step at a time.
  const ParticleSystem& self = schema.Self();
  const bool warms = self.emission_.prewarm && self.emission_.looping;
  if (schema.Authored() && warms && !(self.motion_.life.most <= kLongestPrewarm)) {
    schema.Refuse({"motion", "emission"},
                  fmt::format("gives a life of up to {} s, more than the {} s that a system may warm up for",
                              self.motion_.life.most, kLongestPrewarm));
  }
  if (schema.Authored()) RefuseAHugeScale(schema);
  schema.Operation("Play", &ParticleSystem::Play);
  schema.Operation("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
  for (const Ref<ParticleSystem>& system : WholeEffect()) {
    if (!system->playing_ || system->IsSpent()) system->Start();
  }
}

void ParticleSystem::Stop() {
  for (const Ref<ParticleSystem>& system : WholeEffect()) system->playing_ = false;
}

void ParticleSystem::Clear() {
  for (const Ref<ParticleSystem>& system : WholeEffect()) system->particles_.clear();
}

void ParticleSystem::SetBurstCount(int count) {
  const ParticleEmission::Burst last = emission_.bursts.empty() ? ParticleEmission::Burst{} : emission_.bursts.back();
  emission_.bursts.resize(std::max(count, 0), last);
}

void ParticleSystem::OnCreated() { dice_.Seed(Id()); }

void ParticleSystem::OnEnabled() {
  Renderer::OnEnabled();
  if (playOnActivation_) Start();
}

void ParticleSystem::OnDisabled() {
  Renderer::OnDisabled();
  playing_ = false;
  particles_.clear();
}

void ParticleSystem::OnLateFrameUpdate() {
  if (!playing_ && particles_.empty()) return;
  const Vec3 position = GetObject().Position();
  const Vec3 travel = position - std::exchange(lastPosition_, position);
  const float seconds = Time::Delta() * simulationSpeed_;
  if (seconds <= 0) return;

  // Whoever starts a system usually places it afterwards, so its first frame counts no travel.
  const bool fresh = std::exchange(fresh_, false);
  if (fresh && emission_.prewarm && emission_.looping) {
    for (float warmed = 0; warmed < motion_.life.most; warmed += kPrewarmStep) Simulate(kPrewarmStep, Vec3(0));
  }
  Simulate(seconds, fresh || Length(travel) > kLongestStride * WorldScale() ? Vec3(0) : travel);
}

std::vector<Ref<ParticleSystem>> ParticleSystem::WholeEffect() const {
  return GetObject().FindAllBelow<ParticleSystem>();
}

float ParticleSystem::WorldScale() const {
  const Vec3 scale = GetObject().Scale();
  return std::max(std::abs(scale.x), std::abs(scale.y));
}

void ParticleSystem::Start() {
  if (!IsActiveAndEnabled()) return;
  playing_ = fresh_ = true;
  clock_ = -emission_.delay;
  owedOverTime_ = owedOverDistance_ = 0;
}

void ParticleSystem::Simulate(float seconds, Vec3 travel) {
  const Vec3 gravity = GravityInSpace();
  for (Particle& particle : particles_) Move(particle, seconds, gravity);
  if (playing_ && !IsSpent()) Emit(seconds, travel);
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  if (IsSpent() && particles_.empty()) playing_ = false;
}

Vec3 ParticleSystem::GravityInSpace() const {
  return motion_.space == ParticleSpace::World ? motion_.gravity : Inverse(GetObject().Rotation()) * motion_.gravity;
}

void ParticleSystem::Move(Particle& particle, float seconds, Vec3 gravity) const {
  const Vec3 inwards = motion_.pull == 0 ? Vec3(0) : Normalized(particle.origin - particle.position);
  particle.velocity += (gravity + inwards * motion_.pull) * (particle.scale * seconds);
  particle.velocity /= 1 + motion_.drag * seconds;
  particle.position += particle.velocity * seconds;
  if (motion_.orbit != 0) {
    const Quat turn = AboutAxis(motion_.orbit * seconds, kForward);
    particle.position = particle.origin + turn * (particle.position - particle.origin);
    particle.velocity = turn * particle.velocity;
  }
  particle.age += seconds;
}

void ParticleSystem::Emit(float seconds, Vec3 travel) {
  const float from = clock_;
  const float to = emission_.looping ? from + seconds : std::min(from + seconds, emission_.duration);
  clock_ = emission_.looping && to > 0 ? std::fmod(to, emission_.duration) : to;
  if (!emitting_ || to <= 0) return;

  for (int left = std::min(BurstsBetween(from, to), Room()); left > 0; --left) Spawn(0, Vec3(0));

  const float scale = WorldScale();
  owedOverTime_ += emission_.rate * (to - std::max(from, 0.0f));
  if (scale > 0) owedOverDistance_ += emission_.rateOverDistance * Length(travel) / scale;
  // A stream is spread over the frame and along the emitter's path, or it would come in clumps.
  const int count = std::min(Collect(owedOverTime_) + Collect(owedOverDistance_), Room());
  for (int index = 0; index < count; ++index) {
    const float ago = (static_cast<float>(index) + dice_.Fraction()) / static_cast<float>(count);
    Spawn(seconds * ago, -travel * ago);
  }
}

int ParticleSystem::BurstsBetween(float from, float to) {
  using Limits = std::numeric_limits<int>;
  const double loop = emission_.duration;
  int64_t count = 0;
  for (const ParticleEmission::Burst& burst : emission_.bursts) {
    // A burst comes once a loop, from its time on. The loops before `from` are skipped rather than walked, as a burst
    // may be written long before its first loop; the counts are summed without overflow.
    double loops = std::max(0.0, std::floor((from - burst.time) / loop));
    for (int step = 0; step < kMostBurstsInAFrame; ++step, ++loops) {
      const double time = burst.time + loops * loop;
      if (time >= to) break;
      if (time < from) continue;
      count = std::clamp<int64_t>(count + RoundToInt(dice_.Within(burst.count)), Limits::min(), Limits::max());
    }
  }
  return static_cast<int>(count);
}

void ParticleSystem::Spawn(float age, Vec3 offset) {
  const ParticleShape::Launch launch = shape_.Draw(dice_);
  Particle particle{.position = launch.position,
                    .velocity = launch.direction * dice_.Within(motion_.speed),
                    .color = look_.DrawColor(dice_),
                    .life = dice_.Within(motion_.life),
                    .size = dice_.Within(look_.size),
                    .rotation = dice_.Within(motion_.rotation),
                    .spin = dice_.Within(motion_.spin),
                    .phase = 2 * kPi * dice_.Fraction()};
  if (motion_.space == ParticleSpace::World) {
    const Object& emitter = GetObject();
    particle.scale = WorldScale();
    particle.origin = emitter.Position() + offset;
    particle.position = emitter.ToWorld(particle.position) + offset;
    particle.velocity = emitter.Rotation() * particle.velocity * particle.scale;
  }
  Move(particle, age, GravityInSpace());
  particles_.push_back(particle);
}

}  // namespace fathom
