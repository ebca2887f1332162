#pragma once

#include <string>

#include "engine/core/assets.h"
#include "engine/render/image.h"

namespace zul {

struct Sampling {
  // Otherwise the edge pixels carry on.
  bool repeats = false;
  // Otherwise each pixel shows as a square.
  bool smooth = true;
  // Keeps reduced copies, for being drawn far below full size. Leave it off for pixels that change often.
  bool shrinks = true;
};

inline constexpr Sampling kTiled{.repeats = true};
inline constexpr Sampling kTiledBlocky{.repeats = true, .smooth = false};

// A recipe for pixels, which runs when they are first drawn. Texture coordinate (0, 0) is the top left. Keep textures
// in `Assets`: the renderer knows them by address.
class Texture {
 public:
  // Draws nothing until it is replaced.
  Texture() = default;
  explicit Texture(std::function<Image()> paint, Sampling sampling = {})
      : paint_(std::move(paint)), sampling_(sampling) {}
  explicit Texture(std::string pictureName, Sampling sampling = {})
      : pictureName_(std::move(pictureName)), sampling_(sampling) {}

  // Takes a downloaded PNG or JPEG. False, and no change, for anything that `decodeImage` refuses.
  bool replace(std::string_view encoded);
  // The recipe would now paint something else.
  void markChanged() { ++revision_; }

  // Runs the recipe. Nothing when there is none, or the picture's file is missing.
  std::optional<Image> pixels(const std::filesystem::path& assetFolder) const;
  // Empty unless it is a picture from the asset folder.
  const std::string& pictureName() const { return pictureName_; }
  // Made by a recipe of the game's own, not from a file or a download.
  bool painted() const { return paint_ && pictureName_.empty() && !replaced_; }
  bool downloaded() const { return replaced_; }
  Sampling sampling() const { return sampling_; }
  unsigned revision() const { return revision_; }

 private:
  std::function<Image()> paint_;
  std::string pictureName_;
  Sampling sampling_;
  unsigned revision_ = 0;
  bool replaced_ = false;
};

// "icons/eat" is the picture built from assets/pictures/gui/eat.svg. The first call for a name decides its sampling.
Texture* picture(Assets& assets, std::string_view name, Sampling sampling = {});

}  // namespace zul
