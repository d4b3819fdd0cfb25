// The whole backdrop in one pass: sky, surface, open water, shafts of light and far peaks.
// It is drawn on strips that fill the screen, for a camera that looks along z. It is the dearest thing to draw, so it
// goes at the far plane after all that is solid, and only where nothing covers it.
#depth test
#cull none
#include "shaders/_water"

varying vec2 vSlope;  // of the ray from the camera, per unit of z
varying vec4 vWater;  // the colour of open water, and the strength of the shafts

#vertex
void main() {
  vec2 zoom = vec2(uProjection[0][0], uProjection[1][1]);
  vec3 ray = transpose(mat3(uView)) * vec3(aPosition.xy / zoom, uProjection[2][3]);
  vSlope = ray.xy / ray.z;
  float sunlight = Ramp(200.0, -40.0, kSurface - SeenAt(vSlope, 0.0).y);
  vWater = vec4(WaterColor(vSlope), sunlight * sunlight * Ramp(-0.85, 0.55, vSlope.y));
  gl_Position = vec4(aPosition.xy, 0.99999, 1.0);
}

#fragment
// A skyline of tall, round-shouldered peaks, from 0 to 1.
float Skyline(float x) {
  float massif = Wave(x * 0.37);
  return 0.5 + 0.15 * massif + 0.24 * Wave(x + 0.16 * massif) + 0.055 * Wave(x * 3.3) + 0.012 * Wave(x * 9.1);
}

// Ranges of peaks one below the other, each fading into mist at its foot as in an ink painting.
float Peaks(float z, float height, float blur) {
  vec2 p = SeenAt(vSlope, z);
  float down = (kSurface - p.y) / height;
  float range = floor(down);
  float rise = 1.0 - (down - range);
  float top = 0.25 + 0.7 * Skyline(p.x / height * 2.6 + range * 7.31 + z);
  return Ramp(top, top - blur, rise) * Ramp(0.0, 0.75, rise) * step(0.0, down);
}

float Shafts() {
  vec2 p = SeenAt(vSlope, 14.0);
  float across = (p.x - 0.28 * (p.y - kSurface)) * 0.07;
  float beams = Wave(across + uTime * 0.016) + 0.7 * Wave(across * 2.3 - uTime * 0.027) +
                0.35 * Wave(across * 5.1 + uTime * 0.04);
  return Ramp(-0.5, 2.2, beams) * vWater.a;
}

float Swell(float x, float shift) {
  return 0.13 * Wave(x * 0.17 - uTime * 0.21 + shift) + 0.06 * Wave(x * 0.41 + uTime * 0.33 + shift * 2.0);
}

// `at` is in the plane of play, with y measured from the moving surface.
vec3 Water(vec2 at) {
  vec3 color = vWater.rgb;
  vec3 shadow = color * vec3(0.45, 0.66, 0.78) - vec3(0.0, 0.02, 0.03);
  shadow = mix(color, shadow, Ramp(0.0, -12.0, at.y));
  color = mix(color, shadow, 0.28 * Peaks(170.0, 118.0, 0.008));
  color = mix(color, shadow, 0.42 * Peaks(90.0, 83.0, 0.005));
  color = mix(color, shadow, 0.7 * Peaks(42.0, 61.0, 0.003));
  color += vec3(0.05 + vWater.r, 0.27, 0.22) * Shafts();
  if (at.y < -7.0) return color;

  float near = 1.0 + at.y / 7.0;
  near *= near;
  float glints = Caustics(vec2(at.x * 0.3, 7.0 / (1.2 - at.y * 0.45)));
  return mix(color, vec3(0.62, 0.95, 0.90), near * (0.35 + 0.55 * glints));
}

vec3 Sky(vec2 at, float pixel) {
  float up = (at.y + Swell(at.x, 0.0)) / -uCameraPosition.z;
  vec3 color = mix(vec3(1.0, 0.90, 0.70), vec3(0.99, 0.76, 0.60), Ramp(0.0, 0.3, up));
  color = mix(color, vec3(0.98, 0.88, 0.78), Ramp(0.2, 0.45, up));
  color = mix(color, vec3(0.50, 0.78, 0.90), Ramp(0.3, 0.8, up));

  float fromSun = length(vec2(vSlope.x - 0.13, up - 0.24));
  color += vec3(0.2, 0.13, 0.04) * Ramp(0.32, 0.0, fromSun);
  color = mix(color, vec3(1.0, 0.98, 0.88), Ramp(0.052, 0.049, fromSun));

  float along = vSlope.x + uCameraPosition.x * 0.004;
  float drift = along + uTime * 0.004;
  float cloud = Wave(up * 5.3 + 0.1 * Wave(drift * 2.3)) + 0.7 * Wave(drift * 1.1 + up * 2.9) +
                0.13 * Wave(drift * 9.0 + up * 11.0);
  color = mix(color, vec3(1.0, 0.96, 0.90), 0.55 * Ramp(1.05, 1.2, cloud) * Ramp(0.12, 0.25, up));

  float far = 0.2 * Skyline(along * 5.0), near = 0.17 * Skyline((along + uCameraPosition.x * 0.003) * 3.4 + 5.0) - 0.03;
  color = mix(color, vec3(0.66, 0.70, 0.74), Ramp(far, far - 0.002, up) * Ramp(-0.04, 0.2, up));
  color = mix(color, vec3(0.27, 0.53, 0.58), Ramp(near, near - 0.002, up) * Ramp(-0.06, 0.12, up));

  color = mix(color, vec3(0.62, 0.90, 0.84), Ramp(pixel, -pixel, at.y - 0.55 - Swell(at.x * 1.6, 0.6)));
  return mix(color, vec3(0.36, 0.80, 0.80), Ramp(pixel, -pixel, at.y - 0.25 - Swell(at.x * 1.2, 0.3)));
}

void main() {
  vec2 at = SeenAt(vSlope, 0.0);
  at.y -= kSurface + Swell(at.x, 0.0);
  float pixel = -uCameraPosition.z * 0.0012;
  vec3 color = at.y > 0.0 ? Sky(at, pixel) : Water(at);
  color = mix(color, vec3(0.96, 1.0, 0.97), Ramp(0.04 + 2.0 * pixel, 0.04, abs(at.y)));
  float dither = fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698))) - 0.5;  // hides the steps of the gradients
  fragColor = vec4(color + dither / 255.0, 1.0);
}
