/*
 * Holds the texts that quests are drawn from and deals the player three: the first from the pickup
 * list, the other two from the event list. The draw overwrites the quest texts in the shared
 * state. They are not among the stored fields, so a load does not bring earlier ones back.
 */
#include "game/player/save_and_load.h"

namespace zul {

// The size is fixed here and in the header. One text too many does not compile, but one too few
// leaves an empty entry at the end that can be drawn.
const std::array<std::string_view, 31> SaveAndLoad::questsArray1 = {
    "Pickup an Anchor  ",
    "Pickup an Atlantis Sword  ",
    "Craft and pickup a Bed  ",
    "Pickup a Bone Wand  ",
    "Craft and pickup a BoomBox  ",
    "Craft and pickup a Chair  ",
    "Craft and pickup a Chest  ",
    "Craft and pickup a Compass  ",
    "Pickup a Coral Orange  ",
    "Pickup a Coral Pink  ",
    "Pickup a Coral Red  ",
    "Craft and pickup a Corner  ",
    "Pickup a Craft Page  ",
    "Pickup a Draw Bridge  ",
    "Pickup a Sign  ",
    "Pickup a Fence Long  ",
    "Craft and pickup a Fish Trap  ",
    "Pickup a Rope  ",
    "Craft and pickup a Mine  ",
    "Pickup a Patio Table  ",
    "Pickup a Pearl  ",
    "Pickup a Powder Bowl  ",
    "Pickup an Emerald  ",
    "Craft and pickup a Rug  ",
    "Pickup a Shield Heater  ",
    "Pickup a Shield Round  ",
    "Craft and pickup a Table  ",
    "Craft and pickup a Trident  ",
    "Pickup a Window Long  ",
    "Pickup a Wood Long  ",
    "Craft and Pickup a Patio  ",
};

// Some of these refer to other quests by number, so whether they can be completed depends on the
// place they are drawn for.
const std::array<std::string_view, 46> SaveAndLoad::questsArray2 = {
    "Munch on seaweed.",
    "Witness a murder.",
    "Surround sound BoomBoxes.",
    "Survive a high tide.",
    "Survive a low tide.",
    "Collect a gold Coin.",
    "Collect a silver Coin.",
    "Damaged by a weapon.",
    "View the Stats page.",
    "View tide information.",
    "View energy and health info.",
    "Clicked a compass.",
    "Sloth life, low energy.",
    "Take a gasp of air.",
    "Change your graphics.",
    "View the object count.",
    "Host a game.",
    "Join a game.",
    "Zoom in.",
    "Say hello in the chat.",
    "Complete quest 1.",
    "Use the rp chat command (roleplay).",
    "Use the time chat command.",
    "Use the rank chat command.",
    "Use the fps chat command.",
    "Use the clear chat command.",
    "Visit Marine Map.",
    "Visit Atlantis Map.",
    "Visit Castle Map.",
    "Near death experience.",
    "Visit FishBowl Map.",
    "Visit Tribute Map.",
    "Visit City Map.",
    "Visit Lighthouse Map.",
    "Visit Graveyard Map.",
    "Complete quest 2.",
    "Complete quest 1 and 2.",
    "Rank up.",
    "Damaged by a mine.",
    "Munch on cake.",
    "Munch on fish food.",
    "Munch on a fish cracker.",
    "Change chat and name colour.",
    "Witness a high 5.",
    "Craft any object.",
    "Use the help chat command.",
};

void SaveAndLoad::setQuests() {
  // Bound by reference, so that the texts land in the shared state and not in a copy.
  auto& [first, second, third] = staticV().quest;
  first.text = random().pick(questsArray1);
  second.text = random().pick(questsArray2);
  // Needs no second look: the texts name only quests 1 and 2, and the third is neither.
  third.text = random().pick(questsArray2);
  // A second quest that asks for itself gets one more draw.
  if (second.text == "Complete quest 2." || second.text == "Complete quest 1 and 2.") {
    // The comparison is with the whole text, so a change of wording in the list has to be made in
    // the condition too, or the redraw no longer happens.
    second.text = random().pick(questsArray2);
  }
}

}  // namespace zul
