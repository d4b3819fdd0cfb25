/*
 * Files state behaviours under the class they were added as, and hands back the first of a class
 * that still exists. The id set and the lists change together, both when one is added and in the
 * sweep over all classes that follows each successful add.
 */
#include "foundation/components/AnimatorStateScriptCacheHelper.h"

#include "platform/content/Schema.h"
#include "platform/core/Log.h"

namespace fathom {

FATHOM_REGISTER(AnimatorStateScriptCacheHelper);

void AnimatorStateScriptCacheHelper::Add(const std::type_info& type, Ref<StateBehaviour> behaviour) {
  if (!behaviour || !kExistedDicSMB.insert(behaviour->Id()).second) return;
  // The id is copied because the sweep still needs it once the behaviour reads as none.
  scripts_[type].push_back({behaviour, behaviour->Id()});
  RefreshMyDicStateScripts();
  Log::Warning("Added Type:{}{}", NameOfType(type), GetObject().Name());
}

Ref<StateBehaviour> AnimatorStateScriptCacheHelper::FirstAlive(const std::type_info& type) const {
  const std::vector<Script>* scripts = scripts_.Find(type);
  if (!scripts) return nullptr;
  for (const Script& script : *scripts) {
    // Lookups don't sweep, so dead entries can still be listed here and are passed over.
    if (script.behaviour) return script.behaviour;
  }
  return nullptr;
}

void AnimatorStateScriptCacheHelper::RefreshMyDicStateScripts() {
  for (auto& [type, scripts] : scripts_) Refresh2DleEmptyOfListSMB(scripts);
}

void AnimatorStateScriptCacheHelper::Refresh2DleEmptyOfListSMB(std::vector<Script>& scripts) {
  std::erase_if(scripts, [this](const Script& script) {
    if (script.behaviour) return false;
    Log::Warning("Removed Type:{}{}", script.id, GetObject().Name());
    // Left in the set, the id would make `Add` refuse a later behaviour that carries it.
    kExistedDicSMB.erase(script.id);
    return true;
  });
}

}  // namespace fathom
