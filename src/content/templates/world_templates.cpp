#include "content/templates/world_templates.h"

#include "content/models/effects.h"
#include "content/models/props.h"
#include "content/sounds/sounds.h"
#include "engine/core/fail.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/net/network.h"
#include "game/player/pose_sync.h"
#include "game/world/decoration.h"
#include "game/world/network_enemy.h"
#include "game/world/recipes.h"
#include "game/world/trigger_coin.h"
#include "game/world/trigger_object.h"

namespace zul {
namespace {

using Kind = Collider::Kind;

void buildMine(SceneObject& object, TriggerObject& mine) {
  mine.colliderSphere = mine.collider.front();
  const Vec3 centre = mine.colliderSphere->shape().centre;
  SceneObject& socket = mine.hideObject->addChild("socket", centre);
  socket.setLocalRotation(fromEuler({-90, 0, 0}));
  socket.setLocalScale(Vec3(2));
  mine.objEffect = socket.addChild("marker", {0, 0, 0.19f});
  mine.objEffect->setLocalScale(Vec3(0.5f));
  addMineMarkerModel(*mine.objEffect);
  mine.objEffect2 = addBlastEffect(object);
  mine.objEffect2->setLocalPosition(centre);
  addPositionalSound(object, "mineArming");
}

// A pickup has no synchronisation script: it only moves by the calls that carry and drop it.
void buildNetworkPickup(SceneObject& object, const ItemShape& shape) {
  const Templates& templates = object.engine().templates();
  object.add<Identity>();
  auto& item = object.add<TriggerObject>();
  buildPickup(object, item, shape);
  item.coinS = templates.named("CoinS");
  item.coinG = templates.named("CoinG");
  for (int slot = 1; slot <= 3; ++slot) {
    const std::string_view result = recipeResult(itemName(shape.name), slot);
    if (!result.empty()) item.combinedOBJ[slot - 1] = templates.named(result);
  }

  const ItemRow& row = itemRow(shape.item);
  if (row.is(kArmsWhenDropped)) buildMine(object, item);
  if (row.is(kPlaysWhileCarried)) addPositionalSound(object, "boomBoxTune");
  if (row.is(kOpens)) {
    item.chestAnimation = item.hideObject->get<Animation>();
    addPositionalSound(object, "chest");
  }
}

void buildNetworkFood(SceneObject& holder, ItemId item) {
  holder.add<Identity>();
  SceneObject& food = holder.addChild("food");
  food.add<Identity>();
  buildFood(food, food.add<TriggerObject>(), item);
}

void buildPredator(SceneObject& object, Predator kind) {
  Engine& engine = object.engine();
  object.add<Identity>();
  object.add<NITServerOnly>();
  object.add<CharacterController>(1.1f);
  // The server's copy stops at its first touch of a den. A client's is placed to the nearest centimetre, and needs a
  // little more reach to be sure of touching it too.
  object.add<Collider>(Collider::sphere(engine.network().isServer() ? 1.7f : 1.75f), Kind::Trigger);

  auto& enemy = object.add<NetworkEnemy>();
  buildEnemyBody(object, enemy, kind);
  enemy.coinS = engine.templates().named("CoinS");
  enemy.coinG = engine.templates().named("CoinG");
  enemy.SoundAttack = sound(engine.assets(), "SoundAttack");
  enemy.SoundVicious = sound(engine.assets(), "SoundVicious");
  // Inside both colliders, so that neither blocks its own line of sight.
  enemy.eye = object.addChild("eye", {0, 0, 0.2f});
  enemy.effectTrails = addPredatorWake(object);
  enemy.effectBite = addBiteEffect(object);
  enemy.effectBite->setLocalPosition({0, 0, 2.2f});
}

}  // namespace

void addWorldTemplates(Engine& engine) {
  Templates& templates = engine.templates();
  templates.add("CoinS", [](SceneObject& coin) { buildCoin(coin, false); });
  templates.add("CoinG", [](SceneObject& coin) { buildCoin(coin, true); });
  for (const ItemShape& shape : itemShapes()) {
    templates.add(
        std::string(shape.name), [=](SceneObject& item) { buildNetworkPickup(item, shape); }, Creator::Server);
  }
  for (const ItemRow& food : kItems) {
    if (!food.is(kFood)) continue;
    templates.add(
        std::string(food.name), [item = food.id](SceneObject& holder) { buildNetworkFood(holder, item); },
        Creator::Server);
  }
  templates.add(
      "Angler", [](SceneObject& enemy) { buildPredator(enemy, Predator::Angler); }, Creator::Server);
  templates.add(
      "Serpent", [](SceneObject& enemy) { buildPredator(enemy, Predator::Serpent); }, Creator::Server);
}

void buildPickup(SceneObject& object, ItemState& item, const ItemShape& shape) {
  object.tag = kPickupTag;
  item.body = shape.body;
  item.collider.emplace_back(object.add<Collider>(shape.body, Kind::Trigger));
  item.collider.emplace_back(object.add<Collider>(reachOf(shape), Kind::Reach));
  for (const Collider::Shape& solid : shape.solids) {
    item.collider.emplace_back(object.add<Collider>(solid, Kind::Solid));
  }
  item.hideObject = object.addChild("model");
  addItemModel(*item.hideObject, shape.name);
  if (shape.bladeTag.empty()) return;
  // Held with the start of the blade a little above the carrier's middle, level with what it is for.
  item.holdHeight = 0.3f - (kGripHeight + kGripLength * std::sin(glm::radians(-kWeaponPitch)));

  // It stays on while the weapon is carried, and goes off with the model when the weapon is put away.
  SceneObject& blade = item.hideObject->addChild("blade", kUp * kGripHeight);
  blade.tag = shape.bladeTag;
  blade.setLocalRotation(fromEuler({kWeaponPitch, 0, 0}));
  blade.add<Collider>(Collider::box({0.6f, 0.4f, shape.bladeLength}, {0, 0, kGripLength + shape.bladeLength / 2}),
                      Kind::Trigger);
}

void buildFood(SceneObject& object, ItemState& item, ItemId food) {
  object.tag = kFoodTag;
  item.canEat = true;
  item.pellets = itemRow(food).is(kDrifts);
  object.add<Collider>(Collider::cylinder(1.4f, item.pellets ? 8.4f : 3.4f), Kind::Trigger);
  // The trigger hugs the model, which a creature's own model reaches before its ball does. It is also the body that
  // the creature's sight meets, and that a wall can stand in front of.
  if (const auto shape = shapeOf(food)) {
    item.body = shape->body;
    item.collider.emplace_back(object.add<Collider>(reachOf(*shape), Kind::Reach));
  }
  item.hideObject = object.addChild("model");
  addFoodModel(*item.hideObject, itemRow(food).name);
}

void buildCoin(SceneObject& object, bool gold) {
  object.tag = gold ? kGoldCoinTag : kSilverCoinTag;
  auto& coin = object.add<TriggerCoin>();
  coin.triggerCol = object.add<Collider>(Collider::sphere(0.9f), Kind::Trigger);
  coin.triggerCol->setEnabled(false);
  coin.triggerCol2 = object.add<Collider>(Collider::sphere(0.5f), Kind::Solid);
  auto& body = object.add<RigidBody>();
  body.gravity = 2.5f;
  body.drag = 0.75f;
  body.canTurn = false;
  addSound(object, gold ? "coinG" : "coinS");

  coin.model = object.addChild("model");
  addCoinModel(*coin.model, gold);
  auto& spin = coin.model->add<RotateObject>();
  spin.rotateY = true;
  spin.YAmount = 3;
}

void buildEnemyBody(SceneObject& object, EnemyBody& body, Predator kind) {
  object.tag = kEnemyTag;
  object.add<AudioSource>().positional = true;
  const CreatureModel model = addPredator(object, kind);
  body.mesh = model.parts.front().renderer;
  for (size_t skin = 0; skin < body.mat.size(); ++skin) body.mat[skin] = model.parts.front().skins[skin].front();
  int number = 0;
  for (const Clip*& hit : body.SoundHit) hit = sound(object.engine().assets(), "SoundHit" + toText(++number));
  body.effectHit = addHitEffect(object);
}

}  // namespace zul
