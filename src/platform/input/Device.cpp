/*
 * All six functions work on a single `Facts` object reached through `Global`, so a getter returns
 * what its setter last stored, or the default below: not mobile, local network, screen free to
 * sleep.
 */
#include "platform/input/Device.h"

#include "platform/core/Global.h"

namespace fathom::Device {
namespace {

struct Facts {
  bool mobile = false;
  Reachability reachability = Reachability::kLocalNetwork;
  bool screenMaySleep = true;
};

}  // namespace

bool IsMobile() { return Global<Facts>().mobile; }
void SetMobile(bool mobile) { Global<Facts>().mobile = mobile; }

Reachability GetReachability() { return Global<Facts>().reachability; }
void SetReachability(Reachability reachability) { Global<Facts>().reachability = reachability; }

bool ScreenMaySleep() { return Global<Facts>().screenMaySleep; }
void SetScreenMaySleep(bool maySleep) { Global<Facts>().screenMaySleep = maySleep; }

}  // namespace fathom::Device
