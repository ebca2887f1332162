/*
 * Sorts the mesh parts that the camera sees or that cast shadows into three queues, then flushes
 * these in a fixed order. Shadows come first, because the solid parts read them; solid parts then
 * fill the depth buffer that see-through parts and the first effects are tested against. Meshes
 * are uploaded when first met and kept in a map by address. Queued items point into that map, so
 * it must not be cleared between queueing and flushing.
 */
#include "engine/render/gl/scene_pass.h"

#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"

namespace zul {
namespace {

// The largest scale counts for the radius, so the sphere still encloses an unevenly stretched
// mesh: scales of 1, 3 and -2 triple it.
BoundingSphere boundsOf(const SceneObject& object, const GpuMesh& mesh) {
  const Vec3 scale = object.scale();
  return {object.position() + object.rotation() * (mesh.bounds().centre * scale),
          mesh.bounds().radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)})};
}

// Counts the levels after the first whose error, times the radius, stays below what the view
// allows at the nearest point. With a radius of 2, an eye 22 away and an allowed error of 0.001,
// the limit is 0.02, so an error of 0.005 passes. From inside the bounds the limit is 0, which
// leaves level 0.
size_t levelFor(const BoundingSphere& bounds, const CameraView& view) {
  const float nearest = std::max(glm::distance(bounds.centre, view.eye) - bounds.radius, 0.0f);
  const float allowed = nearest * view.allowedError;
  return std::ranges::count_if(std::span(kLevelErrors).subspan(1),
                               [&](float error) { return error * bounds.radius < allowed; });
}

}  // namespace

size_t ScenePass::meshBytes() const {
  size_t bytes = 0;
  for (const auto& [recipe, mesh] : meshes_) bytes += mesh.bytes();
  return bytes;
}

void ScenePass::draw(Engine& engine, const Camera& camera, const DrawArea& target, bool overBackdrop) {
  CameraView view(camera, engine.graphics(), target.size);
  if (view.sightObject) {
    const Reach reach = reachOf(*view.sightObject, view);
    view.reachSightTo(reach.farSide, reach.breadth);
  }
  const Lighting lighting(engine, view);
  const QualityLevel& quality = view.quality;
  fillBuffer(GL_UNIFORM_BUFFER, uniforms_, std::span(&lighting.uniforms, 1), GL_STREAM_DRAW);
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, uniforms_);
  queueMeshes(engine, view, lighting);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  if (lighting.shadows) drawShadows(quality);
  target.bind();
  if (lighting.projected) resources_.textures.bind(kProjectedUnit, lighting.projected, quality);
  const ShaderVariant lit{.vertex = "mesh.vert",
                          .fragment = "mesh.frag",
                          .projected = lighting.projected != nullptr,
                          .shadowTaps = lighting.shadows ? quality.shadowTaps : 0};
  solids_.flush(resources_, lit, quality);
  glFlush();

  // What follows is hidden by solid parts but leaves no depth, so see-through layers cannot cut
  // each other out and the order of drawing decides.
  glDepthMask(GL_FALSE);
  if (!overBackdrop) drawWater(waterColours(camera.background, engine.graphics().water));
  glEnable(GL_BLEND);
  seeThrough_.flush(resources_, {"mesh.vert", "mesh.frag"}, quality);
  effectPass_.draw(effects_.build(engine, view), view.worldToScreen, resources_, quality);
  // Whatever thins out in front of them still covers a share of their pixels, which no text can lose and be read.
  glDisable(GL_DEPTH_TEST);
  effectPass_.draw(effects_.overAll(), view.worldToScreen, resources_, quality);
  // glClear obeys this mask too: left off, the next clear would keep the old depths.
  glDepthMask(GL_TRUE);
}

