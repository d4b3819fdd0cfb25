#include <benchmark/benchmark.h>

#include "platform/core/Random.h"
#include "platform/physics/Rays.h"
#include "platform/physics/RigidBody.h"
#include "support/SeaFloor.h"
#include "support/Stage.h"

namespace fathom {
namespace {

constexpr int kFishCount = 300;
constexpr float kHalfWidth = 500;
constexpr float kSurface = 100;

constexpr const char* kFish = R"(
components: {RigidBody: {gravity: false, interpolated: true, freeze: [Z, Rotation]}}
children:
  Barrier: {layer: LeaveWaterCollider, components: {SphereCollider: {radius: 0.1}}}
  Body: {layer: RoleCollider, components: {SphereCollider: {radius: 0.8}}}
  Target: {layer: BulletTargets, components: {SphereCollider: {radius: 1, trigger: true}}}
  Model: {children: {Jaws: {layer: Bullet, components: {BoxCollider: {trigger: true}}}}}
)";

/// A level with a rugged floor of 4,000 triangles, 60 boulders, a surface and a school of fish.
class Sea {
 public:
  Sea() : floor_(RuggedProfile(), -50, 40) {
    stage.Spawn("{layer: WaterSurface, components: {BoxCollider: {size: [1000, 1, 40]}}}")->SetPosition(kUp * kSurface);
    const Ref<Object> boulder = stage.Spawn("{layer: Obstacles, components: {BoxCollider: {size: [6, 4, 10]}}}");
    for (int i = 1; i < 60; ++i) boulder->CloneAt(Anywhere(), Quat(Vec3(0, 0, Random::Float(0, 3))));
    const Ref<Object> first = stage.Spawn(kFish);
    for (int i = 0; i < kFishCount; ++i) {
      fish.push_back({first->CloneAt(Anywhere(), Quat())->Find<RigidBody>(), kRight});
    }
    first->Destroy();
  }

  /// Every fish writes its velocity in every frame, and turns now and then. `sinking` presses them onto the floor.
  void Swim(float sinking) {
    Fish& turning = fish[Random::Int(0, kFishCount)];
    const float inward = turning.body->GetObject().Position().x > 0 ? -2 : 2;
    turning.heading = glm::normalize(Vec3(Random::Float(-10, 10) + inward, Random::Float(-5, 5), 0));
    for (const auto& [body, heading] : fish) body->SetVelocity(heading * 8.f - kUp * sinking);
    stage.Step();
  }

  struct Fish {
    Ref<RigidBody> body;
    Vec3 heading;
  };

  Stage stage;
  std::vector<Fish> fish;

 private:
  static std::vector<Vec2> RuggedProfile() {
    std::vector<Vec2> profile;
    for (float x = -kHalfWidth; x <= kHalfWidth; x += 2) {
      const bool isShore = std::abs(x) == kHalfWidth;
      profile.emplace_back(x, isShore ? 2 * kSurface : 10 * std::sin(x / 30) + Random::Float(-1, 1));
    }
    return profile;
  }
  static Vec3 Anywhere() { return {Random::Float(-0.9f, 0.9f) * kHalfWidth, Random::Float(12, kSurface - 2), 0}; }

  SeaFloor floor_;
};

/// One frame at 60 a second. With an argument of 0 the fish roam; with 10 every one of them scrapes along the floor.
void FrameOf300Bodies(benchmark::State& state) {
  Sea sea;
  const auto sinking = static_cast<float>(state.range());
  for (int frame = 0; frame < 1200; ++frame) sea.Swim(sinking);
  for (auto _ : state) sea.Swim(sinking);
}
BENCHMARK(FrameOf300Bodies)->Arg(0)->Arg(10)->Unit(benchmark::kMicrosecond);

/// One ray ahead of each fish, as long as the argument says.
void RaysAtScenery300(benchmark::State& state) {
  Sea sea;
  for (int frame = 0; frame < 1200; ++frame) sea.Swim(0);
  const LayerMask obstacles = LayerMask::Of("Obstacles");
  for (auto _ : state) {
    for (const auto& [body, heading] : sea.fish) {
      benchmark::DoNotOptimize(Physics::CastRay(body->GetObject().Position(), heading, state.range(), obstacles));
    }
  }
}
BENCHMARK(RaysAtScenery300)->Arg(5)->Arg(999)->Unit(benchmark::kMicrosecond);

/// A frame in which a shot looks for a target, so that the layer of all 300 moving targets has to catch up.
void FrameOf300BodiesUnderFire(benchmark::State& state) {
  Sea sea;
  const LayerMask targets = LayerMask::Of("BulletTargets");
  for (int frame = 0; frame < 1200; ++frame) sea.Swim(0);
  for (auto _ : state) {
    sea.Swim(0);
    benchmark::DoNotOptimize(Physics::CastRay({0, 50, 0}, kRight, 20, targets));
  }
}
BENCHMARK(FrameOf300BodiesUnderFire)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fathom
