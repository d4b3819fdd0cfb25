#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Enum.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace fathom {

class Node;
class Texture;
struct ReadScope;
template <class V>
struct Codec;
template <class T>
class Schema;

/// A circle lies in the emitter's XY plane.
FATHOM_ENUM(ParticleShapeKind, Sphere, Circle, Box);
/// Particles in the world stay behind when their emitter moves; local ones go along.
FATHOM_ENUM(ParticleSpace, World, Local);

/// A number that each particle draws anew. Content writes it as `[least, most]`, or as one number.
struct Spread {
  float least = 0;
  float most = 0;
};

template <>
struct Codec<Spread> {
  static void Read(const Node& node, Spread& spread, const ReadScope& scope);
};

/// A particle system's own generator, so that retouching an effect never changes the game's luck.
class ParticleDice {
 public:
  void Seed(int seed) { state_ = static_cast<uint32_t>(seed); }
  /// In [0, 1).
  float Fraction();
  float Within(const Spread& spread) { return spread.least + (spread.most - spread.least) * Fraction(); }
  /// A direction at most that many degrees from +z, any of them equally likely.
  Vec3 Direction(float degrees = 180);

 private:
  uint32_t state_ = 0;
};

/// When particles are born.
struct ParticleEmission {
  static void Describe(Schema<ParticleEmission>& schema);

  struct Burst {
    static void Describe(Schema<Burst>& schema);

    float time = 0;  // seconds into each loop
    Spread count{1, 1};
  };

  bool looping = true;
  float duration = 1;    // seconds of one loop
  float delay = 0;       // seconds from Play to the first loop
  bool prewarm = false;  // begins as if it had long been playing
  float rate = 0;
  float rateOverDistance = 0;
  std::vector<Burst> bursts;
  int limit = 300;  // of live particles
};

/// Where particles are born and which way they leave, in the emitter's own space.
struct ParticleShape {
  static void Describe(Schema<ParticleShape>& schema);

  struct Launch {
    Vec3 position;
    Vec3 direction;
  };

  Launch Draw(ParticleDice& dice) const;

  ParticleShapeKind kind = ParticleShapeKind::Sphere;
  float radius = 0;
  float hollow = 0;  // the empty part of the radius; 1 leaves only the rim
  Vec3 box{1};
  Vec3 direction{0};  // zero is outwards from the centre
  float cone = 0;     // degrees that a particle may stray from its direction
};

/// How particles move. Lengths are in the emitter's units.
struct ParticleMotion {
  static void Describe(Schema<ParticleMotion>& schema);

  ParticleSpace space = ParticleSpace::World;
  Spread life{1, 1};
  Spread speed;
  Vec3 gravity{0};       // along the world's axes, whatever the space
  float drag = 0;        // per second
  float pull = 0;        // acceleration towards the emitter
  float orbit = 0;       // degrees a second round the emitter, anticlockwise on the screen
  float wobble = 0;      // how far a particle sways from its path
  float wobbleRate = 1;  // sways a second
  Spread rotation;       // degrees
  Spread spin;           // degrees a second
};

/// What particles look like. A list "over life" is spread evenly from birth to death.
struct ParticleLook {
  static void Describe(Schema<ParticleLook>& schema);

  Color DrawColor(ParticleDice& dice) const;
  Color TintAt(float lifeSpent) const;
  float ScaleAt(float lifeSpent) const;

  Ref<Texture> texture;
  bool additive = false;
  Spread size{1, 1};
  float aspect = 1;   // width to height
  float stretch = 0;  // turns a particle along its motion and lengthens it by this many seconds of travel
  Color color{1, 1, 1, 1};
  std::vector<Color> palette;  // each particle takes a colour from somewhere along it
  std::vector<Color> colorOverLife;
  std::vector<float> alphaOverLife;
  std::vector<float> sizeOverLife;
};

}  // namespace fathom
