/*
 * Paints a frame as a list of passes: each base camera by its order, followed by its overlays, and
 * finally one without a camera. Frame gathers the interface of all passes before it draws any,
 * because a renderer placed in one of those lists must be left out of the world in every pass. A
 * pass draws its world, then its interface, then what the world's queue still holds. Capture sends
 * the same path into memory.
 */
#include "platform/render/Graphics.h"

#include <algorithm>
#include <unordered_set>

#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraStack.h"
#include "platform/render/DebugLines.h"
#include "platform/render/FlatBatches.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/Renderer.h"
#include "platform/render/Roster.h"
#include "platform/render/gl/Gpu.h"
#include "platform/render/gl/OffscreenTarget.h"
#include "platform/scene/Object.h"

namespace fathom {
namespace {

using Queue = DrawState::Queue;

/// One camera's share of the frame. The last has no camera, and is only interface.
struct Pass {
  const Camera* camera = nullptr;
  bool isBase = false;
  DrawList interface {};
};

std::vector<Pass> PlanPasses() {
  std::vector<Camera*> cameras = Global<Roster<Camera>>().Members();
  // The sort is stable, so cameras of equal order keep the roster's order from frame to frame.
  std::stable_sort(cameras.begin(), cameras.end(), [](auto* a, auto* b) { return a->Order() < b->Order(); });

  std::vector<Pass> passes;
  for (const Camera* camera : cameras) {
    if (camera->IsOverlay()) continue;
    passes.push_back({camera, true});
    const Ref<CameraStack> stack = camera->GetObject().Find<CameraStack>();
    if (!stack) continue;
    for (const Ref<Camera>& overlay : stack->Overlays()) {
      // Leaving isBase false spares an overlay the background and the debug lines. A camera listed
      // in two stacks is drawn once in each.
      if (overlay && overlay->IsActiveAndEnabled() && overlay->IsOverlay()) passes.push_back({overlay.Get()});
    }
  }
  // The pass without a camera is there even when no camera is enabled, so the interface still
  // shows.
  passes.emplace_back();
  return passes;
}

/// The painting of one frame.
class Frame {
 public:
  Frame(Gpu& gpu, const Graphics::InterfacePainter& paintInterface) : gpu_(gpu), passes_(PlanPasses()) {
    for (Pass& pass : passes_) {
      if (paintInterface) paintInterface(pass.camera, pass.interface);
      for (const DrawList::Piece& piece : pass.interface.Pieces()) {
        // This holds at alpha 0 too; otherwise a model hidden in the interface would turn up in
        // the world.
        if (piece.renderer) inInterface_.insert(piece.renderer);
      }
    }
  }

  void Draw() {
    for (const Pass& pass : passes_) {
      const Viewpoint viewpoint = pass.camera ? pass.camera->GetViewpoint() : Viewpoint::OfScreen();
      gpu_.SetViewpoint(viewpoint);
      RenderQueue world(gpu_, viewpoint);
      if (pass.camera) DrawWorld(pass, world);
      DrawInterface(pass.interface, viewpoint);
      world.DrawThrough(Queue::kOverlay);
    }
  }

 private:
  void DrawWorld(const Pass& pass, RenderQueue& world) {
    const Camera& camera = *pass.camera;
    for (const Renderer* renderer : Global<Roster<Renderer>>().Members()) {
      if (camera.Sees(renderer->GetObject().Layer()) && !inInterface_.contains(renderer)) renderer->Submit(world, 1);
    }
    if (pass.isBase) {
      Global<DebugLines>().Submit(world, camera);
      if (camera.Background().a > 0) gpu_.Fill(camera.Background());
    }
    // Depths from an earlier pass would hide this camera's models. The colours stay, which lets an
    // overlay lie over its base.
    if (!world.IsEmpty()) gpu_.ClearDepth();
    world.DrawThrough(Queue::kTransparent);
  }

  void DrawInterface(const DrawList& list, const Viewpoint& viewpoint) {
    FlatBatches flats(gpu_, viewpoint, FlatBatches::Occlusion::kNone);
    // Flat pieces gather in batches until a run of renderers with equal clips interrupts them. For
    // flat, flat, model, model, flat, the first two are flushed, the models are drawn as one
    // group, and the last is flushed at the end.
    for (std::span<const DrawList::Piece> pieces = list.Pieces(); !pieces.empty();) {
      if (!pieces.front().renderer) {
        flats.Add(list, pieces.front());
        pieces = pieces.subspan(1);
        continue;
      }
      const std::optional<Area> clip = pieces.front().paint.clip;
      RenderQueue group(gpu_, viewpoint);
      for (; !pieces.empty() && pieces.front().renderer && pieces.front().paint.clip == clip;
           pieces = pieces.subspan(1)) {
        const DrawList::Piece& piece = pieces.front();
        if (piece.alpha > 0 && piece.renderer->IsActiveAndEnabled()) piece.renderer->Submit(group, piece.alpha);
      }
      // Skipping the flush when no renderer in the run shows lets the flat pieces before and after
      // it still merge.
      if (group.IsEmpty()) continue;
      // Neighbouring renderers hide each other by depth, as the parts of one fish must, and cover all before them.
      flats.Flush();
      gpu_.ClearDepth();
      group.DrawThrough(Queue::kOverlay, clip);
    }
    flats.Flush();
  }

  Gpu& gpu_;
  std::vector<Pass> passes_;
  std::unordered_set<const Renderer*> inInterface_;
};

}  // namespace

// Gpu is only declared in the header, and destroying the unique_ptr needs its full definition, so
// both of these are defined here.
Graphics::Graphics() = default;
Graphics::~Graphics() = default;

void Graphics::Draw(int width, int height) {
  // Returning this early also leaves requested screenshots waiting for a frame that is drawn.
  if (width <= 0 || height <= 0) return;
  if (!gpu_) gpu_ = std::make_unique<Gpu>();
  // Each screenshot is a whole frame through the same Gpu, so it has to be finished before this
  // one begins.
  SaveScreenshots();
  gpu_->BeginFrame(width, height);
  Frame(*gpu_, interfacePainter_).Draw();
}

Picture Graphics::Capture(int width, int height, bool smooth) {
  const OffscreenTarget target(width, height, smooth);
  Draw(width, height);
  return target.Read();
}

float Graphics::PixelScale() const { return gpu_ ? gpu_->PixelScale() : 1; }

int Graphics::DrawCalls() const { return gpu_ ? gpu_->Cost().drawCalls : 0; }

int Graphics::Triangles() const { return gpu_ ? gpu_->Cost().triangles : 0; }

void Graphics::SaveScreenshots() {
  const glm::ivec2 size = Screen::Size();
  // The list is emptied before the loop because Capture calls Draw, which comes back here; with
  // the files still listed, that would never end.
  for (const std::string& file : std::exchange(screenshots_, {})) {
    if (!Capture(size.x, size.y, true).WritePng(file)) Log::Error("cannot write the screenshot {}", file);
  }
}

}  // namespace fathom
