/*
 * Walks from object to object through a scene and runs the registered checks on each one it
 * reaches. A walk puts its starting objects on a waiting list; visiting one adds its parent and
 * children, and the checks hand back fields whose references add more objects. Textures and clips
 * end the trail with a look for their file. The current place and field are kept as members, so
 * that a complaint can say where it arose.
 */
#include "wiring/inspection.h"

#include <gtest/gtest.h>

#include "engine/gui/screen_element.h"
#include "engine/platform/window.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"

namespace zul {

// An inactive top-level object is met through the reference by which a script would wake it.
void Inspection::walk(Scene& scene) {
  const auto startAt = [this](Component& component) { follow(component); };
  scene.forEachScript(startAt);
  scene.forEachRunning<ScreenPicture>(startAt);
  scene.forEachRunning<MeshRenderer>(startAt);
  visitWaiting();
}

void Inspection::walk(SceneObject& start) {
  follow(start);
  visitWaiting();
}

void Inspection::visitWaiting() {
  // Forgotten for each walk, while `used_` grows over all walks of the same inspection.
  visited_.clear();
  while (!waiting_.empty()) {
    SceneObject& object = *waiting_.back();
    waiting_.pop_back();
    // Parents and children lead to each other, so an object can wait more than once; without this
    // test the walk would not end.
    if (visited_.insert(&object).second) visit(object);
  }
}

std::vector<std::string> Inspection::unused() const {
  std::vector<std::string> names;
  for (const auto& [name, check] : checks_) {
    if (!used_.contains(name)) names.push_back(name);
  }
  return names;
}

std::string Inspection::takeName(std::string_view& names) {
  const std::string name(names.substr(0, names.find(',')));
  // Skips the name with its comma and space. For "a, b" that removes 3 characters; for the final
  // "b" the minimum limits it to 1.
  names.remove_prefix(std::min(name.size() + 2, names.size()));
  return name;
}

void Inspection::visit(SceneObject& object) {
  if (object.parent()) follow(*object.parent());
  for (SceneObject* child : object.children()) follow(*child);
  for (const auto& [name, check] : checks_) {
    place_ = name + " on \"" + object.name + '"';
    if (check(*this, object)) used_.insert(name);
  }
}

void Inspection::complain(const std::string& fault) const {
  ADD_FAILURE() << place_ << ": " << field_ << ' ' << fault;
}

void Inspection::follow(const Skin& skin) {
  std::vector<Style> styles = skin.customStyles;
  styles.insert(styles.end(), {skin.label, skin.box, skin.button, skin.verticalScrollbar, skin.verticalScrollbarThumb});
  for (const Style& style : styles) {
    if (style.picture) follow(*style.picture);
    if (style.pressedPicture) follow(*style.pressedPicture);
  }
}

void Inspection::follow(const Material& material) {
  if (material.texture) follow(*material.texture);
}

void Inspection::follow(const Texture& texture) {
  // A texture without a picture name needs no file.
  if (!texture.pictureName().empty()) needFile("pictures/" + texture.pictureName() + ".png");
}

void Inspection::follow(const Clip& clip) {
  needFile("sounds/" + clip.name + ".wav");
}

void Inspection::needFile(const std::string& path) const {
  if (!std::filesystem::exists(assetFolder() / path)) complain("needs the missing file " + path);
}

}  // namespace zul
