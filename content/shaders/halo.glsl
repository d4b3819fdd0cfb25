// The light around something that shines: a disc that faces the camera and breathes. Its radius is the object's scale.
#blend additive
#cull none
#depth off
#include "shaders/_water"

instanced vec4 _Color = vec4(1, 1, 1, 1);  // alpha is its strength
instanced vec4 _Hues = vec4(0, 0, 0, 0);   // x and y, as in the material of what shines

varying vec2 vCorner;
varying vec3 vColor;

#vertex
void main() {
  vec3 centre = aModel[3].xyz;
  float breath = 0.85 + 0.15 * sin(uTime * 1.3 + aSeed * 40.0);
  vCorner = aPosition.xy;
  vColor = HueTurned(_Color.rgb, mix(_Hues.x, _Hues.y, aSeed)) * _Color.a * breath * (1.0 - 0.6 * Haze(centre).a);
  gl_Position = uViewProjection * vec4(centre + vec3(aPosition.xy, 0.0) * length(aModel[1].xyz), 1.0);
}

#fragment
void main() {
  float near = max(1.0 - 1.09 * length(vCorner), 0.0);
  fragColor = vec4(vColor, near * near);
}
