/*
 * Draws the frame with GL: instanced models, their outlines, and flat batches whose vertices are
 * streamed at each call. BeginFrame comes first, since it fits the picture into the window and
 * sets the size_ and origin_ that the rest relies on. A draw goes through Use for program,
 * uniforms and textures, then sets its state and attributes. GL state outlasts a call, so DrawFlat
 * and DrawInstances each set all 16 attributes, fed or held.
 */
#include "platform/render/gl/Gpu.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/Time.h"
#include "platform/input/Screen.h"
#include "platform/render/FlatBatches.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Outline.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scene.h"

namespace fathom {
namespace {

constexpr const char* kSpriteMaterial = "materials/sprite";
constexpr std::string_view kMainTexture = "_MainTex";

// What an image without a material of its own is drawn with: a mistake in it stops the first scene, not every frame.
[[maybe_unused]] const bool kSpriteMaterialShared =
    Scene::AddCheck([](const SceneInfo&, const Object&) { LoadAsset<Material>(kSpriteMaterial); });

/// What differs between the copies of one draw call, in the order of its attributes.
struct Instance {
  // Ten Vec4 in a row serve locations 6 to 15: DrawInstances looks for an attribute (attribute -
  // 6) * 16 bytes in, so for the seed at 64. That is why the seed fills a whole Vec4, though the
  // shader reads one float.
  glm::mat4 toWorld;
  Vec4 seed;
  Vec4 properties[Attribute::kInstancedCount];
};

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

void SetBlend(DrawState::Blend blend) {
  Switch(GL_BLEND, blend != DrawState::Blend::kOpaque);
  switch (blend) {
    case DrawState::Blend::kOpaque: break;
    case DrawState::Blend::kAlpha: glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA); break;
    case DrawState::Blend::kAdditive: glBlendFunc(GL_SRC_ALPHA, GL_ONE); break;
    case DrawState::Blend::kPremultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    case DrawState::Blend::kMultiply: glBlendFunc(GL_DST_COLOR, GL_ZERO); break;
  }
}

void SetState(const DrawState& state) {
  SetBlend(state.blend);
  Switch(GL_CULL_FACE, state.cull != DrawState::Cull::kNone);
  glCullFace(state.cull == DrawState::Cull::kFront ? GL_FRONT : GL_BACK);
  Switch(GL_DEPTH_TEST, state.depth != DrawState::Depth::kOff);
  glDepthMask(state.depth == DrawState::Depth::kWrite);
}

void SetUniform(int location, ShaderProperty::Type type, const Vec4& value) {
  switch (type) {
    case ShaderProperty::Type::kFloat: glUniform1f(location, value.x); break;
    case ShaderProperty::Type::kVec2: glUniform2fv(location, 1, &value.x); break;
    case ShaderProperty::Type::kVec3: glUniform3fv(location, 1, &value.x); break;
    case ShaderProperty::Type::kVec4: glUniform4fv(location, 1, &value.x); break;
    // Whole numbers travel as floats in a Vec4. For a texture, x is the unit that Use chose.
    case ShaderProperty::Type::kInt:
    case ShaderProperty::Type::kTexture: glUniform1i(location, static_cast<int>(value.x)); break;
  }
}

/// Feeds an attribute from the bound buffer of Records, a record to a vertex or to an instance.
template <class Record>
void Feed(unsigned attribute, int floats, size_t offset, bool perInstance = false) {
  glEnableVertexAttribArray(attribute);
  // This call records the buffer now bound to GL_ARRAY_BUFFER, so the right one must be bound
  // before, and binding another later does not disturb the attribute.
  glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, sizeof(Record), reinterpret_cast<const void*>(offset));
  glVertexAttribDivisor(attribute, perInstance);
}

// Gives an attribute one value for all vertices. Its array must be off, or GL would read the
// buffer of an earlier draw instead.
void Hold(unsigned attribute, const Vec4& value) {
  glDisableVertexAttribArray(attribute);
  glVertexAttrib4fv(attribute, &value.x);
}

