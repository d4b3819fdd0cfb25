// Letters. The glyph atlas holds only their coverage.
#blend alpha
#cull none

uniform sampler2D _MainTex;

varying vec2 vUv;
varying vec4 vColor;

#vertex
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0);
}

#fragment
void main() {
  fragColor = vec4(vColor.rgb, vColor.a * texture(_MainTex, vUv).r);
}
