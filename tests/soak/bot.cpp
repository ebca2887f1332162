/*
 * Steers one game at random and counts what comes of it. Before each frame, play or rest first
 * calls takeStock, which compares the game with the last frame and tallies the differences. Then
 * play renews the errand when its time is up, steers to destination_, and makes at most one move
 * from the queue moves_; decide refills an empty queue. While moves wait, the bot does not steer.
 * Deeds are counted by their effect and not by the button pressed.
 */
#include "soak/bot.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/net/network.h"
#include "game/ingame/chat.h"
#include "game/world/recipes.h"
#include "game/world/trigger_object.h"

namespace zul {
namespace {

// Longer than the longest debounce.
constexpr double kBetweenMoves = 0.4;
constexpr double kLongestErrand = 12;
constexpr int kTappingFinger = 9;

constexpr const char* kRemarks[] = {"hello ", "high five ", "schöne Grüße ", "/nonsense ", "rp waves "};
constexpr Button kBrowsingButtons[] = {Button::Up, Button::Down, Button::Left, Button::Right};

// Seen from above, let go here it comes to lie against the other.
bool isOver(const SceneObject& held, const SceneObject& other) {
  constexpr float kOver = 0.8f;
  const Vec3 apart = held.position() - other.position();
  return glm::length(Vec2(apart.x, apart.z)) < kOver;
}

bool isWeapon(const SceneObject& item) {
  return item.name == "Atlantis Sword" || item.name == "Trident" || item.name == "Mine";
}

}  // namespace

NetworkPlayers* Bot::creature() const {
  const bool connected = game.engine.network().isClient() || game.engine.network().isServer();
  const auto* hub = connected ? game.scene().find<pauseMenu>(kHubName) : nullptr;
  return hub ? hub->playerScript.get() : nullptr;
}

void Bot::takeStock() {
  NetworkPlayers* self = creature();
  Condition present{.creature = self, .connected = game.engine.network().isClient()};
  if (self) {
    present.defeated = self->defeated;
    present.inMenu = self->PauseMenu->showMenu;
    present.held = 2 - self->inventory.count("Empty");
    present.slot = self->inventory.itemActive;
    present.health = game.state().healthAmount;
    present.energy = game.state().energyAmount;
  }
  const Condition before = std::exchange(last_, present);
  // Only clients join or leave, so hosting counts as neither. This must come before quitting_ is
  // cleared below, since a connection lost without it is no Leave.
  tally_[Deed::Join] += present.connected && !before.connected;
  tally_[Deed::Leave] += before.connected && !present.connected && quitting_;
  // With no creature, or a new one, the old queue means nothing, and differences from the last
  // creature's health or items would be false deeds.
  if (!self || before.creature.get() != self) {
    moves_.clear();
    ingredient_.reset();
    quitting_ = false;
    return;
  }

  tally_[Deed::PickUp] += present.held > before.held;
  tally_[Deed::Drop] += present.held < before.held;
  tally_[Deed::SlotSwitch] += present.slot != before.slot;
  tally_[Deed::Meal] += present.energy > before.energy + 1 && !before.defeated;
  tally_[Deed::Wound] += present.health < before.health - 3 && !game.state().highTide();
  tally_[Deed::Menu] += present.inMenu && !before.inMenu;
  tally_[Deed::Death] += present.defeated && !before.defeated;
  tally_[Deed::Respawn] += before.defeated && !present.defeated;
  // The optional says that a craft was asked for, and the handle in it turns false when the
  // ingredient is destroyed: only then is it a Craft.
  if (ingredient_ && !*ingredient_) {
    ++tally_[Deed::Craft];
    ingredient_.reset();
  }
}

void Bot::rest() {
  takeStock();
  releasePad(game);
}

void Bot::play() {
  takeStock();
  NetworkPlayers* self = last_.creature.get();
  if (!self) return;
  if (now() > giveUp_) chooseErrand(*self);
  if (goal_) destination_ = goal_->position() + 0.6f * kUp;
  // What it delivers is let go where it is held, at its side: that, and not the creature, must come onto the partner.
  const SceneObject* held = self->inventory.inHand().get();
  if (goal_ && errand_ == Errand::Deliver && held) {
    const Vec3 aside = held->position() - self->object().position();
    destination_ -= Vec3(aside.x, 0, aside.z);
  }
  busy() ? releasePad(game) : steerTowards(game, destination_);

  if (now() < nextMove_) return;
  // Moves meant for a living creature are dropped, so that decide can answer the defeat at once.
  if (self->defeated) moves_.clear();
  if (!busy()) decide(*self);
  if (!busy()) return;
  make(moves_.front());
  moves_.pop_front();
  nextMove_ = now() + kBetweenMoves;
}

// Queued behind whatever waits. When the moves run out with the menu still open, decide presses
// Menu again.
void Bot::visitMenu(const std::vector<Move>& moves) {
  moves_.emplace_back(Button::Menu);
  moves_.insert(moves_.end(), moves.begin(), moves.end());
}

void Bot::quit() {
  // Lasts only until decide runs again or the creature changes, so it covers a departure soon
  // after these moves.
  quitting_ = true;
  visitMenu({Button::B});
}

void Bot::make(const Move& move) {
  if (const auto* button = std::get_if<Button>(&move)) return game.feed(PadButtonEvent{*button});
  if (const auto* text = std::get_if<TextEvent>(&move)) return game.feed(*text);
  std::vector<Vec2> places;
  for (const DrawnControl& control : game.engine.gui().drawn()) {
    if (control.text.starts_with(std::get<Tap>(move).caption)) places.push_back(control.rect.centre());
  }
  // No such control is drawn now: the move is used up without effect.
  if (places.empty()) return;
  const Vec2 place = random_.pick(places);
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) game.touch(kTappingFinger, phase, place);
}

