layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 colour;

uniform mat4 toScreen;
// Texture coordinates are multiplied by it.
uniform vec2 uvScale;

out vec2 texturePoint;
out vec4 paint;

void main() {
  gl_Position = toScreen * vec4(position, 1.0);
  texturePoint = uv * uvScale;
  paint = colour;
}