template <class T>
void Stream(GLenum target, const GlObject& buffer, const std::vector<T>& data) {
  glBindBuffer(target, buffer.Id());
  glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STREAM_DRAW);
}

Instance InstanceOf(const Material& material, const glm::mat4& toWorld, float seed) {
  Instance instance{toWorld, Vec4(seed), {}};
  const std::vector<ShaderProperty>& properties = material.GetShader().Source().Properties();
  for (size_t index = 0; index < properties.size(); ++index) {
    // Only instanced properties go here; the others are uniforms, set in Use. Unclaimed slots stay
    // zero.
    if (const auto slot = properties[index].instanceSlot) instance.properties[*slot] = material.ValueAt(index);
  }
  return instance;
}

void Hold(const Instance& instance) {
  for (int column = 0; column < 4; ++column) Hold(Attribute::kModel + column, instance.toWorld[column]);
  Hold(Attribute::kSeed, instance.seed);
  for (unsigned slot = 0; slot < Attribute::kInstancedCount; ++slot) {
    Hold(Attribute::kFirstInstanced + slot, instance.properties[slot]);
  }
}

}  // namespace

// A single white pixel is bound where a material has no texture; a colour multiplied by it stays
// as it is.
Gpu::Gpu() {
  constexpr uint8_t kWhite[] = {255, 255, 255, 255};
  glBindTexture(GL_TEXTURE_2D, white_.Id());
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, 1, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, kWhite);
}

void Gpu::BeginFrame(int width, int height) {
  const glm::ivec2 room(width, height);
  // A screen of 800 x 600 fits a 1600 x 900 window 2 and 1.5 times. The smaller counts, so size_
  // is 1200 x 900 and origin_ (200, 0), with black bars at the sides.
  const Vec2 fit = Vec2(room) / Screen::Size();
  size_ = glm::round(Screen::Size() * glm::min(fit.x, fit.y));
  origin_ = (room - size_) / 2;
  cost_ = {};

  // A clear obeys the scissor and the depth mask, which may be left over from the last frame, and
  // this one has to reach the bars too.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DITHER);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glViewport(origin_.x, origin_.y, size_.x, size_.y);
  glDepthFunc(GL_LEQUAL);
}

float Gpu::PixelScale() const { return static_cast<float>(size_.y) / Screen::Size().y; }

void Gpu::SetClip(const std::optional<Area>& clip) {
  const Area area = clip.value_or(Screen::Whole());
  const auto toPixels = [this](const Vec2& point) {
    // Corners are rounded rather than sizes, so neighbouring areas share an edge without gap or
    // overlap. With 1200 pixels for 800 units, 100 becomes 150.
    return glm::ivec2(glm::round(glm::clamp(point / Screen::Size(), 0.0f, 1.0f) * Vec2(size_)));
  };
  const glm::ivec2 corner = origin_ + toPixels(area.min);
  // A reversed area becomes empty, as GL rejects a negative extent.
  const glm::ivec2 extent = glm::max(toPixels(area.max) - toPixels(area.min), 0);
  glEnable(GL_SCISSOR_TEST);
  glScissor(corner.x, corner.y, extent.x, extent.y);
}

