/*
 * Surveys the root canvases to find what shows and in which order, then uses that one order for
 * both drawing and hit testing. Each paint and each hit test makes a survey of its own, so changes
 * to the tree count at once. Painting runs through it from the bottom up, and GraphicAt from the
 * top down. Canvases enter and leave the list as they are enabled and disabled, and nested ones
 * are reached through their root.
 */
#include "platform/widgets/Interface.h"

#include <algorithm>
#include <deque>

#include "platform/core/Global.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Renderer.h"
#include "platform/widgets/Brush.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/controls/TextField.h"
#include "platform/widgets/layout/Layout.h"
#include "platform/widgets/text/GlyphAtlas.h"

namespace fathom {
namespace {

/// Every graphic, model and particle system that is showing on a canvas, from the bottom up.
class Survey {
 public:
  struct Shown {
    const Surroundings* surroundings;
    Graphic* graphic;
    const Renderer* renderer;
  };

  explicit Survey(const std::vector<Ref<Canvas>>& canvases) {
    for (const Ref<Canvas>& canvas : canvases) {
      if (canvas->IsRoot()) Visit(canvas->GetObject(), &kept_.emplace_back(Surroundings{canvas->GetCamera().Get()}));
    }
    // Sorts by the camera's order, then by the canvas order. Overlays count as infinity and so end
    // up above every camera. The sort must be stable: ties keep the order of the walk, older
    // canvases first and parents before their children.
    std::ranges::stable_sort(shown, {}, [](const Shown& each) {
      const Camera* camera = each.surroundings->camera;
      return std::pair(camera ? camera->Order() : std::numeric_limits<float>::infinity(), each.surroundings->order);
    });
  }

  std::vector<Shown> shown;

 private:
  void Visit(const Object& object, const Surroundings* surroundings) {
    const size_t first = shown.size();
    Surroundings* own = nullptr;
    for (const auto& component : object.Components()) {
      if (!component->IsEnabled()) continue;
      if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
        shown.push_back({nullptr, graphic, nullptr});
      } else if (const auto* influence = dynamic_cast<const Influence*>(component.get())) {
        // The first influence on an object copies the surroundings and later ones change that same
        // copy. The parent's stay untouched, so siblings don't affect each other.
        if (!own) surroundings = own = &kept_.emplace_back(*surroundings);
        influence->Affect(*own);
      } else if (const auto* renderer = dynamic_cast<const Renderer*>(component.get())) {
        shown.push_back({nullptr, nullptr, renderer});
      }
    }
    // Filled in only after all components are seen, so that a mask or fade also applies to
    // graphics listed before it on the same object.
    for (size_t i = first; i < shown.size(); ++i) shown[i].surroundings = surroundings;
    for (int i = 0; i < object.ChildCount(); ++i) {
      if (const Object& child = *object.Child(i); child.IsActiveSelf()) Visit(child, surroundings);
    }
  }

  // A deque, because `shown` and the walk hold pointers to its elements, and adding at its end
  // doesn't move them.
  std::deque<Surroundings> kept_;
};

bool Catches(const Graphic& graphic, const Surroundings& surroundings, Vec2 screen) {
  if (!graphic.CatchesPointer() || !surroundings.catches) return false;
  // A point exactly on a mask's edge has depth 0 and misses.
  if (std::ranges::any_of(surroundings.clip, [&](const HalfPlane& side) { return side.Depth(screen) <= 0; })) {
    return false;
  }
  const std::optional<Vec2> local = graphic.GetRect().ScreenToLocal(screen, surroundings.camera);
  return local && graphic.GetRect().LocalArea().Contains(*local);
}

}  // namespace

Interface::Interface() {
  Global<Graphics>().SetInterfacePainter([](const Camera* camera, DrawList& list) {
    Global<Interface>().Paint(camera, list, Global<Graphics>().PixelScale());
  });
}

void Interface::RouteInput() {
  for (const InputEvent& event : Input::Events()) {
    if (const auto* pointer = std::get_if<PointerInput>(&event)) {
      // Pointers go to the router even while a field is focused. Other events are dropped when
      // none is.
      pointers_.Take(*pointer);
    } else if (focused_) {
      focused_->Take(event);
    }
  }
}

void Interface::LayOut() {
  Global<GlyphAtlas>().Trim();
  for (const Ref<Canvas>& canvas : canvases_) {
    if (!canvas->IsRoot()) continue;
    canvas->CoverScreen();
    RebuildLayout(canvas->GetObject());
  }
}

Ref<Graphic> Interface::GraphicAt(Vec2 screen) const {
  const Survey survey(canvases_);
  // Searches backwards, so the first graphic that catches is the topmost. Renderers never catch.
  const auto hit = std::find_if(survey.shown.rbegin(), survey.shown.rend(), [&](const Survey::Shown& each) {
    return each.graphic && Catches(*each.graphic, *each.surroundings, screen);
  });
  return hit == survey.shown.rend() ? nullptr : hit->graphic;
}

void Interface::Paint(const Camera* camera, DrawList& list, float pixelScale) const {
  const Survey survey(canvases_);
  Brush brush(list, pixelScale);
  for (const auto& [surroundings, graphic, renderer] : survey.shown) {
    if (surroundings->camera != camera) continue;
    if (renderer) {
      // A renderer gets only the bounding box of the masks, while the brush receives the full
      // surroundings. It is also handed over at zero alpha, where graphics are skipped.
      list.AddRenderer(*renderer, surroundings->clipBox, surroundings->tint.a);
    } else if (surroundings->tint.a > 0) {
      brush.Start(graphic->GetObject(), *surroundings);
      Guarded(graphic, [&, graphic = graphic] { graphic->Draw(brush); });
      brush.Finish();
    }
  }
}

void Interface::Focus(Ref<TextField> field) {
  // Pressing the focused field again must not hide and show its focus.
  if (field == focused_) return;
  if (focused_) focused_->ShowFocus(false);
  focused_ = field;
  Input::SetTyping(static_cast<bool>(field));
  if (field) field->ShowFocus(true);
}

void Interface::Add(Canvas& canvas) {
  // Keeps the list sorted by id, so a canvas that is disabled and enabled again returns to its old
  // place among ties.
  const auto place = std::ranges::lower_bound(canvases_, canvas.Id(), {}, [](Ref<Canvas> each) { return each->Id(); });
  canvases_.insert(place, &canvas);
}

void Interface::Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }

}  // namespace fathom
