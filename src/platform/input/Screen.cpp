/*
 * Keeps one shared area, which is the whole 1080 by 1920 screen until `SetSafeArea` replaces it.
 */
#include "platform/input/Screen.h"

#include "platform/core/Global.h"

namespace fathom::Screen {
namespace {

struct State {
  Area safeArea = Whole();
};

}  // namespace

Area SafeArea() { return Global<State>().safeArea; }
void SetSafeArea(const Area& area) { Global<State>().safeArea = area; }

}  // namespace fathom::Screen
