/*
 * Loads shaders and builds each variant on its first request.
 */
#include "platform/render/Shader.h"

namespace fathom {

std::unique_ptr<Shader> Shader::Load(const std::string& path) { return std::make_unique<Shader>(ShaderSource(path)); }

const ShaderProgram& Shader::Program(const ShaderProgram::Keywords& keywords, ShaderProgram::Pass pass) const {
  // Entries of a map never move, so references handed out stay valid.
  return programs_.try_emplace({keywords, pass}, source_, keywords, pass).first->second;
}

}  // namespace fathom
