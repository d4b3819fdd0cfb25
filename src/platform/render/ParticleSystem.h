#pragma once

#include <vector>

#include "platform/render/ParticleSettings.h"
#include "platform/render/Renderer.h"

namespace fathom {

class Viewpoint;
struct Paint;

/// Bubbles, sparks, splashes: small pictures that face the camera, thrown out by an object and scaled with it.
/// It runs on game time, and hiding or disabling it removes its particles.
class ParticleSystem : public Renderer {
 public:
  static void Describe(Schema<ParticleSystem>& schema);

  /// These three also act on the systems below this one, so a whole effect answers to its topmost system.
  /// Play leaves a system that is still emitting as it is; after Stop the live particles finish.
  void Play();
  void Stop();
  void Clear();
  /// From Play until Stop, or until the last particle of a system that does not loop is gone.
  bool IsPlaying() const { return playing_; }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  /// With emission off the system plays on without making particles.
  bool IsEmitting() const { return emitting_; }
  void SetEmitting(bool emitting) { emitting_ = emitting; }
  void SetRateOverDistance(float perUnit) { emission_.rateOverDistance = perUnit; }
  /// Added bursts repeat the last one, or are one particle at the start.
  void SetBurstCount(int count);
  /// 0 freezes the particles where they are.
  float SimulationSpeed() const { return simulationSpeed_; }
  void SetSimulationSpeed(float speed) { simulationSpeed_ = speed; }

  void Submit(RenderQueue& queue, float alpha) const override;

 private:
  /// Lengths and directions are in the simulation's space: the world's, or the object's own.
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    Vec3 origin{0};  // where the emitter was at its birth
    Color color;
    float age = 0;
    float life = 0;
    float scale = 1;  // of the emitter at its birth
    float size = 0;
    float rotation = 0;
    float spin = 0;
    float phase = 0;  // of its wobble
  };

  /// A particle as it is drawn, in the world.
  struct Quad {
    Vec3 center;
    Vec3 across;
    Vec3 along;
  };

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnLateFrameUpdate() override;

  std::vector<Ref<ParticleSystem>> WholeEffect() const;
  float WorldScale() const;
  bool IsSpent() const { return !emission_.looping && clock_ >= emission_.duration; }
  int Room() const { return emission_.limit - ParticleCount(); }

  void Start();
  void Simulate(float seconds, Vec3 travel);
  Vec3 GravityInSpace() const;
  void Move(Particle& particle, float seconds, Vec3 gravity) const;
  void Emit(float seconds, Vec3 travel);
  int BurstsBetween(float from, float to);
  /// Gives birth `age` seconds ago, at that offset in the world from where the emitter is now.
  void Spawn(float age, Vec3 offset);

  Quad QuadOf(const Particle& particle, const glm::mat4& toWorld, float scale, const Viewpoint& viewpoint) const;
  Paint GetPaint() const;

  ParticleEmission emission_;
  ParticleShape shape_;
  ParticleMotion motion_;
  ParticleLook look_;
  bool playOnActivation_ = true;
  bool emitting_ = true;
  float simulationSpeed_ = 1;

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool fresh_ = false;  // started, and not yet simulated
  float clock_ = 0;     // seconds into the current loop; negative during the delay
  float owedOverTime_ = 0;
  float owedOverDistance_ = 0;
  Vec3 lastPosition_{0};
  ParticleDice dice_;
};

}  // namespace fathom
