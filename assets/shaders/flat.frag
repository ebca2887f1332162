in vec2 texturePoint;
in vec4 paint;

uniform sampler2D picture;

out vec4 result;

void main() {
  // The bias picks the larger of two reduced copies, so that pictures never blur.
  result = texture(picture, texturePoint, -0.5) * paint;
}
