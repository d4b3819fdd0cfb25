// The experience around the realm's emblem. It warms from jade to gold as it fills, and at the end light runs round it.
#blend alpha
#cull none

uniform sampler2D _MainTex;
uniform float _BrightnessSwitch = 0.0;  // how full it is

varying vec2 vUv;

#vertex
void main() {
  vUv = aUv;
  gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0);
}

#fragment
const vec3 kJade = vec3(0.33, 0.9, 0.69);
const vec3 kGold = vec3(1.0, 0.82, 0.36);

void main() {
  float angle = atan(vUv.x - 0.5, 0.5 - vUv.y);
  float sheen = pow(0.5 + 0.5 * sin(3.0 * angle - 5.0 * uTime), 4.0) * (0.12 + 0.5 * smoothstep(0.7, 0.9, _BrightnessSwitch));
  vec3 color = mix(kJade, kGold, smoothstep(0.6, 0.9, _BrightnessSwitch)) + sheen;
  fragColor = Sample(_MainTex, vUv) * vec4(color, 1.0);
}
