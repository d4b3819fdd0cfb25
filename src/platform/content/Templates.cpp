/*
 * Keeps one shared tree for each template path. LoadTemplate answers from the global cache or
 * builds the tree in two steps, with the path listed between them. TemplatesOnTrial notes the
 * cache's length when it opens and cuts it back to that if its scope ends by a throw.
 * LoadTemplates runs LoadTemplate over a folder and parts the results from the mistakes.
 */
#include "platform/content/Templates.h"

#include <algorithm>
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
  // Declared after the trial, so on a throw the builder goes first and discards its unfinished
  // tree.
  TreeBuilder builder(path);
  templates.Add(path, builder.Root());
  builder.ReadFields();
  return builder.Root();
}

TemplatesOnTrial::TemplatesOnTrial()
    : loadedBefore_(Global<TemplateCache>().templates.size()), unwinding_(std::uncaught_exceptions()) {}

TemplatesOnTrial::~TemplatesOnTrial() {
  // An exception already in flight when the trial opened is in both counts, so it doesn't pass for
  // a failure here.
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
  std::exception_ptr first;
  std::vector<std::string> mistakes;  // each once, though many templates start from the file that has it
  for (const std::string& path : Content::List(folder, ".yaml")) {
    try {
      templates.push_back(LoadTemplate(path));
    } catch (const ContentError& mistake) {
      if (!first) first = std::current_exception();
      if (!std::ranges::count(mistakes, mistake.what())) mistakes.emplace_back(mistake.what());
    }
  }
  const bool noneLoaded = templates.empty() && first;
  // With nothing loaded and mistakes A and B, only B is logged, since A is thrown.
  for (size_t i = noneLoaded ? 1 : 0; i < mistakes.size(); ++i) Log::Error("{}", mistakes[i]);
  if (noneLoaded) std::rethrow_exception(first);
  return templates;
}

}  // namespace fathom
