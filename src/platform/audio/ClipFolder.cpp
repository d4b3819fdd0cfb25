#include "platform/audio/ClipFolder.h"

#include <set>

#include "platform/content/Content.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace fathom {

void Codec<ClipFolder>::Read(const Node& node, ClipFolder& folder, const ReadScope&) {
  folder.clips.clear();
  if (node.IsNull()) return;
  const std::string& name = node.Text();
  std::set<std::string> paths;
  for (const std::string& path : Content::List(name, ".wav")) paths.insert(path);
  // The build makes a WAV of each program but those that others share, whose names start with '_'.
  for (const std::string& path : Content::List(name, ".py")) {
    if (!LastSegment(path).starts_with('_')) paths.insert(path);
  }
  if (paths.empty()) node.Fail(fmt::format("there is no sound in {}", name));
  for (const std::string& path : paths) {
    try {
      folder.clips.push_back(node.Blame([&] { return LoadAsset<SoundClip>(path); }));
    } catch (const ContentError& error) {
      Log::Error("{}", error.what());
    }
  }
}

}  // namespace fathom
