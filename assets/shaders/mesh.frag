in vec3 toEye;
in vec3 worldNormal;
in vec4 paint;
in vec3 texturePoint;

uniform sampler2D picture;
uniform sampler2D projected;
// Glow, gloss, rim, and 0 for a surface that only adds light.
uniform vec4 surface;

out vec4 result;

#if SHADOW_TAPS
in vec3 shadowPoint;
uniform sampler2DShadow shadowMap;

float sunShare() {
#if SHADOW_TAPS == 1
  float open = texture(shadowMap, shadowPoint);
#elif SHADOW_TAPS == 4
  vec3 a = vec3(0.9, 0.35, 0.0) / float(textureSize(shadowMap, 0).x);
  vec3 b = vec3(-a.y, a.x, 0.0);
  float open = (texture(shadowMap, shadowPoint + a) + texture(shadowMap, shadowPoint - a) +
                texture(shadowMap, shadowPoint + b) + texture(shadowMap, shadowPoint - b)) * 0.25;
#elif SHADOW_TAPS == 16
  // A 4 by 4 grid a texel apart. Each tap already blends its nearest four texels, so the taps' ramps meet end to end
  // and an edge fades evenly over four texels, with no steps or doubled lines where it runs at a slant.
  float texel = 1.0 / float(textureSize(shadowMap, 0).x);
  float open = 0.0;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      open += texture(shadowMap, shadowPoint + vec3((vec2(column, row) - 1.5) * texel, 0.0));
    }
  }
  open *= 1.0 / 16.0;
#else
#error SHADOW_TAPS is 1, 4 or 16
#endif
  // Shadows thin out towards the edge of the map instead of ending there.
  vec2 edge = abs(shadowPoint.xy - 0.5);
  return mix(open, 1.0, clamp(max(edge.x, edge.y) * 10.0 - 4.0, 0.0, 1.0));
}
#else
float sunShare() {
  return 1.0;
}
#endif

#if THINNED
// A 4 by 4 ordered dither: a pixel stays while its rank, out of 16, is below the share of the surface kept.
const float kDitherRank[16] = float[16](0.0, 8.0, 2.0, 10.0, 12.0, 4.0, 14.0, 6.0, 3.0, 11.0, 1.0, 9.0, 15.0, 7.0, 13.0,
                                        5.0);
const float kLeastKept = 0.3;

// The share of a surface kept in a cone from the eye, `radius` round at the object, up to the share `end` of the way to
// it. It grows towards the edge of the cone, and over the last tenth of `sight.w` before the end.
float keptIn(float along, float across, float radius, float end, float close) {
  if (along <= 0.0 || along >= end || radius <= 0.0) return 1.0;
  return max(mix(kLeastKept, 1.0, smoothstep(0.6, 1.0, across / (radius * along))), smoothstep(end - close, end, along));
}

// In front of what the camera keeps in sight a surface keeps only a share of its pixels: round the line of sight up to
// the object's middle, and within the object's own breadth on to its far side, so that what crosses the object thins
// out and what only stands beside it does not.
bool thinnedOut() {
  vec3 axis = sight.xyz - eye.xyz;
  float squaredLength = dot(axis, axis);
  // 0 at the eye, 1 at the object.
  float along = -dot(toEye, axis) / squaredLength;
  float across = length(-toEye - axis * along);
  float close = 0.1 * sight.w * inversesqrt(squaredLength);
  float kept = min(keptIn(along, across, sight.w, 1.0, close), keptIn(along, across, sightEnd.y, sightEnd.x, close));
  ivec2 cell = ivec2(gl_FragCoord.xy) & 3;
  return (kDitherRank[cell.y * 4 + cell.x] + 0.5) / 16.0 >= kept;
}
#endif

#if SLANTED
// Where a pixel's footprint on the picture is long and thin, two samples along it, each over half of it, come from a
// sharper reduced copy than one over the whole. Two, however slanted, so that a pixel costs a bounded time.
vec4 pictureAt(vec2 point) {
  vec2 across = dFdx(point);
  vec2 down = dFdy(point);
  bool acrossIsLonger = dot(across, across) > dot(down, down);
  vec2 part = (acrossIsLonger ? across : down) * 0.5;
  vec2 halfAcross = acrossIsLonger ? part : across;
  vec2 halfDown = acrossIsLonger ? down : part;
  return (textureGrad(picture, point - part * 0.5, halfAcross, halfDown) +
          textureGrad(picture, point + part * 0.5, halfAcross, halfDown)) * 0.5;
}
#else
vec4 pictureAt(vec2 point) {
  return texture(picture, point);
}
#endif

void main() {
#if THINNED
  if (thinnedOut()) discard;
#endif
  vec4 base = vec4(paint.rgb, 1.0);
#if TEXTURED
  base *= mix(vec4(1.0), pictureAt(texturePoint.xy), texturePoint.z);
#endif
#if CUT_OUT
  if (base.a < 0.5) discard;
  base /= base.a;
#endif

  float squaredDistance = dot(toEye, toEye);
  vec3 view = toEye * inversesqrt(squaredDistance);
  vec3 normal = worldNormal * (inversesqrt(dot(worldNormal, worldNormal)) * (gl_FrontFacing ? 1.0 : -1.0));
  float facing = dot(normal, view);
  float sunAngle = dot(normal, towardsSun.xyz);
  float unshaded = sunShare();

  // A broad lit side with a soft edge reads as a cartoon; the slope that is left keeps it round.
  float sun = (smoothstep(-0.15, 0.35, sunAngle) * 0.6 + max(sunAngle, 0.0) * 0.4) * unshaded;
  vec3 light = ambient.rgb * (1.0 + normal.y * 0.12) + sunlight.rgb * sun;
  light += lamp.rgb * ((0.6 + 0.4 * facing) / (1.0 + squaredDistance * 0.008));

  float highlight = smoothstep(0.9, 0.96, 2.0 * sunAngle * facing - dot(view, towardsSun.xyz));
  float outline = 1.0 - abs(facing);
  vec3 sheen = vec3(sunlight.r * highlight * surface.y * 1.6 * unshaded) +
               (ambient.rgb + lamp.rgb) * vec3(0.6, 0.9, 1.0) * (outline * outline * outline * surface.z);
#if PROJECTED
  vec3 world = eye.xyz - toEye;
  float reached = world.y < projectorPlace.y ? clamp(normal.y * 0.8 + 0.2, 0.0, 1.0) * (0.3 + 0.7 * unshaded) : 0.0;
  sheen += texture(projected, world.xz * projectorPlace.x + projectorPlace.zw).rgb * projectorColour.rgb * reached;
#endif
  vec3 lit = mix(base.rgb * light + sheen * base.a, base.rgb, surface.x);

  float seen = max(exp2(squaredDistance * fogCurve.x) * fogCurve.y + fogCurve.z, 0.0);
  float cover = base.a * surface.w;
  // Water swallows red first, which sets things back long before the fog hides them.
  lit *= mix(depthTint.rgb, vec3(1.0), seen * seen * seen);
  vec3 fog = waterColour(-view.y, fogAbove.rgb, fogLevel.rgb, fogBelow.rgb);
  result = vec4(mix(fog * cover, lit, seen), cover) * paint.a;
}
