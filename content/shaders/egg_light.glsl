// Shafts of light that fan out from a cracking egg, on a sheet behind it.
#blend additive
#depth test
#queue transparent

uniform vec4 _Color = vec4(1.0, 0.86, 0.5, 1);
uniform float _Shafts = 7.0;
uniform float _GradientAdd = 10.0;  // holds the light back: near 0 it fills the sheet, and at 10 the egg hides it

varying vec2 vLocal;

#vertex
void main() {
  vLocal = aPosition.xy;
  gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0);
}

#fragment
void main() {
  float angle = atan(vLocal.y, vLocal.x) + 0.25 * uTime;
  float shaft = smoothstep(0.35, 1.0, sin(angle * _Shafts) * (0.8 + 0.2 * sin(angle * 3.0)));
  float left = max(1.0 - length(vLocal) * (1.0 + 0.9 * _GradientAdd), 0.0);
  fragColor = vec4(_Color.rgb, _Color.a * left * (shaft + left * left));
}
