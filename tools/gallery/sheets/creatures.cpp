/*
 * Fills one sheet with creatures, predators, a practice dummy, trails and labels. Creatures and
 * predators go through addViews, which pairs viewpoints with skins, while trails and labels are
 * staged in the sheet's own studio and added as finished pictures. That studio is shared, so both
 * of these set the stage and the camera anew.
 */
#include "content/models/creatures.h"

#include "engine/core/text.h"
#include "engine/render/text_mesh.h"
#include "gallery/contact_sheet.h"

namespace zul {
namespace {

// Each skin is shown from another side, and the first once more as its player sees it.
constexpr std::array<Viewpoint, 4> kViews = {{{45, 14}, {-72, 12}, {20, 15}, {165, 31}}};

void addViews(ContactSheet& sheet, std::string_view name, const std::function<CreatureModel(SceneObject&)>& add) {
  for (int view = 0; view < std::ssize(kViews); ++view) {
    // Skins count from 1 and wrap around: with three of them the four views show 1, 2, 3 and 1.
    const int skin = view % kCreatureSkins + 1;
    sheet.add(
        std::string(name) + " " + toText(skin), [&](SceneObject& stage) { add(stage).wearSkin(skin); }, kViews[view]);
  }
}

// Colour and style `number`.
Image trailPicture(Studio& studio, int number) {
  SceneObject& swimmer = studio.stage([&](SceneObject& stage) {
    addCreature(stage, 2);
    addTrail(stage, number).material = trailStyleMaterial(stage.engine().assets(), number);
  });
  studio.look({3.6f, 0.5f, 3.3f}, {0, 0, 3.3f});
  // The swimmer covers 4.8 units in steps of 0.2 with a frame drawn at each, so that the trail is
  // laid along the way. These pictures are dropped, and the one after the loop is kept.
  for (int step = 0; step <= 24; ++step) {
    swimmer.setPosition(kForward * (0.2f * step));
    studio.shoot();
  }
  return studio.shoot();
}

Image labelPicture(Studio& studio) {
  studio.stage([](SceneObject& stage) {
    int place = 0;
    for (const Material* material : labelMaterials(stage.engine().assets())) {
      // Two columns filled row by row, with integer division for the row: place 5 goes to x = 0.9
      // and y = 1.1 - 2 * 0.42 = 0.26.
      auto& label = stage.addChild("Label", {place % 2 * 1.8f - 0.9f, 1.1f - place / 2 * 0.42f, 0}).add<TextMesh>();
      label.text = material->name;
      label.material = material;
      ++place;
    }
  });
  studio.look({0, 0, -3}, {});
  return studio.shoot();
}

}  // namespace

namespace sheets {

void creatures() {
  ContactSheet sheet("creatures", 8, {300, 230});
  for (int number = 1; number <= kCreatures; ++number) {
    addViews(sheet, creatureName(number), [=](SceneObject& stage) { return addCreature(stage, number); });
  }
  for (const auto& [name, predator] :
       {std::pair("angler", Predator::Angler), {"serpent", Predator::Serpent}, {"wild piranha", Predator::Piranha}}) {
    addViews(sheet, name, [kind = predator](SceneObject& stage) { return addPredator(stage, kind); });
  }
  sheet.add("practice dummy", addPracticeDummy);
  for (int number = 1; number <= kTrailChoices; ++number) {
    sheet.add("trail " + toText(number), trailPicture(sheet.studio, number));
  }
  sheet.add("labels", labelPicture(sheet.studio));
  sheet.save();
}

}  // namespace sheets
}  // namespace zul
