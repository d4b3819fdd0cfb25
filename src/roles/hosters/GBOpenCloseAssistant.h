#pragma once

#include <string_view>
#include <vector>

#include "foundation/events/EventOwners.h"

namespace fathom {

/// The parts of a fish that its clips may show and hide by name, such as a tongue.
class GBOpenCloseAssistant final : public EventRegeisterWrapMono<GBOpenCloseAssistant> {
 public:
  static void Describe(Schema<GBOpenCloseAssistant>& schema);

  Ref<Object> FindTargetByName(std::string_view name) const;
  /// An unknown name does nothing.
  void SetTargetOpenClose(std::string_view name, bool open);

 private:
  std::vector<Ref<Object>> kTargets;
};

}  // namespace fathom
