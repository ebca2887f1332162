#include "content/models/creatures.h"
#include "content/templates/item_shapes.h"
#include "content/templates/world_templates.h"
#include "gallery/contact_sheet.h"
#include "game/world/item_state.h"

namespace zul::sheets {

// Every creature holding a small find and a large piece, seen from where the follow camera is, behind and above.
void carrying() {
  constexpr Vec3 kCamera{0, 3, -5};
  constexpr std::array kSmall{"Pearl", "Metal", "Coral Pink", "BoomBox", "Compass", "Craft Page", "Mine", "Bone"};
  constexpr std::array kLarge{"Wood", "Atlantis Sword", "Fence Long", "Chest", "Trident", "Table", "Window Long"};
  const std::vector<ItemShape> shapes = itemShapes();
  ContactSheet sheet("carrying", 6, {320, 240});
  for (int number = 1; number <= kCreatures; ++number) {
    for (const char* name : {kSmall[number % kSmall.size()], kLarge[number % kLarge.size()]}) {
      const ItemShape& shape = *std::ranges::find(shapes, std::string_view(name), &ItemShape::name);
      sheet.studio.stage([&](SceneObject& stage) {
        addCreature(stage, number).wearSkin(number % kCreatureSkins + 1);
        ItemState item;
        SceneObject& held = stage.addChild("held");
        buildPickup(held, item, shape);
        held.setLocalPose(item.hold());
      });
      sheet.studio.camera->fieldOfView = 60;
      sheet.studio.look(kCamera, {});
      sheet.add(std::string(creatureName(number)) + " with " + name, sheet.studio.shoot());
    }
  }
  sheet.save();
}

}  // namespace zul::sheets
