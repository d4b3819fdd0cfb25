// Whatever takes part in play: fish, boats, mines, treasure. SwimMotion drives _Pose; effects drive the rest.
#include "shaders/_water"

// x: phase of the tail beat in radians, y: its strength, z: the mouth from 0 (shut) to 1, w: the bend of a turn.
instanced vec4 _Pose = vec4(0, 0, 0, 0);

uniform float _Suppleness = 1.0;                // how far the spine bends; 0 for shells and hulls
uniform vec4 _Color = vec4(1, 1, 1, 1);         // multiplies the model's colours
uniform vec4 _Dye = vec4(1, 1, 1, 0);           // replaces their hue and keeps the pattern; alpha is its strength
uniform vec4 _FlashColor = vec4(1, 1, 1, 0);    // covers the body, as when hurt; alpha is its strength
uniform vec4 _RimColor = vec4(1, 1, 1, 0);      // a pulsing aura along the edge; alpha is its strength
uniform float _Stars = 0.0;                     // the brightness of a night sky on the skin
uniform float _DangerSwitch = 0.0;              // 0 to 1: a red heartbeat, at low HP
uniform float _AlchemySwitch = 0.0;             // 0 to 1: a gold aura
uniform float _InvincibleSwitch = 0.0;          // 0 to 1: a sheen sweeps from nose to tail
uniform float _RevivedSwitch = 0.0;             // 0 to 1: blinks jade
uniform float _LevelupSwitch = 0.0;             // 0 to 1: gold light runs along the body
uniform float _DissolveSwitch = 0.0;            // 0 (whole) to 1 (gone)
uniform float _SplitSwitch = 0.0;               // 0 to 1: shining cracks spread, as on a hatching egg

varying vec3 vLocal;
varying vec3 vNormal;
varying vec3 vToEye;
varying vec4 vColor;  // alpha is the glow
varying vec4 vHaze;
varying float vGloom;

#vertex
vec3 Swim(vec3 p, inout vec3 normal) {
  float aft = 0.5 - p.z;
  float phase = _Pose.x - aft * 5.0;
  float reach = _Suppleness * _Pose.y * (0.012 + 0.13 * aft * aft);
  float bend = _Suppleness * _Pose.w * 0.4;
  normal.z -= normal.x * (5.0 * reach * cos(phase) + 2.0 * bend * p.z);
  // A real tail beats only sideways, which can't be seen from the side. This one also waves up and down.
  p.xy += vec2(reach * sin(phase) + bend * p.z * p.z, 0.42 * reach * sin(phase - 0.7));
  float flutter = _Pose.x + uTime * 2.0 + aSeed * 6.28 + p.z * 9.0 + p.y * 7.0;
  return p + aUv.x * vec3(0.016 * sin(flutter), 0.014 * cos(flutter), 0.008 * sin(flutter));
}

// A fish that climbs or dives steeply would show its back, a mere sliver. This rolls it to keep a flank to the camera.
// It changes flanks a little off the vertical, so that it is side-on when heading straight up or down.
mat2 FlankToCamera() {
  float steep = Ramp(0.25, 0.6, abs(normalize(aModel[2].xyz).y)) * Submerged(aModel[3].xyz);
  float seenFrom = atan(aModel[1].z, aModel[0].z + 1e-6);  // around the spine; the flanks are at 0 and half a turn
  float roll = 0.9 * steep * sign(_Suppleness) * (seenFrom - sign(seenFrom) * 3.1416 * Ramp(1.75, 2.0, abs(seenFrom)));
  return mat2(cos(roll), sin(roll), -sin(roll), cos(roll));
}

vec3 Dyed(vec3 color) {
  float shade = dot(color, vec3(0.35, 0.5, 0.15));
  vec3 dark = _Dye.rgb * _Dye.rgb * 0.75 * Ramp(0.08, 0.22, shade);
  vec3 dyed = mix(mix(dark, _Dye.rgb, Ramp(0.15, 0.6, shade)), vec3(1.0, 0.98, 0.92), 0.75 * Ramp(0.6, 1.0, shade));
  return mix(color, dyed, _Dye.a);
}

