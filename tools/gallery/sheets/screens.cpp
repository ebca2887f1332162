#include "gallery/screens/tours.h"

namespace zul::sheets {

// Every screen and page at 16:9, and again at the narrowest and the widest shape that the game is laid out for.
void screens() {
  constexpr int kHeight = 360;
  for (const auto& [name, width] : {std::pair{"screens", 640}, {"screens_3x2", 540}, {"screens_20x9", 800}}) {
    ContactSheet sheet(name, 6, {width, kHeight});
    for (const auto addPages : {tourFirstScreens, tourMenus, tourTutorial, tourLobby, tourMatch}) addPages(sheet);
    sheet.save();
  }
}

}  // namespace zul::sheets
