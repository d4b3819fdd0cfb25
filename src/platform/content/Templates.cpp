#include "platform/content/Templates.h"

#include <exception>

#include "platform/content/Content.h"
#include "platform/content/TreeBuilder.h"
#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/core/OrderedMap.h"
#include "platform/scene/SceneGraph.h"

namespace fathom {
namespace {
struct TemplateCache {
  OrderedMap<std::string, Ref<Object>> templates;
};
}  // namespace

Ref<Object> LoadTemplate(const std::string& path) {
  auto& templates = Global<TemplateCache>().templates;
  if (const Ref<Object>* known = templates.Find(path)) return *known;

  // It is listed before its fields are read, so that templates can refer to each other.
  const TemplatesOnTrial trial;
  TreeBuilder builder(path);
  templates.Add(path, builder.Root());
  builder.ReadFields();
  return builder.Root();
}

TemplatesOnTrial::TemplatesOnTrial()
    : loadedBefore_(Global<TemplateCache>().templates.size()), unwinding_(std::uncaught_exceptions()) {}

TemplatesOnTrial::~TemplatesOnTrial() {
  if (std::uncaught_exceptions() <= unwinding_) return;
  auto& templates = Global<TemplateCache>().templates;
  while (templates.size() > loadedBefore_) {
    const auto [name, loaded] = templates.At(templates.size() - 1);
    if (loaded) Global<SceneGraph>().Discard(*loaded);
    templates.Erase(std::string(name));
  }
}

std::vector<Ref<Object>> LoadTemplates(const std::string& folder) {
  std::vector<Ref<Object>> templates;
  for (const std::string& path : Content::List(folder, ".yaml")) {
    try {
      templates.push_back(LoadTemplate(path));
    } catch (const ContentError& mistake) {
      Log::Error("{}", mistake.what());
    }
  }
  return templates;
}

}  // namespace fathom
