#pragma once

namespace zul {

class pauseMenu;
class Scene;

// Gives the hub its chat, with the censor and the frame counter, and its log book.
void addMatchInterface(Scene& scene, pauseMenu& hub);

}  // namespace zul
