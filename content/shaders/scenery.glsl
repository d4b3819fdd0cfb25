// Rock, coral and weed. Plants sway in the swell, and the sun's net plays on whatever faces up.
#include "shaders/_water"

uniform vec4 _Color = vec4(1, 1, 1, 1);
uniform float _Sway = 0.06;       // of the model's own size
uniform vec2 _Hues = vec2(0, 0);  // each copy's hue is turned by somewhere between these, in turns

varying vec3 vColor;
varying vec3 vSunlit;  // what full caustics add
varying vec2 vNet;
#ifdef STRATA
varying vec2 vBed;  // the height through the rock's beds, and how plainly they show
#endif

#vertex
void main() {
  vec3 world = (aModel * vec4(aPosition, 1.0)).xyz;
  float swell = uTime * 1.1 + aModel[3].x * 0.35 - aPosition.y * 3.5;
  world.xz += aUv.x * _Sway * length(aModel[1].xyz) * vec2(sin(swell) + 0.3 * sin(swell * 2.3), 0.5 * cos(swell * 0.8));

  vec3 normal = normalize(mat3(aModel) * aNormal);
  float daylight = Daylight(world);
  vec3 light = Light(normal) * mix(vec3(0.36, 0.52, 0.80), vec3(0.86, 0.96, 1.0), daylight);
  vec4 haze = Haze(world);
  haze.a *= 1.0 - 0.6 * aUv.y * aUv.y;  // light carries farther than colour
  vec3 color = HueTurned(aColor.rgb, mix(_Hues.x, _Hues.y, aSeed)) * _Color.rgb;
  vColor = mix(color * mix(light, vec3(1.1), aUv.y), haze.rgb, haze.a);
  vSunlit = (color * 0.17 + vec3(0.04, 0.09, 0.09)) * Ramp(-0.1, 0.8, normal.y) * daylight * daylight *
            (1.0 - haze.a) * Submerged(world);
  vNet = vec2(world.x, world.z + world.y * 0.8) * 0.6;
#ifdef STRATA
  vBed = vec2(world.y * 0.21 + world.x * 0.03 + world.z * 0.12 + 0.3 * Wave(world.x * 0.04 + world.y * 0.013),
              Ramp(0.65, 0.35, normal.y) * (1.0 - haze.a));
#endif
  gl_Position = uViewProjection * vec4(world, 1.0);
}

#fragment
void main() {
  vec3 color = vColor;
#ifdef STRATA
  float bed = fract(vBed.x + 0.22 * Wave(vBed.x * 0.63));  // each is lit at its top, and shades the next
  color *= 1.0 + vBed.y * (0.16 - 0.42 * bed * bed * Ramp(1.0, 0.97, bed));
#endif
  fragColor = vec4(color + vSunlit * Caustics(vNet), 1.0);
}
