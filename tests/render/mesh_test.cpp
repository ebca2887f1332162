#include <GLES3/gl3.h>

#include "engine/core/text.h"
#include "engine/render/lighting.h"
#include "engine/render/lights.h"
#include "engine/render/text_mesh.h"
#include "render/stage.h"

namespace zul {
namespace {

using Meshes = Stage;

// A square of side 2 that faces -z, with the texture upright on it.
MeshData card() {
  MeshData data{.indices = {0, 1, 2, 0, 2, 3}};
  for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    data.vertices.push_back({{uv.x * 2 - 1, 1 - uv.y * 2, 0}, -kForward, uv});
  }
  return data;
}

// On a driver that draws on the processor, the extra samples at a slant cost more than the rest of the frame.
constexpr GLenum kMostSamplesAtASlant = 0x84FE;

TEST_F(Meshes, OnlyACardFiltersATiledFloorAtASlantAndThenAtTheHighestLevel) {
  const Mesh mesh{card};
  Texture floor([] { return paintImage(4, 4, [](Vec2 uv) { return uv.x < 0.5f ? kRed : kGreen; }); }, kTiled);
  addMesh(&mesh, {0, 0, 1}, keep({.texture = &floor, .glow = 1}));
  const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const bool onTheProcessor = contains(renderer, "llvmpipe") || contains(renderer, "softpipe");
  for (const auto& [level, samples] :
       {std::pair(Graphics::kQualityLevels - 2, 1.0f), {Graphics::kQualityLevels - 1, 4.0f}}) {
    graphics.qualityLevel = level;
    shoot();
    GLfloat taken = 0;
    glActiveTexture(GL_TEXTURE0);
    glGetTexParameterfv(GL_TEXTURE_2D, kMostSamplesAtASlant, &taken);
    EXPECT_EQ(taken, onTheProcessor ? 1 : samples) << "at level " << level;
  }
}

// From just above a floor of stripes that run away from the eye. Far off, a pixel's footprint on the floor is many
// times longer than it is wide, and a single sample takes the reduced copy in which the stripes have merged.
TEST_F(Meshes, UltraKeepsAFloorSharpAtASlantOnAnyDriver) {
  const Mesh mesh{card};
  Texture stripes(
      [] { return paintImage(16, 16, [](Vec2 uv) { return std::fmod(uv.x * 2, 1.0f) < 0.5f ? kWhite : kBlack; }); },
      kTiled);
  MeshRenderer& floor =
      addMesh(&mesh, {0, -1, 30}, keep({.texture = &stripes, .tiling = {20, 30}, .glow = 1}), {20, 30, 1});
  floor.object().setRotation(fromEuler({90, 0, 0}));
  // The mean change of brightness between neighbouring pixels, along the row that shows the floor 8 away.
  const auto contrast = [&](int level) {
    graphics.qualityLevel = level;
    const Image picture = shoot();
    const int row = static_cast<int>((1 + 1.0f / 8) * kSide / 2);
    float change = 0;
    for (int x = 1; x < kSide; ++x) {
      change += std::abs(brightness(picture.at(x, row)) - brightness(picture.at(x - 1, row)));
    }
    return change / (kSide - 1);
  };
  const float high = contrast(Graphics::kQualityLevels - 2);
  const float ultra = contrast(Graphics::kQualityLevels - 1);
  EXPECT_GT(ultra, high * 1.5f + 0.02f) << "High " << high << ", Ultra " << ultra;
}

TEST_F(Meshes, XIsRightAndYIsUpAlsoThroughAMirroredCameraThatLooksBack) {
  for (const float z : {4.0f, -4.0f}) {
    camera.mirrored = z < 0;
    camera.object().lookAt({0, 0, z});
    addBox({2, 0, z}, unlit(kRed));
    addBox({0, 2, z}, unlit(kGreen));
    const Image image = shoot();
    EXPECT_TRUE(looksLike(at(image, 0.5f, 0), kRed));
    EXPECT_TRUE(looksLike(at(image, 0, 0.5f), kGreen));
    EXPECT_TRUE(looksLike(at(image, -0.5f, 0), kBlack));
  }
}

TEST_F(Meshes, OnlyTheFrontShowsHoweverItIsMirrored) {
  const Mesh mesh{card};
  Material* material = unlit(kRed);
  SceneObject& object = addMesh(&mesh, {0, 0, 2}, material).object();
  for (int mirrors = 0; mirrors < 4; ++mirrors) {
    camera.mirrored = mirrors & 1;
    object.setLocalScale({mirrors & 2 ? -1 : 1, 1, 1});
    EXPECT_TRUE(looksLike(seen(), kRed)) << mirrors;
  }
  object.setRotation(fromEuler({0, 180, 0}));
  EXPECT_TRUE(looksLike(seen(), kBlack));
  material->twoSided = true;
  EXPECT_TRUE(looksLike(seen(), kRed));
}

TEST_F(Meshes, ATextureStandsUprightScrollsAndCanBeCutOutOrReplaced) {
  const Mesh mesh{card};
  const auto corner = [](Vec2 uv) { return uv.x < 0.5f && uv.y < 0.5f ? kRed : Colour(0); };
  Texture texture([&] { return paintImage(2, 2, corner); }, kTiledBlocky);
  Material* material = keep({.texture = &texture, .blend = Blend::CutOut, .glow = 1});
  addMesh(&mesh, {0, 0, 1}, material);
  camera.background = kBlue;
  EXPECT_TRUE(looksLike(seen(-0.5f, 0.5f), kRed));
  EXPECT_TRUE(looksLike(seen(0.5f, 0.5f), kBlue));
  material->offset.x = 0.5f;
  EXPECT_TRUE(looksLike(seen(0.5f, 0.5f), kRed));
  ASSERT_TRUE(texture.replace(encodePng(paintImage(3, 5, [](Vec2) { return kGreen; }))));
  EXPECT_TRUE(looksLike(seen(), kGreen));
}

// Each texture fills the screen with one colour, and is kept in whichever form suits it.
TEST_F(Meshes, TexturesShowTheirColoursHoweverTheyAreKept) {
  const Mesh mesh{card};
  Material* material = keep({.blend = Blend::Transparent, .glow = 1});
  addMesh(&mesh, {0, 0, 1}, material);
  camera.background = kBlack;
  struct Case {
    const char* kind;
    Colour colour;
    bool downloaded;
    // Of each pixel, and of their mean, which only compressed blocks can miss, by the lowest of 16 bits.
    float error;
    float meanError = 0.006f;
  };
  // The renderer knows textures by address, so none may take the place of another.
  std::deque<Texture> textures;
  for (const auto& [kind, colour, downloaded, error, meanError] : {
           Case{"grey", Colour(0.3f), false, 1.5f / 255},
           Case{"see-through grey", {0.6f, 0.6f, 0.6f, 0.5f}, false, 1.5f / 255},
           Case{"painted colour", {0.8f, 0.4f, 0.1f, 1}, false, 1.0f / 31, 1.0f / 31},
           Case{"downloaded colour", {0.8f, 0.4f, 0.1f, 1}, true, 1.5f / 255},
       }) {
    const auto paint = [colour] { return paintImage(8, 8, [&](Vec2) { return colour; }); };
    material->texture = &textures.emplace_back(paint, kTiledBlocky);
    if (downloaded) {
      ASSERT_TRUE(textures.back().replace(encodePng(paint())));
    }
    const Image image = shoot();
    const Vec3 expected = Vec3(colour) * colour.a;
    Vec3 sum(0);
    for (int i = 0; i < image.width * image.height; ++i) {
      const Vec3 pixel(image.at(i % image.width, i / image.width));
      sum += pixel;
      const Vec3 off = glm::abs(pixel - expected);
      ASSERT_LE(std::max({off.r, off.g, off.b}), error) << kind << " at " << i;
    }
    EXPECT_LT(glm::distance(sum / static_cast<float>(image.width * image.height), expected), meanError) << kind;
  }
}

TEST_F(Meshes, EachPartTakesItsOwnMaterialAndTheLastServesTheRest) {
  const auto threeBoxes = [] {
    Shape shape = box(Vec3(1)).move({-2, 0, 0});
    return shape.nextMaterial().add(box(Vec3(1))).nextMaterial().add(box(Vec3(1)).move({2, 0, 0}));
  };
  addMesh(modelMesh(engine.assets(), "three", threeBoxes), {0, 0, 4}, unlit(kRed)).materials.push_back(unlit(kGreen));
  const Image image = shoot();
  EXPECT_TRUE(looksLike(at(image, -0.5f, 0), kRed));
  EXPECT_TRUE(looksLike(at(image, 0, 0), kGreen));
  EXPECT_TRUE(looksLike(at(image, 0.5f, 0), kGreen));
}

TEST_F(Meshes, SeeThroughThingsBlendFromBackToFrontAndHideBehindSolidOnes) {
  addBox({0, 0, 3}, unlit({1, 0, 0, 0.5f}, Blend::Transparent));
  addBox({0, 0, 5}, unlit({0, 1, 0, 0.5f}, Blend::Transparent));
  addBox({0, 0, 7}, unlit(kBlue));
  addBox({0, 0, 9}, unlit(kWhite, Blend::Additive));
  EXPECT_TRUE(looksLike(seen(), {0.5f, 0.25f, 0.25f, 1}));
  addBox({0, 0, 1.5f}, unlit({0, 0, 1, 0.5f}, Blend::Additive));
  EXPECT_TRUE(looksLike(seen(), {0.5f, 0.25f, 0.75f, 1}));
}

TEST_F(Meshes, SwayFollowsTheAnimation) {
  const auto swinging = [] { return box(Vec3(1)).sway([](Vec3) { return Swing{{2, 0, 0}}; }); };
  auto& animation = add<Animation>();
  animation.clips = {{.name = "swim", .length = 4}};
  animation.play();
  addMesh(modelMesh(engine.assets(), "swing", swinging), {0, 0, 4}, unlit(kRed)).animation = animation;
  run(1);
  EXPECT_TRUE(looksLike(seen(0.5f, 0), kRed));
  run(2);
  EXPECT_TRUE(looksLike(seen(-0.5f, 0), kRed));
}

TEST_F(Meshes, FogThickensWithDistanceAndEndsInTheBackgroundAtTheFarClip) {
  camera.background = graphics.fogColour = kBlue;
  graphics.fogDensity = 0.02f;
  SceneObject& wall = addBox({}, unlit(kRed), {20, 20, 0.01f}).object();
  struct Case {
    float distance, farClip, showing;
  };
  for (const auto& [distance, farClip, showing] : {Case{5, 180, 0.99f}, {50, 180, 0.36f}, {49.5f, 50, 0}}) {
    wall.setPosition({0, 0, distance});
    camera.farClip = farClip;
    EXPECT_TRUE(looksLike(seen(), glm::mix(kBlue, kRed, showing))) << distance;
  }
}

TEST_F(Meshes, LookAlikesShareADrawCallAndWhatCannotBeSeenCostsNothing) {
  graphics.fogDensity = 0.05f;
  for (int i = 0; i < 20; ++i) addBox({i - 10, 0, 20}, unlit(i % 2 ? kRed : kGreen));
  shoot();
  const FrameStats visible = window->stats();
  EXPECT_EQ(visible.drawCalls, 2);
  EXPECT_EQ(visible.triangles, 20 * 12 + 1);

  addBox({0, 0, -5}, nullptr);
  addBox({30, 0, 20}, nullptr);
  addBox({0, 0, 60}, nullptr, Vec3(5));
  addBox({0, 0, 20}, nullptr, Vec3(0.05f));
  addBox({0, 0, 5}, nullptr).setEnabled(false);
  addBox({0, 0, 5}, nullptr).object().setActive(false);
  shoot();
  EXPECT_EQ(window->stats().triangles, visible.triangles);

  // Its centre is off the screen, but its end is not.
  addBox({20, 2.5f, 5}, unlit(kBlue), {40, 1, 1});
  EXPECT_GT(seen(0.5f, 0.5f).b, 0.9f);
}

TEST_F(Meshes, SolidThingsBeforeWhatTheCameraKeepsInSightThinOutRoundItAndNowhereElse) {
  struct Case {
    const char* name;
    bool kept;
    bool castsShadow;
    // The wall is what the player is about to take.
    bool whole;
    // The share of the kept thing's pixels that show.
    float leastShown;
    float mostShown;
  };
  const Case cases[] = {
      {"a wall in the way", true, true, false, 0.4f, 0.9f},
      {"nothing kept in sight", false, true, false, 0, 0},
      {"a floor, which casts no shadow", true, false, false, 0, 0},
      // Over the kept thing's middle it thins out all the same: both must be seen.
      {"what the player is about to take, in front", true, true, true, 0.4f, 0.9f},
  };
  MeshRenderer& kept = addBox({0, 0, 10}, unlit(kGreen), Vec3(3));
  MeshRenderer& wall = addBox({0, 0, 5}, unlit(kRed), {6, 6, 0.5f});
  camera.sightRadius = 2;
  const auto isGreen = [](Colour colour) { return colour.g > 0.5f && colour.r < 0.5f; };
  const auto isRed = [](Colour colour) { return colour.r > 0.5f; };
  wall.object().setActive(false);
  const int whole = countPixels(shoot(), isGreen);
  wall.object().setActive(true);
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    camera.keptInSight = test.kept ? Ref<SceneObject>(kept.object()) : Ref<SceneObject>();
    wall.castsShadow = test.castsShadow;
    camera.keptWhole = test.whole ? Ref<SceneObject>(wall.object()) : Ref<SceneObject>();
    const Image picture = shoot();
    const float shown = static_cast<float>(countPixels(picture, isGreen)) / static_cast<float>(whole);
    EXPECT_GE(shown, test.leastShown);
    EXPECT_LE(shown, test.mostShown);
    // Away from the line of sight the wall stays whole.
    EXPECT_TRUE(isRed(at(picture, 0.5f, 0.5f)) && isRed(at(picture, -0.3f, 0.3f)));
  }
}

