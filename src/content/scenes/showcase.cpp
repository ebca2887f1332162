/*
 * Stands 3D models and flat cards on exact squares of the screen, in front of a painted backdrop.
 * A distant camera with a narrow view sets the scale; in each late frame a ScreenPin turns its
 * design rectangle into pixels, then into a world position and size at the object's current depth.
 * An exhibit is steered by its z alone, since the pin overwrites x, y, rotation and scale. Art
 * goes on the child `face`, which stays hidden until the pin has placed it.
 */
#include "content/scenes/showcase.h"

#include <cmath>

#include "content/models/effects/sprites.h"
#include "content/templates/player_templates.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace zul {
namespace {

// From so far away, things at the edge of the screen are not stretched.
constexpr float kCameraDistance = 50;
constexpr float kScreenHeight = 7;
constexpr float kCreatureLength = 1.6f;

// The share of its square that an exhibit fills: at z = 0, more for each unit nearer, more under the mouse, and at
// first.
constexpr float kRestingZoom = 0.97f;
constexpr float kZoomPerDepth = 0.15f;
constexpr float kHoverZoom = 0.06f;
constexpr float kEntranceZoom = 0.4f;
constexpr float kZoomRate = 16;

Vec3 cameraPosition() {
  return kShowcaseCentre + kForward * kCameraDistance;
}

// Keeps its object in front of a square of the screen, at whatever depth the object has been given.
class ScreenPin : public GameScript {
 public:
  ScreenPin(Rect design, Fit fit) : design_(design), fit_(fit) {}

  Ref<SceneObject> face;
  // Only a button has one.
  Ref<SceneObject> glow;
  // Frames until it appears. Neighbours come one by one, so that no frame has to paint more than one new creature.
  int entrance = 0;

  // Starts the entrance again each time the object is enabled. The face is hidden because it has
  // no proper place before onLateFrame has run its course.
  void onEnable() override {
    framesShown_ = 0;
    zoom_ = kEntranceZoom;
    face->setActive(false);
  }

  void onLateFrame() override {
    if (framesShown_ < entrance) {
      ++framesShown_;
      return;
    }
    const Rect square = fitted(design_, fit_, {widthScale(), heightScale()});
    const Vec2 screen = input().screenSize();
    const float depth = object().position().z;
    // World units per pixel at this depth. On a screen 700 pixels high that is 0.01 at z = 0 and
    // 0.008 at z = 10, where the view is narrower.
    const float pixel = kScreenHeight / screen.y * (1 - depth / kCameraDistance);
    const Vec2 offset = (square.centre() - screen / 2.0f) * pixel;
    // The square's y grows downwards and the world's upwards, hence the minus.
    object().setPosition({kShowcaseCentre.x + offset.x, kShowcaseCentre.y - offset.y, depth});
    object().lookAt(cameraPosition());

    const std::optional<Vec2> mouse = input().pointer();
    const bool hovered = glow && mouse && square.contains({mouse->x, screen.y - mouse->y});
    // At depth 1 this is 0.97 + 0.15 = 1.12, or 1.18 under the mouse.
    const float wanted = kRestingZoom + depth * kZoomPerDepth + (hovered ? kHoverZoom : 0);
    // The exponential keeps the easing independent of the frame rate. At 60 frames a second, each
    // frame closes about 23% of the gap.
    zoom_ = lerp(zoom_, wanted, 1 - std::exp(-kZoomRate * frameTime()));
    object().setLocalScale(Vec3(square.height * pixel * zoom_));
    face->setActive(true);
    if (glow) glow->setActive(depth > 0);
  }

 private:
  Rect design_;
  Fit fit_;
  int framesShown_ = 0;
  float zoom_ = 1;
};

// Golden in the middle, with soft rays round the edge.
Ink glowAt(Vec2 uv) {
  const Vec2 at = 2.0f * uv - 1.0f;
  const float radius = glm::length(at);
  // A whole number of rays, 14, fits the turn, so there is no seam where atan2 jumps from pi to
  // -pi.
  const float ray = 0.5f + 0.5f * std::cos(14 * std::atan2(at.y, at.x));
  return Ink(0xFFD84AU).with(0xFFF8CCU, ramp(radius, 0.6f, 0.1f)).faded(ramp(radius, lerp(0.82f, 1, ray), 0.62f));
}

SceneObject& addGlow(SceneObject& face) {
  const Texture* rays = paintedTexture(face.engine().assets(), "glow", 128, glowAt, {});
  // Half of 1.42 is just over 0.707, the distance from the middle of the square to a corner, so
  // the longest rays reach about as far as the corners.
  return addCard(face, {.name = "glow", .texture = rays}, Vec2(1.42f), -0.7f);
}

}  // namespace

