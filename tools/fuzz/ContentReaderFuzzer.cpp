// Feeds any bytes to the content reader, as a file that may include another one or itself. A file either reads or
// is refused with a ContentError, and the reader's bounds keep either quick and small.

#include <cstdint>
#include <string>

#include "platform/content/Content.h"
#include "platform/core/Global.h"

namespace fathom {
namespace {

// Under each name that the shipped files include, so that those files reach it when they seed the fuzzer.
constexpr const char* kIncluded = R"(# A table with a little of everything.
rows: &rows
  - {iSID: 1, kDstString: "一", list: [a, 'b', ~], empty: }
  - {iSID: 2, text: |
      two lines
      of text
    }
again: *rows
)";
constexpr const char* kIncludedNames[] = {
    "advert_gold",  "affixes",        "bombs", "buffs",        "cards", "drops",   "eggs",    "enemy_effects", "items",
    "lobby_sounds", "player_effects", "ranks", "redeem_codes", "soul",  "sprites", "strings", "textures"};

/// Asks for every value as the loaders do.
int Visit(const Node& node) {
  if (node.IsText()) return static_cast<int>(node.Text().size());
  int total = 0;
  for (const Node& child : node.IsList() ? node.Items() : node.Entries()) total += Visit(child) + node.IsMap();
  return total;
}

}  // namespace
}  // namespace fathom

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace fathom;
  ResetGlobals();
  for (const char* name : kIncludedNames) Content::Provide(std::string("tables/") + name + ".yaml", kIncluded);
  Content::Provide("tables/fuzzed.yaml", std::string(reinterpret_cast<const char*>(data), size));
  try {
    static volatile int sink = 0;
    sink = Visit(Content::Document("tables/fuzzed"));
  } catch (const ContentError&) {
  }
  return 0;
}
