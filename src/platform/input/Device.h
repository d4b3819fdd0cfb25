#pragma once

namespace fathom {

enum class Reachability { kNone, kCarrierData, kLocalNetwork };

/// Facts about the machine that the game runs on. It is a desktop on a local network until the host or a test says
/// otherwise.
namespace Device {

bool IsMobile();
void SetMobile(bool mobile);

Reachability GetReachability();
void SetReachability(Reachability reachability);

/// The game's wish, which the host carries out.
bool ScreenMaySleep();
void SetScreenMaySleep(bool maySleep);

}  // namespace Device
}  // namespace fathom
