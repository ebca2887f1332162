/*
 * Builds the scene of the creation wizard, in which one script holds the references and six
 * functions lay out the steps. Each function gets a hidden group of its own, puts its art there
 * and, where the script needs them later, hands over the models it makes. The skin, profile store,
 * censor and click sounds are set before the steps are built, because the name step changes a
 * style of that skin.
 */
#include "content/scenes/creation_scene.h"

#include "content/models/creatures.h"
#include "content/models/kit/model.h"
#include "content/scenes/profile_store.h"
#include "content/scenes/showcase.h"
#include "content/scenes/word_censor.h"
#include "content/skins/skins.h"
#include "content/templates/player_templates.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "game/common/menu_controls.h"
#include "game/menus/customisation.h"

namespace zul {
namespace {

constexpr const char* kClearBubble = "bubbles/clear";
constexpr const char* kDarkBubble = "bubbles/choice";

void addCharacterStep(SceneObject& group, Customisation& wizard) {
  addChoiceArt(group, wizard.sArray, [](SceneObject& face, int creature) {
    addCard(face, kClearBubble);
    addCreature(addStand(face, 0.94f), creature);
  });
}

void addSkinStep(SceneObject& group, Customisation& wizard) {
  // Skins count from 1 and the models from 0, so skin 3 fills skinModels[2]. `at` throws if there
  // are more choices than places for models.
  addChoiceArt(group, wizard.kArray, [&](SceneObject& face, int skin) {
    addCard(face, kClearBubble);
    wizard.skinModels.at(skin - 1) = addTurningModel(face, 0.87f);
  });
}

void addAccessoryStep(SceneObject& group, Customisation& wizard) {
  SceneObject& face = addExhibit(group, "Fitting Room", {240, 12, 206, 206}, Fit::Centred).face;
  addCard(face, kClearBubble);
  wizard.accessoryModel = addTurningModel(face, 0.72f);
  wizard.accessoriesArray = accessoryTemplates(group.engine());
}

void addColourSample(SceneObject& face, int colour) {
  addCard(face, kDarkBubble);
  // The name carries the colour's number, so the paints of two colours never share a name.
  const Material paint{
      .name = "trail paint " + toText(colour), .colour = trailTint(colour), .glow = 0.4f, .gloss = 0.8f};
  addModel(
      face.addChild("drop"), "paint drop", [] { return ball(0.31f, 24); },
      sharedMaterial(face.engine().assets(), paint));
}

void addStyleSample(SceneObject& face, int style) {
  addCard(face, kDarkBubble);
  // A copy, so that the tiling set below changes this sample alone and not the material that
  // trailStyleMaterial returns.
  Material sample = *trailStyleMaterial(face.engine().assets(), style);
  sample.tiling = {2, 1};
  addCard(face, sample, {0.76f, 0.38f}, -0.55f);
}

// Colours and styles are two separate sets of choices in one group, each with an array of its own.
// Below them a single creature is set up to show the trail.
void addTrailStep(SceneObject& group, Customisation& wizard) {
  addChoiceArt(group, wizard.tArray, addColourSample);
  addChoiceArt(group, wizard.nArray, addStyleSample);

  // It swims along the free strip above the samples, where the water is darkened so that pale trails show.
  const Texture* shade = paintedTexture(group.engine().assets(), "lane", 32,
                                        [](Vec2 uv) { return Ink(0x0A5296U).faded(0.85f * ramp(uv.y, 1, 0.3f)); }, {});
  addCard(group, {.name = "lane", .texture = shade}, {40, 2.6f}, 0).setPosition(kShowcaseCentre + Vec3(0, 2.5f, -3));
  wizard.fishtrail = group.addChild("fishtrail", {-1, 2.55f, 0});
  // The right-hand turn applies first: the creature turns 68 degrees about the upright axis and is
  // then tilted by 10 about the sideways one. Swapping the two gives another pose.
  wizard.fishtrail->setLocalRotation(turnAbout(kRight, 10) * turnAbout(kUp, 68));
  wizard.fishtrail->setLocalScale(Vec3(0.76f));
  wizard.trailModel = addCreatureLook(*wizard.fishtrail);
}

// The text field is as tall as the page. It writes on a plate at its top, and the creature waits under that.
void addNameStep(SceneObject& group, Customisation& wizard) {
  addPicture(group, "menu/name_plate", {5, 12, 220, 50}, Fit::Height);
  // It has to be a reference, since the changes must reach the wizard's own skin. That skin must
  // be set before this step is built.
  Style& field = wizard.skin->customStyles[kFieldTextStyle];
  field.picture = nullptr;
  field.text = {.colour = rgb(kNavy), .alignment = {0.5f, 0}};
  field.padding = {10, 13};

  SceneObject& face = addExhibit(group, "Nameless", {42, 67, 146, 146}, Fit::Height).face;
  addCard(face, kClearBubble);
  wizard.nameModel = addTurningModel(face, 0.72f);
}

void addPerkStep(SceneObject& group, Customisation& wizard) {
  // The number completes the picture's name, so perk 2 shows "bubbles/perk2".
  addChoiceArt(group, wizard.pArray, [](SceneObject& face, int perk) { addCard(face, "bubbles/perk" + toText(perk)); });
}

// A step's place here is its index in wizard.groups: addNameStep is the fifth and fills groups[4].
// Reordering the list moves the groups with it, and a further step needs room in that array.
constexpr std::array kSteps = {addCharacterStep, addSkinStep, addAccessoryStep, addTrailStep, addNameStep, addPerkStep};

void buildCreation(Scene& scene) {
  addShowcase(scene, "backdrops/creation");
  const Templates& templates = scene.engine().templates();
  auto& wizard = scene.add("Customisation").add<Customisation>();
  wizard.skin = menuSkin(scene.engine());
  wizard.save = addProfileStore(scene);
  wizard.censor = addCensor(scene);
  wizard.buttonSound = templates.named("buttonSound");
  wizard.buttonSoundBack = templates.named("buttonSoundBack");
  wizard.buttonSoundAlt = templates.named("buttonSoundAlt");

  for (size_t step = 0; step < kSteps.size(); ++step) {
    wizard.groups[step] = scene.add("Step");
    // The first group is hidden as well, so no step shows merely because the scene was built.
    wizard.groups[step]->setActive(false);
    kSteps[step](*wizard.groups[step], wizard);
  }
}

}  // namespace

void addCreationScene(Engine& engine) {
  engine.addScene("-Create", buildCreation);
}

}  // namespace zul