// Takes the greatest reach among the object and its active descendants, or 0 without a mesh. A
// centre 10 along the line of sight and 2 beside it, with a radius of 1, gives a far side of 11
// and a breadth of 3.
ScenePass::Reach ScenePass::reachOf(const SceneObject& object, const CameraView& view) {
  Reach reach;
  const auto* renderer = object.get<MeshRenderer>();
  if (renderer && renderer->running() && renderer->mesh) {
    const GpuMesh& mesh = meshes_.try_emplace(renderer->mesh, *renderer->mesh).first->second;
    const BoundingSphere bounds = boundsOf(object, mesh);
    const Vec3 way = view.sightWay();
    const float along = glm::dot(bounds.centre - view.eye, way);
    reach = {along + bounds.radius, glm::length(bounds.centre - view.eye - way * along) + bounds.radius};
  }
  for (const SceneObject* child : object.children()) {
    if (!child->active()) continue;
    const Reach more = reachOf(*child, view);
    reach = {std::max(reach.farSide, more.farSide), std::max(reach.breadth, more.breadth)};
  }
  return reach;
}

void ScenePass::queueMeshes(Engine& engine, const CameraView& view, const Lighting& lighting) {
  const Frustum shadowBox(lighting.uniforms.worldToShadow);
  engine.scene().forEachRunning<MeshRenderer>([&](const MeshRenderer& renderer) {
    if (!renderer.mesh) return;
    const GpuMesh& mesh = meshes_.try_emplace(renderer.mesh, *renderer.mesh).first->second;
    const SceneObject& object = renderer.object();
    const Vec3 scale = object.scale();
    const BoundingSphere bounds = boundsOf(object, mesh);
    const bool seen = view.shows(bounds);
    const bool casts = lighting.shadows && renderer.castsShadow && shadowBox.touches(bounds);
    if (!seen && !casts) return;

    // Mirroring along one axis or all three turns the triangles inside out; along two it is only a
    // rotation.
    const bool mirrorImage = scale.x * scale.y * scale.z < 0;
    // What casts no shadow lies flat under everything else, the kept object does not hide itself, and what the player
    // is about to take stays in view, unless it stands over the kept object's middle: both must be seen.
    const bool inTheWay = seen && renderer.castsShadow && view.hidesSight(bounds) &&
                          !object.isWithin(view.sightObject) &&
                          (!object.isWithin(view.wholeObject) || view.coversSight(bounds));
    MeshQueue::Item item{.material = &plain_, .distance = glm::distance(bounds.centre, view.eye) + bounds.radius};
    item.level = levelFor(bounds, view);
    item.instance.placement = glm::transpose(object.matrix());
    for (size_t i = 0; i < mesh.parts().size(); ++i) {
      // Parts beyond the end of the list keep the last material. This runs before empty parts are
      // skipped, so those still pass theirs on.
      if (i < renderer.materials.size()) item.material = renderer.materials[i] ? renderer.materials[i] : &plain_;
      item.part = &mesh.parts()[i];
      if (item.part->levels.front().count == 0) continue;
      const bool solid = item.material->blend == Blend::Opaque || item.material->blend == Blend::CutOut;
      item.instance.tint = {Vec3(item.material->colour), solid ? 1 : item.material->colour.a};
      item.instance.sway = swayOf(renderer, item.material, engine.clock().now);
      item.flipped = mirrorImage;
      item.thinned = false;
      // The queue copies the item, so it can be changed for the camera afterwards. There, a
      // mirrored mesh in a mirrored view counts as unflipped.
      if (casts && solid) casters_.add(item);
      item.flipped = mirrorImage != view.mirrored;
      item.thinned = inTheWay && solid;
      if (seen) (solid ? solids_ : seeThrough_).add(item);
    }
  });
}

void ScenePass::drawShadows(const QualityLevel& quality) {
  if (!shadowMap_ || shadowMap_->size() != quality.shadowMapSize) shadowMap_.emplace(quality.shadowMapSize);
  shadowMap_->area().bind();
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the casters' depths back a little, or lit surfaces would shade themselves in stripes.
  glPolygonOffset(2, 2);
  casters_.flush(resources_, {.vertex = "mesh.vert", .fragment = "caster.frag", .caster = true}, quality);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glFlush();
}

void ScenePass::drawWater(const std::array<Colour, 3>& colours) {
  resources_.shaders.use({"water.vert", "water.frag"});
  glUniform4fv(resources_.shaders.uniform("colours"), 3, &colours[0].r);
  glDisable(GL_CULL_FACE);
  // Nothing is fed in per vertex, so the shader has only the vertex index to tell the three
  // corners apart.
  glBindVertexArray(noInputs_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  resources_.countDraw(1);
}

}  // namespace zul
