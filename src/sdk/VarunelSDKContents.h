#pragma once

#include "foundation/Singleton.h"
#include "platform/scene/Component.h"

namespace fathom {

/// The game's one door to the publisher's SDK. With the SDK switched off, it opens the real-name gate at once.
class VarunelSDKContents : public Component, public Singleton<VarunelSDKContents> {
 public:
  static void Describe(Schema<VarunelSDKContents>& schema);

  static Ref<VarunelSDKContents> skInstance() { return kInstance(); }

  bool bUseThis = false;

 private:
  void OnCreated() override;
};

}  // namespace fathom
