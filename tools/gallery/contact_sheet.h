#pragma once

#include <string>
#include <vector>

#include "gallery/studio.h"

namespace zul {

// A grid of captioned pictures of one size, saved as build/gallery/<name>.png.
class ContactSheet {
 public:
  ContactSheet(std::string name, int columns, glm::ivec2 cellSize)
      : studio(cellSize), name_(std::move(name)), columns_(columns) {}

  // A portrait of what `build` puts on an empty object. The caption gains its triangle count.
  void add(const std::string& caption, const std::function<void(SceneObject&)>& build, const Viewpoint& viewpoint = {});
  // Any picture of the cell's size, such as `studio.shoot()`.
  void add(std::string caption, Image picture);
  void save() const;
  glm::ivec2 cellSize() const { return studio.engine.devices().screenSize; }

  Studio studio;

 private:
  struct Cell {
    std::string caption;
    Image picture;
  };

  std::string name_;
  int columns_;
  std::vector<Cell> cells_;
};

// Writes build/gallery/<name>.png and prints its path.
void saveToGallery(const Image& picture, const std::string& name);

}  // namespace zul
