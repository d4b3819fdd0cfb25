// Images and particles that name no material. aExtra.x turns covering into adding light, so both share a draw call.
#blend premultiplied
#cull none

uniform sampler2D _MainTex;

varying vec2 vUv;
varying vec4 vTint;

#vertex
void main() {
  vUv = aUv;
  vTint = vec4(aColor.rgb * aColor.a, aColor.a * (1.0 - aExtra.x));
  gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0);
}

#fragment
const float kSharpen = -0.4;  // prefers the larger of the picture's two nearest sizes

void main() {
  fragColor = texture(_MainTex, vUv, kSharpen) * vTint;
}
