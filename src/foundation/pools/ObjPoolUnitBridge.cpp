/*
 * Links a pooled clone to its pool: the return path and template SID stored at creation are used
 * again at each return, while inPool_ and the counters tell one use from the next.
 */
#include "foundation/pools/ObjPoolUnitBridge.h"

#include <algorithm>

#include "platform/content/Schema.h"
#include "platform/core/Log.h"

namespace fathom {

FATHOM_REGISTER(ObjPoolUnitBridge);

void ObjPoolUnitBridge::OnFirstCreateByPoolNeed2Do(ReturnPath returnPath, int templateSID) {
  if (!returnPath) Log::Error("对象池初始化过程中,传入空~！");
  returnPath_ = std::move(returnPath);
  templateSID_ = templateSID;
  pooled_ = inPool_ = true;
}

void ObjPoolUnitBridge::OnReborn() {
  if (!pooled_) return;
  inPool_ = false;
  ++rebornTimes_;
}

void ObjPoolUnitBridge::OnReturnSelf2Pool() {
  if (!pooled_) return;
  if (!returnPath_) return Log::Error("MyReturnBackAction 为空,无法归还！");

  inPool_ = true;
  ++returnTimes_;
  returnPath_(&GetObject(), templateSID_);
  // The list is kept after the scales are restored, so later returns restore the same ones.
  for (const auto& [node, scale] : ownScales_) {
    if (node) node->SetLocalScale(scale);
  }
}

void ObjPoolUnitBridge::ForceReturnSelfRightNow() {
  if (!pooled_ || inPool_) return;
  OnBeforeReturn();
  OnReturnSelf2Pool();
}

void ObjPoolUnitBridge::SetTempScalAddjust(Vec3 scale, Ref<Object> node) {
  if (!node) return;
  // Only a node's first scale is recorded: if it goes from 1 to 2 and then to 3, the return
  // restores 1.
  const bool known = std::ranges::find(ownScales_, node, &OwnScale::kLocalScaleTrans) != ownScales_.end();
  if (!known) ownScales_.push_back({node, node->LocalScale()});
  node->SetLocalScale(scale);
}

}  // namespace fathom
