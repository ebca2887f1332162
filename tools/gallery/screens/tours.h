#pragma once

#include "gallery/contact_sheet.h"
#include "gallery/viewer.h"

namespace zul {

// One picture of a tour, and the way to it from the one before.
struct Page {
  const char* caption;
  // Runs before the presses.
  std::function<void()> prepare;
  std::vector<Button> presses;
  // Seconds from the last press to the picture.
  double wait = 0.2;
};

void tour(ContactSheet& sheet, Viewer& viewer, std::initializer_list<Page> pages);
// To prepare a page with.
std::function<void()> opening(Viewer& viewer, const char* scene);

// Each adds every page of its part of the game, in the size of the sheet's cells.
void tourFirstScreens(ContactSheet& sheet);
void tourMenus(ContactSheet& sheet);
void tourTutorial(ContactSheet& sheet);
void tourLobby(ContactSheet& sheet);
void tourMatch(ContactSheet& sheet);

}  // namespace zul
