// The rush energy beside the fish: up to three rings, the first innermost. Every value counts in rings.
#blend alpha
#cull none

uniform float _RingNum = 1.0;      // how much there can be
uniform float _RingASlider = 1.0;  // how much there is
uniform float _RingBSlider = 1.0;  // how much there was a moment ago

varying vec2 vAt;  // -1 to 1, y up

#vertex
void main() {
  vAt = vec2(2.0, -2.0) * (aUv - 0.5);
  gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0);
}

#fragment
const float kEdges[4] = float[4](0.24, 0.6, 0.8, 1.0);
const float kRim = 0.035;
const float kTurn = 6.2831853;
const vec4 kGroove = vec4(0.03, 0.09, 0.18, 0.7);
const vec4 kSpent = vec4(1.0, 0.42, 0.3, 1.0);
const vec3 kRested = vec3(0.5, 1.0, 0.72);
const vec3 kTired = vec3(1.0, 0.8, 0.3);

void main() {
  float radius = length(vAt);
  float pixel = fwidth(radius);
  int ring = int(radius > kEdges[1]) + int(radius > kEdges[2]);
  float turn = fract(atan(vAt.x, vAt.y) / kTurn + 1.0);  // clockwise from the top
  float here = float(ring) + turn;
  float soft = pixel / (kTurn * max(radius, kEdges[0]));

  vec3 energy = mix(kTired, kRested, smoothstep(0.2, 0.5, _RingASlider)) * (1.0 - 0.18 * turn);
  vec4 color = mix(kGroove, kSpent, clamp((_RingBSlider - here) / soft, 0.0, 1.0));
  color = mix(color, vec4(energy, 1.0), clamp((_RingASlider - here) / soft, 0.0, 1.0));

  float inside = min(radius - kEdges[ring], kEdges[ring + 1] - radius);
  color = mix(kGroove, color, clamp((inside - kRim) / pixel + 0.5, 0.0, 1.0));
  fragColor = vec4(color.rgb, color.a * clamp(inside / pixel, 0.0, 1.0) * step(here, _RingNum));
}
