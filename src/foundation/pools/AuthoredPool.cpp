#include "foundation/pools/AuthoredPool.h"

#include <limits>
#include <utility>

#include "platform/content/Schema.h"
#include "platform/content/Templates.h"
#include "platform/core/Log.h"

namespace fathom {

void AuthoredPool::Describe(Schema<AuthoredPool>& schema) {
  schema.Base<SimpleGameObjPool>();
  const auto listed = schema.Field("templates", &AuthoredPool::templates_);
  const auto folder = schema.Field("templateFolder", &AuthoredPool::templateFolder_);
  if (const NameKind* names = schema.Self().TemplateNames()) {
    listed.Defines(*names);
    folder.Holds(*names, ".yaml");
  }
  schema.Field("iCap", &AuthoredPool::iCap).Range(1, 1000);
  schema.Field("iEverySrcObjCloneSafeCap", &AuthoredPool::iEverySrcObjCloneSafeCap)
      .Range(std::numeric_limits<int>::lowest(), 1000);
}

const std::vector<Ref<Object>>& AuthoredPool::Templates() {
  if (templateFolder_.empty()) return templates_;
  for (const Ref<Object>& source : LoadTemplates(std::exchange(templateFolder_, {}))) templates_.push_back(source);
  return templates_;
}

bool AuthoredPool::SetUpUnder(std::string_view sectionName) {
  if (!CreatePoolTransform(sectionName, kDstPoolFather, kDstPool)) Log::Error("EffectsManager 创建对象池失败~！");
  return InitSimpleGameObjPool(Templates(), iCap, kDstPool, fmt::format("[{}_Pool]", sectionName),
                               iEverySrcObjCloneSafeCap);
}

}  // namespace fathom
