/*
 * Builds the skins that scenes draw their menus, chat and log book with. The public functions go
 * through `variant`, which asks the assets for a skin named after the look and the scene; its
 * factory builds the whole menu skin and then lets a small function change it. A style's place in
 * `customStyles` counts as well as its name, so the order in which styles are added and inserted
 * is part of the result.
 */
#include "content/skins/skins.h"

#include <array>

#include "content/models/kit/ink.h"
#include "content/skins/name_colours.h"
#include "engine/engine.h"
#include "engine/render/texture.h"

namespace zul {
namespace {

// The panel pictures are drawn at four pixels to the unit, and a third of their side is rim.
constexpr float kPanelSlice = 1.0f / 3;
// At four pixels to the unit this is 32 pixels, a third of a 96-pixel side. It has to change
// together with `kPanelSlice`, or the rim is drawn at another scale.
constexpr float kPanelBorder = 8;

struct Icon {
  const char* name;
  // Width over height; 0 stretches it.
  float aspect = 1;
};

// A name serves twice: as the picture under `icons/` and as the style's name, by which `arrowSkin`
// finds `left` and `right`.
constexpr auto kIcons = std::to_array<Icon>({
    {"eat"},           {"pickup"},       {"drop"},      {"craft"},          {"optionsTrue"}, {"optionsFalse"},
    {"chat_button"},   {"log"},          {"exit"},      {"restart"},        {"help"},        {"filterOn"},
    {"filterOff"},     {"host"},         {"heal"},      {"kids"},           {"buttonLeft"},  {"buttonRight"},
    {"bubble"},        {"page"},         {"coralred"},  {"coralorange"},    {"coralpink"},   {"completed"},
    {"notcompleted"},  {"colour"},       {"scroll", 0}, {"arrowR", 1.375f}, {"left", 1.72f}, {"right", 1.72f},
    {"dottedline", 0}, {"symbolFin", 0},
});

Style lightText(std::string name, float size, Vec2 padding = {4, 2}, Vec2 alignment = align::kCentre) {
  return {.name = std::move(name),
          .text = {rgb(kFoam), rgb(kNavy), alignment},
          .padding = padding,
          .defaultFontSize = size};
}

Style darkText(float size, Vec2 alignment) {
  return {.text = {.colour = rgb(kNavy), .alignment = alignment}, .defaultFontSize = size};
}

// Replaces only the fill, so text from `lightText` keeps its navy outline.
Style coloured(Style style, unsigned colour) {
  style.text.colour = rgb(colour);
  return style;
}

Style onPanel(Assets& assets, const std::string& panel, Style style) {
  style.picture = picture(assets, "panels/" + panel);
  style.slice = Vec2(kPanelSlice);
  style.border = kPanelBorder;
  return style;
}

Style onButton(Assets& assets, Style style) {
  style.pressedPicture = picture(assets, "panels/button_pressed");
  return onPanel(assets, "button", std::move(style));
}

Style onPicture(Assets& assets, const std::string& name, float aspect, Style style) {
  style.picture = picture(assets, name);
  style.aspect = aspect;
  return style;
}

// The border of 7.5 units is 30 pixels at four to the unit, the same 30 that the slices take from
// sides of 64 and 96.
Style scrollPart(Assets& assets, const std::string& name) {
  return {.picture = picture(assets, "panels/" + name), .slice = {30.0f / 64, 30.0f / 96}, .border = 7.5f};
}

// Scripts set font sizes by number, so these styles have fixed places; the others fill the gaps.
std::vector<std::pair<int, Style>> numberedStyles(Assets& assets) {
  return {
      {0, onPicture(assets, "icons/close_button", 1, lightText("close_button", 34))},
      {10, lightText("leftBlank", 12, {0, 0}, align::kLeft)},
      {22, lightText("textPEV", 16, {6, 2})},
      {23, lightText("textWEH", 15, {6, 0}, align::kTopLeft)},
      {24, coloured(lightText("textPEVs", 12), kSun)},
      {25, lightText("textPEVs2", 8)},
      {26, onPanel(assets, "field", lightText("textJIR", 16, {5, 1}))},
      {27, coloured(lightText("textPEVl", 50, {0, 0}), kCoral)},
  };
}

Skin makeMenuSkin(Assets& assets) {
  Skin skin{.label = lightText("", 16),
            .box = lightText("", 13),
            .button = onButton(assets, lightText("", 20)),
            .verticalScrollbar = scrollPart(assets, "scroll_bar"),
            .verticalScrollbarThumb = scrollPart(assets, "scroll_thumb"),
            .customStyles = {lightText("empty", 16), onPanel(assets, "panel", lightText("GUIPixel", 16)),
                             onButton(assets, lightText("GUIPixel2", 16))}};
  for (const auto& [name, aspect] : kIcons) {
    skin.customStyles.push_back(onPicture(assets, std::string("icons/") + name, aspect, {.name = name}));
  }
  skin.customStyles.push_back(onPanel(assets, "marked", {.name = "markedRow"}));
  skin.customStyles.push_back(onPicture(assets, "hud/marker", 1, {.name = "markedBubble"}));
  // An insertion pushes the styles behind it up by one, so the numbers must ascend: the style put
  // in at 10 stays there when 22 follows, but would move to 11 if 0 came after it. The list must
  // also be long enough already; the 37 styles before this loop are.
  for (const auto& [number, style] : numberedStyles(assets)) {
    skin.customStyles.insert(skin.customStyles.begin() + number, style);
  }
  return skin;
}

// The menu skin as `change` leaves it.
Skin* variant(Engine& engine, const std::string& name, const std::function<void(Skin&)>& change) {
  // The scene's name in the key keeps the copies of different scenes apart. The lambda refers to
  // its caller's variables, so it relies on being run before `get` returns.
  return engine.assets().get<Skin>(name + " in " + engine.sceneName(), [&] {
    Skin skin = makeMenuSkin(engine.assets());
    // `menuSkin` passes an empty function, and calling that would throw.
    if (change) change(skin);
    return skin;
  });
}

Skin* arrowSkin(Engine& engine, const std::string& arrow) {
  // The arrow has to be the name of a custom style, as the result is dereferenced at once.
  return variant(engine, arrow, [&](Skin& skin) { skin.button = *skin.find(arrow); });
}

}  // namespace

Skin* menuSkin(Engine& engine) {
  return variant(engine, "menu", {});
}

Skin* chatSkin(Engine& engine) {
  return variant(engine, "chat", [](Skin& skin) {
    // A line whose sender named no known colour is drawn in the label style.
    skin.label = skin.box = lightText("", 16, {2, 0}, align::kLeft);
    // Twelve colours on two sides give 24 styles, the left-aligned dozen first: `red`, and later
    // `redRight`. The label must be set before this, since the styles start as copies of it and so
    // get its size and padding.
    skin.customStyles.clear();
    for (const auto& [suffix, alignment] : {std::pair("", align::kLeft), std::pair("Right", align::kRight)}) {
      for (const auto& [name, colour, outline] : kNameColours) {
        Style& style = skin.customStyles.emplace_back(skin.label);
        style.name = std::string(name) + suffix;
        style.text = {rgb(colour), rgb(outline), alignment};
      }
    }
  });
}

Skin* bookSkin(Engine& engine) {
  return variant(engine, "book", [](Skin& skin) { skin.label = darkText(11, align::kLeft); });
}

Skin* bookBackSkin(Engine& engine) {
  return arrowSkin(engine, "left");
}

Skin* bookForwardSkin(Engine& engine) {
  return arrowSkin(engine, "right");
}

// The style put in at 8 moves the menu's styles behind it up by one: `leftBlank` is number 11
// here, not 10. `question` goes at the end, where it moves nothing.
Skin* gateSkin(Engine& engine) {
  return variant(engine, "gate", [&](Skin& skin) {
    skin.label = onPanel(engine.assets(), "panel", coloured(lightText("", 25), kSun));
    // The gate sizes its text as style number 8, and a search by name finds the first.
    skin.customStyles.insert(skin.customStyles.begin() + 8, lightText("textPEV", 16, {0, 0}, align::kTopLeft));
    skin.customStyles.push_back(coloured(lightText("question", 22), kSun));
  });
}

Skin* gateAnswerSkin(Engine& engine) {
  return variant(engine, "gate answers", [&](Skin& skin) {
    skin.label = onPicture(engine.assets(), "bubbles/choice", 1, coloured(lightText("", 14, {0, 0}), kSun));
    skin.customStyles.push_back(onPanel(engine.assets(), "panel", coloured(lightText("key", 14, {0, 0}), kSun)));
  });
}

Skin* loadingSkin(Engine& engine) {
  return variant(engine, "loading", [&](Skin& skin) {
    skin.label = darkText(16, align::kCentre);
    skin.label.padding = {6, 0};
    skin.box = onPanel(engine.assets(), "panel", lightText("", 18, {8, 6}));
    // Drops the button panel and the pressed picture that `makeMenuSkin` set.
    skin.button = {};
  });
}

}  // namespace zul
