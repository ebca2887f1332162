/*
 * Gives each object the same ball of radius 0.5 through addRough, varying only the name and the
 * height, while "Chest" also gets two clips.
 */
#include "content/models/props.h"

#include "content/models/kit/model.h"

namespace zul {
namespace {

void addRough(SceneObject& object, std::string_view name, float height) {
  // Captures the height by value, so the builder does not depend on this call's variables.
  addModel(object, name, [=] { return ball(0.5f).move({0, height, 0}); });
}

}  // namespace

void addItemModel(SceneObject& object, std::string_view name) {
  addRough(object, name, 0.5f);
  if (name == "Chest") object.add<Animation>().clips = {{"ChestClose", 0.5f, false}, {"ChestOpen", 0.5f, false}};
}

void addMineMarkerModel(SceneObject& object) {
  addRough(object, "mine marker", 0);
}

void addFoodModel(SceneObject& object, std::string_view name) {
  addRough(object, name, 0);
}

void addCoinModel(SceneObject& object, bool gold) {
  addRough(object, gold ? "gold coin" : "silver coin", 0);
}

void addDenModel(SceneObject& object) {
  addRough(object, "den", 0);
}

}  // namespace zul
