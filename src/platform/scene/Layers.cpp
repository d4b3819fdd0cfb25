/*
 * Translates between layer names and numbers and reads layer masks from content. A layer's number
 * is its place in the table's list, counted from 0, so reordering the names renumbers the layers.
 */
#include "platform/scene/Layers.h"

#include <algorithm>

#include "platform/content/Codec.h"
#include "platform/content/Content.h"
#include "platform/core/Global.h"

namespace fathom {
namespace {

struct LayerTable {
  LayerTable() {
    const Node& table = Content::Document("tables/layers");
    ReadValue(table, names);
    if (names.empty()) table.Fail("there are no layers");
    // LayerMask::Of wraps at 32, so a layer 32 would share its bit with layer 0.
    if (std::ssize(names) > Layers::kCount) table.Fail("there are more than 32 layers");
  }

  std::vector<std::string> names;
};

}  // namespace

int Layers::Index(std::string_view name) {
  const auto& names = Global<LayerTable>().names;
  // Of two equal names, the first one counts.
  const auto found = std::ranges::find(names, name);
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

std::string Layers::Name(int layer) {
  const auto& names = Global<LayerTable>().names;
  return layer >= 0 && layer < std::ssize(names) ? names[layer] : "";
}

int Layers::Read(const Node& node) {
  const int layer = Index(node.Text());
  if (layer < 0) node.Fail(fmt::format("there is no layer \"{}\"", node.Text()));
  return layer;
}

void Codec<LayerMask>::Read(const Node& node, LayerMask& mask, const ReadScope&) {
  if (node.IsText() && node.Text() == "all") {
    mask = LayerMask::All();
    return;
  }
  // Starts from no layers, so an empty list gives an empty mask. Names at places 0 and 2 give 1 |
  // 4 = 5.
  mask = {};
  for (const Node& name : node.Items()) mask = mask | LayerMask::Of(Layers::Read(name));
}

}  // namespace fathom
