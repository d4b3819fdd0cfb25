// A picture on a square from -1 to 1, which code can change through the material. Nothing in the sea hides it.
#blend alpha
#cull none
#depth off

uniform sampler2D _MainTex;

varying vec2 vUv;

#vertex
void main() {
  vUv = vec2(0.5, -0.5) * aPosition.xy + 0.5;
  gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0);
}

#fragment
void main() { fragColor = Sample(_MainTex, vUv); }
