/*
 * Draws the engine's current frame off screen, and can save it as a picture or look up the colour
 * at a screen point.
 */
#include "support/Screenshot.h"

#include <filesystem>
#include <stdexcept>

#include "platform/core/Global.h"
#include "platform/input/Screen.h"
#include "platform/render/Graphics.h"
#include "platform/render/OffscreenContext.h"

namespace fathom {

Picture DrawFrame(int width, int height, bool smooth) {
  static const OffscreenContext context;  // outlives every engine, so that each can free what it has uploaded
  return Global<Graphics>().Capture(width, height, smooth);
}

Picture Screenshot(const std::string& name, int width, int height) {
  Picture frame = DrawFrame(width, height, true);
  // Two levels up from the running program, which must therefore sit one folder below the build
  // folder.
  const std::filesystem::path build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
  const std::string file = build / "shots" / (name + ".png");
  if (!frame.WritePng(file)) throw std::runtime_error("cannot write " + file);
  return frame;
}

Color ColorOnScreen(const Picture& frame, Vec2 screenPoint) {
  // Scales from screen to picture, then flips the rows. With a 1080x1920 screen and a 540x960
  // frame, (540, 960) becomes (270, 480), which is row 479. The clamp keeps a point on the far
  // edge inside the picture.
  const glm::ivec2 pixel = screenPoint / Screen::Size() * Vec2(frame.width, frame.height);
  return frame.ColorAt(Clamp(pixel.x, 0, frame.width - 1), Clamp(frame.height - 1 - pixel.y, 0, frame.height - 1));
}

}  // namespace fathom
