#pragma once

#include "engine/gui/skin.h"

// Scripts set the font sizes of the skins they draw with, so each scene has its own copy of each.
namespace zul {

class Engine;

// The skin of every menu, of the match and of the tutorial: all the panels, texts and icons.
Skin* menuSkin(Engine& engine);
// A style for each colour name, and one for the name followed by "Right".
Skin* chatSkin(Engine& engine);
// The menu skin with dark labels, for the pages of the log book.
Skin* bookSkin(Engine& engine);
// Their plain buttons are the book's arrows.
Skin* bookBackSkin(Engine& engine);
Skin* bookForwardSkin(Engine& engine);

Skin* gateSkin(Engine& engine);
Skin* gateAnswerSkin(Engine& engine);
Skin* loadingSkin(Engine& engine);

}  // namespace zul
