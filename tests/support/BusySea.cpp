/*
 * Builds a crowded scene for the stage from templates: scenery with an outlined hero, rows of
 * fish, and bursts of sparks. The scenery is played first, the fish and sparks are spawned into
 * it, and then the stage runs on for 1.2 s.
 */
#include "support/BusySea.h"

#include <fmt/core.h>

#include "support/Stage.h"

namespace fathom {
namespace {

constexpr const char* kScenery = R"(
  Eye: {position: [0, 960, -25], components: {Camera: {}}}
  Sea: {base: templates/scenery/sea}
  Left: {base: templates/scenery/reef, position: [-4.5, 945, 0]}
  Right: {base: templates/scenery/reef, position: [4.5, 945, 0]}
  Kelp: {base: templates/scenery/kelp_grove, position: [0, 943, 3]}
  Bubbles: {base: templates/scenery/bubbles, position: [-2, 947, 1]}
  Hero:
    base: templates/models/kun
    position: [0, 960, -2]
    rotation: [0, 90, 0]
    scale: 4
    components: {Outline: {color: "#e8c170"}}
)";

constexpr const char* kSparks = R"(
  components:
    ParticleSystem:
      emission: {duration: 0.5, bursts: [{count: 30}]}
      shape: {kind: Circle, radius: 0.2}
      motion: {life: [0.4, 0.8], speed: [3, 9], drag: 3}
      look: {texture: art/fx/dot, additive: true, size: [0.2, 0.4], stretch: 0.12,
             palette: ["#e8c170", "#d9483b"], alphaOverLife: [1, 1, 0]}
    ParticleSystem#2:
      emission: {duration: 0.5, bursts: [{}]}
      motion: {life: 0.45}
      look: {texture: art/fx/ring, additive: true, size: 4, sizeOverLife: [0.2, 0.8, 1], alphaOverLife: [1, 0]}
)";

constexpr const char* kKinds[] = {"sardine", "shark",  "clownfish", "tuna",     "puffer",  "lionfish",
                                  "turtle",  "angler", "piranha",   "goldfish", "grouper", "jellyfish"};

}  // namespace

void PlayBusySea(Stage& stage) {
  stage.Play(kScenery);
  // Five columns from x = -6 to 6 and twelve rows from y = 950 to 972, with neighbours facing
  // opposite ways. Fish 7, an angler, lands at x = 0, y = 952.
  for (int i = 0; i < 60; ++i) {
    stage.Spawn(fmt::format("{{base: templates/models/{}, position: [{}, {}, 0], rotation: [0, {}, 0], scale: 2}}",
                            kKinds[i % std::size(kKinds)], i % 5 * 3 - 6, 950 + i / 5 * 2, i % 2 ? 90 : -90));
  }
  // Two particle systems in each of six objects make the dozen effects.
  for (int i = 0; i < 6; ++i) stage.Spawn(kSparks)->SetPosition({i % 2 ? 4 : -4, 951 + 4 * i, -1});
  stage.Advance(1.2s);
}

}  // namespace fathom
