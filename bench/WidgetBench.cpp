/*
 * Times the layout and the painting of the same page of widgets separately, each on a stage filled
 * before its timed loop.
 */
#include <benchmark/benchmark.h>

#include "platform/core/Global.h"
#include "platform/render/DrawList.h"
#include "platform/widgets/Interface.h"
#include "support/Stage.h"

namespace fathom {
namespace {

/// A scrolling page of a hundred captioned tiles, more than any screen of the game shows.
void ShowTiles(Stage& stage) {
  stage.Spawn(R"({components: {Canvas: {}, ScrollView: {}, Mask: {}}, children: {
    Page: {components: {Rect: {anchor: TopEdge}, Grid: {cell: [200, 120]}, ContentFitter: {}}, children: {
      Tile: {components: {Image: {sprite: art/ui/slot}, Button: {}},
             children: {Caption: {components: {Text: {text: 北冥有鱼, outline: 3}}}}}}}}})");
  // The template already holds one tile, so counting from 1 makes 100.
  for (int i = 1; i < 100; ++i) stage.At("Tile").Clone(&stage.At("Page"));
  stage.Step();
}

void LayOutTiles(benchmark::State& state) {
  Stage stage;
  ShowTiles(stage);
  for (auto _ : state) Global<Interface>().LayOut();
}
BENCHMARK(LayOutTiles);

void PaintTiles(benchmark::State& state) {
  Stage stage;
  ShowTiles(stage);
  DrawList list;
  for (auto _ : state) {
    // Without this the list would carry the drawings of earlier passes into the next one.
    list.Clear();
    Global<Interface>().Paint(nullptr, list, 1);
  }
}
BENCHMARK(PaintTiles);

}  // namespace
}  // namespace fathom
