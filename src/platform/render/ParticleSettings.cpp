/*
 * Binds particle settings to their names in content and turns them into random draws and values
 * over life. ParticleDice makes the random numbers, which the shape and the look consume for
 * positions, directions and colours. Each draw moves the dice on, so the number and order of draws
 * matter: changing either gives different results for the same seed.
 */
#include "platform/render/ParticleSettings.h"

#include <algorithm>

#include "platform/content/Schema.h"
#include "platform/render/Texture.h"

namespace fathom {
namespace {

/// A particle is one quad, and one drawn billions of units across is cut off. The largest that content draws covers
/// the screen: 1,940 pixels high.
constexpr float kWidestParticle = 100'000;

/// The value that far along a list of evenly spaced stops.
template <class T>
T Along(const std::vector<T>& stops, float fraction, T whenEmpty) {
  if (stops.empty()) return whenEmpty;
  // With three stops, a fraction of 0.75 gives place 1.5, halfway between stops 1 and 2.
  const float place = Clamp01(fraction) * static_cast<float>(stops.size() - 1);
  const auto before = static_cast<size_t>(place);
  // At fraction 1, or with a single stop, `before` is already the last stop, so the next index is
  // clamped to stay in the list.
  return Lerp(stops[before], stops[std::min(before + 1, stops.size() - 1)], place - static_cast<float>(before));
}

/// How far a particle reaches across, in its system's units: its largest size, grown by the most it grows over its life
/// and widened by its aspect. The mistake is at the largest of the three.
void RefuseAHugeParticle(Schema<ParticleLook>& schema) {
  const ParticleLook& self = schema.Self();
  // Starts at 1, so a list that only shrinks the particle does not lower the estimate.
  float grown = 1;
  for (const float scale : self.sizeOverLife) grown = std::max(grown, std::abs(scale));
  const std::pair<std::string_view, float> factors[] = {
      {"size", std::max(std::abs(self.size.least), std::abs(self.size.most))},
      {"sizeOverLife", grown},
      {"aspect", std::max(1.0f, std::abs(self.aspect))},
  };
  float across = 1;
  // A size of 3,000, growth of 10 and aspect of 5 give 150,000, which is refused at "size".
  for (const auto& [field, factor] : factors) across *= factor;
  if (across <= kWidestParticle) return;
  const std::string_view largest = std::ranges::max_element(factors, {}, [](const auto& f) { return f.second; })->first;
  schema.Refuse({largest}, fmt::format("gives a particle up to {} across, more than {}", across, kWidestParticle));
}

}  // namespace

void Codec<Spread>::Read(const Node& node, Spread& spread, const ReadScope&) {
  // A single number fills both ends: 3 becomes {3, 3}, from which Within gives 3.
  const Vec2 ends = node.IsList() ? ValueOf<Vec2>(node) : Vec2(ValueOf<float>(node));
  spread = {ends.x, ends.y};
}

float ParticleDice::Fraction() {
  // The step is odd, so the state passes through all 2^32 values before it repeats. The shifts and
  // multiplications below scatter neighbouring states and rely on unsigned wrap-around.
  state_ += 0x9E3779B9u;
  uint32_t mixed = state_;
  mixed = (mixed ^ (mixed >> 16)) * 0x85EBCA6Bu;
  mixed = (mixed ^ (mixed >> 13)) * 0xC2B2AE35u;
  // Keeps the top 24 bits, which a float holds exactly, so the largest result is (2^24 - 1) /
  // 2^24. Using all 32 bits could round up to 1.
  return static_cast<float>((mixed ^ (mixed >> 16)) >> 8) / (1 << 24);
}

Vec3 ParticleDice::Direction(float degrees) {
  // Slices of a sphere of equal height along z have equal area, so an even z makes all directions
  // equally likely. 180 degrees draws z from -1 to 1, and 90 degrees from about 0 to 1.
  const float z = Within({std::cos(degrees * kRadiansPerDegree), 1});
  const float turn = 2 * kPi * Fraction();
  // Rounding could bring z * z just above 1, and the root of a negative number would be NaN.
  const float sideways = std::sqrt(std::max(0.0f, 1 - z * z));
  return {sideways * std::cos(turn), sideways * std::sin(turn), z};
}

void ParticleEmission::Burst::Describe(Schema<Burst>& schema) {
  schema.Field("time", &Burst::time);
  schema.Field("count", &Burst::count);
}

void ParticleEmission::Describe(Schema<ParticleEmission>& schema) {
  schema.Field("looping", &ParticleEmission::looping);
  schema.Field("duration", &ParticleEmission::duration);
  schema.Field("delay", &ParticleEmission::delay);
  schema.Field("prewarm", &ParticleEmission::prewarm);
  schema.Field("rate", &ParticleEmission::rate).Range(0, 10'000);
  schema.Field("rateOverDistance", &ParticleEmission::rateOverDistance).Range(0, 10'000);
  schema.Field("bursts", &ParticleEmission::bursts);
  schema.Field("limit", &ParticleEmission::limit).Range(0, 10'000);
  // Zero is refused along with negative durations, but only when there is an authored node to
  // report the fault on.
  if (schema.Authored() && schema.Self().duration <= 0) schema.Authored()->Fail("the duration must be above 0");
}

void ParticleShape::Describe(Schema<ParticleShape>& schema) {
  schema.Field("kind", &ParticleShape::kind);
  schema.Field("radius", &ParticleShape::radius);
  schema.Field("hollow", &ParticleShape::hollow);
  schema.Field("box", &ParticleShape::box);
  schema.Field("direction", &ParticleShape::direction);
  schema.Field("cone", &ParticleShape::cone);
}

ParticleShape::Launch ParticleShape::Draw(ParticleDice& dice) const {
  // Drawn for every kind. A box replaces the position below, but still leaves along this direction
  // when none is set.
  Vec3 outwards = dice.Direction();
  if (kind == ParticleShapeKind::Circle) outwards = Normalized(Vec3(outwards.x, outwards.y, 0));

  // The square root spreads births evenly over a circle's area instead of crowding the centre. A
  // hollow of 0.5 draws from 0.25 to 1, so distances run from 0.5 to 1 times the radius.
  Vec3 position = outwards * (radius * std::sqrt(dice.Within({hollow * hollow, 1})));
  if (kind == ParticleShapeKind::Box) {
    // The box holds full side lengths centred on the emitter: a side of 4 gives -2 up to 2.
    for (int axis = 0; axis < 3; ++axis) position[axis] = box[axis] * (dice.Fraction() - 0.5f);
  }
  const Vec3 aim = IsZero(direction) ? outwards : Normalized(direction);
  // Direction strays round +z, so the result is turned to the aim. A cone of 0 skips that draw and
  // uses two fewer random numbers.
  return {position, cone > 0 ? LookRotation(aim) * dice.Direction(cone) : aim};
}

void ParticleMotion::Describe(Schema<ParticleMotion>& schema) {
  schema.Field("space", &ParticleMotion::space);
  schema.Field("life", &ParticleMotion::life);
  schema.Field("speed", &ParticleMotion::speed);
  schema.Field("gravity", &ParticleMotion::gravity);
  schema.Field("drag", &ParticleMotion::drag);
  schema.Field("pull", &ParticleMotion::pull);
  schema.Field("orbit", &ParticleMotion::orbit);
  schema.Field("wobble", &ParticleMotion::wobble);
  schema.Field("wobbleRate", &ParticleMotion::wobbleRate);
  schema.Field("rotation", &ParticleMotion::rotation);
  schema.Field("spin", &ParticleMotion::spin);
}

void ParticleLook::Describe(Schema<ParticleLook>& schema) {
  schema.Field("texture", &ParticleLook::texture);
  schema.Field("additive", &ParticleLook::additive);
  schema.Field("size", &ParticleLook::size);
  schema.Field("aspect", &ParticleLook::aspect);
  schema.Field("stretch", &ParticleLook::stretch);
  schema.Field("color", &ParticleLook::color);
  schema.Field("palette", &ParticleLook::palette);
  schema.Field("colorOverLife", &ParticleLook::colorOverLife);
  schema.Field("alphaOverLife", &ParticleLook::alphaOverLife);
  schema.Field("sizeOverLife", &ParticleLook::sizeOverLife);
  // Comes after the fields because it judges the values they have read.
  if (schema.Authored()) RefuseAHugeParticle(schema);
}

// Takes one random number even when the palette is empty, so adding a palette does not shift later
// draws.
Color ParticleLook::DrawColor(ParticleDice& dice) const { return color * Along(palette, dice.Fraction(), Color()); }

Color ParticleLook::TintAt(float lifeSpent) const {
  const Color tint = Along(colorOverLife, lifeSpent, Color());
  // The two alphas multiply: 0.5 from the colour and 0.4 from the list give 0.2.
  return tint.WithAlpha(tint.a * Along(alphaOverLife, lifeSpent, 1.0f));
}

float ParticleLook::ScaleAt(float lifeSpent) const { return Along(sizeOverLife, lifeSpent, 1.0f); }

}  // namespace fathom
