#pragma once

#include <compare>
#include <filesystem>
#include <map>
#include <string_view>

#include "engine/render/gl/gl_object.h"

namespace zul {

// The texture units that the shaders read.
enum TextureUnit { kPictureUnit, kProjectedUnit, kShadowUnit };

// One build of a pair of shaders. What a variant leaves out costs nothing per pixel.
struct ShaderVariant {
  std::string_view vertex;
  std::string_view fragment;
  bool textured = false;
  bool cutOut = false;
  bool projected = false;
  bool caster = false;
  // Thins out in front of what the camera keeps in sight.
  bool thinned = false;
  // Two samples of the picture along a slant, for a driver that takes none of its own.
  bool slanted = false;
  int shadowTaps = 0;

  auto operator<=>(const ShaderVariant&) const = default;
};

// Compiles each variant when it is first used.
class Shaders {
 public:
  explicit Shaders(std::filesystem::path folder) : folder_(std::move(folder)) {}
  Shaders(const Shaders&) = delete;
  Shaders& operator=(const Shaders&) = delete;
  ~Shaders();

  // Throws when a file is missing or the driver refuses it.
  void use(const ShaderVariant& variant);
  // The place of a uniform in the variant in use.
  GLint uniform(const char* name) const { return glGetUniformLocation(current_, name); }
  int count() const { return static_cast<int>(programs_.size()); }

 private:
  GLuint build(const ShaderVariant& variant) const;
  std::string read(std::string_view file) const;

  std::filesystem::path folder_;
  std::map<ShaderVariant, GLuint> programs_;
  GLuint current_ = 0;
};

}  // namespace zul
