#pragma once

#include "engine/render/gl/gpu_mesh.h"
#include "engine/render/gl/gpu_resources.h"
#include "engine/render/material.h"

namespace zul {

// The mesh parts of one pass. Those that differ only in place, colour and sway are drawn in one call.
class MeshQueue {
 public:
  // Mirrors the instance inputs of mesh.vert.
  struct Instance {
    glm::mat3x4 placement;
    Colour tint;
    Vec2 sway;
  };
  struct Item {
    const GpuMesh::Part* part;
    const Material* material;
    // The coarsest level of detail that will do.
    size_t level;
    // A mirror image, by its scale or by the camera.
    bool flipped;
    // It may stand in front of what the camera keeps in sight.
    bool thinned = false;
    // To the far side of its bounds, so that floors and water count as lying behind what stands on them.
    float distance;
    Instance instance;
  };
  enum class Order { NearFirst, FarFirst };

  explicit MeshQueue(Order order) : order_(order) {}

  void add(const Item& item) { items_.push_back(item); }
  // Draws and forgets everything added. `variant` says what the pass needs; each material adds its own needs.
  void flush(GpuResources& resources, ShaderVariant variant, const QualityLevel& quality);

 private:
  struct Batch {
    const Item* item;
    size_t first;
    int count;
  };

  void makeBatches();
  void addBatches(std::span<const Item*> alike);
  void drawBatch(const Batch& batch, GpuResources& resources) const;

  Order order_;
  std::vector<Item> items_;
  std::vector<const Item*> sorted_;
  std::vector<Batch> batches_;
  std::vector<Instance> instances_;
  GlBuffer buffer_;
};

}  // namespace zul
