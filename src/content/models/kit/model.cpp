/*
 * Registers meshes, textures and materials by name, handing the asset store a builder instead of a
 * finished asset.
 */
#include "content/models/kit/model.h"

#include "engine/engine.h"

namespace zul {

const Mesh* modelMesh(Assets& assets, std::string_view name, const std::function<Shape()>& recipe) {
  // The inner lambda copies the recipe because it runs later, when the caller's reference may be
  // gone.
  return assets.get<Mesh>(name, [&] { return Mesh{[recipe] { return recipe().mesh; }}; });
}

const Texture* paintedTexture(Assets& assets, std::string_view name, int size, const std::function<Ink(Vec2)>& inkAt,
                              Sampling sampling) {
  return assets.get<Texture>(name, [&] {
    return Texture([size, inkAt] { return paintImage(size, size, [&](Vec2 uv) { return inkAt(uv).colour(); }); },
                   sampling);
  });
}

Material* sharedMaterial(Assets& assets, const Material& material) {
  // Keyed by material.name alone, so one name must stand for one set of values.
  return assets.get<Material>(material.name, [&] { return material; });
}

MeshRenderer& addModel(SceneObject& object, std::string_view name, const std::function<Shape()>& recipe,
                       const Material* material) {
  return object.add<MeshRenderer>(modelMesh(object.engine().assets(), name, recipe), material);
}

}  // namespace zul
