in vec2 texturePoint;
in vec4 paint;

uniform sampler2D picture;

out vec4 result;

void main() {
  result = texture(picture, texturePoint) * paint;
}
