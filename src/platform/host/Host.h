#pragma once

#include <functional>
#include <string>

namespace fathom {

struct HostOptions {
  std::string title;
  std::string dataFolderName;   // under the user's data folder
  std::function<void()> begin;  // asks for the first scene; by default, scene 0
  bool developerKeys = false;
};

/// Plays the game in a window until it quits, and gives the process's exit status.
int RunInWindow(const HostOptions& options);

}  // namespace fathom
