#pragma once

#include <fmt/core.h>

#include "app/save/SaveLoadData.h"
#include "support/Stage.h"

namespace fathom {

/// Puts the save service on the stage together with what a first save needs, ready for `LoadGameSaveData`.
/// The arguments are the YAML of the two services' fields.
inline SaveLoadData& SpawnSaveServices(Stage& stage, const std::string& saveFields = "{}",
                                       const std::string& cardFields = "!include tables/cards") {
  stage.Spawn(
      fmt::format("persistent: true\ncomponents:\n  PublicConst: {{}}\n  SaveLoadData: {}\n  CardLogicSystem: {}",
                  saveFields, cardFields));
  return *SaveLoadData::kInstance();
}

}  // namespace fathom
