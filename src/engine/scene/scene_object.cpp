/*
 * Keeps the tree of objects with their active state and world poses. A change of local pose, scale
 * or parent marks a branch stale through `noteMoved`, and `pose` recomputes it from the parents at
 * the next read. Activity is worked out for a whole branch by `collectActiveChanges` and only then
 * told to the components. `destroy` takes an object out of the tree and marks it dead, but its
 * memory stays until the scene frees it.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/scene.h"

namespace zul {

Engine& SceneObject::engine() const {
  return scene_.engine();
}

void SceneObject::attach(std::unique_ptr<Component> component, std::type_index type) {
  if (built_) fail("a component was added to the finished object " + name);
  component->object_ = this;
  // References to values in an unordered map survive rehashing, so this pointer stays good as
  // further types are added.
  component->runningList_ = &scene_.running_[type];
  components_.push_back(std::move(component));
}

void SceneObject::attachScript(Script& script, unsigned steps) {
  script.steps_ = steps;
  scripts_.push_back(&script);
}

SceneObject& SceneObject::addChild(std::string childName, Vec3 localPosition) {
  SceneObject& child = scene_.add(std::move(childName), localPosition);
  child.link(this);
  return child;
}

SceneObject* SceneObject::findChild(std::string_view childName) const {
  for (SceneObject* child : children_) {
    if (child->name == childName) return child;
    // Depth first: the whole branch of one child is searched before its next sibling.
    if (SceneObject* found = child->findChild(childName)) return found;
  }
  return nullptr;
}

bool SceneObject::isBelow(const SceneObject& ancestor) const {
  return parent_ && (parent_ == &ancestor || parent_->isBelow(ancestor));
}

void SceneObject::link(SceneObject* parent) {
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  noteMoved();
}

void SceneObject::setParent(SceneObject* parent) {
  // A parent that is being destroyed counts as none, so the object moves to the top level.
  if (parent && parent->dying_) parent = nullptr;
  // Hanging an object below itself would close a loop, and the walks up and down the tree would
  // not end.
  if (dying_ || parent == parent_ || parent == this || (parent && parent->isBelow(*this))) return;
  // Copied before `link`, which marks the cached world values stale.
  const Pose worldPose = pose();
  const Vec3 worldScale = scale();
  link(parent);
  // Keeps the size in the world: a world scale of 6 under a parent of scale 2 becomes a local 3.
  setLocalScale(parent ? worldScale / parent->scale() : worldScale);
  setPose(worldPose);
  updateActive();
}

void SceneObject::setActive(bool active) {
  activeSelf_ = active;
  updateActive();
}

// The whole branch changes before any component hears of it, so that no handler sees it half active.
void SceneObject::updateActive() {
  std::vector<SceneObject*> changed;
  collectActiveChanges(changed);
  Scene::notifyActiveChanges(changed);
}

void SceneObject::collectActiveChanges(std::vector<SceneObject*>& changed) {
  const bool active = built_ && lifetime_.alive && activeSelf_ && (!parent_ || parent_->active_);
  // Children depend on this object only through `active_`, so an unchanged value ends the walk
  // here.
  if (active == active_) return;
  active_ = active;
  if (!active) {
    // Ends the routines of this spell for good. One started in spell 3 finds 4 here, and switching
    // the object on again does not bring 3 back.
    ++activeSpell_;
    scene_.scheduler().noteEndings();
  }
  changed.push_back(this);
  for (SceneObject* child : children_) child->collectActiveChanges(changed);
}

void SceneObject::destroy() {
  if (dying_) return;
  // Set before the handlers, so a nested `destroy` returns at once and `setParent` leaves the
  // object where it is.
  dying_ = true;
  for (const auto& component : components_) component->onDestroy();
  // The list is read afresh each time, because a handler may move or destroy siblings.
  while (!children_.empty()) {
    SceneObject* child = children_.back();
    children_.pop_back();
    child->destroy();
  }
  lifetime_.alive = false;
  // The parent pointer stays, so the world pose can still be read in this frame.
  if (parent_ && !parent_->dying_) std::erase(parent_->children_, this);
  scene_.anyDestroyed_ = true;
  // With `alive` cleared the object comes out inactive, so running components get `onDisable`
  // after their `onDestroy`.
  updateActive();
}

void SceneObject::sendMessage(std::string_view message, int value) {
  for (Script* script : scripts_) {
    // Checked for each script, since the one before may have switched the object off.
    if (active_) script->onMessage(message, value);
  }
}

void SceneObject::noteMoved() {
  // Reading a pose refreshes all the parents first, so below a stale object everything is stale
  // already and has been told.
  if (worldStale_) return;
  worldStale_ = true;
  for (const auto& component : components_) component->onMoved();
  for (SceneObject* child : children_) child->noteMoved();
}

void SceneObject::setLocalPose(const Pose& pose) {
  // Setting the same pose again must not wake the branch.
  if (pose.position == local_.position && pose.rotation == local_.rotation) return;
  local_.position = pose.position;
  // Renormalising an unchanged rotation could alter its last bit, and a resting object would never rest.
  if (pose.rotation != local_.rotation) local_.rotation = glm::normalize(pose.rotation);
  noteMoved();
}

void SceneObject::setLocalScale(Vec3 scale) {
  if (scale == localScale_) return;
  localScale_ = scale;
  noteMoved();
}

const Pose& SceneObject::pose() const {
  if (!worldStale_) return world_;
  worldStale_ = false;
  world_ = local_;
  worldScale_ = localScale_;
  if (parent_) {
    const Pose& above = parent_->pose();
    // The call above has also refreshed the parent's scale. Without rotation, a local x of 3 under
    // a parent at 10 with scale 2 lands at 16.
    world_.position = above.position + above.rotation * (parent_->worldScale_ * local_.position);
    world_.rotation = above.rotation * local_.rotation;
    worldScale_ *= parent_->worldScale_;
  }
  return world_;
}

Vec3 SceneObject::scale() const {
  // Called only to bring `worldScale_` up to date.
  pose();
  return worldScale_;
}

Mat4 SceneObject::matrix() const {
  Mat4 matrix = glm::mat4_cast(rotation());
  // Scaling the columns applies the scale along the object's own axes, before the rotation.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= worldScale_[axis];
  matrix[3] = Vec4(world_.position, 1);
  return matrix;
}

void SceneObject::setPosition(Vec3 position) {
  // Undoes the steps of `pose` in reverse: 16 under a parent at 10 with scale 2 gives 3. The
  // conjugate inverts a rotation only at unit length, and no axis of the parent's scale may be
  // zero.
  if (parent_) position = glm::conjugate(parent_->rotation()) * (position - parent_->position()) / parent_->scale();
  setLocalPosition(position);
}

void SceneObject::setRotation(Quat rotation) {
  setLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

void SceneObject::setPose(const Pose& pose) {
  // The argument may be this object's own cached pose, which can be rewritten once the position
  // has changed.
  const Pose wanted = pose;
  setPosition(wanted.position);
  setRotation(wanted.rotation);
}

}  // namespace zul
