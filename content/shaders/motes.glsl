// Specks adrift in the water. They fill a box that wraps around the camera, so a few hundred serve the whole sea.
#blend additive
#cull none
#include "shaders/_water"

varying vec2 vCorner;
varying vec4 vColor;

#vertex
const vec2 kBox = vec2(46.0, 80.0);

void main() {
  vec3 place = aColor.rgb;
  float size = aUv.x;
  vec2 drift = uTime * vec2(0.12, 0.06 + 0.25 * size) + 0.4 * sin(uTime * 0.4 + place.zx * 60.0);
  vec2 offset = fract(place.xy + (drift - uCameraPosition.xy) / kBox) - 0.5;
  vec3 world = vec3(uCameraPosition.xy + offset * kBox, mix(-7.0, 12.0, place.z));
  float radius = (0.025 + 0.06 * size * size * size) * (0.7 - 0.025 * uCameraPosition.z);
  radius *= 1.9 - 0.9 * Daylight(world);
  float twinkle = 0.7 + 0.3 * sin(uTime * 1.3 + place.x * 90.0);

  vCorner = aPosition.xy;
  vec3 living = mix(vec3(0.3, 1.0, 0.85), vec3(1.0, 0.55, 0.25), step(world.y, 740.0 + 70.0 * fract(place.x * 37.0)));
  vColor = vec4(mix(living, vec3(0.9, 1.0, 0.92), Daylight(world)), 0.5 * twinkle * Submerged(world));
  gl_Position = uViewProjection * vec4(world + aPosition * radius, 1.0);
}

#fragment
void main() {
  fragColor = vec4(vColor.rgb, vColor.a * Ramp(1.0, 0.1, dot(vCorner, vCorner)));
}
