#include "engine/render/gl/mesh_queue.h"

#include <tuple>

namespace zul {
namespace {

constexpr GLuint kFirstInstanceInput = 6;
// A coarser level of detail gets a draw call of its own only when it saves this many indices.
constexpr size_t kWorthACall = 3 * size_t{1200};
// A software driver starts filling in pixels only when it is flushed. Handing it a long pass in pieces lets its
// threads draw while this one goes on making calls, which makes a frame there about a sixth shorter. Each piece
// keeps memory of its own until it is drawn, so there are no more than three, of this many calls at least.
constexpr size_t kPiecesPerPass = 3;
constexpr size_t kFewestCallsPerPiece = 16;

// Everything that a draw call fixes.
auto callOf(const MeshQueue::Item& item) {
  const Material& look = *item.material;
  return std::tie(item.part, look.texture, item.flipped, item.thinned, look.blend, look.twoSided, look.glow, look.gloss,
                  look.rim, look.tiling.x, look.tiling.y, look.offset.x, look.offset.y);
}

}  // namespace

void MeshQueue::flush(GpuResources& resources, ShaderVariant variant, const QualityLevel& quality) {
  if (items_.empty()) return;
  makeBatches();
  fillBuffer(GL_ARRAY_BUFFER, buffer_, instances_, GL_STREAM_DRAW);
  const bool projecting = variant.projected;
  const size_t piece = std::max(batches_.size() / kPiecesPerPass, kFewestCallsPerPiece);
  for (size_t i = 0; i < batches_.size(); ++i) {
    const Batch& batch = batches_[i];
    const Material& material = *batch.item->material;
    variant.cutOut = material.texture && material.blend == Blend::CutOut;
    variant.thinned = batch.item->thinned;
    // A thinned surface without a picture takes the textured program with plain white, which multiplies its colour by
    // exactly 1, since a software driver holds about 2 MB for each program and these are built during play.
    variant.textured = variant.caster ? variant.cutOut : material.texture != nullptr || variant.thinned;
    // What shows its own colours (a glow of 1) loses the projected light in the shader's last mix, so it shares the
    // program rather than have one of its own.
    variant.projected = projecting;
    variant.slanted =
        material.texture && !variant.caster && resources.textures.leavesSlantToShader(*material.texture, quality);
    resources.shaders.use(variant);
    if (variant.textured) resources.textures.bind(kPictureUnit, material.texture, quality, true);
    drawBatch(batch, resources);
    if ((i + 1) % piece == 0 && i + 1 < batches_.size()) glFlush();
  }
  items_.clear();
}

void MeshQueue::makeBatches() {
  sorted_.clear();
  for (const Item& item : items_) sorted_.push_back(&item);
  // Solid things may come in any order, so they are grouped first. See-through ones may not.
  std::ranges::sort(sorted_, [&](const Item* a, const Item* b) {
    if (order_ == Order::FarFirst) return std::tie(a->distance, b) > std::tie(b->distance, a);
    const auto order = callOf(*a) <=> callOf(*b);
    return std::is_eq(order) ? std::tie(a->level, a->distance) < std::tie(b->level, b->distance) : std::is_lt(order);
  });

  batches_.clear();
  instances_.clear();
  for (auto alike = sorted_.begin(); alike != sorted_.end();) {
    const auto end =
        std::find_if(alike, sorted_.end(), [&](const Item* item) { return callOf(*item) != callOf(**alike); });
    addBatches({alike, end});
    alike = end;
  }
  if (order_ == Order::FarFirst) return;
  std::ranges::sort(batches_, {}, [](const Batch& batch) { return std::tie(batch.item->distance, batch.item); });
}

void MeshQueue::addBatches(std::span<const Item*> alike) {
  std::uint32_t batchIndices = 0;
  for (size_t i = 0; i < alike.size(); ++i) {
    const Item* item = alike[i];
    const std::uint32_t needed = item->part->levels[item->level].count;
    if (i == 0 || needed > batchIndices || (batchIndices - needed) * (alike.size() - i) >= kWorthACall) {
      batches_.push_back({item, instances_.size(), 0});
      batchIndices = needed;
    }
    ++batches_.back().count;
    instances_.push_back(item->instance);
  }
}

void MeshQueue::drawBatch(const Batch& batch, GpuResources& resources) const {
  const Material& material = *batch.item->material;
  const GpuMesh::Part& part = *batch.item->part;
  const Shaders& shaders = resources.shaders;
  glUniform4f(shaders.uniform("tilingAndOffset"), material.tiling.x, material.tiling.y, material.offset.x,
              material.offset.y);
  glUniform4f(shaders.uniform("surface"), material.glow, material.gloss, material.rim,
              material.blend == Blend::Additive ? 0 : 1);
  setSwitch(GL_CULL_FACE, !material.twoSided);
  glFrontFace(batch.item->flipped ? GL_CCW : GL_CW);
  part.mesh->bind();
  setInputs<Instance>(kFirstInstanceInput, {4, 4, 4, 4, 2}, batch.first, 1);
  const GpuMesh::Range range = part.levels[batch.item->level];
  const auto indexCount = static_cast<GLsizei>(range.count);
  glDrawElementsInstanced(GL_TRIANGLES, indexCount, part.mesh->indexType(),
                          bufferOffset(range.first * part.mesh->indexSize()), batch.count);
  resources.countDraw(indexCount / 3 * batch.count);
}

}  // namespace zul
