/*
 * Supplies a texture's pixels from its recipe or from a PNG in the asset folder, and swaps in
 * downloaded pictures.
 */
#include "engine/render/texture.h"

namespace zul {

bool Texture::replace(std::string_view encoded) {
  std::optional<Image> decoded = decodeImage(encoded);
  if (!decoded) return false;
  // As a recipe, the decoded image takes precedence over any picture name, and returning a copy
  // lets it run again.
  paint_ = [image = *std::move(decoded)] { return image; };
  replaced_ = true;
  markChanged();
  return true;
}

std::optional<Image> Texture::pixels(const std::filesystem::path& assetFolder) const {
  if (paint_) return paint_();
  if (pictureName_.empty()) return {};
  return loadImage(assetFolder / "pictures" / (pictureName_ + ".png"));
}

Texture* picture(Assets& assets, std::string_view name, Sampling sampling) {
  return assets.get<Texture>(name, [&] { return Texture(std::string(name), sampling); });
}

}  // namespace zul
