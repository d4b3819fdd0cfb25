/*
 * Runs particle systems for a set time and checks how many particles live, where they are and what
 * they cover. Emitter spawns a system from YAML fields, the stage's clock moves it on, and then
 * either ParticleCount or a pixel read with At tells the outcome. The expected numbers follow from
 * the fields and from defaults that the tests rely on: a life and a loop of one second, a size of
 * 1 and a burst of one white particle.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/core/Time.h"
#include "platform/render/InFront.h"
#include "platform/render/Studio.h"

namespace fathom {
namespace {

class Particles : public Studio {
 protected:
  ParticleSystem& Emitter(const std::string& fields, const std::string& keys = "layer: Default") {
    // Doubled braces come out of the format as single ones, so the result reads {keys, components:
    // {ParticleSystem: {fields}}}.
    return *stage.Spawn(fmt::format("{{{}, components: {{ParticleSystem: {{{}}}}}}}", keys, fields))
                ->Find<ParticleSystem>();
  }
};

TEST_F(Particles, EmissionFollowsItsRatesBurstsAndLimit) {
  // Counts after 2.25 seconds with a life of 5, so without prewarming nothing has died yet. A loop
  // lasts a second: bursts of 3 at 0, 1 and 2 and of 10 at 0.5 and 1.5 make 29. Prewarming starts
  // with a full life's worth, 5 x 10 = 50, and stays there as the oldest die. The two rows that
  // reach 300 end at the default limit.
  const std::pair<const char*, int> cases[] = {
      {"rate: 10", 22},
      {"rate: 10, looping: false", 10},
      {"rate: 10, delay: 1", 12},
      {"rate: 10, limit: 7", 7},
      {"rate: 10, prewarm: true", 50},
      {"bursts: [{count: 3}, {time: 0.5, count: 10}]", 29},
      {"bursts: [{count: 3}], looping: false, delay: 0.5", 3},
      // A burst two billion loops early, loops too short to walk one by one, and counts beyond an int together.
      {"bursts: [{time: -2000000000, count: 3}]", 9},
      {"bursts: [{count: 1}], duration: 0.0000000001", 300},
      {"bursts: [{count: 2147483647}, {count: 2147483647}]", 300},
  };
  std::vector<ParticleSystem*> systems;
  for (const auto& row : cases)
    systems.push_back(&Emitter(fmt::format("emission: {{{}}}, motion: {{life: 5}}", row.first)));

  stage.Advance(2.25s);

  for (size_t i = 0; i < systems.size(); ++i) {
    EXPECT_NEAR(systems[i]->ParticleCount(), cases[i].second, 1) << cases[i].first;
  }
}

TEST_F(Particles, LiveParticlesFinishAfterAStopOrWithEmissionOff) {
  ParticleSystem& stopped = Emitter("emission: {rate: 30}");
  ParticleSystem& muted = Emitter("emission: {rate: 30}");
  stage.Advance(1s);
  stopped.Stop();
  muted.SetEmitting(false);

  stage.Advance(0.5s);
  // Only those born in the last half second of emission still live: 0.5 x 30 = 15.
  EXPECT_NEAR(stopped.ParticleCount(), 15, 1);
  EXPECT_NEAR(muted.ParticleCount(), 15, 1);
  EXPECT_FALSE(stopped.IsPlaying());
  EXPECT_TRUE(muted.IsPlaying());

  muted.SetEmitting(true);
  stage.Advance(0.6s);
  EXPECT_EQ(stopped.ParticleCount(), 0);
  // The 15 old ones are past their second by now, so 0.6 x 30 = 18 new ones are all there is.
  EXPECT_NEAR(muted.ParticleCount(), 18, 1);
}

TEST_F(Particles, APooledEffectBurstsOnceEachTimeItIsShown) {
  const std::string once = "emission: {looping: false, duration: 0.1, bursts: [{count: 2}]}";
  ParticleSystem& effect = Emitter(once);
  ParticleSystem& child = Emitter(once + ", playOnActivation: false");
  child.GetObject().SetParent(&effect.GetObject());
  // This multiplies the burst: 2 x 3 = 6. It does not reach the child, whose burst stays at 2.
  effect.SetBurstCount(3);
  // The effect has been playing since its activation, and Play must not make it burst twice. The
  // child does not start by itself, so it is this call that sets it off.
  effect.Play();
  stage.Advance(0.5s);
  EXPECT_EQ(effect.ParticleCount(), 6);
  EXPECT_EQ(child.ParticleCount(), 2);
  // Emission ended after 0.1 seconds, but a system counts as playing while its particles live.
  EXPECT_TRUE(effect.IsPlaying());

  effect.GetObject().SetActive(false);
  effect.GetObject().SetActive(true);
  stage.Step();
  // Hiding dropped the old particles, or there would be 12. The child stays empty, as activation
  // does not start it.
  EXPECT_EQ(effect.ParticleCount(), 6);
  EXPECT_EQ(child.ParticleCount(), 0);

  stage.Advance(1.1s);
  EXPECT_FALSE(effect.IsPlaying());
  effect.Play();
  stage.Step();
  effect.Clear();
  EXPECT_EQ(effect.ParticleCount() + child.ParticleCount(), 0);
}

TEST_F(Particles, EitherSpeedAtZeroFreezesThem) {
  ParticleSystem& system = Emitter("emission: {bursts: [{count: 4}], looping: false}");
  stage.Step();
  system.SetSimulationSpeed(0);
  // Two seconds are twice a particle's life, so all four would be gone if either zero failed to
  // hold them.
  stage.Advance(2s);
  system.SetSimulationSpeed(4);
  Time::SetScale(0);
  stage.Advance(2s);
  EXPECT_EQ(system.ParticleCount(), 4);

  Time::SetScale(1);
  // At speed 4 this is 1.2 seconds to the particles, more than their life.
  stage.Advance(0.3s);
  EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(Particles, ATrailLiesAlongThePathButNotAlongAJump) {
  ParticleSystem& trail = Emitter("emission: {rateOverDistance: 3}");
  // The move comes before the first step, so the way from the origin to -4 leaves no trail.
  trail.GetObject().SetPosition({-4, 0, 0});
  stage.Step();
  EXPECT_EQ(trail.ParticleCount(), 0);

  trail.GetObject().SetPosition({4, 0, 0});
  stage.Step();
  trail.GetObject().SetPosition(Vec3(-99999));
  stage.Step();
  // The way from -4 to 4 gives 8 x 3 = 24. The jump that follows adds none, though it is far
  // longer.
  EXPECT_EQ(trail.ParticleCount(), 24);
  for (const float x : {-3, 0, 3}) EXPECT_THAT(At(x), Shows(kWhite));
}

TEST_F(Particles, LocalOnesGoAlongAndWorldOnesStayBehind) {
  const std::string one = "emission: {bursts: [{}]}, ";
  Object& world = Emitter(one + "look: {color: '#ff0000'}", "scale: 2").GetObject();
  Object& local = Emitter(one + "look: {color: '#00ff00'}, motion: {space: Local}", "scale: 2").GetObject();
  stage.Step();
  world.SetPosition({0, 4, 0});
  local.SetPosition({0, 4, 0});

  // Scale 2 makes each particle 2 wide, reaching 1 to the side. Had the local one stayed behind as
  // well, nothing would show at height 4.
  EXPECT_THAT(At(0.9, 0), Shows(kRed));
  EXPECT_THAT(At(0.9, 4), Shows(kGreen));
  EXPECT_THAT(At(1.1, 4), Shows(kBlack));
}

TEST_F(Particles, TheyFlyFallStretchAndChangeOverLife) {
  Emitter(
      "emission: {bursts: [{}], duration: 9}, shape: {direction: [1, 0, 0]}, "
      "motion: {life: 2, speed: 3, gravity: [0, -8, 0]}, "
      "look: {colorOverLife: ['#ff0000', '#0000ff'], sizeOverLife: [0, 2, 0]}");
  Emitter(
      "emission: {bursts: [{}], duration: 9}, shape: {direction: [0, 0, 1]}, motion: {life: 2, speed: 2}, "
      "look: {size: 0.2, stretch: 1}",
      "position: [0, 5, 0], rotation: [0, -90, 0]");
  // Particles are born in the first step, and the other 60 make one second, half of their life.
  stage.Step(61);

  // After a second the particle is at x = 3 and has fallen 8 / 2 = 4. Its size peaks at 2, so this
  // point is just inside its corner, and its colour is halfway from red to blue.
  EXPECT_THAT(At(3.8, -4.8), Shows(Color{0.5, 0, 0.5}));
  // The turn by -90 degrees sends the second one to the left, to x = -2. It is stretched along its
  // way but stays 0.2 thick, so 0.3 above it is black.
  EXPECT_THAT(At(-2.9, 5), Shows(kWhite));
  EXPECT_THAT(At(-2, 5.3), Shows(kBlack));
}

TEST_F(Particles, LightAddsModelsHideAndSystemsShareACall) {
  Emitter("emission: {bursts: [{}]}, look: {size: 6, color: '#ff0000'}", "position: [0, 0, 2]");
  Emitter("emission: {bursts: [{}]}, look: {size: 6, color: '#0000ff', additive: true}", "position: [0, 0, 1]");
  Square("green");
  stage.Step();

  EXPECT_THAT(At(2), Shows(Color{1, 0, 1}));
  EXPECT_THAT(At(0), Shows(kGreen));
  // One call for the square and one for both systems, although one adds its light and the other
  // covers.
  EXPECT_EQ(graphics().DrawCalls(), 2);
}

TEST_F(Particles, ThoseOfAModelInFrontOrOnItShowOverIt) {
  const Ref<Object> fish = stage.Spawn("components: {InFront: {}}");
  Square("green", "position: [0, 0, 5]").GetObject().SetParent(fish);
  const auto dot = [&](const char* color, Vec3 at, bool own) {
    Object& object = Emitter(fmt::format("emission: {{bursts: [{{}}]}}, look: {{size: 0.6, color: '{}'}}", color),
                             fmt::format("position: [{}, {}, {}]", at.x, at.y, at.z))
                         .GetObject();
    if (own) object.SetParent(fish);
  };
  dot("#ff0000", {-0.5f, 0.5f, 4}, true);     // its own, nearer than its body
  // Neither this dot nor the next belongs to the fish. What tells them apart is the depth: this
  // one is 0.5 before the body, the next one 3.
  dot("#0000ff", {0.5f, 0.5f, 4.5f}, false);  // a spark where it was bitten
  dot("#ff0000", {-0.5f, -0.5f, 2}, false);   // another fish's, far nearer
  dot("#0000ff", {0.5f, -0.5f, 6}, true);     // its own, behind its body
  stage.Step();

  EXPECT_THAT(At(-0.5, 0.5), Shows(kRed));
  EXPECT_THAT(At(0.5, 0.5), Shows(kBlue));
  EXPECT_THAT(At(-0.5, -0.5), Shows(kGreen));
  EXPECT_THAT(At(0.5, -0.5), Shows(kGreen));
}

}  // namespace
}  // namespace fathom