void Gpu::Fill(const Color& color) {
  // The scissor, unlike the viewport, limits a clear, so the bars stay black.
  SetClip({});
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::ClearDepth() {
  // An earlier clip or a state without depth writes would hold the clear back. The scissor then
  // stays off until the next SetClip.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

// Needs at least one copy. The first decides program, state, uniforms, mesh, part and winding for
// all; the others add only their matrix, seed and instanced properties.
void Gpu::DrawModels(std::span<const ModelPart> copies) {
  const Material& material = *copies.front().material;
  if (!Use(material, ShaderProgram::Pass::kSurface)) return;
  SetState(material.State());
  DrawInstances(copies);
}

void Gpu::DrawOutline(const ModelPart& model) {
  const ShaderProgram* program = Use(*model.material, ShaderProgram::Pass::kOutline);
  if (!program) return;
  const Color color = model.outline->LineColor();
  // Clip space is 2 wide, so a line of 4 on a screen of 800 shifts by 0.01.
  const Vec2 width = 2 * model.outline->Width() / Screen::Size();
  glUniform4f(program->Locations().outlineColor, color.r, color.g, color.b, 1);
  glUniform3f(program->Locations().outlineShift, width.x, width.y, model.radius);
  SetState({.cull = model.material->State().cull, .depth = DrawState::Depth::kTest});
  // These instances are identical, so what sets them apart has to come from the program.
  DrawInstances(std::vector(ShaderProgram::kOutlineCopies, model));
}

void Gpu::DrawFlat(const FlatBatch& batch, bool hiddenByModels) {
  const Material& material = batch.paint.material ? *batch.paint.material : *LoadAsset<Material>(kSpriteMaterial);
  if (!Use(material, ShaderProgram::Pass::kSurface, &batch)) return;
  // Without culling, a shape that is mirrored, and so winds the other way, still shows.
  SetState({.blend = material.State().blend,
            .cull = DrawState::Cull::kNone,
            .depth = hiddenByModels ? material.State().depth : DrawState::Depth::kOff});
  SetClip(batch.paint.clip);

  Stream(GL_ARRAY_BUFFER, streamedVertices_, batch.vertices);
  Stream(GL_ELEMENT_ARRAY_BUFFER, streamedIndices_, batch.indices);
  Feed<FlatVertex>(Attribute::kPosition, 3, offsetof(FlatVertex, position));
  Feed<FlatVertex>(Attribute::kColor, 4, offsetof(FlatVertex, color));
  Feed<FlatVertex>(Attribute::kUv, 2, offsetof(FlatVertex, uv));
  Feed<FlatVertex>(Attribute::kExtra, 4, offsetof(FlatVertex, extra));
  // The matrix is the identity, so the vertices must already be in world coordinates; the normal
  // faces the viewer.
  Hold(Attribute::kNormal, Vec4(-viewpoint_.Forward(), 0));
  Hold(Attribute::kUv2, Vec4(0));
  Hold(InstanceOf(material, glm::mat4(1), 0));
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT, nullptr);
  Count(batch.indices.size());
}

const ShaderProgram* Gpu::Use(const Material& material, ShaderProgram::Pass pass, const FlatBatch* flat) {
  const ShaderProgram& program = material.GetShader().Program(material.Keywords(), pass);
  // Callers draw nothing when they get null.
  if (!program) return nullptr;
  glUseProgram(program.Id());
  SetBuiltIns(program);

  const std::vector<ShaderProperty>& properties = material.GetShader().Source().Properties();
  int unit = 0;
  for (size_t index = 0; index < properties.size(); ++index) {
    const int location = program.LocationOf(index);
    // A property without a uniform in this variant takes no texture unit: if the second of three
    // textures has none, the others get units 0 and 1.
    if (location < 0) continue;
    Vec4 value = material.ValueAt(index);
    if (properties[index].type == ShaderProperty::Type::kTexture) {
      // The unit must be chosen first, as BindTexture and any upload it sets off bind to the
      // active one.
      glActiveTexture(GL_TEXTURE0 + unit);
      BindTexture(material, index, properties[index].name == kMainTexture ? flat : nullptr);
      value.x = static_cast<float>(unit++);
    }
    SetUniform(location, properties[index].type, value);
  }
  return &program;
}

void Gpu::SetBuiltIns(const ShaderProgram& program) {
  const ShaderProgram::BuiltIns& at = program.Locations();
  glUniformMatrix4fv(at.view, 1, GL_FALSE, glm::value_ptr(viewpoint_.View()));
  glUniformMatrix4fv(at.projection, 1, GL_FALSE, glm::value_ptr(viewpoint_.Projection()));
  glUniformMatrix4fv(at.viewProjection, 1, GL_FALSE, glm::value_ptr(viewpoint_.ViewProjection()));
  // Inverted in doubles, because a projection with a wide depth range loses much of a float's
  // precision.
  const glm::mat4 inverse = glm::inverse(glm::dmat4(viewpoint_.ViewProjection()));
  glUniformMatrix4fv(at.inverseViewProjection, 1, GL_FALSE, glm::value_ptr(inverse));
  const Vec3 position = viewpoint_.Position();
  glUniform3fv(at.cameraPosition, 1, &position.x);
  glUniform2f(at.resolution, static_cast<float>(size_.x), static_cast<float>(size_.y));
  glUniform1f(at.time, static_cast<float>(Time::Elapsed()));
  glUniform1f(at.realTime, static_cast<float>(Time::Real()));
}

/// A material's own textures repeat; the picture of a flat batch stops at its edges.
void Gpu::BindTexture(const Material& material, size_t property, const FlatBatch* flat) const {
  // An atlas page goes before the batch's own picture, that before the material's texture, and
  // white comes last.
  const Texture* texture = flat && flat->paint.texture ? flat->paint.texture : material.TextureAt(property);
  if (flat && flat->atlasPage != 0) {
    glBindTexture(GL_TEXTURE_2D, flat->atlasPage);
  } else {
    glBindTexture(GL_TEXTURE_2D, texture ? texture->Uploaded() : white_.Id());
  }
  // Wrapping belongs to the texture, not to the unit, so it is set at each bind: one picture may
  // serve both a model and a flat batch.
  const GLint wrap = flat ? GL_CLAMP_TO_EDGE : GL_REPEAT;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void Gpu::DrawInstances(std::span<const ModelPart> copies) {
  std::vector<Instance> instances;
  for (const ModelPart& copy : copies) instances.push_back(InstanceOf(*copy.material, copy.toWorld, copy.seed));
  Stream(GL_ARRAY_BUFFER, streamedVertices_, instances);
  for (unsigned attribute = Attribute::kModel; attribute < Attribute::kCount; ++attribute) {
    Feed<Instance>(attribute, 4, (attribute - Attribute::kModel) * sizeof(Vec4), true);
  }

  const ModelPart& model = copies.front();
  // Has to follow the feeding of the instance attributes, which read the streamed buffer, and
  // precede that of the vertex attributes, which read the mesh's.
  model.mesh->Bind();
  Feed<Mesh::Vertex>(Attribute::kPosition, 3, offsetof(Mesh::Vertex, position));
  Feed<Mesh::Vertex>(Attribute::kNormal, 3, offsetof(Mesh::Vertex, normal));
  Feed<Mesh::Vertex>(Attribute::kColor, 4, offsetof(Mesh::Vertex, color));
  Feed<Mesh::Vertex>(Attribute::kUv, 2, offsetof(Mesh::Vertex, uv));
  Feed<Mesh::Vertex>(Attribute::kUv2, 2, offsetof(Mesh::Vertex, uv2));
  Hold(Attribute::kExtra, Vec4(0));

  const Mesh::Part& part = model.mesh->Parts()[model.part];
  // Front faces wind clockwise; mirroring reverses that, and culling would then remove the wrong
  // side.
  glFrontFace(model.IsMirrored() ? GL_CCW : GL_CW);
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(part.indexCount), GL_UNSIGNED_INT,
                          reinterpret_cast<const void*>(part.firstIndex * sizeof(uint32_t)),
                          static_cast<GLsizei>(copies.size()));
  Count(part.indexCount * copies.size());
}

// A part of 36 indices in 100 copies adds one draw call and 1200 triangles.
void Gpu::Count(size_t indices) {
  ++cost_.drawCalls;
  cost_.triangles += static_cast<int>(indices / 3);
}

}  // namespace fathom
