#pragma once

#include "foundation/Singleton.h"
#include "platform/scene/Component.h"

namespace fathom {

/// Keeps the player's fingers off everything while an advert is fetched and played.
class UILoadingMask : public Component, public Singleton<UILoadingMask> {
 public:
  void OpenMask() { GetObject().SetActive(true); }
  void CloseMask() { GetObject().SetActive(false); }

 private:
  void OnCreated() override;
};

}  // namespace fathom