// What the player is about to take stays whole where it stands in the thinned cone beside the kept thing's middle, so
// it is seen, and not where it stands over that middle.
TEST_F(Meshes, WhatThePlayerIsAboutToTakeThinsOutOnlyOverTheMiddleOfWhatTheCameraKeepsInSight) {
  MeshRenderer& kept = addBox({0, 0, 10}, unlit(kGreen), Vec3(3));
  MeshRenderer& beside = addBox({1, 0, 5}, unlit(kRed), {1, 1, 0.5f});
  camera.sightRadius = 2;
  const auto isRed = [](Colour colour) { return colour.r > 0.5f; };
  const int whole = countPixels(shoot(), isRed);
  ASSERT_GT(whole, 100);
  camera.keptInSight = Ref<SceneObject>(kept.object());
  ASSERT_LT(countPixels(shoot(), isRed), whole * 9 / 10) << "it should stand in the thinned cone";
  camera.keptWhole = Ref<SceneObject>(beside.object());
  EXPECT_EQ(countPixels(shoot(), isRed), whole) << "beside the middle";
  beside.object().setPosition({0, 0, 5});
  const int over = countPixels(shoot(), isRed);
  camera.keptWhole = nullptr;
  EXPECT_EQ(countPixels(shoot(), isRed), over) << "over the middle it thins out as anything else";
}

