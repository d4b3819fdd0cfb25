/*
 * Builds a GL program from a shader source, a set of keywords and a pass. The constructor puts the
 * defines before both stages, compiles and links them, and keeps the program only if all of that
 * worked. Uniform locations are looked up only then, so a caller checks the object's bool before
 * using them. For the outline pass the source's vertex stage is wrapped in a second one and its
 * fragment stage is replaced.
 */
#include "platform/render/gl/ShaderProgram.h"

#include <GLES3/gl3.h>

#include "platform/core/Log.h"
#include "platform/render/ShaderSource.h"

namespace fathom {
namespace {

constexpr GLsizei kLongestLog = 4096;

/// uOutlineShift: xy is the width in clip space; z is how far behind the model its outline lies, in world units.
constexpr const char* kOutlineVertex = R"(
#undef main
uniform vec3 uOutlineShift;
void main() {
  PlaceVertex();
  float angle = 6.2831853 * float(gl_InstanceID) / float(OUTLINE_COPIES);
  gl_Position.xy += vec2(cos(angle), sin(angle)) * uOutlineShift.xy * gl_Position.w;
  vec2 behind = gl_Position.zw + uProjection[2].zw * uOutlineShift.z;
  gl_Position.z = behind.x / behind.y * gl_Position.w;
}
)";

constexpr const char* kOutlineFragment = R"(
precision highp float;
uniform vec4 uOutlineColor;
out vec4 fragColor;
void main() { fragColor = uOutlineColor; }
)";

bool Attach(const GlObject& program, GLenum stage, const std::string& code, const ShaderSource& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = code.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    char log[kLongestLog] = "";
    glGetShaderInfoLog(shader, kLongestLog, nullptr, log);
    Log::Error("{}", source.Locate(log));
  }
  glAttachShader(program.Id(), shader);
  // The program holds on to an attached shader, so this only marks it to go when the program does.
  glDeleteShader(shader);
  return compiled;
}

bool Link(const GlObject& program, const ShaderSource& source) {
  glLinkProgram(program.Id());
  GLint linked = GL_FALSE;
  glGetProgramiv(program.Id(), GL_LINK_STATUS, &linked);
  if (!linked) {
    char log[kLongestLog] = "";
    glGetProgramInfoLog(program.Id(), kLongestLog, nullptr, log);
    Log::Error("{}: {}", source.FileName(), log);
  }
  return linked;
}

}  // namespace

ShaderProgram::ShaderProgram(const ShaderSource& source, const Keywords& keywords, Pass pass) {
  // The version directive has to come first in the text, so the defines follow it.
  std::string head = "#version 300 es\n";
  for (const std::string& keyword : keywords) head += fmt::format("#define {} 1\n", keyword);

  std::string vertex = source.Code(ShaderSource::Stage::kVertex);
  std::string fragment = source.Code(ShaderSource::Stage::kFragment);
  if (pass == Pass::kOutline) {
    // The define renames the source's main to PlaceVertex. The text added after it undoes that and
    // brings the real main, which calls PlaceVertex and shifts the result. With 8 copies, instance
    // 2 has an angle of a quarter turn and moves straight up. The shift is multiplied by w, so the
    // division by w leaves the outline equally wide at any distance.
    vertex = fmt::format("#define OUTLINE_COPIES {}\n#define main PlaceVertex\n{}{}", kOutlineCopies, vertex,
                         kOutlineVertex);
    fragment = kOutlineFragment;
  }

  GlObject program(GlObject::Kind::kProgram);
  if (Attach(program, GL_VERTEX_SHADER, head + vertex, source) &&
      Attach(program, GL_FRAGMENT_SHADER, head + fragment, source) && Link(program, source)) {
    // Moved before the lookup, because FindUniforms goes through Id(), which reads program_.
    program_ = std::move(program);
    FindUniforms(source);
  }
}

void ShaderProgram::FindUniforms(const ShaderSource& source) {
  const auto find = [this](const char* name) { return glGetUniformLocation(Id(), name); };
  builtIns_ = {.view = find("uView"),
               .projection = find("uProjection"),
               .viewProjection = find("uViewProjection"),
               .inverseViewProjection = find("uInverseViewProjection"),
               .cameraPosition = find("uCameraPosition"),
               .resolution = find("uResolution"),
               .time = find("uTime"),
               .realTime = find("uRealTime"),
               .outlineColor = find("uOutlineColor"),
               .outlineShift = find("uOutlineShift")};
  // Keeps the order of Properties(), so an index there is also the index for LocationOf. A
  // property that the linked program doesn't use gets -1, which glUniform calls ignore.
  for (const ShaderProperty& property : source.Properties()) properties_.push_back(find(property.name.c_str()));
}

}  // namespace fathom