void main() {
  vec3 normal = aNormal;
  vec3 posed = Swim(aPosition + vec3(0.0, aUv2) * _Pose.z, normal);
  mat2 roll = FlankToCamera();
  vec3 world = (aModel * vec4(roll * posed.xy, posed.z, 1.0)).xyz;
  vLocal = aPosition;
  vNormal = mat3(aModel) * vec3(roll * normal.xy, normal.z);
  vToEye = uProjection[3][3] == 0.0 ? uCameraPosition - world : vec3(0.0, 0.0, -1.0);
  vColor = vec4(Dyed(aColor.rgb) * _Color.rgb, aUv.y);
  vColor.rgb *= mix(vec3(0.80, 0.88, 1.0), vec3(1.0), max(Daylight(world), aUv.y));
  vGloom = 1.0 - Daylight(world);
  vHaze = Haze(world);
  vHaze.a = max(vHaze.a, 0.22 * Submerged(world) * Ramp(kSurface - 5.0, kSurface - 1.0, world.y));
  gl_Position = uViewProjection * vec4(world, 1.0);
}

#fragment
const vec3 kGold = vec3(1.0, 0.84, 0.42);

// Blotches from 0 to 1 that are fixed to the body.
float Blotches(vec3 p) {
  p += 0.3 * vec3(Wave(p.y * 1.3), Wave(p.z * 1.1), Wave(p.x * 1.7 + p.y));
  return 0.5 + (Wave(p.x) + Wave(p.y) + Wave(p.z)) / 6.0;
}

// One twinkling point in each cell of a grid.
float Stars(vec2 p) {
  vec2 chance = fract(sin(floor(p) * mat2(12.9, 78.2, 39.3, 11.1)) * 437.5);
  float twinkle = 0.7 + 0.3 * Wave(uTime * 0.6 + chance.y);
  return twinkle * Ramp(0.08 + 0.12 * chance.x, 0.03, distance(fract(p), 0.2 + 0.6 * chance));
}

vec3 WithStates(vec3 color, float edge) {
  float beat = 0.5 + 0.5 * sin(uTime * 6.5);
  color = mix(color, vec3(1.0, 0.16, 0.12), _DangerSwitch * min(beat * 0.4 + edge * 0.9, 1.0));
  color = mix(color, kGold * 1.15, _AlchemySwitch * min(0.25 + edge * 1.6, 1.0));
  float sheen = Ramp(0.6, 1.0, sin(vLocal.z * 7.0 + vLocal.y * 5.0 + uTime * 8.0));
  color += kGold * _InvincibleSwitch * (0.45 * sheen + 0.4 * edge);
  return mix(color, vec3(0.75, 1.0, 0.9), _RevivedSwitch * (0.35 + 0.25 * sin(uTime * 16.0)));
}

vec3 WithEffects(vec3 color, float edge) {
  if (_DangerSwitch + _AlchemySwitch + _InvincibleSwitch + _RevivedSwitch > 0.0) color = WithStates(color, edge);
  color = mix(color, _FlashColor.rgb, _FlashColor.a);
  color = mix(color, _RimColor.rgb, _RimColor.a * min(0.15 + edge * (1.5 + 0.4 * sin(uTime * 9.0)), 1.0));
  vec3 ablaze = kGold * (1.0 + edge + 0.15 * Wave(vLocal.z * 2.0 + uTime * 2.5)) + 0.25 * color.g;
  color = mix(color, ablaze, 0.9 * _LevelupSwitch);
  if (_Stars > 0.0) color += _Stars * Stars(vLocal.zy * 13.0);
  if (_SplitSwitch + _DissolveSwitch <= 0.0) return color;

  float crack = 0.06 * min(_SplitSwitch * 1.3 + vLocal.y - 0.55, _SplitSwitch) - abs(Blotches(vLocal * 1.5) - 0.5);
  if (crack > 0.0) color = mix(vec3(0.45, 0.2, 0.08), kGold * 1.25, Ramp(0.004, 0.018, crack));
  float left = Blotches(vLocal * 3.5) + 0.1 - _DissolveSwitch * 1.1;
  if (left < 0.0) discard;
  return mix(color, kGold * 1.3, Ramp(0.1, 0.03, left));
}

void main() {
  vec3 normal = normalize(vNormal);
  vec3 toEye = normalize(vToEye);
  float edge = 1.0 - abs(dot(normal, toEye));
  edge *= edge;
  float gloss = Ramp(0.90, 1.0, dot(normal, normalize(kSunward + toEye)));

  vec3 color = vColor.rgb * mix(Light(normal), vec3(1.08), vColor.a);
  color += 0.16 * gloss * gloss + vec3(0.55, 0.95, 1.0) * edge * edge * (0.26 + 0.22 * normal.y);
  color += vec3(0.2, 0.45, 0.6) * edge * vGloom;  // or a black fish would be lost in the deep
  fragColor = vec4(mix(WithEffects(color, edge), vHaze.rgb, vHaze.a), 1.0);
}
