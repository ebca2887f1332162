/*
 * Draws the menu and chat skins in a single picture, through a script staged in a studio with no
 * models. The styles are read from the skins on each GUI pass, so a new style shows up without a
 * change here.
 */
#include "content/skins/skins.h"

#include "engine/gui/gui.h"
#include "gallery/contact_sheet.h"

namespace zul::sheets {
namespace {

// Every style of the menu skin, beside a scrolling chat and a text field.
struct Sampler : Script {
  Vec2 scroll{0, 60};
  std::string typed = "typing";

  void onGui(Gui& gui) override {
    const Skin* skin = menuSkin(engine());
    gui.setSkin(skin);
    int cell = 0;
    for (const Style& style : skin->customStyles) {
      // Eight cells to a row: cell 10 is column 2 of row 1, with its corner at (220, 118).
      const Vec2 corner = Vec2(cell % 8, cell / 8) * Vec2(110, 118);
      // Styles without a visible text outline show their box with no name in it.
      const bool lettered = style.text.outline.a > 0;
      gui.label({corner.x + 5, corner.y + 5, 100, 100}, lettered ? style.name : "", style.name);
      ++cell;
    }
    std::vector<TextRow> rows;
    for (const Style& style : chatSkin(engine())->customStyles) {
      rows.push_back({"A line of chat in " + style.name, style.name, style.name.ends_with("Right")});
    }
    gui.scrollRows({900, 5, 370, 620}, scroll, rows, *chatSkin(engine()), 370);
    gui.focus("field");
    gui.textField("field", {900, 640, 370, 70}, typed, 20, "textJIR");
  }
};

}  // namespace

void skins() {
  Studio studio({1280, 720});
  studio.stage([](SceneObject& stage) { stage.add<Sampler>(); });
  saveToGallery(studio.shoot(), "skins");
}

}  // namespace zul::sheets
