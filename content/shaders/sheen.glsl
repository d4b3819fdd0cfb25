// An image that a band of light sweeps across: a bar that is ready to be spent.
#blend premultiplied
#cull none

uniform sampler2D _MainTex;

varying vec2 vUv;
varying vec2 vAt;
varying vec4 vTint;

#vertex
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vUv = aUv;
  vAt = world.xy;
  vTint = vec4(aColor.rgb * aColor.a, aColor.a);
  gl_Position = uViewProjection * world;
}

#fragment
void main() {
  float band = smoothstep(0.6, 1.0, sin((vAt.x - vAt.y) * 0.02 - uRealTime * 5.0));
  fragColor = texture(_MainTex, vUv) * vTint;
  fragColor.rgb += 0.3 * band * fragColor.a;
}
