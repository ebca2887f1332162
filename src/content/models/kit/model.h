#pragma once

#include "content/models/kit/pattern.h"
#include "content/models/kit/solids.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"

// Turns shapes and patterns into assets. Each is known by its name, and its recipe runs only when it is first drawn.
namespace zul {

const Mesh* modelMesh(Assets& assets, std::string_view name, const std::function<Shape()>& recipe);

// A square texture; `inkAt` is given uv in 0..1.
const Texture* paintedTexture(Assets& assets, std::string_view name, int size, const std::function<Ink(Vec2)>& inkAt,
                              Sampling sampling = kTiled);

// The game's one material of that name: sharedMaterial(assets, {.name = "gold", .gloss = 0.9f}).
Material* sharedMaterial(Assets& assets, const Material& material);

// Gives the object a renderer for the model. Without a material it shows its painted colours, plainly lit.
MeshRenderer& addModel(SceneObject& object, std::string_view name, const std::function<Shape()>& recipe,
                       const Material* material = nullptr);

}  // namespace zul
