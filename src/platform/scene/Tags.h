#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace fathom {

class Node;

/// The tags that objects may carry. Code finds objects by them, so they are a fixed set, complete before any content is
/// read: the platform adds its own, such as the main camera's, and the game those that it looks for.
namespace Tags {
/// Adds to the set, from a static initialiser: `[[maybe_unused]] const bool kTagged = Tags::Add({"Enemy"});`.
bool Add(std::initializer_list<std::string_view> tags);
bool Has(std::string_view tag);
/// The tag that content gives an object; one outside the set is a mistake. An empty one leaves the object untagged.
std::string Read(const Node& node);
}  // namespace Tags

}  // namespace fathom
