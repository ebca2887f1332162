#include "content/models/creatures.h"
#include "engine/core/text.h"
#include "gallery/contact_sheet.h"

namespace zul::sheets {

// Every accessory on three creatures, so that each creature wears five or six of them.
void accessories() {
  constexpr std::array<Viewpoint, 3> kViews = {{{25, 14}, {-65, 12}, {150, 28}}};
  ContactSheet sheet("accessories", 9, {260, 230});
  int number = 0;
  for (int index = 1; index <= kAccessories; ++index) {
    for (const Viewpoint& view : kViews) {
      number = number % kCreatures + 1;
      const auto dressUp = [&](SceneObject& stage) {
        const CreatureModel wearer = addCreature(stage, number);
        wearer.wearSkin(index % kCreatureSkins + 1);
        addAccessory(wearer, index);
      };
      sheet.add(toText(index) + " on " + std::string(creatureName(number)), dressUp, view);
    }
  }
  sheet.save();
}

}  // namespace zul::sheets
