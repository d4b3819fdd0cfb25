#pragma once

#include <filesystem>

#include "platform/storage/Files.h"

namespace fathom {

/// Saves that an independent serialiser wrote, each beside the JSON of what it holds. "save-v10" has every sub-record,
/// with ids that our tables lack; "save-v9" lacks the seven later ones.
inline Bytes SampleFile(const std::string& name) {
  return ReadFile(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "test_data/app/save" / name);
}

}  // namespace fathom
