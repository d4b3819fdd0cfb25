#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Picture.h"

namespace fathom {

class Camera;
class Gpu;
class DrawList;

/// Draws the frame: each base camera in order with its overlays, then the interface that no camera draws.
/// Nothing touches GL until the first frame is drawn; from then on, the same context must stay current.
class Graphics {
 public:
  /// Asked once per drawn camera for what lies over that camera's world, and once with no camera for what lies over
  /// everything, in screen pixels. Only called on frames that are drawn.
  using InterfacePainter = std::function<void(const Camera* camera, DrawList& list)>;

  Graphics();
  ~Graphics();

  void SetInterfacePainter(InterfacePainter painter) { interfacePainter_ = std::move(painter); }

  /// Draws into the bound framebuffer of that size, which needs a depth buffer. The game's screen is letterboxed.
  void Draw(int width, int height);
  /// Draws into memory instead. A smooth picture has its edges multisampled.
  Picture Capture(int width, int height, bool smooth = false);
  /// Writes the next frame that is drawn as a PNG, at the full size of the game's screen.
  void RequestScreenshot(std::string file) { screenshots_.push_back(std::move(file)); }

  /// Real pixels per screen pixel in the frame being drawn.
  float PixelScale() const;
  /// Of the last frame drawn.
  int DrawCalls() const;
  int Triangles() const;

 private:
  void SaveScreenshots();

  InterfacePainter interfacePainter_;
  std::vector<std::string> screenshots_;
  std::unique_ptr<Gpu> gpu_;
};

}  // namespace fathom
