#pragma once

namespace fathom {

class Stage;

/// Fills the stage with about as much as a run ever shows at once: the sea, reefs, 60 fish of 12 kinds, an outline
/// and a dozen effects.
void PlayBusySea(Stage& stage);

}  // namespace fathom
