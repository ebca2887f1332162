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
  // The level of its loudest tenth of a second, in decibels below full scale.
  float loudness = 0;
  void (*compose)(Track&) = nullptr;
  bool loops = false;
};

std::vector<Recipe> allRecipes();

}  // namespace zul::synth
