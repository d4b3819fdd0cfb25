#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/OrderedMap.h"
#include "platform/physics/ContactListener.h"

namespace fathom {

/// Remembers what is inside its object's trigger, and tells whether anything of a layer or with a tag is.
/// A collider that was destroyed inside is forgotten, with a warning, by the first question that comes across it.
class TriggerHelper : public ContactListener {
 public:
  struct cTriggerColliderInfo {
    int HosterLayer() const;
    const std::string& HosterTag() const;

    Ref<Collider> kColliderIn;
    double fEnteredTime = 0;  // real time
  };

  // Nothing has an empty name or tag.
  bool IfExistLayer(int layer);
  bool IfExistLayer(std::string_view layerName);
  bool IfExistTag(std::string_view tag);
  bool IfExistLayerAndTag(int layer, std::string_view tag);
  bool IfExistLayerAndTag(std::string_view layerName, std::string_view tag);

 protected:
  void OnContactEnter(Collider& other) override;
  void OnContactExit(Collider& other) override;

 private:
  bool Holds(std::optional<int> layer, std::optional<std::string_view> tag, std::string_view goneWarning);

  OrderedMap<int, cTriggerColliderInfo> kExistColliderInfo;  // by the SID of the collider's object
};

}  // namespace fathom
