#pragma once

#include "game/ingame/recipe_book.h"

namespace zul {

// Gives the object of a log book its pictures, skins and page sounds, and returns them as the book to draw.
RecipeBook addRecipeBook(SceneObject& log);

}  // namespace zul
