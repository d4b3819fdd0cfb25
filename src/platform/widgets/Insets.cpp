/*
 * Reads insets from one number, a pair or four sides, by the node's shape.
 */
#include "platform/widgets/Insets.h"

#include "platform/content/Codec.h"

namespace fathom {

void Codec<Insets>::Read(const Node& node, Insets& insets, const ReadScope&) {
  if (!node.IsList()) {
    insets.min = insets.max = Vec2(ValueOf<float>(node));
  } else if (node.Items().size() == 2) {
    // `[8, 4]` gives 8 left and right, 4 bottom and top.
    insets.min = insets.max = ValueOf<Vec2>(node);
  } else {
    const Vec4 sides = ValueOf<Vec4>(node);
    insets = {{sides[0], sides[1]}, {sides[2], sides[3]}};
  }
}

}  // namespace fathom
