#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace fathom {

class Object;

/// A template is an object tree that is never in the scene: its fields can be read, and it can be cloned.
/// It is loaded once, by a path such as "templates/enemies/sardine". A mistake in it throws a `ContentError`.
Ref<Object> LoadTemplate(const std::string& path);

/// Every template in and below a folder, in the order of their paths. One with a mistake is left out, and its mistake
/// logged, so that a folder loaded in play loses only that one; a mistake that several share, in a file they start
/// from, is logged once. When every one has a mistake, the folder is of no use: the first mistake is thrown.
std::vector<Ref<Object>> LoadTemplates(const std::string& folder);

}  // namespace fathom
