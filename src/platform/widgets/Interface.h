#pragma once

#include <vector>

#include "platform/widgets/PointerRouter.h"

namespace fathom {

class Camera;
class Canvas;
class DrawList;
class Graphic;
class TextField;

/// All the canvases that are showing, as `Global<Interface>()`. It hands them the player's input at the start of a
/// frame, lays them out at the end, and says what covers what. None of it touches the GPU.
class Interface {
 public:
  Interface();

  void RouteInput();
  void LayOut();

  /// The topmost graphic that catches the pointer at a point of the screen, if any does.
  Ref<Graphic> GraphicAt(Vec2 screen) const;

  /// Adds the canvases of one camera, or with none the overlays, from the bottom up.
  void Paint(const Camera* camera, DrawList& list, float pixelScale) const;

  /// The text field that is being typed in.
  Ref<TextField> Focused() const { return focused_; }
  void Focus(Ref<TextField> field);

  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);

 private:
  std::vector<Ref<Canvas>> canvases_;  // oldest first, which settles ties of order
  PointerRouter pointers_;
  Ref<TextField> focused_;
};

}  // namespace fathom
