#include "content/models/creatures.h"
#include "engine/core/text.h"
#include "gallery/contact_sheet.h"

namespace zul::sheets {

// One sheet for each accessory, fitting-<two-digit index>.png, with every creature wearing it: close up from the side,
// where a hat meets the fin on the back; from the front, where it meets the eyes; and from behind and above, where
// wings sit.
void fittings() {
  constexpr Viewpoint kCloseSide{.yaw = 90, .pitch = 2, .zoom = 0.8f};
  constexpr std::array<Viewpoint, 2> kWholeViews = {{{20, 12}, {155, 35}}};
  constexpr int kCreaturesInARow = 2;
  for (int index = 1; index <= kAccessories; ++index) {
    ContactSheet sheet("fitting-" + std::string(index < 10 ? "0" : "") + toText(index),
                       kCreaturesInARow * (1 + std::ssize(kWholeViews)), {240, 200});
    for (int number = 1; number <= kCreatures; ++number) {
      const std::string name(creatureName(number));
      SceneObject* accessory = nullptr;
      const auto dressUp = [&](SceneObject& stage) {
        const CreatureModel wearer = addCreature(stage, number);
        wearer.wearSkin(number % kCreatureSkins + 1);
        accessory = &addAccessory(wearer, index);
      };
      sheet.studio.stage(dressUp);
      sheet.studio.frame(*accessory, kCloseSide);
      sheet.add(name + " close", sheet.studio.shoot());
      for (const Viewpoint& view : kWholeViews) sheet.add(name, dressUp, view);
    }
    sheet.save();
  }
}

}  // namespace zul::sheets
