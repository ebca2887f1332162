/*
 * Hands out clips by name and attaches them to objects as sources. `sound` looks the name up among
 * the synthesiser's recipes, from which it takes the length and the looping but does not run the
 * composer. `addSound` builds on that, and the positional variant and the click templates build on
 * `addSound`.
 */
#include "content/sounds/sounds.h"

#include <algorithm>

#include "content/sounds/synth/recipes.h"
#include "engine/engine.h"

namespace zul {
namespace {

// The click itself rings out after its object is gone.
class Click : public Script {
 public:
  void onFirstFrame() override { object().destroy(); }
};

synth::Recipe recipeNamed(std::string_view name) {
  const std::vector<synth::Recipe> recipes = synth::allRecipes();
  const auto found = std::ranges::find(recipes, name, &synth::Recipe::name);
  if (found == recipes.end()) fail("there is no sound named " + std::string(name));
  // A copy, because the list it was found in ends with this function.
  return *found;
}

}  // namespace

const Clip* sound(Assets& assets, std::string_view name) {
  return assets.get<Clip>(name, [&] {
    const synth::Recipe recipe = recipeNamed(name);
    return Clip{std::string(name), recipe.length, recipe.loops};
  });
}

AudioSource& addSound(SceneObject& object, std::string_view name) {
  auto& source = object.add<AudioSource>();
  source.clip = sound(object.engine().assets(), name);
  source.loops = source.clip->seamless;
  return source;
}

AudioSource& addPositionalSound(SceneObject& object, std::string_view name) {
  AudioSource& source = addSound(object, name);
  source.positional = true;
  return source;
}

void addSoundTemplates(Engine& engine) {
  for (const char* name : {"buttonSound", "buttonSoundBack", "buttonSoundAlt"}) {
    // The name is captured by value, as the loop variable is gone when a template is used later.
    engine.templates().add(name, [name](SceneObject& click) {
      addSound(click, name).playsAtOnce = true;
      click.add<Click>();
    });
  }
}

}  // namespace zul
