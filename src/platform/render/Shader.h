#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/content/Asset.h"
#include "platform/render/ShaderSource.h"
#include "platform/render/gl/ShaderProgram.h"

namespace fathom {

/// A shader of the content. Loading checks its directives and properties; each variant is compiled when first drawn.
class Shader : public Asset {
 public:
  static std::unique_ptr<Shader> Load(const std::string& path);
  explicit Shader(ShaderSource source) : source_(std::move(source)) {}

  const ShaderSource& Source() const { return source_; }
  const ShaderProgram& Program(const ShaderProgram::Keywords& keywords, ShaderProgram::Pass pass) const;

 private:
  ShaderSource source_;
  mutable std::map<std::pair<ShaderProgram::Keywords, ShaderProgram::Pass>, ShaderProgram> programs_;
};

}  // namespace fathom