void addShowcase(Scene& scene, std::string_view backdrop) {
  addBackdrop(scene.add("Backdrop"), backdrop);

  SceneObject& eye = scene.add("Camera", cameraPosition());
  eye.lookAt(kShowcaseCentre);
  eye.add<AudioListener>();
  auto& camera = eye.add<Camera>();
  // The angle that sees a height of 7 from 50 away, about 8 degrees. The sums in ScreenPin rely on
  // it.
  camera.fieldOfView = 2 * glm::degrees(std::atan(kScreenHeight / 2 / kCameraDistance));
  // Whatever is nearer to the camera than 25 is cut off, so exhibits must stay below z = 25.
  camera.nearClip = kCameraDistance / 2;
  camera.mirrored = camera.showcase = true;

  addSprites(scene.add("Bubbles", kShowcaseCentre + Vec3(0, -2, -6)), "bubble",
             {.burst = 8,
              .rate = 2.5f,
              .life = 7,
              .area = {9, 2, 0},
              .velocity = {0, 0.7f, 0},
              .wobble = 0.08f,
              .size = 0.05f,
              .endSize = 0.3f});
}

Exhibit addExhibit(SceneObject& parent, std::string name, Rect design, Fit fit) {
  SceneObject& object = parent.addChild(std::move(name));
  SceneObject& face = object.addChild("face");
  object.add<ScreenPin>(design, fit).face = face;
  return {object, face};
}

void addChoiceArt(SceneObject& parent, Choices& choices, const std::function<void(SceneObject&, int)>& fill) {
  int entrance = 0;
  for (Choices::Item& item : choices.items) {
    const auto [object, face] = addExhibit(parent, "choice", {item.x, item.y, choices.size, choices.size}, Fit::Square);
    auto& pin = *object.get<ScreenPin>();
    // The first choice appears in its first late frame, the second one frame later, and so on.
    pin.entrance = entrance++;
    pin.glow = addGlow(face);
    fill(face, item.value);
    item.art = object;
    item.marker = addCard(face, "hud/marker", 1.06f, -0.5f);
    item.marker->setActive(false);
  }
}

SceneObject& addCard(SceneObject& face, const Material& look, Vec2 size, float layer) {
  // Works on a copy, so `look` stays as it was. The longer name tells this unlit version from a
  // lit material with the same name.
  Material flat = look;
  flat.name += " card";
  flat.blend = Blend::Transparent;
  flat.glow = 1;
  flat.gloss = flat.rim = 0;
  flat.twoSided = true;
  // One unit square serves all cards, because the size goes into the card's scale.
  const auto square = [] { return sheet(1, 1, [](float u, float v) { return Vec3(u - 0.5f, 0.5f - v, 0); }); };
  SceneObject& card = face.addChild(look.name, kForward * layer);
  card.setLocalScale({size, 1});
  addModel(card, "card", square, sharedMaterial(face.engine().assets(), flat)).castsShadow = false;
  return card;
}

SceneObject& addCard(SceneObject& face, std::string_view pictureName, float size, float layer) {
  const Texture* shown = picture(face.engine().assets(), pictureName);
  return addCard(face, {.name = std::string(pictureName), .texture = shown}, Vec2(size), layer);
}

SceneObject& addStand(SceneObject& face, float length) {
  SceneObject& stand = face.addChild("stand");
  stand.setLocalRotation(turnAbout(kRight, 12) * turnAbout(kUp, 42));
  stand.setLocalScale(Vec3(length / kCreatureLength));
  return stand;
}

CreatureLook addTurningModel(SceneObject& face, float length) {
  SceneObject& table = addStand(face, length).addChild("turntable");
  // The clip sets the turntable's whole rotation, so it needs a child of its own or it would wipe
  // out the stand's. It starts and ends at -17 degrees, so the loop has no jump.
  const Vec3 swing(0, 17, 0);
  table.add<Animation>().clips = {
      {"turn", 6, true, {{table, AnimationTrack::Channel::EulerAngles, {{0, -swing}, {3, swing}, {6, -swing}}}}}};
  return addCreatureLook(table);
}

}  // namespace zul
