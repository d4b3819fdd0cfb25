#pragma once

#include <string>

namespace fathom {

/// Begins the game in a scene of one's choice. A test scene is simply loaded. A scene that counts on the start scene's
/// services is reached through the usual start-up, and entered as soon as that is over.
void LaunchInto(const std::string& scene);

/// Keeps a new player's story and tutorial out of the way for this launch.
void SkipIntroductions();

}  // namespace fathom
