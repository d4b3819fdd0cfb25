#pragma once

#include "support/Game.h"

namespace fathom {

/// Starts a run on a finished save, and raises the fish to that rank. From then on nothing kills it.
void StartRunAtRank(Game& game, int rank);

/// Brings the fish to that place, with the areas around it filled as if it had swum there.
void Visit(Game& game, Vec2 place);

}  // namespace fathom
