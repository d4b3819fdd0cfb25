#pragma once

#include <vector>

#include "foundation/Singleton.h"
#include "foundation/events/EventOwners.h"

namespace fathom {

class TreasureBoxObjectBase;

/// The level's list of every treasure box that its spawners have placed.
class TreasureBoxManager : public EventRegeisterWrapMono<TreasureBoxManager>, public Singleton<TreasureBoxManager> {
 public:
  void AddBoxInBoxManager(const std::vector<Ref<TreasureBoxObjectBase>>& boxes);

  std::vector<Ref<TreasureBoxObjectBase>> AllTreasureBoxList;

 private:
  void OnCreated() override { PublishInstance(); }
};

}  // namespace fathom
