/*
 * Edits one mesh in place and hands back the same shape from step to step. Repeats and reflections
 * copy the shape, change the copy and pass it to add, which renumbers its indices. Moving, turning
 * and scaling leave colours and texture coordinates alone, so paint, shade and projectUv go by
 * where the shape stands when they are called. Triangle order and normals have to agree, so steps
 * that reflect or invert the shape reverse its triangles too.
 */
#include "content/models/kit/shape.h"

#include <cmath>
#include <unordered_map>

namespace zul {
namespace {

// Equal for points within about a ten-thousandth of a unit.
std::uint64_t weldKey(Vec3 point) {
  // Each coordinate keeps 21 bits, so three fit in the key. The mask also wraps negative cells
  // into range, and a coordinate repeats after about 512 units.
  const auto cell = [](float value) { return static_cast<std::uint64_t>(std::lround(value * 4099)) & 0x1fffff; };
  return cell(point.x) | cell(point.y) << 21 | cell(point.z) << 42;
}

// As long as twice the triangle's area.
Vec3 faceNormal(const MeshData& mesh, size_t firstIndex) {
  const auto corner = [&](size_t i) { return mesh.vertices[mesh.indices[firstIndex + i]].position; };
  return glm::cross(corner(1) - corner(0), corner(2) - corner(0));
}

Vec3 perpendicular(Vec3 unit) {
  return glm::normalize(glm::cross(unit, std::abs(unit.z) < 0.9f ? kForward : kRight));
}

}  // namespace

Vec3 unitOrUp(Vec3 vector) {
  const float length = glm::length(vector);
  return length > 1e-15f ? vector / length : kUp;
}

Shape::Shape(std::initializer_list<Shape> parts) {
  for (const Shape& part : parts) add(part);
}

// The part must be a different object, since a vector cannot be inserted into itself; mirror and
// twoSided pass copies. The part's materialStarts are not taken over.
Shape& Shape::add(const Shape& part) {
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  mesh.vertices.insert(mesh.vertices.end(), part.mesh.vertices.begin(), part.mesh.vertices.end());
  for (const std::uint32_t index : part.mesh.indices) mesh.indices.push_back(first + index);
  return *this;
}

// Marks where in the index list the next material begins, so parts have to be added in material
// order.
Shape& Shape::nextMaterial() {
  mesh.materialStarts.push_back(static_cast<std::uint32_t>(mesh.indices.size()));
  return *this;
}

Shape& Shape::move(Vec3 offset) {
  for (Vertex& vertex : mesh.vertices) vertex.position += offset;
  return *this;
}

Shape& Shape::transform(const glm::mat3& linear) {
  // Normals need the inverse transpose to stay square to a surface that is scaled unevenly. A
  // factor of 0 has no inverse, so it must not be used.
  const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
  for (Vertex& vertex : mesh.vertices) {
    vertex.position = linear * vertex.position;
    vertex.normal = unitOrUp(forNormals * vertex.normal);
    vertex.swaySin = linear * vertex.swaySin;
    vertex.swayCos = linear * vertex.swayCos;
  }
  if (glm::determinant(linear) < 0) reverseTriangles();
  return *this;
}

Shape& Shape::aim(Vec3 direction) {
  const Vec3 unit = unitOrUp(direction);
  // Near straight down, both parts of the quaternion below shrink to zero and cannot be
  // normalised, so a half turn is used.
  if (unit.y < -0.9999f) return turnX(180);
  return rotate(glm::normalize(Quat(1 + unit.y, glm::cross(kUp, unit))));
}

Shape& Shape::scale(Vec3 factors) {
  return transform({factors.x, 0, 0, 0, factors.y, 0, 0, 0, factors.z});
}

Shape& Shape::warp(const std::function<Vec3(Vec3)>& moved) {
  constexpr float kProbe = 0.005f;
  for (Vertex& vertex : mesh.vertices) {
    // Two short steps along the surface are moved as well, and their cross product gives the new
    // normal. The function must therefore also work just off the vertices.
    const Vec3 across = perpendicular(vertex.normal) * kProbe;
    const Vec3 along = glm::cross(vertex.normal, across);
    const Vec3 to = moved(vertex.position);
    vertex.normal = unitOrUp(glm::cross(moved(vertex.position + across) - to, moved(vertex.position + along) - to));
    vertex.position = to;
  }
  return *this;
}

Shape& Shape::mirror() {
  return add(Shape(*this).scale({-1, 1, 1}));
}

Shape& Shape::ring(int count) {
  const Shape first = *this;
  for (int i = 1; i < count; ++i) add(Shape(first).turnY(360.0f * i / count));
  return *this;
}

Shape& Shape::row(int count, Vec3 step) {
  Shape copy = *this;
  for (int i = 1; i < count; ++i) add(copy.move(step));
  return *this;
}

Shape& Shape::twoSided() {
  return add(Shape(*this).insideOut());
}

Shape& Shape::insideOut() {
  for (Vertex& vertex : mesh.vertices) vertex.normal = -vertex.normal;
  reverseTriangles();
  return *this;
}

void Shape::reverseTriangles() {
  for (size_t i = 0; i < mesh.indices.size(); i += 3) std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
}

Shape& Shape::paint(Ink ink) {
  return paint([ink](Vec3) { return ink; });
}

Shape& Shape::paint(const std::function<Ink(Vec3)>& inkAt) {
  for (Vertex& vertex : mesh.vertices) vertex.colour = inkAt(vertex.position).faded(0).colour();
  return *this;
}

Shape& Shape::tint(Ink ink) {
  for (Vertex& vertex : mesh.vertices) vertex.colour = {ink.r, ink.g, ink.b, 1};
  return *this;
}

// Belongs after paint or tint, which overwrite the colour and with it any shading.
Shape& Shape::shade(const std::function<float(Vec3)>& brightnessAt) {
  for (Vertex& vertex : mesh.vertices) {
    const Colour was = vertex.colour;
    vertex.colour = Ink(was.r, was.g, was.b, was.a).shaded(brightnessAt(vertex.position)).colour();
  }
  return *this;
}

Shape& Shape::projectUv(float size) {
  for (Vertex& vertex : mesh.vertices) {
    const Vec3 facing = glm::abs(vertex.normal);
    const Vec3 at = vertex.position / size;
    const bool level = facing.y >= facing.x && facing.y >= facing.z;
    vertex.uv = level ? Vec2(at.x, at.z) : Vec2(facing.x > facing.z ? at.z : at.x, at.y);
  }
  return *this;
}

Shape& Shape::sway(const std::function<Swing(Vec3)>& swingAt) {
  for (Vertex& vertex : mesh.vertices) {
    const Swing swing = swingAt(vertex.position);
    // Splits reach * sin(phase - lag) into a share of sin(phase) and one of cos(phase), so sways
    // with different lags can simply be summed.
    vertex.swaySin += swing.reach * std::cos(swing.lag);
    vertex.swayCos -= swing.reach * std::sin(swing.lag);
  }
  return *this;
}

Shape& Shape::smooth() {
  std::unordered_map<std::uint64_t, Vec3> sums;
  std::vector<Vec3*> sumOf;
  // Pointers to an unordered_map's values stay valid while it grows. The normals summed through
  // them are not unit length, so larger triangles count for more.
  for (const Vertex& vertex : mesh.vertices) sumOf.push_back(&sums[weldKey(vertex.position)]);
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const Vec3 normal = faceNormal(mesh, i);
    for (size_t corner = i; corner < i + 3; ++corner) *sumOf[mesh.indices[corner]] += normal;
  }
  for (size_t i = 0; i < sumOf.size(); ++i) mesh.vertices[i].normal = unitOrUp(*sumOf[i]);
  return *this;
}

Shape& Shape::facet() {
  std::vector<Vertex> corners;
  for (size_t i = 0; i < mesh.indices.size(); ++i) {
    corners.push_back(mesh.vertices[mesh.indices[i]]);
    // Finds the triangle's first index: 7 gives 6. This still reads the old vertices, so they are
    // replaced only after the loop. The index count does not change, so materialStarts still fit.
    corners.back().normal = unitOrUp(faceNormal(mesh, i - i % 3));
  }
  mesh.vertices = std::move(corners);
  for (std::uint32_t i = 0; i < mesh.indices.size(); ++i) mesh.indices[i] = i;
  return *this;
}

}  // namespace zul
