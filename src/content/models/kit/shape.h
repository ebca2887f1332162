#pragma once

#include <functional>

#include "content/models/kit/ink.h"
#include "engine/render/mesh.h"

namespace zul {

// How a point sways: by reach * sin(phase - lag). A lag (in radians) that grows along a body makes a travelling wave.
struct Swing {
  Vec3 reach;
  float lag = 0;
};

// The vector at length 1, or straight up when it has no length.
Vec3 unitOrUp(Vec3 vector);

// Geometry being modelled. Every step changes the shape and returns it, so steps chain:
//   Shape stool = cylinder(0.4f, 0.1f).paint(kWood).move({0, 0.5f, 0});
//   stool.add(cylinder(0.05f, 0.5f).paint(kNavy).move({0.3f, 0, 0}).ring(3));
// Keep a result as a `Shape`, never as a reference.
class Shape {
 public:
  MeshData mesh;

  Shape() = default;
  // The parts joined into one.
  Shape(std::initializer_list<Shape> parts);

  Shape& add(const Shape& part);
  // What is added from here on is drawn with the next material of the renderer's list.
  Shape& nextMaterial();

  // All of these work about the origin, and carry normals and sway along.
  Shape& move(Vec3 offset);
  Shape& turn(Vec3 eulerDegrees) { return rotate(fromEuler(eulerDegrees)); }
  Shape& rotate(Quat rotation) { return transform(glm::mat3_cast(rotation)); }
  Shape& turnX(float degrees) { return turn(Vec3(degrees, 0, 0)); }
  Shape& turnY(float degrees) { return turn(Vec3(0, degrees, 0)); }
  Shape& turnZ(float degrees) { return turn(Vec3(0, 0, degrees)); }
  // Tips the shape so that its +y points along `direction`.
  Shape& aim(Vec3 direction);
  // Turns the shape so that its +z points along `direction`, keeping it upright.
  Shape& face(Vec3 direction) { return rotate(lookRotation(direction)); }
  // A negative factor reflects.
  Shape& scale(Vec3 factors);
  Shape& scale(float factor) { return scale(Vec3(factor)); }
  // Bends, tapers or dents: every point goes where the function says. Hard edges stay hard.
  Shape& warp(const std::function<Vec3(Vec3)>& moved);

  // Adds the reflection in the plane x = 0.
  Shape& mirror();
  // Becomes `count` copies, evenly spaced round the y axis.
  Shape& ring(int count);
  // Becomes `count` copies, each `step` further than the last.
  Shape& row(int count, Vec3 step);
  // Adds the back of every triangle, for sheets that are seen from both sides.
  Shape& twoSided();
  Shape& insideOut();

  // A colour of its own, the same under every material.
  Shape& paint(Ink ink);
  Shape& paint(const std::function<Ink(Vec3)>& inkAt);
  // A colour that the material's colour and texture are multiplied with. A new shape is tinted white.
  Shape& tint(Ink ink);
  // Multiplies the colours so far by a brightness: gradients, grain, darkness in the hollows.
  Shape& shade(const std::function<float(Vec3)>& brightnessAt);
  // Texture coordinates by position, each face projected along its main axis; the texture repeats every `size` units.
  Shape& projectUv(float size);

  // Adds to the sway so far.
  Shape& sway(const std::function<Swing(Vec3)>& swingAt);

  // Rounds the shading over every edge, or makes every triangle flat (gems, rocks).
  Shape& smooth();
  Shape& facet();

  int triangles() const { return static_cast<int>(mesh.indices.size() / 3); }

 private:
  Shape& transform(const glm::mat3& linear);
  void reverseTriangles();
};

}  // namespace zul
