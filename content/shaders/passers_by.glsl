// Shoals, rays and whales far behind the play: shadows by day, and the shoals living sparks in the deep.
// Like the motes, they fill a box that wraps around the camera.
#blend premultiplied
#cull none
#include "shaders/_water"

varying vec4 vColor;

#vertex
const vec2 kBox = vec2(130.0, 150.0);

void main() {
  vec3 place = aColor.rgb;
  float heading = fract(place.x * 53.0) < 0.5 ? -1.0 : 1.0;
  vec2 swum = vec2(heading * uTime * (1.3 - 0.6 * place.z), 1.5 * sin(uTime * 0.2 + place.x * 50.0));
  vec2 offset = fract(place.xy + (swum - uCameraPosition.xy) / kBox) - 0.5;
  vec3 centre = vec3(uCameraPosition.xy + offset * kBox, mix(17.0, 44.0, place.z));
  float beat = aUv.x * sin(uTime * 1.4 + aPosition.x * 0.35 + place.y * 70.0);
  vec3 world = centre + vec3(aPosition.x * heading, aPosition.y + beat, 0.0);

  // None may show against the sky, nor pop up at the side of the box.
  vec3 ray = centre - uCameraPosition;
  float shown = Ramp(kSurface - 3.0, kSurface - 9.0, SeenAt(ray.xy / ray.z, 0.0).y) * Ramp(0.5, 0.42, abs(offset.x));
  float dark = Ramp(0.55, 0.15, Daylight(world));
  float shadow = (0.42 - 0.18 * place.z) * (1.0 - dark);
  vec3 color = WaterColor(ray.xy / ray.z) * vec3(0.3, 0.52, 0.68) * shadow;
  vColor = shown * vec4(color + vec3(0.08, 0.3, 0.36) * dark * (0.22 + 0.5 * aUv.y), shadow);
  gl_Position = uViewProjection * vec4(world, 1.0);
}

#fragment
void main() { fragColor = vColor; }
