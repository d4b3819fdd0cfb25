/*
 * Gives widget tests a stage, a canvas to fill from text, and touch input. Show spawns the canvas
 * and runs a frame, after which the lookups by name and the gestures work on what it made.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/core/Global.h"
#include "platform/input/Input.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Interface.h"
#include "support/Stage.h"

namespace fathom {

/// One canvas named "UI", and fingers to touch it with. Each gesture takes one frame.
class WidgetStage : public testing::Test {
 protected:
  void Show(const std::string& children) {
    stage.Spawn("{name: UI, components: {Canvas: {}}, children: {" + children + "}}");
    stage.Step();
  }

  Rect& RectOf(const std::string& name) { return stage.Get<Rect>(name); }

  Area OnScreen(const std::string& name) {
    const Rect& rect = RectOf(name);
    // Rounding lets tests compare areas exactly, even through a perspective camera.
    return {glm::round(rect.LocalToScreen(rect.LocalArea().min)), glm::round(rect.LocalToScreen(rect.LocalArea().max))};
  }

  static std::string NameAt(Vec2 point) {
    const Ref<Graphic> hit = Global<Interface>().GraphicAt(point);
    // An empty name means that nothing was hit.
    return hit ? hit->GetObject().Name() : "";
  }

  void Send(const InputEvent& event) {
    Input::Push(event);
    // An event takes effect in a frame, so one is run for each event sent; a tap therefore runs
    // two.
    stage.Step();
  }
  void Down(Vec2 at, int finger = 0) { Send(PointerInput{PointerInput::Kind::kDown, at, finger}); }
  void Move(Vec2 to, int finger = 0) { Send(PointerInput{PointerInput::Kind::kMove, to, finger}); }
  void Up(Vec2 at, int finger = 0) { Send(PointerInput{PointerInput::Kind::kUp, at, finger}); }
  void Tap(Vec2 at) {
    Down(at);
    Up(at);
  }
  void Tap(const char* name) { Tap(RectOf(name).ScreenCenter()); }

  Stage stage;
};

// GoogleTest finds this by the namespace of Area and prints it when a comparison fails.
inline void PrintTo(const Area& area, std::ostream* out) {
  *out << area.min.x << "," << area.min.y << " to " << area.max.x << "," << area.max.y;
}

}  // namespace fathom
