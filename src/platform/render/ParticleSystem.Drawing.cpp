/*
 * Turns live particles into quads that face the viewer and hands them to the render queue in one
 * call. Submit has QuadOf place each particle, drops those out of view and writes four vertices
 * for each of the rest, while GetPaint picks one texture and material for all. Sway, turn and
 * growth are worked out from a particle's age at each draw, and the particles themselves stay
 * unchanged.
 */
#include "platform/render/ParticleSystem.h"
#include "platform/render/InFront.h"
#include "platform/render/Material.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/Texture.h"
#include "platform/render/Viewpoint.h"

namespace fathom {
namespace {

// Offsets from the centre in widths and heights, going round the rim from the bottom left by way
// of the top left.
constexpr Vec2 kCorners[] = {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};

/// Two sways at odd rates, so that the path never quite repeats.
Vec2 Wobble(float angle, float phase) { return {std::sin(angle + phase), 0.5f * std::sin(0.73f * angle + 3 * phase)}; }

}  // namespace

void ParticleSystem::Submit(RenderQueue& queue, float alpha) const {
  if (particles_.empty()) return;
  const bool local = motion_.space == ParticleSpace::Local;
  // Particles in world space already hold world positions, so only local ones go through the
  // emitter's transform and scale.
  const glm::mat4 toWorld = local ? ToWorld() : glm::mat4(1);
  const float spaceScale = local ? WorldScale() : 1;
  const Viewpoint& viewpoint = queue.From();
  const Vec4 extra(look_.additive ? 1 : 0, 0, 0, 0);

  std::vector<FlatVertex> vertices;
  for (const Particle& particle : particles_) {
    const Quad quad = QuadOf(particle, toWorld, spaceScale * particle.scale, viewpoint);
    // The sides are at right angles, so their sum is the diagonal: a quad of 3 by 4 has a radius
    // of 5 / 2 = 2.5.
    if (!viewpoint.MaySee(quad.center, Length(quad.across + quad.along) / 2)) continue;
    const Color color = particle.color * look_.TintAt(particle.age / particle.life) * Color().WithAlpha(alpha);
    for (const Vec2 corner : kCorners) {
      // The second texture coordinate runs against the height, so the top left corner (-0.5, 0.5)
      // gets (0, 0).
      vertices.push_back({quad.center + quad.across * corner.x + quad.along * corner.y,
                          Vec2(0.5f + corner.x, 0.5f - corner.y), color, extra});
    }
  }
  queue.AddQuads(GetPaint(), vertices, Order(), GetObject().Position(), InFront::Covers(GetObject()));
}

ParticleSystem::Quad ParticleSystem::QuadOf(const Particle& particle, const glm::mat4& toWorld, float scale,
                                            const Viewpoint& viewpoint) const {
  const auto inWorld = [&](Vec2 onScreen) { return viewpoint.Right() * onScreen.x + viewpoint.Up() * onScreen.y; };

  Vec3 center = toWorld * Vec4(particle.position, 1);
  if (motion_.wobble != 0) {
    // Taking away the sway at age 0 starts each particle exactly on its path, whatever its phase.
    const Vec2 sway = Wobble(2 * kPi * motion_.wobbleRate * particle.age, particle.phase) - Wobble(0, particle.phase);
    center += inWorld(sway * (motion_.wobble * scale));
  }

  const float size = particle.size * look_.ScaleAt(particle.age / particle.life) * scale;
  const float turn = (particle.rotation + particle.spin * particle.age) * kRadiansPerDegree;
  // The quad's upward side on the screen: (0, 1) at 0 degrees and (-1, 0) at 90, so positive
  // angles turn anticlockwise.
  Vec2 top(-std::sin(turn), std::cos(turn));
  float length = size;
  if (look_.stretch != 0) {
    // A w of 0 leaves out the translation, which must not affect a velocity.
    const Vec3 velocity = toWorld * Vec4(particle.velocity, 0);
    const Vec2 heading(glm::dot(velocity, viewpoint.Right()), glm::dot(velocity, viewpoint.Up()));
    // A particle at rest, or moving straight along the view, has no heading to normalise and keeps
    // its own rotation.
    if (!IsZero(heading)) top = Normalized(heading);
    // Ten units a second across the screen with a stretch of 0.1 add 1 unit of length.
    length += Length(heading) * look_.stretch;
  }
  // {top.y, -top.x} is `top` turned a quarter clockwise, so (0, 1) gives (1, 0). The aspect scales
  // only the width, and the stretch only the length.
  return {center, inWorld({top.y, -top.x}) * (size * look_.aspect), inWorld(top) * length};
}

/// A texture that the game has put on the material wins over the authored look.
Paint ParticleSystem::GetPaint() const {
  const Material* material = DrawnMaterial(0);
  const bool materialHasTexture = material && material->GetTexture("_MainTex");
  return {.texture = materialHasTexture ? nullptr : look_.texture.Get(), .material = material};
}

}  // namespace fathom