// A long thing seen aslant, like a creature caught in a turn: its middle is at z = 3, its far end at 4.4. One post
// stands before the far end, beyond the middle; another beside it, as far off, stands clear of it.
TEST_F(Meshes, WhatStandsBeforeTheFarPartOfWhatTheCameraKeepsInSightThinsOutAndWhatStandsBesideItDoesNot) {
  SceneObject* kept = nullptr;
  const Material* green = unlit(kGreen);
  engine.scene().build([&] {
    kept = &engine.scene().add("Kept", {0, 0, 3});
    for (const Vec3& end : {Vec3(-0.8f, 0, -1.4f), Vec3(0.8f, 0, 1.4f)}) {
      auto& part = kept->addChild("part", end).add<MeshRenderer>();
      part.mesh = modelMesh(engine.assets(), "box", [] { return box(Vec3(1)); });
      part.setMaterial(green);
    }
  });
  MeshRenderer& before = addBox({0.65f, 0, 3.6f}, unlit(kRed), {0.4f, 8, 0.1f});
  addBox({-2.5f, 0, 3.6f}, unlit(kBlue), {0.4f, 8, 0.1f});
  camera.sightRadius = 4;
  const auto isGreen = [](Colour colour) { return colour.g > 0.5f && colour.r < 0.5f; };
  const auto isBlue = [](Colour colour) { return colour.b > 0.5f; };
  const auto count = [&](bool keeping, auto test) {
    camera.keptInSight = keeping ? Ref<SceneObject>(*kept) : Ref<SceneObject>();
    return countPixels(shoot(), test);
  };
  before.object().setActive(false);
  const int whole = count(true, isGreen);
  before.object().setActive(true);
  const int hidden = whole - count(false, isGreen);
  ASSERT_GT(hidden, 50) << "the post should stand before the far end";
  EXPECT_GE(static_cast<float>(count(true, isGreen) - (whole - hidden)) / static_cast<float>(hidden), 0.5f)
      << "of the far end that the whole post hides, this share should show through the thinned one";
  EXPECT_EQ(count(true, isBlue), count(false, isBlue));
}

