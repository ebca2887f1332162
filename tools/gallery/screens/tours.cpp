/*
 * Steps a game through pages and adds a picture of each, with no reset in between, so a page
 * starts where the last one ended.
 */
#include "gallery/screens/tours.h"

namespace zul {

void tour(ContactSheet& sheet, Viewer& viewer, std::initializer_list<Page> pages) {
  for (const Page& page : pages) {
    if (page.prepare) page.prepare();
    for (const Button button : page.presses) viewer.game.press(button);
    viewer.world.run(page.wait);
    sheet.add(page.caption, viewer.shoot());
  }
}

std::function<void()> opening(Viewer& viewer, const char* scene) {
  // The viewer is held by reference and must outlive the returned function.
  return [&viewer, scene] {
    viewer.game.open(scene);
    viewer.world.run(0.1);
  };
}

}  // namespace zul
