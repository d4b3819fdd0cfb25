#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Ref.h"

namespace fathom {

/// Something loaded by name and shared until the engine is torn down: a mesh, a sound, an animator graph.
/// A subclass `T` provides `static std::unique_ptr<T> Load(const std::string& path)`, which throws a `ContentError`
/// when it can't. A `Ref<T>` field is then authored as the path.
class Asset : public Referable {
 public:
  /// "sounds/bite"; empty for an asset that was made at run time, and during `Load`.
  const std::string& Path() const { return path_; }
  /// "bite"
  std::string_view Name() const;

  std::string DebugName() const override { return path_; }

  using Loader = std::unique_ptr<Asset> (*)(const std::string& path);
  static Asset& Shared(const std::type_info& type, const std::string& path, Loader load);

 protected:
  /// For a copy that goes by the name of what it was made from.
  void TakePathOf(const Asset& source) { path_ = source.path_; }

 private:
  std::string path_;
};

template <class T>
Ref<T> LoadAsset(const std::string& path) {
  const Asset::Loader load = [](const std::string& path) -> std::unique_ptr<Asset> { return T::Load(path); };
  return &static_cast<T&>(Asset::Shared(typeid(T), path, load));
}

}  // namespace fathom
