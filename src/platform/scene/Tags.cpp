/*
 * Keeps one process-wide set of tag names, which Add fills and both Has and Read consult.
 */
#include "platform/scene/Tags.h"

#include <fmt/core.h>

#include <set>

#include "platform/content/Node.h"

namespace fathom {
namespace {

/// Filled before `main` and constant afterwards.
std::set<std::string, std::less<>>& Known() {
  // Created at the first call, because initialisers in different source files run in no fixed
  // order and any may need it first.
  static std::set<std::string, std::less<>> tags;
  return tags;
}

}  // namespace

bool Tags::Add(std::initializer_list<std::string_view> tags) {
  for (const std::string_view tag : tags) Known().emplace(tag);
  return true;
}

bool Tags::Has(std::string_view tag) { return Known().contains(tag); }

std::string Tags::Read(const Node& node) {
  const std::string& tag = node.Text();
  if (!tag.empty() && !Has(tag)) node.Fail(fmt::format("there is no tag \"{}\"", tag));
  return tag;
}

}  // namespace fathom
