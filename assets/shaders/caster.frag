in vec3 texturePoint;

uniform sampler2D picture;

void main() {
#if CUT_OUT
  if (mix(1.0, texture(picture, texturePoint.xy).a, texturePoint.z) < 0.5) discard;
#endif
}
