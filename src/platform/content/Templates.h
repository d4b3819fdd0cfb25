#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace fathom {

class Object;

/// A template is an object tree that is never in the scene: its fields can be read, and it can be cloned.
/// It is loaded once, by a path such as "templates/enemies/sardine". A mistake in it throws a `ContentError`.
Ref<Object> LoadTemplate(const std::string& path);

/// While one is open, the templates that load are on trial: if it ends by a throw they are forgotten, and are read
/// again when next asked for. What loaded them may refer to one that is broken, or they may use names that the load
/// found to lead nowhere.
class TemplatesOnTrial {
 public:
  TemplatesOnTrial();
  TemplatesOnTrial(const TemplatesOnTrial&) = delete;
  TemplatesOnTrial& operator=(const TemplatesOnTrial&) = delete;
  ~TemplatesOnTrial();

 private:
  size_t loadedBefore_;
  int unwinding_;
};

/// Every template in and below a folder, in the order of their paths. One with a mistake is left out, and its mistake
/// logged, so that a folder loaded in play loses only that one; a mistake that several share, in a file they start
/// from, is logged once. When every one has a mistake, the folder is of no use: the first mistake is thrown.
std::vector<Ref<Object>> LoadTemplates(const std::string& folder);

}  // namespace fathom