// Whatever thins out before a label still covers a share of its pixels, and text with holes in it cannot be read.
TEST_F(Meshes, TheLabelOfWhatTheCameraKeepsInSightShowsWholeThroughWhatThinsOutBeforeIt) {
  MeshRenderer& kept = addBox({0, 0, 10}, unlit(kGreen));
  TextMesh* own = nullptr;
  engine.scene().build([&] { own = &kept.object().addChild("label", {0, 1.6f, 0}).add<TextMesh>(); });
  // Another's, off the line of sight, behind a part of the wall that stays whole.
  TextMesh& other = add<TextMesh>({-5, 0, 10});
  for (TextMesh* label : {own, &other}) {
    label->text = "M";
    label->material = unlit(kRed);
    label->lineHeight = 2;
  }
  MeshRenderer& wall = addBox({0, 0, 5}, unlit(kBlue), {8, 6, 0.5f});
  camera.sightRadius = 4;
  camera.keptInSight = Ref<SceneObject>(kept.object());
  // Red pixels on the right of x = -0.15 and on the left of it.
  const auto redPixels = [&] {
    const Image picture = shoot();
    std::pair<int, int> counts;
    for (int i = 0; i < kSide * kSide; ++i) {
      if (picture.at(i % kSide, i / kSide).r < 0.5f) continue;
      ++(i % kSide > kSide * 0.425f ? counts.first : counts.second);
    }
    return counts;
  };
  wall.object().setActive(false);
  const auto [ownWhole, otherWhole] = redPixels();
  wall.object().setActive(true);
  const auto [ownShown, otherShown] = redPixels();
  ASSERT_GT(ownWhole, 20);
  ASSERT_GT(otherWhole, 20);
  EXPECT_EQ(ownShown, ownWhole);
  EXPECT_EQ(otherShown, 0);
}

