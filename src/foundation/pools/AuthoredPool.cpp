/*
 * Takes a pool's templates and batch sizes from content. Templates come by two routes, a list and
 * a folder, and what the folder yields waits in folderTemplates_ until Templates() appends it to
 * the list. SetUpUnder makes the scene nodes first and then passes the merged list to
 * InitSimpleGameObjPool, which clones the first batches.
 */
#include "foundation/pools/AuthoredPool.h"

#include <limits>
#include <utility>

#include "platform/content/Names.h"
#include "platform/content/Schema.h"
#include "platform/content/Templates.h"
#include "platform/core/Log.h"

namespace fathom {

void AuthoredPool::Describe(Schema<AuthoredPool>& schema) {
  schema.Base<SimpleGameObjPool>();
  const auto listed = schema.Field("templates", &AuthoredPool::templates_);
  const auto folder = schema.Field("templateFolder", &AuthoredPool::templateFolder_);
  const AuthoredPool& self = schema.Self();
  if (const NameKind* names = self.TemplateNames()) {
    listed.Defines(*names);
    folder.Holds(*names, ".yaml");
    for (const Node* row : AuthoredRowNames(schema.Authored())) Names::Use(*names, row->Text(), *row);
    // Content calls the templates by name, so with none every name would pass as given.
    if (schema.Complete()) {
      schema.Needs(!self.templates_.empty() || !self.templateFolder_.empty() || !self.folderTemplates_.empty(),
                   "a template, listed in templates or in its templateFolder");
    }
  }
  // While the pool is built, so that a folder none of whose templates can be loaded is a mistake in what holds it.
  if (schema.Authored() && schema.Authored()->Find("templateFolder")) schema.Self().LoadFolder();
  schema.Carried(&AuthoredPool::folderTemplates_);
  schema.Field("iCap", &AuthoredPool::iCap).Range(1, 1000);
  // Zero and negative values are let through because InitSimpleGameObjPool replaces them with its
  // own fallback.
  schema.Field("iEverySrcObjCloneSafeCap", &AuthoredPool::iEverySrcObjCloneSafeCap)
      .Range(std::numeric_limits<int>::lowest(), 1000);
}

const std::vector<Ref<Object>>& AuthoredPool::Templates() {
  LoadFolder();
  // The folder's templates are cleared once appended, so a repeated call adds nothing twice.
  templates_.insert(templates_.end(), folderTemplates_.begin(), folderTemplates_.end());
  folderTemplates_.clear();
  return templates_;
}

void AuthoredPool::LoadFolder() {
  if (templateFolder_.empty()) return;
  // The path is emptied before loading starts, so a later call stops at the check above.
  for (const Ref<Object>& source : LoadTemplates(std::exchange(templateFolder_, {}))) {
    folderTemplates_.push_back(source);
  }
}

bool AuthoredPool::SetUpUnder(std::string_view sectionName) {
  // A failure doesn't stop the set-up: both nodes are then null, and the pool works without a
  // cache node.
  if (!CreatePoolTransform(sectionName, kDstPoolFather, kDstPool)) Log::Error("EffectsManager 创建对象池失败~！");
  return InitSimpleGameObjPool(Templates(), iCap, kDstPool, fmt::format("[{}_Pool]", sectionName),
                               iEverySrcObjCloneSafeCap);
}

}  // namespace fathom
