// Comes before every shader. The block mirrors `FrameUniforms`.
precision highp float;
precision mediump sampler2DShadow;

layout(std140) uniform Frame {
  mat4 worldToScreen;
  mat4 screenToRay;
  mat4 worldToShadow;
  vec4 eye;
  vec4 towardsSun;
  vec4 sunlight;
  vec4 ambient;
  // The light that the camera carries in the dark.
  vec4 lamp;
  vec4 fogAbove;
  vec4 fogLevel;
  vec4 fogBelow;
  vec4 depthTint;
  // What shows of a thing at distance d is exp2(d * d * x) * y + z.
  vec4 fogCurve;
  vec4 projectorColour;
  // x: repeats per unit, y: the projector's height, zw: the offset.
  vec4 projectorPlace;
  // xyz: what the camera keeps in sight, w: how far round it solid things in front thin out, in units at its distance.
  vec4 sight;
  // x: where thinning ends past the middle of what is kept in sight, as a share of the way to it; y: how far round it
  // does there, in units at its distance.
  vec4 sightEnd;
};

// `rise` is the y of the direction one looks in.
vec3 waterColour(float rise, vec3 above, vec3 level, vec3 below) {
  float away = min(abs(rise) * 1.4, 1.0);
  return mix(level, rise > 0.0 ? above : below, away * (2.0 - away));
}