void Bot::decide(NetworkPlayers& self) {
  const pauseMenu& hub = *self.PauseMenu;
  // One time in five, since integer leaves out its upper bound.
  quitting_ = self.defeated && !hub.isServer && oneIn(5);
  if (self.defeated || hub.loadingBook) {
    moves_ = {quitting_ ? Button::B : Button::A};
  } else if (hub.showMenu) {
    moves_ = {Button::Menu};
  } else if (hub.chat->showChat) {
    moves_ = {Button::B};
  } else {
    actOnOffers(self);
  }
}

void Bot::actOnOffers(NetworkPlayers& self) {
  const Ref<SceneObject>& held = self.inventory.inHand();
  if (game.control("craft")) {
    // Kept before the press, as takeStock counts the craft once this object is gone.
    ingredient_ = self.tempOBJ;
    moves_ = {Button::X};
  } else if (game.control("eat")) {
    moves_ = {Button::Y};
    // Makes play choose a new errand in the next frame.
    giveUp_ = 0;
  } else if (game.control("pickup") && errand_ == Errand::Fetch && (self.tempOBJ == goal_ || oneIn(10))) {
    moves_ = {Button::A};
    giveUp_ = 0;
  } else if (game.control("drop") && errand_ == Errand::Deliver && goal_ && isOver(*held, *goal_)) {
    moves_ = {Button::B};
  } else if (game.control("drop") && glm::distance(self.object().position(), destination_) < 2 &&
             (errand_ != Errand::Fight || held->name == "Mine")) {
    // Near the destination it lets go on every errand but a fight, where it keeps any weapon
    // except a Mine.
    moves_ = {Button::B};
  }
}

// One of the few nearest, so that bots often want the same thing.
void Bot::aimAt(Errand errand, std::vector<Ref<SceneObject>> candidates) {
  const SceneObject& self = last_.creature->object();
  // Leaves out itself and what hangs below it. If nothing remains, the errand stays Wander.
  std::erase_if(candidates, [&](const auto& other) { return other.get() == &self || other->isBelow(self); });
  if (candidates.empty()) return;
  std::ranges::stable_sort(candidates, {},
                           [&](const auto& other) { return glm::distance(other->position(), self.position()); });
  errand_ = errand;
  // A delivery takes the nearest, index 0; other errands take one of up to three.
  goal_ =
      candidates[random_.integer(0, std::min(static_cast<int>(candidates.size()), errand == Errand::Deliver ? 1 : 3))];
}

void Bot::chooseErrand(NetworkPlayers& self) {
  // Gives 3.6 to 12 s; a delivery gets 6 s more.
  giveUp_ = now() + kLongestErrand * random_.real(0.3f, 1);
  errand_ = Errand::Wander;
  goal_ = nullptr;
  destination_ = {random_.real(-20, 20), random_.real(-1, 13), random_.real(-20, 20)};
  // Moves are still waiting, so time is up again in the next frame, and the choice is put off
  // until they are done.
  if (busy()) return void(giveUp_ = 0);

  const Scene& scene = game.scene();
  std::vector<Ref<SceneObject>> items = scene.findAllTagged(kPickupTag);
  const SceneObject* held = self.inventory.inHand().get();
  // The chances are tried in order, so each branch is reached only if the ones above it did not
  // come up.
  if (oneIn(12)) {
    visitMenu({random_.pick(kBrowsingButtons), random_.pick(kBrowsingButtons), random_.pick(kBrowsingButtons)});
  } else if (oneIn(12)) {
    moves_ = {Button::Left, TextEvent{random_.pick(kRemarks) + toText(random_.integer(0, 100))}, Button::A};
  } else if (oneIn(8)) {
    // Only a creature that has come to rest can switch, so the first press may be too early.
    moves_.assign(2, self.inventory.itemActive == 1 ? Button::R1 : Button::L1);
  } else if (game.state().highTide() && oneIn(2)) {
    aimAt(Errand::Fight, scene.findAllTagged(kEnemyTag));
  } else if (held && isWeapon(*held) && !oneIn(4)) {
    aimAt(Errand::Fight, scene.findAllTagged(kPlayerTag));
  } else if (held) {
    // Keeps the partners that have a recipe with the held item. With none, it wanders and drops
    // the item near a random place.
    std::erase_if(items, [&](const auto& item) { return recipeSlot(held->name, item->name, false) == 0; });
    aimAt(Errand::Deliver, items);
    giveUp_ += kLongestErrand / 2;
  } else if (oneIn(game.state().energyAmount < 50 ? 2 : 8)) {
    aimAt(Errand::Eat, scene.findAllTagged(kFoodTag));
  } else {
    if (oneIn(4)) std::erase_if(items, [](const auto& item) { return !isWeapon(*item); });
    aimAt(Errand::Fetch, items);
  }
}

}  // namespace zul