TEST_F(Meshes, AThinnedSurfaceWithoutAPictureTakesNoProgramOfItsOwnAndKeepsItsColourExactly) {
  const Texture picture([] { return paintImage(2, 2, [](Vec2) { return kWhite; }); });
  const Material* pictured = keep({.colour = kRed, .texture = &picture});
  const Material* plain = keep({.colour = kRed});
  MeshRenderer& kept = addBox({0, 0, 10}, unlit(kGreen), Vec3(3));
  MeshRenderer& wall = addBox({0, 0, 5}, pictured, {6, 6, 0.5f});
  camera.sightRadius = 2;
  camera.keptInSight = Ref<SceneObject>(kept.object());
  shoot();
  const int programs = window->stats().shaderPrograms;

  wall.setMaterial(plain);
  const Colour thinned = at(shoot(), -0.3f, 0.3f);
  EXPECT_EQ(window->stats().shaderPrograms, programs);
  camera.keptInSight = {};
  const Colour whole = at(shoot(), -0.3f, 0.3f);
  EXPECT_TRUE(thinned == whole) << "it is " << thinned.r << " where it was " << whole.r;
}

TEST_F(Meshes, DistantMeshesKeepTheirOutlineWithFewerTriangles) {
  addMesh(modelMesh(engine.assets(), "ball", [] { return ball(1, 48); }), {0, 0, 12}, unlit(kRed));
  graphics.qualityLevel = 3;
  const auto covered = [&] { return countPixels(shoot(), [](Colour pixel) { return pixel.r > 0.5f; }); };
  const int fullPixels = covered();
  const int fullTriangles = window->stats().triangles;
  graphics.qualityLevel = 1;
  EXPECT_NEAR(covered(), fullPixels, fullPixels * 0.2);
  EXPECT_LT(window->stats().triangles, fullTriangles / 3);
}

// Looks down from 10 above a grey floor. The sun comes from -x, at 45 degrees.
struct Light : Stage {
  Light() {
    camera.object().setPose({{0, 10, 0}, fromEuler({90, 0, 0})});
    sun.object().lookAt({1, -1, 0});
    addBox({0, -0.5f, 0}, keep({.colour = Colour(0.5f), .gloss = 0, .rim = 0}), {40, 1, 40}).castsShadow = false;
  }

  Sun& sun = add<Sun>();
};

