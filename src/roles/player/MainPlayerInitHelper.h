#pragma once

#include "foundation/Singleton.h"
#include "foundation/events/EventOwners.h"

namespace fathom {

/// Brings the fish that was chosen in the lobby into the level, as its own child, when the level is created.
class MainPlayerInitHelper : public EventRegeisterWrapMono<MainPlayerInitHelper>,
                             public Singleton<MainPlayerInitHelper> {
 public:
  /// A second fish is refused.
  bool ActivateMainPlayer(const Ref<Object>& fishTemplate);

  Ref<Object> ActivatedMainPlayer() const { return fish_; }

 private:
  void OnCreated() override;

  Ref<Object> fish_;
};

}  // namespace fathom
