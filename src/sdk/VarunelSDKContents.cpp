#include "sdk/VarunelSDKContents.h"

#include "app/ClientApp.h"
#include "platform/content/Schema.h"

namespace fathom {

FATHOM_REGISTER(VarunelSDKContents);

void VarunelSDKContents::Describe(Schema<VarunelSDKContents>& schema) {
  schema.Field("bUseThis", &VarunelSDKContents::bUseThis);
}

void VarunelSDKContents::OnCreated() {
  PublishInstance();
  if (!bUseThis) return ClientApp::kInstance()->ChangeCertificationStage(true);
  // WIRE: TavoSDKCore::Init with InitSuccess, and the handlers of E_VRLCreateAndPlayRewardAD and E_VRLDataSubmit
}

}  // namespace fathom