TEST_F(Light, ShadowsFallAwayFromTheSunOnlyWhileSwitchedOnEvenFromOffTheScreen) {
  addBox({-7, 12, 0}, nullptr, Vec3(2));
  for (graphics.qualityLevel = 0; graphics.qualityLevel < Graphics::kQualityLevels; ++graphics.qualityLevel) {
    sun.shadows = false;
    const Image open = shoot();
    sun.shadows = true;
    const Image shaded = shoot();
    EXPECT_LT(brightness(at(shaded, 0.5f, 0)), brightness(at(open, 0.5f, 0)) - 0.08f) << graphics.qualityLevel;
    EXPECT_TRUE(looksLike(at(shaded, -0.5f, 0), at(open, -0.5f, 0))) << graphics.qualityLevel;
  }
}

// Low over the floor, so that a texel of the shadow map spans a few pixels: Ultra's finer map alone would make the
// edge steeper than High's, and its filter has to more than make up for that.
TEST_F(Light, UltraShadowEdgesFadeMoreEvenlyThanHighOnes) {
  // Its shadow begins at x = -1 and runs on towards +x.
  addBox({-11, 12, 0}, nullptr, Vec3(2));
  // Pale, for a deep shadow in which one step of brightness is a small share; white would clip in the sun.
  addBox({-1, -0.49f, 0}, keep({.colour = Colour(0.8f), .gloss = 0, .rim = 0}), {4, 1, 4}).castsShadow = false;
  sun.shadows = true;
  camera.object().setPose({{-1, 0.6f, 0}, fromEuler({90, 0, 0})});
  // The largest change of brightness between neighbouring pixels across the edge, as a share of the shadow's depth.
  const auto steepestStep = [&](int level) {
    graphics.qualityLevel = level;
    const Image picture = shoot();
    const float depth = brightness(at(picture, -0.9f, 0)) - brightness(at(picture, 0.9f, 0));
    EXPECT_GT(depth, 0.08f) << level;
    float steepest = 0;
    for (int x = 1; x < kSide; ++x) {
      const float step = brightness(picture.at(x - 1, kSide / 2)) - brightness(picture.at(x, kSide / 2));
      steepest = std::max(steepest, std::abs(step));
    }
    return steepest / depth;
  };
  const float high = steepestStep(Graphics::kQualityLevels - 2);
  const float ultra = steepestStep(Graphics::kQualityLevels - 1);
  EXPECT_LT(ultra, high * 0.85f) << "High " << high << ", Ultra " << ultra;
}

TEST_F(Light, DimAmbientLightMakesANightThatIsDarkButNotBlack) {
  const float day = brightness(seen());
  graphics.ambientLight = Colour(0.15f);
  const float night = brightness(seen());
  EXPECT_LT(night, day * 0.6f);
  EXPECT_GT(night, day * 0.2f);
}

TEST_F(Light, WhatShowsItsOwnColoursTakesNoProjectedLightAndNoProgramOfItsOwn) {
  const Texture stripes([] { return paintImage(2, 1, [](Vec2 uv) { return uv.x < 0.5f ? kRed : kBlack; }); },
                        kTiledBlocky);
  auto& projector = add<Projector>({0, 5, 0});
  projector.material = keep({.colour = {1, 1, 1, 0.25f}, .texture = &stripes});
  projector.size = 20;
  shoot();
  const int programs = window->stats().shaderPrograms;

  addBox({5, 0.5f, 0}, unlit(kBlue));
  const Colour lit = seen(0.5f, 0);
  EXPECT_EQ(window->stats().shaderPrograms, programs);
  projector.object().setPosition({0, -5, 0});
  const Colour unlitByIt = seen(0.5f, 0);
  EXPECT_TRUE(lit == unlitByIt) << "it is " << lit.r << ", " << lit.g << ", " << lit.b << " where it was "
                                << unlitByIt.r << ", " << unlitByIt.g << ", " << unlitByIt.b;
}

TEST_F(Light, TheProjectorLightsWhatLiesBelowIt) {
  const Colour plain = seen(0.5f, 0);
  const Texture stripes([] { return paintImage(2, 1, [](Vec2 uv) { return uv.x < 0.5f ? kRed : kBlack; }); },
                        kTiledBlocky);
  auto& projector = add<Projector>({0, 5, 0});
  projector.material = keep({.colour = {1, 1, 1, 0.25f}, .texture = &stripes});
  projector.size = 20;
  EXPECT_TRUE(looksLike(seen(0.5f, 0), plain + kRed * 0.25f));
  EXPECT_TRUE(looksLike(seen(-0.5f, 0), plain));
  projector.object().setPosition({0, -5, 0});
  EXPECT_TRUE(looksLike(seen(0.5f, 0), plain));
}

}  // namespace
}  // namespace zul
