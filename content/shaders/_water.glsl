// The colour and light of the sea, shared by the backdrop and by everything that swims or stands in it.

const float kSurface = 1000.0;
const vec3 kSunward = vec3(0.30, 0.78, -0.55);

// Eases from 0 at `from` to 1 at `to`. Unlike smoothstep, it may also run downhill.
float Ramp(float from, float to, float x) {
  return smoothstep(0.0, 1.0, (x - from) / (to - from));
}

// A cheap stand-in for a sine, from -1 to 1 with a period of 1.
float Wave(float x) {
  float t = abs(fract(x) * 2.0 - 1.0);
  return t * t * (6.0 - 4.0 * t) - 1.0;
}

// Where a ray from the camera meets the plane at `z`.
vec2 SeenAt(vec2 slope, float z) {
  return uCameraPosition.xy + slope * (z - uCameraPosition.z);
}

// Open water along a ray from the camera: brighter looking up, inkier looking down.
vec3 WaterColor(vec2 slope) {
  float depth = kSurface - uCameraPosition.y - 42.0 * slope.y;
  vec3 color = mix(vec3(0.275, 0.769, 0.788), vec3(0.090, 0.540, 0.660), Ramp(-22.0, 42.0, depth));
  color = mix(color, vec3(0.050, 0.270, 0.460), Ramp(12.0, 135.0, depth));
  color = mix(color, vec3(0.027, 0.094, 0.180), Ramp(85.0, 240.0, depth));

  // Each region has a cast of its own: green under the kelp, violet in the caves, and embers on the trench's floor.
  vec2 eye = uCameraPosition.xy;
  color += vec3(0.02, 0.04, -0.09) * Ramp(75.0, 35.0, abs(eye.x - 1340.0)) * Ramp(915.0, 945.0, eye.y);
  color += vec3(0.06, -0.05, 0.02) * Ramp(1530.0, 1480.0, eye.x) * Ramp(70.0, 35.0, abs(eye.y - 865.0));
  return color + vec3(0.2, 0.035, 0.03) * Ramp(212.0, 262.0, depth);
}

// The colour with its hue turned by that many turns.
vec3 HueTurned(vec3 color, float turns) {
  const vec3 kGrey = vec3(0.57735);
  float angle = turns * 6.2832;
  return mix(kGrey * dot(kGrey, color), color, cos(angle)) + cross(kGrey, color) * sin(angle);
}

// 1 under water. Models in the interface, or on a stage far below the level, are not in the sea.
float Submerged(vec3 world) {
  bool inLevel = uProjection[3][3] == 0.0 && world.y > 500.0;
  return inLevel ? Ramp(kSurface + 0.3, kSurface - 0.3, world.y) : 0.0;
}

// The water in front of a point: its colour, and how much it hides. Little is lost in the plane of play.
vec4 Haze(vec3 world) {
  vec3 ray = world - uCameraPosition;
  float behind = max(world.z - 0.5, 0.0);
  float hidden = 1.0 - 0.96 * exp(-behind * (0.035 + 0.003 * behind));
  return vec4(WaterColor(ray.xy / max(ray.z, 0.1)), hidden * Submerged(world));
}

// 1 in the air and the shallows, 0 in the trench.
float Daylight(vec3 world) {
  return 1.0 - Submerged(world) * Ramp(20.0, 230.0, kSurface - world.y);
}

// Warm light from above, and cool light thrown back from below.
vec3 Light(vec3 normal) {
  float sun = Ramp(-0.35, 0.95, dot(normal, kSunward));
  return mix(vec3(0.60, 0.70, 0.84), vec3(1.14, 1.10, 1.02), sun);
}

// The net of light that the waves throw on what lies below, from 0 to 1.
float Caustics(vec2 at) {
  vec2 p = at + 0.17 * vec2(Wave(at.y * 0.83 + uTime * 0.13), Wave(at.x * 0.71 - uTime * 0.11));
  float a = p.x + uTime * 0.05, b = p.y * 0.87 - p.x * 0.5;
  float line = Ramp(0.6, -1.7, Wave(a) + Wave(b) + Wave(a + b));
  return line * line * line;
}
