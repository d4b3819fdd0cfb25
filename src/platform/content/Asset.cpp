/*
 * Holds one shared asset for each path and type, loaded when first asked for. Releasing calls
 * Unload on the reloadable ones but keeps every entry, so references to them still hold.
 */
#include "platform/content/Asset.h"

#include <map>
#include <typeindex>

#include "platform/content/Node.h"
#include "platform/content/Reloadable.h"
#include "platform/core/Global.h"
#include "platform/core/Text.h"

namespace fathom {
namespace {
struct AssetCache {
  std::map<std::pair<std::string, std::type_index>, std::unique_ptr<Asset>> assets;  // null while loading
};
}  // namespace

std::string_view Asset::Name() const { return LastSegment(path_); }

Asset& Asset::Shared(const std::type_info& type, const std::string& path, Loader load) {
  auto& assets = Global<AssetCache>().assets;
  const auto [entry, isNew] = assets.try_emplace({path, type});
  if (!isNew && !entry->second) throw ContentError(path + " depends on itself");
  if (!isNew) return *entry->second;
  try {
    entry->second = load(path);
  } catch (...) {
    // Without this, the null entry would make the next request report a cycle instead of trying
    // again.
    assets.erase(entry);
    throw;
  }
  entry->second->path_ = path;
  return *entry->second;
}

void ReleaseUnusedAssets() {
  for (const auto& [key, asset] : Global<AssetCache>().assets) {
    if (auto* reloadable = dynamic_cast<Reloadable*>(asset.get())) reloadable->Unload();
  }
}

}  // namespace fathom
