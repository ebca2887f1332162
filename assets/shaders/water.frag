in vec3 ray;

// Above, level and below.
uniform vec4 colours[3];

out vec4 result;

void main() {
  result = vec4(waterColour(normalize(ray).y, colours[0].rgb, colours[1].rgb, colours[2].rgb), 1.0);
}
