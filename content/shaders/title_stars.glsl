// Twinkling stars over the title screen. They go by real time, so they carry on unbroken from one window to the next.
#blend additive
#cull none

varying vec2 vAt;  // in screen pixels from the top left

#vertex
void main() {
  vAt = aUv * vec2(1080.0, 1920.0);
  gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0);
}

#fragment
const float kCell = 84.0;  // each cell of this size has one star
const vec2 kMoon = vec2(540.0, 950.0);
const vec2 kTitle = vec2(560.0, 330.0);

void main() {
  vec2 cell = floor(vAt / kCell);
  vec3 luck = fract(sin(vec3(dot(cell, vec2(12.9, 78.2)), dot(cell, vec2(39.3, 11.1)), dot(cell, vec2(7.7, 53.9)))) * 437.5);
  vec2 away = abs(vAt - (cell + 0.2 + 0.6 * luck.xy) * kCell) / (4.0 + 12.0 * luck.z * luck.z * luck.z);
  float star = max(1.0 - sqrt(away.x) - sqrt(away.y) + 0.25, 0.0) * step(max(away.x, away.y), 1.0);
  float twinkle = 0.65 + 0.35 * sin(uRealTime * (1.5 + 2.0 * luck.x) + luck.y * 40.0);
  float night = smoothstep(430.0, 620.0, distance(vAt, kMoon)) * (1.0 - smoothstep(500.0, 950.0, vAt.y));
  float clearOfTitle = smoothstep(0.9, 1.2, length((vAt - kTitle) / vec2(390.0, 230.0)));
  fragColor = vec4(1.0, 0.95, 0.8, min(star * 2.0, 1.0) * twinkle * night * clearOfTitle);
}
