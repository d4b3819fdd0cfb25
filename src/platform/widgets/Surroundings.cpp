/*
 * Projects world points through the camera, or takes their x and y as pixels without one.
 */
#include "platform/widgets/Surroundings.h"

#include "platform/render/Camera.h"

namespace fathom {

Vec2 Surroundings::ToScreen(const Vec3& world) const { return camera ? camera->WorldToScreen(world) : world; }

}  // namespace fathom
