#pragma once

#include <string_view>
#include <vector>

// Every sound is synthesised, during the build, from a recipe.
namespace zul::synth {

class Track;

struct Recipe {
  std::string_view name;
  // Seconds.
  float length = 0;
  // The level of its loudest tenth of a second, in decibels relative to full scale.
  float loudness = 0;
  void (*compose)(Track&) = nullptr;
  bool loops = false;
  // A stereo sound cannot come from a place in the world.
  bool stereo = false;
};

std::vector<Recipe> interfaceRecipes();
std::vector<Recipe> creatureRecipes();
std::vector<Recipe> worldRecipes();
std::vector<Recipe> musicRecipes();

inline std::vector<Recipe> allRecipes() {
  std::vector<Recipe> all;
  for (const auto& group : {interfaceRecipes(), creatureRecipes(), worldRecipes(), musicRecipes()}) {
    all.insert(all.end(), group.begin(), group.end());
  }
  return all;
}

}  // namespace zul::synth
