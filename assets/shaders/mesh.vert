layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 colour;
layout(location = 4) in vec3 swaySin;
layout(location = 5) in vec3 swayCos;
// The rows of the object's matrix.
layout(location = 6) in mat3x4 placement;
layout(location = 9) in vec4 tint;
layout(location = 10) in vec2 sway;

uniform vec4 tilingAndOffset;

out vec3 toEye;
out vec3 worldNormal;
out vec4 paint;
// z is how much of the texture shows.
out vec3 texturePoint;
#if SHADOW_TAPS
out vec3 shadowPoint;
#endif

void main() {
  vec3 world = vec4(position + swaySin * sway.x + swayCos * sway.y, 1.0) * placement;
#if CASTER
  gl_Position = worldToShadow * vec4(world, 1.0);
#else
  gl_Position = worldToScreen * vec4(world, 1.0);
#endif
  mat3 axes = mat3(placement);
  vec3 squaredScale = axes[0] * axes[0] + axes[1] * axes[1] + axes[2] * axes[2];
  worldNormal = normalize((normal / squaredScale) * axes + 1e-9);
  toEye = eye.xyz - world;
  paint = vec4(colour.rgb * mix(vec3(1.0), tint.rgb, colour.a), tint.a);
  texturePoint = vec3(uv * tilingAndOffset.xy + tilingAndOffset.zw, colour.a);
#if SHADOW_TAPS
  // Looking up a little off the surface keeps it from shading itself.
  shadowPoint = (worldToShadow * vec4(world + worldNormal * 0.08 + towardsSun.xyz * 0.08, 1.0)).xyz * 0.5 + 0.5;
#endif
}
