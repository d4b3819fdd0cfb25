#include "platform/render/Scatter.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/content/Schema.h"
#include "platform/core/Area.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/Viewpoint.h"

namespace fathom {
namespace {

constexpr float kReach = 2;          // in sizes: no part of a model lies farther from its foot
constexpr Spread kSwivel{-35, 35};   // degrees; flat models must keep a side to the camera
constexpr float kLeastRoom = 0.25f;  // square units of ground for each copy

bool Holds(const Spread& spread, float value) { return spread.least <= value && value <= spread.most; }

/// Every point of the triangle is as likely as any other.
Vec3 PointIn(Vec3 a, Vec3 b, Vec3 c, ParticleDice& dice) {
  const Vec3 onBase = Lerp(b, c, dice.Fraction());
  return Lerp(a, onBase, std::sqrt(dice.Fraction()));
}

Quat Stance(Vec3 normal, float lean, ParticleDice& dice) {
  const Vec3 plumb = normal.y < -0.3f ? -kUp : kUp;
  const float about = dice.Fraction() < 0.5f ? 0 : 180;
  return RotationBetween(plumb, Lerp(plumb, normal, lean)) * AboutAxis(plumb.y < 0 ? 180 : 0, kForward) *
         AboutAxis(about + dice.Within(kSwivel), kUp);
}

}  // namespace

FATHOM_REGISTER(Scatter);

void Scatter::Kind::Describe(Schema<Kind>& schema) {
  schema.Field("model", &Kind::model);
  schema.Field("room", &Kind::room);
  // A room of 0 or less sows nothing, and a very small one far too many copies.
  if (schema.Authored() && schema.Self().room > 0 && schema.Self().room < kLeastRoom) {
    schema.Refuse({"room"}, fmt::format("is {}, more than 0 and less than {}", schema.Self().room, kLeastRoom));
  }
  schema.Field("size", &Kind::size);
  schema.Field("z", &Kind::z);
  schema.Field("facing", &Kind::facing);
  schema.Field("lean", &Kind::lean);
}

void Scatter::Describe(Schema<Scatter>& schema) {
  schema.Base<Renderer>();
  schema.Field("ground", &Scatter::ground_);
  schema.Field("from", &Scatter::from_);
  schema.Field("to", &Scatter::to_);
  schema.Field("kinds", &Scatter::kinds_);
}

void Scatter::Submit(RenderQueue& queue, float /*alpha*/) const {
  while (crops_.size() < kinds_.size()) {
    ParticleDice dice;
    dice.Seed(ToInt(from_.x + from_.y) * 100 + static_cast<int>(crops_.size()));
    crops_.push_back(Sow(kinds_[crops_.size()], dice));
  }
  for (const Crop& crop : crops_) {
    for (const Copy& copy : crop.copies) {
      if (!queue.From().MaySee(copy.toWorld[3], copy.reach)) continue;
      for (const auto& mesh : crop.meshes) mesh->SubmitCopy(queue, copy.toWorld, copy.seed);
    }
  }
}

Scatter::Crop Scatter::Sow(const Kind& kind, ParticleDice& dice) const {
  if (!ground_ || !kind.model || kind.room <= 0) return {};
  Crop crop{.meshes = kind.model->FindAllBelow<MeshRenderer>(Hidden::kInclude)};
  const Area area{from_, to_};
  const std::vector<Vec3>& points = ground_->Positions();
  const std::vector<uint32_t>& corners = ground_->Triangles();

  float due = dice.Fraction();  // carried from triangle to triangle, which spreads the copies more evenly than chance
  for (size_t i = 0; i + 2 < corners.size(); i += 3) {
    const Vec3 a = points[corners[i]], b = points[corners[i + 1]], c = points[corners[i + 2]];
    if (!area.Contains((a + b + c) / 3.0f)) continue;
    const Vec3 outwards = cross(b - a, c - a);
    if (!Holds(kind.facing, Normalized(outwards).y)) continue;

    for (due += Length(outwards) / 2 / kind.room; due >= 1; --due) {
      const Vec3 foot = PointIn(a, b, c, dice);
      if (!Holds(kind.z, foot.z)) continue;
      const float size = dice.Within(kind.size);
      const glm::mat4 pose =
          glm::translate(glm::mat4(1), foot) * glm::mat4_cast(Stance(Normalized(outwards), kind.lean, dice));
      crop.copies.push_back({glm::scale(pose, size / kind.model->Scale()), size * kReach, dice.Fraction()});
    }
  }
  return crop;
}

}  // namespace fathom
